// What the automation editors show alike: the time code on the four digit displays and the
// surround mode on its panel and the widgets only the 6.1 mode has.
#include <effectcontrols/automation_widgets.h>
#include <effectcontrols/show_digit.h>
#include <effectcontrols/surround_panel2.h>

#include "effect_fixture.h"

#include <QTimer>
#include <QWidget>

namespace {

using effecttest::EffectFixture;

// Runs the shared automation displays against a live model and plain forms built in each test. The
// first two tests create children under the object names the code looks up, then compare what
// those show with the expected values. The third puts a timer in the place of an editor, so that a
// running timer means the slot was called.
class AutomationWidgets : public EffectFixture {};

TEST_F(AutomationWidgets, TimeCodeGoesToItsFourDigits) {
  QWidget form;
  const char* names[] = {"CurrentH", "CurrentM", "CurrentS", "CurrentF"};
  CShowDigit* digits[4];
  for (int i = 0; i < 4; ++i) digits[i] = new CShowDigit(&form, names[i]);
  // The bytes 0B, 16, 2C and 1D are 11, 22, 44 and 29: four different numbers, so two displays
  // swapped would fail.
  const auto t = effectcontrols::showTimeCode(0x0B162C1D, form);
  EXPECT_EQ(t.hours, 11);
  EXPECT_EQ(digits[0]->value(), 11);
  EXPECT_EQ(digits[1]->value(), 22);
  EXPECT_EQ(digits[2]->value(), 44);
  EXPECT_EQ(digits[3]->value(), 29);
}

TEST_F(AutomationWidgets, SurroundModeShowsOnThePanelAndTheSixOneWidgets) {
  QWidget form;
  auto* panel = new CSurroundPanel2(&form, "SurroundPanel");
  QWidget* sixOne[] = {new QWidget(&form), new QWidget(&form), new QWidget(&form)};
  sixOne[0]->setObjectName(QStringLiteral("SurroundLink"));
  sixOne[1]->setObjectName(QStringLiteral("DivRDial"));
  sixOne[2]->setObjectName(QStringLiteral("DivREdit"));
  // isVisible() is false for a child of a hidden parent, so without this the cases that expect
  // true could not pass.
  form.show();
  // Mode 3 comes first and again after two other modes, so the widgets must also reappear after
  // being hidden.
  const struct {
    long mode;
    CSurroundPanel2::TSorroundMode shown;
    bool sixOneVisible;
  } kCases[] = {{3, CSurroundPanel2::T6_1Channel, true},
                {2, CSurroundPanel2::T5_1Channel, false},
                {1, CSurroundPanel2::T3_1Channel, false},
                {3, CSurroundPanel2::T6_1Channel, true},
                {0, CSurroundPanel2::TStereo, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, c.mode);
    settle();
    effectcontrols::showSurroundMode(*api, form);
    EXPECT_EQ(panel->sorroundMode(), c.shown);
    for (QWidget* w : sixOne) EXPECT_EQ(w->isVisible(), c.sixOneVisible);
  }
}

TEST_F(AutomationWidgets, FollowsTheModeAndTheBusAssignmentsOfEveryFormat) {
  QTimer receiver;
  receiver.setSingleShot(true);
  // Long enough (1000 seconds) that the timer does not run out between the store and the check of
  // isActive().
  receiver.setInterval(1000000);
  effectcontrols::followSurroundMode(*api, &receiver, SLOT(start()));
  settle();
  const struct {
    int global;
    int param;
    int channel;
  } kFollowed[] = {{mem::kSceneSurroundMode, mem::kSurroundMode, 0},
                   {mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, 0},
                   {mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 3},
                   {mem::kSetupSurrBusAssign, mem::kSurr61BusAssign, 6}};
  for (const auto& f : kFollowed) {
    SCOPED_TRACE(f.channel);
    // Clears the mark of the previous store, or of the subscription itself, so the check below
    // answers for this store alone.
    receiver.stop();
    // Swaps 0 for 1 and anything else for 0, so the store is a real change whatever the model
    // held.
    editorStores(f.global, f.param, f.channel, stored(f.global, f.param, f.channel) == 0 ? 1 : 0);
    settle();
    EXPECT_TRUE(receiver.isActive());
  }
}

}  // namespace
