// Factory presets of the EQ, compressor and gate libraries.
//
// EQ values: the four bands' Q as an index of the Q table (0 = 10.0 … 20 = 1.0 … 40 = 0.10; low
// band 41 = low shelf, 44 = high-pass; high band 42 = high shelf, 43 = low-pass), frequency as an
// index of the twelfth-octave series (index 4 + 12 × log2(f / 20 Hz): 28 = 80 Hz, 72 = 1 kHz,
// 108 = 8 kHz), gain in 0.1 dB (-180 to 180). Compressor: type (0 compressor, 1 expander,
// 2 hard and 3 soft compander), attack in ms, release step, ratio step (5 = 2:1, 9 = 4:1,
// 12 = 8:1, 15 = ∞:1), out gain in 0.1 dB, knee (compander: width step), threshold in 0.1 dB.
// Gate: type (0 gate, 1 ducking), attack in ms, range in dB, hold step, decay step, threshold
// in 0.1 dB.
#include "libraries/library_tables.h"
#include "preset_entry.h"

namespace mem {
namespace {

// One table row before packing. The rows are initialised by position, so reordering the fields
// would silently shift values into other parameters.
struct EQPreset {
  const char* title;
  // Stored as a flag byte. The first 32 presets have 0 and the last 8 have 1.
  int32_t mode;
  // Q codes above 40 select a filter shape instead of a width. In every row with lowQ 44, the
  // high-pass, lowG is 0.
  int32_t lowQ, lowF, lowG;
  int32_t hpf;
  // For example, loMidF 52 is (52 - 4) / 12 = 4 octaves above 20 Hz, 320 Hz, and loMidG -45 is
  // -4.5 dB.
  int32_t loMidQ, loMidF, loMidG;
  int32_t hiMidQ, hiMidF, hiMidG;
  // Here 42 and 43 take the place of the low band's shape codes 41 and 44. hiF 112 is 9 octaves
  // above 20 Hz, about 10 kHz.
  int32_t hiQ, hiF, hiG;
  int32_t lpf;
};

// clang-format off
constexpr EQPreset kEQPresets[kEQLibPresets] = {
//  title            mode  lowQ F   G   hpf  lmQ F    G    hmQ F    G    hiQ F    G    lpf
  {"Bass Drum 1",     0,   17, 28,  35,  0,  12, 56, -45,  17, 88,  30,  42, 108, 20,  0},
  {"Bass Drum 2",     0,   41, 32,  40,  0,  14, 60, -60,  17, 92,  40,  42, 112, 15,  0},
  {"Snare Drum 1",    0,   44, 32,   0,  0,  17, 44,  25,  12, 96,  30,  42, 116, 25,  0},
  {"Snare Drum 2",    0,   41, 36, -20,  0,  14, 48,  20,  14, 92,  35,  42, 112, 30,  0},
  {"Tom-tom 1",       0,   17, 34,  40,  0,  11, 62, -50,  17, 88,  25,  42, 108,  0,  0},
  {"Cymbal",          0,   44, 48,   0,  0,  14, 64, -30,  17, 100, 20,  42, 116, 40,  0},
  {"High Hat",        0,   44, 56,   0,  0,  17, 76, -20,  14, 104, 25,  42, 120, 35,  0},
  {"Percussion",      0,   41, 40, -30,  0,  17, 72,  -15, 14, 100, 30,  42, 116, 30,  0},
  {"E.Bass 1",        0,   41, 24,  30,  0,  14, 52, -25,  17, 84,  30,  42, 104,  0,  0},
  {"E.Bass 2",        0,   17, 28,  45,  0,  12, 58, -35,  17, 90,  40,  42, 108, -20, 0},
  {"Syn.Bass 1",      0,   17, 26,  40,  0,  17, 64, -20,  17, 92,  20,  42, 112,  0,  0},
  {"Syn.Bass 2",      0,   41, 30,  35,  0,  14, 52,  20,  17, 84, -20,  42, 104, 30,  0},
  {"Piano 1",         0,   41, 36, -20,  0,  17, 68,  -15, 17, 96,  25,  42, 112, 30,  0},
  {"Piano 2",         0,   41, 32,  25,  0,  14, 60, -20,  12, 92,  30,  42, 116, 20,  0},
  {"E.G.Clean",       0,   44, 32,   0,  0,  17, 60,  15,  17, 92,  25,  42, 112, 20,  0},
  {"E.G.Crunch 1",    0,   41, 36,  20,  0,  12, 68, -25,  17, 94,  30,  42, 108,  0,  0},
  {"E.G.Crunch 2",    0,   17, 40,  25,  0,  14, 72, -30,  17, 96,  20,  43, 112,  0,  0},
  {"E.G.Dist. 1",     0,   41, 36,  30,  0,  12, 66, -40,  17, 92,  35,  42, 108, -30, 0},
  {"E.G.Dist. 2",     0,   44, 36,   0,  0,  14, 64, -30,  17, 90,  40,  43, 108,  0,  0},
  {"A.G.Stroke 1",    0,   44, 36,   0,  0,  14, 52, -30,  17, 96,  25,  42, 116, 35,  0},
  {"A.G.Stroke 2",    0,   41, 32, -20,  0,  17, 60,  -15, 14, 100, 30,  42, 120, 30,  0},
  {"A.G.Arpeg. 1",    0,   44, 40,   0,  0,  17, 56, -20,  17, 92,  20,  42, 116, 25,  0},
  {"A.G.Arpeg. 2",    0,   41, 36, -25,  0,  14, 62, -20,  17, 98,  25,  42, 120, 30,  0},
  {"Brass Sec.",      0,   41, 36, -20,  0,  17, 64,  20,  14, 92,  30,  42, 112, 10,  0},
  {"Male Vocal 1",    0,   44, 36,   0,  0,  14, 52, -25,  17, 92,  30,  42, 116, 25,  0},
  {"Male Vocal 2",    0,   41, 36, -30,  0,  17, 60, -15,  14, 88,  25,  42, 112, 30,  0},
  {"Female Vo. 1",    0,   44, 40,   0,  0,  14, 64, -20,  17, 96,  30,  42, 120, 30,  0},
  {"Female Vo. 2",    0,   41, 40, -30,  0,  17, 68, -20,  14, 100, 25,  42, 116, 35,  0},
  {"Chorus&Harmo",    0,   41, 36, -25,  0,  17, 60, -20,  17, 96,  20,  42, 116, 30,  0},
  {"Total EQ 1",      0,   41, 32,  20,  0,  20, 60, -10,  20, 92,  10,  42, 112, 25,  0},
  {"Total EQ 2",      0,   41, 28,  30,  0,  17, 56, -20,  17, 88,  20,  42, 116, 30,  0},
  {"Total EQ 3",      0,   41, 32,  35,  0,  14, 64, -25,  17, 96,  25,  42, 120, 35,  0},
  {"Bass Drum 3",     1,   17, 26,  50,  0,  11, 58, -70,  17, 90,  45,  42, 112, 10,  0},
  {"Snare Drum 3",    1,   44, 36,   0,  0,  17, 46,  30,  11, 92,  40,  42, 112, 35,  0},
  {"Tom-tom 2",       1,   17, 32,  45,  0,  11, 60, -60,  17, 90,  30,  42, 108, 10,  0},
  {"Piano 3",         1,   41, 32,  20,  0,  17, 64, -25,  14, 94,  30,  42, 116, 25,  0},
  {"Piano Low",       1,   44, 28,   0,  0,  17, 44,  25,  17, 72, -20,  43, 104,  0,  0},
  {"Piano High",      1,   44, 48,   0,  0,  17, 72,  -20, 17, 96,  30,  42, 116, 35,  0},
  {"Fine-EQ Cass",    1,   41, 28,  20,  0,  20, 60,   0,  20, 96,   0,  42, 112, 30,  0},
  {"Narrator",        1,   44, 36,   0,  0,  14, 52, -30,  17, 88,  35,  42, 112, -20, 0},
};
// clang-format on

constexpr std::array<uint8_t, kEQLibEntrySize> EQ(const EQPreset& p) {
  // The writer's header takes bytes 0-18: 16 of title, 2 of version and 1 of attribute. The first
  // value therefore lands on byte 19.
  preset::Writer<kEQLibEntrySize> w(p.title, 0);
  // The calls must follow the element table, as nothing in the bytes marks which value is which.
  // The low band fills bytes 19-23, with lowG on even offset 22 and no padding.
  w.Bit(p.mode).U8(p.lowQ).U8(p.lowF).U16(p.lowG);
  // loMidF ends at byte 26, so U16 skips byte 27 and puts loMidG at 28-29. The skipped byte stays
  // 0. A gain of -45 is stored as FF D3, two's complement.
  w.Bit(p.hpf).U8(p.loMidQ).U8(p.loMidF).U16(p.loMidG);
  w.U8(p.hiMidQ).U8(p.hiMidF).U16(p.hiMidG);
  w.U8(p.hiQ).U8(p.hiF).U16(p.hiG);
  w.Bit(p.lpf);
  // lpf is byte 38, which rounds up to 40 for the checksum word. Seal thus compiles only if
  // kEQLibEntrySize is 42.
  return w.Seal();
}

// Titles are not unique: "A.Dr.SN" occurs three times with types 0, 1 and 2, so a preset is
// identified by its position.
struct CompPreset {
  const char* title;
  // knee is read according to type: in the compander rows, types 2 and 3, it is a width step. A
  // threshold of -80 means -8.0 dB.
  int32_t type, attack, release, ratio, gain, knee, threshold;
};

// clang-format off
constexpr CompPreset kCompPresets[kCompLibPresets] = {
//  title            type attack release ratio gain knee threshold
  {"Comp",            0,   25,   40,      6,    0,   2,   -80},
  {"Expand",          1,    1,   70,      5,    0,   2,  -230},
  {"Compander(H)",    2,    1,   70,      5,    0,   5,  -100},
  {"Compander(S)",    3,    1,   70,      5,    0,  10,   -80},
  {"A.Dr.BD",         0,    9,   58,      9,    0,   1,  -240},
  {"A.Dr.BD",         2,   12,   67,     12,    0,   5,  -110},
  {"A.Dr.SN",         0,    8,   12,      8,    0,   1,  -170},
  {"A.Dr.SN",         1,    0,   93,      6,    0,   2,  -230},
  {"A.Dr.SN",         2,   10,   68,     11,    0,   4,  -140},
  {"A.Dr.Tom",        1,    0,   90,      6,    0,   2,  -200},
  {"A.Dr.OverTop",    2,    1,   51,      9,    0,   5,  -170},
  {"E.B.Finger",      0,   15,   47,      7,    0,   2,  -120},
  {"E.B.Slap",        0,    6,   39,     14,    0,   0,  -120},
  {"Syn.Bass",        0,    9,   62,      9,    0,   2,  -100},
  {"Piano1",          0,   17,    1,      6,    0,   1,  -90},
  {"Piano2",          0,    7,   57,     12,    0,   1,  -180},
  {"E.Guitar",        0,    7,   46,      6,    0,   2,  -80},
  {"A.Guitar",        0,    5,   39,      6,    0,   1,  -110},
  {"Strings1",        0,   11,   54,      5,    0,   2,  -50},
  {"Strings2",        0,   12,   52,      6,    0,   3,  -90},
  {"Strings3",        0,   17,   35,      6,    0,   2,  -70},
  {"BrassSection",    0,   18,   18,      7,    0,   1,  -120},
  {"Syn.Pad",         0,    9,   39,      5,    0,   3,  -130},
  {"SamplingPerc",    2,   18,   34,      8,    0,   4,  -180},
  {"Sampling BD",     0,    2,   52,     10,    0,   2,  -140},
  {"Sampling SN",     0,    8,   35,     10,    0,   2,  -180},
  {"Hip Comp",        2,    9,   63,     11,    0,   5,  -230},
  {"Solo Vocal1",     0,   20,   49,      5,    0,   1,  -200},
  {"Solo Vocal2",     0,    8,   35,      6,    0,   1,  -80},
  {"Chorus",          0,    9,   42,      6,    0,   2,  -90},
  {"Click Erase",     1,    0,   48,      5,    0,   2,  -330},
  {"Announcer",       2,    1,   54,     11,    0,   5,  -120},
  {"Limiter1",        3,    9,   74,     15,    0,   2,  -90},
  {"Limiter2",        0,    0,   41,     15,    0,   0,    0},
  {"Total Comp1",     0,   18,   65,      7,    0,   2,  -180},
  {"Total Comp2",     0,   16,   69,      9,    0,   1,  -140},
};
// clang-format on

constexpr std::array<uint8_t, kCompLibEntrySize> Comp(const CompPreset& p) {
  preset::Writer<kCompLibEntrySize> w(p.title, 0);
  // type has four values and needs U8, as Bit would turn 2 and 3 into 1. The out gain gets a
  // single byte, unlike the EQ gains. knee ends at byte 24, so byte 25 is padding and threshold
  // takes 26-27, which makes the entry 30 bytes with its checksum.
  w.U8(p.type).U8(p.attack).U8(p.release).U8(p.ratio).U8(p.gain).U8(p.knee).U16(p.threshold);
  return w.Seal();
}

struct GatePreset {
  const char* title;
  // range is in whole dB but threshold in 0.1 dB: -56 and -260 in the first row are -56 dB and
  // -26.0 dB.
  int32_t type, attack, range, hold, decay, threshold;
};

// clang-format off
constexpr GatePreset kGatePresets[kGateLibPresets] = {
//  title        type attack range hold decay threshold
  {"Gate",        0,   0,   -56,   50,  57,  -260},
  {"Ducking",     1,  93,   -19,   75,  68,  -190},
  {"A.Dr.BD",     0,   0,   -53,   45,  34,  -110},
  {"A.Dr.SN",     0,   1,   -23,   40,  40,   -80},
};
// clang-format on

constexpr std::array<uint8_t, kGateLibEntrySize> Gate(const GatePreset& p) {
  preset::Writer<kGateLibEntrySize> w(p.title, 0);
  // Bit suffices for the two gate types. range is cut to one byte in two's complement, so -56
  // becomes C8. threshold falls on even offset 24 without padding, and the sealed entry is 28
  // bytes.
  w.Bit(p.type).U8(p.attack).U8(p.range).U8(p.hold).U8(p.decay).U16(p.threshold);
  return w.Seal();
}

// Only Size is given by the caller; the preset count and type are deduced from the table. The
// packer must return exactly Size bytes per entry.
template <size_t Size, size_t Count, class Preset, class Pack>
constexpr std::array<uint8_t, Size * Count> Build(const Preset (&presets)[Count], Pack pack) {
  std::array<std::array<uint8_t, Size>, Count> entries{};
  // Row i becomes library slot i + 1. If a table has fewer rows than its preset count, the rest
  // have a null title, and reading it in the packer is not a constant expression, so the build
  // fails.
  for (size_t i = 0; i < Count; ++i) entries[i] = pack(presets[i]);
  // Entry n starts at byte n * Size; with 42-byte EQ entries the third one starts at 84.
  return preset::Join<Size, Count>(entries);
}

// constexpr forces the packing to run in the compiler, which is what turns the throw in Seal into
// a build error.
constexpr auto kEQ = Build<kEQLibEntrySize>(kEQPresets, EQ);
constexpr auto kComp = Build<kCompLibEntrySize>(kCompPresets, Comp);
constexpr auto kGate = Build<kGateLibEntrySize>(kGatePresets, Gate);

}  // namespace

// The array types must agree exactly, so a table whose size differs from presets times entry size
// does not compile.
const std::array<uint8_t, kEQLibPresets* kEQLibEntrySize> EQDefault = kEQ;
const std::array<uint8_t, kCompLibPresets* kCompLibEntrySize> CompDefault = kComp;
const std::array<uint8_t, kGateLibPresets* kGateLibEntrySize> GateDefault = kGate;

}  // namespace mem
