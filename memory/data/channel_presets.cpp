// The channel library's factory presets, one table per module: "Reset(-oodB)" and "Reset (0dB)"
// set every stored parameter of the channel to its default and the fader to minus infinity or
// to 0 dB (position 823 on the input faders' law, 1023 on the others'). Each entry carries its
// module and channel 0 behind the attribute and no send pairing. Values follow the rows of the
// version-2 element tables; the tables of the buses, AUX sends, matrix and stereo out end before
// the inputs' entry size, and their entries are zero up to the checksum.
#include "libraries/library_tables.h"
#include "preset_entry.h"

namespace mem {
namespace {

using W = preset::Writer<kChLibEntrySize>;

constexpr int32_t kInputFader0dB = 823;
constexpr int32_t kOutputFader0dB = 1023;

constexpr W Head(const char* title, uint16_t module) {
  W w(title, 2);
  w.U8(module).U8(0).U8(0);  // module, channel 0, no send pairing
  return w;
}

// The channel's compressor (parameters 0-9) and EQ (0-15) at their defaults.
constexpr void CompDefaults(W& w) {
  w.U8(0).Bit(0).Bit(0).U8s(6, 0).U16(0);
}
constexpr void EQDefaults(W& w) {
  w.Bit(0).U8(41).U8(36).U16(0);  // mode, low Q (L.SHELF), low F (125 Hz), low G
  w.Bit(0).U8(0).U8(5).U16(0);    // HPF, low-mid Q, F, G
  w.U8(0).U8(5).U16(0);           // high-mid Q, F, G
  w.U8(0).U8(5).U16(0);           // high Q, F, G
  w.Bit(0).Bit(0);                // LPF, EQ on
}
// Matrix sends: on switch and level of each of the eight sends.
constexpr void ToMatrixDefaults(W& w) {
  for (int i = 0; i < 8; ++i) w.Bit(0).U16(0);
}
// Output group assignments 0-15 and the group level.
constexpr void OutGroupDefaults(W& w) {
  w.U8s(16, 0).U16(0);
}

constexpr std::array<uint8_t, kChLibEntrySize> Input(const char* title, int32_t fader) {
  W w = Head(title, kModuleInput);
  w.U8(0);                                                                     // surround mode
  w.Bit(0);                                                                    // phase
  w.Bit(0).Bit(0);                                                             // pairing
  w.Bit(0).Bit(0).U8(0);                                                       // insert
  w.Bit(0);                                                                    // channel on
  w.U8(0);                                                                     // pan
  w.U16(fader).U16(0);                                                         // fader
  w.U16(0).U8(0);                                                              // attenuator
  w.Bit(0).Bit(0).U8(0).U8(0).U8(0).Bit(0).U8(0).U8(0).U8(0).U8(0).U16(-260);  // gate
  CompDefaults(w);
  EQDefaults(w);
  w.Bit(0).U8(0).U8(0).U16(0);                              // delay
  w.U8s(11, 0);                                             // routing
  for (int i = 0; i < 12; ++i) w.Bit(1).Bit(0).U16(0);      // AUX sends: on, pre, level
  w.U8s(6, 0);                                              // AUX pans
  w.U8(0).Bit(0).U8(0).U8(0).U8(0).U8s(6, 0).Bit(0).U8(0);  // surround 0-12
  w.U8s(24, 0).U16(0);                                      // groups, group level
  return w.Seal();
}

constexpr std::array<uint8_t, kChLibEntrySize> Bus(const char* title, int32_t fader) {
  W w = Head(title, kModuleBus);
  w.Bit(0);               // pairing
  w.Bit(0).Bit(0).U8(0);  // insert
  w.Bit(0);               // channel on
  w.U8(0);                // balance
  w.U16(fader).U16(0);    // fader
  w.U16(0).U8(0);         // attenuator
  CompDefaults(w);
  EQDefaults(w);
  w.Bit(0).U16(0);  // delay
  ToMatrixDefaults(w);
  w.U8s(4, 0);            // matrix pans
  w.Bit(0).U16(0).U8(0);  // to stereo
  OutGroupDefaults(w);
  return w.SealPartial();
}

constexpr std::array<uint8_t, kChLibEntrySize> AUX(const char* title, int32_t fader) {
  W w = Head(title, kModuleAUX);
  w.Bit(0).Bit(0);        // pairing
  w.Bit(0).Bit(0).U8(0);  // insert
  w.Bit(0);               // channel on
  w.U8(0);                // balance
  w.U16(fader).U16(0);    // fader
  w.U16(0).U8(0);         // attenuator
  CompDefaults(w);
  EQDefaults(w);
  w.Bit(0).U16(0);  // delay
  ToMatrixDefaults(w);
  w.U8s(4, 0);  // matrix pans
  OutGroupDefaults(w);
  w.Bit(0);  // type
  w.U8(0);   // send point
  return w.SealPartial();
}

// This console has no matrix: the entry holds its head only.
constexpr std::array<uint8_t, kChLibEntrySize> Matrix(const char* title) {
  return Head(title, kModuleMatrix).SealPartial();
}

constexpr std::array<uint8_t, kChLibEntrySize> Stereo(const char* title, int32_t fader) {
  W w = Head(title, kModuleStereo);
  w.Bit(0);               // pairing
  w.Bit(0).Bit(0).U8(0);  // insert
  w.Bit(0);               // channel on
  w.U8(0);                // balance
  w.U16(fader).U16(0);    // fader
  w.U16(0).U8(0);         // attenuator
  CompDefaults(w);
  EQDefaults(w);
  w.Bit(0).U16(0);  // delay
  ToMatrixDefaults(w);
  w.U8s(4, 0);  // matrix pans
  OutGroupDefaults(w);
  return w.SealPartial();
}

constexpr char kClosed[] = "Reset(-oodB)";
constexpr char kNominal[] = "Reset (0dB)";

using Table = std::array<uint8_t, kChLibPresets * kChLibEntrySize>;
constexpr Table Presets(const std::array<uint8_t, kChLibEntrySize>& closed,
                        const std::array<uint8_t, kChLibEntrySize>& nominal) {
  return preset::Join<kChLibEntrySize, kChLibPresets>({closed, nominal});
}
constexpr Table kInput = Presets(Input(kClosed, 0), Input(kNominal, kInputFader0dB));
constexpr Table kBus = Presets(Bus(kClosed, 0), Bus(kNominal, kOutputFader0dB));
constexpr Table kAUX = Presets(AUX(kClosed, 0), AUX(kNominal, kOutputFader0dB));
constexpr Table kMatrix = Presets(Matrix(kClosed), Matrix(kNominal));
constexpr Table kStereo = Presets(Stereo(kClosed, 0), Stereo(kNominal, kOutputFader0dB));

}  // namespace

const std::array<uint8_t, kChLibPresets* kChLibEntrySize> ChDefault = kInput;
const std::array<uint8_t, kChLibPresets* kChLibEntrySize> BusDefault = kBus;
const std::array<uint8_t, kChLibPresets* kChLibEntrySize> AUXDefault = kAUX;
const std::array<uint8_t, kChLibPresets* kChLibEntrySize> MatrixDefault = kMatrix;
const std::array<uint8_t, kChLibPresets* kChLibEntrySize> StereoDefault = kStereo;

}  // namespace mem
