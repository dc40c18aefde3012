// The selected-channel window's patch selectors: the menus trimmed to this console, and the
// insert output, kept in whichever destination the channel's insert feeds.
#include "window_fixture.h"

#include "patch_selectors.h"

#include <memapi/notifiers.h>
#include <memapi/prompter.h>
#include <memapi/system_preferences.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QPointer>

#include <utility>
#include <vector>

namespace channeltest {
namespace {

using Entries = std::vector<std::pair<QString, int>>;

// A run of entries as a menu's result lists them: labels pattern(first..last), values from value.
struct Run {
  // A "%1" in the pattern is where the running number goes; a pattern without it names one entry.
  const char* pattern;
  int first;
  int last;
  // The value of the first entry; each further entry of the run is one higher.
  int value;
};

// Writes out the runs in the order given, so the result can be compared position by position with
// what a menu lists. The order of the runs matters, since the values need not rise from one run to
// the next.
Entries expand(std::initializer_list<Run> runs) {
  Entries out;
  for (const Run& r : runs) {
    const QString pattern = QLatin1String(r.pattern);
    // A label without a number gives a single entry, and its first and last are ignored; the
    // tables put 0 there.
    if (!pattern.contains(QLatin1String("%1"))) {
      out.emplace_back(pattern, r.value);
      continue;
    }
    // {"ADAT%1", 1, 8, 41} becomes ADAT1 with 41 up to ADAT8 with 41 + 8 - 1 = 48.
    for (int n = r.first; n <= r.last; ++n) out.emplace_back(pattern.arg(n), r.value + n - r.first);
  }
  return out;
}

// Pairs each label with the value the popup works out for its position, so a comparison covers the
// renumbering as well as the texts.
Entries entriesOf(const CPopup& popup) {
  Entries out;
  for (int i = 0; i < popup.labelList().size(); ++i)
    out.emplace_back(popup.labelList()[i], popup.calculateValueFromIndex(i));
  return out;
}

// Reads and writes the destinations directly through channel::getAddr, so the tests can check the
// stored patches apart from what the selector shows. A destination is named throughout by its menu
// value.
class PatchSelectors : public WindowFixture {
 protected:
  // The window is dereferenced without a check, so a test has to open it before calling this.
  CPopup& insertOut() { return *window->widgetAs<CPopup>("popupMenu_2_3"); }
  // The value the destination of a menu value holds.
  long held(int menuValue) {
    long ch = 0, param = 0;
    const int element = channel::getAddr(menuValue, ch, param);
    return stored(element, int(param), int(ch));
  }
  // Stores a source in a destination as a scene brings it, without going through the window. The
  // source is the stored code, offset included, not the bare channel number.
  void patchAsScene(int menuValue, long source) {
    long ch = 0, param = 0;
    const int element = channel::getAddr(menuValue, ch, param);
    sceneStores(element, int(param), int(ch), source);
  }
  // Every destination and what it holds, but those that hold nothing.
  std::vector<std::pair<int, long>> patched() {
    // Filled in ascending order of the menu value, so the lists the tests expect must be sorted
    // the same way. Comparing the whole list also shows that no other destination was written.
    std::vector<std::pair<int, long>> out;
    for (int v = 1; v <= channel::kInsertOutDestinations; ++v)
      if (long h = held(v)) out.emplace_back(v, h);
    return out;
  }
  // Checks position and text separately, since the text could lag behind the position. value()
  // gives an empty string for a position outside the list, where an index would be invalid.
  void showsInsertOut(int position) {
    EXPECT_EQ(insertOut().currentPosition(), position);
    EXPECT_EQ(insertOut().text(), insertOut().labelList().value(position));
  }
};

TEST_F(PatchSelectors, TheFourMenusAreTrimmedAndRenumberedForThisConsole) {
  SelectedChannel& w = open(0);
  // The ADAT inputs are listed before the slot's but carry the higher values, 41 to 48 against 25
  // to 40, so position and value differ from the ADAT entries on.
  const Entries inputPatch = expand({{"NONE", 0, 0, 0},
                                     {"AD%1", 1, 16, 1},
                                     {"ADAT%1", 1, 8, 41},
                                     {"S1-%1", 1, 16, 25},
                                     {"FX1-%1", 1, 2, 121},
                                     {"FX2-%1", 1, 2, 129},
                                     {"FX3-%1", 1, 2, 137},
                                     {"FX4-%1", 1, 2, 139},
                                     {"2TD-L", 0, 0, 149},
                                     {"2TD-R", 0, 0, 150}});
  // The insert input offers the same sources except that the last two entries have other labels;
  // they are cut off and added again with their values 149 and 150.
  Entries insertInput(inputPatch.begin(), inputPatch.end() - 2);
  insertInput.emplace_back(QStringLiteral("2TD1L"), 149);
  insertInput.emplace_back(QStringLiteral("2TD1R"), 150);
  // Each run starts where the one before it ends, ADAT 1 to 8, S1 9 to 24, OMNI 25 to 28 and so on
  // up to 38, so a position is its own value.
  const Entries insertOutput = expand({{"NONE", 0, 0, 0},
                                       {"ADAT%1", 1, 8, 1},
                                       {"S1-%1", 1, 16, 9},
                                       {"OMNI%1", 1, 4, 25},
                                       {"2TDL", 0, 0, 29},
                                       {"2TDR", 0, 0, 30},
                                       {"FX1-%1", 1, 2, 31},
                                       {"FX2-%1", 1, 2, 33},
                                       {"FX3-%1", 1, 2, 35},
                                       {"FX4-%1", 1, 2, 37}});
  // Here the slot outputs hold 1 to 16 and the ADAT outputs 17 to 24, the reverse of their order
  // in the menu.
  const Entries directOut = expand({{"NONE", 0, 0, 0},
                                    {"ADAT-%1", 1, 8, 17},
                                    {"S1-%1", 1, 16, 1},
                                    {"OMNI%1", 1, 4, 97},
                                    {"2TDL", 0, 0, 105},
                                    {"2TDR", 0, 0, 106}});
  const struct {
    const char* popup;
    // A reference to the lists built above, which outlive this table.
    const Entries& entries;
    int columns;
    int kind;
  } menus[] = {
      {"popupMenu", inputPatch, 8, 100},
      {"popupMenu_2_4", insertInput, 12, 200},
      {"popupMenu_2_3", insertOutput, 12, CPopup::kInsertOutKind},
      {"sourcePopup_2", directOut, 6, 600},
  };
  for (const auto& m : menus) {
    const CPopup& popup = *w.widgetAs<CPopup>(m.popup);
    EXPECT_EQ(entriesOf(popup), m.entries) << m.popup;
    EXPECT_EQ(popup.columnsCount(), m.columns) << m.popup;
    EXPECT_EQ(popup.popupKind, m.kind) << m.popup;
  }
  EXPECT_FALSE(insertOut().hasMapping()) << "the insert output's values are its positions";
}

TEST_F(PatchSelectors, AStoredPatchShowsItsEntryInTheTrimmedMenu) {
  // The slot inputs and outputs are numbered before the ADAT ports.
  sceneStores(mem::kChannelInput, mem::kChannelIn, 2, 25);
  // The direct output counts S1-1 as 1, so 9 is S1-9, while on the input side S1-1 is 25.
  sceneStores(mem::kDirectOut, mem::kDirectOutIndex, 2, 9);
  SelectedChannel& w = open(2);
  EXPECT_EQ(w.widgetAs<CPopup>("popupMenu")->text(), QStringLiteral("S1-1"));
  EXPECT_EQ(w.widgetAs<CPopup>("sourcePopup_2")->text(), QStringLiteral("S1-9"));
  // A choice writes the renumbered value.
  w.widgetAs<CPopup>("popupMenu")->setSelection(17);
  // Position 17 follows NONE and the sixteen AD entries, so it is the first ADAT input, whose
  // value is 41.
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 2), 41) << "ADAT1";
}

TEST_F(PatchSelectors, TheDestinationsOfTheMenuValues) {
  // The rows take the edges of each range. Within the effect inputs two menu values share a unit:
  // 38 is 7 past 31, so 7 / 2 gives unit 3 and the remainder input 1. A value without a
  // destination gives element, channel and parameter 0.
  const struct {
    int value;
    int element;
    long channel;
    long parameter;
  } cases[] = {
      {0, 0, 0, 0},
      {1, mem::kSlotOutput, 1, 0},
      {8, mem::kSlotOutput, 1, 7},
      {9, mem::kSlotOutput, 0, 0},
      {11, mem::kSlotOutput, 0, 2},
      {24, mem::kSlotOutput, 0, 15},
      {25, mem::kOmniOutput, 0, 0},
      {28, mem::kOmniOutput, 3, 0},
      {29, mem::kDigital2trOut, 0, 0},
      {30, mem::kDigital2trOut, 1, 0},
      {31, mem::kEffectInput, 0, 0},
      {33, mem::kEffectInput, 1, 0},
      {38, mem::kEffectInput, 3, 1},
      {46, mem::kEffectInput, 7, 1},
      // Past the defined destinations there is none.
      {47, 0, 0, 0},
      {500, 0, 0, 0},
      {-1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Neither output may keep this start value, which no row expects: getAddr has to write both,
    // also for a value that has no destination.
    long ch = -7, param = -7;
    EXPECT_EQ(channel::getAddr(c.value, ch, param), c.element) << c.value;
    EXPECT_EQ(ch, c.channel) << c.value;
    EXPECT_EQ(param, c.parameter) << c.value;
  }
}

// The source code a channel's insert output leaves, at the edges of each kind of channel.
TEST(PatchSelectorCodes, TheSourceCodeOfEachKindOfChannel) {
  // Inputs keep their number, channels 40 to 47 add 64, 48 to 55 add 48, and 56 and 57 add 68; the
  // rows take the first and last of each range. No channel, -1, stays -1.
  const struct {
    int channel, code;
  } cases[] = {{-1, -1}, {0, 0},   {39, 39},  {40, 104}, {47, 111},
               {48, 96}, {55, 103}, {56, 124}, {57, 125}};
  for (const auto& c : cases) EXPECT_EQ(channel::insertOutSourceCode(c.channel), c.code) << c.channel;
}

TEST_F(PatchSelectors, AChoiceWritesTheChannelsSourceIntoTheDestination) {
  const struct {
    int channel;
    int position;
    // The source code plus an offset that depends on the destination: 13 for an effect input, 31
    // for the others. Bus 2 is channel 49, so its code is 49 + 48 = 97 and FX2-1 stores 97 + 13 =
    // 110.
    long source;
  } cases[] = {
      {5, 11, 5 + 31},         // input 6 to S1-3: slot output 3 of slot 1
      {49, 33, 49 + 48 + 13},  // bus 2 to FX2-1: input 1 of effect unit 2
      {0, 3, 0 + 31},          // ADAT3: output 3 of the ADAT slot
      {42, 26, 42 + 64 + 31},  // AUX 3 to OMNI2
      {57, 30, 57 + 68 + 31},  // stereo R to the right two-track output
  };
  for (const auto& c : cases) {
    SelectedChannel& w = open(c.channel);
    insertOut().setSelection(c.position);
    settle();
    EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{c.position, c.source}}))
        << "channel " << c.channel;
    EXPECT_EQ(w.getInsertOutPatch(), c.position);
    showsInsertOut(c.position);
    // Undone for the next case.
    insertOut().setSelection(0);
    settle();
    EXPECT_TRUE(patched().empty()) << "channel " << c.channel;
    // Each case opens the window anew on its own channel.
    close();
  }
}

TEST_F(PatchSelectors, TheSelectorFollowsEveryDestinationTheConsolePatches) {
  SelectedChannel& w = open(5);
  for (int v = 1; v <= channel::kInsertOutDestinations; ++v) {
    long ch = 0, param = 0;
    const int element = channel::getAddr(v, ch, param);
    // The same channel is stored under two numbers: input 6 is 5 + 13 = 18 in an effect input and
    // 5 + 31 = 36 in the other destinations.
    const long source = element == mem::kEffectInput ? 5 + 13 : 5 + 31;
    consoleStores(element, int(param), int(ch), source);
    settle();
    EXPECT_EQ(insertOut().currentPosition(), v) << "destination " << v;
    // Emptied before the next round; otherwise the lower destination would still hold the channel
    // and be the one found first.
    consoleStores(element, int(param), int(ch), 0);
    settle();
    EXPECT_EQ(insertOut().currentPosition(), 0) << "destination " << v;
  }
  // Another channel's insert output is not this channel's.
  patchAsScene(11, 6 + 31);
  // Called directly, so the selector is brought up to date here without waiting for a
  // notification.
  w.handle_InsertOutChange(0);
  EXPECT_EQ(insertOut().currentPosition(), 0);
  EXPECT_EQ(w.getInsertOutPatch(), 0);
}

TEST_F(PatchSelectors, ADoublePatchShowsTheFirstAndANewChoiceClearsBoth) {
  patchAsScene(26, 5 + 31);  // OMNI2
  patchAsScene(11, 5 + 31);  // S1-3, found first
  patchAsScene(12, 7 + 31);  // input 8 on S1-4 stays
  SelectedChannel& w = open(5);
  // The sign marks a double patch: the size is the lowest menu value that holds the channel, 11
  // before 26, and it is negative because a second one was found.
  EXPECT_EQ(w.getInsertOutPatch(), -11);
  showsInsertOut(11);
  // Cleared and patched again: the clearing says whether it found a destination.
  EXPECT_TRUE(w.clearInsertOutPatch());
  settle();
  EXPECT_FALSE(w.clearInsertOutPatch());
  patchAsScene(26, 5 + 31);
  patchAsScene(11, 5 + 31);
  settle();
  insertOut().setSelection(31);  // FX1-1
  settle();
  // Both 11 and 26 are gone, the new patch uses the effect input offset, and the other channel's
  // patch on 12 is left alone.
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{12, 7 + 31}, {31, 5 + 13}}));
  showsInsertOut(31);
}

TEST_F(PatchSelectors, NoneClearsEveryDestinationOfTheChannelAndWritesNothingElse) {
  patchAsScene(3, 5 + 31);
  patchAsScene(30, 5 + 31);
  // Value 36 is an effect input, so the same channel needs 13 instead of 31 here; clearing has to
  // look for both numbers.
  patchAsScene(36, 5 + 13);
  patchAsScene(12, 7 + 31);
  SelectedChannel& w = open(5);
  showsInsertOut(3);
  // Menu value 0 resolves to element, parameter and channel 0, so a write that ignored the missing
  // destination would land on this address.
  const long first = stored(0, 0, 0);
  insertOut().setSelection(0);
  settle();
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{12, 7 + 31}}));
  EXPECT_EQ(stored(0, 0, 0), first) << "no destination, nothing written";
  EXPECT_EQ(w.getInsertOutPatch(), 0);
  showsInsertOut(0);
}

TEST_F(PatchSelectors, ADestinationTheConsoleRefusesLeavesTheSelectorOnWhatIsStored) {
  // A stereo input's insert output is no source a slot output takes.
  open(33);
  // The popup moves to the choice first; since nothing gets stored, it has to come back to NONE.
  insertOut().setSelection(11);
  settle();
  EXPECT_TRUE(patched().empty());
  showsInsertOut(0);
}

// A window on no channel has no insert output: a destination that holds the source just below
// the first channel's is another source's patch and stays.
TEST_F(PatchSelectors, AWindowOnNoChannelFindsAndClearsNoInsertOutPatch) {
  // The source code of channel -1 is -1, so a search without a check for no channel would look for
  // -1 + 31 = 30 and -1 + 13 = 12, the very values stored here.
  patchAsScene(11, 0 + 31 - 1);
  patchAsScene(31, 0 + 13 - 1);
  SelectedChannel& w = open(5);
  w.handleChannelChange(-1);
  ASSERT_EQ(w.channel(), -1);
  EXPECT_EQ(w.getInsertOutPatch(), 0);
  EXPECT_FALSE(w.clearInsertOutPatch());
  settle();
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{11, 30}, {31, 12}}));
}

TEST_F(PatchSelectors, AChoiceInsideTheChannelChangeDelayPatchesTheChannelTheWindowShows) {
  // The delay is a static setting that outlives this window, so it is kept and put back below.
  const int delay = SelectedChannel::channelSettleDelay();
  // Long enough that the delayed part of the channel change does not run during the test.
  SelectedChannel::setChannelSettleDelay(60000);
  SelectedChannel& w = open(5);
  // The patch belongs to the channel the window is about to show, so both finding it and clearing
  // it depend on using channel 6 rather than 5.
  patchAsScene(26, 6 + 31);
  w.handleChannelChange(6);  // the channel-follow widget still stands on 5
  ASSERT_EQ(w.channel(), 6);
  w.handle_InsertOutChange(0);
  showsInsertOut(26);
  insertOut().setSelection(11);
  settle();
  SelectedChannel::setChannelSettleDelay(delay);
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{11, 6 + 31}}))
      << "input 6's patch cleared and written for the channel shown, input 5 untouched";
}

TEST_F(PatchSelectors, TheGridAsksBeforeMovingAnExistingInsertOutPatch) {
  // Even with this preference at 0 the question is expected, because the chosen destination
  // already holds another channel's patch.
  QVariant off(0);
  ASSERT_EQ(api->preferences().setProperty(TSystemPreferences::kPatchConfirmation, off), 0);
  patchAsScene(11, 5 + 31);
  patchAsScene(25, 7 + 31);  // input 8 on OMNI1
  open(5);
  // Picks an entry through the popup's grid rather than setSelection, and checks that one question
  // came up naming both the new patch and the one it would replace. Needs OMNI1 to be patched from
  // input 8 on each call.
  auto choose = [&](int position, int answer) {
    TScriptedPrompter* prompter = scriptPrompter();
    // The answer is set before the click, so it is there when the question comes.
    prompter->answer(answer);
    insertOut().dynamicPopup();
    // A guarded pointer, as the grid may be deleted once a cell is chosen.
    QPointer<CPopupItem> grid = insertOut().popupItem();
    ASSERT_NE(grid, nullptr);
    grid->cell(position)->click();
    // Qt holds back objects marked with deleteLater until control returns to the event loop; this
    // delivers the deletion here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    ASSERT_EQ(prompter->questions().size(), 1u);
    EXPECT_TRUE(prompter->questions()[0].text.contains(QStringLiteral("CH6 Insert OUT : OMNI1")))
        << prompter->questions()[0].text;
    EXPECT_TRUE(prompter->questions()[0].text.contains(
        QStringLiteral("Ins_Out CH8 Already Patched to OMNI1.")))
        << prompter->questions()[0].text;
  };
  // Refused, the channel keeps its old destination too: nothing may be cleared before the answer
  // is known.
  choose(25, 1);  // No
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{11, 5 + 31}, {25, 7 + 31}}));
  showsInsertOut(11);
  // Accepted, the channel leaves S1-3 and takes OMNI1 over from input 8.
  choose(25, 0);  // Yes
  EXPECT_EQ(patched(), (std::vector<std::pair<int, long>>{{25, 5 + 31}}));
  showsInsertOut(25);
}

TEST_F(PatchSelectors, OneNotifierWatchesEachParameterThatCanHoldAnInsertOutput) {
  SelectedChannel& w = open(5);
  QStringList addresses;
  // Direct children only, so notifiers that belong to widgets inside the window are not counted.
  for (const CSimpleNotifier* n : w.findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly)) {
    const QString a = n->namedAddress();
    // The window has notifiers for other parameters; these four elements are the ones an insert
    // output can feed. The list keeps duplicates, so a parameter watched twice would raise the
    // count.
    if (a.contains(QLatin1String("kSlotOutput")) || a.contains(QLatin1String("kOmniOutput")) ||
        a.contains(QLatin1String("kDigital2trOut")) || a.contains(QLatin1String("kEffectInput")))
      addresses << a;
  }
  // 16 slot outputs on 2 slots, 4 omni outputs, 2 two-track outputs, 8 inputs of 4 effect units.
  EXPECT_EQ(addresses.size(), 16 * 2 + 4 + 2 + 8 * 4);
  // An address starts with the channel counted from 0, so 01kSlotOutput/kSlotOut16 is the last
  // output of the second slot.
  for (const char* a :
       {"00kSlotOutput/kSlotOut1", "01kSlotOutput/kSlotOut16", "03kOmniOutput/kOmniOut",
        "01kDigital2trOut/kDigital2trOutIndex", "03kEffectInput/kEffectIn8"})
    EXPECT_TRUE(addresses.contains(QLatin1String(a))) << a;
}

}  // namespace
}  // namespace channeltest
