/*
 * Builds a row of strips one at a time and keeps them in step. Layer updates reach the strips by
 * signal, from the group itself and from the owner window if there is one, while the sound mode is
 * handed to each direct child strip in a loop. Questions about the row go to the first strip
 * added.
 */
#include "mixer_channel_group.h"

#include "channel_strip.h"
#include "main_mixer_layer_window.h"

#include <QLayout>

MixerChannelGroup::MixerChannelGroup(MainMixerLayerWindow* owner, int stripType, QWidget* parent,
                                     const char* name)
    : ChannelGroup(parent), m_type(stripType), m_owner(owner) {
  if (name) setObjectName(QString::fromLatin1(name));
}

void MixerChannelGroup::addChannelStrip(int n, TMemAPIBasic& api) {
  auto* strip =
      new ChannelStrip(this, QStringLiteral("ChannelStrip%1").arg(n).toLatin1().constData());
  if (layout()) layout()->addWidget(strip);
  addStrip(strip);
  // Later strips leave this alone. The pointer clears itself if that strip is deleted, and the
  // next one added takes its place.
  if (!m_firstStrip) m_firstStrip = strip;
  strip->setStripType(m_type);
  connect(this, &MixerChannelGroup::layerUpdate, strip, &ChannelStrip::updateLayers);
  strip->postInitialize(api);
  strip->setPosition(n);
  if (m_owner)
    connect(m_owner.data(), &MainMixerLayerWindow::layerChanged, strip,
            &ChannelStrip::layerChanged);
}

int MixerChannelGroup::GetNumLayers() const {
  return m_firstStrip ? m_firstStrip->getNumLayers() : 0;
}

bool MixerChannelGroup::getLayerVisible(int n) const {
  return m_firstStrip && !m_firstStrip->isLayerHidden(n);
}

bool MixerChannelGroup::surroundMode() const {
  return m_firstStrip && m_firstStrip->surroundModeActive();
}

void MixerChannelGroup::updateLayers() {
  Q_EMIT layerUpdate();
}

void MixerChannelGroup::setSoundMode(ESoundSelector mode) {
  for (ChannelStrip* strip : findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    strip->setSurroundShown(mode == kSoundSurround);
}
