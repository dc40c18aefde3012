// The constant tables of the console's factory state: the preferences, the port names, the
// user-defined key banks, the remote-layer banks and the MIDI control change assignments.
// mem_SetDefault (element/factory_defaults.h) writes them into the elements.
#pragma once

#include <array>
#include <cstdint>

namespace mem {

// --- Preferences: kSetupPreference channel := value, in table order. Channel 46 keeps the
// record's default.
struct PreferenceDefault {
  uint8_t channel;
  uint8_t value;
};
inline constexpr uint32_t kNumPreferenceDefaults = 46;
extern const std::array<PreferenceDefault, kNumPreferenceDefaults> PreferenceDefaultTable;

// --- Port names: one row per port (channel of the port-name element). The short name fills
// parameters 0-3 and the long name parameters 4-19, each padded with blanks to its width.
inline constexpr uint32_t kPortShortNameLength = 4;
inline constexpr uint32_t kPortLongNameLength = 16;
struct PortNameDefault {
  uint32_t element;
  uint32_t channel;
  const char* shortName;
  const char* longName;
};
inline constexpr uint32_t kNumInPortNameDefaults = 34;   // AD, slot and digital 2TR inputs
inline constexpr uint32_t kNumOutPortNameDefaults = 22;  // slot, omni and digital 2TR outputs
extern const std::array<PortNameDefault, kNumInPortNameDefaults> InPortNameDefaultTable;
extern const std::array<PortNameDefault, kNumOutPortNameDefaults> OutPortNameDefaultTable;

// --- User-defined key banks (channels of kSetupUserDefine): a 16-character title, the key
// function codes of keys 1-8 and the key values of the first `valueCount` keys. The codes are
// the console's own key assignment codes.
inline constexpr uint32_t kNumUserDefineBanks = 8;
inline constexpr uint32_t kUserDefineTitleLength = 16;
struct UserDefineBankDefault {
  const char* title;
  std::array<uint8_t, 8> functions;
  std::array<uint8_t, 12> values;
  uint8_t valueCount;
};
extern const std::array<UserDefineBankDefault, kNumUserDefineBanks> UserDefineBankDefaultTable;

// --- Remote-layer banks. A bank has a 16-character title, 16 channels with a 4-character short
// and a 16-character long name, and per channel three message templates of 16 codes (on switch,
// fader, encoder). A code below 256 is a MIDI byte; the special codes below stand for the value,
// an unused position and the end of the template. In the table, kRemoteCodePlusChannel marks a
// byte to which the channel within the bank (0-15, the MIDI channel) is added.
inline constexpr uint32_t kNumRemoteBanks = 4;
inline constexpr uint32_t kRemoteChannelsPerBank = 16;
inline constexpr uint32_t kRemoteTemplateLength = 16;
inline constexpr uint16_t kRemoteCodeValue = 256;
inline constexpr uint16_t kRemoteCodeUnused = 257;
inline constexpr uint16_t kRemoteCodeEnd = 258;
inline constexpr uint16_t kRemoteCodePlusChannel = 0x1000;
struct RemoteChannelName {
  const char* shortName;
  const char* longName;
};
struct RemoteBankDefault {
  const char* title;
  std::array<RemoteChannelName, kRemoteChannelsPerBank> names;
  // Each template runs up to and including kRemoteCodeEnd; an empty template is just the end.
  std::array<uint16_t, kRemoteTemplateLength> onTemplate;
  std::array<uint16_t, kRemoteTemplateLength> faderTemplate;
  std::array<uint16_t, kRemoteTemplateLength> encoderTemplate;
  uint16_t swOnLatch;  // kRemoteSwOnLatch of the bank
};
extern const std::array<RemoteBankDefault, kNumRemoteBanks> RemoteBankDefaultTable;

// --- MIDI control change assignments: per MIDI channel (16) and controller (114, the channels
// of kSetupCntrlChangeTable) an assignment code, a sub-code and an index; all 0 for a
// controller without an assignment.
inline constexpr uint32_t kNumMidiChannels = 16;
inline constexpr uint32_t kNumMidiControllers = 114;
using MidiCtlRow = std::array<uint8_t, 3>;
extern const std::array<std::array<MidiCtlRow, kNumMidiControllers>, kNumMidiChannels>
    MidiCtlDefault;

}  // namespace mem
