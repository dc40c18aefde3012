// Shared pieces of the meter widgets' tests: pictures of a lit meter, what a meter's face
// shows read back as runs of lit rows or columns, meter records, and a live memory API whose
// meter subscriptions a test reads, with its refresh shortened.
#pragma once

#include <testsupport/control_fixture.h>

#include <memapi/mem_api.h>
#include <memapi/sysex_messages.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace metertest {

using controltest::runPosted;
using controltest::runUntil;

inline const QColor kLit(220, 30, 30);
inline const QColor kDark(10, 10, 60);

inline QPixmap solid(int w, int h, const QColor& colour = kLit) {
  QPixmap p(w, h);
  p.fill(colour);
  return p;
}

// The runs of lit pixels along a line of the face ("80-119", "10-19,80-119", "" for none):
// down column x (vertical) or along row y (horizontal).
inline QString litRuns(const QPixmap& face, bool vertical, int at, const QColor& lit = kLit) {
  const QImage image = face.toImage();
  const int length = vertical ? image.height() : image.width();
  QStringList runs;
  int start = -1;
  for (int i = 0; i <= length; ++i) {
    const bool on =
        i < length && (vertical ? image.pixelColor(at, i) : image.pixelColor(i, at)) == lit;
    if (on && start < 0) start = i;
    if (!on && start >= 0) {
      runs << QStringLiteral("%1-%2").arg(start).arg(i - 1);
      start = -1;
    }
  }
  return runs.join(QLatin1Char(','));
}

// A meter record: the level and the peak as 7-bit byte pairs.
inline std::array<UINT8, 4> record(int level, int peak = 0) {
  return {UINT8(level >> 7 & 0x7F), UINT8(level & 0x7F), UINT8(peak >> 7 & 0x7F),
          UINT8(peak & 0x7F)};
}

// The memory API with its meter proxy open to the tests.
class TMeterTestAPI : public TMemAPI {
 public:
  TMeterTestAPI() : TMemAPI(nullptr) {}
  using TMemAPI::m_meterProxy;
};

// The GUI server (which names the GUI thread the meters draw on) and the image library.
class GuiFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { controltest::ensureGuiServerAndImages(); }
};

// A live memory API with a capturing transport; meters refresh every kRefresh ms.
class MeterFixture : public GuiFixture {
 protected:
  static constexpr int kRefresh = 10;
  void SetUp() override {
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.meterRefresh = kRefresh;
    TMemAPIBasic::setDurations(quick);
    api = std::make_unique<TMeterTestAPI>();
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    runPosted();
    ASSERT_NE(api->m_meterProxy.get(), nullptr);
  }
  void TearDown() override {
    api.reset();
    runPosted();
    TMemAPIBasic::setDurations(saved);
  }

  // Meter data of device 0 as the console sends it: t, point, first channel, readings.
  void feed(uint8_t type, uint8_t point, uint8_t first, std::vector<uint8_t> readings) {
    const memapi::SysexMessage m = memapi::buildMeterData(0, type, point, first, readings);
    api->meterData(m.data(), m.size());
  }
  void refresh() { api->refreshMeters(); }
  // The subscriptions of one meter group (input channels in blocks of 16).
  int groupUsers(unsigned long key) const { return api->meterGroupUsers(key); }
  // The meters subscribed.
  int meterUsers() const { return api->meterUsers(); }

  TMemAPIBasic::TDurations saved;
  std::unique_ptr<TMeterTestAPI> api;
  TCapturingTransport* transport = nullptr;  // the memory API's
};

}  // namespace metertest
