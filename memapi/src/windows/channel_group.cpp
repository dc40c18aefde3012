/*
 * Keeps the strips of a group in the order they were added, each under a guarded pointer, and
 * answers the layer questions from the first strip still alive, or with 0, an empty name or false
 * when there is none.
 */
#include <memapi/channel_group.h>

ChannelGroup::ChannelGroup(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(kObjectName));
}

void ChannelGroup::addStrip(QWidget* strip) {
  // A null widget, or one that is no channel strip, fails the cast and is ignored.
  if (dynamic_cast<IChannelStrip*>(strip)) m_strips.append(strip);
}

QList<IChannelStrip*> ChannelGroup::strips() const {
  QList<IChannelStrip*> out;
  // A strip deleted elsewhere leaves a null entry behind, which is skipped here.
  for (const QPointer<QWidget>& w : m_strips)
    if (w) out.append(dynamic_cast<IChannelStrip*>(w.data()));
  return out;
}

IChannelStrip* ChannelGroup::firstStrip() const {
  const QList<IChannelStrip*> all = strips();
  return all.isEmpty() ? nullptr : all.first();
}

int ChannelGroup::getNumLayers() const {
  IChannelStrip* first = firstStrip();
  return first ? first->getNumLayers() : 0;
}

QString ChannelGroup::GetLayerName(int section) const {
  IChannelStrip* first = firstStrip();
  return first ? first->GetLayerName(section) : QString();
}

bool ChannelGroup::isLayerHidden(int section) const {
  IChannelStrip* first = firstStrip();
  return first ? first->isLayerHidden(section) : false;
}
