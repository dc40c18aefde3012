// The send bar: its size from the bar image, the range from the model, a press that jumps to
// the pointer, and the value text shown only while pressed.
#include <testsupport/control_fixture.h>

#include <widgets/aux_bar.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>

namespace {

using namespace controltest;

// The bar is a member without a parent and is bound directly as the root. Its address is set in
// SetUp, so a test only has to call bindControls.
class AuxBarTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    bar.setThumbImage(widgets::loadControlPixmap(QStringLiteral("CHax_3-2.png")));
    bar.setNamedAddress(QStringLiteral("FEkInputAUX/kAUX1Level"));
  }
  CAux bar;
};

TEST_F(AuxBarTest, TheBarTakesItsImagesSizeAndItsParametersRange) {
  EXPECT_EQ(bar.size(), QSize(43, 5));
  EXPECT_EQ(bar.minimumSize(), QSize(43, 5)) << "fixed";
  EXPECT_EQ(bar.numDefaultKind(), 2) << "default and alternative default by click";
  EXPECT_EQ(bar.maxValue(), 99) << "the toolkit's range until connected";
  // Stored before binding, so the 700 checked below is read from the model when the bar connects.
  editorStores(mem::kInputAUX, mem::kAUX1Level, 5, 700);
  bindControls(*api, &bar, 5);
  EXPECT_EQ(bar.minValue(), 0);
  EXPECT_EQ(bar.maxValue(), 1023);
  EXPECT_EQ(bar.value(), 700);
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  // Settling after the first message gives a stray second one time to arrive before the exact
  // count.
  settle();
  EXPECT_EQ(transport->count(), 1u) << "only the value stored above";
}

TEST_F(AuxBarTest, APressJumpsToThePointerAndTheTextShowsUntilRelease) {
  bindControls(*api, &bar, 5);
  settle();
  transport->clear();
  QSignalSpy begin(&bar, &CAux::alternativeDisplayBegin);
  QSignalSpy end(&bar, &CAux::alternativeDisplayEnd);
  QSignalSpy texts(&bar, &CAux::textualValueChange);
  // Has the limits the model gives the bar, and converts over 43 pixels, the image's width, to get
  // the expected values.
  const TRangeControl range(0, 1023, 1, 10, 0);

  press(&bar, QPoint(30, 2));
  EXPECT_EQ(bar.value(), range.valueFromPosition(30, 43)) << "at once";
  EXPECT_EQ(begin.count(), 1);
  ASSERT_EQ(texts.count(), 1);
  QString want;
  QPixmap image;
  (void)api->getDisplayStringForValue(5, bar.tableId(), want, image, bar.value(), 0);
  EXPECT_EQ(texts.last().at(0).toString(), want);

  move(&bar, QPoint(10, 2));
  EXPECT_EQ(bar.value(), range.valueFromPosition(10, 43));
  // Column 12 differs from the last move's 10, so the value must come from the release point.
  release(&bar, QPoint(12, 2));
  EXPECT_EQ(bar.value(), range.valueFromPosition(12, 43));
  EXPECT_EQ(end.count(), 1);
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Level, 5), range.valueFromPosition(12, 43));

  // After the release neither refreshes nor other buttons bring the text or the end again.
  const int shown = static_cast<int>(texts.count());
  // A change from the console refreshes the bar after the release; it must take the 300 without
  // sending its text.
  consoleStores(mem::kInputAUX, mem::kAUX1Level, 5, 300);
  settle();
  press(&bar, QPoint(40, 2), Qt::RightButton);
  release(&bar, QPoint(40, 2), Qt::RightButton);
  // A right press at column 40 would give a value near the maximum if it moved the bar.
  EXPECT_EQ(bar.value(), 300);
  EXPECT_EQ(texts.count(), shown);
  EXPECT_EQ(end.count(), 1);
}

TEST_F(AuxBarTest, TheBarShowsItsImageUpToTheValue) {
  QWidget window;
  window.resize(60, 20);
  bar.setParent(&window);
  bar.move(5, 5);
  bindControls(*api, &bar, 5);
  editorStores(mem::kInputAUX, mem::kAUX1Level, 5, 0);
  settle();
  const QImage empty = bar.grab().toImage();
  editorStores(mem::kInputAUX, mem::kAUX1Level, 5, 1023);
  settle();
  const QImage full = bar.grab().toImage();
  const QImage image = bar.thumbImage().toImage();
  // Column 40 is close to the right end of the 43 pixel bar, so it is covered at 1023 and bare at
  // 0.
  EXPECT_EQ(full.pixel(40, 2), image.pixel(40, 2)) << "the whole bar at the maximum";
  EXPECT_NE(empty.pixel(40, 2), image.pixel(40, 2)) << "none of it at the minimum";
  // The window is destroyed at the end of this body and deletes its children, but the bar is a
  // member of the fixture, so it has to be detached first. An ASSERT added above would return
  // early and skip this.
  bar.setParent(nullptr);
}

}  // namespace
