// The high-precision knob: its angles and frames, its images, and bound to a live model its
// refresh, the process actions, the EQ tables, the value texts, the companion and the
// alternative parameter.
#include "dial_angles.h"
#include "effect_fixture.h"

#include <testsupport/image_folder.h>

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/dial_switch.h>

#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <thread>

namespace {

using namespace controltest;
using namespace effecttest;

constexpr const char* kStrip = "CH_19_strip.png";  // 37 x 37, 31 frames stacked
constexpr int kUnit = 1;
// An effect parameter of 0..100 (the unit's default type).
const QString kLevelAddress = QStringLiteral("FEkEffect/kEffectParam6");
// Must name the same parameter as kLevelAddress: the address binds the knob, while this number is
// what the tests store to and read back from the model. If only one of the two changes, the knob
// watches one parameter and the expectations look at another.
constexpr int kLevel = effectParam(6);

// Builds an unbound knob on the strip, owned by the caller. The 31 sub-images are the rows of the
// strip, so the valid frames run from 0 to 30.
std::unique_ptr<CDialHighPrecision> stripDial() {
  auto dial = std::make_unique<CDialHighPrecision>();
  dial->setImageList(QString::fromLatin1(kStrip));
  dial->setnSubImages(31);
  dial->setImageLookup(true);
  return dial;
}

TEST(DialSettings, TheAnglesAreStoredNormalised) {
  CDialHighPrecision dial;
  EXPECT_EQ(dial.minDegree(), -135.0);
  EXPECT_EQ(dial.maxDegree(), 135.0);
  // Angles are kept above -180 and up to 180 inclusive, by whole turns: 190 - 360 = -170 and 540 -
  // 360 = 180. The two names of the bottom collapse into one, so -180 is stored as 180.
  const struct {
    double in, stored;
  } cases[] = {{-180, 180}, {180, 180}, {190, -170}, {540, 180}, {-30, -30}};
  for (auto c : cases) {
    dial.setMinDegree(c.in);
    dial.setMaxDegree(c.in);
    EXPECT_EQ(dial.minDegree(), c.stored) << c.in;
    EXPECT_EQ(dial.maxDegree(), c.stored) << c.in;
  }
}

TEST(DialSettings, UntilItsFirstRefreshTheKnobHoldsTheUnsetRange) {
  CDialHighPrecision dial;
  EXPECT_EQ(dial.minValue(), TParamControl::kUnsetMinimum);
  EXPECT_EQ(dial.maxValue(), TParamControl::kUnsetMaximum);
  EXPECT_EQ(dial.value(), TParamControl::kUnsetMinimum);
  EXPECT_EQ(dial.pageStep(), 10);
  EXPECT_EQ(dial.focusPolicy(), Qt::ClickFocus);
  // The unset value equals the unset minimum, so the knob stands on its lower limit, -135 degrees,
  // before any model has given it a range.
  EXPECT_DOUBLE_EQ(dial.angleOfValue(dial.value()), -135.0);
  // Without images: the plain size, and nothing drawn.
  EXPECT_EQ(dial.sizeHint(), QSize(40, 30));
  EXPECT_EQ(dial.currentIndex(), -1);
  dial.resize(40, 30);
  const QImage face = dial.lookupPixmapInCache().toImage();
  EXPECT_EQ(face.pixelColor(20, 15).alpha(), 0);
}

TEST(DialSettings, AGridImageFixesTheKnobToOneCell) {
  ImageFolder folder;
  // The cell is the image divided by columns and rows: 100 / 2 = 50 wide and 250 / 5 = 50 high.
  // That is the size the knob takes once the list is set.
  const QString grid = folder.add(QStringLiteral("grid.png"), Qt::red, QSize(100, 250));
  CDialHighPrecision dial;
  dial.setPathPrefix(folder.prefix());
  dial.setnImageCategories(2);
  dial.setnSubImages(5);
  dial.setImageLookup(true);
  dial.setImageList(grid);
  EXPECT_EQ(dial.size(), QSize(50, 50));
  EXPECT_EQ(dial.currentImage(), -1) << "two columns: none chosen yet";
  dial.setCurrentImage(2);
  EXPECT_EQ(dial.currentImage(), -1) << "past the columns";
  dial.setCurrentImage(1);
  EXPECT_EQ(dial.currentImage(), 1);
  // Nine is 1001 in binary, and its low three bits leave 1. The grid then has a single column, so
  // the current image moves to 0, although column 1 was chosen before.
  dial.setnImageCategories(9);
  EXPECT_EQ(dial.nImageCategories(), 1) << "kept in three bits";
  EXPECT_EQ(dial.currentImage(), 0) << "one column is chosen by itself";
}

// The frame of a value: its share of the strip, the last one at the maximum; the attenuator's
// scale with tblLookup 4; nothing to divide by in an empty range or strip.
TEST(DialSettings, TheFrameIsTheValuesShareOfTheStrip) {
  const auto dial = stripDial();
  // Value 50 of 0..100 is half way and shows 15, the middle of frames 0..30; 0 on -63..63 is half
  // way as well, because the share is counted from the minimum. The range 5..5 has no span to
  // divide by and rests on frame 0.
  const struct {
    int minimum, maximum, value, frame;
  } plain[] = {{0, 100, 0, 0},   {0, 100, 50, 15}, {0, 100, 99, 30}, {0, 100, 100, 30},
               {-63, 63, 0, 15}, {5, 5, 5, 0},     {0, 1, 1, 30},    {0, 30, 30, 30}};
  for (auto c : plain) {
    dial->setRange(c.minimum, c.maximum);
    dial->setValue(c.value);
    EXPECT_EQ(dial->currentIndex(), c.frame) << c.minimum << ".." << c.maximum << " @" << c.value;
  }
  dial->setTblLookup(CDialHighPrecision::kAttenuator);
  // Zero sits on frame 24 and the six frames above it share the positive part of the range: 60 of
  // 120 is half, so 24 + 3 = 27, and 3 of 5 gives 3.6 frames, also 27. Below zero the value itself
  // decides: -300 shows frame 15 whether the range is -960..120 or -300..0, where it is the
  // minimum.
  const struct {
    int minimum, maximum, value, frame;
  } attenuator[] = {{-960, 120, -960, 0}, {-960, 120, -300, 15}, {-960, 120, -150, 20},
                    {-960, 120, 0, 24},   {-960, 120, 60, 27},   {-960, 120, 120, 30},
                    {-960, 5, 3, 27},     {-300, 0, -300, 15}};
  for (auto c : attenuator) {
    dial->setRange(c.minimum, c.maximum);
    dial->setValue(c.value);
    EXPECT_EQ(dial->currentIndex(), c.frame) << "attenuator " << c.maximum << " @" << c.value;
  }
  // A strip shorter than the attenuator's scale holds its upper marks on the last frame.
  dial->setnSubImages(10);
  dial->setRange(-960, 120);
  // On the full strip zero belongs to frame 24, which ten frames do not have. Both 0 and 120
  // therefore show frame 9, the last row, instead of pointing below the picture.
  const struct {
    int value, frame;
  } shortStrip[] = {{-960, 0}, {0, 9}, {120, 9}};
  for (auto c : shortStrip) {
    dial->setValue(c.value);
    EXPECT_EQ(dial->currentIndex(), c.frame) << "ten frames @" << c.value;
  }
  // This knob was never given a number of sub-images. Its index is -1, no frame at all, which
  // differs from frame 0, the answer for an empty range on a real strip.
  CDialHighPrecision empty;
  empty.setImageLookup(true);
  empty.setRange(0, 10);
  EXPECT_EQ(empty.currentIndex(), -1) << "no rows";
}

// Until a column is chosen a grid of two columns shows its first.
TEST(DialSettings, AGridWithoutAChosenColumnShowsItsFirst) {
  QTemporaryDir dir;
  QImage columns(100, 250, QImage::Format_RGB32);
  columns.fill(Qt::red);
  {
    // The inner block ends the painter before the image is saved; a painter still active on the
    // image could leave the blue column unfinished in the file.
    QPainter painter(&columns);
    painter.fillRect(50, 0, 50, 250, Qt::blue);
  }
  ASSERT_TRUE(columns.save(dir.filePath(QStringLiteral("columns.png"))));
  CDialHighPrecision dial;
  dial.setPathPrefix(dir.path() + QLatin1Char('/'));
  dial.setnImageCategories(2);
  dial.setnSubImages(5);
  dial.setImageLookup(true);
  dial.setImageList(QStringLiteral("columns.png"));
  ASSERT_EQ(dial.currentImage(), -1);
  // The cell is 50 x 50, so pixel (25, 25) is its middle. Red means the left column was cut out,
  // blue the right one, which starts at x = 50 in the picture.
  EXPECT_EQ(dial.lookupPixmapInCache().toImage().pixelColor(25, 25), QColor(Qt::red));
  dial.setCurrentImage(1);
  EXPECT_EQ(dial.lookupPixmapInCache().toImage().pixelColor(25, 25), QColor(Qt::blue));
}

TEST(DialSettings, TheFaceIsTheValuesCellAndTheDisabledPictureWhenDisabled) {
  const auto dial = stripDial();
  // With 0..30 on 31 frames each value is its own frame, so value 12 must show the cell that
  // starts at y = 37 * 12 = 444.
  dial->setRange(0, 30);
  dial->setValue(12);
  const QImage strip = widgets::loadControlPixmap(QString::fromLatin1(kStrip)).toImage();
  ASSERT_EQ(dial->size(), QSize(37, 37));
  // Images compare equal only in the same format, so the rendered face is converted to the format
  // of the strip first.
  const QImage face = dial->lookupPixmapInCache().toImage().convertToFormat(strip.format());
  EXPECT_EQ(face, strip.copy(0, 37 * 12, 37, 37));

  QPixmap grey(37, 37);
  grey.fill(Qt::darkGray);
  dial->setDisabledState(grey);
  // The face drawn follows: disabling renders the disabled picture in place of the cell.
  EXPECT_EQ(dial->grab().toImage().convertToFormat(strip.format()), strip.copy(0, 37 * 12, 37, 37));
  dial->setEnabled(false);
  EXPECT_EQ(dial->lookupPixmapInCache().toImage().pixelColor(18, 18), QColor(Qt::darkGray));
  EXPECT_EQ(dial->grab().toImage().pixelColor(18, 18), QColor(Qt::darkGray));
}

TEST(DialSettings, TheSameImageListAgainRendersNothing) {
  const auto dial = stripDial();
  // The counter is compared with its state after the setup, which may have rendered already.
  // Setting an equal list or an equal prefix must leave it alone.
  const int before = dial->faceRenderings();
  dial->setImageList(QString::fromLatin1(kStrip));
  dial->setPathPrefix(dial->pathPrefix());
  EXPECT_EQ(dial->faceRenderings(), before);
  dial->setImageList(QString::fromLatin1(kStrip) + QStringLiteral(";"));
  EXPECT_EQ(dial->imageList(), QString::fromLatin1(kStrip)) << "held without its empty names";
}

class DialTest : public EffectFixture {
 protected:
  // Asks the model for the text of a value through the same display table the knob uses. Tests
  // compare against this instead of a fixed string, so they check that the knob shows what the
  // model would say, whatever the wording is.
  QString consoleText(int w, int table, int value) const {
    QString text;
    QPixmap image;
    (void)api->getDisplayStringForValue(w, table, text, image, value, 0);
    return text;
  }
};

TEST_F(DialTest, ARefreshFollowsTheModelAndWritesNothing) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  // The value is stored and the spies are attached before the knob is assigned to its channel,
  // because the assignment itself makes the first refresh. A spy attached later would miss the
  // signals checked below.
  effectStores(kUnit, kLevel, 70);
  QSignalSpy texts(&dial, &CDialHighPrecision::textualValueChange);
  QSignalSpy stored(&dial, &CDialHighPrecision::memoryAPIValueChange);
  api->assignServerChannel(&dial, kUnit);
  EXPECT_EQ(dial.minValue(), 0);
  EXPECT_EQ(dial.maxValue(), 100);
  EXPECT_EQ(dial.value(), 70);
  ASSERT_FALSE(stored.isEmpty());
  EXPECT_EQ(stored.last().at(0).toInt(), 70);
  EXPECT_EQ(lastText(texts), consoleText(kUnit, dial.tableId(), 70));

  consoleStores(mem::kEffect, kLevel, kUnit, 20);
  settle();
  EXPECT_EQ(dial.value(), 20);
  // The same value again emits nothing; a reload emits it once more.
  texts.clear();
  dial.process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_TRUE(texts.isEmpty());
  dial.reloadMemoryAPIValues();
  EXPECT_EQ(texts.count(), 1);
  EXPECT_TRUE(writes().empty()) << writes().front();
}

TEST_F(DialTest, OffTheGuiThreadARefreshIsOnlyPosted) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  api->assignServerChannel(&dial, kUnit);
  // The store is left unsettled on purpose, so that the refresh from the other thread is what is
  // examined. That thread is joined before the value is read, and the knob may still not show 33:
  // the work waits in the queue until runPosted delivers it on this thread.
  sceneStores(mem::kEffect, kLevel, kUnit, 33);
  std::thread other([&] { dial.process(nullptr, TMemProxyBasic::kRefresh, 0); });
  other.join();
  EXPECT_NE(dial.value(), 33);
  runPosted();
  EXPECT_EQ(dial.value(), 33);
}

TEST_F(DialTest, DefaultsPasteAndCopyGoThroughTheModel) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 80);
  api->assignServerChannel(&dial, kUnit);
  const long fallback = api->getIndParamDefault(mem::kEffect, kLevel, kUnit);

  // Copy: a record of the stored value, nothing written.
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  // The action's byte pointer carries the address of a QDataStream here, hence the cast. The
  // stream has to outlive the call and must be of the direction the action needs: writing for a
  // copy, reading for a paste.
  dial.process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  EXPECT_TRUE(writes().empty());

  dial.process(nullptr, TMemProxyBasic::kDefault, 0);
  EXPECT_EQ(effectValue(kUnit, kLevel), fallback);
  // Without an alternative default the default is taken.
  effectStores(kUnit, kLevel, 80);
  dial.process(nullptr, TMemProxyBasic::kAltDefault, 0);
  EXPECT_EQ(effectValue(kUnit, kLevel), fallback);

  // The copy left the buffer at its end. Without going back to the start the paste would find no
  // record to read.
  buffer.seek(0);
  QDataStream in(&buffer);
  dial.process(reinterpret_cast<const UINT8*>(&in), TMemProxyBasic::kPaste, 0);
  EXPECT_EQ(effectValue(kUnit, kLevel), 80) << "the copied value pasted back";
  EXPECT_EQ(dial.value(), 80);
}

TEST_F(DialTest, TheLowEqTableShowsTheLastQAtPositionZeroAndWritesItBack) {
  CDialHighPrecision dial;
  dial.setTblLookup(CDialHighPrecision::kLowEq);
  dial.setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowQ"));
  // Position 0 of this table stands for the last Q, not for a stored 0: the stored 44 is shown as
  // position 0. Turning to position 1 writes 0 to the model, and going back to position 0 writes
  // 44 again, so the knob has to remember the value while the model no longer holds it.
  consoleStores(mem::kInputEQ, mem::kEQLowQ, 2, 44);
  api->assignServerChannel(&dial, 2);
  EXPECT_EQ(dial.maxValue(), CDialHighPrecision::kEqPositions);
  EXPECT_EQ(dial.value(), 0);
  EXPECT_TRUE(writes().empty());
  dial.setValue(1);
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQLowQ, 2), 0);
  dial.setValue(0);
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQLowQ, 2), 44);
}

TEST_F(DialTest, TheFortyTableHoldsTheKnobAtForty) {
  CDialHighPrecision dial;
  dial.setTblLookup(CDialHighPrecision::kMax40);
  dial.setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 30);
  api->assignServerChannel(&dial, kUnit);
  EXPECT_EQ(dial.maxValue(), 40);
  EXPECT_EQ(dial.value(), 30);
}

TEST_F(DialTest, ATableOnAWiderRangeStaysInsideTheTable) {
  // An EQ table on a parameter of 0..100: values past the table's end read its last entry.
  CDialHighPrecision dial;
  dial.setTblLookup(CDialHighPrecision::kHighEq);
  dial.setNamedAddress(kLevelAddress);
  // The parameter allows 100, which lies beyond the table. The knob rests on its last position and
  // the signal carries 42, the value of that position, while the 100 in the model is left as it
  // is.
  effectStores(kUnit, kLevel, 100);
  QSignalSpy emitted(&dial, &CDialHighPrecision::memoryAPIValueChange);
  api->assignServerChannel(&dial, kUnit);
  EXPECT_EQ(dial.maxValue(), CDialHighPrecision::kEqPositions);
  EXPECT_EQ(dial.value(), CDialHighPrecision::kEqPositions);
  // A refresh tells the value the knob's position stands for; it writes nothing.
  ASSERT_FALSE(emitted.isEmpty());
  EXPECT_EQ(emitted.last().at(0).toInt(), 42);
  EXPECT_TRUE(writes().empty());

  // On a parameter that starts below zero the table is read from the parameter's minimum.
  CDialHighPrecision pan;
  pan.setTblLookup(CDialHighPrecision::kHighEq);
  pan.setNamedAddress(QStringLiteral("FEkInputChannelPan/kChannelPan"));
  editorStores(mem::kInputChannelPan, mem::kChannelPan, 3, -60);
  api->assignServerChannel(&pan, 3);
  ASSERT_EQ(pan.minValue(), -63);
  EXPECT_EQ(pan.value(), 4) << "3 above the minimum: the table's fourth position";
}

// The model clamps what the knob asks for: the value it kept is what the knob tells.
TEST_F(DialTest, AValueTheModelClampsIsToldAsTheModelKeptIt) {
  CDialHighPrecision dial;
  dial.setTblLookup(CDialHighPrecision::kMax40);
  dial.setNamedAddress(QStringLiteral("FEkEffect/kEffectParam5"));  // 0..10
  effectStores(kUnit, effectParam(5), 4);
  QSignalSpy emitted(&dial, &CDialHighPrecision::memoryAPIValueChange);
  api->assignServerChannel(&dial, kUnit);
  ASSERT_EQ(dial.maxValue(), 40);
  // The table lets the knob turn to 40 although the parameter ends at 10, so 30 is accepted by the
  // widget and cut by the model. The signal has to carry the value read back, or listeners would
  // show a number the console does not have.
  dial.setValue(30);
  const long kept = effectValue(kUnit, effectParam(5));
  ASSERT_LE(kept, 10);
  ASSERT_FALSE(emitted.isEmpty());
  EXPECT_EQ(emitted.last().at(0).toInt(), kept);
}

// Table -3 reads decibels; its short texts (a hard knee and the knee's steps) belong to a range of
// 0..5 alone.
TEST_F(DialTest, TableMinusThreeShowsItsShortTextsOnlyOnARangeOfFive) {
  // The first and the last case store the same value, 0, under the same table. On 0..5 it reads
  // HARD and on 0..10 it reads 1dB, so only the range of the parameter can tell them apart.
  const struct {
    const char* address;
    int global, param, channel;
    long value;
    const char* text;
  } cases[] = {
      {"FEkInputComp/kCompKnee", mem::kInputComp, mem::kCompKnee, 2, 0, "HARD"},  // 0..5
      {"FEkInputComp/kCompKnee", mem::kInputComp, mem::kCompKnee, 2, 3, "3"},
      {"FEkEffect/kEffectParam5", mem::kEffect, effectParam(5), kUnit, 0, "1dB"},  // 0..10
  };
  for (const auto& c : cases) {
    CDialHighPrecision dial;
    dial.setTableId(-3);
    dial.setNamedAddress(QString::fromLatin1(c.address));
    editorStores(c.global, c.param, c.channel, c.value);
    settle();
    QSignalSpy texts(&dial, &CDialHighPrecision::textualValueChange);
    api->assignServerChannel(&dial, c.channel);
    EXPECT_EQ(lastText(texts), QString::fromLatin1(c.text)) << c.address << " @" << c.value;
  }
}

TEST_F(DialTest, ACompanionAtZeroReadsOffAndAClickTogglesIt) {
  CDialHighPrecision dial;
  dial.resize(41, 41);
  dial.setNamedAddress(kLevelAddress);
  dial.setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX1On"));
  effectStores(kUnit, kLevel, 40);
  QSignalSpy texts(&dial, &CDialHighPrecision::textualValueChange);
  QSignalSpy released(&dial, &CDialHighPrecision::dialReleased);
  api->assignServerChannel(&dial, kUnit);
  ASSERT_NE(dial.companion(), nullptr);
  // The knob is assigned to kUnit, but its companion belongs to an input channel and follows the
  // selected one. The companion's switch is therefore looked up under this channel and the level
  // under kUnit.
  const int selected = api->currentChannel();
  ASSERT_EQ(dial.companion()->getValue(), 1);

  clearWrites();
  // Press and release at the same point make a click without a drag. The click toggles the
  // companion from 1 to 0 and leaves the level at 40; only the text changes, to Off. The second
  // click below brings back the text of the value 40.
  press(&dial, QPoint(20, 5));
  release(&dial, QPoint(20, 5));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, selected), 0);
  for (const auto& w : writes()) EXPECT_NE(w.param, kLevel) << "the knob writes nothing of its own";
  EXPECT_EQ(effectValue(kUnit, kLevel), 40) << "the knob's own value stays";
  EXPECT_EQ(lastText(texts), QStringLiteral("Off"));
  EXPECT_EQ(released.count(), 1);
  press(&dial, QPoint(20, 5));
  release(&dial, QPoint(20, 5));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, selected), 1);
  EXPECT_EQ(lastText(texts), consoleText(kUnit, dial.tableId(), 40));
  dial.setAltNamedAddress(QString());
  EXPECT_EQ(dial.companion(), nullptr);
}

TEST_F(DialTest, TheAlternativeParameterReadsOnAndOff) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  dial.setAltAddress(mem::kEffectBypass);
  effectStores(kUnit, kLevel, 60);
  effectStores(kUnit, mem::kEffectBypass, 0);
  api->assignServerChannel(&dial, kUnit);
  // The spies are attached after the assignment, so the signals of the first refresh are not
  // counted and an empty spy really means that the switch of mode did nothing.
  QSignalSpy texts(&dial, &CDialHighPrecision::textualValueChange);
  QSignalSpy modes(&dial, &CDialHighPrecision::altAddressMode);
  // The mode it is in already: nothing is renewed.
  dial.changeAltAddressMode(false);
  EXPECT_TRUE(texts.isEmpty());
  EXPECT_TRUE(modes.isEmpty());

  dial.changeAltAddressMode(true);
  EXPECT_EQ(dial.maxValue(), 1);
  EXPECT_EQ(dial.value(), 0);
  EXPECT_EQ(lastText(texts), QStringLiteral("OFF"));
  ASSERT_FALSE(modes.isEmpty());
  EXPECT_TRUE(modes.last().at(0).toBool());
  texts.clear();
  dial.changeAltAddressMode(true);
  EXPECT_TRUE(texts.isEmpty());
  // In the alternative mode a step goes to the alternative parameter: the bypass becomes 1 while
  // the level stays 60. That is why switching back finds the old value.
  dial.addLine();
  EXPECT_EQ(lastText(texts), QStringLiteral("ON"));
  EXPECT_EQ(effectValue(kUnit, mem::kEffectBypass), 1);
  EXPECT_EQ(effectValue(kUnit, kLevel), 60);

  dial.changeAltAddressMode(false);
  EXPECT_EQ(dial.value(), 60);
  // An EQ table is the home parameter's: the alternative parameter keeps its own range.
  dial.setTblLookup(CDialHighPrecision::kHighEq);
  dial.changeAltAddressMode(true);
  EXPECT_EQ(dial.maxValue(), 1);
  dial.changeAltAddressMode(false);
  dial.setTblLookup(CDialHighPrecision::kNoLookup);
  dial.reloadMemoryAPIValues();
  EXPECT_EQ(dial.value(), 60);
  EXPECT_EQ(lastText(texts), consoleText(kUnit, dial.tableId(), 60));

  // A switch where the knob stays where it was renews the texts all the same.
  effectStores(kUnit, kLevel, 0);
  effectStores(kUnit, mem::kEffectBypass, 0);
  ASSERT_EQ(dial.value(), 0);
  dial.changeAltAddressMode(true);
  EXPECT_EQ(lastText(texts), QStringLiteral("OFF"));
  dial.changeAltAddressMode(false);
  EXPECT_EQ(lastText(texts), consoleText(kUnit, dial.tableId(), 0));
}

// Without an alternative parameter a switch of mode rebinds nothing: the next refresh renews the
// texts, once, though the value stayed.
TEST_F(DialTest, WithoutAnAlternativeParameterTheNextRefreshRenewsTheTexts) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 60);
  api->assignServerChannel(&dial, kUnit);
  QSignalSpy texts(&dial, &CDialHighPrecision::textualValueChange);
  // With nothing to rebind to, the knob keeps reading its home parameter and only the way of
  // reading changes: 60 is not zero, so the refresh says ON. The second refresh is silent because
  // the renewal is used up by the first.
  dial.changeAltAddressMode(true);
  EXPECT_TRUE(texts.isEmpty());
  dial.process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_EQ(lastText(texts), QStringLiteral("ON"));
  texts.clear();
  dial.process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_TRUE(texts.isEmpty());
  EXPECT_EQ(dial.value(), 60);
}

// The element's first parameter, number 0, serves as the alternative parameter too.
TEST_F(DialTest, TheAlternativeParameterMayBeTheElementsFirst) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  // Zero is a valid parameter number here. Code that took 0 to mean that no alternative is set
  // would leave the knob on the level, and the range, the value 65 and the step to 66 below would
  // all fail.
  dial.setAltAddress(0);
  effectStores(kUnit, kLevel, 60);
  effectStores(kUnit, 0, 65);  // the first letter of the unit's title, "A"
  api->assignServerChannel(&dial, kUnit);
  dial.changeAltAddressMode(true);
  EXPECT_EQ(dial.maxValue(), api->getIndParamMax(mem::kEffect, 0, kUnit));
  EXPECT_EQ(dial.value(), 65);
  dial.addLine();
  EXPECT_EQ(effectValue(kUnit, 0), 66);
  EXPECT_EQ(effectValue(kUnit, kLevel), 60);
}

// The knob with its refreshes counted.
struct TCountingDial : CDialHighPrecision {
  // Counts every action that reaches the knob, not refreshes alone. The test sets the counter back
  // to 0 after the assignment has settled, so only what the store causes is left in it.
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    ++refreshes;
    CDialHighPrecision::process(bytes, action, flags);
  }
  int refreshes = 0;
};

// With a sub-address offset the parameter that far on refreshes the knob too.
TEST_F(DialTest, ASubAddressParameterRefreshesTheKnob) {
  for (int offset : {0, 1}) {
    TCountingDial dial;
    dial.setNamedAddress(kLevelAddress);
    dial.setSubAddressOffset(offset);
    api->assignServerChannel(&dial, kUnit);
    settle();
    dial.refreshes = 0;
    // The store goes to the neighbour of the knob's own parameter: offset 1 reaches it, offset 0
    // means no second parameter. The value differs between the rounds, 7 and then 8, so that the
    // second store is a real change too.
    consoleStores(mem::kEffect, kLevel + 1, kUnit, 7 + offset);
    settle();
    EXPECT_EQ(dial.refreshes > 0, offset != 0) << "offset " << offset;
  }
}

TEST_F(DialTest, WheelAndKeysStepTheValue) {
  CDialHighPrecision dial;
  dial.setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 50);
  api->assignServerChannel(&dial, kUnit);
  // A notch is 120. Turns of 100 and -119 fall short of one and step nothing, while -240 gives two
  // steps down and 360 three steps up, from 49 to 52.
  const struct {
    int delta, value;
  } turns[] = {{-240, 48}, {100, 48}, {120, 49}, {-119, 49}, {360, 52}};
  for (auto t : turns) {
    wheel(&dial, t.delta);
    EXPECT_EQ(dial.value(), t.value) << t.delta;
  }
  // A sideways turn steps it too.
  wheel(&dial, -120, Qt::Horizontal);
  EXPECT_EQ(dial.value(), 51);
  wheel(&dial, 120, Qt::Horizontal);
  // The keys continue from 52, where the sideways turns left the knob, and each row starts from
  // the result of the one before, so their order matters. The page keys move by the page step of
  // 10: 52 to 62 and back.
  const struct {
    int key, value;
  } keys[] = {{Qt::Key_Left, 51},    {Qt::Key_Down, 50}, {Qt::Key_Right, 51},
              {Qt::Key_Up, 52},      {Qt::Key_PageUp, 62}, {Qt::Key_PageDown, 52},
              {Qt::Key_End, 100},    {Qt::Key_Home, 0}};
  for (auto k : keys) {
    QKeyEvent key(QEvent::KeyPress, k.key, Qt::NoModifier);
    QApplication::sendEvent(&dial, &key);
    EXPECT_EQ(dial.value(), k.value) << k.key;
  }
  EXPECT_EQ(effectValue(kUnit, kLevel), 0);
}

TEST_F(DialTest, ADelayKnobStepsInTenthsOfAMillisecond) {
  CDialHighPrecision dial;
  dial.setTableId(CDialHighPrecision::kDelaySamplesTable);
  dial.setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
  // The value counts samples. At 48 kHz a tenth of a millisecond is 4.8 samples: 480 + 4.8 is cut
  // to 484 and 480 - 4.8 to 475. At 44.1 kHz the step is 4.41, so 441 becomes 445. The step has to
  // be taken from the current frequency, not fixed once.
  editorStores(mem::kInputDelay, mem::kInDelayTime, 0, 480);
  api->assignServerChannel(&dial, 0);
  ASSERT_EQ(api->frequency(), 48.0);
  dial.addLine();
  EXPECT_EQ(dial.value(), 484);
  dial.setValue(480);
  dial.subtractLine();
  EXPECT_EQ(dial.value(), 475);
  editorStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0);
  ASSERT_EQ(api->frequency(), 44.1);
  dial.setValue(441);
  dial.addLine();
  EXPECT_EQ(dial.value(), 445);
}

// A point at clock angle degrees (0 up, clockwise) and radius r around the knob's centre.
QPoint around(const QWidget& w, double degrees, double r) {
  const double a = degrees * dialangles::kPi / 180.0;
  return QPoint(w.width() / 2 + int(std::lround(r * std::sin(a))),
                w.height() / 2 - int(std::lround(r * std::cos(a))));
}

TEST_F(DialTest, ADragTurnsTheKnobAndShiftTurnsItFinely) {
  CDialHighPrecision dial;
  dial.resize(61, 61);
  dial.setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 50);  // 0 degrees
  api->assignServerChannel(&dial, kUnit);
  QSignalSpy pressed(&dial, &CDialHighPrecision::dialPressed);
  QSignalSpy moved(&dial, &CDialHighPrecision::dialMoved);

  press(&dial, around(dial, 0, 20));
  EXPECT_EQ(pressed.count(), 1);
  move(&dial, around(dial, 40, 400));
  release(&dial, around(dial, 40, 400));
  // 40 / 270 * 100 = 14.8, which rounds to 15 steps.
  EXPECT_EQ(dial.value(), 50 + 15) << "40 degrees of 270 over 100 values";
  EXPECT_EQ(effectValue(kUnit, kLevel), 65);
  EXPECT_FALSE(moved.isEmpty());

  // Shift without highPrecision is a normal drag; with it, a quarter of the turn.
  dial.setValue(50);
  press(&dial, around(dial, 0, 20), Qt::LeftButton, Qt::ShiftModifier);
  sendMouse(&dial, QEvent::MouseMove, around(dial, 40, 400), Qt::NoButton, Qt::LeftButton,
            Qt::ShiftModifier);
  EXPECT_EQ(dial.value(), 65);
  release(&dial, around(dial, 40, 400));
  dial.setValue(50);
  dial.setHighPrecision(true);
  press(&dial, around(dial, 0, 20), Qt::LeftButton, Qt::ShiftModifier);
  sendMouse(&dial, QEvent::MouseMove, around(dial, 40, 400), Qt::NoButton, Qt::LeftButton,
            Qt::ShiftModifier);
  // A quarter of 40 degrees is 10, and 10 / 270 * 100 = 3.7 rounds to 4 steps.
  EXPECT_EQ(dial.value(), 50 + 4) << "10 degrees";
  // Releasing Shift puts the knob under the pointer as it was grabbed.
  QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(&dial, &shift);
  // The pointer has not moved since the fine drag; the key release alone takes the knob from 54 to
  // 65, the value a normal drag of 40 degrees gives.
  EXPECT_EQ(dial.value(), 65);
  release(&dial, around(dial, 40, 400));

  // A Control-press belongs to the memory API's default reset: the knob does not follow it.
  pressed.clear();
  const long fallback = api->getIndParamDefault(mem::kEffect, kLevel, kUnit);
  press(&dial, around(dial, 0, 20), Qt::LeftButton, Qt::ControlModifier);
  move(&dial, around(dial, 90, 400));
  release(&dial, around(dial, 90, 400));
  EXPECT_EQ(dial.value(), fallback);
  EXPECT_TRUE(pressed.isEmpty());
}

// On a range around zero the drag starts from the knob's angle, measured from the minimum.
TEST_F(DialTest, ADragOnARangeAroundZeroStartsWhereTheKnobStands) {
  CDialHighPrecision dial;
  dial.resize(61, 61);
  dial.setNamedAddress(QStringLiteral("FEkInputChannelPan/kChannelPan"));
  editorStores(mem::kInputChannelPan, mem::kChannelPan, 3, 0);  // 0 degrees
  api->assignServerChannel(&dial, 3);
  ASSERT_EQ(dial.minValue(), -63);
  press(&dial, around(dial, 0, 20));
  move(&dial, around(dial, 40, 400));
  release(&dial, around(dial, 40, 400));
  // 40 / 270 * 126 = 18.7 steps, rounded to 19. The angle has to be counted from -63: value 0 is
  // the middle of the arc, not its lower end.
  EXPECT_EQ(dial.value(), 19) << "40 degrees of 270 over 126 values";
}

// An effective area turns the knob around its own centre; with opposite on, a press facing the
// knob's pointer grabs it through the centre.
TEST(DialDrag, TheEffectiveAreasCentreAndTheOppositeGrab) {
  CDialHighPrecision dial;
  dial.resize(61, 61);
  dial.setRange(0, 100);
  dial.setValue(50);  // 0 degrees
  dial.setEffective(QRect(0, 0, 20, 20));  // centre (10, 10)
  // Seen from (10, 10) the pointer goes from straight up to the right, 90 degrees or 33.3 values,
  // so 50 becomes 83. Around the widget's own centre the same movement would be less than two
  // degrees.
  press(&dial, QPoint(10, 5));
  move(&dial, QPoint(15, 10));
  release(&dial, QPoint(15, 10));
  EXPECT_EQ(dial.value(), 83) << "a quarter turn around (10, 10)";

  CDialHighPrecision grab;
  grab.resize(61, 61);
  grab.setRange(0, 100);
  grab.setValue(50);
  grab.setOpposite(true);
  // The press at 180 degrees faces the knob's pointer at 0. Moving to 220 puts the reflection at
  // 40 degrees, which is 14.8 values, rounded to 15.
  press(&grab, around(grab, 180, 20));
  move(&grab, around(grab, 220, 400));
  release(&grab, around(grab, 220, 400));
  EXPECT_EQ(grab.value(), 65) << "the pointer's reflection turned 40 degrees";
}

// Drags over a range of one value, an arc of no length or a switch of one step change nothing.
TEST(DialDrag, DragsOverRangesThatDivideByNothingChangeNothing) {
  // The first case has no span of values and the second no length of arc, so there the knob must
  // stay exactly on its minimum. The unset range has both and may turn, so for it only the limits
  // are checked.
  const struct {
    int minimum, maximum;
    double minDegree, maxDegree;
  } cases[] = {{7, 7, -135, 135}, {0, 10, 40, 40}, {TParamControl::kUnsetMinimum,
                                                    TParamControl::kUnsetMaximum, -135, 135}};
  for (auto c : cases) {
    CDialHighPrecision dial;
    dial.resize(61, 61);
    dial.setRange(c.minimum, c.maximum);
    dial.setValue(c.minimum);
    dial.setMinDegree(c.minDegree);
    dial.setMaxDegree(c.maxDegree);
    press(&dial, around(dial, c.minDegree, 20));
    for (double a : {c.minDegree + 30, c.minDegree + 60, c.minDegree - 20})
      move(&dial, around(dial, a, 400));
    release(&dial, around(dial, c.minDegree - 20, 400));
    EXPECT_GE(dial.value(), c.minimum);
    EXPECT_LE(dial.value(), c.maximum);
    if (c.minimum == c.maximum || c.minDegree == c.maxDegree) {
      EXPECT_EQ(dial.value(), c.minimum);
    }
  }
  // The switch already stands on its upper step, and the drag from the lower end up to 120 degrees
  // must leave it there. Without images it reports index 0, where the high-precision knob reports
  // -1.
  CDialSwitch oneStep;
  oneStep.resize(61, 61);
  oneStep.setRange(0, 1);
  oneStep.setValue(1);
  press(&oneStep, around(oneStep, -135, 20));
  move(&oneStep, around(oneStep, 0, 400));
  move(&oneStep, around(oneStep, 120, 400));
  release(&oneStep, around(oneStep, 120, 400));
  EXPECT_EQ(oneStep.value(), 1) << "the arc holds one step";
  EXPECT_EQ(oneStep.currentIndex(), 0) << "no images";
}

TEST_F(DialTest, FourClickAreasJumpToTheirIndexAndThreeAreNone) {
  QWidget panel;
  panel.resize(200, 100);
  auto* dial = new CDialHighPrecision(&panel);
  dial->setGeometry(50, 20, 40, 40);
  dial->setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 50);
  api->assignServerChannel(dial, kUnit);
  // The areas are in the panel's coordinates: the knob's four quarters.
  dial->setEffectiveScope1(QRect(50, 20, 20, 20));
  dial->setEffectiveScope2(QRect(70, 20, 20, 20));
  dial->setEffectiveScope3(QRect(50, 40, 20, 20));
  QSignalSpy pressed(dial, &CDialHighPrecision::dialPressed);
  // The press is given in the knob's coordinates and the areas in the panel's: (5, 25) plus the
  // knob's origin (50, 20) is (55, 45), inside the third area. Areas count from zero, so once all
  // four are set the value jumps to 2.
  press(dial, QPoint(5, 25));
  release(dial, QPoint(5, 25));
  EXPECT_EQ(dial->value(), 50) << "three areas: a normal press";
  EXPECT_EQ(pressed.count(), 1);

  dial->setEffectiveScope4(QRect(70, 40, 20, 20));
  press(dial, QPoint(5, 25));
  release(dial, QPoint(5, 25));
  EXPECT_EQ(dial->value(), 2);
  EXPECT_EQ(effectValue(kUnit, kLevel), 2);
  EXPECT_EQ(pressed.count(), 1) << "a jump is no press";
}

TEST_F(DialTest, HoverIsToldWithMouseTracking) {
  CDialHighPrecision dial;
  dial.resize(40, 40);
  dial.setEffective(QRect(10, 10, 20, 20));
  QSignalSpy entered(&dial, &CDialHighPrecision::mouseEnter);
  QSignalSpy left(&dial, &CDialHighPrecision::mouseLeave);
  move(&dial, QPoint(15, 15), Qt::NoButton);
  EXPECT_TRUE(entered.isEmpty()) << "no tracking";
  dial.setMouseTracking(true);
  // Entering is told at the crossing, not at each move: two moves inside the area give one signal.
  // Going to (2, 2) leaves the area though still on the widget, and a Leave event counts only
  // while the pointer is held to be inside.
  move(&dial, QPoint(15, 15), Qt::NoButton);
  move(&dial, QPoint(20, 20), Qt::NoButton);
  EXPECT_EQ(entered.count(), 1);
  move(&dial, QPoint(2, 2), Qt::NoButton);
  EXPECT_EQ(left.count(), 1);
  move(&dial, QPoint(15, 15), Qt::NoButton);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&dial, &leave);
  EXPECT_EQ(left.count(), 2);
  QApplication::sendEvent(&dial, &leave);
  EXPECT_EQ(left.count(), 2) << "no leave without an enter";
}

// The knob with its drag state in view.
struct TDialInView : CDialHighPrecision {
  using CDialHighPrecision::dragging;
};

TEST_F(DialTest, AControlPressIsTheResetsAndAReleaseEndsTheDrag) {
  TDialInView dial;
  dial.resize(40, 40);
  dial.setRange(0, 100);
  dial.setValue(50);
  QSignalSpy pressed(&dial, &CDialHighPrecision::dialPressed);
  sendMouse(&dial, QEvent::MouseButtonPress, {20, 2}, Qt::LeftButton, Qt::LeftButton,
            Qt::ControlModifier);
  EXPECT_FALSE(dial.dragging());
  EXPECT_EQ(pressed.count(), 0);
  sendMouse(&dial, QEvent::MouseButtonRelease, {20, 2}, Qt::LeftButton, Qt::NoButton,
            Qt::ControlModifier);
  // On the 40 x 40 knob this point is straight above the centre, the angle of value 50. A press
  // and release there starts and ends a drag without turning anything, so the final value shows
  // that grabbing alone changes nothing.
  press(&dial, QPoint(20, 2));
  EXPECT_TRUE(dial.dragging());
  EXPECT_EQ(pressed.count(), 1);
  release(&dial, QPoint(20, 2));
  EXPECT_FALSE(dial.dragging());
  EXPECT_EQ(dial.value(), 50);
}

}  // namespace
