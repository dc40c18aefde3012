#include "display/string_tables.h"

#include "display/patch_view_tables.h"

#include <memory/effect_types.h>
#include <memory/fader_law.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace memapi::display {

namespace {

// ---- Tables the console gives entry by entry ------------------------------------------------

// clang-format off
const char* const s_tbl8[] = {
    "1:1", "1.1:1", "1.3:1", "1.5:1", "1.7:1", "2:1", "2.5:1", "3:1", "3.5:1", "4:1", "5:1",
    "6:1", "8:1", "10:1", "20:1", "INF:1",
    nullptr, "Table 8"};

const char* const s_tbl11[] = {
    "10.0", "9.0", "8.0", "7.0", "6.3", "5.6", "5.0", "4.5", "4.0", "3.5", "3.2", "2.8", "2.5",
    "2.2", "2.0", "1.8", "1.6", "1.4", "1.2", "1.1", "1.0", "0.90", "0.80", "0.70", "0.63",
    "0.56", "0.50", "0.45", "0.40", "0.35", "0.32", "0.28", "0.25", "0.22", "0.20", "0.18",
    "0.16", "0.14", "0.12", "0.11", "0.10", "L.SHELF", "H.SHELF", "LPF", "HPF",
    nullptr, "Table 11"};

const char* const s_tbl39[] = {
    "MTX1 L", "MTX1 R", "MTX2 L", "MTX2 R", "MTX3 L", "MTX3 R", "MTX4 L", "MTX4 R",
    nullptr, "Table39"};

const char* const s_tbl42[] = {
    "ST1L", "ST1R", "ST2L", "ST2R", "ST3L", "ST3R", "ST4L", "ST4R",
    nullptr, "Table42"};

const char* const s_tbl148[] = {
    "BUS 1", "BUS 2", "BUS 3", "BUS 4", "BUS 5", "BUS 6", "BUS 7", "BUS 8",
    "AUX 1", "AUX 2", "AUX 3", "AUX 4", "AUX 5", "AUX 6", "AUX 7", "AUX 8",
    "STEREO L", "STEREO R", "Surr L", "Surr R", "Surr Ls", "Surr Rs", "Surr C", "Surr SW",
    "Surr Ls2", "Surr Rs2", "CR L", "CR R",
    nullptr, "Table148"};
// clang-format on

template <size_t N>
constexpr int entriesOf(const char* const (&)[N]) {
  return static_cast<int>(N) - 2;  // the null and the label follow the entries
}

// ---- Tables built by their rule -------------------------------------------------------------

using Texts = std::vector<std::string>;

// A table built once: its texts, and the pointers a caller reads (entries, null, label).
class TBuiltTable {
 public:
  TBuiltTable(Texts entries, std::string label) : m_texts(std::move(entries)) {
    m_count = static_cast<int>(m_texts.size());
    m_texts.push_back(std::move(label));
    for (int i = 0; i < m_count; ++i) m_pointers.push_back(m_texts[size_t(i)].c_str());
    m_pointers.push_back(nullptr);
    m_pointers.push_back(m_texts.back().c_str());
  }
  TBuiltTable(const TBuiltTable&) = delete;
  TBuiltTable& operator=(const TBuiltTable&) = delete;

  const char* const* table() const { return m_pointers.data(); }
  int count() const { return m_count; }
  // The table from entry first on, with the same label.
  const char* const* from(int first) const { return m_pointers.data() + first; }

 private:
  Texts m_texts;
  std::vector<const char*> m_pointers;
  int m_count = 0;
};

std::string number(long n) {
  return std::to_string(n);
}

// n with at least two digits.
std::string twoDigits(long n) {
  std::string text = n < 10 ? std::string("0") : std::string();
  text += std::to_string(n);
  return text;
}

// "-" for a negative value, else nothing.
std::string signOf(long n) {
  return n < 0 ? "-" : "";
}

// prefix + n + suffix.
std::string numbered(const char* prefix, int n, const char* suffix) {
  std::string text(prefix);
  text += std::to_string(n);
  text += suffix;
  return text;
}

// prefix + n + suffix for n = first … last.
void append(Texts& texts, const char* prefix, int first, int last, const char* suffix = "") {
  for (int n = first; n <= last; ++n) texts.push_back(numbered(prefix, n, suffix));
}

// prefix + n + "L", prefix + n + "R" for n = first … last.
void appendPairs(Texts& texts, const char* prefix, int first, int last, const char* left = "L",
                 const char* right = "R") {
  for (int n = first; n <= last; ++n) {
    texts.push_back(numbered(prefix, n, left));
    texts.push_back(numbered(prefix, n, right));
  }
}

// The entries [first, first + count) in pair order: the two halves interleaved, so that the two
// channels of each pair stand side by side (1, 17, 2, 18 … 16, 32 for 32 channels).
void toPairOrder(Texts& texts, size_t first, size_t count) {
  const Texts plain(texts.begin() + long(first), texts.begin() + long(first + count));
  for (size_t i = 0; i < count; ++i)
    texts[first + i] = plain[i % 2 == 0 ? i / 2 : count / 2 + i / 2];
}

// A level in hundredths of a dB: "-INF" at the bottom, one decimal from 100 dB down, else two.
std::string levelText(int level) {
  if (level == mem::kFaderMinusInfinity) return "-INF";
  const long magnitude = std::abs(level);
  if (magnitude >= 10000) {
    const long tenths = (magnitude + 5) / 10;
    return signOf(level) + number(tenths / 10) + "." + number(tenths % 10) + "dB";
  }
  return signOf(level) + number(magnitude / 100) + "." + twoDigits(magnitude % 100) + "dB";
}

template <size_t N>
Texts levelTexts(const std::array<int16_t, N>& levels) {
  Texts texts;
  for (int16_t level : levels) texts.push_back(levelText(level));
  return texts;
}

// 0.1 dB steps from first to last tenths.
Texts tenthsOfDb(int first, int last) {
  Texts texts;
  for (long t = first; t <= last; ++t)
    texts.push_back(signOf(t) + number(std::abs(t) / 10) + "." + number(std::abs(t) % 10) + "dB");
  return texts;
}

Texts panTexts() {
  Texts texts;
  for (int n = 63; n >= 1; --n) texts.push_back(numbered("L", n, ""));
  texts.push_back("Center");
  append(texts, "R", 1, 63);
  return texts;
}

// The twelfth-octave frequencies of the EQ from 16 Hz to 23.6 kHz: the R40 series of the effect
// equalisers ("16.0 ", " 100 ", "1.00k") with its blanks dropped and "Hz" behind.
constexpr int kEqFrequencies = 128;
Texts eqFrequencies() {
  Texts texts;
  for (int i = 0; i < kEqFrequencies; ++i) {
    std::string text(mem::fx_eq_freq_str[i]);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    texts.push_back(text + "Hz");
  }
  return texts;
}

// ---- Dynamics times by sampling rate ----------------------------------------------------------

// The four rates, as kCurrentFs numbers them, with their keys' rate part.
constexpr std::array<int, 4> kRateKeys = {441, 480, 882, 960};

// A hold time in hundredths of a millisecond.
std::string holdText(long h) {
  if (h <= 999) return number(h / 100) + "." + twoDigits(h % 100) + "ms";
  if (h <= 9999) return number(h / 100) + "." + number(h % 100 / 10) + "ms";
  if (h <= 99999) return number(h / 100) + "ms";
  return number(h / 100000) + "." + twoDigits(h / 1000 % 100) + "s";
}

// A decay time in milliseconds.
std::string decayText(long t) {
  if (t <= 999) return number(t) + "ms";
  if (t <= 9999) return number(t / 1000) + "." + twoDigits(t / 10 % 100) + "s";
  return number(t / 1000) + "." + number(t / 100 % 10) + "s";
}

// The model's dynamics hold times of a rate, in hundredths of a millisecond, step by step.
std::array<long, mem::kFxHoldSteps> modelHoldTimes(int rate) {
  const int row = mem::fx_FsToDim[rate];
  std::array<long, mem::kFxHoldSteps> h{};
  for (int i = 0; i < mem::kFxHoldSteps; ++i) {
    if (i < 52)
      h[size_t(i)] = mem::fx_dyn_hld_dt[row][i];
    else if (i < 180)
      h[size_t(i)] = mem::fx_dyn_hld_dt2[row][i - 52];
    else
      h[size_t(i)] = long{mem::fx_dyn_hld_dt3[row][i - 180]} * 10;
  }
  return h;
}

// The entries of a time table the console gives: the first two and the last.
struct TGivenEnds {
  const char* first;
  const char* second;
  const char* last;
  long lastValue;  // the last entry in the table's unit
};

// clang-format off
constexpr std::array<TGivenEnds, 4> kHoldEnds = {{
    {"0.02ms", "0.05ms", "2.13 s", 213000},
    {"0.02ms", "0.04ms", "1.96s", 196000},
    {"0.01ms", "0.03ms", "1.06s", 106000},
    {"0.01ms", "0.02ms", "981ms", 98100},
}};
constexpr std::array<TGivenEnds, 4> kDecayEnds = {{
    {"6ms", "12ms", "46.0s", 46000},
    {"5ms", "11ms", "42.3s", 42300},
    {"3ms", "6ms", "23.0s", 23000},
    {"3ms", "6ms", "21.1s", 21100},
}};
// clang-format on

void pinEnds(Texts& texts, const TGivenEnds& ends) {
  texts.front() = ends.first;
  texts[1] = ends.second;
  texts.back() = ends.last;
}

// The console's channel gates hold a little shorter than the effect dynamics: the model's hold
// steps are scaled so that the last one is the console's.
Texts holdTimes(int rate) {
  const auto model = modelHoldTimes(rate);
  const TGivenEnds& ends = kHoldEnds[size_t(rate)];
  Texts texts;
  for (long h : model) texts.push_back(holdText((h * ends.lastValue + model.back() / 2) / model.back()));
  pinEnds(texts, ends);
  return texts;
}

Texts decayTimes(int rate) {
  const int row = mem::fx_FsToDim[rate];
  Texts texts;
  for (int i = 0; i < mem::kFxDecaySteps; ++i) texts.push_back(decayText(mem::fx_dyn_decay[row][i]));
  pinEnds(texts, kDecayEnds[size_t(rate)]);
  return texts;
}

std::string rateTableName(const char* prefix, int rate) {
  static constexpr std::array<const char*, 4> kRates = {"44_1", "48_0", "88_2", "96_0"};
  return std::string(prefix) + kRates[size_t(rate)];
}

// ---- Routing and channel lists ----------------------------------------------------------------

void appendEffectChannels(Texts& t, int firstUnitsCount) {
  // FX1 and FX2 with firstUnitsCount channels each, FX3 to FX8 with two.
  append(t, "FX1-", 1, firstUnitsCount);
  append(t, "FX2-", 1, firstUnitsCount);
  for (int unit = 3; unit <= 8; ++unit) append(t, numbered("FX", unit, "-").c_str(), 1, 2);
}

void appendSlots(Texts& t, const char* adat) {
  append(t, "S1-", 1, 16);
  append(t, adat, 1, 8);
  append(t, "S2-", 9, 16);
  for (int slot = 3; slot <= 6; ++slot) append(t, numbered("S", slot, "-").c_str(), 1, 16);
}

void appendDigitalTwoTrack(Texts& t) {
  appendPairs(t, "2TD", 1, 3);
}

Texts inputPatchSources() {
  Texts t{"NONE"};
  append(t, "AD", 1, 24);
  appendSlots(t, "ADAT");
  appendEffectChannels(t, 8);
  appendDigitalTwoTrack(t);
  appendPairs(t, "2TA", 1, 2);
  append(t, "BUS", 1, 8);
  append(t, "AUX", 1, 12);
  return t;
}

// The insert points of every module: 96 channels, 8 buses, 12 AUX, the matrix pairs, stereo.
void appendInserts(Texts& t) {
  append(t, "INSCH", 1, 96);
  append(t, "INSBUS", 1, 8);
  append(t, "INSAUX", 1, 12);
  appendPairs(t, "INSMTX", 1, 4);
  t.insert(t.end(), {"INSSTL", "INSSTR"});
}

Texts effectInputSources() {
  Texts t{"NONE"};
  append(t, "AUX", 1, 12);
  appendInserts(t);
  appendEffectChannels(t, 2);
  return t;
}

Texts slotOutputSources() {
  Texts t{"NONE"};
  appendSlots(t, "ADAT-");
  append(t, "OMNI", 1, 8);
  appendDigitalTwoTrack(t);
  return t;
}

// Effect output destinations: the input channels (33-40 are the stereo inputs' eight), their
// inserts and the effect inputs. Entry 1 is channel 1; the inserts follow the 96 channels.
constexpr size_t kFirstChannelEntry = 1;
constexpr size_t kFirstInsertEntry = 97;
enum class PairedBlocks { kNone, kFirst, kSecond, kBoth };
Texts effectOutputDestinations(PairedBlocks paired) {
  Texts t{"NONE"};
  append(t, "CH", 1, 32);
  appendPairs(t, "STIN", 1, 4);
  append(t, "CH", 41, 96);
  appendInserts(t);
  appendEffectChannels(t, 8);
  for (size_t base : {kFirstChannelEntry, kFirstInsertEntry}) {
    switch (paired) {
      case PairedBlocks::kNone: break;
      case PairedBlocks::kFirst: toPairOrder(t, base, 32); break;
      case PairedBlocks::kSecond: toPairOrder(t, base + 48, 48); break;
      case PairedBlocks::kBoth:
        toPairOrder(t, base, 48);
        toPairOrder(t, base + 48, 48);
        break;
    }
  }
  return t;
}

// The 32 inputs, the stereo inputs' eight channels, AUX 1-8, buses 1-8 and the stereo out.
Texts moduleChannels(const char* stereoIn) {
  Texts t;
  append(t, "CH", 1, 32);
  appendPairs(t, stereoIn, 1, 4);
  append(t, "AUX", 1, 8);
  append(t, "BUS", 1, 8);
  t.insert(t.end(), {"STEREO-L", "STEREO-R"});
  return t;
}

Texts channelNames(bool paired) {
  Texts t = moduleChannels("ST IN ");
  if (paired) toPairOrder(t, 0, 32);
  return t;
}

Texts stripLabels() {
  Texts t = moduleChannels("ST");
  append(t, "RMT-", 1, 16);
  return t;
}

Texts wideStripLabels() {
  Texts t;
  append(t, "CH", 1, 48);
  append(t, "BUS", 1, 8);
  append(t, "AUX", 1, 8);
  t.insert(t.end(), {"STEREO-L", "STEREO-R"});
  append(t, "RMT1-", 1, 16);
  return t;
}

Texts groupNames(const char* prefix) {
  Texts t;
  for (char g : {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'Q', 'R', 'S', 'T'})
    t.push_back(std::string(prefix) + g);
  return t;
}

Texts inputNames(bool paired) {
  Texts t;
  append(t, "CH", 1, 32);
  appendPairs(t, "ST IN ", 1, 4);
  if (paired) toPairOrder(t, 0, 32);
  return t;
}

// The gate key-in sources of one channel group: "Self", its key channels, AUX 1-8.
constexpr int kKeyInGroups = 3;
constexpr std::array<int, kKeyInGroups> kKeyInFirst = {0, 12, 24};
constexpr std::array<int, kKeyInGroups> kKeyInCount = {12, 12, 8};
Texts keyIn(int group, bool paired) {
  Texts channels;
  append(channels, "CH", 1, 32);
  if (paired) toPairOrder(channels, 0, 32);
  Texts t{"Self"};
  const auto first = channels.begin() + kKeyInFirst[size_t(group)];
  t.insert(t.end(), first, first + kKeyInCount[size_t(group)]);
  append(t, "AUX", 1, 8);
  return t;
}

// ---- The table list -------------------------------------------------------------------------

struct TRegistry {
  std::vector<std::unique_ptr<TBuiltTable>> built;
  std::vector<TStringTableRef> refs;

  const TBuiltTable& add(int key, Texts texts, std::string label) {
    built.push_back(std::make_unique<TBuiltTable>(std::move(texts), std::move(label)));
    refs.push_back({key, built.back()->table(), built.back()->count()});
    return *built.back();
  }
  void alias(int key, const TBuiltTable& table, int first = 0) {
    refs.push_back({key, table.from(first), table.count() - first});
  }
  void given(int key, const char* const* table, int count) { refs.push_back({key, table, count}); }

  TRegistry() {
    add(4, panTexts(), "Table 4");
    const auto& faders = add(5, levelTexts(mem::fad_p10dB), "Table 5");
    alias(509, faders);
    add(15, levelTexts(mem::fad_p00dB), "s_tbl15_2");
    add(508, levelTexts(mem::FaderStepLevel10dB), "Table 5 8bits");
    for (int rate = 0; rate < 4; ++rate) {
      add(kShortTimes * kRateKeyFactor + kRateKeys[size_t(rate)], holdTimes(rate),
          rateTableName("s_tbl6_", rate));
      add(kLongTimes * kRateKeyFactor + kRateKeys[size_t(rate)], decayTimes(rate),
          rateTableName("s_tbl7_", rate));
    }
    given(8, s_tbl8, entriesOf(s_tbl8));
    const auto& gains = add(9, tenthsOfDb(-180, 180), "Table 9");
    alias(91, gains);
    alias(90, gains, 180);
    given(11, s_tbl11, entriesOf(s_tbl11));
    add(12, eqFrequencies(), "Table 12 ");
    add(19, inputPatchSources(), "Table 19");
    for (int k = 20; k <= 23; ++k) add(k, effectInputSources(), numbered("Table ", k, ""));
    add(24, slotOutputSources(), "Table 24");
    add(2100, effectOutputDestinations(PairedBlocks::kNone), "Table2100");
    add(2101, effectOutputDestinations(PairedBlocks::kFirst), "Table2101");
    add(2102, effectOutputDestinations(PairedBlocks::kSecond), "Table2102");
    add(2103, effectOutputDestinations(PairedBlocks::kBoth), "Table2103");
    add(50, channelNames(false), "Table50");
    add(51, channelNames(true), "Table51");
    add(37, stripLabels(), "Table37");
    add(38, wideStripLabels(), "Table37");
    given(39, s_tbl39, entriesOf(s_tbl39));
    add(40, groupNames("Grp"), "Table40");
    add(41, groupNames("Group"), "Table41");
    given(42, s_tbl42, entriesOf(s_tbl42));
    add(130, inputNames(false), "Table130");
    add(131, inputNames(true), "Table131");
    {
      Texts t;
      append(t, "CH", 1, 56);
      add(138, std::move(t), "Table138");
    }
    given(148, s_tbl148, entriesOf(s_tbl148));
    for (int group = 0; group < kKeyInGroups; ++group) {
      add(1000 + group, keyIn(group, false), numbered("Table ", 1000 + group, ""));
      add(1010 + group, keyIn(group, true), numbered("Table ", 1010 + group, ""));
    }
    for (const TStringTableRef& rows : patchViewTables()) refs.push_back(rows);
    std::sort(refs.begin(), refs.end(),
              [](const TStringTableRef& a, const TStringTableRef& b) { return a.key < b.key; });
  }
};

}  // namespace

std::span<const TStringTableRef> stringTables() {
  static const TRegistry registry;
  return registry.refs;
}

}  // namespace memapi::display
