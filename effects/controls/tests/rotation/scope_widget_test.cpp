// The field scope over a live model: the values of each edit mode, the copy records, the run
// mode's coalesced repaints and the picture outside the field.
#include "rotation_fixture.h"
#include "rotation_tables.h"
#include "scope_geometry.h"

#include <effectcontrols/frot_field_scope.h>

#include <memapi/mem_proxy.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTimer>

#include <cmath>
#include <vector>

namespace {

using namespace rotationtest;

class ScopeTest : public RotationFixture {
 protected:
  void SetUp() override {
    RotationFixture::SetUp();
    window = panel(QSize(400, 400));
    scope = new CFrotFieldScope(window.get(), "fieldScope");
    scope->setGeometry(20, 10, 317, 318);
    bind(window.get());
    window->show();
    runPosted();
  }
  void TearDown() override {
    window.reset();
    RotationFixture::TearDown();
  }

  std::unique_ptr<QWidget> window;
  CFrotFieldScope* scope = nullptr;
};

TEST_F(ScopeTest, FollowsTheParametersOfTheEditMode) {
  const struct {
    int mode, radius, ratio, offsetX, offsetY, degree;
  } cases[] = {{0, 30, 9, 0, 0, 90}, {1, 20, 4, -33, 27, 0}, {2, 50, 14, 37, -23, 0},
               {0, 30, 9, 0, 0, 90}};
  edit(1, 90);
  for (auto c : cases) {
    scope->setEditMode(c.mode);
    EXPECT_EQ(scope->radius(), c.radius) << c.mode;
    EXPECT_EQ(scope->ratioRow(), c.ratio) << c.mode;
    EXPECT_EQ(scope->offsetX(), c.offsetX) << c.mode;
    EXPECT_EQ(scope->offsetY(), c.offsetY) << c.mode;
    EXPECT_EQ(scope->degree(), c.degree) << c.mode;
  }
  // The key parameters reach the scope while it edits that key; the degree stays 0 there.
  scope->setEditMode(1);
  edit(12, 62);
  edit(1, 180);
  EXPECT_EQ(scope->radius(), 63);
  EXPECT_EQ(scope->degree(), 0);
  edit(12, 0);
  EXPECT_EQ(scope->radius(), 1);
}

// Bound again (as a window is re-bound), the scope copies each record once.
TEST_F(ScopeTest, CopyWritesTheRecordsOfTheEditMode) {
  bind(window.get());
  EXPECT_EQ(scope->notifierList(0).size(), 5);
  EXPECT_EQ(scope->notifierList(1).size(), 4);
  EXPECT_EQ(scope->notifierList(2).size(), 4);
  const struct {
    int mode;
    std::vector<int> params;
  } cases[] = {{0, {5, 6, 7, 8, 1}}, {1, {12, 16, 20, 21}}, {2, {13, 17, 24, 25}}};
  for (const auto& c : cases) {
    scope->setEditMode(c.mode);
    QByteArray bytes;
    {
      QDataStream out(&bytes, QIODevice::WriteOnly);
      scope->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
    }
    QDataStream in(bytes);
    std::vector<int> params;
    while (!in.atEnd()) {
      TParamInfoReader record(&in);
      if (!record.valid()) break;
      EXPECT_EQ(record.channel, kUnit);
      EXPECT_EQ(record.value, param(record.param - mem::kEffectParam1 + 1));
      params.push_back(record.param - mem::kEffectParam1 + 1);
    }
    EXPECT_EQ(params, c.params) << "edit mode " << c.mode;
  }
  // Other actions write nothing.
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    scope->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kRefresh, 0);
  }
  EXPECT_TRUE(bytes.isEmpty());
}

// While the effect runs, a changed value shows at the next data tick, not at once.
TEST_F(ScopeTest, RunningEffectRepaintsOnTheDataTick) {
  PaintCounter counter;
  scope->installEventFilter(&counter);
  scope->setDataInterval(30000);  // no tick during the test unless asked for
  edit(9, 1);
  ASSERT_EQ(scope->runMode(), 1);
  ASSERT_TRUE(scope->dataTimer().isActive());
  runPosted();
  counter.paints = 0;
  edit(5, 40);
  EXPECT_EQ(scope->radius(), 41);
  runPosted();
  EXPECT_EQ(counter.paints, 0);
  QMetaObject::invokeMethod(scope, "getDataTimerSlot");
  runPosted();
  EXPECT_EQ(counter.paints, 1);

  // Stopped, every change repaints.
  edit(9, 0);
  EXPECT_FALSE(scope->dataTimer().isActive());
  runPosted();
  counter.paints = 0;
  edit(5, 20);
  runPosted();
  EXPECT_EQ(counter.paints, 1);
}

// Whatever the scope draws outside its circle is covered by the parent's own picture.
TEST_F(ScopeTest, OutsideTheFieldShowsTheParentBackground) {
  edit(5, 62);
  edit(6, 18);  // the widest, flattest ellipse
  edit(7, 126);
  scope->virtSpViewChg(true);
  scope->mOverRRatBtnSlot(true);
  scope->mOverDegBtnSlot(true);
  const QImage picture = scope->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage under = backgroundPicture().toImage().convertToFormat(QImage::Format_RGB32);
  int outside = 0;
  int differentInside = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double d = std::hypot(x - 158.0, y - 159.0);
      const QRgb expected = under.pixel(x + scope->x(), y + scope->y());
      if (d > frot::kFieldRadius + 1) {
        ++outside;
        ASSERT_EQ(picture.pixel(x, y), expected) << "(" << x << ", " << y << ")";
      } else if (d < frot::kFieldRadius - 1 && picture.pixel(x, y) != expected) {
        ++differentInside;
      }
    }
  }
  EXPECT_GT(outside, 10000);
  EXPECT_GT(differentInside, 10000);  // the speaker layout, the ellipse
}

// The virtual speakers sit where the geometry puts them: switching the view off changes the
// picture inside their sprites' squares only, and every one of them shows.
TEST_F(ScopeTest, VirtualSpeakersWhereTheGeometryPutsThem) {
  edit(1, 30);
  for (int mode : {0, 1, 3}) {
    scope->setSurrMode(mode);
    scope->virtSpViewChg(true);
    const QImage on = scope->grab().toImage().convertToFormat(QImage::Format_RGB32);
    scope->virtSpViewChg(false);
    const QImage off = scope->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const frot::ScopeEllipse e = frot::scopeEllipse(30, 9, 0, 0);
    const auto places = frot::speakerPlaces(e, mode, 30, 0, 9);
    std::vector<int> changed(places.size(), 0);
    for (int y = 0; y < on.height(); ++y) {
      for (int x = 0; x < on.width(); ++x) {
        if (on.pixel(x, y) == off.pixel(x, y)) continue;
        bool inSprite = false;
        for (size_t k = 0; k < places.size(); ++k) {
          const QRect sprite(places[k].topLeft.x, places[k].topLeft.y, 25, 25);
          if (sprite.contains(x, y)) {
            inSprite = true;
            ++changed[k];
          }
        }
        ASSERT_TRUE(inSprite) << "mode " << mode << " (" << x << ", " << y << ")";
      }
    }
    for (size_t k = 0; k < places.size(); ++k) EXPECT_GT(changed[k], 20) << mode << "/" << k;
  }
}

// In a key's edit mode there is no degree: no angle guides however the degree key is hovered.
TEST_F(ScopeTest, KeySetsShowNoDegree) {
  edit(1, 90);
  scope->mOverDegBtnSlot(true);
  const QPoint c = scope->ellipseCentre();
  const QRgb yellow = qRgb(255, 255, 0);
  const QImage current = scope->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(current.pixel(c.x() + 100, c.y()), yellow);  // the ray to 90 degrees
  scope->setEditMode(1);
  const QImage key = scope->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(key.pixel(c.x() + 100, c.y()), yellow);
  EXPECT_EQ(scope->degree(), 0);
}

// Only run mode 1 (running) polls the model on the data tick; the interval is at least 1 ms and
// a running timer takes a new one at once.
TEST_F(ScopeTest, DataTimerRunsOnlyWhileRunning) {
  for (int mode : {1, 0, 2, 1}) {
    edit(9, mode);
    EXPECT_EQ(scope->dataTimer().isActive(), mode == 1) << "run mode " << mode;
  }
  scope->setDataInterval(30000);
  EXPECT_EQ(scope->dataTimer().interval(), 30000);
  scope->setDataInterval(0);
  EXPECT_EQ(scope->dataInterval(), 1);
  EXPECT_EQ(scope->dataTimer().interval(), 1);
  scope->setDataInterval(-7);
  EXPECT_EQ(scope->dataInterval(), 1);
  scope->setDataInterval(30000);
  edit(9, 0);
}

// An edit mode outside 0..2 is the nearest one.
TEST_F(ScopeTest, EditModeOutsideTheRangeIsTheNearest) {
  const struct {
    int asked, mode, radius;
  } cases[] = {{3, 2, 50}, {9, 2, 50}, {-1, 0, 30}, {2, 2, 50}, {1, 1, 20}};
  for (auto c : cases) {
    scope->setEditMode(c.asked);
    EXPECT_EQ(scope->editMode(), c.mode) << c.asked;
    EXPECT_EQ(scope->radius(), c.radius) << c.asked;
  }
}

}  // namespace
