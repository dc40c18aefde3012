// The channel strip: construction from its form, images and addresses, its initial state, and the
// double click that opens the selected-channel window.
#include "channel_strip.h"

#include "strip_form.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/name_observer.h>
#include <memapi/notifiers.h>

#include <widgets/fader.h>
#include <widgets/form_builder.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/name_editor.h>
#include <widgets/state_display.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace {

constexpr char kFormFont[] = "Meridane Dot Font 1";
constexpr int kFormFontSize = 8;

// The fader section's pictures: input, bus, AUX, fader-group master, remote, stereo input.
constexpr char kFaderImages[] =
    "FaderInput_sorvik_2.png;FaderBus_sorvik_2.png;FaderAUX_sorvik_2.png;"
    "FaderMasterGroup_sorvik.png;FaderRemote_sorvik.png;FaderStIn_sorvik_2.png";

// The widgets that sit below the automation row, which the strip leaves out.
constexpr const char* kBelowAutomationRow[] = {"select", "solo",           "on",
                                               "onGray", "chName_display", "meter",
                                               "fader",  "fader_display",  "stInMeterRight"};

}  // namespace

TUserAssignableInfo::~TUserAssignableInfo() {
  for (CSimpleNotifier*& n : notifier) {
    delete n;
    n = nullptr;
  }
}

ChannelStrip::ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ChannelStrip"));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  QFont f = font();
  f.setFamily(QLatin1String(kFormFont));
  f.setPointSize(kFormFontSize);
  setFont(f);

  widgets::FormBuilder builder(*this);
  builder.build(mixer::stripFormRows());
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    m_widgets.insert(it.key(), it.value());
  m_buildProblems = builder.problems();
  m_layout = new QGridLayout(this);
  m_layout->setObjectName(QStringLiteral("ChannelStripLayout"));
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(0);
  if (QWidget* whole = widget(QStringLiteral("wholeStrip"))) m_layout->addWidget(whole, 0, 0);

  languageChange();
  resize(minimumSizeHint());
  makeConnections();
  init();
}

ChannelStrip::~ChannelStrip() {
  // The remote layer's notifiers go before the toolkit children they are among.
  m_userAssignable.reset();
}

QWidget* ChannelStrip::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

void ChannelStrip::makeConnections() {
  for (const mixer::FormLink& link : mixer::stripFormLinks()) {
    if (!widgets::connectByName(widget(QLatin1String(link.sender)), link.signal,
                                widget(QLatin1String(link.receiver)), link.slot))
      m_buildProblems << QStringLiteral("%1 %2").arg(QLatin1String(link.sender),
                                                     QLatin1String(link.signal));
  }
}

void ChannelStrip::languageChange() {
  setWindowTitle(tr("Mixer"));
  for (const mixer::FormSection& s : mixer::stripSections()) {
    if (!s.imageStem) continue;
    auto* section = widgetAs<StateDisplayWidget>(s.name);
    if (!section) {
      m_buildProblems << QStringLiteral("no section %1").arg(QLatin1String(s.name));
      continue;
    }
    section->setImageList(
        QString::fromLatin1(mixer::sectionImageOrder()).arg(QLatin1String(s.imageStem)));
  }
  for (const mixer::FormBinding& b : mixer::stripFormBindings()) {
    QWidget* w = widget(QLatin1String(b.control));
    if (!w) {
      m_buildProblems << QStringLiteral("no control %1").arg(QLatin1String(b.control));
      continue;
    }
    bool ok = true;
    if (b.images) {
      ok &= widgets::FormBuilder::setFromText(*w, QStringLiteral("imageList"),
                                              QLatin1String(b.images));
      if (b.prefix)
        ok &= widgets::FormBuilder::setFromText(*w, QStringLiteral("pathPrefix"),
                                                QLatin1String(b.prefix));
    }
    if (b.text) {
      const QString text = tr(b.text);
      if (auto* display = qobject_cast<CLabelDisplay*>(w))
        display->setText(text);
      else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
      else
        ok = false;
    }
    if (b.address)
      ok &= widgets::FormBuilder::setFromText(*w, QStringLiteral("namedAddress"),
                                              QLatin1String(b.address));
    if (!ok) m_buildProblems << QStringLiteral("%1: binding").arg(QLatin1String(b.control));
  }
  for (const char* aux : {"CompositeAux1", "CompositeAux2", "CompositeAux3"})
    if (QWidget* w = widget(QLatin1String(aux)))
      widgets::FormBuilder::setFromText(*w, QStringLiteral("altNamedAddress"),
                                        QStringLiteral("FEkInputAUX/kAUX%1On"));
  if (QWidget* router = widget(QStringLiteral("CompositeRouter"))) {
    const auto numbered = [](const char* pattern) {
      QStringList names;
      for (int n = 1; n <= 8; ++n) names << QString::fromLatin1(pattern).arg(n);
      return names.join(QLatin1Char(';'));
    };
    const struct {
      const char* property;
      QString list;
    } lists[] = {
        {"offImageList", numbered("CS_Routing%1Off.png")},
        {"onImageList", numbered("CS_Routing%1On.png")},
        {"trackingImageList", numbered("CS_Routing%1track.png")},
        {"offImageList2",
         QStringLiteral("LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;"
                        "LY_RBsOff.png;LY_RLfeOff.png;LY_RSOff.png")},
        {"onImageList2",
         QStringLiteral("LY_RLON.png;LY_RROn.png;LY_RLsOn.png;LY_RRsOn.png;LY_RCOn.png;"
                        "LY_RBsOn.png;LY_RLfeOn.png;LY_RSOn.png")},
        {"trackingImageList2",
         QStringLiteral("LY_RLDown.png;LY_RRDown.png;LY_RLsDown.png;LY_RRsDown.png;"
                        "LY_RCDown.png;LY_RBsDown.png;LY_RLfeDown.png;LY_RSDown.png")},
        {"childNamedAddressPrefix", QStringLiteral("kRoutingBus%1")},
    };
    for (const auto& l : lists)
      if (!widgets::FormBuilder::setFromText(*router, QLatin1String(l.property), l.list))
        m_buildProblems << QStringLiteral("CompositeRouter: %1").arg(QLatin1String(l.property));
  }
}

void ChannelStrip::init() {
  if (QWidget* name = widget(QStringLiteral("chName_display"))) {
    widgets::setNameFieldColours(*name);
  }
  m_api = nullptr;
  m_nameObserver = nullptr;
  m_channel = -1;
  m_position = 0;
  m_layer = -2;
  m_state = 0;
  m_auxTxtHidden = false;
  setSurroundShown(false);
  m_userAssignable.reset();
  m_channelGroup = nullptr;
  m_pendingLayerChanges = 0;
  m_stInMeterRight = nullptr;
  if (auto* fader = widgetAs<StateDisplayWidget>("Fader")) {
    fader->setImageList(tr(kFaderImages));
    fader->setFixedHeight(kFaderFormHeight - kAutomationRowHeight);
  }
  for (const char* name : kBelowAutomationRow)
    if (QWidget* w = widget(QLatin1String(name))) w->move(w->x(), w->y() - kAutomationRowHeight);
  if (QWidget* automation = widget(QStringLiteral("w_auto"))) automation->hide();
  if (auto* meter = widgetAs<CMeter>("meter")) {
    m_meterRect = meter->geometry();
    m_meterImage = meter->meterImage();
  }
}

// ---- Double click ------------------------------------------------------------------------------

void ChannelStrip::openSelectedChannel(int ch) {
  if (!m_api || ch < 0 || ch > kLastSelectableChannel) return;
  m_api->editor_selectedChannel_helper2(ch);
}

void ChannelStrip::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  if (!m_api || m_channel < 0 || m_channel > kLastSelectableChannel) return;
  // The channel the fader is bound to: its segment's start and its channel within it.
  int ch = m_channel;
  if (auto* fader = widgetAs<CFader>("fader"); fader && fader->memAPIReady())
    ch = fader->segmentStart() + fader->channel();
  openSelectedChannel(ch);
}

bool ChannelStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched == widget(QStringLiteral("chIndex_display")))
    openSelectedChannel(m_channel);
  return QWidget::eventFilter(watched, event);
}

// ---- Helpers -----------------------------------------------------------------------------------

long ChannelStrip::modelValue(unsigned long global, unsigned long param, int ch) const {
  return m_api ? m_api->getIndParam(global, param, ch, 0) : 0;
}

int ChannelStrip::notifierValue(CSimpleNotifier* notifier) const {
  return notifier ? notifier->getValue() : 0;
}

void ChannelStrip::setAddress(const char* control, const QString& address) {
  QWidget* w = widget(QLatin1String(control));
  if (!w) return;
  // The same address again needs no new parse: the rebinding binds it for the new channel.
  if (auto* proxy = dynamic_cast<TMemProxy*>(w); proxy && proxy->namedAddress() == address) return;
  widgets::FormBuilder::setFromText(*w, QStringLiteral("namedAddress"), address);
}

void ChannelStrip::showWidget(const char* name, bool shown) {
  if (QWidget* w = widget(QLatin1String(name))) w->setVisible(shown);
}
