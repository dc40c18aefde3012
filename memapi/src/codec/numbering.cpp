/*
 * Converts between the numberings of elements and channels: serial number, kind and number, layer
 * and fader position, library module and channel. Most channel functions rest on the block table
 * below or repeat its limits (32, 40, 48, 56, 58, 74), so a changed block must be changed in each
 * of them. They differ on bad input: some clamp it to the nearest serial number, others answer 0
 * or no kind.
 */
#include <memapi/numbering.h>

#include <algorithm>

namespace memapi {

namespace {

// A run of serial numbers of one kind, both ends included.
struct SerialBlock {
  int first;
  int last;
  int kind;
  int libraryModule;  // -1: no library channel
};

// The serial channel numbers block by block, in order.
constexpr SerialBlock kSerialBlocks[] = {
    {0, 31, kChKindInput, 0},     {32, 39, kChKindStereoInput, 0}, {40, 47, kChKindAux, 2},
    {48, 55, kChKindBus, 1},      {56, 57, kChKindStereoOut, 4},   {58, 73, kChKindRemote, -1},
    {74, 85, kChKindFurther, -1},
};

const SerialBlock* blockOf(int serial) {
  for (const auto& b : kSerialBlocks)
    if (serial >= b.first && serial <= b.last) return &b;
  return nullptr;
}

int clampSerial(int serial) {
  return std::clamp(serial, 0, kNumSerialChannels - 1);
}

}  // namespace

std::optional<int> translateElementIndex(int type, int local) {
  if (type < 1 || type > 5) return std::nullopt;
  if (local < 0 || local >= kElementsPerType[type]) return std::nullopt;
  return s_param_base_offset_tbl[type] + local;
}

std::optional<WireElement> wireElementOf(int global) {
  if (global < 0 || global >= kWindowCommandElement) return std::nullopt;
  // Goes from the highest base down, so the first base not above global is the right one; this
  // needs the bases to rise with the type.
  for (int type = 4; type >= 1; --type) {
    if (global >= s_param_base_offset_tbl[type])
      return WireElement{static_cast<uint16_t>(global - s_param_base_offset_tbl[type]),
                         static_cast<uint8_t>(type)};
  }
  return std::nullopt;
}

int translateChannel(int serial) {
  serial = clampSerial(serial);
  // The further channels move up behind a gap: 73 stays 73, 74 becomes 122 and 85 becomes 133.
  return serial < 74 ? serial : serial - 74 + 122;
}

int normalizeCh(int serial) {
  serial = clampSerial(serial);
  if (serial < 40) return serial;        // inputs and stereo inputs are one block
  if (serial >= 82) return serial - 82;  // the last four further channels are a block of their own
  if (serial >= 74) return serial - 74;
  // blockOf cannot be null here, since 40 to 73 are all covered by the table; 50 gives 50 - 48 =
  // 2.
  return serial - blockOf(serial)->first;
}

// Swaps the AUX and bus blocks: AUX 40 becomes 48 and bus 48 becomes 40. Other numbers above 57,
// or below 0, give 0, the same as the first input.
int new_translateChannel(int serial) {
  if (serial >= 0 && serial <= 39) return serial;
  if (serial >= 40 && serial <= 47) return serial + 8;
  if (serial >= 48 && serial <= 55) return serial - 8;
  if (serial == 56 || serial == 57) return serial;
  return 0;
}

int new_layerPos2Channel(int layer, int position, int* kind, int* number) {
  int serial = 0, k = kChKindNone, n = 0;
  if (position < 0 || position > 19) {
    // Beyond the four stereo input faders there is no fader: the plain rule would land on an
    // AUX channel.
  } else if (position > 15) {
    // Each stereo fader stands for two serial numbers, whatever the layer: position 17 gives
    // serial 34, number 1.
    serial = 32 + 2 * (position - 16);
    k = kChKindStereoInput;
    n = position - 16;
  } else if (layer == 0 || layer == 1) {
    serial = position + 16 * layer;
    k = kChKindInput;
    n = serial;
  } else if (layer == 2) {
    serial = 40 + position;
    if (position <= 7) {
      k = kChKindAux;
      n = position;
    } else {
      k = kChKindBus;
      n = position - 8;
    }
  } else if (layer == 3) {
    serial = 58 + position;
    k = kChKindRemote;
    n = position;
  }
  // Serial 0 is also what an invalid layer or position returns; kChKindNone in kind tells it from
  // the first input.
  if (kind) *kind = k;
  if (number) *number = n;
  return serial;
}

int new_channel2LayerPos2(int serial, int* kind, int* layer) {
  int position = 0, k = kChKindNone, l = 0;
  if (serial >= 0 && serial <= 31) {
    position = serial % 16;
    l = serial / 16;
    k = kChKindInput;
  } else if (serial >= 32 && serial <= 39) {
    // Both halves of a stereo input share a fader, so 34 and 35 each give position 17. Layer -1
    // says that the fader belongs to no layer.
    position = 16 + (serial - 32) / 2;
    l = -1;
    k = kChKindStereoInput;
  } else if (serial >= 40 && serial <= 47) {
    position = serial - 40;
    l = 2;
    k = kChKindAux;
  } else if (serial >= 48 && serial <= 55) {
    // Subtracts 40, not 48, because the buses follow the eight AUX faders on layer 2: serial 49
    // gives position 9.
    position = serial - 40;
    l = 2;
    k = kChKindBus;
  }
  if (kind) *kind = k;
  if (layer) *layer = l;
  return position;
}

int new_getChType(int serial, int* number) {
  const SerialBlock* b = blockOf(serial);
  if (!b) {
    if (number) *number = 0;
    return kChKindNone;
  }
  // Stereo inputs keep the serial number, so 35 stays 35, while new_layerPos2Channel numbers them
  // by fader; AUX 42 gives 2.
  if (number) *number = b->kind == kChKindStereoInput ? serial : serial - b->first;
  return b->kind;
}

// Stereo inputs share module 0 with the inputs and go on counting: 35 is module 0, channel 35,
// while bus 50 is module 1, channel 2. A number without a library channel gives 0 and 0, the same
// as the first input.
void resolveSerialChannelNumber(int serial, unsigned short& module, unsigned short& channel) {
  const SerialBlock* b = blockOf(serial);
  if (!b || b->libraryModule < 0) {
    module = 0;
    channel = 0;
    return;
  }
  module = static_cast<unsigned short>(b->libraryModule);
  channel = static_cast<unsigned short>(
      b->kind == kChKindInput || b->kind == kChKindStereoInput ? serial : serial - b->first);
}

}  // namespace memapi
