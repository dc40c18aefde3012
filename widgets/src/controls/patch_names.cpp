// The patch names as data: each table lists ranges of values with the text of each range and
// how its numbers follow from the value. A value outside every range names nothing.
#include <widgets/patch_names.h>

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>

#include <climits>
#include <span>

namespace {

// How the numbers %1, %2 of a range's text follow from a value s of range [first, last].
enum class TArgs {
  kNone,        // the text as it is
  kNumber,      // s - offset
  kSide,        // 'L' for an even s - first, else 'R'
  kPairSide,    // (s - first) / 2 + 1, and the side
  kSlotInput,   // (s - first) / 16 + 1, (s - first) mod 16 + 1
  kEffectPort,  // unit + 1, port + 1 of effect port entry s - first
  kEffectPair,  // (s - first) / 2 + 1, (s - first) mod 2 + 1
  kSurround,    // the surround output of s - first
};

struct TNameRange {
  int first;
  int last;
  const char* format;
  TArgs args;
  int offset;
};

constexpr const char* kSurroundOutputs[] = {"L", "R", "LS", "RS", "C", "SW", "LS2", "RS2"};
constexpr const char kNone[] = "NONE";

constexpr TNameRange kSlotOmniOutNames[] = {
    {0, 0, kNone, TArgs::kNone, 0},
    {1, 8, "BUS%1", TArgs::kNumber, 0},
    {9, 20, "AUX%1", TArgs::kNumber, 8},
    {21, 28, "MATRIX%1-%2", TArgs::kPairSide, 0},
    {29, 30, "STEREO-%1", TArgs::kSide, 0},
    {31, 126, "Ins_Out CH%1", TArgs::kNumber, 30},
    {127, 134, "Ins_Out BUS%1", TArgs::kNumber, 126},
    {135, 146, "Ins_Out AUX%1", TArgs::kNumber, 134},
    {147, 154, "Ins_Out MATRIX%1-%2", TArgs::kPairSide, 0},
    {155, 156, "Ins_Out STEREO-%1", TArgs::kSide, 0},
    {157, 164, "SURR %1", TArgs::kSurround, 0},
};

// The digital two-track outputs: the slot and omni names, then the control room.
constexpr TNameRange kDigital2trNames[] = {
    {157, INT_MAX, "CR-%1", TArgs::kSide, 0},
};
constexpr int kLastSlotOmniSharedSource = 156;

constexpr TNameRange kInputNames[] = {
    {0, 0, kNone, TArgs::kNone, 0},
    {1, 24, "AD%1", TArgs::kNumber, 0},
    {25, 120, "SLOT%1-IN%2", TArgs::kSlotInput, 0},
    {121, 148, "FX%1-OUT%2", TArgs::kEffectPort, 0},
    {149, 154, "2TRD%1-%2", TArgs::kPairSide, 0},
    {155, 158, "2TRA%1-%2", TArgs::kPairSide, 0},
    {159, 166, "BUS%1", TArgs::kNumber, 158},
    {167, INT_MAX, "AUX%1", TArgs::kNumber, 166},
};

constexpr TNameRange kEffectInNames[] = {
    {0, 0, kNone, TArgs::kNone, 0},
    {1, 12, "AUX%1", TArgs::kNumber, 0},
    {13, 108, "Ins_Out CH%1", TArgs::kNumber, 12},
    {109, 116, "Ins_Out BUS%1", TArgs::kNumber, 108},
    {117, 128, "Ins_Out AUX%1", TArgs::kNumber, 116},
    {129, 136, "Ins_Out MATRIX%1-%2", TArgs::kPairSide, 0},
    {137, 138, "Ins_Out STEREO-%1", TArgs::kSide, 0},
    {139, INT_MAX, "FX%1-%2", TArgs::kEffectPair, 0},
};

constexpr TNameRange kChannelNames[] = {
    {0, 31, "CH%1", TArgs::kNumber, -1},
    {40, 47, "AUX%1", TArgs::kNumber, 39},
    {48, 55, "BUS%1", TArgs::kNumber, 47},
    {56, 57, "STEREO-%1", TArgs::kSide, 0},
};

QChar side(int step) {
  return QLatin1Char(step % 2 == 0 ? 'L' : 'R');
}

// The text of s by table; fallback when no range holds it.
QString nameOf(std::span<const TNameRange> table, int s, const char* fallback) {
  for (const TNameRange& r : table) {
    if (s < r.first || s > r.last) continue;
    const int step = s - r.first;
    const QString text = QString::fromLatin1(r.format);
    switch (r.args) {
      case TArgs::kNone:
        return text;
      case TArgs::kNumber:
        return text.arg(s - r.offset);
      case TArgs::kSide:
        return text.arg(side(step));
      case TArgs::kPairSide:
        return text.arg(step / 2 + 1).arg(side(step));
      case TArgs::kSlotInput:
        return text.arg(step / 16 + 1).arg(step % 16 + 1);
      case TArgs::kEffectPort: {
        const TEffectPort& port = effectPortTable[size_t(step)];
        return text.arg(port.unit + 1).arg(port.port + 1);
      }
      case TArgs::kEffectPair:
        return text.arg(step / 2 + 1).arg(step % 2 + 1);
      case TArgs::kSurround:
        return text.arg(QLatin1String(kSurroundOutputs[step]));
    }
  }
  return QString::fromLatin1(fallback);
}

QString digital2trName(int source) {
  if (source <= kLastSlotOmniSharedSource) return charSlotOmniOutPatch(source);
  return nameOf(kDigital2trNames, source, kNone);
}

// Where the source of a destination value d of range [first, last] is stored.
enum class TPlace {
  kSlot,        // param (d - first) mod 16, channel (d - first) / 16
  kChannel,     // param 0, channel d - first
  kEffectPort,  // param: the port, channel: the unit of effect port entry d - first
};

struct TDestinationRange {
  int first;
  int last;
  int global;
  TPlace place;
  QString (*name)(int source);
};

const TDestinationRange kInsOutDestinations[] = {
    {1, 96, mem::kSlotOutput, TPlace::kSlot, charSlotOmniOutPatch},
    {97, 104, mem::kOmniOutput, TPlace::kChannel, charSlotOmniOutPatch},
    {105, 110, mem::kDigital2trOut, TPlace::kChannel, digital2trName},
    {111, 111 + kEffectPorts - 1, mem::kEffectInput, TPlace::kEffectPort, charEffectInPatch},
};

const TDestinationRange kFxOutDestinations[] = {
    {1, 96, mem::kChannelInput, TPlace::kChannel, charInputPatch},
    {97, 192, mem::kChannelInsertInput, TPlace::kChannel, charInputPatch},
    {193, 200, mem::kBusInsertInput, TPlace::kChannel, charInputPatch},
    {201, 212, mem::kAUXInsertInput, TPlace::kChannel, charInputPatch},
    {213, 220, mem::kMatrixInsertInput, TPlace::kChannel, charInputPatch},
    {221, 222, mem::kStereoInsertInput, TPlace::kChannel, charInputPatch},
    {223, 223 + kEffectPorts - 1, mem::kEffectInput, TPlace::kEffectPort, charEffectInPatch},
};

int patchedSource(std::span<const TDestinationRange> table, int d, const TMemAPIBasic& api,
                  QString& text) {
  for (const TDestinationRange& r : table) {
    if (d < r.first || d > r.last) continue;
    const int step = d - r.first;
    int param = 0;
    int channel = step;
    if (r.place == TPlace::kSlot) {
      param = step % 16;
      channel = step / 16;
    } else if (r.place == TPlace::kEffectPort) {
      param = effectPortTable[size_t(step)].port;
      channel = effectPortTable[size_t(step)].unit;
    }
    const int source = static_cast<int>(api.getIndParam(
        static_cast<unsigned long>(r.global), static_cast<unsigned long>(param), channel, 0));
    text = r.name(source);
    return source;
  }
  return 0;
}

}  // namespace

// clang-format off: one row per group of units
const std::array<TEffectPort, kEffectPorts> effectPortTable = {{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1},
    {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
    {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}, {7, 0}, {7, 1},
}};
// clang-format on

QString charSlotOmniOutPatch(int source) {
  return nameOf(kSlotOmniOutNames, source, kNone);
}

QString charInputPatch(int source) {
  return nameOf(kInputNames, source, kNone);
}

QString charEffectInPatch(int source) {
  return nameOf(kEffectInNames, source, kNone);
}

QString patchChannelName(int channel) {
  return nameOf(kChannelNames, channel, "Illegal");
}

int checkInsOutPatch(int destination, const TMemAPIBasic& api, QString& text) {
  return patchedSource(kInsOutDestinations, destination, api, text);
}

int insertOutMenuDestination(int menuValue) {
  constexpr int kSlotOutputs = 16;
  constexpr int kFirstOmni = 97, kFirstTwoTrack = 105, kFirstEffectPort = 111;
  if (menuValue >= 1 && menuValue <= 8) return kSlotOutputs + menuValue;  // slot 2 (channel 1)
  if (menuValue >= 9 && menuValue <= 24) return menuValue - 8;          // slot 1 (channel 0)
  if (menuValue >= 25 && menuValue <= 28) return kFirstOmni + menuValue - 25;
  if (menuValue >= 29 && menuValue <= 30) return kFirstTwoTrack + menuValue - 29;
  if (menuValue >= 31) {
    const int unit = (menuValue - 31) / 2;
    const int port = (menuValue - 31) % 2;
    for (int entry = 0; entry < kEffectPorts; ++entry) {
      const TEffectPort& p = effectPortTable[size_t(entry)];
      if (p.unit == unit && p.port == port) return kFirstEffectPort + entry;
    }
  }
  return 0;
}

int checkFxOutPatch(int destination, const TMemAPIBasic& api, QString& text) {
  return patchedSource(kFxOutDestinations, destination, api, text);
}
