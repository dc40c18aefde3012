// The pull-down label with its checkable menu, bound to a live model, and the sliding blind of
// the effect editors' panels.
#include <testsupport/control_fixture.h>

#include <widgets/anim_menu.h>
#include <widgets/pull_down_menu.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace controltest;

// The parameter takes numbers past the last menu entry too, which the test with 9 and 40 relies
// on.
constexpr const char* kWideAddress = "FEkInputDelay/kInDelayTime";
// Nine entries at positions 0 to 8. The model holds the position, so choosing "1s" stores 1.
constexpr const char* kZooms = "500ms;1s;2s;3s;4s;5s;10s;25s;50s";

// Renders the widget and reads one pixel, so the tests judge what is painted and not which image
// was set.
QColor colourAt(QWidget& w, QPoint at) {
  return QColor(w.grab().toImage().pixel(at));
}

// A test starts with the menu bound to a stored 3 and with an empty transport. Any message found
// later was therefore caused by the test's own steps.
class PullDownMenuTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    window = std::make_unique<QWidget>();
    menu = new CPullDownMenu(window.get(), "zoom");
    menu->setnSubImages(9);
    menu->setMenuItemList(QString::fromLatin1(kZooms));
    menu->setNamedAddress(QString::fromLatin1(kWideAddress));
    // Stored before the binding, so that the first value the menu reads is already 3.
    setValue(3);
    bindControls(*api, window.get(), 0);
    settle();
    // Cleared after settle, when whatever the set-up caused has been dealt with.
    transport->clear();
  }
  void TearDown() override {
    window.reset();
    ControlFixture::TearDown();
  }
  void setValue(long value) { sceneStores(mem::kInputDelay, mem::kInDelayTime, 0, value); }
  long value() const { return stored(mem::kInputDelay, mem::kInDelayTime, 0); }
  // The positions of the entries that carry the check mark.
  std::vector<int> checked() const {
    // The ids are turned into positions, which is what the model stores. Collecting all checked
    // entries also catches two marks at once or none, not just a wrong one.
    std::vector<int> positions;
    for (size_t i = 0; i < menu->entryIds().size(); ++i)
      if (menu->isChecked(menu->entryIds()[i])) positions.push_back(static_cast<int>(i));
    return positions;
  }
  void choose(int position) {
    // Fires the entry's action without opening the menu. The position is not checked, so it must
    // lie within the current entries.
    menu->menu()->actions()[position]->trigger();
    settle();
  }

  std::unique_ptr<QWidget> window;
  CPullDownMenu* menu = nullptr;  // a child of window
};

TEST_F(PullDownMenuTest, ShowsTheModelsEntryAndWritesAnotherChosenOne) {
  EXPECT_EQ(menu->currentImage(), 3);
  EXPECT_EQ(checked(), std::vector<int>{3});
  consoleStores(mem::kInputDelay, mem::kInDelayTime, 0, 6);
  settle();
  EXPECT_EQ(menu->currentImage(), 6);
  EXPECT_EQ(checked(), std::vector<int>{6});
  EXPECT_TRUE(transport->messages().empty()) << "a refresh writes nothing back";
  // Created after the console's change to 6, so the one signal expected is that of the choice.
  QSignalSpy changes(menu, &CPullDownMenu::valueChanged);
  choose(1);
  EXPECT_EQ(value(), 1);
  EXPECT_EQ(checked(), std::vector<int>{1});
  // lastMenuId holds the entry's id, while the stored value and the signal carry its position,
  // here 1.
  EXPECT_EQ(menu->lastMenuId(), menu->entryIds()[1]);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].toInt(), 1);
}

TEST_F(PullDownMenuTest, ChoosingTheCheckedEntryAgainWritesNothing) {
  QSignalSpy changes(menu, &CPullDownMenu::valueChanged);
  // A checkable action outside an exclusive group flips its own mark when triggered, so choosing
  // the checked entry could clear it; the last check guards against that.
  choose(3);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(transport->messages().empty());
  EXPECT_EQ(checked(), std::vector<int>{3}) << "the check mark stays on";
}

TEST_F(PullDownMenuTest, AValueOutsideTheEntriesChangesNothing) {
  // 9 is the first value past the last position, 8, and 40 lies far beyond it. The model holds the
  // new value while the menu goes on showing 3.
  for (long v : {9L, 40L}) {
    consoleStores(mem::kInputDelay, mem::kInDelayTime, 0, v);
    settle();
    EXPECT_EQ(menu->currentImage(), 3) << v;
    EXPECT_EQ(checked(), std::vector<int>{3}) << v;
  }
}

TEST_F(PullDownMenuTest, IncAndDecStepTheEntryAndStopAtTheEnds) {
  struct Case {
    int from;
    bool up;  // incMenu, else decMenu
    int to;
  };
  // One step each way from the middle, then one past each end: 8 stays 8 and 0 stays 0, with no
  // wrap to the other side.
  const Case cases[] = {{3, true, 4}, {3, false, 2}, {8, true, 8}, {0, false, 0}};
  for (const Case& c : cases) {
    // Puts the menu on the starting entry. Settling, emptying the transport and creating the spy
    // afterwards keep this move out of what is counted for the step.
    menu->indexChanged(c.from);
    settle();
    transport->clear();
    QSignalSpy changes(menu, &CPullDownMenu::valueChanged);
    if (c.up)
      menu->incMenu();
    else
      menu->decMenu();
    settle();
    EXPECT_EQ(menu->currentImage(), c.to) << c.from;
    EXPECT_EQ(value(), c.to) << c.from;
    EXPECT_EQ(checked(), std::vector<int>{c.to}) << c.from;
    EXPECT_EQ(changes.count(), c.to == c.from ? 0 : 1) << c.from;
    if (c.to == c.from) {
      EXPECT_TRUE(transport->messages().empty()) << c.from;
    }
  }
  // The last case left the menu on 0, so 0 is what both refused positions must leave.
  menu->indexChanged(9);  // past the entries
  menu->indexChanged(-1);
  EXPECT_EQ(menu->currentImage(), 0);
}

TEST_F(PullDownMenuTest, AnItemListOfNoEntriesKeepsTheMenu) {
  const std::vector<int> ids = menu->entryIds();
  // Splitting ";;" gives nothing but empty fields, so there is no entry to build a menu from.
  menu->setMenuItemList(QStringLiteral(";;"));
  EXPECT_EQ(menu->entryIds(), ids);
  EXPECT_EQ(menu->menu()->actions().size(), 9);
  EXPECT_EQ(checked(), std::vector<int>{3});
  // A new list replaces the entries and selects its first.
  menu->setMenuItemList(QStringLiteral("x1;x2"));
  settle();
  EXPECT_EQ(menu->menu()->actions().size(), 2);
  EXPECT_EQ(menu->currentImage(), 0);
  EXPECT_EQ(checked(), std::vector<int>{0});
  EXPECT_EQ(value(), 0);
}

TEST_F(PullDownMenuTest, OnlyTheLeftButtonOpensTheMenuUnderTheLabel) {
  window->show();
  // The right button is tried while the menu is still closed, so a menu that stays hidden means
  // the press was ignored.
  press(menu, QPoint(2, 2), Qt::RightButton);
  EXPECT_FALSE(menu->menu()->isVisible());
  press(menu, QPoint(2, 2));
  ASSERT_TRUE(menu->menu()->isVisible());
  EXPECT_EQ(menu->menu()->owner(), menu);
  // The release of the opening click lies outside the menu: it stays open.
  release(menu->menu(), QPoint(-5, -5));
  EXPECT_TRUE(menu->menu()->isVisible());
  menu->menu()->close();
  EXPECT_FALSE(menu->menu()->isVisible());
}

TEST(PullDownMenu, AStripShowsTheRowOfTheValue) {
  QTemporaryDir folder;
  // Four rows of 30 pixels, so value n shows the strip from n * 30. Value 2 shows 60 to 89, and
  // the checks at y 0 and y 29 would catch a shift of a single pixel either way.
  QImage strip(20, 120, QImage::Format_RGB32);
  const QColor rows[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  QPainter painter(&strip);
  for (int r = 0; r < 4; ++r) painter.fillRect(0, r * 30, 20, 30, rows[r]);
  // Drawing is ended before the image is saved, so the file holds all four rows.
  painter.end();
  ASSERT_TRUE(strip.save(folder.filePath(QStringLiteral("strip.png"))));
  CPullDownMenu menu;
  menu.setPathPrefix(folder.path() + QLatin1Char('/'));
  menu.setImageList(QStringLiteral("strip.png"));
  menu.setnSubImages(4);
  EXPECT_EQ(menu.size(), QSize(20, 30));
  menu.setCurrentImage(2);
  EXPECT_EQ(colourAt(menu, QPoint(5, 0)), QColor(Qt::blue));
  EXPECT_EQ(colourAt(menu, QPoint(5, 29)), QColor(Qt::blue));
  menu.setCurrentImage(4);  // past the rows
  EXPECT_EQ(menu.currentImage(), 2);
  // From 2 the first toggle goes to 3, the last row, and the second wraps to 0.
  menu.toggleImage();
  menu.toggleImage();
  EXPECT_EQ(menu.currentImage(), 0) << "the first row after the last";
  // Rows below 1 count as one image per value: nothing divides by them.
  menu.setnSubImages(0);
  EXPECT_EQ(menu.valueCount(), 1);
  EXPECT_EQ(menu.size(), QSize(20, 120));
  // With the whole strip shown, y 100 falls in its fourth row, 90 to 119, although the value is 0.
  EXPECT_EQ(colourAt(menu, QPoint(5, 100)), QColor(Qt::yellow));
}

// ---- The blind -------------------------------------------------------------------------------

class AnimMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ticks are run by hand; the timer must not add its own.
    CAnimMenu::setAnimationTick(3600000);
    // One plain colour per image lets a single pixel tell the state: dark grey for closed, white
    // for the moving blind, cyan for open. The images' height of 10 is the distance the blind
    // travels.
    anim.setCloseImage(solid(Qt::darkGray));
    anim.setMoveImage(solid(Qt::white));
    anim.setOpenImage(solid(Qt::cyan));
  }
  // The tick is static and outlives the object, so the default is put back for later tests.
  void TearDown() override { CAnimMenu::setAnimationTick(CAnimMenu::kAnimationTick); }
  static QPixmap solid(Qt::GlobalColor colour) {
    QPixmap image(30, 10);
    image.fill(colour);
    return image;
  }
  // Calls the slot by name. Object and caller share a thread, so it has run by the time this
  // returns; the ASSERT fails if no such invokable method is found.
  void tick() { ASSERT_TRUE(QMetaObject::invokeMethod(&anim, "animProc")); }
  // Ticks until the movement ends; answers the ticks.
  int runToTheEnd() {
    int ticks = 0;
    // The bound ends the loop, and so lets the test fail, if a movement never finishes.
    while (anim.animating() && ticks < 1000) {
      tick();
      ++ticks;
    }
    return ticks;
  }
  // The states in the order they were signalled, as numbers: 0 closed, 1 opening, 2 open, 3
  // closing.
  std::vector<int> states() const {
    std::vector<int> out;
    for (const QList<QVariant>& s : stateSpy)
      out.push_back(s[0].value<CAnimMenu::AnimWindowStatus>());
    return out;
  }
  std::vector<bool> shows() const {
    std::vector<bool> out;
    for (const QList<QVariant>& s : showSpy) out.push_back(s[0].toBool());
    return out;
  }

  // Declared before the spies, which connect to it as they are built; members are initialised in
  // this order.
  CAnimMenu anim;
  QSignalSpy stateSpy{&anim, &CAnimMenu::stateChanged};
  QSignalSpy showSpy{&anim, &CAnimMenu::showMenu};
};

TEST_F(AnimMenuTest, OpeningLowersTheBlindAndShowsTheMenuOnlyWhenFullyOpen) {
  EXPECT_EQ(anim.size(), QSize(30, 10));
  anim.startAnimation();
  EXPECT_EQ(anim.status(), CAnimMenu::kOpening);
  tick();
  tick();
  // Two pixels a tick, so rows 0 to 3 belong to the blind and row 4 is the first of the panel
  // beneath.
  EXPECT_EQ(anim.position(), 4);
  EXPECT_EQ(colourAt(anim, QPoint(3, 3)), QColor(Qt::white)) << "the blind's lower rows on top";
  EXPECT_EQ(colourAt(anim, QPoint(3, 4)), QColor(Qt::darkGray)) << "the closed panel below";
  EXPECT_TRUE(shows().empty());
  // Started again while opening: the timer restarts, the blind goes on.
  anim.startAnimation();
  EXPECT_EQ(anim.status(), CAnimMenu::kOpening);
  EXPECT_EQ(anim.position(), 4);
  EXPECT_EQ(runToTheEnd(), 4);  // 6, 8, 10, then past the height
  EXPECT_EQ(anim.status(), CAnimMenu::kOpen);
  // One opening state although startAnimation ran twice: the second call did not begin a new
  // movement.
  EXPECT_EQ(states(), (std::vector<int>{1, 2}));
  EXPECT_EQ(shows(), std::vector<bool>{true});
  EXPECT_EQ(colourAt(anim, QPoint(3, 8)), QColor(Qt::cyan));
}

TEST_F(AnimMenuTest, ClosingHidesTheMenuAtOnceAndEndsClosed) {
  anim.setOpen(true);
  EXPECT_EQ(anim.position(), 10);
  EXPECT_FALSE(anim.animating()) << "a jump runs no animation";
  anim.startAnimation();
  EXPECT_EQ(anim.status(), CAnimMenu::kClosing);
  tick();
  EXPECT_EQ(anim.position(), 8) << "from the full height of the closed panel";
  // Closing ends on reaching 0, five ticks in all from 10. Opening takes six, because reaching 10
  // does not end it and one more tick has to pass the height.
  EXPECT_EQ(runToTheEnd(), 4);  // 6, 4, 2, 0
  EXPECT_EQ(anim.status(), CAnimMenu::kClosed);
  EXPECT_EQ(anim.position(), 0);
  EXPECT_EQ(states(), (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(shows(), (std::vector<bool>{true, false}));
  EXPECT_EQ(colourAt(anim, QPoint(3, 3)), QColor(Qt::darkGray));
}

TEST_F(AnimMenuTest, AJumpEndsAMovementUnderWay) {
  anim.startAnimation();
  tick();
  anim.setOpen(false);
  EXPECT_FALSE(anim.animating());
  tick();  // a tick already on its way does nothing once the timer stopped
  EXPECT_EQ(anim.status(), CAnimMenu::kClosed);
  EXPECT_EQ(anim.position(), 0);
  // The jump goes from opening straight to closed, without a closing state. The menu is reported
  // hidden even though it had not been reported shown.
  EXPECT_EQ(states(), (std::vector<int>{1, 0}));
  EXPECT_EQ(shows(), std::vector<bool>{false});
}

TEST_F(AnimMenuTest, TheTimerMovesTheBlindByItself) {
  // Replaces the long tick from SetUp and has to come before the start, so that the real timer
  // drives the blind here.
  CAnimMenu::setAnimationTick(1);
  anim.startAnimation();
  ASSERT_TRUE(runUntil([&] { return anim.status() == CAnimMenu::kOpen; }));
  EXPECT_EQ(shows(), std::vector<bool>{true});
}

}  // namespace
