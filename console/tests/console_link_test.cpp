// The link between the editor's transport and the console: delivery on its own thread, the wire
// rate, the faults, and time that a test moves on.
#include <console/console_link.h>

#include "console_fixture.h"

#include <condition_variable>
#include <mutex>

#include <memory/collection.h>
#include <memory/element_ids.h>

namespace console::testing {
namespace {

using namespace std::chrono_literals;
using Direction = CConsoleLink::Direction;

class ConsoleLinkTest : public ::testing::Test {
 protected:
  ConsoleLinkTest() {
    link.setReceiver([this](const uint8_t* b, size_t n) {
      std::lock_guard lock(mutex);
      received.emplace_back(b, b + n);
    });
  }
  static CConsoleSim::Timing noPing() {
    CConsoleSim::Timing t;
    t.pingInterval = SimDuration::zero();
    return t;
  }

  void setPing(SimDuration interval) {
    link.withConsole([&](CConsoleSim& c) {
      auto t = c.timing();
      t.pingInterval = interval;
      c.setTiming(t);
    });
  }
  void advance(SimDuration d) {
    clock->advance(d);
    link.settle();
  }
  std::vector<Bytes> take() {
    link.settle();
    std::lock_guard lock(mutex);
    return std::exchange(received, {});
  }
  int32_t consolePan(uint32_t channel) {
    return link.withConsole([&](CConsoleSim& c) {
      return c.memory().GetElement(mem::kInputChannelPan)->GetIndParam(channel, 0);
    });
  }
  void writePan(uint32_t channel, int32_t value) {
    ASSERT_TRUE(
        link.write(*memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, int(channel), value)));
  }

  std::shared_ptr<CManualClock> clock = std::make_shared<CManualClock>();
  CConsoleLink link{clock, noPing()};
  std::mutex mutex;
  std::vector<Bytes> received;
};

TEST_F(ConsoleLinkTest, ARequestAndItsAnswer) {
  ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 3)));
  const auto got = take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 3, consolePan(3)));
  EXPECT_FALSE(link.write(nullptr, 0));
  EXPECT_EQ(link.counts(Direction::kToConsole).delivered, 1u);
  EXPECT_EQ(link.counts(Direction::kToEditor).delivered, 1u);
}

// The editor's direction until its receiver exists: an editor model written as the editor
// writes, its changes sent through the codec, compared with the console's model.
TEST_F(ConsoleLinkTest, AnEditorWriteReachesTheConsoleModel) {
  mem::CMixerMemory editor;
  resetEditorModel(editor);
  mem::CElement& pan = *editor.GetElement(mem::kInputChannelPan);
  ASSERT_EQ(pan.SetIndParamAndDirty(9, 0, 33, mem::kDirtyAll), mem::kOk);
  ASSERT_TRUE(link.write(
      *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 9, pan.GetIndParam(9, 0))));
  (void)take();
  EXPECT_EQ(consolePan(9), 33);
  link.withConsole([&](CConsoleSim& c) {
    EXPECT_EQ(differences(editor, c.memory()), std::vector<std::string>{});
  });
}

TEST_F(ConsoleLinkTest, TheMidiWireRate) {
  link.setWireRate(CConsoleLink::kMidiBytesPerSecond);
  // 10 bytes out (3.2 ms), 14 bytes back (4.48 ms).
  ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 3)));
  EXPECT_TRUE(take().empty());
  advance(3ms);
  EXPECT_TRUE(take().empty());
  advance(1ms);  // at the console now, the answer on its way
  EXPECT_TRUE(take().empty());
  advance(4ms);
  EXPECT_TRUE(take().empty());
  advance(1ms);
  EXPECT_EQ(take().size(), 1u);

  // Two messages share the wire: the second leaves when the first has crossed.
  writePan(1, 5);
  writePan(2, 6);
  advance(4480us);
  EXPECT_EQ(consolePan(1), 5);
  EXPECT_NE(consolePan(2), 6);
  advance(4480us);
  EXPECT_EQ(consolePan(2), 6);
}

TEST_F(ConsoleLinkTest, ASilentConsoleHearsButAnswersNothing) {
  link.setSilent(true);
  setPing(1s);
  writePan(4, -9);
  ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 4)));
  advance(5s);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(consolePan(4), -9);
  link.setSilent(false);
  advance(1s);
  EXPECT_EQ(take(), (std::vector<Bytes>{memapi::buildConsolePing(0)}));
}

TEST_F(ConsoleLinkTest, AConsoleThatGoesAwayAndComesBack) {
  setPing(3s);
  EXPECT_EQ(take(), (std::vector<Bytes>{memapi::buildConsolePing(0)}));
  link.setPresent(false);
  writePan(6, 11);
  const uint64_t sentBefore = link.counts(Direction::kToEditor).sent;
  advance(10s);
  EXPECT_TRUE(take().empty());  // no ping for ten seconds
  EXPECT_EQ(link.counts(Direction::kToEditor).sent, sentBefore) << "an absent console does nothing";
  EXPECT_NE(consolePan(6), 11);
  link.setPresent(true);
  EXPECT_EQ(take(), (std::vector<Bytes>{memapi::buildConsolePing(0)}));
  writePan(6, 11);
  (void)take();
  EXPECT_EQ(consolePan(6), 11);
  EXPECT_EQ(link.counts(Direction::kToConsole).lost, 1u);
}

TEST_F(ConsoleLinkTest, EveryNthMessageDropped) {
  CConsoleLink::Faults faults;
  faults.dropEvery = 2;
  link.setFaults(Direction::kToConsole, faults);
  for (uint32_t ch = 10; ch < 14; ++ch) writePan(ch, 40);
  (void)take();
  EXPECT_EQ(consolePan(10), 40);
  EXPECT_NE(consolePan(11), 40);
  EXPECT_EQ(consolePan(12), 40);
  EXPECT_NE(consolePan(13), 40);
  EXPECT_EQ(link.counts(Direction::kToConsole).lost, 2u);
}

TEST_F(ConsoleLinkTest, CorruptedAndTruncatedMessagesAreRefused) {
  // Every dump from the console gets a wrong checksum: the editor's parser refuses it.
  CConsoleLink::Faults corrupt;
  corrupt.corruptEvery = 1;
  corrupt.selects = [](std::span<const uint8_t> m) { return m.size() > 3 && m[3] == 0x7E; };
  link.setFaults(Direction::kToEditor, corrupt);
  ASSERT_TRUE(link.write(memapi::buildBulkRequestMsg(0, 'Q', 0)));
  ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 3)));
  auto got = take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(memapi::parseSysex(got[0], 0));
  EXPECT_TRUE(memapi::parseSysex(got[1], 0));  // not selected
  EXPECT_EQ(link.counts(Direction::kToEditor).corrupted, 1u);

  // A change cut short does not reach the console's model.
  CConsoleLink::Faults truncate;
  truncate.truncateEvery = 1;
  truncate.truncateTo = 10;
  link.setFaults(Direction::kToConsole, truncate);
  const int32_t before = consolePan(8);
  writePan(8, before + 1);
  (void)take();
  EXPECT_EQ(consolePan(8), before);
  EXPECT_EQ(link.counts(Direction::kToConsole).truncated, 1u);
}

TEST_F(ConsoleLinkTest, ABulkDumpThatStallsInTheMiddle) {
  // The control collection takes two blocks; the second is held for 6 s.
  link.stallBulkDump(1, 6s);
  ASSERT_TRUE(link.write(memapi::buildBulkRequestMsg(0, 'C', 256)));
  auto got = take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0][18], 0);
  advance(5s);
  EXPECT_TRUE(take().empty());
  advance(1s);
  got = take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0][18], 1);
}

TEST_F(ConsoleLinkTest, PingsAndMetersRunOnTheLinksClock) {
  setPing(3s);
  EXPECT_EQ(take().size(), 1u);
  advance(2s);
  EXPECT_TRUE(take().empty());
  advance(1s);
  EXPECT_EQ(take(), (std::vector<Bytes>{memapi::buildConsolePing(0)}));

  setPing(SimDuration::zero());
  ASSERT_TRUE(
      link.write(memapi::buildMeterRequest(0, memapi::meterGroupKey(mem::kMeterBusRaw, 0, 0))));
  EXPECT_EQ(take().size(), 1u);
  for (int i = 0; i < 10; ++i) advance(50ms);
  EXPECT_EQ(take().size(), 10u);
  advance(8s);  // no renewal
  (void)take();
  advance(1s);
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(link.withConsole([](CConsoleSim& c) { return c.meterGroups().empty(); }));
}

// On a wire of a set rate the console's meter stream fits the wire: meter data that would wait
// behind more than one meter interval of earlier bytes is withheld, so nothing piles up on the
// wire; at an unlimited rate every round is sent.
TEST_F(ConsoleLinkTest, TheMeterStreamFitsTheWire) {
  // Six groups of 16 readings, 42 bytes each, every 50 ms: 5,040 bytes a second.
  constexpr size_t kGroups = 6, kMessageBytes = 42;
  constexpr int kRounds = 100;  // 5 s
  for (const unsigned rate : {CConsoleLink::kUnlimited, CConsoleLink::kMidiBytesPerSecond}) {
    link.setWireRate(rate);
    for (int group = 0; group < 2; ++group)
      for (int channel = 0; channel < 48; channel += 16)
        ASSERT_TRUE(link.write(memapi::buildMeterRequest(
            0, memapi::meterGroupKey(mem::kMeterInputRaw, group, channel))));
    advance(1s);
    (void)take();
    const uint64_t withheld = link.counts(Direction::kToEditor).withheld;
    size_t bytes = 0;
    for (int i = 0; i < kRounds; ++i) {
      advance(50ms);
      for (const Bytes& m : take()) bytes += m.size();
    }
    const uint64_t held = link.counts(Direction::kToEditor).withheld - withheld;
    if (rate == CConsoleLink::kUnlimited) {
      EXPECT_EQ(held, 0u);
      EXPECT_EQ(bytes, kGroups * kMessageBytes * kRounds);
      continue;
    }
    EXPECT_GT(held, 0u);
    // The wire is kept busy, and what crossed is what it carries in 5 s, with at most one meter
    // interval of bytes that were waiting when the rounds began.
    EXPECT_LE(bytes, rate * 5 + rate / 20 + kMessageBytes);
    EXPECT_GE(bytes, rate * 5 * 9 / 10);
  }
}

// Where each kind of fault strikes, and that a new set of faults or stall counts afresh.
TEST_F(ConsoleLinkTest, WhereFaultsStrike) {
  link.setWireRate(CConsoleLink::kUnlimited);
  const Bytes request = *memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 3);
  const Bytes answer = *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 3, consolePan(3));
  struct Case {
    const char* what;
    CConsoleLink::Faults faults;
    size_t flipped;  // the byte that differs, counted from the end (0: none)
    size_t size;     // the size that arrives
  };
  CConsoleLink::Faults fromEnd;
  fromEnd.corruptEvery = 1;
  CConsoleLink::Faults endByte = fromEnd;
  endByte.corruptOffset = -1;  // not the end byte: the middle one instead
  CConsoleLink::Faults cut;
  cut.truncateEvery = 1;
  cut.truncateTo = 8;
  CConsoleLink::Faults oneOver = cut;
  oneOver.truncateTo = answer.size() - 1;  // one byte more than the cut: left whole
  const Case cases[] = {
      {"the checksum byte, two from the end", fromEnd, 2, answer.size()},
      {"an offset at the end byte", endByte, answer.size() - answer.size() / 2, answer.size()},
      {"cut to eight bytes and an end", cut, 0, 9},
      {"one byte over the cut", oneOver, 0, answer.size()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    link.setFaults(Direction::kToEditor, k.faults);
    const auto before = link.counts(Direction::kToEditor);
    ASSERT_TRUE(link.write(request));
    const auto got = take();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), k.size);
    EXPECT_EQ(got[0].back(), 0xF7);
    const auto after = link.counts(Direction::kToEditor);
    if (k.size != answer.size()) {
      EXPECT_EQ(Bytes(got[0].begin(), got[0].end() - 1), Bytes(answer.begin(), answer.begin() + 8));
      EXPECT_EQ(after.truncated, before.truncated + 1);
    } else if (k.flipped == 0) {
      EXPECT_EQ(got[0], answer);
      EXPECT_EQ(after.truncated, before.truncated);
    } else {
      for (size_t i = 0; i < answer.size(); ++i)
        EXPECT_EQ(got[0][i] != answer[i], i == answer.size() - k.flipped) << i;
    }
  }
  link.setFaults(Direction::kToEditor, {});

  // Each new set of faults counts its messages from the first.
  CConsoleLink::Faults drop;
  drop.dropEvery = 2;
  link.setFaults(Direction::kToConsole, drop);
  writePan(20, 7);
  link.setFaults(Direction::kToConsole, drop);
  writePan(21, 7);
  (void)take();
  EXPECT_EQ(consolePan(21), 7);
  link.setFaults(Direction::kToConsole, {});

  // A stall armed again counts the blocks of its own dump.
  link.stallBulkDump(5, 6s);
  ASSERT_TRUE(link.write(memapi::buildBulkRequestMsg(0, 'C', 256)));
  EXPECT_EQ(take().size(), 2u);
  link.stallBulkDump(1, 6s);
  ASSERT_TRUE(link.write(memapi::buildBulkRequestMsg(0, 'C', 256)));
  EXPECT_EQ(take().size(), 1u);
  advance(6s);
  EXPECT_EQ(take().size(), 1u);

  EXPECT_FALSE(link.write(request.data(), 0)) << "an empty write";
}

TEST_F(ConsoleLinkTest, UnpluggingLosesWhatIsOnTheWire) {
  link.setWireRate(CConsoleLink::kMidiBytesPerSecond);
  for (uint32_t ch = 0; ch < 3; ++ch) writePan(ch, 17);
  link.setPresent(false);
  EXPECT_EQ(link.counts(Direction::kToConsole).lost, 3u);
  advance(1s);
  EXPECT_NE(consolePan(2), 17);
}

TEST_F(ConsoleLinkTest, TimeCodeIsNotWithheldLikeMeters) {
  link.setWireRate(CConsoleLink::kMidiBytesPerSecond);
  // A wire kept full by meter data: the meters give way, time code does not.
  for (int group = 0; group < 2; ++group)
    for (int channel = 0; channel < 48; channel += 16)
      ASSERT_TRUE(link.write(
          memapi::buildMeterRequest(0, memapi::meterGroupKey(mem::kMeterInputRaw, group, channel))));
  ASSERT_TRUE(link.write(memapi::buildTimeCodeRequest(0, true)));
  size_t timeCode = 0;
  const auto count = [&] {
    for (const Bytes& m : take()) {
      const auto parsed = memapi::parseSysex(m, 0);
      if (parsed && std::holds_alternative<memapi::TimeCodeMsg>(*parsed)) ++timeCode;
    }
  };
  for (int i = 0; i < 200; ++i) {
    advance(10ms);
    count();
  }
  EXPECT_GT(link.counts(Direction::kToEditor).withheld, 0u);
  // Stopped, the wire empties: every frame of the two seconds has crossed, however late (in
  // steps of 10 ms a frame falls due every 40 ms: 50 frames).
  ASSERT_TRUE(link.write(memapi::buildMeterStopRequest(0)));
  ASSERT_TRUE(link.write(memapi::buildTimeCodeRequest(0, false)));
  for (int i = 0; i < 10; ++i) {
    advance(1s);
    count();
  }
  EXPECT_EQ(timeCode, 50u);
}

TEST(ConsoleLinkSteadyClock, AnswersInRealTime) {
  CConsoleLink link;
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Bytes> received;
  link.setReceiver([&](const uint8_t* b, size_t n) {
    std::lock_guard lock(mutex);
    if (n > 5 && b[5] != memapi::kTypePing) received.emplace_back(b, b + n);
    arrived.notify_all();
  });
  ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 3)));
  std::unique_lock lock(mutex);
  ASSERT_TRUE(arrived.wait_for(lock, 10s, [&] { return !received.empty(); }));
  EXPECT_EQ(memapi::parseSysex(received[0], 0)->index(), 1u);
}

}  // namespace
}  // namespace console::testing
