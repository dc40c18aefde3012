// The mixer window's strips as the menus and the channel context menu see them. The mixer
// window holds one ChannelGroup named "ChGroup Unique Name" and adds its strips to it; each
// strip is a widget that also implements IChannelStrip. The group answers the hideable
// sections for its first strip.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class IChannelStrip {
 public:
  // The server channel the strip shows; -1 for none.
  virtual int channel() const = 0;
  virtual int getNumLayers() const = 0;
  virtual QString GetLayerName(int section) const = 0;
  virtual bool isLayerHidden(int section) const = 0;
  // Hides (true) or shows (false) one section and lays the strip out again.
  virtual void collapseLayer(int section, bool hide) = 0;

 protected:
  ~IChannelStrip() = default;
};

class ChannelGroup : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "ChGroup Unique Name";

  explicit ChannelGroup(QWidget* parent = nullptr);

  // Adds a strip (a widget that implements IChannelStrip; others are not taken).
  void addStrip(QWidget* strip);
  // The strips still alive, in order.
  QList<IChannelStrip*> strips() const;
  IChannelStrip* firstStrip() const;
  // The sections of the first strip; none without one.
  int getNumLayers() const;
  QString GetLayerName(int section) const;
  bool isLayerHidden(int section) const;

 private:
  QList<QPointer<QWidget>> m_strips;
};
