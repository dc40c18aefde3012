// The auto-doppler parameter proxy over a live model: what it reads and writes for its unit, the
// transit point's default rule, and the sound-source position it takes from the unit's queue.
#include "doppler_fixture.h"

#include "atdp_params.h"

#include <effectcontrols/atdp_mem_proxy.h>

#include <memapi/mem_api_basic.h>

#include <cmath>

namespace dopplertest {
namespace {

using AutoDopplerHelpers::CATDPMemProxy;
using AutoDopplerHelpers::Vector2;

// A proxy as the editor holds one: bound to the selected effect unit.
class ProxyTest : public DopplerFixture {
 protected:
  void SetUp() override {
    DopplerFixture::SetUp();
    // Made once the memory API knows the model's names.
    proxy = std::make_unique<CATDPMemProxy>();
    api->setEffectUnitOverride(kUnit);
    proxy->assignServer(api.get());
    ASSERT_EQ(proxy->effectUnit(), kUnit);
  }
  std::unique_ptr<CATDPMemProxy> proxy;
};

TEST_F(ProxyTest, ReadsTheUnitsParametersInTrajectoryUnits) {
  store({{1, 28}, {2, 0}, {5, 3300}, {6, 2900}, {7, 270}, {8, 90}, {9, 2}, {31, 17}});
  storeTimes(0x8000000 | 3000, 6000, 9000);
  storeFrames(4);
  EXPECT_EQ(proxy->getSpeed(), 32);
  EXPECT_FALSE(proxy->isEnabledAutoDoppler());
  EXPECT_EQ(proxy->getOffsetPoint(), (Vector2<double>{100, -300}));
  EXPECT_EQ(proxy->getAngle(), 90);
  EXPECT_EQ(proxy->getCurve(), 90);
  EXPECT_DOUBLE_EQ(proxy->getCalcCurve(), std::pow(2.0, (90 - 136) / 8.0) / 200.0);
  EXPECT_EQ(proxy->getAutomation(), CATDPMemProxy::RTZ);
  EXPECT_EQ(proxy->getSoundSourceFrame(), 17);
  EXPECT_EQ(proxy->getStartTime(), 0x8000000 | 3000) << "the trigger flag with the time";
  EXPECT_EQ(proxy->getStartTime_H(), 0x2000);
  EXPECT_EQ(proxy->getStartTime_L(), 3000);
  EXPECT_EQ(proxy->getTransitTime(), 6000);
  EXPECT_EQ(proxy->getEndTime(), 9000);
  EXPECT_EQ(proxy->getTimeRefFrames(), 4);
}

// Each coordinate of a stored 0 reads as the default point's: (0, 50), 5 m north.
TEST_F(ProxyTest, AStoredZeroTransitCoordinateReadsAsTheDefault) {
  const struct {
    long x, y;
    Vector2<double> read;
  } cases[] = {{0, 0, {0, 50}}, {100, 0, {-6300, 50}}, {0, 7000, {0, 600}}, {6500, 6300, {100, -100}}};
  for (auto c : cases) {
    store({{27, c.x}, {28, c.y}});
    EXPECT_EQ(proxy->getTransitPoint(), c.read) << c.x << ", " << c.y;
  }
}

// Setters convert back, write through the memory API and reach the console; an unbound proxy
// writes nothing.
TEST_F(ProxyTest, WritesConvertBackAndAreSent) {
  proxy->setOffsetPoint({-150.7, 420.2});
  proxy->setAngle(-90.5);
  proxy->setRevCurve(atdp::curveOfStep(90));
  settle();
  EXPECT_EQ(param(5), 3049);
  EXPECT_EQ(param(6), 3620);
  EXPECT_EQ(param(7), 89);
  EXPECT_TRUE(param(8) == 90 || param(8) == 89);
  const auto w = writes();
  ASSERT_GE(w.size(), 4u);
  EXPECT_EQ(w[0], (effecttest::TRecordingMemAPI::TWrite{mem::kEffect, effectParam(5), kUnit, 3049}));
  EXPECT_EQ(w[1], (effecttest::TRecordingMemAPI::TWrite{mem::kEffect, effectParam(6), kUnit, 3620}));
  EXPECT_TRUE(transport->waitForCount(3, 2000)) << "the changes go to the console";

  CATDPMemProxy unbound;
  clearWrites();
  unbound.setAngle(10);
  unbound.setStartTime(3000);
  EXPECT_TRUE(writes().empty());
  EXPECT_EQ(unbound.getOffsetPoint(), (Vector2<double>{-3200, -3200})) << "unbound reads 0";
}

// A full time goes out as its two halves, the low one first.
TEST_F(ProxyTest, TimesAreWrittenLowHalfFirst) {
  proxy->setStartTime(0x8000000 | 3000);
  proxy->setTransitTime(5 * 60 * kSecond);
  const auto w = writes();
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].param, effectParam(18));
  EXPECT_EQ(w[0].value, 3000);
  EXPECT_EQ(w[1].param, effectParam(17));
  EXPECT_EQ(w[1].value, 0x2000);
  EXPECT_EQ(w[2].param, effectParam(20));
  EXPECT_EQ(w[2].value, (5 * 60 * kSecond) & 0x3FFF);
  EXPECT_EQ(w[3].param, effectParam(19));
  EXPECT_EQ(w[3].value, (5 * 60 * kSecond) >> 14);
  EXPECT_EQ(proxy->getStartTime(), 0x8000000 | 3000);
  EXPECT_EQ(proxy->getTransitTime(), 5 * 60 * kSecond);
  proxy->setEndTime(7 * 60 * kSecond + 5);
  EXPECT_EQ(proxy->getEndTime(), 7 * 60 * kSecond + 5);
  // A half written alone keeps its own 14 bits.
  clearWrites();
  proxy->setStartTime_L(0x4007);
  proxy->setTransitTime_L(0x4008);
  proxy->setEndTime_L(0x4009);
  const auto halves = writes();
  ASSERT_EQ(halves.size(), 3u);
  EXPECT_EQ(halves[0].value, 7);
  EXPECT_EQ(halves[1].value, 8);
  EXPECT_EQ(halves[2].value, 9);
}

// Unbound, or bound to the effect address without a unit, a proxy has no unit: it shows the
// source at the default transit point.
TEST_F(ProxyTest, AnUnboundProxyShowsTheSourceAtTheDefaultTransitPoint) {
  CATDPMemProxy unbound;
  EXPECT_EQ(unbound.effectUnit(), -1);
  EXPECT_EQ(unbound.getSoundSourcePoint(), (Vector2<double>{0, 50}));
  CATDPMemProxy noUnit;
  static_cast<TMemProxy&>(noUnit).assignServer(api.get(), -1);
  ASSERT_TRUE(noUnit.isBound());
  ASSERT_FALSE(noUnit.memAPIReady());
  EXPECT_EQ(noUnit.effectUnit(), -1);
  EXPECT_EQ(noUnit.getSoundSourcePoint(), (Vector2<double>{0, 50}));
}

// Bound again to another unit at the same frame and queue revision, the proxy reads the source
// from that unit's queue, not the point it kept from the last one.
TEST_F(ProxyTest, TheSourceOfAnotherUnitComesFromItsOwnQueue) {
  constexpr int kOther = 2;
  auto& mine = AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit);
  auto& other = AutoDopplerHelpers::getSoundSourcePosBuffer(kOther);
  mine = {{1, 1}, {2, 2}};
  other = {{5, 5}, {6, 6}};
  AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  while (AutoDopplerHelpers::soundSourcePosRevision(kOther) <
         AutoDopplerHelpers::soundSourcePosRevision(kUnit))
    AutoDopplerHelpers::soundSourcePosChanged(kOther);
  while (AutoDopplerHelpers::soundSourcePosRevision(kUnit) <
         AutoDopplerHelpers::soundSourcePosRevision(kOther))
    AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  store({{31, 1}});
  sceneStores(mem::kEffect, effectParam(31), kOther, 1);
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{2, 2}));
  api->setEffectUnitOverride(kOther);
  proxy->assignServer(api.get());
  ASSERT_EQ(proxy->effectUnit(), kOther);
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{6, 6}));
  other.clear();
  AutoDopplerHelpers::soundSourcePosChanged(kOther);
}

TEST_F(ProxyTest, TheSourceIsTheQueueEntryOfItsFrame) {
  auto& queue = AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit);
  storeTransitPoint(30, 40);
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{30, 40}))
      << "no trajectory computed yet: the transit point";

  queue = {{1, 1}, {2, 2}, {3, 3}};
  AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  store({{31, 1}});
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{2, 2}));
  store({{31, 9}});
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{3, 3})) << "past the end: the last";

  // The queue refilled under the same frame: the new entry, not the one cached.
  queue = {{7, 7}, {8, 8}};
  AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  EXPECT_EQ(proxy->getSoundSourcePoint(), (Vector2<double>{8, 8}));
}

// Returning to zero, or waiting for the trigger while playing, the source stands at its start and
// the frame is set back to 0.
TEST_F(ProxyTest, ReturnToZeroAndTheTriggerHoldTheSourceAtTheStart) {
  auto& queue = AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit);
  queue = {{1, 1}, {2, 2}, {3, 3}};
  AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  const struct {
    int automation;
    bool trigger;
    Vector2<double> point;
  } cases[] = {{CATDPMemProxy::RTZ, false, {1, 1}}, {CATDPMemProxy::PLAY, true, {1, 1}},
               {CATDPMemProxy::PLAY, false, {3, 3}}, {0, true, {3, 3}}};
  for (auto c : cases) {
    store({{9, c.automation}, {31, 2}});
    storeTimes(c.trigger ? 0x8000000 | 3000 : 3000, 6000, 9000);
    clearWrites();
    EXPECT_EQ(proxy->getSoundSourcePoint(), c.point) << c.automation << " " << c.trigger;
    const bool writesFrame = c.point == Vector2<double>{1, 1};
    EXPECT_EQ(!writes().empty(), writesFrame) << c.automation << " " << c.trigger;
    if (writesFrame) {
      EXPECT_EQ(writes()[0].param, effectParam(31));
    }
  }
}

}  // namespace
}  // namespace dopplertest
