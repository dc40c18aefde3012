// The field rotation's editor online: its bindings, the circle keys' steps and limits, the edit
// mode's rebinding, the surround section, and the speaker field's handles against the simulated
// console.
#include "frot_fixture.h"

#include <effectcontrols/button_group.h>
#include <effectcontrols/circle_button.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/fader_images.h>
#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/frot_preview.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/radio_button_images.h>
#include <effectcontrols/surround_panel2.h>

#include <QSignalSpy>
#include <QTest>

namespace phasertest {
namespace {

// The tests work on one editor window per effect unit. param() gives the value held on the
// editor's side and consoleValue() the one that reached the simulated console, which is why many
// tests check the first directly and wait for the second.
class FieldRotationEditor : public FrotFixture {
 protected:
  static CEditSlider* edit(FieldRotation& w, const char* name) {
    return w.widgetAs<CEditSlider>(name);
  }
  // A click on one of the edit mode keys, as the user makes it.
  static void selectMode(FieldRotation& w, const char* key) {
    // A failed ASSERT leaves only this helper and not the calling test, so the test goes on in the
    // old mode. The checks that follow it then fail as well.
    auto* b = w.widgetAs<CRadioButtonImages>(key);
    ASSERT_NE(b, nullptr) << key;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 9));
    pump();
  }
};

TEST_F(FieldRotationEditor, OpensAsItsOwnWindowWithEveryControlBound) {
  FieldRotation* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->buildProblems().isEmpty()) << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(w->size(), QSize(889, 335));
  // Units count from 0 in the code and from 1 in the title, so unit 2 is shown as Unit 3.
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Field Rotation [Unit 3]")))
      << w->windowTitle().toStdString();
  EXPECT_EQ(w->property("effectUnitId").toInt(), 2);
  // An edit and its dial or key share one parameter, such as stepDial and stepEdit on parameter 2.
  // For a group of radio keys, one key stands for the whole group's binding.
  expectBound(*w,
              {{"degreeEdit", effectParam(1)},     {"degreeButton", effectParam(1)},
               {"stepDial", effectParam(2)},       {"stepEdit", effectParam(2)},
               {"distanceDial", effectParam(3)},   {"distanceEdit", effectParam(3)},
               {"radiusEdit", effectParam(5)},     {"rratioEdit", effectParam(6)},
               {"offsetHEdit", effectParam(7)},    {"offsetVEdit", effectParam(8)},
               {"cRadioButtonImages18", effectParam(9)}, {"degreeSpSlider", effectParam(10)},
               {"rBtnLoopDegree", effectParam(11)}, {"radiusKey1Edit", effectParam(12)},
               {"radiusKey2Edit", effectParam(13)}, {"radiusSpSlider", effectParam(14)},
               {"rBtnOnceRadius", effectParam(15)}, {"rratioKey1Edit", effectParam(16)},
               {"rratioKey2Edit", effectParam(17)}, {"rratioSpSlider", effectParam(18)},
               {"rBtnGoRevRratio", effectParam(19)}, {"offsetXKey1Edit", effectParam(20)},
               {"offsetYKey1Edit", effectParam(21)}, {"offsetSpSlider", effectParam(22)},
               {"rBtnLoopOffset", effectParam(23)}, {"offsetXKey2Edit", effectParam(24)},
               {"offsetYKey2Edit", effectParam(25)}, {"rBtnCircleOffset", effectParam(26)},
               {"divFDial", effectParam(27)},      {"divREdit", effectParam(28)},
               {"divRDial", effectParam(28)},
               {"surrLinkButton", effectParam(29)}, {"rBtnClv", effectParam(30)}},
              2);
  // The offset key refers to both offsets of the edit mode from the start.
  EXPECT_EQ(w->widgetAs<CCircleButton>("offsetButton")->referNamedAddressList(),
            QStringLiteral("FEkEffect/kEffectParam7;FEkEffect/kEffectParam8"));
  // Each circle key steps its own value.
  const long ratio = param(6, 2), radius = param(5, 2);
  // The signal is emitted directly, so this checks the wiring from key to value without the mouse.
  // Part 1 steps up and part 2 steps down. The radius is read as well, to show that the ratio key
  // leaves its neighbour alone.
  Q_EMIT w->widgetAs<CCircleButton>("rratioButton")->buttonChanged(1);
  pump();
  EXPECT_EQ(param(6, 2), ratio + 1);
  EXPECT_EQ(param(5, 2), radius);
  Q_EMIT w->widgetAs<CCircleButton>("rratioButton")->buttonChanged(2);
  pump();
  EXPECT_EQ(param(6, 2), ratio);
  // Each speed indicator follows its own slider.
  for (const char* stem : {"radius", "rratio", "offset", "degree"}) {
    auto* slider = w->widgetAs<CFaderImages>((std::string(stem) + "SpSlider").c_str());
    auto* indicator = w->widgetAs<CIndicator>((std::string(stem) + "SpIndicator").c_str());
    ASSERT_TRUE(slider && indicator) << stem;
    // The speed indicators count from the centre at 64, so 70 shows as +6.
    slider->setValue(70);
    pump();
    EXPECT_EQ(indicator->valueText(), QStringLiteral("+6")) << stem;
  }
  // The values show as the tables say.
  EXPECT_EQ(edit(*w, "rratioEdit")->valueText(), QStringLiteral("1.00"));
  // The radius text is the stored value plus one: a stored 29 reads 30.
  EXPECT_EQ(edit(*w, "radiusEdit")->valueText(), QStringLiteral("30"));
  EXPECT_EQ(edit(*w, "distanceEdit")->valueText(), QStringLiteral("OFF"));
  EXPECT_EQ(edit(*w, "stepEdit")->valueText(), QStringLiteral("1"));
  // Typed texts go through the value functions of their edits.
  const struct {
    // The expected values are table indexes, not the typed numbers. Step index 3 stands for 6
    // degrees, the nearest entry to a typed 7, and 500 ends at the last index, 10, which is 120
    // degrees.
    const char* edit;
    const char* typed;
    int value;
  } typed[] = {{"stepEdit", "7", 3},       {"stepEdit", "500", 10}, {"rratioEdit", "1.3", 11},
               {"rratioKey2Edit", "0.05", 0}, {"rratioKey2Edit", "1.3", 11}, {"rratioKey1Edit", "2.2", 14},
               {"distanceEdit", "off", 0}, {"distanceEdit", "4", 4}};
  for (const auto& t : typed) {
    QString text = QLatin1String(t.typed);
    EXPECT_EQ(edit(*w, t.edit)->valueParse(text), t.value) << t.edit << " " << t.typed;
  }
  // The keyboard order.
  const char* const order[] = {"distanceDial", "rratioEdit",  "radiusEdit",
                               "stepDial",     "degreeEdit",  "stepEdit",
                               "offsetHEdit",  "offsetVEdit", "distanceEdit"};
  // Each control is compared with the one before it, so the loop starts at 1. The two must be
  // direct neighbours in the focus chain, and another widget between them would fail the check.
  for (size_t i = 1; i < std::size(order); ++i)
    EXPECT_EQ(w->widget(QLatin1String(order[i - 1]))->nextInFocusChain(),
              w->widget(QLatin1String(order[i])))
        << order[i - 1];
  // Opening it again finds the same window.
  EXPECT_EQ(openFieldRotation(2), w);
}

// Each key of the run, rotation, offset path and play mode groups stores its own value.
TEST_F(FieldRotationEditor, EachModeKeyStoresItsOwnValue) {
  FieldRotation* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  struct Key {
    const char* name;
    int param, value;
  };
  // Within each group the key that stores 0 comes last, after another key has stored something
  // else. A 0 found there was therefore written by the click and is not left over from opening.
  for (const Key k : {Key{"cRadioButtonImages18", 9, 1}, Key{"cRadioButtonImages16", 9, 2},
                      Key{"cRadioButtonImages17", 9, 0}, Key{"rBtnClv", 30, 1}, Key{"rBtnCav", 30, 0},
                      Key{"rBtnCircleOffset", 26, 1}, Key{"rBtnLineOffset", 26, 0},
                      Key{"rBtnLoopDegree", 11, 2}, Key{"rBtnGoRevDegree", 11, 1}, Key{"rBtnOnceDegree", 11, 0}}) {
    auto* b = w->widgetAs<CRadioButtonImages>(k.name);
    ASSERT_NE(b, nullptr) << k.name;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 9));
    pump();
    settle();
    EXPECT_EQ(param(k.param, 2), k.value) << k.name;
  }
}

// The pointer over a circle key shows that key's own guide in the scope.
TEST_F(FieldRotationEditor, TheCircleKeysShowTheirGuidesInTheScope) {
  FieldRotation* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  CFrotFieldScope* scope = w->fieldScope();
  const auto picture = [&] { return scope->grab().toImage(); };
  // The plain picture has to be taken before any key is hovered, since the guides are recognised
  // only by how the scope differs from it.
  const QImage plain = picture();
  // The picture is taken between entering and leaving the key. Leaving it again matters, because
  // the next key's picture would otherwise still contain this guide. The last comparison with the
  // plain picture checks that nothing stays lit.
  const auto hovered = [&](const char* key) {
    auto* b = w->widgetAs<CCircleButton>(key);
    Q_EMIT b->mouseOn(true);
    const QImage shown = picture();
    Q_EMIT b->mouseOn(false);
    return shown;
  };
  const QImage radius = hovered("radiusButton");
  const QImage ratio = hovered("rratioButton");
  EXPECT_NE(radius, plain);
  EXPECT_NE(ratio, plain);
  EXPECT_NE(ratio, radius) << "each key its own guide";
  EXPECT_EQ(picture(), plain);

  // Over the offset key, the axis under the pointer lights its own guide.
  auto* offset = w->widgetAs<CCircleButton>("offsetButton");
  Q_EMIT offset->mouseOn(true);
  // The axis is reported while the pointer is already on the key. The two pictures are compared
  // with each other, so a guide that ignored the axis would make them equal and fail.
  Q_EMIT offset->changeDirt(1);
  const QImage vertical = picture();
  Q_EMIT offset->changeDirt(2);
  const QImage horizontal = picture();
  Q_EMIT offset->mouseOn(false);
  EXPECT_NE(vertical, horizontal) << "the lit guide follows the axis";
}

TEST_F(FieldRotationEditor, TheDegreeKeyStepsByTheDegreeStepAroundTheCircle) {
  FieldRotation* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  // stepIndex selects the step from the table: index 0 is 1 degree, 3 is 6, 4 is 10 and 10 is 120.
  // So 240 + 120 = 360 becomes 0, and 0 - 10 becomes 350. Part 3 is one the degree key does not
  // have, and the degree stays as it was.
  const struct {
    int stepIndex, degree, part, expected;
  } cases[] = {{4, 350, 1, 0},   {4, 0, 2, 350},   {3, 354, 1, 0},  {3, 0, 2, 354},
               {10, 240, 1, 0},  {10, 0, 2, 240},  {4, 40, 1, 50},  {4, 40, 2, 30},
               {4, 40, 3, 40},   {0, 359, 1, 0},   {0, 358, 1, 359},
               // Degrees off the step (set before a coarser step) wrap, 355 to 5 and 3 to 357,
               // and the model then puts them on the nearest step.
               {4, 355, 1, 10},  {3, 3, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.stepIndex << ", " << c.degree << ", part "
                                    << c.part);
    consoleSets(mem::kEffect, effectParam(2), 0, c.stepIndex);
    consoleSets(mem::kEffect, effectParam(1), 0, c.degree);
    // A degree set from the console is kept even when it does not fit the step, such as 355 at a
    // step of 10. Only the key press below moves it onto the step: 355 + 10 wraps to 5, which goes
    // up to 10.
    ASSERT_EQ(edit(*w, "degreeEdit")->value(), c.degree);
    w->degreeButtonSlot(c.part);
    EXPECT_EQ(param(1, 0), c.expected);
    EXPECT_TRUE(controltest::runUntil(
        [&] { return consoleValue(mem::kEffect, effectParam(1), 0) == c.expected; }));
  }
  // The degree edit, the scope and the preview step by the selected step; page steps by the
  // page table.
  EXPECT_EQ(edit(*w, "degreeEdit")->lineStep(), 6);
  // The last case left step index 3 selected, so a line is 6 degrees and a page 60. The page is no
  // fixed multiple of the line: at 45 degrees a page is 90.
  EXPECT_EQ(edit(*w, "degreeEdit")->pageStep(), 60);
  EXPECT_EQ(w->fieldScope()->degreeStep(), 6);
}

TEST_F(FieldRotationEditor, TheCircleKeysStopAtTheEndsOfTheirRanges) {
  FieldRotation* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  using Slot = void (FieldRotation::*)(int);
  // Unlike the degree, these values stop at their ends instead of wrapping: the radius runs from 0
  // to 62, the ratio from 0 to 18 and both offsets from 0 to 126. Parts 1 and 2 of the offset key
  // step parameter 8 up and down, while parts 3 and 4 step parameter 7 down and up. Each range is
  // tried at its ends, where a further step must change nothing.
  const struct {
    Slot slot;
    int param, start, part, expected;
  } cases[] = {
      {&FieldRotation::radiusButtonSlot, 5, 61, 1, 62}, {&FieldRotation::radiusButtonSlot, 5, 62, 1, 62},
      {&FieldRotation::radiusButtonSlot, 5, 1, 2, 0},   {&FieldRotation::radiusButtonSlot, 5, 0, 2, 0},
      {&FieldRotation::rratioButtonSlot, 6, 18, 1, 18}, {&FieldRotation::rratioButtonSlot, 6, 0, 2, 0},
      {&FieldRotation::rratioButtonSlot, 6, 9, 1, 10},  {&FieldRotation::offsetButtonSlot, 8, 126, 1, 126},
      {&FieldRotation::offsetButtonSlot, 8, 0, 2, 0},   {&FieldRotation::offsetButtonSlot, 8, 63, 1, 64},
      {&FieldRotation::offsetButtonSlot, 7, 0, 3, 0},   {&FieldRotation::offsetButtonSlot, 7, 126, 4, 126},
      {&FieldRotation::offsetButtonSlot, 7, 63, 3, 62}, {&FieldRotation::offsetButtonSlot, 7, 63, 4, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "parameter " << c.param << " from " << c.start << ", part "
                                    << c.part);
    consoleSets(mem::kEffect, effectParam(c.param), 1, c.start);
    (w->*c.slot)(c.part);
    EXPECT_EQ(param(c.param, 1), c.expected);
    EXPECT_TRUE(controltest::runUntil(
        [&] { return consoleValue(mem::kEffect, effectParam(c.param), 1) == c.expected; }));
  }
  // A part the offset key has not changes neither axis.
  const long x = param(7, 1), y = param(8, 1);
  w->offsetButtonSlot(5);
  EXPECT_EQ(param(7, 1), x);
  EXPECT_EQ(param(8, 1), y);
}

TEST_F(FieldRotationEditor, APressOnACircleKeyStepsItsValue) {
  FieldRotation* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  auto* radius = w->widgetAs<CCircleButton>("radiusButton");
  ASSERT_NE(radius, nullptr);
  // The upper half, inside the diamond.
  QTest::mouseClick(radius, Qt::LeftButton, {}, QPoint(13, 8));
  pump();
  // The radius opens at 29 and the upper half of the key steps up, so one click gives 30. Here the
  // key itself has to turn the click position into a part, which the direct slot calls of the
  // other tests skip.
  EXPECT_EQ(param(5, 0), 30);
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, effectParam(5), 0) == 30; }));
}

TEST_F(FieldRotationEditor, TheEditModeRebindsTheMainEditsAndKeys) {
  FieldRotation* w = openOnUnit(3);
  ASSERT_NE(w, nullptr);
  // One row per edit mode with the parameters that the main edits and keys refer to in it. The
  // degree is not editable in the two key modes and shows a fixed 0 or 360 there. The edit mode
  // comes last, so the way back from a key mode is tested too.
  const struct {
    const char* key;
    int radius, ratio, x, y;
    bool degreeEnabled;
    QRgb degreeColour;
    const char* degreeText;
  } modes[] = {
      {"btnKey1", 12, 16, 20, 21, false, FieldRotation::kDisabledDegreeColour, "0"},
      {"btnKey2", 13, 17, 24, 25, false, FieldRotation::kDisabledDegreeColour, "360"},
      {"btnEdit", 5, 6, 7, 8, true, FieldRotation::kEditTextColour, "40"},
  };
  // 40 differs from the fixed 0 and 360 of the key modes, so the text shows whether the stored
  // degree or the fixed one is displayed.
  consoleSets(mem::kEffect, effectParam(1), 3, 40);
  for (int m = 0; m < 3; ++m) {
    const auto& c = modes[m];
    SCOPED_TRACE(c.key);
    selectMode(*w, c.key);
    // The modes count 0 for edit, 1 for Key 1 and 2 for Key 2, while the table starts with Key 1.
    // Hence m + 1, and 0 for the last row.
    EXPECT_EQ(w->editMode(), m == 2 ? 0 : m + 1);
    EXPECT_EQ(w->fieldScope()->editMode(), w->editMode());
    expectBound(*w,
                {{"radiusButton", effectParam(c.radius)}, {"radiusEdit", effectParam(c.radius)},
                 {"rratioButton", effectParam(c.ratio)}, {"rratioEdit", effectParam(c.ratio)},
                 {"offsetHEdit", effectParam(c.x)}, {"offsetVEdit", effectParam(c.y)},
                 {"radiusKey1Edit", effectParam(12)}, {"offsetYKey2Edit", effectParam(25)}},
                3);
    // The offset key steps two parameters, so its binding is a list of two addresses, horizontal
    // first, and is checked apart from the controls with a single one.
    auto* offset = w->widgetAs<CCircleButton>("offsetButton");
    EXPECT_TRUE(offset->memAPIReady());
    EXPECT_EQ(offset->channel(), 3);
    EXPECT_EQ(offset->referNamedAddressList(),
              QStringLiteral("FEkEffect/kEffectParam%1;FEkEffect/kEffectParam%2").arg(c.x).arg(c.y));
    CEditSlider* degree = edit(*w, "degreeEdit");
    EXPECT_EQ(degree->isEnabled(), c.degreeEnabled);
    EXPECT_EQ(w->widget(QStringLiteral("degreeButton"))->isEnabled(), c.degreeEnabled);
    EXPECT_EQ(degree->palette().color(QPalette::WindowText), QColor::fromRgba(c.degreeColour));
    EXPECT_EQ(degree->valueText().trimmed(), QLatin1String(c.degreeText));
    auto* proxy = dynamic_cast<TMemProxy*>(degree);
    // In the key modes the degree edit is cut off from its parameter. It can then show 0 or 360
    // while the stored degree stays at 40.
    EXPECT_EQ(proxy->memAPIReady(), c.degreeEnabled);
    EXPECT_EQ(param(1, 3), 40) << "the degree keeps its value";

    // A rebound edit follows its new parameter only: the other mode's radius, changed on the
    // console, leaves it.
    const int otherParam = c.radius == 5 ? 12 : 5;
    const int shownRadius = edit(*w, "radiusEdit")->value();
    // Choosing between 20 and 21 makes this a real change whatever the parameter held before.
    // Writing the value already there would not show whether the edit still listens to it.
    consoleSets(mem::kEffect, effectParam(otherParam), 3, param(otherParam, 3) == 20 ? 21 : 20);
    EXPECT_EQ(edit(*w, "radiusEdit")->value(), shownRadius);

    // The keys and edits now change the mode's parameters, and nothing else.
    const long radiusBefore = param(c.radius, 3), otherRadius = param(c.radius == 5 ? 12 : 5, 3);
    w->radiusButtonSlot(1);
    w->offsetButtonSlot(4);
    EXPECT_EQ(param(c.radius, 3), radiusBefore + 1);
    EXPECT_EQ(param(c.radius == 5 ? 12 : 5, 3), otherRadius);
    EXPECT_TRUE(controltest::runUntil([&] {
      return consoleValue(mem::kEffect, effectParam(c.radius), 3) == radiusBefore + 1;
    }));
  }
}

TEST_F(FieldRotationEditor, TheSurroundSectionFollowsTheSurroundMode) {
  FieldRotation* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  // Only mode 3 has rear controls. It comes up twice, the second time after modes without them, so
  // the controls must appear again as well as disappear.
  const struct {
    int mode;
    bool rear;
  } cases[] = {{3, true}, {0, false}, {1, false}, {3, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    consoleSets(mem::kSceneSurroundMode, mem::kSurroundMode, 0, c.mode);
    EXPECT_EQ(w->fieldScope()->surrMode(), c.mode);
    for (const char* name : {"surrLinkButton", "divRDial", "divREdit"})
      EXPECT_EQ(w->widget(QLatin1String(name))->isVisible(), c.rear) << name;
    // The front divergence dial stays visible in every mode, so hiding the whole section would be
    // noticed.
    EXPECT_TRUE(w->widget(QStringLiteral("divFDial"))->isVisible());
  }
}

// A change of any bus assignment of the surround setup (the four buses of 3.1, the six of 5.1,
// the seven of 6.1) shows the surround mode anew.
TEST_F(FieldRotationEditor, EveryBusAssignmentShowsTheSurroundModeAnew) {
  FieldRotation* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  auto* panel = w->widgetAs<CSurroundPanel2>("surroundPanel");
  ASSERT_NE(panel, nullptr);
  const std::pair<int, int> kinds[] = {
      {mem::kSurr31BusAssign, 4}, {mem::kSurr51BusAssign, 6}, {mem::kSurr61BusAssign, 7}};
  for (auto [kind, buses] : kinds)
    for (int bus = 0; bus < buses; ++bus) {
      // A new spy for each bus starts its count at 0, so a signal caused by an earlier bus cannot
      // pass for this one.
      QSignalSpy shown(panel, &CSurroundPanel2::is61CH);
      const long was = stored(mem::kSetupSurrBusAssign, kind, bus);
      // The bus goes to 1 if it was 0 and to 0 otherwise, so the assignment really changes. The
      // check after it makes sure the change was stored before the signal is counted.
      consoleSets(mem::kSetupSurrBusAssign, kind, bus, was == 0 ? 1 : 0);
      ASSERT_NE(stored(mem::kSetupSurrBusAssign, kind, bus), was) << bus << "/" << kind;
      EXPECT_GE(shown.count(), 1) << "bus " << bus << ", kind " << kind;
    }
}

TEST_F(FieldRotationEditor, GreyedAndBackTheRearControlsStayAsTheSurroundModeSays) {
  FieldRotation* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  // Key 1 is chosen before greying because it disables the degree edit. Ending the grey state by
  // enabling and showing every control would bring back both that edit and the rear controls, and
  // the checks below would catch it.
  selectMode(*w, "btnKey1");
  consoleSets(mem::kEffect, mem::kEffectUtility, 1, 0);
  ASSERT_TRUE(w->greyed());
  consoleSets(mem::kEffect, mem::kEffectUtility, 1, 1);
  ASSERT_FALSE(w->greyed());
  for (const char* name : {"surrLinkButton", "divRDial", "divREdit"})
    EXPECT_FALSE(w->widget(QLatin1String(name))->isVisible()) << name;
  EXPECT_TRUE(w->widget(QStringLiteral("divFDial"))->isVisible());
  EXPECT_FALSE(w->widget(QStringLiteral("degreeEdit"))->isEnabled()) << "still in Key 1";
  EXPECT_EQ(w->editMode(), 1);
}

TEST_F(FieldRotationEditor, AHandleDraggedOnTheScopeReachesTheConsoleAndTheConsoleMovesIt) {
  FieldRotation* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  CFrotFieldScope* scope = w->fieldScope();
  // repaint() draws at once, whereas update() would wait for the event loop. The handle's position
  // and hover state are read only after such a repaint.
  scope->repaint();
  // The upper right radius handle outwards by 16 units each way.
  const QPoint from = scope->handlePosition(0) + CFrotFieldScope::HandleCenter;
  // The grip point lies slightly off the handle's centre. The result must still be exactly 16
  // more, so the drag has to count from where the handle was gripped and not jump to the pointer.
  const QPoint at = from + QPoint(1, 3);
  controltest::move(scope, at, Qt::NoButton);
  scope->repaint();
  ASSERT_TRUE(scope->hovered(0));
  controltest::press(scope, at);
  // Screen y grows downwards, so (16, -16) is up and to the right, away from the centre for this
  // handle. Moving 16 on both axes adds 16 to the radius, not 32: 29 becomes 45.
  controltest::move(scope, at + QPoint(16, -16));
  scope->repaint();
  controltest::release(scope, at + QPoint(16, -16));
  settle();
  EXPECT_EQ(param(5, 1), 29 + 16);
  EXPECT_EQ(edit(*w, "radiusEdit")->value(), 29 + 16);
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, effectParam(5), 1) == 29 + 16; }));

  // The console turns the field and narrows it: the scope, the edits and the preview follow.
  consoleSets(mem::kEffect, effectParam(5), 1, 10);
  consoleSets(mem::kEffect, effectParam(1), 1, 90);
  scope->repaint();
  // The scope gives the radius as it is displayed, one more than stored: 10 becomes 11.
  EXPECT_EQ(scope->radius(), 11);
  EXPECT_EQ(scope->degree(), 90);
  EXPECT_EQ(edit(*w, "degreeEdit")->value(), 90);
  EXPECT_EQ(edit(*w, "radiusEdit")->valueText(), QStringLiteral("11"));
  // HandleCenter was added to the position to find the grip point, so it is taken off again before
  // the two positions are compared.
  EXPECT_NE(scope->handlePosition(0), from - CFrotFieldScope::HandleCenter);
}

TEST_F(FieldRotationEditor, TheViewKeyStartsDownAndSwitchesTheVirtualSpeakersOff) {
  FieldRotation* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  auto* view = w->widgetAs<COnOffButtonImages>("viewButton");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isChecked());
  w->fieldScope()->repaint();
  // This picture is taken while the key is still down. After the click the scope must look
  // different, which is the only sign of the speakers that is checked.
  const QImage shown = w->fieldScope()->grab().toImage();
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(15, 9));
  pump();
  EXPECT_FALSE(view->isChecked());
  EXPECT_NE(w->fieldScope()->grab().toImage(), shown) << "the virtual speakers are gone";
}

TEST_F(FieldRotationEditor, EachSpeedIndicatorReadsItsSliderAroundTheCentre) {
  FieldRotation* w = openOnUnit(3);
  ASSERT_NE(w, nullptr);
  // The shown speed is the stored value minus 64: 0 gives -64, 127 gives +63 and 65 gives +1.
  // Positive speeds carry a plus sign, while the centre shows a bare 0.
  const struct {
    const char* indicator;
    int param, value;
    const char* text;
  } cases[] = {{"degreeSpIndicator", 10, 0, "-64"},  {"radiusSpIndicator", 14, 127, "+63"},
               {"rratioSpIndicator", 18, 65, "+1"},  {"offsetSpIndicator", 22, 63, "-1"},
               {"offsetSpIndicator", 22, 64, "0"}};
  for (const auto& c : cases) {
    consoleSets(mem::kEffect, effectParam(c.param), 3, c.value);
    EXPECT_EQ(w->widgetAs<CIndicator>(c.indicator)->valueText(), QLatin1String(c.text))
        << c.indicator << " at " << c.value;
  }
}

TEST_F(FieldRotationEditor, TheDegreeStepFollowsTheStepParameter) {
  FieldRotation* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  // Index 7 of the step table is 45 degrees. The change comes from the console alone, so the
  // edit's line and page steps and the scope's step must follow the parameter without any key
  // being pressed.
  consoleSets(mem::kEffect, effectParam(2), 2, 7);
  EXPECT_EQ(edit(*w, "stepEdit")->valueText(), QStringLiteral("45"));
  EXPECT_EQ(edit(*w, "degreeEdit")->lineStep(), 45);
  EXPECT_EQ(edit(*w, "degreeEdit")->pageStep(), 90);
  EXPECT_EQ(w->fieldScope()->degreeStep(), 45);
}

}  // namespace
}  // namespace phasertest
