// "Initial Data" of the input and output patch libraries: the patching and names a power-on reset
// leaves, so that recalling it returns the patch to the factory state. No source is patched to a
// channel, insert, effect or cascade input, no port feeds an output but the stereo out's (codes 9
// and 10), and every name is blank.
#include "libraries/library_tables.h"
#include "preset_entry.h"

namespace mem {
namespace {

constexpr char kTitle[] = "Initial Data";
constexpr uint16_t kPatchVersion = 3;
constexpr int32_t kBlank = ' ';
constexpr uint32_t kNameLength = 20;

constexpr std::array<uint8_t, kInPatchLibEntrySize> InPatch() {
  preset::Writer<kInPatchLibEntrySize> w(kTitle, kPatchVersion);
  w.U16s(40, 0);                    // channel inputs
  w.U16s(32, 0);                    // insert inputs
  w.U16s(8 * 4, 0);                 // effect inputs 0-7 of each unit
  w.U16s(8, 0);                     // bus cascade inputs
  w.U16s(8, 0);                     // AUX cascade inputs
  w.U16s(2, 0);                     // stereo cascade inputs
  w.U16s(2, 0);                     // solo cascade inputs
  w.U8s(kNameLength * 32, kBlank);  // input channel names
  w.U8s(kNameLength * 4, kBlank);   // stereo input names
  return w.Seal();
}

constexpr std::array<uint8_t, kOutPatchLibEntrySize> OutPatch() {
  preset::Writer<kOutPatchLibEntrySize> w(kTitle, kPatchVersion);
  w.U16s(16 * 2, 0);               // slot outputs 0-15 of both slots
  w.U16s(4, 0);                    // omni outputs
  w.U16s(8, 0);                    // bus insert inputs
  w.U16s(8, 0);                    // AUX insert inputs
  w.U16s(2, 0);                    // stereo insert inputs
  w.U16s(32, 0);                   // direct outs
  w.U16s(2, 0);                    // digital 2-track outputs
  w.U16(9).U16(10);                // stereo out left and right
  w.U8s(kNameLength * 8, kBlank);  // bus names
  w.U8s(kNameLength * 8, kBlank);  // AUX names
  w.U8s(kNameLength, kBlank);      // stereo out name
  return w.Seal();
}

constexpr auto kInPatch = InPatch();
constexpr auto kOutPatch = OutPatch();

}  // namespace

const std::array<uint8_t, kPatchLibPresets* kInPatchLibEntrySize> InPatchDefault = kInPatch;
const std::array<uint8_t, kPatchLibPresets* kOutPatchLibEntrySize> OutPatchDefault = kOutPatch;

}  // namespace mem
