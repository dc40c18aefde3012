// The image radio buttons in their button group: frames, the click delay, one parameter shared
// by the group (what is written, what a refresh shows), the push trigger, the group's numbers and
// signals, its background, and the focus moved over a grid of buttons with the arrow keys.
#include "buttons_fixture.h"

#include <effectcontrols/button_group.h>
#include <effectcontrols/radio_button_images.h>

#include <memapi/param_info.h>

#include <QDataStream>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace buttontest;
using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 3;
const QString kModeAddress = QStringLiteral("FEkEffect/kEffectParam5");  // 0..10
constexpr int kMode = effectParam(5);

struct FrameCase {
  int frames;
  bool on;
  bool pressed;
  bool fixed;
  int frame;
};

TEST(RadioButtonImagesFrames, TheFrameOfEachState) {
  const FrameCase cases[] = {
      {3, false, false, false, 0}, {3, true, false, false, 2}, {3, false, true, false, 1},
      {3, true, true, false, 1},   {3, true, false, true, 1},  {2, false, false, false, 0},
      {2, true, false, false, 1},  {2, false, true, false, 0}, {2, true, false, true, 0},
      {2, true, true, false, 1},
      {4, true, false, false, 2},  {5, true, false, false, 4}, {5, true, true, false, 2},
  };
  for (const FrameCase& c : cases) {
    CRadioButtonImages button;
    button.setnSubImages(c.frames);
    button.setImage(strip(c.frames));
    button.setClickFixed(c.fixed);
    button.setChecked(c.on);
    if (c.pressed) press(&button, {5, 5});
    EXPECT_EQ(button.currentFrame(), c.frame)
        << c.frames << " frames, on " << c.on << " pressed " << c.pressed << " fixed " << c.fixed;
    EXPECT_EQ(shownFrame(button, c.frames), c.frame);
  }
  CRadioButtonImages plain;
  EXPECT_EQ(plain.currentFrame(), -1) << "without a strip: the toolkit's look";
}

TEST(RadioButtonImagesFrames, BelowThreeFramesAReleaseEndsThePressAtOnce) {
  CRadioButtonImages two;
  two.setnSubImages(2);
  two.setImage(strip(2));
  press(&two, {5, 5});
  EXPECT_TRUE(two.isClickPending());
  release(&two, {5, 5});
  EXPECT_FALSE(two.isClickPending());
  EXPECT_TRUE(two.isChecked());

  CRadioButtonImages three;
  three.setImage(strip(3));
  three.setClickDelay(30);
  press(&three, {5, 5});
  release(&three, {5, 5});
  EXPECT_TRUE(three.isClickPending()) << "the pressed frame stays for the click delay";
  EXPECT_EQ(three.currentFrame(), 1);
  press(&three, {5, 5});  // ignored during the delay
  EXPECT_FALSE(three.isDown());
  EXPECT_TRUE(runUntil([&] { return !three.isClickPending(); }));
  EXPECT_EQ(three.currentFrame(), 2);
}

class RadioGroupTest : public EffectFixture {
 protected:
  // Three buttons for the values 0, 1, 2 in a row in a group, bound to the unit's parameter.
  void SetUp() override {
    EffectFixture::SetUp();
    effectStores(kUnit, kMode, 0);
    window = std::make_unique<QWidget>();
    window->resize(200, 80);
    group = new CButtonGroup(window.get());
    group->setGeometry(10, 10, 150, 60);
    for (int i = 0; i < 3; ++i) {
      auto* button = new CRadioButtonImages(group);
      button->setImage(strip(3));
      button->move(5 + 40 * i, 5);
      button->setOnValue(i);
      button->setClickDelay(1);
      button->setNamedAddress(kModeAddress);
      buttons.push_back(button);
      EXPECT_EQ(group->insert(button), i);
    }
    api->assignServerChannel(window.get(), kUnit);
    settle();
    clearWrites();
  }

  void click(CRadioButtonImages& button) {
    press(&button, {5, 5});
    release(&button, {5, 5});
    ASSERT_TRUE(runUntil([&] { return !button.isClickPending(); }));
    settle();
  }
  std::vector<bool> onStates() const {
    std::vector<bool> out;
    for (auto* b : buttons) out.push_back(b->isChecked());
    return out;
  }

  std::unique_ptr<QWidget> window;
  CButtonGroup* group = nullptr;
  std::vector<CRadioButtonImages*> buttons;
};

TEST_F(RadioGroupTest, TheButtonOfTheNewValueWritesItAndTheOthersGoOff) {
  EXPECT_EQ(onStates(), (std::vector<bool>{true, false, false}));
  QSignalSpy clicked(group, &CButtonGroup::clicked);
  click(*buttons[2]);
  EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(effectValue(kUnit, kMode), 2);
  const std::vector<TRecordingMemAPI::TWrite> once = {{mem::kEffect, kMode, kUnit, 2}};
  EXPECT_EQ(writes(), once) << "switching off writes nothing";
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.last().at(0).toInt(), 2);
  EXPECT_EQ(group->selectedId(), 2);
  EXPECT_EQ(group->selected(), buttons[2]);
  // A click on the button that is on changes nothing.
  clearWrites();
  click(*buttons[2]);
  EXPECT_TRUE(buttons[2]->isChecked());
  EXPECT_TRUE(writes().empty());
}

TEST_F(RadioGroupTest, ARefreshShowsTheModelWithoutWritingEvenAValueNoButtonHas) {
  consoleStores(mem::kEffect, kMode, kUnit, 1);
  settle();
  EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
  consoleStores(mem::kEffect, kMode, kUnit, 7);
  settle();
  EXPECT_EQ(onStates(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group->selectedId(), -1);
  EXPECT_TRUE(writes().empty()) << writes().front();
  // The group lets go of its rule for that change only.
  EXPECT_TRUE(group->isExclusive());
  click(*buttons[1]);
  click(*buttons[2]);
  EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
}

TEST_F(RadioGroupTest, APasteThatSwitchesAButtonOnWritesItsValue) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    buttons[0]->copyParameters(out, 0);
  }
  TParamInfo record;
  {
    QDataStream in(bytes);
    const TParamInfoReader read(&in);
    ASSERT_TRUE(read.valid());
    record = read;
  }
  record.value = 1;
  QByteArray pasted;
  {
    QDataStream out(&pasted, QIODevice::WriteOnly);
    (void)TParamInfoWriter(record, &out);
  }
  QDataStream in(pasted);
  buttons[1]->pasteParameters(in, 0);
  EXPECT_TRUE(buttons[1]->isChecked());
  EXPECT_EQ(effectValue(kUnit, kMode), 1);
}

TEST_F(RadioGroupTest, APushTriggerSwitchesAtThePress) {
  buttons[1]->setTrigger(CRadioButtonImages::buttonPush);
  press(buttons[1], {5, 5});
  EXPECT_TRUE(buttons[1]->isChecked());
  EXPECT_EQ(effectValue(kUnit, kMode), 1);
  release(buttons[1], {5, 5});
  EXPECT_FALSE(buttons[1]->isDown());
  EXPECT_TRUE(buttons[1]->isChecked());
}

TEST_F(RadioGroupTest, TheGroupsNumbersAndItsBackground) {
  EXPECT_EQ(group->count(), 3);
  EXPECT_EQ(group->find(1), buttons[1]);
  EXPECT_EQ(group->find(5), nullptr);
  group->setButton(1);
  EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(effectValue(kUnit, kMode), 1);
  EXPECT_TRUE(group->isExclusive());
  EXPECT_EQ(group->frameShape(), QFrame::NoFrame);

  // A parent without a background picture: the group paints nothing of its own.
  EXPECT_EQ(group->lookupPixmapInCache().toImage().pixel(2, 2), qRgba(0, 0, 0, 0));
  QPixmap art(200, 80);
  art.fill(QColor(30, 60, 90));
  {
    QPainter p(&art);
    p.fillRect(12, 12, 4, 4, QColor(200, 10, 10));
  }
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(art));
  window->setPalette(palette);
  const QImage face = group->lookupPixmapInCache().toImage();
  EXPECT_EQ(face.pixel(2, 2), QColor(200, 10, 10).rgb()) << "the parent's picture at its place";
  EXPECT_EQ(face.pixel(30, 40), QColor(30, 60, 90).rgb());
}

// A grid of five buttons: three in a row, two below the first two.
class RadioFocusTest : public RadioGroupTest {
 protected:
  void SetUp() override {
    RadioGroupTest::SetUp();
    for (int i = 3; i < 5; ++i) {
      auto* button = new CRadioButtonImages(group);
      button->setImage(strip(3));
      button->move(5 + 40 * (i - 3), 30);
      button->setOnValue(i);
      button->setNamedAddress(kModeAddress);
      buttons.push_back(button);
      group->insert(button);
    }
    api->assignServerChannel(window.get(), kUnit);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
    clearWrites();
  }
  CRadioButtonImages* focused() const {
    return qobject_cast<CRadioButtonImages*>(QApplication::focusWidget());
  }
};

TEST_F(RadioFocusTest, ArrowKeysMoveTheFocusToTheNearestButtonAndSwitchItOn) {
  buttons[0]->setFocus();
  ASSERT_EQ(focused(), buttons[0]);
  const struct {
    Qt::Key key;
    int to;
  } moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 4},  {Qt::Key_Left, 3}, {Qt::Key_Up, 0},
               {Qt::Key_Left, 0},  {Qt::Key_Right, 1}, {Qt::Key_Right, 2}};
  for (const auto& m : moves) {
    QTest::keyClick(focused(), m.key);
    ASSERT_EQ(focused(), buttons[size_t(m.to)]) << m.key;
    EXPECT_TRUE(buttons[size_t(m.to)]->isChecked()) << "the on state moves with the focus";
    EXPECT_TRUE(buttons[size_t(m.to)]->isClickPending() || m.key == Qt::Key_Left)
        << "and a click shows";
    EXPECT_EQ(effectValue(kUnit, kMode), m.to);
  }
  // A disabled button is passed over: the nearest to the left is then the one below it.
  buttons[1]->setEnabled(false);
  QTest::keyClick(focused(), Qt::Key_Left);
  EXPECT_EQ(focused(), buttons[4]);
  EXPECT_EQ(effectValue(kUnit, kMode), 4);
  // The console chooses a value no button stands for before the click shown is over: the shown
  // click sets nothing again.
  clearWrites();
  consoleStores(mem::kEffect, kMode, kUnit, 9);
  settle();
  QTest::qWait(2 * CButtonGroup::kClickShowTime);
  EXPECT_FALSE(buttons[4]->isChecked());
  EXPECT_TRUE(writes().empty()) << writes().front();
  // From a button that is off the focus moves alone.
  QTest::keyClick(focused(), Qt::Key_Up);
  EXPECT_EQ(focused(), buttons[4]) << "nothing above within the direction";
  QTest::keyClick(focused(), Qt::Key_Left);
  EXPECT_EQ(focused(), buttons[3]);
  EXPECT_FALSE(buttons[3]->isChecked());
  EXPECT_EQ(effectValue(kUnit, kMode), 9);
  // Radio buttons move the on state even in a group that is not exclusive.
  group->setExclusive(false);
  buttons[3]->setChecked(true);
  QTest::keyClick(focused(), Qt::Key_Right);
  ASSERT_EQ(focused(), buttons[4]);
  EXPECT_TRUE(buttons[4]->isChecked());
  // The keys of another group's button are that group's.
  auto* other = new CButtonGroup(window.get());
  other->setGeometry(0, 60, 100, 20);
  auto* stranger = new QRadioButton(other);
  stranger->show();
  other->show();
  stranger->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), stranger);
  group->moveFocus(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), stranger);
}

// Records the reason of each focus a widget takes.
class FocusReasons : public QObject {
 public:
  std::vector<Qt::FocusReason> reasons;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) reasons.push_back(static_cast<QFocusEvent*>(e)->reason());
    return false;
  }
};

// The arrow keys' choice among plain push buttons placed for each case: which button the focus
// goes to from the one at (40, 40), 20 by 20, or none.
class GroupFocusTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    window = std::make_unique<QWidget>();
    window->resize(400, 400);
    group = new CButtonGroup(window.get());
    group->setGeometry(0, 0, 400, 400);
    from = addButton(QRect(40, 40, 20, 20));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QPushButton* addButton(const QRect& place) {
    auto* b = new QPushButton(group);
    b->setGeometry(place);
    b->setCheckable(true);
    b->show();
    group->insert(b);
    return b;
  }
  QWidget* moveFrom(int key) {
    from->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), from);
    group->moveFocus(key);
    return QApplication::focusWidget();
  }
  std::unique_ptr<QWidget> window;
  CButtonGroup* group = nullptr;
  QPushButton* from = nullptr;
};

TEST_F(GroupFocusTest, TheNearestButtonAheadInTheKeysDirection) {
  // Two at the same distance: the first made.
  auto* first = addButton(QRect(80, 30, 20, 20));
  addButton(QRect(80, 50, 20, 20));
  EXPECT_EQ(moveFrom(Qt::Key_Right), first);
}

TEST_F(GroupFocusTest, AButtonInLineIsReachedThoughFartherAcross) {
  // Its top in line with the focus, its middle far below: nearer along than across only in line.
  auto* tall = addButton(QRect(70, 40, 20, 200));
  // Nearer than the tall one, but not by half: the one in line still wins.
  addButton(QRect(110, 40, 20, 20));
  EXPECT_EQ(moveFrom(Qt::Key_Right), tall);
}

TEST_F(GroupFocusTest, NothingAtFortyFiveDegreesOrBesideIsAhead) {
  addButton(QRect(80, 80, 20, 20));  // as far across as along
  EXPECT_EQ(moveFrom(Qt::Key_Right), from);
  addButton(QRect(40, 40, 20, 20));  // on top of the focus: neither above nor below
  EXPECT_EQ(moveFrom(Qt::Key_Up), from);
}

// From a button that is on, the on state and the tab focus move with the focus; the click shown
// is only a look and leaves the new button on. Up and left are a move backwards.
TEST_F(GroupFocusTest, TheOnStateAndTheTabFocusMoveWithTheFocus) {
  auto* above = addButton(QRect(40, 0, 20, 20));
  FocusReasons reasons;
  above->installEventFilter(&reasons);
  from->setChecked(true);
  ASSERT_TRUE(from->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(moveFrom(Qt::Key_Up), above);
  EXPECT_TRUE(above->isChecked());
  EXPECT_FALSE(from->isChecked());
  EXPECT_FALSE(from->focusPolicy() & Qt::TabFocus) << "the tab focus leaves the button";
  EXPECT_TRUE(above->focusPolicy() & Qt::TabFocus);
  ASSERT_FALSE(reasons.reasons.empty());
  EXPECT_EQ(reasons.reasons.back(), Qt::BacktabFocusReason);
  EXPECT_TRUE(above->isDown()) << "the click shows";
  QTest::qWait(3 * CButtonGroup::kClickShowTime);
  EXPECT_FALSE(above->isDown());
  EXPECT_TRUE(above->isChecked()) << "and ends leaving the button on";
}

TEST(ButtonGroupIds, AnIdNotGivenFollowsTheHighestGiven) {
  CButtonGroup group;
  QPushButton a(&group), b(&group), c(&group);
  EXPECT_EQ(group.insert(&a, 5), 5);
  EXPECT_EQ(group.insert(&b, 2), 2);
  EXPECT_EQ(group.insert(&c), 6);
}

}  // namespace
