// The image combo box with its pop-up list (the closed picture, where the list opens, choosing
// with the mouse and the keys, closing it) and the surround-mode panel (the frame of each mode).
#include "buttons_fixture.h"

#include <effectcontrols/combo_box_images.h>
#include <effectcontrols/surround_panel2.h>

#include <QTest>

namespace {

using namespace buttontest;
using namespace controltest;

// Tests the image combo box, its pop-up list and the surround panel by recognising pictures
// through colour: a strip's frames have one plain colour each, so the centre pixel of a grabbed
// widget tells its frame, or -1 for no match. The combo tests share a fixture that shows an active
// window with a three-item box and keeps a pointer to its list. They drive both with mouse and key
// events and read back the item, the signals and the pixels. The panel test needs no window.
int centreFrame(const QWidget& w, int frames) {
  const QImage face = const_cast<QWidget&>(w).grab().toImage();
  const QRgb c = face.pixel(face.width() / 2, face.height() / 2);
  for (int k = 0; k < frames; ++k)
    if (qRgb(qRed(c), qGreen(c), qBlue(c)) == ImageFolder::colourOf(k).rgb()) return k;
  return -1;
}

class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(120, 120);
    combo = new CComboBoxImages(window.get());
    combo->setGeometry(30, 20, 40, 12);
    // Six rows of 12 pixels make three items, since an item takes two rows of the strip.
    combo->setItemImage(strip(6, QSize(40, 12)));
    window->show();
    window->activateWindow();
    // Focus and key handling depend on an active window. A fatal failure here makes GoogleTest
    // skip the test body, so list is not used while still null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    list = combo->popupList();
  }
  // The assertion ends this helper only; the calling test runs on after a failure.
  void open() {
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(list->isVisible());
  }
  // Moves the pointer over row i of the open list.
  void hover(int row) {
    // Row r covers y from 12r to 12r + 11, so 12r + 5 is well inside it. The event goes straight
    // to the list, and the real pointer plays no part.
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 12 * row + 5), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &over);
  }

  std::unique_ptr<QWidget> window;
  CComboBoxImages* combo = nullptr;
  ComboPopup* list = nullptr;
};

TEST_F(ComboBoxTest, TheClosedBoxShowsTheOddRowOfItsItem) {
  EXPECT_EQ(combo->count(), 3);
  for (int item : {0, 1, 2}) {
    combo->setCurrentItem(item);
    // Items 0, 1 and 2 show frames 1, 3 and 5.
    EXPECT_EQ(centreFrame(*combo, 6), 2 * item + 1) << "item " << item;
  }
  // Created after the loop, so the count holds just the signals of the two refused calls.
  QSignalSpy changed(combo, &CComboBoxImages::changed);
  combo->setCurrentItem(3);
  combo->setCurrentItem(-1);
  EXPECT_EQ(combo->currentItem(), 2) << "an item the list has not is refused";
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(ComboBoxTest, TheListOpensBelowTheBoxAndThreePixelsWider) {
  open();
  // The list starts on the box's last pixel row, overlapping it by one pixel.
  const QPoint below = combo->mapToGlobal(QPoint(0, combo->height() - 1));
  EXPECT_EQ(list->geometry().topLeft(), below);
  EXPECT_EQ(list->width(), combo->width() + 3);
  // Three items of 12 pixels plus 3, which is 39.
  EXPECT_EQ(list->height(), 6 * 12 / 2 + 3);
  EXPECT_EQ(list->count(), 3);
}

TEST_F(ComboBoxTest, AClickOnARowChoosesItAndOneOutsideRecommitsTheItem) {
  QSignalSpy activated(combo, &CComboBoxImages::activated);
  QSignalSpy changed(combo, &CComboBoxImages::changed);
  open();
  // y is 28, inside the third row (24 to 35).
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, 12 * 2 + 4));
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(combo->currentItem(), 2);
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.last().at(0).toInt(), 2);
  EXPECT_TRUE(combo->hasFocus());

  open();
  // y is 200, far below the 39 pixels of the list; the event is still delivered to it.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, 200));
  EXPECT_FALSE(list->isVisible()) << "a click outside every row closes the list";
  EXPECT_EQ(combo->currentItem(), 2);
  EXPECT_EQ(activated.count(), 2);
  // The second commit kept item 2 and yet signalled changed, so receivers must expect it without a
  // new value.
  EXPECT_EQ(changed.count(), 2);

  // A right press: nothing inside a row, closed outside them.
  open();
  QTest::mouseClick(list, Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_TRUE(list->isVisible());
  QTest::mouseClick(list, Qt::RightButton, {}, QPoint(10, 200));
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(activated.count(), 2);
}

TEST_F(ComboBoxTest, UpAndDownWrapInTheListAndReturnCommits) {
  QSignalSpy activated(combo, &CComboBoxImages::activated);
  open();
  // Puts the list on a known row, so that the next key must wrap.
  hover(0);
  EXPECT_EQ(list->current(), 0);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->current(), 2) << "from the first row to the third";
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->current(), 0) << "from the third row to the first";
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(combo->currentItem(), 1);
  ASSERT_EQ(activated.count(), 1);

  open();
  // Moves the list's row away from the box's item 1; an Escape that committed would then show as
  // item 2.
  hover(2);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(combo->currentItem(), 1) << "Escape chooses nothing";
  EXPECT_EQ(activated.count(), 1);
}

// The keys on the closed box choose at once, as the list does.
TEST_F(ComboBoxTest, UpAndDownOnTheClosedBoxChooseTheNextItem) {
  QSignalSpy activated(combo, &CComboBoxImages::activated);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentItem(), 1);
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.last().at(0).toInt(), 1);
  QTest::keyClick(combo, Qt::Key_Down);
  // A third press at item 2 changes nothing: the closed box stops at its ends, where the open list
  // wraps.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentItem(), 2) << "not past the last item";
  for (int i = 0; i < 3; ++i) QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->currentItem(), 0);
  EXPECT_EQ(centreFrame(*combo, 6), 1);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_TRUE(list->isVisible());
}

TEST_F(ComboBoxTest, AnImageOfFewerRowsHasFewerItems) {
  combo->setItemImage(strip(4, QSize(40, 12)));
  EXPECT_EQ(combo->count(), 2);
  combo->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentItem(), 1) << "not past the last of two items";
  open();
  EXPECT_EQ(list->count(), 2);
}

TEST_F(ComboBoxTest, EachRowOfTheListEndsAtItsLastPixel) {
  open();
  const struct {
    // Pairs on both sides of each border: 11 and 12, 23 and 24, 35 and 36. The last one lies in
    // the list's extra 3 pixels and belongs to no row.
    int y, row;
  } cases[] = {{0, 0}, {11, 0}, {12, 1}, {23, 1}, {24, 2}, {35, 2}, {36, -1}};
  for (auto c : cases) {
    QMouseEvent over(QEvent::MouseMove, QPointF(5, c.y), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list, &over);
    EXPECT_EQ(list->current(), c.row) << "at " << c.y;
  }
}

TEST_F(ComboBoxTest, TheOpenListMarksTheChosenItem) {
  combo->setCurrentItem(1);
  open();
  const QImage face = list->grab().toImage();
  // Taken from the list's own palette, so the test holds under any desktop colours.
  const QColor marked = list->palette().color(QPalette::Highlight).darker(200);
  const QColor plain = list->palette().color(QPalette::Button);
  EXPECT_EQ(face.pixelColor(3, 12 * 1 + 3), marked);
  EXPECT_EQ(face.pixelColor(3, 12 * 0 + 3), plain);
  EXPECT_EQ(face.pixelColor(3, 12 * 2 + 3), plain);
}

TEST_F(ComboBoxTest, AnImageOfMoreRowsStillHasThreeItems) {
  // Ten rows would make five pairs, but the box stops at three items.
  combo->setItemImage(strip(10, QSize(40, 12)));
  EXPECT_EQ(combo->count(), 3);
  for (int i = 0; i < 5; ++i) QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentItem(), 2);
  open();
  EXPECT_EQ(list->count(), 3);
  hover(4);
  EXPECT_EQ(list->current(), -1) << "the fourth and fifth rows are no items";
}

// ---- The surround-mode panel -----------------------------------------------------------------

TEST(SurroundPanel, EachModeShowsItsFrameAndOtherValuesKeepThePicture) {
  CSurroundPanel2 panel;
  panel.setImage(strip(3, QSize(118, 125)));
  EXPECT_EQ(panel.size(), QSize(118, 125));
  QSignalSpy is61(&panel, &CSurroundPanel2::is61CH);
  // Frames do not follow the mode numbers: 1 shows frame 0, 0 and 2 share frame 1, and 3 shows
  // frame 2. The values 7 and -1 keep frame 2 from the mode before them, yet still signal that the
  // mode is not 6.1.
  const struct {
    int mode;
    int frame;
    bool six;
  } cases[] = {{0, 1, false}, {1, 0, false},  {2, 1, false}, {3, 2, true},
               {7, 2, false}, {-1, 2, false}, {1, 0, false}};
  for (const auto& c : cases) {
    panel.changeSurroundMode(c.mode);
    EXPECT_EQ(shownFrame(panel, 3), c.frame) << "mode " << c.mode;
    ASSERT_FALSE(is61.isEmpty());
    EXPECT_EQ(is61.last().at(0).toBool(), c.six) << "mode " << c.mode;
  }
  EXPECT_EQ(panel.sorroundMode(), CSurroundPanel2::T3_1Channel);
  // A frame the strip has not draws nothing.
  panel.setIndex31(3);
  panel.changeSurroundMode(1);
  EXPECT_EQ(shownFrame(panel, 3), -1);
  // Nor does a strip of no frames, which keeps the panel's size.
  panel.setnSubImages(0);
  // The count is set before the image, so the strip is installed with zero frames.
  panel.setImage(strip(3, QSize(118, 125)));
  EXPECT_EQ(panel.size(), QSize(118, 125));
  EXPECT_EQ(shownFrame(panel, 3), -1);
}

}  // namespace
