// The selected-channel window's patch selectors: the menus of the input patch, insert input,
// insert output and direct out trimmed to this console, and the insert output, which lives in
// the destination it feeds.
#include "selected_channel.h"

#include "patch_selectors.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>

#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QLoggingCategory>
#include <QStringList>

#include <cstdlib>
#include <span>

namespace channel {
namespace {

// The destinations the insert-out selector looks up, as debug lines (off unless enabled).
Q_LOGGING_CATEGORY(lcInsertOut, "deskedit.channel.insertout", QtWarningMsg)

// ---- The menus -------------------------------------------------------------------------------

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
constexpr ValueRange kInputPatchRemoved[] = {{178, 151}, {148, 141}, {136, 131},
                                             {128, 123}, {120, 49},  {24, 17}};
constexpr ValueRange kInsertInputRemoved[] = {{158, 151}, {148, 141}, {136, 131},
                                              {128, 123}, {120, 49},  {24, 17}};
constexpr ValueRange kDirectOutRemoved[] = {{114, 107}, {104, 101}, {96, 25}};
// The console numbers the slot inputs before the ADAT inputs, and the slot outputs before the
// ADAT outputs.
constexpr Renumbering kSourceRenumbering[] = {{33, 48, 25}, {25, 32, 41}};
constexpr Renumbering kDirectOutRenumbering[] = {{9, 24, 1}, {1, 8, 17}};

struct PatchMenu {
  const char* popup;
  int columns;  // 0: as the form has it
  int kind;     // CPopup::popupKind
  std::span<const LabelRun> labels;
  std::span<const LabelRun> moreLabels;
  std::span<const ValueRange> removed;
  std::span<const Renumbering> renumbered;
};

const PatchMenu kPatchMenus[] = {
    {"popupMenu", 8, 100, kSourceRuns, kInputPatchTail, kInputPatchRemoved, kSourceRenumbering},
    {"popupMenu_2_4", 0, 200, kSourceRuns, kInsertInputTail, kInsertInputRemoved,
     kSourceRenumbering},
    {"popupMenu_2_3", 0, CPopup::kInsertOutKind, kInsertOutRuns, {}, {}, {}},
    {"sourcePopup_2", 6, 600, kDirectOutRuns, {}, kDirectOutRemoved, kDirectOutRenumbering},
};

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

// The insert-out selector's notifiers: every parameter that can hold an insert output.
constexpr const char* kInsertOutAddresses[] = {
    "FEkSlotOutput/kSlotOut1",   "FEkSlotOutput/kSlotOut2",
    "FEkSlotOutput/kSlotOut3",   "FEkSlotOutput/kSlotOut4",
    "FEkSlotOutput/kSlotOut5",   "FEkSlotOutput/kSlotOut6",
    "FEkSlotOutput/kSlotOut7",   "FEkSlotOutput/kSlotOut8",
    "FEkSlotOutput/kSlotOut9",   "FEkSlotOutput/kSlotOut10",
    "FEkSlotOutput/kSlotOut11",  "FEkSlotOutput/kSlotOut12",
    "FEkSlotOutput/kSlotOut13",  "FEkSlotOutput/kSlotOut14",
    "FEkSlotOutput/kSlotOut15",  "FEkSlotOutput/kSlotOut16",
    "FEkOmniOutput/kOmniOut",    "FEkDigital2trOut/kDigital2trOutIndex",
    "FEkEffectInput/kEffectIn1", "FEkEffectInput/kEffectIn2",
    "FEkEffectInput/kEffectIn3", "FEkEffectInput/kEffectIn4",
    "FEkEffectInput/kEffectIn5", "FEkEffectInput/kEffectIn6",
    "FEkEffectInput/kEffectIn7", "FEkEffectInput/kEffectIn8",
};

// The effect-input destinations: two inputs of each of eight units.
constexpr int kFirstEffectValue = 31;
constexpr int kLastEffectValue = 46;

}  // namespace

int getAddr(int value, long& ch, long& parameter) {
  ch = 0;
  parameter = 0;
  int element = 0;
  if (value >= 1 && value <= 8) {
    element = mem::kSlotOutput;
    ch = 1;
    parameter = value - 1;
  } else if (value >= 9 && value <= 24) {
    element = mem::kSlotOutput;
    parameter = value - 9;
  } else if (value >= 25 && value <= 28) {
    element = mem::kOmniOutput;
    ch = value - 25;
  } else if (value >= 29 && value <= 30) {
    element = mem::kDigital2trOut;
    ch = value - 29;
  } else if (value >= kFirstEffectValue && value <= kLastEffectValue) {
    element = mem::kEffectInput;
    ch = (value - kFirstEffectValue) / 2;
    parameter = (value - kFirstEffectValue) % 2;
  }
  if (value >= 1 && value <= 24)
    qCDebug(lcInsertOut, "menuIndex=%d ch=%d index=%d", value, int(ch), int(parameter));
  return element;
}

int insertOutSourceCode(int c) {
  if (c < 0) return -1;
  if (c >= 48 && c <= 55) return c + 48;
  if (c >= 40 && c <= 47) return c + 64;
  if (c >= 56 && c <= 57) return c + 68;
  return c;
}

namespace {

long sourceIn(int element, int code) {
  return code + (element == mem::kEffectInput ? kEffectInputSourceOffset : kOutputSourceOffset);
}

// Calls visit(value, element, channel, parameter) for each destination, in menu order, that
// holds the insert output of server channel c, while visit answers true.
template <typename Visit>
void visitInsertOutHolders(const TMemAPIBasic& api, int c, Visit visit) {
  const int code = insertOutSourceCode(c);
  if (code < 0) return;
  for (int value = 1; value <= kInsertOutDestinations; ++value) {
    long ch = 0, param = 0;
    const int element = getAddr(value, ch, param);
    if (api.getIndParam(static_cast<unsigned long>(element), static_cast<unsigned long>(param),
                        int(ch), 0) != sourceIn(element, code))
      continue;
    if (!visit(value, element, ch, param)) return;
  }
}

}  // namespace

}  // namespace channel

// ---- Set-up ------------------------------------------------------------------------------------

void SelectedChannel::postInitializePatchAndTypes(TMemAPIBasic& api) {
  shapePatchMenus();
  if (auto* keyIn = widgetAs<CPopup>("popupMenu_2"))
    connect(keyIn, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
            &SelectedChannel::handle_gateKeyInSelect, Qt::UniqueConnection);
  if (CSimpleNotifier* fs = api.fsNotifier())
    connect(fs, &CSimpleNotifier::valueChanged, this, &SelectedChannel::handle_sampleFreqChanged,
            Qt::UniqueConnection);
  auto* insertOut = widgetAs<CPopup>("popupMenu_2_3");
  if (!insertOut) return;
  for (const char* address : channel::kInsertOutAddresses)
    helpAssign(insertOut, address, SLOT(handle_InsertOutChange(int)));
  connect(insertOut, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
          &SelectedChannel::handle_InsertOutSelect, Qt::UniqueConnection);
}

void SelectedChannel::shapePatchMenus() {
  for (const channel::PatchMenu& menu : channel::kPatchMenus) {
    auto* popup = widgetAs<CPopup>(menu.popup);
    if (!popup) continue;
    QStringList labels;
    channel::appendLabels(labels, menu.labels);
    channel::appendLabels(labels, menu.moreLabels);
    popup->mappingsDelete();
    popup->setLabels(labels.join(QLatin1Char(';')));
    for (const channel::ValueRange& range : menu.removed)
      for (int value = range.high; value >= range.low; --value) popup->removeMenuEntry(value);
    for (const channel::Renumbering& r : menu.renumbered) popup->reMapping(r.from, r.to, r.base);
    if (menu.columns > 0) popup->setColumnsCount(menu.columns);
    popup->popupKind = menu.kind;
  }
}

void SelectedChannel::helpAssign(QObject*, const char* address, const char* slot) {
  if (!address || !m_api) return;
  QByteArray text(address);
  if (text.size() < 2) return;
  int channels = 0;
  {
    CSimpleNotifier probe;
    probe.setNamedAddress(QString::fromLatin1(text));
    if (probe.globalIndex() >= 0)
      channels = m_api->getNumChannels(static_cast<unsigned long>(probe.globalIndex()));
  }
  for (int n = 0; n < channels; ++n) {
    const QByteArray code = QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
    text.replace(0, 2, code.right(2));
    (void)CSimpleNotifier::Create(*m_api, this, QString::fromLatin1(text), n, slot);
  }
}

// ---- The insert output -------------------------------------------------------------------------

int SelectedChannel::getInsertOutPatch() {
  if (!m_api) return 0;
  int found = 0;
  bool twice = false;
  channel::visitInsertOutHolders(*m_api, m_channel, [&](int value, int, long, long) {
    if (found != 0) {
      twice = true;
      return false;
    }
    found = value;
    return true;
  });
  return twice ? -found : found;
}

bool SelectedChannel::clearInsertOutPatch() {
  if (!m_api) return false;
  bool cleared = false;
  channel::visitInsertOutHolders(*m_api, m_channel, [&](int, int element, long ch, long param) {
    (void)m_api->setIndParam(element, int(param), int(ch), 0, m_api->dirtyAllFlags(),
                             kPostToConsole);
    cleared = true;
    return true;
  });
  return cleared;
}

void SelectedChannel::handle_InsertOutChange(int) {
  if (!m_api) return;
  if (auto* popup = widgetAs<CPopup>("popupMenu_2_3"))
    popup->setSelectText(std::abs(getInsertOutPatch()));
}

void SelectedChannel::handle_InsertOutSelect(int position, CPopup* popup) {
  if (!m_api || !popup) return;
  const int value = popup->calculateValueFromIndex(position);
  long ch = 0, param = 0;
  const int element = channel::getAddr(value, ch, param);
  if (element == 0 && position != 0) return;
  if (getInsertOutPatch() != 0 || position == 0) (void)clearInsertOutPatch();
  const int code = channel::insertOutSourceCode(m_channel);
  if (position != 0 && code >= 0) {
    (void)m_api->setIndParam(element, int(param), int(ch), channel::sourceIn(element, code),
                             m_api->dirtyAllFlags(), kPostToConsole);
  }
  // The selector shows what the console now holds, also when it refused the destination.
  handle_InsertOutChange(0);
}
