// The composite routing control bound to a live model: the grid's layout, a press that toggles
// and writes at once, the tracking look and the click delay, inverted logic, clip values and bit
// masks, and the surround images of the first buttons in the console's surround modes.
#include <testsupport/control_fixture.h>
#include <testsupport/paint_counter.h>

#include <widgets/composite_router.h>

#include <memapi/notifiers.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QElapsedTimer>
#include <QThread>

namespace {

using namespace controltest;

constexpr int kChannel = 5;

QString names(const char* pattern, int count) {
  QStringList list;
  for (int i = 1; i <= count; ++i) list << QString::fromLatin1(pattern).arg(i);
  return list.join(QLatin1Char(';'));
}

const char* const kSurroundOff =
    "LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;LY_RBsOff.png;"
    "LY_RLfeOff.png;LY_RSOff.png";

using testsupport::PaintCounter;

class CompositeRouterTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    router = new CCompositeRouter(&window);
    router->setChildSize(QSize(13, 12));
    router->setMargin(5);
    router->setPaddingH(12);
    router->setPaddingV(2);
    router->setHeaderSpace(1);
    router->setNumColumns(2);
    router->setNumChildren(8);
    router->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
    router->setNamedAddress(QStringLiteral("FEkInputRouting/"));
  }
  void bind() {
    bindControls(*api, &window, kChannel);
    settle();
    transport->clear();
  }
  void withImages() {
    router->setOffImageList(names("CS_Routing%1Off.png", 8));
    router->setOnImageList(names("CS_Routing%1On.png", 8));
    router->setTrackingImageList(names("CS_Routing%1track.png", 8));
    router->setOffImageList2(QString::fromLatin1(kSurroundOff));
  }
  QPoint centreOf(int i) const { return router->child(i)->geometry().center(); }
  long bus(int k) const { return stored(mem::kInputRouting, mem::kRoutingBus1 + k - 1, kChannel); }
  void click(int i) {
    press(router, centreOf(i));
    release(router, centreOf(i));
  }
  static bool sameImage(const QPixmap& a, const char* name) {
    return !a.isNull() && a.toImage() == widgets::loadControlPixmap(QString::fromLatin1(name)).toImage();
  }

  QWidget window;
  CCompositeRouter* router = nullptr;  // a child of window
};

TEST_F(CompositeRouterTest, EightButtonsInTwoColumns) {
  EXPECT_EQ(router->size(), QSize(48, 55));
  const QPoint corners[8] = {{5, 1},  {30, 1},  {5, 15}, {30, 15},
                             {5, 29}, {30, 29}, {5, 43}, {30, 43}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(router->child(i)->geometry(), QRect(corners[i], QSize(13, 12))) << i;
    EXPECT_EQ(router->child(i)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus%1").arg(i + 1));
  }
  withImages();
  EXPECT_EQ(router->childSize(), QSize(9, 8)) << "the first plain image's size";
  EXPECT_EQ(router->size(), QSize(2 * 9 + 12 + 10, 1 + 4 * 8 + 3 * 2));
}

// A form may give the buttons' prefix before or after the base address: each button is
// addressed with both either way.
TEST_F(CompositeRouterTest, ThePrefixGivenAfterTheBaseAddressesTheButtons) {
  CCompositeRouter late(&window);
  late.setNumChildren(2);
  late.setNamedAddress(QStringLiteral("FEkInputRouting/"));
  late.setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
  EXPECT_EQ(late.child(0)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus1"));
  EXPECT_EQ(late.child(1)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus2"));
  EXPECT_EQ(router->child(7)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus8"));
}

TEST_F(CompositeRouterTest, APressTogglesAndWritesAtOnceAndASecondClickWithinTheDelayIsIgnored) {
  withImages();
  router->setClickDelay(80);
  bind();
  EXPECT_FALSE(router->isHidden());
  EXPECT_EQ(bus(3), 0);

  press(router, centreOf(2));
  EXPECT_EQ(bus(3), 1) << "on the press";
  EXPECT_TRUE(router->child(2)->tracking());
  EXPECT_TRUE(sameImage(router->getImage(true, true, 2), "CS_Routing3track.png"));
  release(router, centreOf(2));
  EXPECT_TRUE(router->child(2)->tracking()) << "until the delay has run out";
  click(2);
  EXPECT_EQ(bus(3), 1) << "a click within the delay does nothing";
  ASSERT_TRUE(runUntil([&] { return !router->child(2)->tracking(); }));
  click(2);
  EXPECT_EQ(bus(3), 0);
  EXPECT_EQ(bus(4), 0) << "other buses untouched";
  // A console change shows without a write back.
  ASSERT_TRUE(runUntil([&] { return !router->child(2)->tracking(); }));
  transport->clear();
  consoleStores(mem::kInputRouting, mem::kRoutingBus8, kChannel, 1);
  settle();
  EXPECT_TRUE(router->child(7)->isOn());
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(CompositeRouterTest, WithoutTrackingImagesThePressedLookEndsAtTheRelease) {
  bind();
  click(0);
  EXPECT_EQ(bus(1), 1);
  EXPECT_FALSE(router->child(0)->tracking());
  click(0);
  EXPECT_EQ(bus(1), 0) << "the next click acts at once";
  // Missing images are drawn as outlines.
  const QImage face = router->grab().toImage();
  EXPECT_EQ(QColor(face.pixel(5, 1)), QColor(Qt::black));
}

TEST_F(CompositeRouterTest, InvertedLogicClipValuesAndBitMasks) {
  router->setInvertedLogic(true);
  bind();
  EXPECT_TRUE(router->child(0)->isOn()) << "on while the parameter is 0";
  click(0);
  EXPECT_EQ(bus(1), 1) << "switched off: 1";
  EXPECT_FALSE(router->child(0)->isOn());

  // A clip value: all buttons on the compressor's ratio, on only for 3.
  CCompositeRouter clip(&window);
  clip.setNumChildren(1);
  clip.setBoolClipValue(3);
  clip.setChildNamedAddressPrefix(QStringLiteral("kCompRatio"));
  clip.setNamedAddress(QStringLiteral("FEkInputComp/"));
  bindControls(*api, &clip, kChannel);
  const auto ratio = [&] { return stored(mem::kInputComp, mem::kCompRatio, kChannel); };
  for (long v : {2L, 3L, 4L}) {
    consoleStores(mem::kInputComp, mem::kCompRatio, kChannel, v);
    settle();
    EXPECT_EQ(clip.child(0)->isOn(), v == 3) << v;
  }
  consoleStores(mem::kInputComp, mem::kCompRatio, kChannel, 0);
  settle();
  press(&clip, clip.child(0)->geometry().center());
  release(&clip, clip.child(0)->geometry().center());
  EXPECT_EQ(ratio(), 3);
  press(&clip, clip.child(0)->geometry().center());
  release(&clip, clip.child(0)->geometry().center());
  EXPECT_EQ(ratio(), 0);

  // A bit mask on a channel past 31: the channel's bit is taken from a 32-bit word.
  CCompositeRouter mask(&window);
  mask.setNumChildren(1);
  mask.setBitMask(16);
  mask.setChildNamedAddressPrefix(QStringLiteral("kSurroundDepth"));
  mask.setNamedAddress(QStringLiteral("FEkInputSurround/"));
  bindControls(*api, &mask, 35);
  ASSERT_TRUE(mask.child(0)->isBound());
  press(&mask, mask.child(0)->geometry().center());
  release(&mask, mask.child(0)->geometry().center());
  EXPECT_EQ(stored(mem::kInputSurround, mem::kSurroundDepth, 35), 16 | (1 << (35 & 31)));
  EXPECT_TRUE(mask.child(0)->isOn());
}

TEST_F(CompositeRouterTest, SurroundModesShowTheAssignedChannelsOnTheFirstButtons) {
  withImages();
  bind();
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(sameImage(router->getImage(false, false, i),
                          QStringLiteral("CS_Routing%1Off.png").arg(i + 1).toLatin1()))
        << "stereo: bus " << i + 1;

  // 5.1 with the console's default assignments 0 1 2 3 4 5 0 0.
  editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  settle();
  const char* const fiveOne[8] = {"LY_RLOff.png",      "LY_RROff.png",     "LY_RLsOff.png",
                                  "LY_RRsOff.png",     "LY_RCOff.png",     "LY_RLfeOff.png",
                                  "CS_Routing7Off.png", "CS_Routing8Off.png"};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(sameImage(router->getImage(false, false, i), fiveOne[i])) << i;

  // A change of the setup's assignment repaints at once.
  window.show();
  PaintCounter counter;
  router->installEventFilter(&counter);
  runPosted();
  const int before = counter.paints;
  editorStores(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 0, 4);
  settle();
  EXPECT_GT(counter.paints, before);
  EXPECT_TRUE(sameImage(router->getImage(false, false, 0), "LY_RCOff.png"));
  EXPECT_EQ(router->surroundNotifiers().size(), 25u);

  // 3-1: buses 1 to 4 carry L, R, C and S; the console holds only those, and the table sends
  // the values beyond them to the plain set (an assignment of 5 to image 5).
  editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 1);
  editorStores(mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, 2, 3);
  settle();
  EXPECT_TRUE(sameImage(router->getImage(false, false, 2), "LY_RSOff.png"));
  EXPECT_EQ(CCompositeRouter::kSurroundTable[CCompositeRouter::k3_1][5], -5);
  EXPECT_TRUE(sameImage(router->getImage(false, false, 4), "CS_Routing5Off.png")) << "not a surround bus";
  EXPECT_TRUE(router->getImage(true, false, 0).isNull()) << "no on list for the surround set";
}

TEST_F(CompositeRouterTest, AnAssignmentOutsideTheTablesShowsThePlainImage) {
  withImages();
  bind();
  editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  settle();
  // A value the model's limits keep out, as a raw read gives it when the console stored it.
  mem::CMixerMemory& mixer = *api->mixerMemory();
  struct RawReads {
    mem::CMixerMemory& mixer;
    bool old = mixer.GetRawRead();
    ~RawReads() { mixer.SetRawRead(old); }
  } raw{mixer};
  mixer.SetRawRead(true);
  mem::CElement& assign = *mixer.GetElement(mem::kSetupSurrBusAssign);
  for (int value : {8, 200, 255}) {
    ASSERT_EQ(assign.SetIndParamCoreComp(1, mem::kSurr51BusAssign, value, false), 0);
    ASSERT_EQ(api->getIndParam(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 1, 0), value);
    EXPECT_TRUE(sameImage(router->getImage(false, false, 1), "CS_Routing2Off.png")) << value;
    EXPECT_TRUE(sameImage(router->getImage(false, false, 0), "LY_RLOff.png")) << "its neighbour";
  }
}

}  // namespace
