// The Console Setup dialog through the memory API's command: the model's surround mode, pair
// mode and channel-copy flags shown ("ALL" or singles, never both), the copy-flag rule as the
// user clicks, and OK writing the ten parameters to the console, nothing for what did not change
// nor for a mode the form has no button for.
#include "console_setup.h"
#include "dialog_fixture.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace dialogtest {
namespace {

constexpr const char* kCopyBoxes[] = {"cs_ch_copy_all",  "cs_ch_copy_fader", "cs_ch_copy_on",
                                      "cs_ch_copy_pan",  "cs_ch_copy_surr",  "cs_ch_copy_aux",
                                      "cs_ch_copy_aux_on", "cs_ch_copy_eq"};
constexpr int kAll = 23;

class ConsoleSetupTest : public DialogFixture {
 protected:
  long copyFlag(int n) const { return stored(mem::kSetupPreference, mem::kPreference, kAll + n); }
  long surround() const { return stored(mem::kSceneSurroundMode, mem::kSurroundMode, 0); }
  long pairMode() const { return stored(mem::kScenePairMode, mem::kPairMode, 0); }
  // The copy boxes' states, ALL first.
  static std::vector<bool> copyBoxes(QDialog& d) {
    std::vector<bool> out;
    for (const char* name : kCopyBoxes) out.push_back(d.findChild<QCheckBox*>(name)->isChecked());
    return out;
  }
  static QCheckBox* box(QDialog& d, int n) { return d.findChild<QCheckBox*>(kCopyBoxes[n]); }
  // Runs the command; the hook plays the user, then OK or Cancel.
  void run(const std::function<void(QDialog&)>& user, bool ok) {
    prompter->onDialog([&, ok](QDialog& d) {
      if (user) user(d);
      d.findChild<QPushButton*>(ok ? "ok_item" : "cancel_item")->click();
    });
    api->askUser2consoleSetup();
    prompter->onDialog({});
    settle();
  }
};

TEST_F(ConsoleSetupTest, TheModelsSettingsAreShownInOnePairModeGroup) {
  sceneStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  sceneStores(mem::kSetupPreference, mem::kPreference, kAll, 1);
  sceneStores(mem::kSetupPreference, mem::kPreference, kAll + 1, 1);
  sceneStores(mem::kSetupPreference, mem::kPreference, kAll + 7, 1);
  int surroundShown = -1, pairShown = -1;
  std::vector<bool> copies;
  QStringList pairGroups;
  run([&](QDialog& d) {
    surroundShown = d.findChild<QRadioButton*>("cs_radio_0")->group()->checkedId();
    pairShown = d.findChild<QRadioButton*>("cs_pair_Hor")->group()->checkedId();
    copies = copyBoxes(d);
    for (QGroupBox* g : d.findChildren<QGroupBox*>())
      if (g->objectName().startsWith("cs_pair")) pairGroups << g->title();
  }, true);
  EXPECT_EQ(surroundShown, 2);
  EXPECT_EQ(pairShown, 1);
  EXPECT_EQ(copies, (std::vector<bool>{true, false, false, false, false, false, false, false}))
      << "ALL alone, though single flags are set too";
  EXPECT_EQ(pairGroups, QStringList{"Pair Mode (1-32)"});
  // OK writes what the form shows: ALL on, every single flag off.
  EXPECT_EQ(copyFlag(0), 1);
  for (int n = 1; n < 8; ++n) EXPECT_EQ(copyFlag(n), 0) << kCopyBoxes[n];
  EXPECT_EQ(surround(), 2);
  EXPECT_EQ(pairMode(), 1);
}

// ALL excludes the singles: clicking ALL leaves it checked and the singles off; a single
// checked turns ALL off; unchecking the last single turns it on again.
TEST_F(ConsoleSetupTest, TheCopyFlagsAreAllOrSingles) {
  std::vector<std::vector<bool>> states;
  run([&](QDialog& d) {
    states.push_back(copyBoxes(d));
    box(d, 0)->click();  // ALL, while checked
    states.push_back(copyBoxes(d));
    box(d, 2)->click();  // ON
    box(d, 7)->click();  // EQ
    states.push_back(copyBoxes(d));
    box(d, 2)->click();
    states.push_back(copyBoxes(d));
    box(d, 7)->click();  // the last single off
    states.push_back(copyBoxes(d));
    box(d, 3)->click();  // PAN alone
    box(d, 0)->click();  // ALL again
    states.push_back(copyBoxes(d));
    box(d, 4)->click();  // SURR, kept by OK
  }, true);
  using B = std::vector<bool>;
  const B allOnly{true, false, false, false, false, false, false, false};
  const std::vector<B> expected = {
      allOnly,  // the model's defaults
      allOnly,
      {false, false, true, false, false, false, false, true},
      {false, false, false, false, false, false, false, true},
      allOnly,
      allOnly};
  EXPECT_EQ(states, expected);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(copyFlag(n), n == 4 ? 1 : 0) << kCopyBoxes[n];
}

// OK sends exactly the settings that changed; without a change nothing; Cancel nothing.
TEST_F(ConsoleSetupTest, OkSendsWhatChangedAndNothingElse) {
  transport->clear();
  run({}, true);
  EXPECT_EQ(transport->count(), 0u) << "OK without changes";

  run([&](QDialog& d) {
    d.findChild<QRadioButton*>("cs_radio_3")->click();
    d.findChild<QRadioButton*>("cs_pair_Hor")->click();  // as it was
    box(d, 1)->click();
  }, true);
  EXPECT_EQ(surround(), 3);
  EXPECT_EQ(pairMode(), 0);
  EXPECT_EQ(copyFlag(1), 1);
  EXPECT_TRUE(transport->waitForCount(2, 3000)) << "the surround mode and the fader flag";
  settle();
  EXPECT_EQ(transport->count(), 2u);

  transport->clear();
  run([&](QDialog& d) {
    d.findChild<QRadioButton*>("cs_radio_1")->click();
    d.findChild<QRadioButton*>("cs_pair_Ver")->click();
    box(d, 0)->click();
  }, false);
  EXPECT_EQ(surround(), 3);
  EXPECT_EQ(pairMode(), 0);
  EXPECT_EQ(copyFlag(1), 1);
  EXPECT_EQ(transport->count(), 0u) << "Cancel";
}

// A model whose surround mode is one the form has no button for (the model itself reads every
// stored value within its limits).
class OddSurroundModel : public TMemAPI {
 public:
  OddSurroundModel() : TMemAPI(nullptr) {}
  long getIndParam(unsigned long global, unsigned long param, int channel,
                   unsigned char flag) const override {
    if (global == mem::kSceneSurroundMode) return 5;
    if (global == mem::kScenePairMode) return 2;
    return TMemAPI::getIndParam(global, param, channel, flag);
  }
};

// Such a surround mode shows no button checked, and OK leaves the mode as it is rather than writing
// "no button".
TEST_F(ConsoleSetupTest, AModeWithoutAButtonIsLeftAsItIs) {
  OddSurroundModel model;
  ASSERT_EQ(model.setIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2,
                              model.dirtyAllWOmdFlags(), kPostNone),
            0);
  consoleSetup dialog(page.get());
  dialog.postInitialize(model);
  EXPECT_EQ(dialog.findChild<QRadioButton*>("cs_radio_0")->group()->checkedId(), -1);
  EXPECT_EQ(dialog.findChild<QRadioButton*>("cs_pair_Hor")->group()->checkedId(), 0)
      << "a pair mode other than 1 shows the first button";
  dialog.findChild<QPushButton*>("ok_item")->click();
  EXPECT_EQ(model.TMemAPI::getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0), 2);
  EXPECT_EQ(model.TMemAPI::getIndParam(mem::kSetupPreference, mem::kPreference, kAll, 0), 1)
      << "the rest is written";
}

// Without the memory API the form keeps its starting states, OK writes nothing and the copy
// boxes are plain check boxes.
TEST_F(ConsoleSetupTest, WithoutTheMemoryApiNothingIsWritten) {
  consoleSetup dialog(page.get());
  EXPECT_TRUE(dialog.buildProblems().isEmpty()) << dialog.buildProblems().join('\n').toStdString();
  EXPECT_NE(dialog.findChild<QGroupBox*>("cs_pair_brevic"), nullptr);
  box(dialog, 0)->click();
  box(dialog, 1)->click();
  box(dialog, 0)->click();
  EXPECT_EQ(copyBoxes(dialog), (std::vector<bool>{false, true, false, false, false, false, false,
                                                  false}))
      << "plain check boxes";
  const long all = copyFlag(0), fader = copyFlag(1);
  transport->clear();
  dialog.findChild<QPushButton*>("ok_item")->click();
  settle();
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(copyFlag(0), all);
  EXPECT_EQ(copyFlag(1), fader);
}

}  // namespace
}  // namespace dialogtest
