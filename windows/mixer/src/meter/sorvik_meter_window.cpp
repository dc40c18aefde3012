// The meter window: construction from its form, the rows of meters, the meter modes, the pair
// order and the tabs.
#include "sorvik_meter_window.h"

#include "meter_common.h"
#include "meter_form.h"

#include <widgets/form_builder.h>
#include <widgets/meter.h>
#include <widgets/param_control.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <QPalette>
#include <QStackedWidget>

namespace {

constexpr char kModeInputAddress[] = "00kSetupMeterSetup/kMeterSetupModeInput";
constexpr char kModeMasterAddress[] = "00kSetupMeterSetup/kMeterSetupModeMaster";
constexpr char kPairModeAddress[] = "00kScenePairMode/kPairMode";

constexpr char kInputFrame[] = "input_meter_frame";
constexpr char kMasterFrame[] = "master_meter_frame";
constexpr char kStInFrame[] = "stIn_meter_frame";

// The pair order covers the mono inputs.
constexpr unsigned short kFirstPairChannel = 0;
// The end is exclusive: channels 0 to 31 are the two rows of the input page, and the ST IN row
// starts at 32.
constexpr unsigned short kPairChannelsEnd = 32;

}  // namespace

SorvikMeterWindow::SorvikMeterWindow(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SorvikMeterWindow"));
  mixer::setFormFont(*this);
  // Problems in the form do not stop the construction; they are collected in m_buildProblems, and
  // later steps add theirs.
  m_buildProblems = mixer::buildFormRows(*this, mixer::meterFormRows(), m_widgets);
  // The pages join the stack in the order of their stack identifiers.
  if (QStackedWidget* stack = pageStack()) {
    // addWidget numbers the pages in the order of the calls, and the tab table relies on these
    // numbers.
    for (const mixer::MeterPage& page : mixer::meterPages()) {
      if (QWidget* w = widget(QLatin1String(page.page)))
        stack->addWidget(w);
      else
        m_buildProblems << QStringLiteral("no page %1").arg(QLatin1String(page.page));
    }
  } else {
    m_buildProblems << QStringLiteral("no page stack");
  }

  // The bindings are applied before the links are connected, so nothing the switcher emits
  // meanwhile reaches tabChanged.
  languageChange();
  // This must come before init(), which fixes the window at the size it has then.
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_buildProblems << mixer::connectFormLinks(
      mixer::meterFormLinks(), [this](const QString& named) -> QObject* {
        return named.isEmpty() ? static_cast<QObject*>(this) : widget(named);
      });
  init();
}

SorvikMeterWindow::~SorvikMeterWindow() = default;

// An unknown name gives null, so callers check the result.
QWidget* SorvikMeterWindow::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

QStackedWidget* SorvikMeterWindow::pageStack() const {
  return widgetAs<QStackedWidget>(mixer::kStackName);
}

int SorvikMeterWindow::shownPage() const {
  QStackedWidget* stack = pageStack();
  return stack ? stack->currentIndex() : -1;
}

void SorvikMeterWindow::languageChange() {
  setWindowTitle(tr("Meter"));
  m_buildProblems << mixer::applyFormBindings(
      mixer::meterFormBindings(), [this](const QString& name) -> QObject* { return widget(name); },
      [](const char* text) { return tr(text); });
  for (const char* name : mixer::meteringPointPopups()) {
    QWidget* popup = widget(QLatin1String(name));
    if (!popup || !widgets::FormBuilder::setFromText(*popup, QStringLiteral("labels"),
                                                     tr(mixer::meteringPointLabels())))
      m_buildProblems << QStringLiteral("%1: labels").arg(QLatin1String(name));
  }
}

void SorvikMeterWindow::init() {
  // No tab is current yet, so the first tabChanged(0) is not taken for a repetition.
  m_currentTab = -1;
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_StaticContents);
  setFixedSize(size());
  m_tabPages.clear();
  for (int page : mixer::meterTabPages()) m_tabPages << page;
  m_pairMode = 0;
}

void SorvikMeterWindow::postInitialize(TMemAPIBasic& api) {
  // The rows are cloned once.
  if (m_api) return;
  // The rows must be complete before any mode is applied, since a mode change reaches only the
  // meters that exist at that moment.
  m_buildProblems << NS_MeterCommon::postInitialize(*this, api);
  // Set before the modes are followed: followMode dereferences it, and meterModeChange does
  // nothing while it is null.
  m_api = &api;
  followMode(kModeInputAddress, &SorvikMeterWindow::handle_meterModeInputChange);
  // The ST IN meters always show levels.
  meterModeChange(widget(QLatin1String(kStInFrame)), kModeLevel);
  followMode(kModeMasterAddress, &SorvikMeterWindow::handle_meterModeMasterChange);
  CSimpleNotifier* pair =
      CSimpleNotifier::Create(api, this, QString::fromLatin1(kPairModeAddress), 0, nullptr);
  // The present value is applied by hand before the signal is connected. m_pairMode starts at 0,
  // so a value of 0 leaves the meters as they were just bound.
  handle_pairModeChange(pair->getValue(), pair);
  connect(pair, &CSimpleNotifier::valueChangedObj, this, &SorvikMeterWindow::handle_pairModeChange);
}

// Runs the handler once with the present value, then on each change, so the page is right from the
// start.
void SorvikMeterWindow::followMode(const char* address, void (SorvikMeterWindow::*handler)(int)) {
  CSimpleNotifier* mode =
      CSimpleNotifier::Create(*m_api, this, QString::fromLatin1(address), 0, nullptr);
  (this->*handler)(mode->getValue());
  connect(mode, &CSimpleNotifier::valueChanged, this, handler);
}

// A mode other than the two reductions shows levels.
void SorvikMeterWindow::meterModeChange(QWidget* frame, int mode) {
  if (!m_api || !frame) return;
  const char* address = mixer::kLevelAddress;
  bool reduction = false;
  if (mode == kModeCompReduction) {
    address = mixer::kCompReductionAddress;
    reduction = true;
  } else if (mode == kModeGateReduction) {
    address = mixer::kGateReductionAddress;
    reduction = true;
  }
  const QString text = QString::fromLatin1(address);
  for (CMeter* meter : NS_MeterCommon::metersBelow(*frame)) {
    // Read before the disconnect, because a meter the window never bound answers from its present
    // binding.
    const int channel = NS_MeterCommon::meterChannel(*meter);
    meter->disconnectMemAPI();
    meter->setNamedAddress(text);
    meter->setReductionMode(reduction);
    // Binding to the same channel again is what makes the new address take effect, and it keeps
    // the remembered channel unchanged.
    NS_MeterCommon::bindMeter(*m_api, *meter, channel);
  }
}

void SorvikMeterWindow::setFrameBackground(const char* frame, const char* image) {
  QWidget* w = widget(QLatin1String(frame));
  if (!w) return;
  // The palette and its brush are copied and only the texture is replaced, so the frame's other
  // colours stay.
  QPalette p = w->palette();
  QBrush brush = p.brush(QPalette::Window);
  brush.setTexture(widgets::loadControlPixmap(QLatin1String(image)));
  p.setBrush(QPalette::Window, brush);
  w->setPalette(p);
  w->update();
}

// The page's background changes before its meters rebind: each meter's face shows the
// background behind it, and the rebinding draws every face afresh.
void SorvikMeterWindow::handle_meterModeInputChange(int mode) {
  setFrameBackground(kInputFrame,
                     mode != kModeLevel ? "MeterSorvikInputCHGR.png" : "MeterSorvikInputCH.png");
  meterModeChange(widget(QLatin1String(kInputFrame)), mode);
}

void SorvikMeterWindow::handle_meterModeMasterChange(int mode) {
  setFrameBackground(
      kMasterFrame, mode != kModeLevel ? "MeterHalvernMasterGR_2.png" : "MeterHalvernMaster_2.png");
  meterModeChange(widget(QLatin1String(kMasterFrame)), mode);
}

void SorvikMeterWindow::handle_pairModeChange(int value, CSimpleNotifier* notifier) {
  // Only the notifier's channel 0 counts; one that is not bound is ignored.
  if (!notifier || !notifier->isBound() || notifier->segmentStart() + notifier->channel() != 0)
    return;
  // The translation starts from the channel a meter has now, so a repeated value must not run it a
  // second time.
  if (value == m_pairMode) return;
  pairChannelChange(widget(QLatin1String(kInputFrame)), kFirstPairChannel, kPairChannelsEnd,
                    value != 0);
  m_pairMode = value;
}

void SorvikMeterWindow::pairChannelChange(QWidget* frame, unsigned short from, unsigned short to,
                                          bool pair) {
  if (!m_api || !frame) return;
  for (CMeter* meter : NS_MeterCommon::metersBelow(*frame)) {
    const int channel = NS_MeterCommon::meterChannel(*meter);
    // The test uses the remembered channel, which may already be a translated one.
    if (channel < from || channel >= to) continue;
    meter->disconnectMemAPI();
    // bindMeter remembers the translated channel, so a later mode change keeps the pair order.
    NS_MeterCommon::bindMeter(*m_api, *meter, m_api->translatePairCh(channel, pair, 1, 1));
  }
}

void SorvikMeterWindow::tabChanged(int index) {
  if (index == m_currentTab || index < 0 || index >= m_tabPages.size()) return;
  // Stored before the signal goes out: the switcher's answer then arrives with the current index
  // and ends at the test above. The stack gets the page number, not the tab: tab 2 shows page 1,
  // the master page.
  m_currentTab = index;
  if (QStackedWidget* stack = pageStack()) stack->setCurrentIndex(m_tabPages[index]);
  Q_EMIT changeTab(m_currentTab);
}

int MeterWindowHelper::ppd_save(QVariant& value) {
  value = currentTab();
  return 0;
}

// What is stored is the tab index, not the page number. A value that is no number is ignored, a
// number out of range is dropped by tabChanged, and the result is 0 in both cases.
int MeterWindowHelper::ppd_load(const QVariant& value) {
  bool ok = false;
  const int tab = value.toInt(&ok);
  if (ok) tabChanged(tab);
  return 0;
}
