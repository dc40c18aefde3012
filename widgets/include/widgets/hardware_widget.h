// CHardwareWidget: the channel-follow widget, the link between a one-channel window and the
// console's channel selection (the SEL keys). Every such window holds one, named "HARDWARE", as
// an inconspicuous child; windows and widgets find it with TMemAPIBasic::Server.
//
// It keeps the channel the window stands on (server channels 0..57, or 0..39 with onlyInputs),
// follows the console's selected channel (the memory API's channelChanged), writes the selection
// back when the user steps channels on screen (nextChannel, prevChannel, the channel pop-up),
// reports the channel's names (channelCustomName, channelCustomNameShort, trimmed, from its name
// observer, which the window's channel assignment rebinds with the rest of the window; and
// channelRomName, the console's name of the strip) and watches the console's presence: every
// ping (mixerOnline) reports connectionChanged(1) and restarts a repeating watchdog of
// kPresenceWatchdog ms whose every expiry reports connectionChanged(0).
//
// The memory API's channel assignment reaches it like any bound control, but it never resolves
// its address and never registers as an observer: its first assignServer takes the memory API
// and connects it (a slave view's widget instead keeps the channel given and ignores the console).
// A channel that arrives while the window is being rebound (update counter raised) is taken and
// reported but neither written to the console nor starts another rebinding.
//
// Threads: state changes on the GUI thread; changeChannel, setMixerOnline and process called
// elsewhere post themselves there.
#pragma once

#include <memapi/mem_proxy.h>

#include <QPointer>
#include <QString>
#include <QWidget>

class TNameObserver;

class CHardwareWidget : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(int currentChannel READ currentChannel)
  Q_PROPERTY(bool onlyInputs READ onlyInputs WRITE setOnlyInputs)

 public:
  enum Flag : int { kOnline = 1, kConnected = 4, kSlave = 8, kOnlyInputs = 16 };
  // The console-presence watchdog (ms).
  static constexpr int kPresenceWatchdog = 10000;
  static int presenceWatchdog();
  static void setPresenceWatchdog(int ms);  // for tests
  // The last channel of each kind of selection.
  static constexpr int kLastChannel = 57;
  static constexpr int kLastInput = 39;
  // The display table of the strips' names.
  static constexpr int kRomNameTable = 37;
  // The console's selected-channel parameters, the address the widget names.
  static const char* const kKeySelectAddress;
  // The channel's names, long and short.
  static const char* const kNameAddress;

  explicit CHardwareWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~CHardwareWidget() override;

  int flags() const { return m_flags; }
  bool hasFlag(Flag flag) const { return (m_flags & flag) != 0; }
  // The slave flag is set by the window-creation template on an extra view's widget.
  Q_INVOKABLE void setSlave(bool on) { setFlag(kSlave, on); }
  bool onlyInputs() const { return hasFlag(kOnlyInputs); }
  // A slave's own channel when it has one, else the console's selected channel.
  int currentChannel() const;
  // The channel the window stands on; -1 before the first.
  int ownChannel() const { return m_ownChannel; }
  TNameObserver* nameObserver() const { return m_nameObserver; }

  void assignServer(TMemAPIBasic* api, int channel) override;
  void connectMemAPI() override {}

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 extra) override;
  void nextChannel();
  void prevChannel();
  void setMixerOnline();
  void changeChannel(int channel);
  void setConnectionState(bool on);
  void handle_nameChange(bool isShort, const QString& name);
  void setOnlyInputs(bool on) { setFlag(kOnlyInputs, on); }

 Q_SIGNALS:
  void channelChanged(int channel);
  void connectionChanged(int online);
  void channelCustomName(const QString& name);
  void channelCustomNameShort(const QString& name);
  void channelRomName(const QString& name);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void setFlag(Flag flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
  // The console's pair mode (kScenePairMode).
  bool pairMode() const;

  int m_flags = 0;
  int m_ownChannel = -1;
  int m_watchdog = 0;
  TNameObserver* m_nameObserver;  // a child
};

// The marshalled calls of the widget (nothing for a null object or one of another class).
void changeChannel_bridge(QObject* target, int channel);
void setMixerOnline_bridge(QObject* target);
// Rebinds a surround editor to a channel, through the memory API of its channel-follow widget.
void assignServerChannel_bridge(QObject* target, int channel);
