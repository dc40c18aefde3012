// The patch menus as data: the generic list as runs of labels, the values this console does not
// have, and the renumbering of the ranges it counts in another order.
#include <widgets/patch_menus.h>

#include <widgets/popup.h>

#include <QString>
#include <QStringList>

#include <span>

namespace widgets {
namespace {

// A run of labels: pattern with %1 for first..last, or one label when the pattern has none.
struct LabelRun {
  const char* pattern;
  int first = 0;
  int last = 0;
};
// Values removed, from high down to low (values the list does not have are skipped).
struct ValueRange {
  int high;
  int low;
};
// CPopup::reMapping(from, to, base).
struct Renumbering {
  int from;
  int to;
  int base;
};

// The patch sources up to the last effect output, shared by the input patch and the insert input.
constexpr LabelRun kSourceRuns[] = {
    {"NONE"},         {"AD%1", 1, 24},  {"ADAT%1", 1, 8}, {"S1-%1", 1, 16}, {"S2-%1", 9, 16},
    {"S3-%1", 1, 16}, {"S4-%1", 1, 16}, {"S5-%1", 1, 16}, {"S6-%1", 1, 16}, {"FX1-%1", 1, 8},
    {"FX2-%1", 1, 8}, {"FX3-%1", 1, 2}, {"FX4-%1", 1, 2}, {"FX5-%1", 1, 2}, {"FX6-%1", 1, 2},
    {"FX7-%1", 1, 2}, {"FX8-%1", 1, 2},
};
constexpr LabelRun kInputPatchTail[] = {{"2TD-L"}, {"2TD-R"}};
constexpr LabelRun kInsertInputTail[] = {{"2TD1L"}, {"2TD1R"}, {"2TD2L"}, {"2TD2R"}, {"2TD3L"},
                                         {"2TD3R"}, {"2TA1L"}, {"2TA1R"}, {"2TA2L"}, {"2TA2R"}};
constexpr LabelRun kInsertOutRuns[] = {
    {"NONE"}, {"ADAT%1", 1, 8}, {"S1-%1", 1, 16}, {"OMNI%1", 1, 4}, {"2TDL"},
    {"2TDR"}, {"FX1-%1", 1, 2}, {"FX2-%1", 1, 2}, {"FX3-%1", 1, 2}, {"FX4-%1", 1, 2},
};
constexpr LabelRun kDirectOutRuns[] = {
    {"NONE"},         {"ADAT-%1", 1, 8}, {"S1-%1", 1, 16}, {"S2-%1", 9, 16},
    {"S3-%1", 1, 16}, {"S4-%1", 1, 16},  {"S5-%1", 1, 16}, {"S6-%1", 1, 16},
    {"OMNI%1", 1, 8}, {"2TDL"},          {"2TDR"},
};

// This console has 16 analogue inputs, one slot of 16 and the ADAT ports, the first two
// outputs of effect units 1-4 and one digital two-track input; the generic lists name more.
constexpr ValueRange kInputPatchRemoved[] = {
    {148, 141}, {136, 131}, {128, 123}, {120, 49}, {24, 17}};
constexpr ValueRange kInsertInputRemoved[] = {{158, 151}, {148, 141}, {136, 131},
                                              {128, 123}, {120, 49},  {24, 17}};
constexpr ValueRange kDirectOutRemoved[] = {{104, 101}, {96, 25}};
// The console numbers the slot inputs before the ADAT inputs, and the slot outputs before the
// ADAT outputs.
constexpr Renumbering kSourceRenumbering[] = {{33, 48, 25}, {25, 32, 41}};
constexpr Renumbering kDirectOutRenumbering[] = {{9, 24, 1}, {1, 8, 17}};

struct MenuData {
  std::span<const LabelRun> labels;
  std::span<const LabelRun> moreLabels;
  std::span<const ValueRange> removed;
  std::span<const Renumbering> renumbered;
};

MenuData menuData(EPatchMenu menu) {
  switch (menu) {
    case EPatchMenu::kInputPatch:
      return {kSourceRuns, kInputPatchTail, kInputPatchRemoved, kSourceRenumbering};
    case EPatchMenu::kInsertInput:
      return {kSourceRuns, kInsertInputTail, kInsertInputRemoved, kSourceRenumbering};
    case EPatchMenu::kInsertOutput:
      return {kInsertOutRuns, {}, {}, {}};
    case EPatchMenu::kDirectOut:
      return {kDirectOutRuns, {}, kDirectOutRemoved, kDirectOutRenumbering};
  }
  return {};
}

void appendLabels(QStringList& out, std::span<const LabelRun> runs) {
  for (const LabelRun& run : runs) {
    const QString pattern = QLatin1String(run.pattern);
    if (!pattern.contains(QLatin1String("%1"))) {
      out << pattern;
      continue;
    }
    for (int n = run.first; n <= run.last; ++n) out << pattern.arg(n);
  }
}

}  // namespace

void shapePatchMenu(CPopup& popup, EPatchMenu menu) {
  const MenuData data = menuData(menu);
  QStringList labels;
  appendLabels(labels, data.labels);
  appendLabels(labels, data.moreLabels);
  popup.mappingsDelete();
  popup.setLabels(labels.join(QLatin1Char(';')));
  for (const ValueRange& range : data.removed)
    for (int value = range.high; value >= range.low; --value) popup.removeMenuEntry(value);
  for (const Renumbering& r : data.renumbered) popup.reMapping(r.from, r.to, r.base);
}

}  // namespace widgets
