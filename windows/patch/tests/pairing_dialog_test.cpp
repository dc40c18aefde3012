// The pairing-mode dialog through the memory API's pairing command: the channel names in the
// captions (the second button names the right channel first), the kind each way out gives and
// what the command then does to the pair.
#include "dialog_fixture.h"
#include "pairing_dialog.h"

#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace dialogtest {
namespace {

const QString kPairSwitches = QStringLiteral(
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;"
    "02FEkStereoPair/kPair");

class PairingDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.pairingPause = 0;
    TMemAPIBasic::setDurations(quick);
  }
  void TearDown() override {
    TMemAPIBasic::setDurations(saved);
    DialogFixture::TearDown();
  }
  long fader(int channel) const { return stored(mem::kInputFader, mem::kFader, channel); }
  int paired(int channel) {
    CSimpleNotifier n(nullptr, nullptr);
    n.setNamedAddress(kPairSwitches);
    api->assignServerChannel(&n, channel);
    return n.getValue();
  }
  QString name(int channel) const {
    QString text;
    QPixmap picture;
    api->getDisplayStringForValue(channel, 50, text, picture, channel, 0);
    return text;
  }
  static void click(QDialog& d, const char* button) { d.findChild<QPushButton*>(button)->click(); }

  TMemAPIBasic::TDurations saved;
};

TEST_F(PairingDialogTest, TheCaptionsNameTheLeftAndTheRightChannel) {
  QString first, second, caption;
  bool fixed = false;
  prompter->onDialog([&](QDialog& d) {
    first = d.findChild<QPushButton*>("left2right_button")->text();
    second = d.findChild<QPushButton*>("right2left_button")->text();
    caption = d.windowTitle();
    fixed = d.minimumSize() == d.maximumSize();
  });
  api->doPairingDialog(9, page.get());  // the pair of channels 8 and 9
  ASSERT_FALSE(name(8).isEmpty());
  EXPECT_EQ(first, name(8) + " -> " + name(9));
  EXPECT_EQ(second, name(9) + " -> " + name(8));
  EXPECT_EQ(caption, api->componentName() + " - Pairing...");
  EXPECT_TRUE(fixed);
  EXPECT_EQ(paired(8), 0) << "the window closed: nothing chosen";
}

// Each way out of the dialog, on a pair of its own: the copy, the reset, or nothing at all.
TEST_F(PairingDialogTest, EachButtonGivesItsPairing) {
  const long defaultFader = api->getIndParamDefault(mem::kInputFader, mem::kFader, 0);
  const struct {
    const char* what;
    std::function<void(QDialog&)> user;
    bool pairs;
    long left, right;  // the faders afterwards, from 100 on the left and 600 on the right
  } cases[] = {
      {"Cancel", [](QDialog& d) { click(d, "cancel_button"); }, false, 100, 600},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, 100, 600},
      {"%1 -> %2", [](QDialog& d) { click(d, "left2right_button"); }, true, 100, 100},
      {"%2 -> %1", [](QDialog& d) { click(d, "right2left_button"); }, true, 600, 600},
      {"Reset Both", [](QDialog& d) { click(d, "resetBoth_button"); }, true, defaultFader,
       defaultFader},
  };
  int left = 10;
  for (const auto& c : cases) {
    ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, left, 100, api->dirtyAllWOmdFlags(),
                               kPostNone),
              0);
    ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, left + 1, 600,
                               api->dirtyAllWOmdFlags(), kPostNone),
              0);
    prompter->onDialog(c.user);
    api->doPairingDialog(left, page.get());
    EXPECT_EQ(paired(left), c.pairs ? 1 : 0) << c.what;
    EXPECT_EQ(paired(left + 1), c.pairs ? 1 : 0) << c.what;
    EXPECT_EQ(fader(left), c.left) << c.what;
    EXPECT_EQ(fader(left + 1), c.right) << c.what;
    left += 2;
  }
  EXPECT_EQ(prompter->runs, int(std::size(cases)));
}

// The dialog alone: a button accepts it with its kind; any other way out leaves kind 0.
TEST_F(PairingDialogTest, TheKindIsSetOnlyByTheButtonThatEndsTheRun) {
  const struct {
    const char* button;
    int result;
    int kind;
  } cases[] = {{"left2right_button", QDialog::Accepted, 1},
               {"right2left_button", QDialog::Accepted, 2},
               {"resetBoth_button", QDialog::Accepted, 3},
               {"cancel_button", QDialog::Rejected, 0}};
  for (const auto& c : cases) {
    SelectedEffectUnit dialog(page.get());
    EXPECT_TRUE(dialog.buildProblems().isEmpty());
    EXPECT_EQ(dialog.actionKind(), 0);
    dialog.findChild<QPushButton*>(c.button)->click();
    EXPECT_EQ(dialog.result(), c.result) << c.button;
    EXPECT_EQ(dialog.actionKind(), c.kind) << c.button;
  }
}

}  // namespace
}  // namespace dialogtest
