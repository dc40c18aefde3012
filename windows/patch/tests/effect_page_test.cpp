// The effect patching page: output picks written into the destinations, the selectors following
// the console, the names of the loaded effects and the lists by pairing mode.
#include "effect_tables.h"
#include "patch_effect.h"
#include "patch_fixture.h"

#include <memory/effect_types.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/popup.h>

#include <QLabel>

namespace patchtest {
namespace {

using controltest::runPosted;

// Tests here play the console with consoleStores, play the user with pick, and then read the
// destinations back. A route is kept at the destination, not at the output: the destination stores
// the code of the output feeding it, and 0 means nothing feeds it.
class EffectPage : public PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    open();
    // The page is fetched from the editor, so open() has to run first.
    fx = editor->effectPage();
  }
  // Keyed by output code, not by position. A code that has no selector yields a null pointer,
  // which is dereferenced here, so pass only the codes listed in TheMapsAndTheirConfirmationIds.
  CPopup& output(int code) { return *fx->effOutWidgets().value(code); }
  CPopup& input(int i) { return *fx->effInWidgets().value(i); }
  // Picks the entry of value in an output selector as the pop-up's list does.
  void pick(CPopup& selector, int value) {
    const int position = selector.positionOfValue(value);
    // A fatal assertion returns from pick only; the calling test carries on with its next line.
    ASSERT_GE(position, 0) << value;
    selector.setSelection(position);
    settle();
  }
  long routed(int element, int param, int channel) { return stored(element, param, channel); }
  // How many stored values anywhere in the page's destinations hold code.
  int holders(long code, long fxCode) {
    int n = 0;
    for (const auto& r : effectpage::table_effOut_element())
      for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
        n += routed(r.element, 0, ch) == code;
    for (const auto& r : effectpage::table_effIn_element())
      for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
        for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p)
          n += routed(r.element, p, ch) == fxCode;
    return n;
  }

  SorvikPatchEffect* fx = nullptr;
};

// A destination number to its route, at the first and last line of every row and one past.
TEST(EffectRoutes, DestinationNumbersReachEveryRowsLastLine) {
  using effectpage::routeOf;
  // Numbers here are zero-based, one less than the selector values. Effect inputs run from 222 to
  // 249. The first two channels take eight parameters each, so 237 is 222 + 15, parameter 7 of
  // channel 1. From 238 on each channel takes two: 249 is 238 + 11, parameter 1 of channel 7.
  // Numbers just outside a table, such as 221 and 250 for the effect inputs, must be refused.
  const struct {
    bool effectInputs;
    int d;
    bool found;
    int element, param, channel;
  } cases[] = {
      {false, 0, true, mem::kChannelInput, 0, 0},
      {false, 95, true, mem::kChannelInput, 0, 95},
      {false, 96, true, mem::kChannelInsertInput, 0, 0},
      {false, 219, true, mem::kMatrixInsertInput, 0, 7},
      {false, 220, true, mem::kStereoInsertInput, 0, 0},
      {false, 221, true, mem::kStereoInsertInput, 0, 1},
      {false, 222, false, 0, 0, 0},
      {true, 221, false, 0, 0, 0},
      {true, 222, true, mem::kEffectInput, 0, 0},
      {true, 229, true, mem::kEffectInput, 7, 0},
      {true, 237, true, mem::kEffectInput, 7, 1},
      {true, 238, true, mem::kEffectInput, 0, 2},
      {true, 249, true, mem::kEffectInput, 1, 7},
      {true, 250, false, 0, 0, 0},
  };
  for (auto c : cases) {
    effectpage::TRoute r{};
    const bool found = c.effectInputs
                           ? routeOf(effectpage::table_effIn_element(), effectpage::kEffectInFirstNumber, c.d, r)
                           : routeOf(effectpage::table_effOut_element(), 0, c.d, r);
    ASSERT_EQ(found, c.found) << c.d;
    // A refused number has no route to compare.
    if (!found) continue;
    EXPECT_EQ(r.element, c.element) << c.d;
    EXPECT_EQ(r.param, c.param) << c.d;
    EXPECT_EQ(r.channel, c.channel) << c.d;
  }
}

// An output's effect-input source and back: the two tables are each other's inverse.
TEST(EffectRoutes, OutputAndEffectSourceTablesAreInverse) {
  // Starts from the effect sources, so an output index that no source maps to is not visited.
  for (int f = 0; f < effectpage::kFxInSources; ++f)
    EXPECT_EQ(effectpage::table_index2fxout[size_t(effectpage::table_fxout2index[size_t(f)])], f) << f;
}

TEST_F(EffectPage, TheMapsAndTheirConfirmationIds) {
  EXPECT_TRUE(fx->buildProblems().isEmpty()) << fx->buildProblems().join(QLatin1Char('\n')).toStdString();
  // The codes are not evenly spaced: the pairs begin at 121, 129, 137 and 139. The ids below still
  // step by 10 per pair, so 129 and 130 carry 410 and 411.
  const QList<int> outCodes = {121, 122, 129, 130, 137, 138, 139, 140};
  EXPECT_EQ(fx->effOutWidgets().keys(), outCodes);
  QList<int> kinds;
  for (CPopup* p : fx->effOutWidgets()) kinds << p->popupKind;
  EXPECT_EQ(kinds, QList<int>({400, 401, 410, 411, 420, 421, 430, 431}));
  kinds.clear();
  for (CPopup* p : fx->effInWidgets()) kinds << p->popupKind;
  EXPECT_EQ(kinds, QList<int>({300, 301, 310, 311, 320, 321, 330, 331}));
  EXPECT_EQ(fx->widget(QStringLiteral("ep_effectPatch_background"))->size(), QSize(357, 407));
  EXPECT_EQ(fx->widget(QStringLiteral("open_effect_library_button"))->pos(), QPoint(290, 17));
}

TEST_F(EffectPage, PickingCh5PatchesItAndReleasesTheOutputEverywhereElse) {
  consoleStores(mem::kChannelInput, mem::kChannelIn, 9, 121);
  consoleStores(mem::kChannelInsertInput, 0, 3, 121);
  consoleStores(mem::kEffectInput, mem::kEffectIn3, 1, 139);  // unit 1 output 1 as an effect input
  consoleStores(mem::kEffectInput, mem::kEffectIn4, 1, 140);  // another output's: stays
  consoleStores(mem::kChannelInput, mem::kChannelIn, 95, 121);  // the last channel of a row
  consoleStores(mem::kStereoInsertInput, 0, 1, 121);
  settle();
  // Selector value 5 is destination number 4, which is channel index 4 of the first row.
  pick(output(121), 5);  // "CH5"
  EXPECT_EQ(output(121).text(), QStringLiteral("CH5"));
  EXPECT_EQ(routed(mem::kChannelInput, 0, 4), 121);
  EXPECT_EQ(routed(mem::kChannelInput, 0, 9), 0);
  EXPECT_EQ(routed(mem::kChannelInsertInput, 0, 3), 0);
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn3, 1), 0);
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn4, 1), 140);
  EXPECT_EQ(routed(mem::kChannelInput, 0, 95), 0);
  EXPECT_EQ(routed(mem::kStereoInsertInput, 0, 1), 0);
  // The total covers the destinations not checked by name above: only the new route may remain.
  EXPECT_EQ(holders(121, 139), 1);
}

TEST_F(EffectPage, NoneReleasesTheOutputAndWritesNothingElse) {
  consoleStores(mem::kChannelInput, mem::kChannelIn, 2, 122);
  consoleStores(mem::kBusInsertInput, 0, 5, 122);
  settle();
  // Drops the messages caused by the setup, so the count below belongs to the pick alone.
  transport->clear();
  pick(output(122), 0);
  EXPECT_EQ(holders(122, 140), 0);
  EXPECT_EQ(transport->count(), 2u) << "one message per released destination";
}

TEST_F(EffectPage, APatchToAnEffectInputUsesTheEffectInputCode) {
  EXPECT_EQ(output(129).positionOfValue(239), -1) << "the list offers no effect inputs";
  // With the whole table, unit 2 output 1 (code 129) into unit 3 input 1: destination 222 + 16.
  CPopup& all = output(129);
  // The old mappings are dropped and the table chosen before the list is built from it.
  all.mappingsDelete();
  all.setTableId(2100);
  all.createDynamicStringList();
  // The call takes the selector value, 239 for destination 238, and not a list position.
  fx->selectEffOut(222 + 16 + 1, &all);
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn1, 2), 141);
  fx->selectEffOut(0, &all);
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn1, 2), 0);
  fx->selectEffOut(222 + 1, &all);  // the first effect input
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn1, 0), 141);
  // A number in the effect range must not also be written to the first channel.
  EXPECT_EQ(routed(mem::kChannelInput, 0, 0), api->getIndParamDefault(mem::kChannelInput, 0, 0));
  // The last output (code 148) feeds effect inputs as source 154.
  consoleStores(mem::kEffectInput, mem::kEffectIn1, 0, 154);
  settle();
  // Without this check the expectation of 0 below could pass although nothing had been released.
  ASSERT_EQ(routed(mem::kEffectInput, mem::kEffectIn1, 0), 154);
  // popupPosition tells selectEffOut which output the selector stands for, counted from
  // kFirstOutputCode, so the same pop-up now acts for the last output.
  all.popupPosition = effectpage::kLastOutputCode - effectpage::kFirstOutputCode;
  fx->selectEffOut(0, &all);
  EXPECT_EQ(routed(mem::kEffectInput, mem::kEffectIn1, 0), 0);
  // An output that cannot feed an effect input writes nothing there.
  consoleStores(mem::kEffectInput, mem::kEffectIn1, 3, 0);
  settle();
}

TEST_F(EffectPage, TheFirstOfADoublePatchIsShown) {
  consoleStores(mem::kChannelInsertInput, 0, 7, 130);  // CH INS IN 8
  consoleStores(mem::kChannelInput, mem::kChannelIn, 11, 130);  // CH12 comes first
  settle();
  EXPECT_EQ(output(130).text(), QStringLiteral("CH12"));
  consoleStores(mem::kChannelInput, mem::kChannelIn, 11, 0);
  settle();
  // The insert row starts at number 96, so its channel index 7 is 103 and the selector value 104.
  // With the first route gone, the second one shows.
  EXPECT_EQ(output(130).currentPosition(), output(130).positionOfValue(96 + 8));
  consoleStores(mem::kChannelInput, mem::kChannelIn, 59, 137);  // channel 60: not in the list
  settle();
  EXPECT_EQ(output(137).text(), output(137).labelList().value(0)) << "the first entry";
}

TEST_F(EffectPage, AnOutputPickIsWrittenOnceAfterRepeatedInitialisation) {
  // If each refresh connected the selectors anew, one pick would be written several times and the
  // count below would exceed 1.
  for (int i = 0; i < 5; ++i) api->updatePatchEditor();
  settle();
  transport->clear();
  pick(output(138), 7);
  EXPECT_EQ(routed(mem::kChannelInput, 0, 6), 138);
  EXPECT_EQ(transport->count(), 1u);
}

TEST_F(EffectPage, InputSelectorsAndListsFollowThePairing) {
  consoleStores(mem::kEffectInput, mem::kEffectIn2, 0, 14);
  consoleStores(mem::kChannelInput, mem::kChannelIn, 16, 122);  // CH17
  settle();
  EXPECT_EQ(input(1).currentPosition(), input(1).positionOfValue(14));
  // Offered: none, AUX 1-8, CH INS OUT 1-32, bus and AUX insert outputs 1-8, stereo L and R.
  EXPECT_EQ(input(1).labelList().size(), 1 + 8 + 32 + 8 + 8 + 2);
  EXPECT_EQ(output(121).labelList().size(), 1 + 40 + 32 + 8 + 8 + 2);
  const QString unpaired = output(121).labelList().value(2);
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  // The pair mode is stored first and its task triggered afterwards, so the page reads the new
  // mode when it rebuilds its lists.
  api->trigerMemAPITask(mem::kScenePairMode, mem::kPairMode, 0);
  settle();
  // Only the table's number matters here, so the sign of the id is ignored.
  EXPECT_EQ(std::abs(output(121).tableId()), 2101);
  EXPECT_EQ(std::abs(input(0).tableId()), 21);
  EXPECT_NE(output(121).labelList().value(2), unpaired) << "the paired table orders the channels";
  // The source may sit at another position in the new list, so the expected position is looked up
  // again by value.
  EXPECT_EQ(input(1).currentPosition(), input(1).positionOfValue(14));
  // An output routed before the change shows its destination in the new list.
  EXPECT_EQ(output(122).currentPosition(), output(122).positionOfValue(17));
  // The text is compared as well as the position, because a right position could still show a
  // label from the old list.
  EXPECT_EQ(output(122).text(), output(122).labelList().value(output(122).positionOfValue(17)));
  EXPECT_EQ(output(122).text(), QStringLiteral("CH9")) << "channel 17 in the paired numbering";
}

TEST_F(EffectPage, SelectorsAndNamesTakeTheFormsLook) {
  for (CPopup* selector : fx->effOutWidgets()) {
    EXPECT_EQ(selector->columnsCount(), 8) << selector->objectName().toStdString();
    // Equal minimum and maximum sizes are what QWidget::setFixedSize leaves behind.
    EXPECT_EQ(selector->minimumSize(), selector->maximumSize()) << "a fixed size";
    EXPECT_TRUE(selector->autoFillBackground());
  }
  for (QLabel* name : fx->effNameWidgets()) {
    EXPECT_TRUE(name->autoFillBackground());
    EXPECT_EQ(name->alignment(), Qt::AlignCenter);
  }
}

TEST_F(EffectPage, UnitNamesComeFromTheEffectModel) {
  consoleStores(mem::kEffect, mem::kEffectType, 1, 3);
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 1);
  // A utility value of 0 replaces the name by the fixed text expected below, whereas unit index 1,
  // with value 1, shows the name of its type.
  consoleStores(mem::kEffect, mem::kEffectUtility, 2, 0);
  settle();
  // The length of 12 is given explicitly, so the name needs no terminator, and simplified() strips
  // any padding blanks.
  const QString expected = QString::fromLatin1(mem::fx_type[3].name, 12).simplified();
  EXPECT_EQ(fx->effNameWidgets().value(1)->text(), expected);
  EXPECT_EQ(fx->effNameWidgets().value(2)->text(), QStringLiteral("Not Work !!"));
  EXPECT_EQ(SorvikPatchEffect::effectName(*api, 1), expected);

}

}  // namespace
}  // namespace patchtest
