// The row of channel strips in a mixer window: the widget named "ChGroup Unique Name" that the
// window, its saved state, the strips' layout and the memory API's View menu find by that name.
// It holds the strips of one strip type, tells each of them to lay out its sections again
// (updateLayers), and answers the hideable sections for its first strip.
//
// Threads: GUI thread only.
#pragma once

#include <memapi/channel_group.h>
#include <memapi/mem_api_types.h>

#include <QPointer>
#include <QWidget>

class ChannelStrip;
class MainMixerLayerWindow;
class TMemAPIBasic;

class MixerChannelGroup : public ChannelGroup {
  Q_OBJECT
 public:
  // owner may be null; the strips then follow no window's layer.
  MixerChannelGroup(MainMixerLayerWindow* owner, int stripType, QWidget* parent, const char* name);

  // Adds strip n ("ChannelStrip%1"): its type, its layout on layerUpdate, its memory API, its
  // position, and the owner's layer changes.
  void addChannelStrip(int n, TMemAPIBasic& api);

  ChannelStrip* firstChannelStrip() const { return m_firstStrip.data(); }
  int stripType() const { return m_type; }
  MainMixerLayerWindow* owner() const { return m_owner.data(); }

  // Forwarded to the first strip; 0, false or empty without one.
  int GetNumLayers() const;
  QString GetLayerName(int n) const { return ChannelGroup::GetLayerName(n); }
  bool getLayerVisible(int n) const;
  bool surroundMode() const;

  void updateLayers();

 public Q_SLOTS:
  void setSoundMode(ESoundSelector mode);

 Q_SIGNALS:
  void layerUpdate();

 private:
  QPointer<ChannelStrip> m_firstStrip;
  int m_type;
  QPointer<MainMixerLayerWindow> m_owner;
};
