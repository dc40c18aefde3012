/*
 * Keeps a widget on the console's current channel, steps through the channels, and relays channel
 * names and the mixer's presence. Once assignServer has supplied the memory API, channel changes
 * arrive by signal or through process and meet in changeChannel, which updates the API and emits
 * the new channel and its name. Calls from another thread are posted to the dispatcher and come
 * back through the bridge functions at the end. A slave keeps a channel of its own and does not
 * follow these signals.
 */
#include <widgets/hardware_widget.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <memapi/mem_api_basic.h>
#include <memapi/name_observer.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QPixmap>
#include <QTimerEvent>

namespace {

// Shared by all these widgets and read when setMixerOnline starts a timer, so a new value counts
// from the next ping on.
int g_presenceWatchdog = CHardwareWidget::kPresenceWatchdog;

// The name observer reports the long and the short name.
constexpr int kFirstNameParam = 0;
constexpr int kShortAndLongNames = 19;

// The highest server channel a step may aim at (the last remote layer's); changeChannel refuses
// what lies past the strips.
constexpr int kLastStepTarget = 73;

// Stepping in pair mode: the odd mono inputs follow the even ones.
constexpr int kLastEvenInput = 30;
constexpr int kFirstOddInput = 1;
constexpr int kFirstStereoInput = 32;
constexpr int kLastMonoInput = 31;

// Takes ownership of the call: postEvent hands it to Qt's event queue, and without a dispatcher it
// is deleted and the call is dropped.
void post(TMarshallEvent* call) {
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (dispatcher)
    QCoreApplication::postEvent(dispatcher, call);
  else
    delete call;
}

}  // namespace

const char* const CHardwareWidget::kKeySelectAddress =
    "00kBackupKeySelect/kKeySelectSelCh;0800kBackupKeySelect/kKeySelectSelCh;"
    "0C00kBackupKeySelect/kKeySelectSelCh;0800kBackupKeySelect/kKeySelectSelCh;"
    "0200kBackupKeySelect/kKeySelectSelCh;1800kBackupKeySelect/kKeySelectSelRmt1;"
    "1800kBackupKeySelect/kKeySelectSelRmt2;1800kBackupKeySelect/kKeySelectSelRmt3;"
    "1800kBackupKeySelect/kKeySelectSelRmt4";

const char* const CHardwareWidget::kNameAddress =
    "FEkInputChannelName;08FEkBusModuleName;0CFEkAUXModuleName;08FEkMatrixModuleName;"
    "02FEkStereoOutModuleName;60FEkSetupRemoteUDFBCName";

int CHardwareWidget::presenceWatchdog() {
  return g_presenceWatchdog;
}

void CHardwareWidget::setPresenceWatchdog(int ms) {
  g_presenceWatchdog = ms;
}

CHardwareWidget::CHardwareWidget(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  TMemProxy::setNamedAddress(QString::fromLatin1(kKeySelectAddress));
  m_nameObserver = new TNameObserver(this, QString::fromLatin1(kNameAddress), kFirstNameParam,
                                     kShortAndLongNames);
  connect(m_nameObserver, &TNameObserver::nameChange, this, &CHardwareWidget::handle_nameChange);
}

CHardwareWidget::~CHardwareWidget() {
  if (m_watchdog != 0) killTimer(m_watchdog);
  delete m_nameObserver;
}

// The first API stays: a later one, or a null one, is ignored. Only a slave uses the channel
// argument. m_memAPI has to be set before setConnectionState, which needs it to connect the
// signals.
void CHardwareWidget::assignServer(TMemAPIBasic* api, int channel) {
  if (m_memAPI || !api) return;
  m_memAPI = api;
  if (hasFlag(kSlave))
    m_ownChannel = channel;
  else
    setConnectionState(true);
}

// A slave answers with its assigned channel once it has one; otherwise the API's current channel
// counts, and without an API the last channel held here.
int CHardwareWidget::currentChannel() const {
  if (hasFlag(kSlave) && m_ownChannel >= 0) return m_ownChannel;
  return m_memAPI ? m_memAPI->currentChannel() : m_ownChannel;
}

void CHardwareWidget::setConnectionState(bool on) {
  if (on == hasFlag(kConnected)) return;
  setFlag(kConnected, on);
  if (!m_memAPI) return;
  if (!on) {
    disconnect(m_memAPI, &TMemAPIBasic::mixerOnline, this, &CHardwareWidget::setMixerOnline);
    disconnect(m_memAPI, &TMemAPIBasic::channelChanged, this, &CHardwareWidget::changeChannel);
  } else if (!hasFlag(kSlave)) {
    connect(m_memAPI, &TMemAPIBasic::mixerOnline, this, &CHardwareWidget::setMixerOnline,
            Qt::UniqueConnection);
    connect(m_memAPI, &TMemAPIBasic::channelChanged, this, &CHardwareWidget::changeChannel,
            Qt::UniqueConnection);
  }
}

void CHardwareWidget::process(const UINT8*, int action, UInt32) {
  if (hasFlag(kSlave) || action != kRefresh || !m_memAPI) return;
  // Observers may be called on the changing thread, where widgets must not be touched, so the
  // refresh is handed to the API to be delivered again.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  changeChannel(m_memAPI->currentChannel());
}

void CHardwareWidget::changeChannel(int channel) {
  const int last = onlyInputs() ? kLastInput : kLastChannel;
  if (channel < 0 || channel > last || channel == m_ownChannel) return;
  if (!mainThreadRunning()) {
    post(new TMarshallEvent(this, changeChannel_bridge, channel));
    return;
  }
  if (!m_memAPI) return;
  // Set before the API is told: if setCurrentChannel signals the same channel back, the nested
  // call ends at the equality test above instead of looping.
  m_ownChannel = channel;
  if (updateCounter() == 0) {
    if (hasFlag(kConnected) && !hasFlag(kSlave)) m_memAPI->setCurrentChannel(channel);
    // Asked again, since code run by setCurrentChannel may have blocked updates meanwhile. Blocked
    // updates hold back only the API and the surround editor; the signals below still go out.
    if (updateCounter() == 0) {
      for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (up->inherits("SurroundEditor")) {
          post(new TMarshallEvent(up, assignServerChannel_bridge, channel));
          break;
        }
      }
    }
  }
  Q_EMIT channelChanged(m_ownChannel);
  QString text;
  QPixmap image;
  (void)m_memAPI->getDisplayStringForValue(0, kRomNameTable, text, image, m_ownChannel, 0);
  Q_EMIT channelRomName(text);
}

// Needs m_memAPI; both stepping methods test it before they call this.
bool CHardwareWidget::pairMode() const {
  return m_memAPI->getIndParam(mem::kScenePairMode, mem::kPairMode, 0, 0) != 0;
}

// In pair mode the mono inputs go 0, 2 .. 30, then 1, 3 .. 31, and then on to 32 in single steps.
// With inputs only, a current channel beyond the last input is replaced by the widget's own as the
// starting point.
void CHardwareWidget::nextChannel() {
  if (!m_memAPI) return;
  int c = currentChannel();
  if (onlyInputs() && c > kLastInput) c = m_ownChannel;
  int n = c + 1;
  if (pairMode() && c <= kLastEvenInput) n = c == kLastEvenInput ? kFirstOddInput : c + 2;
  if (n > kLastStepTarget) return;
  changeChannel(n);
  if (hasFlag(kConnected)) m_memAPI->setCurrentChannel(currentChannel());
}

// Runs nextChannel's order backwards: 32 goes to 31, the odd inputs lead down to 1, 1 goes to 30,
// and the even ones lead down to 0. From 0 the target is negative and nothing happens.
void CHardwareWidget::prevChannel() {
  if (!m_memAPI) return;
  int c = currentChannel();
  if (onlyInputs() && c > kLastInput) c = m_ownChannel;
  int n = c - 1;
  if (pairMode() && c <= kFirstStereoInput) {
    if (c == kFirstStereoInput)
      n = kLastMonoInput;
    else if (c == kFirstOddInput)
      n = kLastEvenInput;
    else
      n = c - 2;
  }
  if (n < 0) return;
  changeChannel(n);
  if (hasFlag(kConnected)) m_memAPI->setCurrentChannel(currentChannel());
}

void CHardwareWidget::setMixerOnline() {
  if (!mainThreadRunning()) {
    post(new TMarshallEvent(this, setMixerOnline_bridge));
    return;
  }
  // Each ping starts the full interval afresh. The old timer has to go first, or it would keep
  // firing under an id that timerEvent no longer recognises.
  if (m_watchdog != 0) killTimer(m_watchdog);
  m_watchdog = startTimer(g_presenceWatchdog);
  setFlag(kOnline, true);
  Q_EMIT connectionChanged(1);
}

void CHardwareWidget::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_watchdog) {
    QWidget::timerEvent(event);
    return;
  }
  // The watchdog keeps running: while no ping comes, the loss is reported again and again.
  setFlag(kOnline, false);
  Q_EMIT connectionChanged(0);
}

void CHardwareWidget::handle_nameChange(bool isShort, const QString& name) {
  const QString trimmed = name.trimmed();
  if (isShort)
    Q_EMIT channelCustomNameShort(trimmed);
  else
    Q_EMIT channelCustomName(trimmed);
}

// The posted call enters changeChannel again, so its range and equality tests also run on
// delivery: a change that became redundant while it waited ends there.
void changeChannel_bridge(QObject* target, int channel) {
  if (auto* widget = qobject_cast<CHardwareWidget*>(target)) widget->changeChannel(channel);
}

void setMixerOnline_bridge(QObject* target) {
  if (auto* widget = qobject_cast<CHardwareWidget*>(target)) widget->setMixerOnline();
}

void assignServerChannel_bridge(QObject* target, int channel) {
  auto* editor = qobject_cast<QWidget*>(target);
  if (!editor || !editor->inherits("SurroundEditor")) return;
  // The editor's server is itself expected to be a CHardwareWidget; the channel is assigned
  // through that widget's API, and without one the call does nothing.
  auto* follower = qobject_cast<CHardwareWidget*>(TMemAPIBasic::Server(editor));
  if (follower && follower->memAPI())
    (void)follower->memAPI()->assignServerChannel(editor, channel);
}
