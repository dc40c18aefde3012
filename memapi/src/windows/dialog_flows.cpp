// The pairing of two neighbouring channels, the two setup dialogs, the automix playback shown
// in the host window's title and the coalesced channel-changed signal.
#include <memapi/editor_windows.h>
#include <memapi/foreign_window_wrapper.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDialog>
#include <QMdiArea>
#include <QMutexLocker>
#include <QPixmap>
#include <QPointer>

#include <memory>

namespace {

// The pair switch of inputs, buses, AUX sends, matrix and stereo.
const QString kPairSwitches = QStringLiteral(
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;"
    "02FEkStereoPair/kPair");
// The display-string kind of an unpaired channel's name; paired ones use 51 + the block.
constexpr int kUnpairedNameKind = 50;
// The block of 32 channels is added to this: channel 40 lies in block 1 and gets kind 52.
constexpr int kPairedNameKind = 51;
// Inclusive, so 73 is accepted and 74 turned away; the block, channel / 32, is therefore at most
// 2.
constexpr int kLastChannel = 73;

// The answer of askPairing is compared with these values, so their order matters: whatever lies
// outside left-to-right up to reset, cancel included, ends the dialog without a change.
enum EPairAction { kPairCancel = 0, kPairLeftToRight = 1, kPairRightToLeft = 2, kPairReset = 3 };

// Runs when the posted event arrives. Termination is tested again because it may have begun
// between posting and delivery.
void emitChannelChanged_bridge(QObject* target) {
  auto* api = qobject_cast<TMemAPIBasic*>(target);
  if (api && !api->terminating()) api->deliverChannelChanged();
}

}  // namespace

// ---- Pairing ----------------------------------------------------------------------------------

void TMemAPIBasic::doPairingDialog(int channel, QWidget* parent) {
  if (!mainThreadRunning() || terminating() || channel < 0 || channel > kLastChannel) return;
  const int block = channel / 32;
  const bool pairing = getIndParam(mem::kScenePairMode, mem::kPairMode, block, 0) == 1;
  // Clearing the lowest bit gives the even channel of the pair: 12 and 13 both give left 12 and
  // right 13, while the partner is 13 for 12 and 12 for 13.
  const int left = channel & ~1;
  const int right = left + 1;
  const int partner = (channel & 1) ? channel - 1 : channel + 1;
  const auto name = [&](int ch) {
    QString text;
    QPixmap picture;
    const int kind = pairing ? kPairedNameKind + ch / 32 : kUnpairedNameKind;
    getDisplayStringForValue(ch, kind, text, picture, ch, 0);
    return text;
  };
  const QString leftName = name(left);
  const QString rightName = name(right);
  const QString caption = componentName() + tr(" - Pairing...");

  // Makes a notifier offering all the pair switch addresses and assigns it to the channel; whether
  // one of them fitted shows in isBound() below. The unique pointers release both notifiers on
  // every return.
  const auto pairSwitch = [&](int ch) {
    auto n = std::make_unique<CSimpleNotifier>(nullptr, nullptr);
    n->setNamedAddress(kPairSwitches);
    assignServerChannel(n.get(), ch);
    return n;
  };
  const std::unique_ptr<CSimpleNotifier> first = pairSwitch(channel);
  const std::unique_ptr<CSimpleNotifier> second = pairSwitch(partner);
  if (!first->isBound() || !second->isBound()) return;  // a channel without a pair switch

  TModalDialog modal(*this);
  // The switch of the channel asked for decides alone whether the pair is broken or made; its
  // partner's value is not read.
  if (first->getValue() == 1) {
    const QString question = tr("Break Pair? (%1-%2)").arg(leftName, rightName);
    const int yes = prompter().message(parent, TPrompter::Kind::Question, caption, question,
                                       {tr("Yes"), tr("No")}, 1, 1);
    // The answer is the index of the button, so only 0, Yes, goes on.
    if (yes != 0) return;
    first->setValue(0);
    second->setValue(0);
  } else {
    const int kind = prompter().askPairing(parent, caption, leftName, rightName);
    if (kind < kPairLeftToRight || kind > kPairReset) return;
    // The first notifier belongs to the channel asked for, not to the left one. For channel 13 the
    // left switch is therefore the second, bound for 12.
    CSimpleNotifier* leftSwitch = (channel & 1) ? second.get() : first.get();
    CSimpleNotifier* rightSwitch = (channel & 1) ? first.get() : second.get();
    int source = leftSwitch->channel();
    int destination = rightSwitch->channel();
    // Left is the source unless the user chose right to left. A reset keeps left as source and
    // differs only in the last argument of pairCopy.
    if (kind == kPairRightToLeft) std::swap(source, destination);
    // Tested before the casts below, which would turn a negative index into a huge unsigned one.
    const int global = first->globalIndex();
    if (global < 0) return;
    (void)pairCopy(static_cast<unsigned long>(global), static_cast<unsigned long>(source),
                   static_cast<unsigned long>(destination), kind == kPairReset ? 1 : 0);
    // The switches go on only after the copy was requested, and both are written so that the two
    // channels agree.
    first->setValue(1);
    second->setValue(1);
    // Blocks the calling thread, here the GUI thread, for the configured number of milliseconds.
    NS_Utilities::milisecondDelay(durations().pairingPause);
  }
  // Reached only after the switches were written; a cancelled question has returned before.
  killUndo();
}

// ---- Setup dialogs ----------------------------------------------------------------------------

// Each setup dialog is held by a guarded pointer: one that went while it ran (its parent window
// closed) is not deleted again.
void TMemAPIBasic::askUser2systemSetup() {
  QMdiArea* area = workspace();
  QWidget* parent = area ? area->parentWidget() : nullptr;
  const QPointer<QWidget> dialog(handleGenericWexlActions(
      "SystemSetup", nullptr, kEditorSetupDialogs, -1, parent, nullptr, nullptr));
  if (!dialog) return;
  // Done before the dialog runs, and left out when there is no transport.
  if (std::shared_ptr<TMIDIProxyInOut> link = transport()) link->updatePortInformation();
  {
    TModalDialog modal(*this);
    if (auto* setup = dynamic_cast<ISystemSetupDialog*>(dialog.data())) {
      // Holding the shared pointer here keeps the accessor alive for as long as execute() uses the
      // raw one.
      const std::shared_ptr<IMIDIPortAccessor> ports = portAccessor();
      setup->execute(ports.get());
    } else if (auto* plain = qobject_cast<QDialog*>(dialog.data())) {
      prompter().runDialog(*plain);
    }
  }
  delete dialog.data();
}

void TMemAPIBasic::askUser2consoleSetup() {
  QMdiArea* area = workspace();
  QWidget* parent = area ? area->parentWidget() : nullptr;
  const QPointer<QWidget> dialog(handleGenericWexlActions(
      "consoleSetup", nullptr, kEditorSetupDialogs, -1, parent, nullptr, nullptr));
  // The cast gives null both for a missing window and for one that is no dialog. Both take the
  // branch below, where deleting null does nothing.
  auto* plain = qobject_cast<QDialog*>(dialog.data());
  if (!plain) {
    delete dialog.data();
    return;
  }
  {
    TModalDialog modal(*this);
    prompter().runDialog(*plain);
  }
  delete dialog.data();
}

// ---- Automix playback in the title ----------------------------------------------------------------

void TMemAPIBasic::toggleAutomixOnOffState() {
  if (terminating()) return;
  // Playback runs while bit 0 of the status the console reported is clear; without a report
  // nothing is known to run.
  const int status = automixSeqStatus();
  // Status 4 has bit 0 clear and counts as running, 5 does not, and a negative status means no
  // report. Both online states must hold as well.
  const bool running = online() && hardOnline() && status >= 0 && (status & 1) == 0;
  QMdiArea* area = workspace();
  // The title is touched only when the state changes; otherwise each further call while running
  // would append the indicator again.
  if (running != automixRunning() && area && mainThreadRunning()) {
    QWidget* top = area->window();
    // A host window that wraps a foreign one has its title read and written through the wrapper,
    // so both accesses must choose the same way.
    auto* wrapper = qobject_cast<CForeignWindowWrapper*>(top);
    QString title = wrapper && wrapper->foreignWindow() ? wrapper->getForeignWindowTitle()
                                                        : top->windowTitle();
    if (!title.isEmpty()) {
      const QString indicator = tr(" - [Automix Is Running]");
      if (running)
        title += indicator;
      else
        title.remove(indicator);
      if (wrapper && wrapper->foreignWindow())
        wrapper->setForeignWindowTitle(title);
      else
        top->setWindowTitle(title);
    }
  }
  // Stored last, since the comparison above needs the previous state.
  setAutomixRunning(running);
}

// ---- The channel-changed signal ---------------------------------------------------------------

void TMemAPIBasic::emitChannelChanged() {
  // The exchange returns the old flag, so only the first of several callers posts an event; the
  // others rely on the one under way. Termination is tested first and leaves the flag alone.
  if (terminating() || m_d->m_channelChangedPending.exchange(true)) return;
  if (!memapi::postToGuiThread(new TMarshallEvent(this, emitChannelChanged_bridge))) {
    // Without a GUI server nothing carries it: the GUI thread tells at once, others cannot.
    if (mainThreadRunning())
      deliverChannelChanged();
    else
      m_d->m_channelChangedPending = false;
  }
}

void TMemAPIBasic::deliverChannelChanged() {
  // Cleared before the signal goes out, so that a change made by a receiver posts a new event
  // instead of being swallowed. The channel is read only now, so coalesced changes report the
  // latest one.
  m_d->m_channelChangedPending = false;
  Q_EMIT channelChanged(currentChannel());
}
