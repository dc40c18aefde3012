// The selected-channel window's patch selectors: the menus of the input patch, insert input,
// insert output and direct out trimmed to this console, and the insert output, which lives in
// the destination it feeds.
#include "selected_channel.h"

#include "patch_selectors.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>

#include <widgets/hardware_widget.h>
#include <widgets/patch_menus.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QLoggingCategory>

#include <cstdlib>

namespace channel {
namespace {

// The destinations the insert-out selector looks up, as debug lines (off unless enabled).
Q_LOGGING_CATEGORY(lcInsertOut, "deskedit.channel.insertout", QtWarningMsg)

// ---- The menus -------------------------------------------------------------------------------

struct PatchMenu {
  // The widget's name in the form; a row whose widget is not found is passed over.
  const char* popup;
  int columns;  // 0: as the form has it
  int kind;     // CPopup::popupKind
  widgets::EPatchMenu menu;
};

const PatchMenu kPatchMenus[] = {
    {"popupMenu", 8, 100, widgets::EPatchMenu::kInputPatch},
    {"popupMenu_2_4", 0, 200, widgets::EPatchMenu::kInsertInput},
    {"popupMenu_2_3", 0, CPopup::kInsertOutKind, widgets::EPatchMenu::kInsertOutput},
    {"sourcePopup_2", 6, 600, widgets::EPatchMenu::kDirectOut},
};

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
// Inclusive: 31 + 2 * 8 - 1 = 46.
constexpr int kLastEffectValue = 46;

}  // namespace

// Turns a menu value into the place that holds it: the element is returned, channel and parameter
// go out by reference. Any value outside 1 to 46 gives element 0, which handle_InsertOutSelect
// takes as no destination.
int getAddr(int value, long& ch, long& parameter) {
  // Cleared first because the branches below set only what differs from 0: values 9 to 24 leave
  // the channel alone, values 25 to 30 the parameter.
  ch = 0;
  parameter = 0;
  int element = 0;
  // The eight parameters of slot channel 1 come before the sixteen of channel 0: value 3 is
  // channel 1, parameter 2, and value 12 is channel 0, parameter 3.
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
    // Both inputs of a unit follow each other: value 36 gives 5 / 2 = 2 and 5 % 2 = 1, the second
    // input of the third unit.
    ch = (value - kFirstEffectValue) / 2;
    parameter = (value - kFirstEffectValue) % 2;
  }
  if (value >= 1 && value <= 24)
    qCDebug(lcInsertOut, "menuIndex=%d ch=%d index=%d", value, int(ch), int(parameter));
  return element;
}

// Maps the window's channel to the number that stands for it as a source. Channels 48 to 55 become
// 96 to 103 and 40 to 47 follow as 104 to 111, so the two blocks change places; 56 and 57 become
// 124 and 125. Others keep their number, and a negative channel gives -1, on which callers do
// nothing.
int insertOutSourceCode(int c) {
  if (c < 0) return -1;
  if (c >= 48 && c <= 55) return c + 48;
  if (c >= 40 && c <= 47) return c + 64;
  if (c >= 56 && c <= 57) return c + 68;
  return c;
}

namespace {

// Used both for comparing and for writing, so that a patch written by handle_InsertOutSelect is
// found again by visitInsertOutHolders.
long sourceIn(int element, int code) {
  return code + (element == mem::kEffectInput ? kEffectInputSourceOffset : kOutputSourceOffset);
}

// Calls visit(value, element, channel, parameter) for each destination, in menu order, that
// holds the insert output of server channel c, while visit answers true.
template <typename Visit>
void visitInsertOutHolders(const TMemAPIBasic& api, int c, Visit visit) {
  const int code = insertOutSourceCode(c);
  if (code < 0) return;
  // Starts at 1, since value 0 stands for no destination.
  for (int value = 1; value <= kInsertOutDestinations; ++value) {
    long ch = 0, param = 0;
    const int element = getAddr(value, ch, param);
    // Each destination is read only when the walk reaches it, so a visitor may overwrite the one
    // it was given, as clearInsertOutPatch does.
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
  // The menus get their shape before the insert-out notifiers exist, whose slot sets the position
  // of one of them.
  shapePatchMenus();
  // The unique connection keeps a repeated set-up from running the slot twice for one choice.
  if (auto* keyIn = widgetAs<CPopup>("popupMenu_2"))
    connect(keyIn, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
            &SelectedChannel::handle_gateKeyInSelect, Qt::UniqueConnection);
  if (CSimpleNotifier* fs = api.fsNotifier())
    connect(fs, &CSimpleNotifier::valueChanged, this, &SelectedChannel::handle_sampleFreqChanged,
            Qt::UniqueConnection);
  // Kept last, because a form without this selector leaves here and must still get the connections
  // above.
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
    // The column count follows the shaping, so that the number in the row is the one that stays.
    widgets::shapePatchMenu(*popup, menu.menu);
    if (menu.columns > 0) popup->setColumnsCount(menu.columns);
    popup->popupKind = menu.kind;
  }
}

// Makes one notifier for each channel of the element the address names, all calling the given slot
// of this window. The address must start with a two-character channel code, which is overwritten
// with each channel in turn.
void SelectedChannel::helpAssign(QObject*, const char* address, const char* slot) {
  if (!address || !m_api) return;
  QByteArray text(address);
  if (text.size() < 2) return;
  // Stays 0 when the address does not resolve, and then no notifier is made.
  int channels = 0;
  {
    // The probe serves only to find the element's index, and the block ends its life before the
    // real notifiers are created.
    CSimpleNotifier probe;
    probe.setNamedAddress(QString::fromLatin1(text));
    if (probe.globalIndex() >= 0)
      channels = m_api->getNumChannels(static_cast<unsigned long>(probe.globalIndex()));
  }
  for (int n = 0; n < channels; ++n) {
    const QByteArray code = QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
    // Two characters replace two, so the same text serves every round: FE becomes 00, then 01, and
    // for n = 10 it is 0A.
    text.replace(0, 2, code.right(2));
    (void)CSimpleNotifier::Create(*m_api, this, QString::fromLatin1(text), n, slot);
  }
}

// ---- The insert output -------------------------------------------------------------------------

int SelectedChannel::getInsertOutPatch() {
  // Answers 0 when no destination holds this channel's insert output, the value when one does, and
  // the first value negated when more do: with 3 and 12 both holding it, the answer is -3. Without
  // the API it is 0 too.
  if (!m_api) return 0;
  int found = 0;
  bool twice = false;
  channel::visitInsertOutHolders(*m_api, m_channel, [&](int value, int, long, long) {
    if (found != 0) {
      twice = true;
      // A second holder settles the answer, so the walk ends here.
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
  // Writes source 0 to every holder, not just the first, since the visitor always asks for more.
  channel::visitInsertOutHolders(*m_api, m_channel, [&](int, int element, long ch, long param) {
    (void)m_api->setIndParam(element, int(param), int(ch), 0, m_api->dirtyAllFlags(),
                             kPostToConsole);
    cleared = true;
    return true;
  });
  return cleared;
}

// The new value is not used: a change in one destination says nothing of the others, so all are
// searched again. The sign is dropped, so with several holders the first is shown.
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
  // A position without a destination leaves before anything is cleared, so the present patch
  // stays.
  if (element == 0 && position != 0) return;
  // The old holders are cleared before the new one is written, which keeps the insert output in
  // one place; clearing afterwards would wipe the new patch as well. Several holders count here
  // too, as their answer is negative and not 0.
  if (getInsertOutPatch() != 0 || position == 0) (void)clearInsertOutPatch();
  const int code = channel::insertOutSourceCode(m_channel);
  // Position 0 ends with the clearing above, and a window without a channel has no code to write.
  if (position != 0 && code >= 0) {
    (void)m_api->setIndParam(element, int(param), int(ch), channel::sourceIn(element, code),
                             m_api->dirtyAllFlags(), kPostToConsole);
  }
  // The selector shows what the console now holds, also when it refused the destination.
  handle_InsertOutChange(0);
}
