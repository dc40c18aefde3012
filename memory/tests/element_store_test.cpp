// The element store: checked writes and reads, the raw store, procs, the scene-edited mark,
// dirty bitmaps, automix locks and play buffers, blocks, groups and addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace mem {
namespace {

// GoogleTest builds a new fixture object for each test, so the procs, locks, recall state and
// scene base that a test sets on the memory end with it and need no undoing.
class ElementStore : public ::testing::Test {
 protected:
  // Initialize marks the scene memory's parameters for display; the tests start from no marks.
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  }
  // Dereferences the pointer without a check, so the number has to be below kNumElementDesc. Tests
  // of bad element numbers go through calls that take the number as an argument instead.
  CElement& El(uint32_t element) { return *m.GetElement(element); }

  CMixerMemory m;
};

// A buffer the size of the scene edit buffer, for recalls into another image.
std::vector<uint8_t>& SceneImage() {
  // One buffer for the whole process, which keeps what a test leaves in it, such as the random
  // bytes of the row test. A test that depends on a zeroed image makes its own.
  static std::vector<uint8_t> image(CMixerMemory::kPoolCapacity[0]);
  return image;
}

// Marks an unused field of a WriteCase. Values such as 0 and -1 appear in the table as real
// values, so they could not serve.
constexpr int32_t kNoValue = INT32_MIN;

struct WriteCase {
  const char* rule;
  uint32_t element, channel, param;
  int32_t before;  // stored first with the raw store, unless kNoValue
  int32_t value;
  int expect;
  int32_t stored;  // read back afterwards, unless kNoValue
  // Runs before the starting value is stored, so a case that redirects the scene base gets that
  // value in the redirected image. Null when the case needs no special state.
  void (*prepare)(CMixerMemory&);
};

// Locks one channel. The cases that use it write to channel 3, where an unlocked write would have
// been accepted.
void LockFader3(CMixerMemory& m) {
  m.GetElement(kInputFader)->SetIndEditFlag(3, kFader, true);
}
void LockFader3WhileRecalling(CMixerMemory& m) {
  LockFader3(m);
  m.SetRecalling(true);
}
// Points the scene elements at the shared image. Elements of other memory kinds keep their storage
// but become read-only until the base is reset.
void RedirectScene(CMixerMemory& m) {
  m.SetCurrentSceneBase(SceneImage().data());
}
// Sets the switch with the raw store, so preparing the case runs no proc and leaves no marks.
void InputNameAutoCopy(CMixerMemory& m) {
  m.GetElement(kSetupNameAutoCopy)->SetIndParamCoreComp(0, kChNameInputAutoCopy, 1, false);
}
void OutputNameAutoCopy(CMixerMemory& m) {
  m.GetElement(kSetupNameAutoCopy)->SetIndParamCoreComp(0, kChNameOutputAutoCopy, 1, false);
}

TEST(ElementStoreWrites, CheckedWriteRules) {
  // Clamping comes before the comparison with the stored value: 5000 becomes 1023, which is kOk
  // over a stored 10 but kUnchanged over a stored 1023. The name cases show the exception to the
  // comparison: with the matching auto copy switch on, an equal character in the first eight
  // parameters is written again.
  const WriteCase cases[] = {
      {"channel out of range", kInputFader, 40, kFader, kNoValue, 100, kOutOfRange, kNoValue,
       nullptr},
      {"parameter out of range", kInputFader, 0, 2, kNoValue, 100, kOutOfRange, kNoValue, nullptr},
      {"element without channels", kGEQ, 0, kGEQGain1, kNoValue, 10, kOutOfRange, kNoValue,
       nullptr},
      {"a name past the element's parameters", kSetupTalkback, 0, kTalkbackStdMon, kNoValue, 1,
       kOutOfRange, kNoValue, nullptr},
      {"equal value", kInputFader, 0, kFader, 500, 500, kUnchanged, 500, nullptr},
      {"above the maximum while at the maximum", kInputFader, 0, kFader, 1023, 5000, kUnchanged,
       1023, nullptr},
      {"above the maximum stores the maximum", kInputFader, 0, kFader, 10, 5000, kOk, 1023,
       nullptr},
      {"below the minimum stores the minimum", kInputChannelPan, 7, 0, 0, -100, kOk, -63, nullptr},
      {"below the minimum while at the minimum", kInputChannelPan, 7, 0, -63, -64, kUnchanged, -63,
       nullptr},
      {"clamped onto the stored bound", kInputGate, 2, kGateThreshold, 0, 100, kUnchanged, 0,
       nullptr},
      {"signed 16-bit value", kInputGate, 2, kGateThreshold, kNoValue, -300, kOk, -300, nullptr},
      {"fixed module count refuses every write", kNumModules, 0, kInputModuleNum, kNoValue, 41,
       kUnchanged, 40, nullptr},
      {"bit parameter", kSetupPreference, 46, kPreference, kNoValue, 1, kOk, 1, nullptr},
      {"unsigned 32-bit never unchanged", kMeterCR32P, 1, kMeterCR, kNoValue, 0, kOk, 0, nullptr},
      {"unsigned 32-bit takes any value", kMeterCR32P, 1, kMeterCR, kNoValue, -1, kOk, -1, nullptr},
      {"locked by the automix", kInputFader, 3, kFader, kNoValue, 100, kEditFlagIsSet, 0,
       LockFader3},
      {"automix lock lifted while recalling", kInputFader, 3, kFader, kNoValue, 100, kOk, 100,
       LockFader3WhileRecalling},
      {"element without edit flags is never locked", kInputGate, 3, kGateOn, kNoValue, 1, kOk, 1,
       nullptr},
      {"read-only while the scene base is redirected", kSetupPreference, 3, kPreference, kNoValue,
       1, kReadOnly, 0, RedirectScene},
      {"scene element writes while redirected", kInputFader, 3, kFader, kNoValue, 700, kOk, 700,
       RedirectScene},
      {"equal name character, auto copy off", kInputChannelName, 0, kChannelNameShort4, 'A', 'A',
       kUnchanged, 'A', nullptr},
      {"equal name character, auto copy on", kInputChannelName, 0, kChannelNameShort4, 'A', 'A',
       kOk, 'A', InputNameAutoCopy},
      {"equal long-name character past parameter 7", kInputChannelName, 0, kChannelNameLong5, 'A',
       'A', kUnchanged, 'A', InputNameAutoCopy},
      {"equal module-name character, output auto copy on", kBusModuleName, 2, kBusModuleNameShort1,
       'B', 'B', kOk, 'B', OutputNameAutoCopy},
      {"input auto copy does not rewrite module names", kBusModuleName, 2, kBusModuleNameShort1,
       'B', 'B', kUnchanged, 'B', InputNameAutoCopy},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // A new memory per case, so a lock, a recall state or a redirected base from one row cannot
    // decide the result of the next.
    CMixerMemory m;
    m.Initialize();
    if (c.prepare) c.prepare(m);
    CElement& e = *m.GetElement(c.element);
    // The raw store neither clamps nor consults a proc, so the starting value arrives exactly as
    // given. The false argument stores without comparing, so an equal value is no refusal.
    if (c.before != kNoValue) e.SetIndParamCoreComp(c.channel, c.param, c.before, false);
    EXPECT_EQ(e.SetIndParam(c.channel, c.param, c.value, kDirtyAll), c.expect);
    if (c.stored != kNoValue) {
      EXPECT_EQ(e.GetIndParam(c.channel, c.param), c.stored);
    }
    // Holds for refused writes as well as accepted ones: between writes the current flags rest at
    // kDirtyAll.
    EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
  }
}

// A read has no way to report an error, so it answers with a substitute. A bad channel still has a
// parameter record to take the default from; a bad parameter has none and gives 0, also when both
// numbers are bad.
TEST_F(ElementStore, ReadsSubstituteDefaults) {
  EXPECT_EQ(El(kBusFader).GetIndParam(50, kFader), 1023);  // channel out of range: the default
  EXPECT_EQ(El(kInputAUX).GetIndParam(40, kAUX3On), 1);
  EXPECT_EQ(El(kInputAUX).GetIndParam(0, 36), 0);  // parameter out of range: 0
  EXPECT_EQ(El(kInputAUX).GetIndParam(99, 36), 0);
  EXPECT_EQ(El(kGEQ).GetIndParam(0, kGEQGain1), 0);

  // A stored value outside the record's limits reads as the default, unless raw reads are on.
  El(kSceneAttribute).SetIndParamCoreComp(0, kAttribute, 200, false);
  // The minimum is -63. The read below gives 0 and not -63, which shows that a value outside the
  // limits is replaced by the default, not clamped to the nearest bound.
  El(kInputChannelPan).SetIndParamCoreComp(4, 0, -100, false);
  El(kInputEQ).SetIndParamCoreComp(4, kEQLowF, 2, false);
  EXPECT_EQ(El(kSceneAttribute).GetIndParam(0, kAttribute), 0);
  EXPECT_EQ(El(kInputChannelPan).GetIndParam(4, 0), 0);
  EXPECT_EQ(El(kInputEQ).GetIndParam(4, kEQLowF), 36);
  // Raw reading changes what is returned, not what is stored: the same three bytes patterns come
  // back as written, out of limits or not.
  m.SetRawRead(true);
  EXPECT_EQ(El(kSceneAttribute).GetIndParam(0, kAttribute), 200);
  EXPECT_EQ(El(kInputChannelPan).GetIndParam(4, 0), -100);
  EXPECT_EQ(El(kInputEQ).GetIndParam(4, kEQLowF), 2);
}

// A row of switches read in one call gives what the parameter-by-parameter reads give, on every
// element and channel (one beyond the channels too), with stored bytes that hold values outside
// the limits, raw reads on and off, and the scene base redirected to another image.
TEST_F(ElementStore, RowOfSwitchesReadsAsEachParameter) {
  // A fixed seed makes the bytes the same on every run, so a failure can be repeated from the
  // element, channel and settings in its message.
  std::mt19937 rng(7);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) {
    for (uint32_t p = 0; p < El(e).GetNumParams(); ++p) {
      // The block holds one parameter for all channels, so filling block by block reaches every
      // stored value, including bit parameters packed eight to a byte.
      uint8_t* block = El(e).GetIndParamAddress(p);
      for (uint32_t i = 0; i < El(e).GetIndParamBlockSize(p); ++i) block[i] = uint8_t(rng());
    }
  }
  for (uint8_t& b : SceneImage()) b = uint8_t(rng());
  for (const bool raw : {false, true}) {
    for (const bool redirected : {false, true}) {
      m.SetRawRead(raw);
      if (redirected) RedirectScene(m);
      for (uint32_t e = 0; e < kNumElementDesc; ++e) {
        const CElement& el = El(e);
        for (uint32_t c = 0; c <= el.GetNumChannels(); ++c) {
          // The step is 1 or 2, giving starts 0, 1, 3, 4, 6, 7 and so on, which vary where a row
          // begins within a group of switches. The loop runs past the last parameter, so rows that
          // begin outside the element are read too.
          for (uint32_t first = 0; first < el.GetNumParams() + 2; first += 1 + first % 3) {
            // Row lengths run from 1 to 12. With first 4 and channel 0 the row has 5 switches;
            // where it passes the last parameter, the single reads give 0 and the bits must be
            // clear.
            const uint32_t count = 1 + (first + c) % 12;
            uint32_t expected = 0;
            // Builds the reference from single reads: bit i stands for parameter first + i and is
            // set for a nonzero value, after default substitution unless raw reading is on.
            for (uint32_t i = 0; i < count; ++i)
              if (el.GetIndParam(c, first + i) != 0) expected |= 1u << i;
            ASSERT_EQ(el.GetIndParamBits(c, first, count), expected)
                << "element " << e << " channel " << c << " from " << first << " raw " << raw
                << " redirected " << redirected;
          }
        }
      }
      // Puts the base back so that the next round, which starts with the memory's own scene, does
      // not read the image.
      m.ResetCurrentSceneBase();
    }
  }
}

TEST_F(ElementStore, RawStoreKeepsTheKindsWidthBigEndian) {
  CElement& gate = El(kInputGate);
  ASSERT_EQ(gate.SetIndParamCoreComp(5, kGateThreshold, -260, false), kOk);
  uint8_t* at = nullptr;
  uint32_t size = 0, bit = 0;
  ASSERT_EQ(gate.GetIndParamAddress(5, kGateThreshold, at, size, bit), kOk);
  EXPECT_EQ(size, 2u);
  // The high byte comes first whatever the host's byte order, so code that reads the storage
  // directly has to assemble the value byte by byte.
  EXPECT_EQ(at[0], 0xFE);  // -260 = 0xFEFC
  EXPECT_EQ(at[1], 0xFC);
  // With the last argument true the raw store compares first and answers kUnchanged for an equal
  // value.
  EXPECT_EQ(gate.SetIndParamCoreComp(5, kGateThreshold, -260, true), kUnchanged);

  CElement& pref = El(kSetupPreference);
  ASSERT_EQ(pref.SetIndParamCoreComp(10, kPreference, 5, false), kOk);  // any nonzero sets the bit
  ASSERT_EQ(pref.GetIndParamAddress(10, kPreference, at, size, bit), kOk);
  // Size 0 is how the lookup says that the parameter is a single bit. Channel 10 lies in the
  // second byte, 10 / 8 = 1, at bit 10 % 8 = 2, hence the mask 0x04.
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(bit, 2u);
  EXPECT_EQ(*at, 0x04);
  // 5 was stored as a set bit and 9 would be one too, so the comparison is between on and on, not
  // between 5 and 9.
  EXPECT_EQ(pref.SetIndParamCoreComp(10, kPreference, 9, true), kUnchanged);
  EXPECT_EQ(pref.SetIndParamCoreComp(10, kPreference, 0, true), kOk);
  EXPECT_EQ(*at, 0x00);
  // The raw store checks its range as well.
  EXPECT_EQ(pref.SetIndParamCoreComp(47, kPreference, 1, false), kOutOfRange);
  EXPECT_EQ(pref.SetIndParamCoreComp(0, 1, 1, false), kOutOfRange);
}

TEST_F(ElementStore, RedirectedSceneBaseDeliversIntoTheImage) {
  // A zeroed image of its own, since the test expects to read 0 from it before writing.
  std::vector<uint8_t> image(m.GetMemorySize(kMemoryKindSceneEdit));
  CElement& fader = El(kInputFader);
  fader.SetIndParam(6, kFader, 300, kDirtyAll);
  m.SetCurrentSceneBase(image.data());
  // While the base is redirected a recall may fill the other image but must not alter settings
  // that are not part of a scene. The fader belongs to the scene and stays writable.
  EXPECT_TRUE(El(kSetupPreference).IsReadOnly());
  EXPECT_FALSE(fader.IsReadOnly());
  EXPECT_EQ(fader.GetIndParam(6, kFader), 0);
  EXPECT_EQ(fader.SetIndParam(6, kFader, 800, kDirtyAll), kOk);
  uint32_t offset = 0, size = 0, bit = 0;
  ASSERT_EQ(fader.GetIndSceneParamAddressOffset(6, kFader, offset, size, bit), kOk);
  // The offset counts from the start of the scene, so it finds the value in the image just as in
  // the memory's own buffer. The two bytes are joined high byte first.
  EXPECT_EQ(image[offset] << 8 | image[offset + 1], 800);
  // The block address is that of channel 0. Channel 6 lies six 2-byte values further on, so that
  // distance is taken off its offset.
  EXPECT_EQ(fader.GetIndParamAddress(kFader), image.data() + offset - 6 * 2);
  m.ResetCurrentSceneBase();
  // The write of 800 went to the image alone: back on the memory's own scene the fader still reads
  // 300.
  EXPECT_EQ(fader.GetIndParam(6, kFader), 300);
}

TEST_F(ElementStore, SceneEditedMarkIsSetOnceAndNeverForTitles) {
  CElement& memory = El(kBackupMemoryScene);
  auto edited = [&] { return memory.GetIndParam(0, kMemSceneEditFlag); };

  struct Exempt {
    uint32_t element, channel, param;
    int32_t value;
  };
  // Writes that succeed without counting as an edit of the scene. The mark is checked after each
  // one, so the message names the element that set it.
  const Exempt exempt[] = {
      {kSceneTitle, 0, kTitle5, 'x'},
      {kEffect, 2, kEffectTitle16, 'x'},
      {kSceneCheckSum, 0, 0, 77},
      {kSceneReserved, 139, 0, 3},
      {kInputGroup, 9, kInGroupLevel, 400},
      {kSceneInputGroup, 0, kInGroupLevelIndex, 400},
      {kBusOutGroup, 1, kBusGroupLevel, 400},
      {kRemote, 0, kRemoteTarget, 2},
      {kSetupPreference, 3, kPreference, 1},  // not a scene element
  };
  for (const Exempt& x : exempt) {
    EXPECT_EQ(El(x.element).SetIndParam(x.channel, x.param, x.value, kDirtyAll), kOk);
    EXPECT_EQ(edited(), 0) << "element " << x.element;
  }

  // The mask suppresses the edited mark while leaving the write itself alone. It has to be lifted
  // again, or the writes below would not set the mark either.
  m.SetEditFlagMask(true);
  EXPECT_EQ(El(kInputFader).SetIndParam(0, kFader, 10, kDirtyAll), kOk);
  EXPECT_EQ(edited(), 0);
  m.SetEditFlagMask(false);

  // The title of this same element was exempt above, so the exemption is decided by parameter and
  // not by element alone.
  EXPECT_EQ(El(kEffect).SetIndParam(2, kEffectParam1, 10, kDirtyAll), kOk);
  EXPECT_EQ(edited(), 1);
  // The mark carries all but bits 2, 5 and 6: of the bitmaps this element keeps, bits 3 and 4.
  EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << 3, true), 1);
  EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << 4, true), 1);
  EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << 2, false), 0);
  EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << 5, false), 0);

  EXPECT_EQ(El(kInputFader).SetIndParam(1, kFader, 20, kDirtyAll), kOk);
  EXPECT_EQ(edited(), 1);
  // Bit 3 was cleared by the read above. A second edit finds the flag already 1 and does not mark
  // it again, so a listener is told of the change from unedited to edited, not of each later edit.
  EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << 3, false), 0);
}

// A mask bit n addresses bitmap n, and an element keeps some of them. The last argument of
// GetIndParamDirty decides whether the read also clears the mark, so the order of the checks
// matters throughout.
TEST_F(ElementStore, DirtyMasks) {
  CElement& fader = El(kInputFader);  // keeps bitmaps 0-5
  EXPECT_EQ(fader.SetIndParam(5, kFader, 100, kDirtyAll), kOk);
  EXPECT_EQ(fader.GetElementDirty(kDirtyAll), 0);  // a plain write marks nothing

  EXPECT_EQ(fader.SetIndParamAndDirty(5, kFader, 200, kDirtyAll), kOk);
  EXPECT_FALSE(m.GetDirtyMarking());
  for (uint32_t n = 0; n <= 5; ++n) {
    EXPECT_EQ(fader.GetIndParamDirty(5, kFader, 1u << n, false), 1) << "bit " << n;
  }
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, 1u << 6, false), 0);  // not kept
  // A mark belongs to one cell: neither the other parameter of channel 5 nor the same parameter of
  // channel 4 may show it.
  EXPECT_EQ(fader.GetIndParamDirty(5, kFadeTime, 1u << 1, false), 0);
  EXPECT_EQ(fader.GetIndParamDirty(4, kFader, 1u << 1, false), 0);
  // Group bit 0: kFader and kFadeTime are groups 0 and 1.
  EXPECT_EQ(fader.GetIndParamDirty(5, kFadeTime, 1, false), 0);

  // Bit 5 is the send bit: tested and cleared on its own.
  EXPECT_EQ(fader.GetElementDirty(kDirtySendBit), 1);
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, kDirtySendBit, true), 1);
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, kDirtySendBit, true), 0);
  // The send mark of channel 5 was the last one in its bitmap, so the element's answer for that
  // bit drops to 0, while the display bitmap still holds its mark.
  EXPECT_EQ(fader.GetElementDirty(kDirtySendBit), 0);
  EXPECT_EQ(fader.GetElementDirty(kDirtyDisplayBit), 1);
  // With two bits, only the lowest kept bit is tested: bit 3, still set.
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, kDirtyDisplayBit | kDirtySendBit, false), 1);
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, kDirtyDisplayBit, true), 1);
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, kDirtyDisplayBit | kDirtySendBit, false), 0);

  // The editor's own writes carry all but the send bit.
  EXPECT_EQ(fader.SetIndParamAndDirty(6, kFader, 1, kDirtyAllButSend), kOk);
  EXPECT_EQ(fader.GetIndParamDirty(6, kFader, kDirtySendBit, false), 0);
  EXPECT_EQ(fader.GetIndParamDirty(6, kFader, kDirtyDisplayBit, false), 1);

  // Refusals and masks the element keeps no bitmap for.
  EXPECT_EQ(fader.SetIndParamDirty(5, kFader, 0), kOutOfRange);
  EXPECT_EQ(fader.SetIndParamDirty(40, kFader, kDirtyAll), kOutOfRange);
  // A mask naming a bitmap the element does not keep is accepted and marks nothing, whereas an
  // empty mask is refused. Callers can pass one mask to elements that keep different bitmaps.
  EXPECT_EQ(fader.SetIndParamDirty(5, kFader, 1u << 12), kOk);
  EXPECT_EQ(fader.GetIndParamDirty(5, kFader, 1u << 12, false), 0);
  EXPECT_EQ(El(kSceneReserved).SetIndParamDirty(0, 0, kDirtyAll), kOk);  // keeps none
  EXPECT_EQ(El(kSceneReserved).GetElementDirty(kDirtyAll), 0);

  EXPECT_EQ(fader.ResetIndParamDirty(6, kFader, kDirtyAll), kOk);
  EXPECT_EQ(fader.ResetIndParamDirty(5, kFader, kDirtyAll), kOk);
  // Channels 5 and 6 were the last cells marked, so the element as a whole has to read as unmarked
  // once both are reset.
  EXPECT_EQ(fader.GetElementDirty(kDirtyAll), 0);
  EXPECT_EQ(fader.GetElementDirty(1u << 1), 0);
}

// Taking an element's marks at once finds and clears what a scan of every cell with
// GetIndParamDirty finds and clears, in the scan's order (parameter by parameter), for every
// element and bit, the group bitmap included; what is left afterwards is the same too.
TEST(ElementStoreMarks, TakingAllMarksAtOnceIsTheCellScan) {
  // Two memories receive the same marks. One is emptied by TakeDirtyCells and the other by the
  // cell scan, since either method destroys what it reads.
  CMixerMemory taken, scanned;
  ASSERT_EQ(taken.Initialize(), kOk);
  ASSERT_EQ(scanned.Initialize(), kOk);
  std::mt19937 rng(11);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) {
    CElement& a = *taken.GetElement(e);
    CElement& b = *scanned.GetElement(e);
    a.ResetAllParamDirty(kDirtyAll);
    b.ResetAllParamDirty(kDirtyAll);
    // Without channels or parameters there is no cell to mark, and the random picks below would
    // divide by zero.
    if (a.GetNumChannels() == 0 || a.GetNumParams() == 0) continue;
    // Now and then an element has a whole bitmap marked, which twelve random cells would seldom
    // produce. Element 74, for example, gets bit 74 % 12 = 2.
    if (e % 37 == 0) {
      a.SetElementDirty(1u << (e % 12));
      b.SetElementDirty(1u << (e % 12));
    }
    for (int i = 0; i < 12; ++i) {
      // The numbers are drawn once and used for both memories. Drawing them again for the second
      // would mark different cells.
      const uint32_t c = rng() % a.GetNumChannels(), p = rng() % a.GetNumParams();
      const uint32_t mask = rng() & kDirtyAll;
      a.SetIndParamDirtyCore(c, p, mask);
      b.SetIndParamDirtyCore(c, p, mask);
    }
  }
  for (uint32_t e = 0; e < kNumElementDesc; ++e) {
    CElement& a = *taken.GetElement(e);
    CElement& b = *scanned.GetElement(e);
    // The masks are applied in turn to the same two memories, so each finds what the earlier ones
    // left, and a difference in clearing shows up in a later list as well.
    for (const uint32_t mask : {1u, 2u, 8u, 32u, 0x28u, 0x1000u, 0x1FFFu}) {
      std::vector<CElement::DirtyCell> cells;
      ASSERT_EQ(a.TakeDirtyCells(mask, cells), kOk);
      std::vector<std::pair<uint32_t, uint32_t>> expected, found;
      // Parameters in the outer loop and channels in the inner one give the order that
      // TakeDirtyCells promises; the vectors are compared in order, not as sets. The true argument
      // clears each mark as it is found.
      for (uint32_t p = 0; p < b.GetNumParams(); ++p)
        for (uint32_t c = 0; c < b.GetNumChannels(); ++c)
          if (b.GetIndParamDirty(c, p, mask, true)) expected.emplace_back(p, c);
      for (const auto& cell : cells) found.emplace_back(cell.param, cell.channel);
      ASSERT_EQ(found, expected) << "element " << e << " mask " << mask;
    }
    // Reads without clearing, so the element's answer and its single cells can be compared for
    // each bitmap after the takes.
    for (uint32_t n = 0; n < 12; ++n) {
      ASSERT_EQ(a.GetElementDirty(1u << n), b.GetElementDirty(1u << n)) << e << " bit " << n;
      for (uint32_t p = 0; p < a.GetNumParams(); ++p)
        for (uint32_t c = 0; c < a.GetNumChannels(); ++c)
          ASSERT_EQ(a.GetIndParamDirty(c, p, 1u << n, false),
                    b.GetIndParamDirty(c, p, 1u << n, false))
              << e << " bit " << n;
    }
  }
}

// The change dispatch visits only the elements that were marked: each mark notes its element
// until the notes are taken, and a later mark notes it again.
TEST_F(ElementStore, MarksNoteTheirElements) {
  std::vector<uint32_t> noted;
  // Draws off the notes left by Initialize and the fixture's clearing, so that the list below
  // holds this test's marks alone.
  m.TakeMarkedElements(noted);
  noted.clear();
  El(kInputAUX).SetIndParamDirtyCore(7, kAUX3Level, kDirtyDisplayBit);
  El(kBusFader).SetAllParamDirty(kDirtySendBit);
  El(kInputFader).SetIndParamDirtyCore(3, kFader, 1u << 12);  // a bitmap it does not keep
  m.TakeMarkedElements(noted);
  // The input fader is absent: its mask named a bitmap the element does not keep, so no mark was
  // made and there is nothing to visit.
  EXPECT_EQ(noted, (std::vector<uint32_t>{kInputAUX, kBusFader}));
  noted.clear();
  m.TakeMarkedElements(noted);
  EXPECT_TRUE(noted.empty());
  EXPECT_EQ(El(kInputFader).SetIndParamAndDirty(3, kFader, 500, kDirtyAllButSend), kOk);
  m.TakeMarkedElements(noted);
  // Counts the fader instead of comparing the whole list, because the write also edits the scene
  // and so marks the edited flag on another element.
  EXPECT_EQ(std::count(noted.begin(), noted.end(), uint32_t{kInputFader}), 1);
}

TEST_F(ElementStore, WholeElementDirtyStaysWithinTheChannels) {
  CElement& pair = El(kScenePairMode);  // one channel, one parameter: one bit per bitmap
  EXPECT_EQ(pair.SetAllParamDirty(0), kOutOfRange);
  EXPECT_EQ(pair.SetAllParamDirty(kDirtyAll), kOk);
  EXPECT_EQ(pair.GetElementDirty(1u << 2), 1);
  EXPECT_EQ(pair.GetIndParamDirty(0, 0, 1u << 2, false), 1);
  // Clears the one real cell. If marking the whole element had also set the unused bits that pad
  // its bitmap, the element would stay marked with no cell left to clear, and the loop below would
  // fail.
  EXPECT_EQ(pair.ResetIndParamDirty(0, 0, kDirtyAll), kOk);
  for (uint32_t n = 0; n <= 5; ++n) EXPECT_EQ(pair.GetElementDirty(1u << n), 0) << n;

  CElement& surround = El(kInputSurround);  // 40 × 10 groups, 40 × 13 parameters
  surround.SetElementDirty(kDirtyAll);
  // The last channel of the last parameter is checked in the parameter bitmap and then, with mask
  // 1, in the group bitmap. The two differ in size, 520 bits against 400, so each has to be filled
  // by its own count.
  EXPECT_EQ(surround.GetIndParamDirty(39, 12, 1u << 1, false), 1);
  EXPECT_EQ(surround.GetIndParamDirty(39, 12, 1, false), 1);
  EXPECT_EQ(surround.ResetAllParamDirty(kDirtyAll), kOk);
  EXPECT_EQ(surround.GetElementDirty(kDirtyAll), 0);
  EXPECT_EQ(El(kGEQ).ResetAllParamDirty(kDirtyAll), kOutOfRange);  // no channels
  EXPECT_EQ(El(kGEQ).GetElementDirty(kDirtyAll), 0);
}

TEST_F(ElementStore, AutomixLockWithholdsBitOneOnly) {
  CElement& on = El(kInputChannelOn);
  EXPECT_EQ(on.SetIndEditFlag(2, 0, true), kOk);
  // A lock affects marking as well as writing: an ordinary mark with the full mask loses bit 1 and
  // keeps the others, so the rest of the system still hears of the change.
  EXPECT_TRUE(on.IsLockedByAutomix(2, 0));
  EXPECT_EQ(on.SetIndParamDirty(2, 0, kDirtyAll), kOk);
  EXPECT_EQ(on.GetIndParamDirty(2, 0, 1u << 1, false), 0);
  EXPECT_EQ(on.GetIndParamDirty(2, 0, 1u << 2, false), 1);
  EXPECT_EQ(on.SetIndParamDirtyAmx(2, 0, kDirtyAll), kOk);  // playback marks ignore the lock
  EXPECT_EQ(on.GetIndParamDirty(2, 0, 1u << 1, false), 1);
  // Edit flags: 1 out of range, 0 without a bitmap.
  EXPECT_EQ(on.GetIndEditFlag(40, 0), 1);
  // The two refusals differ on purpose in what a caller sees: a bad channel reads as locked, while
  // an element without edit flags accepts the call and reads as unlocked.
  EXPECT_EQ(on.SetIndEditFlag(40, 0, true), kOutOfRange);
  EXPECT_EQ(El(kInputGate).SetIndEditFlag(0, 0, true), kOk);
  EXPECT_EQ(El(kInputGate).GetIndEditFlag(0, 0), 0);
}

// --- Procs

struct ProcLog {
  // What a proc saw: how often it ran, the flags it was handed and the memory's current flags at
  // that moment.
  int calls = 0;
  uint32_t flags = 0;
  uint32_t currentFlags = 0;
};
// Shared by the procs below, which are plain functions and cannot hold state. Tests assign {} to
// it before they count calls.
ProcLog gLog;

bool AcceptProc(CElement** elements, ElementParams* r, uint32_t flags) {
  ++gLog.calls;
  gLog.flags = flags;
  gLog.currentFlags = elements[*r->element]->GetRelatedDirtyFlag();
  return true;
}
// Changes the request through its pointer and accepts, so the outer write stores the halved value
// in place of the one it was given.
bool HalveProc(CElement**, ElementParams* r, uint32_t) {
  ++gLog.calls;
  *r->value /= 2;
  return true;
}
bool StoreThenRefuseProc(CElement** elements, ElementParams* r, uint32_t flags) {
  ++gLog.calls;
  elements[0]->SetRelatedParam(*r->element, *r->channel, *r->param, *r->value, flags);
  return false;
}
// Sends the write to another element, parameter and channel by rewriting the request. A write to
// fader channel 3 ends up in group level 4.
bool RedirectToGroupLevelProc(CElement**, ElementParams* r, uint32_t) {
  ++gLog.calls;
  *r->element = kInputGroup;
  *r->param = kInGroupLevel;
  *r->channel += 1;
  return true;
}

TEST_F(ElementStore, ProcsAcceptRefuseAndRedirect) {
  CElement& fader = El(kInputFader);
  gLog = {};
  fader.SetGroupProcPtr(AcceptProc);
  EXPECT_EQ(fader.SetIndParam(0, kFader, 0, kDirtyAll), kUnchanged);  // refused before the proc
  EXPECT_EQ(gLog.calls, 0);
  EXPECT_EQ(fader.SetIndParam(0, kFader, 100, 4 | 32), kOk);
  EXPECT_EQ(gLog.calls, 1);
  // 4 | 32 = 36 arrives both as the proc's argument and as the current flags, so a proc may read
  // either until it makes a nested write.
  EXPECT_EQ(gLog.flags, 36u);
  EXPECT_EQ(gLog.currentFlags, 36u);
  EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);

  m.SetGroupPairEnable(false);  // procs off: stored unchanged, proc not called
  EXPECT_EQ(fader.SetIndParam(0, kFader, 300, kDirtyAll), kOk);
  EXPECT_EQ(gLog.calls, 1);
  m.SetGroupPairEnable(true);

  fader.SetGroupProcPtr(HalveProc);
  EXPECT_EQ(fader.SetIndParam(1, kFader, 900, kDirtyAll), kOk);
  EXPECT_EQ(fader.GetIndParam(1, kFader), 450);

  fader.SetGroupProcPtr(StoreThenRefuseProc);
  // The answer is kUnchanged although 640 is now stored, because the proc stored it and then
  // refused. The return value alone does not tell a caller that nothing changed.
  EXPECT_EQ(fader.SetIndParamAndDirty(2, kFader, 640, kDirtyAll), kUnchanged);
  EXPECT_EQ(fader.GetIndParam(2, kFader), 640);

  fader.SetGroupProcPtr(RedirectToGroupLevelProc);
  EXPECT_EQ(fader.SetIndParamAndDirty(3, kFader, 777, kDirtyAll), kOk);
  EXPECT_EQ(fader.GetIndParam(3, kFader), 0);
  EXPECT_EQ(El(kInputGroup).GetIndParam(4, kInGroupLevel), 777);
  // The mark follows the redirected request and lands where the value was stored. The fader, which
  // kept its 0, must not be marked, or listeners would be told of a change that did not happen.
  EXPECT_EQ(El(kInputGroup).GetIndParamDirty(4, kInGroupLevel, 1u << 3, false), 1);
  EXPECT_EQ(fader.GetIndParamDirty(3, kFader, 1u << 3, false), 0);

  EXPECT_TRUE(El(kInputGate).ExecGroupProc(0, 0, 1, kDirtyAll));  // no proc: accepted
  fader.SetGroupProcPtr(StoreThenRefuseProc);
  // Calls the proc without a write around it and hands back its answer: true to go on storing,
  // false to stop.
  EXPECT_FALSE(fader.ExecGroupProc(9, kFader, 5, 0));
}

TEST_F(ElementStore, SetRelatedParamIsAPlainMarkedStore) {
  CElement& any = El(kSceneTitle);
  // Called on the scene title but aimed at the pan element, since the target is an argument. The
  // value 100 is outside the pan's limits and is stored as it is, so a proc has to limit a value
  // itself before it uses this call.
  EXPECT_EQ(any.SetRelatedParam(kInputChannelPan, 3, 0, 100, kDirtyDisplayBit), kOk);  // no clamp
  // Needed to see the 100: an ordinary read would replace a value outside the limits with the
  // default.
  m.SetRawRead(true);
  EXPECT_EQ(El(kInputChannelPan).GetIndParam(3, 0), 100);
  m.SetRawRead(false);
  EXPECT_EQ(El(kInputChannelPan).GetIndParamDirty(3, 0, kDirtyDisplayBit, false), 1);
  EXPECT_EQ(any.SetRelatedParam(kInputChannelPan, 3, 0, 100, kDirtyAll), kUnchanged);
  // The GEQ element has no channels, so channel 0 is already out of range. The next line uses 416,
  // the number of elements and thus the first bad element number.
  EXPECT_EQ(any.SetRelatedParam(kGEQ, 0, 4, 1, kDirtyAll), kOutOfRange);
  EXPECT_EQ(any.SetRelatedParam(416, 0, 0, 1, kDirtyAll), kOutOfRange);
  m.SetCurrentSceneBase(SceneImage().data());
  // The direct store skips limits and procs but still honours read-only, so a proc running during
  // a redirected recall cannot change the setup.
  EXPECT_EQ(any.SetRelatedParam(kSetupSolo, 0, 0, 1, kDirtyAll), kReadOnly);
  m.ResetCurrentSceneBase();
}

TEST_F(ElementStore, NameCharacterRewriteReachesTheProc) {
  gLog = {};
  El(kInputChannelName).SetGroupProcPtr(AcceptProc);
  El(kInputChannelName).SetIndParamCoreComp(0, kChannelNameShort4, 'Q', false);
  // With auto copy off an equal character is refused before the proc. With it on, the same write
  // must get through, since the proc is where the copying is started from; the call count shows
  // the difference.
  EXPECT_EQ(El(kInputChannelName).SetIndParam(0, kChannelNameShort4, 'Q', kDirtyAll), kUnchanged);
  EXPECT_EQ(gLog.calls, 0);
  El(kSetupNameAutoCopy).SetIndParam(0, kChNameInputAutoCopy, 1, kDirtyAll);
  EXPECT_EQ(El(kInputChannelName).SetIndParam(0, kChannelNameShort4, 'Q', kDirtyAll), kOk);
  EXPECT_EQ(gLog.calls, 1);
}

// --- GEQ limits (the console has no GEQ channels; a GEQ element with two gives them)

TEST_F(ElementStore, GEQGainsFollowTheLimitType) {
  // Builds an element from a changed copy of its descriptor. The copy takes the 3 header words and
  // one word for each of the 40 parameters.
  CElementDescParser parser(gElementDescData);
  std::vector<uint32_t> words(parser.GetIndElementDescPtr(kGEQ),
                              parser.GetIndElementDescPtr(kGEQ) + 3 + 40);
  // The channel count is the low half of the second word. The high half is kept, so the rest of
  // the descriptor stays as it was.
  words[1] = (words[1] & 0xFFFF0000u) | 2;  // two channels
  CElement geq(ElementDesc(words.data()), m, kGEQ);
  struct Limit {
    int32_t type, min, max;
  };
  // The limit type of a channel and the gain range it gives. Type 4 is not one of the known types
  // and falls back to the same range as type 0.
  const Limit limits[] = {
      {0, -150, 150}, {1, -120, 120}, {2, -60, 60}, {3, -240, 0}, {4, -150, 150}};
  for (const Limit& l : limits) {
    geq.SetIndParamCoreComp(1, kGEQLimitType, l.type, false);
    // Given a channel, the limit query reads that channel's limit type; without one, it answers
    // from the parameter record.
    EXPECT_EQ(geq.GetIndParamMin(kGEQGain9, 1), l.min) << l.type;
    EXPECT_EQ(geq.GetIndParamMax(kGEQGain9, 1), l.max) << l.type;
    EXPECT_EQ(geq.GetIndParamMax(kGEQGain9), 150);  // the record itself is unchanged
  }
  EXPECT_EQ(geq.GetIndParamMax(kGEQLimitType, 1), 255);  // other parameters: the record

  geq.SetIndParamCoreComp(0, kGEQLimitType, 2, false);
  // Under type 2 the range is -60 to 60, so 100 is stored as 60 and -240 as -60. Both count as
  // changes and answer kOk.
  EXPECT_EQ(geq.SetIndParam(0, kGEQGain1, 100, kDirtyAll), kOk);
  EXPECT_EQ(geq.GetIndParam(0, kGEQGain1), 60);
  EXPECT_EQ(geq.SetIndParam(0, kGEQGain1, -240, kDirtyAll), kOk);
  EXPECT_EQ(geq.GetIndParam(0, kGEQGain1), -60);
  m.SetRecalling(true);
  // While recalling, the type's range is not applied and -240 is stored in full. A recall can
  // deliver gains before the limit type that allows them, so the order of delivery does not cut
  // them.
  EXPECT_EQ(geq.SetIndParam(0, kGEQGain1, -240, kDirtyAll), kOk);
  EXPECT_EQ(geq.GetIndParam(0, kGEQGain1), -240);
  m.SetRecalling(false);
  geq.SetIndParamCoreComp(0, kGEQLimitType, 3, false);
  EXPECT_EQ(geq.SetIndParam(0, kGEQGain1, -250, kDirtyAll), kUnchanged);  // already at -240
}

// --- Automix playback

int gChannelOnCalls = 0;
// Stands in for the store of a channel-on switch during playback. The write is handed over
// entirely, so the handler has to store and mark the value itself and return the result.
int TakeChannelOn(CElement** elements, uint32_t element, uint32_t channel, int32_t value,
                  uint32_t flags) {
  ++gChannelOnCalls;
  EXPECT_EQ(flags, kDirtyAmxChannelOn);
  return elements[element]->SetRelatedParam(element, channel, 0, value, flags);
}

TEST_F(ElementStore, AutomixPlaybackWrites) {
  CElement& fader = El(kInputFader);
  fader.SetIndEditFlag(1, kFader, true);  // playback ignores the lock
  // Playback clamps as an ordinary write does, 2000 to 1023, and so the next write of 1023 is
  // unchanged.
  EXPECT_EQ(fader.SetIndParamAmx(1, kFader, 2000), kOk);
  EXPECT_EQ(fader.GetIndParam(1, kFader), 1023);
  EXPECT_EQ(fader.SetIndParamAmx(1, kFader, 1023), kUnchanged);
  EXPECT_EQ(fader.SetIndParamAmx(40, kFader, 1), kOutOfRange);
  // Playback to a fader leaves no marks at all, unlike the channel-on handler below, which marks
  // through SetRelatedParam.
  EXPECT_EQ(fader.GetElementDirty(kDirtyAll), 0);

  // Channel-on switches go to the channel-on handler when one is registered.
  EXPECT_EQ(El(kBusChannelOn).SetIndParamAmx(2, 0, 1), kOk);
  // No handler is registered yet, so the switch is stored directly. After registration the same
  // call is counted in gChannelOnCalls.
  EXPECT_EQ(El(kBusChannelOn).GetIndParam(2, 0), 1);
  m.SetAmxChannelOnProc(TakeChannelOn);
  gChannelOnCalls = 0;
  EXPECT_EQ(El(kBusChannelOn).SetIndParamAmx(2, 0, 0), kOk);
  EXPECT_EQ(gChannelOnCalls, 1);
  EXPECT_EQ(El(kBusChannelOn).GetIndParam(2, 0), 0);
  EXPECT_EQ(El(kBusChannelOn).GetIndParamDirty(2, 0, 1u << 1, false), 0);  // 8189 lacks bit 1
  EXPECT_EQ(El(kBusChannelOn).GetIndParamDirty(2, 0, 1u << 2, false), 1);

  // Plug-in knobs run the plug-in proc with flags 0 and store what it leaves.
  gLog = {};
  El(kPlugin).SetGroupProcPtr(HalveProc);
  EXPECT_EQ(El(kPlugin).SetIndParamAmx(0, kPluginKnobData2, 300), kOk);
  // HalveProc turned 300 into 150, so the proc's change to the request is honoured. Knob 5 below
  // keeps its 300 and leaves the call count at 1.
  EXPECT_EQ(El(kPlugin).GetIndParam(0, kPluginKnobData2), 150);
  EXPECT_EQ(El(kPlugin).SetIndParamAmx(0, kPluginKnobData5, 300), kOk);  // not a proc knob
  EXPECT_EQ(El(kPlugin).GetIndParam(0, kPluginKnobData5), 300);
  EXPECT_EQ(gLog.calls, 1);
}

// The play buffer is a second store beside the parameters, with the same limits and the same
// equality check. Writing it leaves the parameter alone until the two are synchronised, and that
// copy goes from the scene to the buffer.
TEST_F(ElementStore, PlayBuffer) {
  CElement& pan = El(kInputChannelPan);
  EXPECT_EQ(pan.SetIndPlayBuffer(3, 0, -20), kOk);
  EXPECT_EQ(pan.GetIndPlayBuffer(3, 0), -20);
  EXPECT_EQ(pan.GetIndParam(3, 0), 0);
  EXPECT_EQ(pan.SetIndPlayBuffer(3, 0, -99), kOk);
  EXPECT_EQ(pan.GetIndPlayBuffer(3, 0), -63);
  // -99 is clamped to -63 before the comparison, and -63 is already in the buffer.
  EXPECT_EQ(pan.SetIndPlayBuffer(3, 0, -99), kUnchanged);
  EXPECT_EQ(pan.SetIndPlayBuffer(40, 0, 1), kOutOfRange);
  EXPECT_EQ(El(kInputGate).SetIndPlayBuffer(0, 0, 1), kOutOfRange);
  EXPECT_EQ(El(kInputGate).GetIndPlayBuffer(0, 0), 0);

  pan.SetIndParam(5, 0, 33, kDirtyAll);
  EXPECT_EQ(pan.SyncPlayBufferWithScene(5), kOk);
  EXPECT_EQ(pan.GetIndPlayBuffer(5, 0), 33);
  pan.SetIndParam(6, 0, -7, kDirtyAll);
  EXPECT_EQ(pan.SyncPlayBufferWithScene(), kOk);
  EXPECT_EQ(pan.GetIndPlayBuffer(6, 0), -7);
  // The call without a channel copies the whole element, so the -63 that channel 3 held in the
  // buffer gives way to the scene's 0.
  EXPECT_EQ(pan.GetIndPlayBuffer(3, 0), 0);
  EXPECT_EQ(pan.SyncPlayBufferWithScene(40), kOutOfRange);
  EXPECT_EQ(El(kInputGate).SyncPlayBufferWithScene(), kOutOfRange);
  EXPECT_EQ(El(kBusToMatrix).SyncPlayBufferWithScene(), kOutOfRange);  // no channels
}

// --- Blocks, groups and addresses

TEST_F(ElementStore, ParameterBlocks) {
  CElement& fader = El(kInputFader);
  // Channel c gets c * 10, so a value names its channel: 39 reads 390 and 17 reads 170. A block
  // that is shifted or cut would show at once.
  for (uint32_t c = 0; c < 40; ++c) fader.SetIndParam(c, kFader, static_cast<int32_t>(c * 10), 0);
  std::vector<uint16_t> values(40);
  // The second argument is the room in bytes: 40 channels of 2 bytes need 80, so 79 is refused and
  // 80 is enough.
  EXPECT_EQ(fader.GetIndParamBlock(kFader, 79, values.data()), kDestinationTooSmall);
  EXPECT_EQ(fader.GetIndParamBlock(kFader, 80, values.data()), kOk);
  EXPECT_EQ(values[39], 390);  // host order
  EXPECT_EQ(fader.GetIndParamBlock(2, 80, values.data()), kOutOfRange);
  EXPECT_EQ(El(kGEQ).GetIndParamBlock(0, 80, values.data()), kOutOfRange);

  uint8_t bits[6] = {};
  El(kSetupPreference).SetIndParam(9, 0, 1, 0);
  EXPECT_EQ(El(kSetupPreference).GetIndParamBlock(0, 6, bits), kOk);
  // Bits are delivered packed, as stored. Channel 9 is byte 9 / 8 = 1 and bit 9 % 8 = 1, hence
  // 0x02, and 47 channels take 6 bytes.
  EXPECT_EQ(bits[1], 0x02);

  // Raw copies between parameters of the same kind and channel count.
  EXPECT_EQ(fader.CopyIndParamBlock(kInputFader, kFader, kInputGroup, kInGroupLevel), kOk);
  EXPECT_EQ(El(kInputGroup).GetIndParam(17, kInGroupLevel), 170);
  // The copy moves stored bytes and leaves no marks behind; the marks a caller needs have to be
  // set separately.
  EXPECT_EQ(fader.GetElementDirty(kDirtyAll), 0);
  // Refused for a different value kind. The lines after it fail for a different channel count, a
  // missing parameter, elements without channels and an element number past the last.
  EXPECT_EQ(fader.CopyIndParamBlock(kInputFader, kFader, kInputChannelPan, 0), kNotAvailable);
  EXPECT_EQ(fader.CopyIndParamBlock(kInputFader, kFader, kBusFader, kFader), kNotAvailable);
  EXPECT_EQ(fader.CopyIndParamBlock(kInputFader, 2, kInputGroup, kInGroupLevel), kNotAvailable);
  EXPECT_EQ(fader.CopyIndParamBlock(kBusToMatrix, 1, kAUXToMatrix, 1), kNotAvailable);
  EXPECT_EQ(fader.CopyIndParamBlock(500, 0, kInputFader, 0), kNotAvailable);
}

TEST_F(ElementStore, ParamsInGroup) {
  CElement& eq = El(kInputEQ);
  eq.SetIndParam(2, kEQLowMidF, 50, 0);
  ASSERT_EQ(eq.GetMaxParamsInGroup(), 4u);
  // One entry more than the largest group, because the first entry holds the count and the
  // parameters follow from index 1.
  int32_t values[5] = {};
  uint32_t first = 99;
  EXPECT_EQ(eq.GetParamsInGroup(2, 2, first, values), kOk);  // the low-mid band
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(first, kEQLowMidQ);
  // The group begins with kEQLowMidQ in values[1], so kEQLowMidF is the second parameter and its
  // 50 stands in values[2].
  EXPECT_EQ(values[2], 50);
  EXPECT_EQ(eq.GetParamsInGroup(6, 2, first, values), kOutOfRange);
  // Group 6 does not exist. The refusal clears the whole array, count included, so the values of
  // the previous call cannot be mistaken for an answer.
  for (int32_t v : values) EXPECT_EQ(v, 0);
  // An element that declares more groups than its parameters use.
  CElement& pair = El(kInputPair);
  first = 99;
  int32_t two[3] = {7, 7, 7};
  // Group 1 is declared but has no parameters, so the call succeeds with a count of 0 and leaves
  // first at 99. A caller must look at the count before it uses first.
  EXPECT_EQ(pair.GetParamsInGroup(1, 0, first, two), kOk);
  EXPECT_EQ(two[0], 0);
  EXPECT_EQ(first, 99u);
  EXPECT_EQ(El(kSetupUserDefineBank).GetIndParamGroup(0), 2u);
}

TEST_F(ElementStore, AddressesAndOffsets) {
  CElement& fader = El(kInputFader);
  uint8_t* at = nullptr;
  uint32_t offset = 0, size = 0, bit = 0;
  ASSERT_EQ(fader.GetIndParamAddress(7, kFadeTime, at, size, bit), kOk);
  ASSERT_EQ(fader.GetIndSceneParamAddressOffset(7, kFadeTime, offset, size, bit), kOk);
  // The address and the offset come from separate lookups and have to agree: base plus offset is
  // the address.
  EXPECT_EQ(at, fader.GetSceneBaseAddress() + offset);
  EXPECT_EQ(size, 2u);
  ASSERT_EQ(fader.GetIndPlayBufferAddressOffset(7, kFadeTime, offset, size, bit), kOk);
  EXPECT_LT(offset, m.GetMemorySize(kMemoryKindPlayBuffer));

  // Outputs are cleared on refusal.
  EXPECT_EQ(fader.GetIndParamAddress(40, 0, at, size, bit), kOutOfRange);
  EXPECT_EQ(at, nullptr);
  // Setup values are not in the scene, so there is no scene offset to give. The gate below has no
  // play buffer and is refused for the same kind of reason.
  EXPECT_EQ(El(kSetupPreference).GetIndSceneParamAddressOffset(0, 0, offset, size, bit),
            kOutOfRange);
  EXPECT_EQ(El(kInputGate).GetIndPlayBufferAddressOffset(0, 0, offset, size, bit), kOutOfRange);
  EXPECT_EQ(offset, 0u);

  // Parameter numbers arrive from the console: both lookups refuse one out of range.
  EXPECT_EQ(fader.GetIndParamAddress(2), nullptr);
  EXPECT_EQ(fader.GetIndParamDescIndex(2), kOutOfRange);
  EXPECT_GE(fader.GetIndParamDescIndex(1), 0);
  EXPECT_EQ(El(kSetupOstral).GetIndParamAddress(kSetupOstralHADevice), nullptr);
}

TEST_F(ElementStore, DescriptorQueries) {
  CElement& eq = El(kInputEQ);
  EXPECT_EQ(eq.GetNumTotalElements(), 416u);
  EXPECT_EQ(eq.GetElementNumber(), static_cast<uint32_t>(kInputEQ));
  EXPECT_EQ(eq.GetIndParamSize(kEQLowG), 2u);
  EXPECT_EQ(eq.GetIndParamKind(kEQLowG), kParamKindS16);
  EXPECT_EQ(eq.GetIndParamSize(16), 0u);
  // Forty switches packed eight to a byte take 5 bytes. The 16-bit gains take 40 * 2 = 80.
  EXPECT_EQ(eq.GetIndParamBlockSize(kEQOn), 5u);
  EXPECT_EQ(eq.GetIndParamBlockSize(kEQLowG), 80u);
  // Four bit, eight u8 and four s16 blocks, with at most a byte of alignment before each s16.
  EXPECT_GE(eq.GetAllocatedBytesTotal(), 4u * 5 + 8u * 40 + 4u * 80);
  EXPECT_LE(eq.GetAllocatedBytesTotal(), 4u * 5 + 8u * 40 + 4u * 80 + 4);
  // Names are eight characters, padded with spaces, plus the terminating zero.
  char name[9];
  EXPECT_EQ(eq.GetElementName(name), kOk);
  EXPECT_STREQ(name, "        ");
  EXPECT_EQ(eq.GetIndParamName(16, name), kOutOfRange);
  EXPECT_EQ(eq.GetIndParamMin(16), 0);
  EXPECT_EQ(eq.GetIndParamDefault(kEQLowQ), 41);
  // The maximum of an unsigned 32-bit parameter has all bits set, which reads as -1 through the
  // signed return type. Comparing a value with it as signed numbers would go wrong.
  EXPECT_EQ(El(kMeterCR32P).GetIndParamMax(0), -1);
  EXPECT_TRUE(El(kWexlWindow).IsNonBackup());
  EXPECT_FALSE(El(kSetupMachineDaw).IsNonBackup());
  EXPECT_EQ(El(kBusToMatrix).GetNumParams(), 16u);  // a module absent on this console
  EXPECT_EQ(El(kBusToMatrix).GetIndParamMax(1), 1023);
}

// A pool that is already full hands the element heap blocks; the element still works.
TEST(ElementStoreHeap, ElementOnHeapBlocksStillStoresAndReads) {
  CMixerMemory m;
  m.Initialize();
  const uint32_t setupFree = CMixerMemory::kPoolCapacity[3] - m.GetMemorySize(kMemoryKindSetup);
  // Takes what is left of the setup pool except one byte, so the element built next finds no room
  // there and must get its blocks from the heap.
  m.AllocateMemory(setupFree - 1, kAllocBytes, kMemoryKindSetup);
  CElementDescParser parser(gElementDescData);
  // A second instance under the number of an element the memory already has. It has storage of its
  // own, so the writes below do not touch the memory's element.
  CElement extra(parser.GetIndElementDesc(kSetupCntrlChangeTable), m, kSetupCntrlChangeTable);
  EXPECT_GT(m.GetHeapMemorySize(kMemoryKindSetup), 0u);
  EXPECT_EQ(extra.SetIndParam(113, 47, 200, kDirtyAll), kOk);
  EXPECT_EQ(extra.GetIndParam(113, 47), 200);
  EXPECT_EQ(extra.GetIndParam(0, 47), 0);
  EXPECT_NE(extra.GetIndParamAddress(47), nullptr);
  // The total counts bytes taken from the pools, so an element that lives on the heap reports 0
  // although it stores and reads values.
  EXPECT_EQ(extra.GetAllocatedBytesTotal(), 0u);
}

// The dirty core takes channel and parameter numbers from procs that pass them on unchecked: one
// out of range marks nothing, not even the element's summary.
TEST_F(ElementStore, DirtyCoreRefusesNumbersOutOfRange) {
  CElement& fader = El(kInputFader);  // 40 channels, 2 parameters, bitmaps 0-5
  // Besides the first bad channel and parameter, the numbers sit at the edges of signed and
  // unsigned range. UINT32_MAX + 1 wraps to 0, so a check that adds before it compares would let
  // such a number pass.
  const struct {
    uint32_t channel, param;
  } cases[] = {
      {40, kFader},         {0, 2},          {0x7FFFFFFF, kFader},    {0x80000000u, kFader},
      {UINT32_MAX, kFader}, {0, UINT32_MAX}, {UINT32_MAX, UINT32_MAX}};
  for (const auto& c : cases) {
    EXPECT_EQ(fader.SetIndParamDirtyCore(c.channel, c.param, kDirtyAll), kOutOfRange)
        << "channel " << c.channel << " param " << c.param;
  }
  // Asks the element as a whole, because a summary set before the range check would have listeners
  // search for a mark that no cell holds.
  for (uint32_t n = 0; n <= 5; ++n) EXPECT_EQ(fader.GetElementDirty(1u << n), 0) << "bit " << n;
  // The last channel and last parameter are still accepted, which shows that the refusals above
  // come from the range and not from the element.
  EXPECT_EQ(fader.SetIndParamDirtyCore(39, kFadeTime, kDirtyAll), kOk);
  EXPECT_EQ(fader.GetIndParamDirty(39, kFadeTime, 1u << 1, false), 1);
}

// A parameter whose group lies beyond the element's groups has no bit in the group bitmap: its
// mark must not land on the next channel's group.
TEST_F(ElementStore, DirtyCoreSkipsAGroupBeyondTheElementsGroups) {
  // Borrows the fader's parameter record for a descriptor made by hand. In the last word the low
  // half is the record's index and the high half the group, here 1 although the element has only
  // group 0.
  const uint32_t record = static_cast<uint32_t>(El(kInputFader).GetIndParamDescIndex(kFader));
  // Two channels, one parameter, one group; the parameter names group 1. Group and parameter
  // bitmaps, setup values.
  const uint32_t words[] = {
      kElemFlagGroupDirty | 1u << 1 | (kMemoryKindSetup >> 28) << kElemFlagKindShift, 2,
      1 | 1u << 16, record | 1u << 16};
  CElement odd(ElementDesc(words), m, kInputFader);
  ASSERT_EQ(odd.GetNumGroups(), 1u);
  EXPECT_EQ(odd.SetIndParamDirtyCore(0, 0, kDirtyAll), kOk);
  // With one group per channel, channel 0 and group 1 would work out as bit 0 * 1 + 1 = 1, which
  // belongs to channel 1. The mark has to be dropped there, while the parameter bitmap below still
  // gets it.
  EXPECT_EQ(odd.GetElementDirty(kElemFlagGroupDirty), 0);  // channel 1's group stays clear
  EXPECT_EQ(odd.GetIndParamDirty(0, 0, 1u << 1, false), 1);
  EXPECT_EQ(odd.GetIndParamDirty(1, 0, 1u << 1, false), 0);
}

// An element whose blocks came from the heap has no offset in its pool: the scene and play
// buffer offsets refuse such a parameter, while its values still store and read.
TEST(ElementStoreHeap, NoPoolOffsetForAParameterOnTheHeap) {
  struct Case {
    const char* what;
    bool sceneOnHeap, playOnHeap;
    int scene, play;
  };
  // Scene values and play buffer come from different pools, so either can end up on the heap
  // without the other. The offset call for the one still in its pool has to keep working.
  const Case cases[] = {
      {"scene values on the heap", true, false, kOutOfRange, kOk},
      {"play buffer on the heap", false, true, kOk, kOutOfRange},
      {"both on the heap", true, true, kOutOfRange, kOutOfRange},
  };
  auto fill = [](CMixerMemory& m, uint32_t kind) {  // a pool keeps its last byte
    // The top bits of a memory kind are its pool's index, hence the shift by 28. One byte is left
    // free, so this allocation itself still fits in the pool, which the next line confirms.
    m.AllocateMemory(CMixerMemory::kPoolCapacity[kind >> 28] - m.GetMemorySize(kind) - 1,
                     kAllocBytes, kind);
    ASSERT_EQ(m.GetHeapMemorySize(kind), 0u);
  };
  CElementDescParser parser(gElementDescData);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMixerMemory m;
    ASSERT_EQ(m.Initialize(), kOk);
    if (c.sceneOnHeap) fill(m, kMemoryKindSceneEdit);
    if (c.playOnHeap) fill(m, kMemoryKindPlayBuffer);
    // The element takes its blocks when it is constructed, so the pools have to be filled before
    // this line. Initialize comes earlier still, or the memory's own elements would go to the
    // heap.
    CElement fader(parser.GetIndElementDesc(kInputFader), m, kInputFader);
    EXPECT_EQ(m.GetHeapMemorySize(kMemoryKindSceneEdit) > 0, c.sceneOnHeap);
    EXPECT_EQ(m.GetHeapMemorySize(kMemoryKindPlayBuffer) > 0, c.playOnHeap);

    // Starts at 99 so that a refusal has to write the 0 expected below. offset is set to 99 again
    // before the second call, or a 0 left by the first would pass for it.
    uint32_t offset = 99, size = 99, bit = 99;
    EXPECT_EQ(fader.GetIndSceneParamAddressOffset(39, kFader, offset, size, bit), c.scene);
    if (c.scene != kOk) {
      EXPECT_EQ(offset, 0u);
    }
    offset = 99;
    EXPECT_EQ(fader.GetIndPlayBufferAddressOffset(39, kFader, offset, size, bit), c.play);
    if (c.play != kOk) {
      EXPECT_EQ(offset, 0u);
    }

    // Values are reached by address and not by offset, so the last channel stores and reads in
    // both places wherever the blocks are. Different numbers, 600 and 700, show that the two
    // stores do not overlap.
    EXPECT_EQ(fader.SetIndParam(39, kFader, 600, 0), kOk);
    EXPECT_EQ(fader.GetIndParam(39, kFader), 600);
    EXPECT_EQ(fader.SetIndPlayBuffer(39, kFader, 700), kOk);
    EXPECT_EQ(fader.GetIndPlayBuffer(39, kFader), 700);
  }
}

}  // namespace
}  // namespace mem
