// The selected-channel window's channel following: the coalesced channel change, the
// reconfiguration of its sections for each kind of channel, its sizes, and its initialisation
// by the memory API.
#include "selected_channel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QThread>

namespace {

// The pop-ups whose open grid a channel change closes.
constexpr const char* kClosedPopups[] = {"popupMenu",     "popupMenu_2",   "popupMenu_2_2",
                                         "popupMenu_2_2_2", "popupMenu_2_3", "popupMenu_2_4",
                                         "popupMenu_2_5", "cPopup7",       "sourcePopup_2"};

// The sections that move left when the matrix panel goes.
constexpr const char* kShiftedSections[] = {"frame20", "frame21", "frame18", "faderPanel",
                                            "remoteChannel"};

constexpr int kChannelSelectorColumns = 8;
constexpr int kChannelStringTable = 50;

// The key is the name under which the notifier is found again in m_notifiers. The slot is a SLOT()
// string matched at run time, so renaming a handler without changing its row still compiles but no
// longer connects.
struct SectionNotifier {
  const char* key;
  const char* address;
  const char* slot;
};

// Rows that share a slot refresh one display together: a change of key-in source, channel or AUX
// ends in handle_gateKeyInChange, and the solo rows all end in handle_soloStatusChanged.
const SectionNotifier kSectionNotifiers[] = {
    {"compType",
     "FEkInputComp/kCompType;08FEkBusComp/kCompType;0CFEkAUXComp/kCompType;"
     "08FEkMatrixComp/kCompType;02FEkStereoComp/kCompType",
     SLOT(handle_compTypeChange(int))},
    {"gateType", "FEkInputGate/kGateType", SLOT(handle_gateTypeChange(int))},
    {"keyInSource", "FEkInputGate/kGateKeyIn", SLOT(handle_gateKeyInChange(int))},
    {"keyInChannel", "FEkInputGate/kGateKeyCh", SLOT(handle_gateKeyInChange(int))},
    {"keyInAux", "FEkInputGate/kGateKeyAUX", SLOT(handle_gateKeyInChange(int))},
    {"soloTotal", "FEkSetupSoloChOn/kSoloChTotalOn", SLOT(handle_soloStatusChanged())},
    {"soloSafe", "FEkSetupSoloChOn/kSoloChSafe", SLOT(handle_soloStatusChanged())},
    {"channelOn",
     "FEkInputChannelDSPOn/kChannelOn;08FEkBusChannelDSPOn/kChannelOn;"
     "0CFEkAUXChannelDSPOn/kChannelOn;08FEkMatrixChannelDSPOn/kChannelOn;"
     "02FEkStereoChannelDSPOn/kChannelOn",
     SLOT(handle_soloStatusChanged())},
    {"soloStatus", "00kSetupSolo/kSoloStatus", SLOT(handle_soloStatusChanged())},
    {"soloMode", "00kBackupSolo/kSoloInOutGlobal", SLOT(handle_soloStatusChanged())},
    {"pairMode0", "00kScenePairMode/kPairMode", SLOT(handle_pairModeChanged())},
    {"pairMode1", "01kScenePairMode/kPairMode", SLOT(handle_pairModeChanged())},
};

}  // namespace

// A plain function, because the marshalled event carries a function pointer and an object. A
// target of another class makes the cast null and the call is dropped.
void handleChannelChange_bridge(QObject* target, int channel) {
  if (auto* window = qobject_cast<SelectedChannel*>(target)) window->handleChannelChange(channel);
}

// The tests run upwards, so each needs only its upper bound: channel 45 fails 31 and 39 and is
// caught by 47 as an AUX. Negative channels and those from 74 on have no kind.
int SelectedChannel::channelType(int channel) {
  if (channel < 0) return kKindNone;
  if (channel <= 31) return kKindMonoInput;
  if (channel <= 39) return kKindStereoInput;
  if (channel <= 47) return kKindAux;
  if (channel <= 55) return kKindBus;
  if (channel <= 57) return kKindStereoOut;
  if (channel <= 73) return kKindRemote;
  return kKindNone;
}

// Only a slave hardware widget yields a channel. Otherwise the QVariant is invalid, which a caller
// can tell apart from channel 0.
QVariant SelectedChannel::channelIdProperty() const {
  auto* hw = qobject_cast<CHardwareWidget*>(widget(QStringLiteral("HARDWARE")));
  if (hw && hw->hasFlag(CHardwareWidget::kSlave)) return QVariant(hw->currentChannel());
  return QVariant();
}

// Records the channel at once but leaves the costly update to the timer. Each further change
// restarts the timer, so going quickly from 3 over 4 to 5 ends in a single assignment, for channel
// 5.
void SelectedChannel::handleChannelChange(int ch) {
  if (ch == m_channel) return;
  // Widgets and the timer may be used only in the window's own thread, so a call from another one
  // is posted as an event and repeated through the bridge.
  if (QThread::currentThread() != thread()) {
    QCoreApplication::postEvent(CAppServer::MS(),
                                new TMarshallEvent(this, handleChannelChange_bridge, ch));
    return;
  }
  if (!m_api) return;
  m_channelTimer.stop();
  const int old = m_channel;
  m_channel = ch;
  // postInitialize leaves m_channel at -1, so the first channel is shown without the delay and the
  // window does not wait with unassigned sections.
  if (old < 0) {
    handleChannelAssignment();
    return;
  }
  for (const char* name : kClosedPopups) {
    auto* popup = widgetAs<CPopup>(name);
    if (popup && popup->popupItem()) popup->popupItem()->cancelClose();
  }
  m_channelTimer.setSingleShot(true);
  m_channelTimer.start(channelSettleDelay());
}

// Works in two steps: the layout is rebuilt only when the kind of channel changes, while the
// values are rebound on every call. It uses m_channel as it stands when the timer fires.
void SelectedChannel::handleChannelAssignment() {
  if (m_channel < 0 || !m_api) return;
  const int kind = channelType(m_channel);
  // Going from channel 3 to 5 keeps the layout; going from 31 to 32 crosses from mono to stereo
  // input and rebuilds it.
  if (kind >= 0 && kind != m_previousKind) {
    m_previousKind = kind;
    ++m_reconfigurations;
    const bool mono = kind == kKindMonoInput;
    const bool stereoIn = kind == kKindStereoInput;
    const bool input = mono || stereoIn;
    const bool stereoOut = kind == kKindStereoOut;
    const bool remote = kind == kKindRemote;
    setGatePanelEnabled(mono);
    setSmallFaderPanel(kind);
    setDelayControlsEnabled(!mono);
    setPhaseControlsEnabled(!input);
    setInputPatchEnabled(!input);
    setSolo(stereoOut);
    setPair(stereoOut || stereoIn);
    setFaderMuteQXEnabled(!input);
    setFaderScale(input);
    setLink(stereoOut);
    // Also sets the width for a remote channel, the kind for which setSmallFaderPanel returns
    // without touching the size.
    setRemote(remote);
    // QRect::bottom() is the last row inside the panel, hence the + 1: a panel at y = 100 and 400
    // high has bottom() 499 and needs a window height of 500.
    if (remote)
      setFixedHeight(geometryOf("remoteChannel").height() +
                     geometryOf("channel_select").height());
    else  // as high as the fader panel reaches, so that the whole panel shows
      setFixedHeight(geometryOf("faderPanel").bottom() + 1);
    setCompPanelEnabled(!stereoIn);
    setDelayBtnControlEnabled(stereoIn);
    setDelayRoundControlEnabled(stereoIn);
    setPairA_P(stereoIn);
    setInsertControlsEnabled(stereoIn);
    setDirect(false);
    if (QWidget* direct = widget(QStringLiteral("directBlankGroup"))) direct->setVisible(mono);
    if (stereoIn) setDirect(true);
  }
  ++m_assignments;
  // The gate notifier has an input address only, so it is moved for mono inputs alone. The handler
  // is called directly so that the text is right even if the new channel holds the same type as
  // the old one.
  if (kind == kKindMonoInput) {
    if (CSimpleNotifier* n = m_notifiers.value(QStringLiteral("gateType"))) {
      m_api->assignServerChannel(n, m_channel);
      handle_gateTypeChange(n->getValue());
    }
  }
  if (kind == kKindMonoInput || kind == kKindBus || kind == kKindAux || kind == kKindStereoOut) {
    if (CSimpleNotifier* n = m_notifiers.value(QStringLiteral("compType"))) {
      m_api->assignServerChannel(n, m_channel);
      handle_compTypeChange(n->getValue());
    }
  }
  // Must come before handle_auxSendObjChanged, which relies on the notifiers and widgets being
  // bound to their channels.
  bindAuxSendColumn();
  m_api->assignServerChannel(this, m_channel);
  handle_gateKeyInChange(0);
  handle_InsertOutChange(0);
  handle_soloStatusChanged();
  updateOrderPopup();
  // Only input channels show the AUX send column; for the others the narrow window cuts it off.
  if (kind == kKindMonoInput || kind == kKindStereoInput) handle_auxSendObjChanged(m_channel);
  updateLibraryButton();
}

// Picks the width and the panel laid over the faders. An AUX, for example, gets the narrow window
// with its own cover and both small panels hidden. Kinds not listed return before anything
// changes.
void SelectedChannel::setSmallFaderPanel(int kind) {
  QWidget* bus = widget(QStringLiteral("faderPanelSmall"));
  QWidget* balance = widget(QStringLiteral("faderPanelSmallMatrix"));
  bool wide = false, auxCover = false, showBus = false, showBalance = false;
  switch (kind) {
    case kKindMonoInput:
    case kKindStereoInput:
      wide = true;
      break;
    case kKindBus:
      showBus = true;
      break;
    case kKindAux:
      auxCover = true;
      break;
    case kKindStereoOut:
      showBalance = true;
      break;
    default:
      return;
  }
  setFaderPanelSize(wide);
  setSmallFaderAux(auxCover);
  if (bus) bus->setVisible(showBus);
  if (balance) balance->setVisible(showBalance);
}

void SelectedChannel::setFaderPanelSize(bool wide) {
  // The wide window shows the whole fader panel, which lies right of frame18; the narrow one cuts
  // off its AUX send column (by design: the panel says so to the window-look check).
  constexpr int kAuxColumnWidth = 106;
  QWidget* panel = widget(QStringLiteral("faderPanel"));
  if (!panel) return;  // the construction reported it
  // right() is the last column inside the panel: with x = 500 and a width of 300 it is 799, so the
  // wide window is 800 and the narrow one 694.
  const int width = panel->geometry().right() + 1;
  setFixedWidth(wide ? width : width - kAuxColumnWidth);
  panel->setProperty("lookCut", !wide);
  updateTitle();
}

// Switching off does not restore a width, because setSmallFaderPanel has already set it for the
// other kinds.
void SelectedChannel::setRemote(bool on) {
  QWidget* remote = widget(QStringLiteral("remoteChannel"));
  if (!remote) return;
  remote->setVisible(on);
  if (on) setFixedWidth(remote->width());
}

void SelectedChannel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each kind of channel has its own fixed size; the workspace's frame does not follow a fixed
  // size of its window on its own.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(event->size().grownBy(frame->contentsMargins()));
}

// Qt ignores a title equal to the current one, so it is emptied first to make the second call
// count as a change.
void SelectedChannel::updateTitle() {
  const QString caption = windowTitle();
  setWindowTitle(QString());
  setWindowTitle(caption);
}

// Runs once per window. The notifiers start without a real channel; handleChannelAssignment later
// gives gateType and compType theirs.
void SelectedChannel::createSectionNotifiers(TMemAPIBasic& api) {
  for (const SectionNotifier& n : kSectionNotifiers)
    m_notifiers.insert(QLatin1String(n.key),
                       CSimpleNotifier::Create(api, this, QLatin1String(n.address), -1, n.slot));
}

void SelectedChannel::postInitialize(TMemAPIBasic& api) {
  m_channel = -1;
  // Connected once, however often the window is initialised.
  connect(&m_channelTimer, &QTimer::timeout, this, &SelectedChannel::handleChannelAssignment,
          Qt::UniqueConnection);
  // The rest must run only once, or the notifiers would be created twice and the channel signal
  // connected twice.
  if (m_api) return;
  m_api = &api;
  setAuto(true);

  auto* selector = widgetAs<CPopup>("cPopup7");
  if (selector) {
    selector->setColumnsCount(kChannelSelectorColumns);
    selector->popupKind = CPopup::kChannelSelectorKind;
    selector->setButtonTextColor(QColor(255, 170, 0));
  }
  createSectionNotifiers(api);
  postInitializeAuxAndPairing();
  postInitializePatchAndTypes(api);

  if (QWidget* matrix = widget(QStringLiteral("channelMatrix"))) {
    // Read before the delete. The sections and the window's width shrink by this same amount, and
    // that has to happen before the first channel is assigned, because setFaderPanelSize derives
    // its width from where the fader panel then lies.
    const int shift = matrix->width();
    delete matrix;
    for (const char* name : kShiftedSections)
      if (QWidget* w = widget(QLatin1String(name))) w->move(w->x() - shift, w->y());
    const QSize old = size();
    setFixedSize(old.width() - shift, old.height());
  }

  // A window under a slave hardware widget follows that widget's channel; any other follows the
  // channel of the memory API.
  auto* hw = qobject_cast<CHardwareWidget*>(TMemAPIBasic::Server(this));
  if (hw && hw->hasFlag(CHardwareWidget::kSlave)) {
    connect(hw, &CHardwareWidget::channelChanged, this, &SelectedChannel::handleChannelChange);
    if (selector) {
      selector->setHardwareProxy(hw);
      selector->setSelection(hw->currentChannel());
    }
  } else {
    connect(&api, &TMemAPIBasic::channelChanged, this, &SelectedChannel::handleChannelChange);
  }
  // Since m_channel is still -1, this assigns the channel immediately. With no hardware widget the
  // window waits for the first channelChanged signal.
  if (hw) handleChannelChange(hw->currentChannel());

  if (selector) {
    const long pair0 = m_notifiers.value(QStringLiteral("pairMode0"))
                           ? m_notifiers.value(QStringLiteral("pairMode0"))->getValue()
                           : 0;
    const long pair1 = m_notifiers.value(QStringLiteral("pairMode1"))
                           ? m_notifiers.value(QStringLiteral("pairMode1"))->getValue()
                           : 0;
    auto valid = [](long v) { return v == CSimpleNotifier::kNoValue ? 0L : v; };
    // The two pair modes choose among four tables: modes 1 and 0 give 51, modes 0 and 1 give 52,
    // and both set give 53. A notifier without a value counts as 0. The list is built afterwards,
    // from the table chosen here.
    selector->setTableId(kChannelStringTable + int(valid(pair0)) + 2 * int(valid(pair1)));
    selector->createDynamicStringList();
    if (hw) selector->setSelectText(hw->currentChannel());
  }
  for (const char* link : {"linkOnOffButton", "linkOnOffButton_2"})
    if (auto* button = widget(QLatin1String(link)))
      connect(button, SIGNAL(clicked()), &api, SLOT(killUndo()));
}
