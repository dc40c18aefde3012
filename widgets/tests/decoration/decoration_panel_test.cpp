// The decoration panel: its areas, bands, edge lines and switch guards as a grab shows them,
// with and without the right strip, and its following of the parent's size.
#include <widgets/decoration_panel.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int W = 320, H = 300;
// Differs from both area colours of the panel, so a corner pixel of this colour can only have come
// from the parent.
const QColor kParentColour(150, 160, 170);

// Puts the panel under test inside a parent 40 pixels larger each way, since the corner colours
// and the size following both depend on a parent. The parent owns the panel and deletes it, so the
// raw pointer stays valid for as long as this struct lives.
struct Panel {
  QWidget parent;
  CDecorationPanel* panel;
  Panel() {
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, kParentColour);
    parent.setPalette(palette);
    parent.resize(W + 40, H + 40);
    panel = new CDecorationPanel(&parent);
    panel->setGeometry(0, 0, W, H);
    parent.show();  // resize events reach shown widgets
  }
  QImage grab() const { return panel->grab().toImage(); }
};

// A point inside the switch guard at top y: its dark slot.
QColor guardSlot(const QImage& face, int top) {
  // The offset 20, 10 is the point the guard test also samples in the kSwitchGuard picture, which
  // lets the two colours be compared directly. Change both together.
  return face.pixelColor(W - CDecorationPanel::kGuardInset + 20, top + 10);
}

TEST(DecorationPanel, HasItsDefaults) {
  CDecorationPanel panel;
  EXPECT_EQ(panel.area1BGColor(), QColor(QStringLiteral("#525D73")));
  EXPECT_EQ(panel.area2BGColor(), QColor(QStringLiteral("#7B797B")));
  EXPECT_TRUE(panel.area2visible());
  EXPECT_FALSE(panel.alignClient());
  EXPECT_FALSE(panel.storeSwVisible());
  EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
  // Indexed by the numeric value of Picture, so the order here has to follow the order of that
  // enum.
  const QSize sizes[] = {{8, 8}, {8, 9}, {53, 21}, {3, 8}, {3, 9}};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(panel.picture(CDecorationPanel::Picture(i)).size(), sizes[i]) << i;
}

TEST(DecorationPanel, TheStripAndItsEdgeLines) {
  Panel p;
  const QImage face = p.grab();
  // The strip is 56 pixels wide: with W at 320 it starts at column 264, and the main area ends in
  // its black line at column 263.
  const int s = W - 56;
  struct Pixel {
    int x, y;
    QColor colour;
    const char* what;
  };
  // Row 150 lies clear of both bands, which take rows 0 to 7 and 291 to 299, so these samples see
  // the areas and vertical lines alone.
  const Pixel pixels[] = {
      {100, 150, QColor(QStringLiteral("#525D73")), "the main area"},
      {W - 30, 150, QColor(QStringLiteral("#7B797B")), "the strip"},
      {0, 150, CDecorationPanel::kLeftEdgeColor, "the left edge"},
      {0, 2, CDecorationPanel::kLeftEdgeColor, "the left edge over the band"},
      {W - 57, 150, Qt::black, "the main area's right edge"},
      {s, 150, CDecorationPanel::kStripDarkColor, "the strip's first line"},
      {s + 1, 150, CDecorationPanel::kStripDarkColor, "its second"},
      {s + 2, 150, CDecorationPanel::kStripLightColor, "its light line"},
      {W - 1, 150, Qt::black, "the right edge"},
      {W - 2, 150, Qt::black, "its second line"},
      {W - 1, 0, kParentColour, "the upper corner"},
      {W - 1, H - 1, kParentColour, "the lower corner"},
  };
  for (const Pixel& px : pixels)
    EXPECT_EQ(face.pixelColor(px.x, px.y), px.colour) << px.what << " at " << px.x << "," << px.y;
  // The bands tile the top 8 and the bottom 9 rows, not the main area's colour.
  const QImage upper = p.panel->picture(CDecorationPanel::kUpperDecoration).toImage();
  const QImage lower = p.panel->picture(CDecorationPanel::kLowerDecoration).toImage();
  // The tiles are 8 pixels wide and start at column 0, so face column 17 is column 1 of the third
  // tile (17 = 2 * 8 + 1).
  for (int y = 0; y < 8; ++y) EXPECT_EQ(face.pixelColor(17, y), upper.pixelColor(1, y)) << y;
  for (int y = 0; y < 9; ++y)
    EXPECT_EQ(face.pixelColor(17, H - 9 + y), lower.pixelColor(1, y)) << "anchored at H - 9";
}

TEST(DecorationPanel, TheStoreSwitchGuardsShowOnlyWithStoreSwVisible) {
  Panel p;
  // Taken from the picture instead of a fixed colour, so redrawing the guard does not break the
  // test as long as its slot still differs from the strip.
  const QColor slot = p.panel->picture(CDecorationPanel::kSwitchGuard).toImage().pixelColor(20, 10);
  QImage face = p.grab();
  for (int top : CDecorationPanel::kGuardTops) EXPECT_EQ(guardSlot(face, top), slot) << top;
  for (int top : CDecorationPanel::kStoreGuardTops)
    EXPECT_EQ(guardSlot(face, top), p.panel->area2BGColor()) << top;
  p.panel->setStoreSwVisible(2);
  EXPECT_TRUE(p.panel->storeSwVisible()) << "any non-zero value";
  face = p.grab();
  for (int top : CDecorationPanel::kStoreGuardTops) EXPECT_EQ(guardSlot(face, top), slot) << top;
  p.panel->setStoreSwHidden(true);
  EXPECT_FALSE(p.panel->storeSwVisible());
  // The guards are hidden already, so this checks that zero does not bring them back.
  p.panel->setStoreSwVisible(0);
  EXPECT_FALSE(p.panel->storeSwVisible());
}

TEST(DecorationPanel, WithoutTheStripOnlyTheBandsAndTheEdgeLineAreOnTheRight) {
  Panel p;
  p.panel->setArea2visible(false);
  const QImage face = p.grab();
  const QColor main = p.panel->area1BGColor();
  // Columns 263 to 318 cover everything the strip and its lines would occupy, leaving out the last
  // column with its black edge. Row H - 10 is 290, the last one above the lower band.
  for (int x = W - 57; x < W - 1; ++x) {
    for (int y : {20, 100, 200, H - 10}) EXPECT_EQ(face.pixelColor(x, y), main) << x << "," << y;
  }
  EXPECT_EQ(face.pixelColor(W - 1, 150), QColor(Qt::black));
  EXPECT_EQ(face.pixelColor(W - 1, 0), QColor(Qt::black)) << "no corner points";
}

TEST(DecorationPanel, FollowsItsParentOnlyWithAlignClient) {
  Panel p;
  p.panel->setGeometry(5, 5, 100, 100);
  p.parent.resize(500, 400);
  EXPECT_EQ(p.panel->geometry(), QRect(5, 5, 100, 100));
  p.panel->setAlignClient(true);
  EXPECT_EQ(p.panel->geometry(), QRect(0, 0, 500, 400)) << "at once";
  p.parent.resize(640, 420);
  EXPECT_EQ(p.panel->size(), QSize(640, 420));
  // Switching the following off restores no earlier geometry: the panel keeps the 640 by 420 it
  // last took from the parent.
  p.panel->setAlignClient(false);
  p.parent.resize(300, 300);
  EXPECT_EQ(p.panel->size(), QSize(640, 420));
}

TEST(DecorationPanel, ALeftPressIsReported) {
  Panel p;
  // The spy's count accumulates, so the final 1 also confirms that the right press added nothing.
  QSignalSpy pressed(p.panel, &CDecorationPanel::mousePressed);
  QTest::mousePress(p.panel, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(pressed.size(), 0);
  QTest::mousePress(p.panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(pressed.size(), 1);
}

}  // namespace
