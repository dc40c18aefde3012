/*
 * Decides when an on/off key is lit, what a press stores, and which channel a select key leads to.
 * isOn and valueToWrite are the reading and writing sides of one encoding built on onValue and
 * ownBit, so a change to one needs a match in the other. selectStep combines the channel helpers
 * into a step for the caller to carry out; nothing here writes to memory.
 */
#include <widgets/on_off_rules.h>

#include <widgets/on_off_button.h>

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

namespace onoffrules {

const char kPairAddress[] =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;"
    "02FEkStereoPair/kPair";

namespace {

// Channels whose key also stands for the next channel (the stereo left side), -1 ended.
constexpr int s_pairedChannels[] = {56, -1};

constexpr int kStereoLeft = 56;
constexpr int kStereoRight = 57;
constexpr int kFirstStereoInput = 32;
constexpr int kLastStereoInput = 39;

bool isStereoOut(int channel) {
  return channel == kStereoLeft || channel == kStereoRight;
}

// The other side of a pair of channels.
int otherSide(int channel) {
  return (channel & 1) ? channel - 1 : channel + 1;
}

long keySelect(const TMemAPIBasic& api, int param) {
  return api.getIndParam(mem::kBackupKeySelect, static_cast<unsigned long>(param), 0, 0);
}

}  // namespace

long ownBit(int channel) {
  return static_cast<long>(1u << (static_cast<unsigned>(channel) & 31u));
}

long onValue(const TKey& key) {
  return key.boolClipValue != 0 ? key.boolClipValue : 1;
}

bool isOn(const TKey& key, long value) {
  // With a mask, the stored word is first reduced to 1 or 0. A mask equal to the key's own channel
  // bit counts as set whatever is stored.
  if (key.bitMask != 0)
    value = ((value & key.bitMask) != 0 || key.bitMask == ownBit(key.channel)) ? 1 : 0;
  bool on;
  if (key.selectMode) {
    const int partner = partnerChannel(key.selectChannel);
    on = value == key.selectChannel || (partner >= 0 && value == partner);
  } else {
    on = value == onValue(key);
  }
  return on != key.invertedLogic;
}

long valueToWrite(const TKey& key, bool on, long stored) {
  long value = on ? onValue(key) : 0;
  if (key.invertedLogic) value = value == 0 ? onValue(key) : 0;
  if (key.bitMask == 0) return value;
  // The channel's own bit goes in for on and off alike. With channel 3, mask 6 and stored 1, on
  // gives 1|6|8 = 15 and off gives 1|8 = 9.
  return (value != 0 ? stored | key.bitMask : stored & ~static_cast<long>(key.bitMask)) |
         ownBit(key.channel);
}

int partnerChannel(int selectChannel) {
  for (const int* paired = s_pairedChannels; *paired >= 0; ++paired)
    if (*paired == selectChannel) return selectChannel + 1;
  return -1;
}

int currentChannelFor(const TMemAPIBasic& api, int selectChannel) {
  return isStereoOut(selectChannel) ? static_cast<int>(keySelect(api, mem::kKeySelectSelCh))
                                    : COnOffButton::getCurrentChannel(api);
}

int targetChannel(const TMemAPIBasic& api, int selectChannel, int current) {
  int target = selectChannel;
  if (isStereoOut(target)) {
    target = kStereoLeft + static_cast<int>(keySelect(api, mem::kKeySelectSelStereo));
    // Pressing the key of the side already current moves to the other one: with 56 current and
    // side 0 stored, the result is 57.
    if (target == current) target = otherSide(current);
  } else if (target >= kFirstStereoInput && target <= kLastStereoInput) {
    // Keys 34 and 35 both give pair 1; the stored side, not the key pressed, picks the channel
    // within it.
    const int pair = (target - kFirstStereoInput) / 2;
    target = kFirstStereoInput + 2 * pair +
             static_cast<int>(keySelect(api, mem::kKeySelectSelStIn1 + pair));
    if (target == current) target = otherSide(current);
  }
  return target;
}

TSelectStep selectStep(const TMemAPIBasic& api, int selectChannel, int state, bool checked) {
  constexpr int kOn = 2;
  constexpr int kOff = 0;
  TSelectStep step;
  if (selectChannel < 0) return step;
  const int current = currentChannelFor(api, selectChannel);
  const int partner = partnerChannel(selectChannel);
  // Off asks for a relight when the key went dark although its channel, or the partner, is still
  // current. States other than on and off leave the step as constructed.
  if (state == kOn)
    step.select = targetChannel(api, selectChannel, current);
  else if (state == kOff)
    step.relight = !checked && (current == selectChannel || (partner >= 0 && current == partner));
  return step;
}

}  // namespace onoffrules
