// The two numberings of the console model and the conversions between them.
//
// Elements: the global element index (0-415) that every memory API operation takes, and the
// console's (element type, type-local number) pair used on the wire. Channels: the module's serial
// channel number (0-85) that windows use, the console's channel number, the number within a kind
// of channel, the layer and fader position on the console surface, and the library module and
// channel. Plain functions without state; the memory API's slots of the same names answer these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace memapi {

// First global index of each element type 0-7 (types 1-5 exist).
inline constexpr std::array<int, 8> s_param_base_offset_tbl = {0, 0, 105, 128, 258, 415, 0, 0};
// Number of elements of each type 0-7.
inline constexpr std::array<int, 8> kElementsPerType = {0, 105, 23, 130, 157, 1, 0, 0};
inline constexpr int kNumGlobalElements = 416;
// The window-command element: the only type-5 element, never sent to the console.
inline constexpr int kWindowCommandElement = 415;

inline constexpr int kNumSerialChannels = 86;

// Kinds of serial channel (the answers of new_getChType).
enum ChannelKind : int {
  kChKindNone = 0,
  kChKindInput = 1,
  kChKindStereoInput = 2,
  kChKindBus = 3,
  kChKindAux = 4,
  kChKindStereoOut = 6,
  kChKindRemote = 7,
  kChKindFurther = 8,
};

// The global index of a type-local element number. A type outside 1-5 or a local number at or
// above its type's element count lands on no element: the answer is empty, and callers drop what
// is refused.
std::optional<int> translateElementIndex(int type, int local);

// The console's (type, local number) of a global index; empty for 415 and above (such elements
// are never sent) and for negative indexes.
struct WireElement {
  uint16_t local = 0;
  uint8_t type = 0;
};
std::optional<WireElement> wireElementOf(int global);

// The console's channel number of a serial number (clamped to 0-85): 0-73 themselves, 74-85 to
// 122-133.
int translateChannel(int serial);
// The number within the channel's block (clamped to 0-85).
int normalizeCh(int serial);
// Exchanges the AUX and bus blocks: 0-39 and 56-57 unchanged, 40-47 ↔ 48-55, anything else 0.
int new_translateChannel(int serial);

// The serial number at a surface position (fader positions 0-15 of layers 0-3, 16-19 the stereo
// input pairs on every layer); kind and number when the pointers are not null. No fader: 0, kind
// kChKindNone.
int new_layerPos2Channel(int layer, int position, int* kind, int* number);
// The surface position of a serial number; kind and layer when the pointers are not null.
int new_channel2LayerPos2(int serial, int* kind, int* layer);
// The kind of a serial number (kChKindNone outside 0-85); number within the kind.
int new_getChType(int serial, int* number);
// The library module and channel of a serial number; (0, 0) outside the library channels.
void resolveSerialChannelNumber(int serial, unsigned short& module, unsigned short& channel);

}  // namespace memapi
