// The switch guard: its anchoring, its two sizes and what it paints.
#include "sw_guard.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks a guard's position, size, pixels and visibility on a parent widget that each test makes
// for itself. The parent is declared first, so the guard on the stack is destroyed before it and
// the parent never deletes it as a child.
TEST(SwitchGuard, AnchoringFollowsTheParent) {
  QWidget parent;
  parent.resize(300, 200);
  // Qt holds back the resize event of a hidden widget until it is shown; the later resizes must
  // act at once.
  parent.show();
  CSwGuard guard(&parent, "guard");
  guard.setGeometry(50, 20, 46, 14);
  guard.setAnchorRight(true);
  EXPECT_EQ(guard.x(), 300 - 46 - 10) << "the default margin";
  guard.setAnchorMarginRight(58);
  EXPECT_EQ(guard.x(), 300 - 46 - 58) << "a margin moves it at once";
  parent.resize(400, 250);
  EXPECT_EQ(guard.x(), 400 - 46 - 58);
  EXPECT_EQ(guard.y(), 20);
  guard.setAnchorBottom(true);
  EXPECT_EQ(guard.y(), 250 - 14 - 10);
  CSwGuard loose(&parent, "loose");
  loose.setGeometry(5, 6, 40, 14);
  parent.resize(500, 300);
  EXPECT_EQ(loose.pos(), QPoint(5, 6)) << "a guard anchored neither way stays";
  loose.setAnchorBottom(true);
  parent.resize(520, 330);
  // x stays 5, y becomes 306.
  EXPECT_EQ(loose.pos(), QPoint(5, 330 - 14 - 10)) << "anchored at the bottom only";
}

TEST(SwitchGuard, TheTwoSizeRules) {
  QWidget parent;
  CSwGuard guard(&parent, "guard");
  guard.setGuardPixType(CSwGuard::BigGuard);
  guard.resize(100, 40);
  // The requested 100 x 40 gives way to the size of the big picture.
  EXPECT_EQ(guard.size(), QSize(53, 21));
  guard.setGuardPixType(CSwGuard::SmallGuard);
  guard.resize(4, 30);
  // Width 4 is raised to 8 and height 30 becomes 14; the wide case below keeps its 300.
  EXPECT_EQ(guard.size(), QSize(8, 14));
  guard.resize(300, 14);
  EXPECT_EQ(guard.width(), 300);
  EXPECT_EQ(CSwGuard::smallPicture().size(), QSize(3, 12));
  EXPECT_EQ(CSwGuard::bigPicture().size(), QSize(53, 21));
}

TEST(SwitchGuard, PaintsItsEdgesAndTwoBars) {
  QWidget parent;
  CSwGuard guard(&parent, "guard");
  guard.resize(46, 14);
  const QImage shot = guard.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 0)), QColor(82, 85, 82));
  EXPECT_EQ(QColor(shot.pixel(5, 13)), QColor(Qt::black));
  EXPECT_EQ(QColor(shot.pixel(0, 5)), QColor(Qt::black));
  EXPECT_EQ(QColor(shot.pixel(45, 5)), QColor(Qt::black));
  // The bars at x = 1 and x = w - 4: light at the top, dark at the bottom.
  for (int x : {1, 42}) {
    // Each bar is 3 wide: columns 1 to 3 and 42 to 44, inside the edges at 0 and 45.
    EXPECT_EQ(QColor(shot.pixel(x, 1)), QColor(0x94, 0x96, 0x94)) << x;
    EXPECT_EQ(QColor(shot.pixel(x + 2, 12)), QColor(0x29, 0x2C, 0x29)) << x;
  }
}

TEST(SwitchGuard, HidingItHidesItsButton) {
  QWidget parent;
  CSwGuard guard(&parent, "guard");
  QWidget button(&guard);
  // Shown only now, because show() reaches just the children that already exist.
  parent.show();
  EXPECT_TRUE(button.isVisible());
  guard.setSwVisible(false);
  EXPECT_FALSE(guard.swVisible());
  EXPECT_FALSE(button.isVisible());
}

}  // namespace
