// Changes made on the console's own surface, and the messages that tell the editor of them.
#include <console/console_sim.h>

#include <algorithm>
#include <array>

#include <memapi/numbering.h>
#include <memapi/sysex_messages.h>
#include <memory/automix_library.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include "console_model.h"

namespace console {

using memapi::SysexMessage;

// Also run after each library operation below: the values it changed must not go out one by one in
// a later sendMarkedValues, because a function message tells the editor of the operation.
void clearSendMarks(mem::CMixerMemory& memory) {
  for (uint32_t g = 0; g < memory.GetNumElements(); ++g)
    if (mem::CElement* e = memory.GetElement(g); e && e->GetNumChannels() != 0)
      (void)e->ResetAllParamDirty(mem::kDirtySendBit);
}

// One value as a parameter change. The wire has 7 bits for the parameter and the channel; a
// value beyond them has no message.
void CConsoleSim::sendValue(int global, int param, int channel) {
  const mem::CElement* e = memory_->GetElement(static_cast<uint32_t>(global));
  if (!e || param > 126 || channel > 126 || param < 0 || channel < 0) return;
  // The window-command element travels only this way, as type 5.
  memapi::WireElement wire{0, 5};
  // An element with no counterpart on the wire is left out silently.
  if (global != memapi::kWindowCommandElement) {
    const auto w = memapi::wireElementOf(global);
    if (!w) return;
    wire = *w;
  }
  const memapi::ParamAddress address{memapi::groupByteOf(wire.type), wire.type, wire.local,
                                     static_cast<uint8_t>(param), static_cast<uint8_t>(channel)};
  // Read through reportedValue, so the status that setAutomixPlayback has just changed is the one
  // sent.
  const int32_t value = reportedValue(*e, global, param, channel);
  send(memapi::buildParamChange(device_, address, std::span<const int32_t>(&value, 1)));
}

// Changes only the reported status and tells the editor. Asking for the state already in force
// sends nothing and returns kUnchanged.
int CConsoleSim::setAutomixPlayback(bool playing) {
  if (automixPlaying() == playing) return mem::kUnchanged;
  // Bit 0 of the sequencer status is set while playback is stopped.
  if (playing)
    automixReport_.status &= ~kAutomixStopped;
  else
    automixReport_.status |= kAutomixStopped;
  sendValue(mem::kAutomixInfo, mem::kAutomixSeqStatus, 0);
  return mem::kOk;
}

// Every value the surface's procs changed besides the one written, as the console's own change
// dispatch sends them.
void CConsoleSim::sendMarkedValues() {
  for (uint32_t g = 0; g < memory_->GetNumElements(); ++g) {
    mem::CElement* e = memory_->GetElement(g);
    // Skips elements that do not use the send mark or hold no marked value, which saves testing
    // each of their values.
    if (!e || !(e->GetFlagRequire() & mem::kDirtySendBit) ||
        !e->GetElementDirty(mem::kDirtySendBit))
      continue;
    // Stops after numbers 0 to 126, the highest sendValue accepts. The reset after the loops
    // clears marks beyond that too, so such values are dropped and not tried again.
    const uint32_t params = std::min<uint32_t>(e->GetNumParams(), 127);
    const uint32_t channels = std::min<uint32_t>(e->GetNumChannels(), 127);
    for (uint32_t p = 0; p < params; ++p)
      for (uint32_t c = 0; c < channels; ++c)
        if (e->GetIndParamDirty(c, p, mem::kDirtySendBit, true))
          sendValue(static_cast<int>(g), static_cast<int>(p), static_cast<int>(c));
    (void)e->ResetAllParamDirty(mem::kDirtySendBit);
  }
}

// Writes one value as if on the console's surface, then reports it and whatever else the write
// changed. Unlike the receive path it uses the flags that set the send mark, and sendMarkedValues
// finds the side effects by that mark.
int CConsoleSim::setParam(int global, int param, int channel, int32_t value) {
  mem::CElement* e = memory_->GetElement(static_cast<uint32_t>(global));
  if (!e || param < 0 || channel < 0) return mem::kOutOfRange;
  const int result = e->SetIndParamAndDirty(
      static_cast<uint32_t>(channel), static_cast<uint32_t>(param), value, kConsoleSurfaceFlags);
  // A proc may have stored the value even though the result is not kOk, and the editor must hear
  // of that too. The value's own mark is cleared first, or sendMarkedValues would send it a second
  // time.
  if (result == mem::kOk || e->WasStoredByProc()) {
    (void)e->ResetIndParamDirty(static_cast<uint32_t>(channel), static_cast<uint32_t>(param),
                                mem::kDirtySendBit);
    sendValue(global, param, channel);
  }
  // Runs whatever the result, so marks that are set never wait for the next write.
  sendMarkedValues();
  return result;
}

int CConsoleSim::recall(int lib, uint16_t index, uint16_t kind, uint16_t number) {
  // This result stands when the library does not exist.
  int result = mem::kOutOfRange;
  if (lib == memapi::kLibAutomix) {
    result = automix_->Recall(index);
  } else if (mem::CLibraryBase* l = memory_->GetLibrary(static_cast<uint32_t>(lib))) {
    result = l->Recall(kind, number, index, kConsoleApplyFlags);
  }
  // Done on failure as well, so that no mark from the attempt is left behind.
  clearSendMarks(*memory_);
  // The editor is told only of a recall that worked, and gets the function message, not the
  // recalled values.
  if (result == mem::kOk)
    if (auto m =
            memapi::buildFunctionRequest(device_, lib, kind, number, index, memapi::kFuncRecall))
      send(std::move(*m));
  return result;
}

int CConsoleSim::store(int lib, uint16_t index, uint16_t kind, uint16_t number, bool groupStore) {
  if (lib == memapi::kLibAutomix) return mem::kOutOfRange;  // the automix store records on its own
  mem::CLibraryBase* l = memory_->GetLibrary(static_cast<uint32_t>(lib));
  if (!l) return mem::kOutOfRange;
  // The memory is changed before anything is sent, so a failed store sends no message.
  const int result = l->Store(kind, number, index, kConsoleApplyFlags);
  clearSendMarks(*memory_);
  if (result != mem::kOk) return result;
  // A plain store names its source by kind and number. A group store sends the raw function with
  // 0x7F in both channel bytes; if the library has no store function kind, no message goes out
  // although the store itself succeeded.
  if (!groupStore) {
    if (auto m =
            memapi::buildFunctionRequest(device_, lib, kind, number, index, memapi::kFuncStore))
      send(std::move(*m));
  } else if (const auto k = memapi::libFunctionKind(lib, memapi::kFuncStore)) {
    const uint8_t channel[] = {0x7F, 0x7F};  // kGroupStoreChannel
    if (auto m = memapi::buildLibraryFunctionRaw(
            device_, memapi::kFuncStore, *k, memapi::convertIndexToParamChng(lib, index), channel))
      send(std::move(*m));
  }
  return result;
}

int CConsoleSim::setTitle(int lib, uint16_t index, std::string_view title) {
  std::array<char, mem::kTitleBufferSize> text{};
  // At most 16 characters are taken, so a title of 20 loses its last four; a shorter one is
  // followed by the zeros already in the buffer.
  std::copy_n(title.begin(), std::min<size_t>(title.size(), 16), text.begin());
  // The title is read back after the store, so the editor receives what the library holds and not
  // the text passed in.
  std::array<char, mem::kTitleBufferSize> stored{};
  int result = mem::kOutOfRange;
  if (lib == memapi::kLibAutomix) {
    result = automix_->SetTitle(index, text.data());
    if (result == mem::kOk) (void)automix_->GetTitle(index, stored.data());
  } else if (mem::CLibraryBase* l = memory_->GetLibrary(static_cast<uint32_t>(lib))) {
    result = l->SetTitle(index, text.data(), kConsoleApplyFlags);
    if (result == mem::kOk) (void)l->GetTitle(index, stored.data());
  }
  clearSendMarks(*memory_);
  if (result != mem::kOk) return result;
  memapi::FunctionExtra extra;
  // The message carries 16 title characters, with no terminator counted.
  std::copy_n(stored.begin(), 16, extra.title.begin());
  if (auto m = memapi::buildFunctionRequest(device_, lib, 0, 0, index, memapi::kFuncTitle, extra))
    send(std::move(*m));
  return result;
}

// Follows the same steps as setTitle: change the slot, clear the marks, and send the function
// message only on success.
int CConsoleSim::setProtect(int lib, uint16_t index, bool on) {
  int result = mem::kOutOfRange;
  if (lib == memapi::kLibAutomix)
    result = automix_->SetProtect(index, on);
  else if (mem::CLibraryBase* l = memory_->GetLibrary(static_cast<uint32_t>(lib)))
    result = l->SetProtect(index, on, kConsoleApplyFlags);
  clearSendMarks(*memory_);
  if (result != mem::kOk) return result;
  memapi::FunctionExtra extra;
  extra.protect = on;
  if (auto m = memapi::buildFunctionRequest(device_, lib, 0, 0, index, memapi::kFuncProtect, extra))
    send(std::move(*m));
  return result;
}

// Moves a scene in the memory first; only a successful move is sent to the editor, as a single
// reorder function.
int CConsoleSim::reorderScenes(uint16_t from, uint16_t to) {
  const int result = memory_->GetSceneMemory()->SortScene(from, to, kConsoleApplyFlags);
  clearSendMarks(*memory_);
  if (result != mem::kOk) return result;
  // The receiver moves the scenes by the indexes as they travel.
  const uint8_t target[] = {static_cast<uint8_t>((to >> 7) & 0x7F),
                            static_cast<uint8_t>(to & 0x7F)};
  // The target index travels as two 7-bit halves, high half first: 200 becomes 1 and 72.
  if (auto m = memapi::buildLibraryFunctionRaw(device_, memapi::kFuncReorder, 0, from, target))
    send(std::move(*m));
  return result;
}

}  // namespace console
