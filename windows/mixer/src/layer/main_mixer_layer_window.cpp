// The mixer window: its content, its layer and the layer notifier, the sound mode, and its saved
// state.
#include "main_mixer_layer_window.h"

#include "channel_strip.h"
#include "mixer_channel_group.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/system_preferences.h>

#include <guiserver/app_server.h>

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QResizeEvent>

namespace {

constexpr char kGroupName[] = "ChGroup Unique Name";
constexpr char kMainGroupName[] = "Main Group";
// The scroll view's frame: 2 pixels on each side.
constexpr int kFrameLine = 2;

}  // namespace

MainMixerLayerWindow::MainMixerLayerWindow(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QScrollArea(parent) {
  if (flags != Qt::Widget) setWindowFlags(flags);
  if (name) setObjectName(QString::fromLatin1(name));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kFrameLine);
}

MainMixerLayerWindow::~MainMixerLayerWindow() = default;

unsigned MainMixerLayerWindow::stateWord(unsigned hiddenSections, int layer) {
  return (hiddenSections & kHiddenSectionBits) | ((unsigned(layer) & kLayerBits) << kLayerShift);
}

QVariant MainMixerLayerWindow::layerIdProperty() const {
  return m_slave ? QVariant(m_layer) : QVariant();
}

MixerChannelGroup* MainMixerLayerWindow::group() const {
  return findChild<MixerChannelGroup*>(QString::fromLatin1(kGroupName));
}

void MainMixerLayerWindow::postInitialize(TMemAPIBasic& api) {
  if (m_api) return;
  m_api = &api;
  setWindowTitle(tr("Layer"));
  auto* main = new QWidget(nullptr, Qt::Widget);
  main->setObjectName(QString::fromLatin1(kMainGroupName));
  main->setAttribute(Qt::WA_StaticContents);
  setWidget(main);
  setWidgetResizable(true);
  auto* mainLayout = new QHBoxLayout(main);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);
  auto* strips = new MixerChannelGroup(this, ChannelStrip::kMixerStripType, main, kGroupName);
  mainLayout->addWidget(strips);
  // The strips lie side by side with no gap: the group is 20 strip widths wide (updateLayers).
  // (The form's "default spacing" was its margin, 0; the toolkit's default here is the style's.)
  auto* stripLayout = new QHBoxLayout(strips);
  stripLayout->setContentsMargins(0, 0, 0, 0);
  stripLayout->setSpacing(0);
  for (int n = 0; n < kStrips; ++n) strips->addChannelStrip(n, api);

  connect(&api, &TMemAPIBasic::surroundModeChanged, this, &MainMixerLayerWindow::setSoundMode);
  const bool surround =
      api.preferences().getProperty(TSystemPreferences::kSoundMode).toInt() == kSoundSurround;
  setSoundMode(surround ? kSoundSurround : kSoundStereo);
  strips->updateLayers();
  // The view took the strips' size while hidden: its frame takes it now.
  fitFrame();

  CSimpleNotifier* layers = api.layerNotifier();
  if (!layers) return;
  if (!m_slave) {
    connect(layers, &CSimpleNotifier::valueChanged, this, &MainMixerLayerWindow::setLayer);
    connect(this, &MainMixerLayerWindow::layerChanged, layers, &CSimpleNotifier::setValue);
  }
  layers->triggerValueChanged();
}

void MainMixerLayerWindow::setLayer(int newLayer) {
  if (newLayer == m_layer) return;
  m_layer = newLayer;
  CAppServer::PrepareForBusyAction(nullptr);
  Q_EMIT layerChanged(newLayer);
}

void MainMixerLayerWindow::setSoundMode(ESoundSelector mode) {
  MixerChannelGroup* strips = group();
  if (!strips) return;
  const int shown = strips->surroundMode() ? kSoundSurround : kSoundStereo;
  if (shown == mode) return;
  strips->setSoundMode(mode);
}

int MainMixerLayerWindow::ppd_save(QVariant& value) {
  MixerChannelGroup* strips = group();
  ChannelStrip* first = strips ? strips->firstChannelStrip() : nullptr;
  if (!first) return 0;
  value = QVariant(stateWord(first->getState(), m_layer));
  return 0;
}

int MainMixerLayerWindow::ppd_load(const QVariant& value) {
  MixerChannelGroup* strips = group();
  if (!strips) return 0;
  bool ok = false;
  const unsigned word = value.toUInt(&ok);
  if (!ok) return 0;
  const int savedLayer = int((word >> kLayerShift) & kLayerBits);
  for (ChannelStrip* strip : strips->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly)) {
    strip->setState(word & kHiddenSectionBits);
    // A window that never had a layer saves 15: no layer to show, and nothing to tell the
    // console.
    if (savedLayer < kLayers) setLayer(savedLayer);
  }
  return 0;
}

void MainMixerLayerWindow::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  fitFrame();
}

void MainMixerLayerWindow::fitFrame() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(size().grownBy(frame->contentsMargins()));
}
