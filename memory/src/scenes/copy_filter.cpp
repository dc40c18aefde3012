// What a channel paste writes. With "paste everything" on, a paste writes what a channel-library
// recall writes; otherwise it writes only the groups of settings the user selected: fader, channel
// on, pan, surround, send levels, send on switches and EQ.
#include <initializer_list>

#include <memory/channel_copy.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/section_library.h>

namespace mem {
namespace {

constexpr uint32_t kNumAUXPans = 6;
// kInputAUX holds on, pre and level for each of the 12 sends.
constexpr uint32_t kAUXParamsPerSend = 3;
// The matrix sends hold on and level for each of the 8 matrix outputs.
constexpr uint32_t kLastMatrixSendOn = 14;

bool Preference(CElement** elements, uint32_t preference) {
  const CElement* e = elements[kSetupPreference];
  return e && e->GetIndParam(preference, kPreference) != 0;
}

bool AnyOf(uint32_t element, std::initializer_list<uint32_t> set) {
  for (uint32_t e : set) {
    if (e == element) return true;
  }
  return false;
}

bool IsMatrixSend(uint32_t element) {
  return AnyOf(element, {kBusToMatrix, kAUXToMatrix, kStereoToMatrix});
}

// With the pan group pasted too, the AUX pans of a send pair whose pans are linked to the
// channel pan are left to follow the pasted channel pan.
bool AUXPanPasted(CElement** elements, uint32_t param) {
  if (param >= kNumAUXPans) return false;
  if (!Preference(elements, kCopyPrefPan)) return true;
  const CElement* link = elements[kScenePanLink];
  return !link || link->GetIndParam(0, param) == 0;
}

bool SelectedGroupLetsThrough(CElement** elements, uint32_t element, uint32_t param) {
  if (Preference(elements, kCopyPrefFader) && param == kFader &&
      AnyOf(element, {kInputFader, kBusFader, kAUXFader, kMatrixFader, kStereoFader})) {
    return true;
  }
  if (Preference(elements, kCopyPrefChannelOn) && param == kChannelOn &&
      AnyOf(element,
            {kInputChannelOn, kBusChannelOn, kAUXChannelOn, kMatrixChannelOn, kStereoChannelOn})) {
    return true;
  }
  if (Preference(elements, kCopyPrefPan) && param == 0 &&
      AnyOf(element,
            {kInputChannelPan, kBusBalance, kAUXBalance, kMatrixBalance, kStereoBalance})) {
    return true;
  }
  if (Preference(elements, kCopyPrefSurround) && element == kInputSurround) return true;
  if (Preference(elements, kCopyPrefSendLevel)) {
    if (element == kInputAUX && param % kAUXParamsPerSend != 0) return true;
    if (IsMatrixSend(element) && param % 2 == 1) return true;
    if (AnyOf(element, {kBusToMatrixPan, kAUXToMatrixPan, kStereoToMatrixPan})) return true;
  }
  if (Preference(elements, kCopyPrefSendOn)) {
    if (element == kInputAUX && param % kAUXParamsPerSend == 0) return true;
    if (IsMatrixSend(element) && param % 2 == 0 && param <= kLastMatrixSendOn) return true;
  }
  if (Preference(elements, kCopyPrefEQ) &&
      AnyOf(element, {kInputEQ, kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ})) {
    return true;
  }
  return false;
}

}  // namespace

int mem_CopyFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                   int32_t value, uint32_t flags) {
  if (!elements) return 0;
  if (Preference(elements, kCopyPrefPasteAll)) {
    return mem_ChLibFilter(elements, element, param, channel, value, flags);
  }
  // The AUX pans go with the send levels alone.
  if (element == kInputAUXPan) {
    return Preference(elements, kCopyPrefSendLevel) && AUXPanPasted(elements, param) ? 1 : 0;
  }
  return SelectedGroupLetsThrough(elements, element, param) ? 1 : 0;
}

}  // namespace mem
