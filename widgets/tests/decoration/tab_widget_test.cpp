// The tab widget: its titles, the tab changes it reports, its anchoring to the parent and of
// its page stack, and the tabs drawn at fixed multiples of the tab width.
#include <widgets/tab_widget.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList titlesOf(const CMDTabWidget& tabs) {
  return tabs.tabBar()->titles();
}

TEST(TabWidget, HasItsDefaults) {
  QWidget parent;
  CMDTabWidget tabs(&parent);
  EXPECT_EQ(titlesOf(tabs), (QStringList{"INPUT", "OUTPUT", "INSERT", "EFFECT", "DIRECT OUT"}));
  EXPECT_EQ(tabs.tabBar()->count(), 5);
  // The bar's own tab text is a placeholder, so a check of the visible titles has to go through
  // titles(), as titlesOf does.
  EXPECT_EQ(tabs.tabBar()->tabText(0), QStringLiteral("_"));
  EXPECT_EQ(tabs.tabWidth(), 130);
  // Five tabs exist but none is current, which is why a first changeTab, even to tab 0, counts as
  // a change.
  EXPECT_EQ(tabs.currentIndex(), -1);
  EXPECT_EQ(tabs.tabBar()->pos(), QPoint(5, 0));
  EXPECT_EQ(tabs.enblFontColor(), tabs.palette().color(tabs.foregroundRole()));
  EXPECT_EQ(tabs.disablFontColor(), tabs.palette().color(tabs.backgroundRole()));
  EXPECT_FALSE(tabs.anchor());
  EXPECT_EQ(tabs.anchorMarginRight(), 10);
  EXPECT_EQ(tabs.widgetStackMarginBottom(), 10);
  EXPECT_EQ(tabs.tabBar()->focusPolicy(), Qt::NoFocus);
}

TEST(TabWidget, EmptyTitlesGiveNoTabs) {
  struct Case {
    const char* text;
    QStringList titles;
  };
  // Semicolons separate the titles and empty pieces are dropped: "A;;B;" splits into A, an empty
  // piece, B and an empty piece, and leaves two tabs. titleString still returns the text exactly
  // as it was set.
  const Case cases[] = {{";;", {}}, {"A;;B;", {"A", "B"}}, {";LIB;", {"LIB"}}, {"ONE", {"ONE"}}};
  CMDTabWidget tabs;
  for (const Case& c : cases) {
    tabs.setTitleString(QString::fromLatin1(c.text));
    EXPECT_EQ(titlesOf(tabs), c.titles) << c.text;
    EXPECT_EQ(tabs.tabBar()->count(), c.titles.size()) << c.text;
    EXPECT_EQ(tabs.titleString(), QString::fromLatin1(c.text));
  }
}

TEST(TabWidget, ReportsEveryNewTabOnceAndTheCurrentOneNever) {
  CMDTabWidget tabs;
  tabs.resize(700, 200);
  QSignalSpy changed(&tabs, &CMDTabWidget::tabChanged);
  tabs.changeTab(2);
  tabs.changeTab(2);
  // ASSERT rather than EXPECT, because the next line indexes the first recorded signal and must
  // not run on an empty spy.
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0][0].toInt(), 2);
  EXPECT_EQ(tabs.tabBar()->currentIndex(), 2);
  // A press inside the second tab selects it, wherever its title ends.
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, Qt::NoModifier, QPoint(130 + 120, 10));
  // The click at x 250 falls in the second tab, which covers 130 to 259 at the default width of
  // 130.
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[1][0].toInt(), 1);
  EXPECT_EQ(tabs.currentIndex(), 1);
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, Qt::NoModifier, QPoint(130 + 5, 10));
  EXPECT_EQ(changed.size(), 2) << "the current tab again";
  // The tab of an id is found by its index, even after the tabs were rebuilt.
  tabs.setTitleString(QStringLiteral("A;B;C"));
  // The id is read only after setTitleString, since it has to belong to the rebuilt tabs.
  const int idOfC = tabs.tabBar()->tabData(2).toInt();
  tabs.changeTabWithInternalId(idOfC);
  EXPECT_EQ(tabs.currentIndex(), 2);
  // Rebuilding the tabs and switching to C add one signal between them, on top of the two from the
  // clicks above.
  EXPECT_EQ(changed.size(), 3);
}

TEST(TabWidget, TheHitRectanglesAreFixedMultiplesOfTheTabWidth) {
  CMDTabWidget tabs;
  tabs.setTitleString(QStringLiteral("A;A VERY LONG TITLE INDEED;B"));
  tabs.setTabWidth(90);
  // The long middle title neither widens its own tab nor shifts the next one: tab 2 still starts
  // at 180.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.tabBar()->tabHitRect(i), QRect(i * 90, 0, 90, 20));
}

TEST(TabWidget, AnchorsToItsParentOnlyWhileAnchorIsSet) {
  QWidget parent;
  parent.resize(600, 400);
  CMDTabWidget tabs(&parent);
  // The position matters later: an anchored size is the parent's size less this offset and the
  // margin, so 700 - 20 - 10 gives a width of 670.
  tabs.move(20, 30);
  tabs.resize(100, 100);
  parent.show();  // resize events reach shown widgets
  parent.resize(700, 500);
  EXPECT_EQ(tabs.size(), QSize(100, 100)) << "anchor off";
  tabs.setAnchor(true);
  EXPECT_EQ(tabs.size(), QSize(700 - 20 - 10, 500 - 30 - 10)) << "at once";
  parent.resize(800, 450);
  EXPECT_EQ(tabs.size(), QSize(800 - 20 - 10, 450 - 30 - 10));
  tabs.setAnchorMarginRight(40);
  tabs.setAnchorMarginBottom(0);
  // No resize happens between the margin setters and this check, so the setters themselves must
  // lay the widget out again, here to 740 x 420.
  EXPECT_EQ(tabs.size(), QSize(800 - 20 - 40, 450 - 30));
  tabs.setAnchor(false);
  parent.resize(640, 480);
  // Switching the anchor off leaves the last anchored size in place; the original 100 x 100 does
  // not come back.
  EXPECT_EQ(tabs.size(), QSize(800 - 20 - 40, 450 - 30));
  EXPECT_FALSE(tabs.anchorResizing());
}

TEST(TabWidget, ThePageStackFollowsOnlyWithWidgetStackAnchor) {
  CMDTabWidget tabs;
  tabs.resize(400, 300);
  tabs.show();
  // The stack is only made a child of the tab widget, with no call to register it, and that parent
  // also deletes it.
  auto* stack = new QStackedWidget(&tabs);
  stack->setGeometry(8, 24, 50, 50);
  tabs.resize(500, 350);
  EXPECT_EQ(stack->size(), QSize(50, 50));
  EXPECT_EQ(tabs.tabBar()->size(), QSize(490, 20)) << "the bar follows always";
  tabs.setWidgetStackAnchor(true);
  // The stack keeps its top left corner at (8, 24) and only its size changes, here to 482 x 316.
  EXPECT_EQ(stack->size(), QSize(500 - 8 - 10, 350 - 24 - 10));
  tabs.setWidgetStackMarginRight(0);
  tabs.resize(600, 400);
  EXPECT_EQ(stack->size(), QSize(600 - 8, 400 - 24 - 10));

  CMDTabWidget bare;
  bare.setWidgetStackAnchor(true);
  bare.show();
  bare.resize(300, 200);
  EXPECT_EQ(bare.tabBar()->size(), QSize(290, 20)) << "no stack: only the bar";
}

TEST(TabWidget, DrawsTheCurrentTabRaisedAndThePanelOutlined) {
  QWidget parent;
  // The tab widget inherits this palette from its parent, so the window colour set here is the one
  // expected for the current tab's body.
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(180, 180, 170));
  parent.setPalette(palette);
  parent.resize(600, 300);
  CMDTabWidget tabs(&parent);
  tabs.setGeometry(0, 0, 600, 200);
  tabs.changeTab(1);
  const QImage bar = tabs.tabBar()->grab().toImage();
  const QColor raised(180, 180, 170);
  // Row 3 tells the two kinds of tab apart: it is inside the current tab, which starts at y 2, but
  // still above the others, which start at y 6.
  EXPECT_EQ(bar.pixelColor(130 + 60, 3), raised) << "the current tab's body from y 2";
  EXPECT_EQ(bar.pixelColor(10, 3), CMDTabWidget::kPanelColor) << "another tab starts at y 6";
  EXPECT_EQ(bar.pixelColor(10, 7), CMDTabWidget::kOtherTabColor);
  EXPECT_EQ(bar.pixelColor(260 + 10, 7), CMDTabWidget::kOtherTabColor) << "at 2 x 130";
  EXPECT_EQ(bar.pixelColor(130 + 3, 12), QColor(Qt::black)) << "the current tab's left outline";
  const QImage face = tabs.grab().toImage();
  EXPECT_EQ(face.pixelColor(300, 100), tabs.palette().color(tabs.backgroundRole()));
  // The widget is 200 high, so the outline runs along row 198 and one row of panel colour can lie
  // below it.
  EXPECT_EQ(face.pixelColor(300, 198), QColor(Qt::black)) << "the outline at H - 2";
  EXPECT_EQ(face.pixelColor(599, 100), CMDTabWidget::kPanelColor) << "outside the outline";
}

}  // namespace
