// The patch and name procs: codes each destination refuses, a physical source shared between
// the cascade and the input patch, unique direct-out ports, and short and long names in step.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "procs/patch_codes.h"
#include "procs_fixture.h"

namespace mem {
namespace {

class PatchProcs : public ProcsTest {
 protected:
  void PutName(uint32_t element, uint32_t c, const std::string& shortName,
               const std::string& longName) {
    for (uint32_t i = 0; i < 4; ++i) Put(element, c, i, shortName[i]);
    for (uint32_t i = 0; i < 16; ++i)
      Put(element, c, 4 + i, i < longName.size() ? longName[i] : ' ');
  }
  std::string Name(uint32_t element, uint32_t c, uint32_t first, uint32_t length) {
    std::string s;
    for (uint32_t i = 0; i < length; ++i) s += static_cast<char>(Get(element, c, first + i));
    return s;
  }
  std::string ShortName(uint32_t element, uint32_t c) { return Name(element, c, 0, 4); }
  std::string LongName(uint32_t element, uint32_t c) { return Name(element, c, 4, 16); }
  int32_t Routed(uint32_t c) { return Get(kInputRouting, c, kRoutingDirect); }
};

struct CodeRange {
  int32_t first, last;
};

struct Destination {
  uint32_t element, channel, param;
  std::vector<CodeRange> refused;
};

// Codes 1-200 on every kind of patch destination: refused exactly inside the destination's
// ranges. In the factory state nothing else is patched, so only the ranges decide.
TEST_F(PatchProcs, RefusedCodesByDestination) {
  const std::vector<CodeRange> inputs = {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}};
  const std::vector<CodeRange> outputs = {{17, 28}, {63, 126}, {143, 154}, {157, 166}};
  const std::vector<CodeRange> cascades = {{17, 20}, {45, 52}};
  const Destination destinations[] = {
      {kChannelInput, 39, 0, inputs},
      {kChannelInsertInput, 3, 0, inputs},
      {kBusInsertInput, 7, 0, inputs},
      {kAUXInsertInput, 0, 0, inputs},
      {kStereoInsertInput, 1, 0, inputs},
      {kEffectInput, 0, 0, {{9, 12}, {45, 108}, {125, 136}}},
      {kEffectInput, 3, 7, {{9, 12}, {45, 108}, {125, 136}}},
      {kSlotOutput, 1, 15, outputs},
      {kOmniOutput, 3, 0, outputs},
      {kDigital2trOut, 0, 0, {{17, 28}, {63, 126}, {143, 154}, {157, 158}}},
      {kDirectOut, 31, 0, {{25, 96}, {101, 104}, {107, 110}}},
      {kBusCascadeInput, 0, 0, cascades},
      {kAUXCascadeInput, 5, 0, cascades},
      {kStereoCascadeInput, 1, 0, cascades},
      {kSoloCascadeInput, 0, 0, cascades},
  };
  for (const Destination& d : destinations) {
    for (int32_t code = 1; code <= 200; ++code) {
      bool refused = false;
      for (const CodeRange& r : d.refused) refused |= code >= r.first && code <= r.last;
      EXPECT_EQ(El(d.element).ExecGroupProc(d.channel, d.param, code, kDirtyAll), !refused)
          << "element " << d.element << " param " << d.param << " code " << code;
      EXPECT_EQ(PatchCodeAllowed(d.element, d.param, code), !refused);
    }
    // The refusal reaches the writer and leaves the patch as it was.
    EXPECT_EQ(Write(d.element, d.channel, d.param, d.refused.front().first), kUnchanged);
    EXPECT_EQ(Get(d.element, d.channel, d.param), 0);
  }
}

TEST_F(PatchProcs, CascadeAndInputPatchShareAPhysicalSource) {
  struct Case {
    uint32_t cascade, cascadeChannel;
    int32_t cascadeCode;
    uint32_t input, inputChannel;
    int32_t inputCode;
  };
  const Case cases[] = {
      {kBusCascadeInput, 2, 30, kChannelInput, 5, 34},
      {kAUXCascadeInput, 7, 3, kChannelInsertInput, 31, 3},
      {kSoloCascadeInput, 1, 54, kStereoInsertInput, 0, 150},
      {kStereoCascadeInput, 0, 21, kBusInsertInput, 6, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cascade code " << c.cascadeCode);
    Put(c.input, c.inputChannel, 0, c.inputCode);
    Put(kChannelInput, 0, 0, c.inputCode + 1);  // a neighbouring source stays
    EXPECT_EQ(Write(c.cascade, c.cascadeChannel, 0, c.cascadeCode), kOk);
    EXPECT_EQ(Get(c.input, c.inputChannel, 0), 0);
    EXPECT_EQ(Get(kChannelInput, 0, 0), c.inputCode + 1);
    // While the cascade holds the source, no channel can take it.
    EXPECT_EQ(Write(c.input, c.inputChannel, 0, c.inputCode), kUnchanged);
    EXPECT_EQ(Write(kChannelInput, 9, 0, c.inputCode), kUnchanged);
    Put(c.cascade, c.cascadeChannel, 0, 0);
    EXPECT_EQ(Write(c.input, c.inputChannel, 0, c.inputCode), kOk);
    Put(c.input, c.inputChannel, 0, 0);
  }
  // A source without a cascade counterpart is free on both sides.
  Put(kBusCascadeInput, 0, 0, 55);
  EXPECT_EQ(Write(kChannelInput, 3, 0, 151), kOk);
}

TEST_F(PatchProcs, ACascadeSourceMovesBetweenCascadeInputs) {
  EXPECT_EQ(Write(kAUXCascadeInput, 1, 0, 3), kOk);
  Put(kChannelInput, 3, 0, 3);  // cannot happen through the procs; the move leaves it alone
  EXPECT_EQ(Write(kStereoCascadeInput, 0, 0, 3), kOk);
  EXPECT_EQ(Get(kAUXCascadeInput, 1, 0), 0);
  EXPECT_EQ(Get(kStereoCascadeInput, 0, 0), 3);
  EXPECT_EQ(Get(kChannelInput, 3, 0), 3);
  // The same channel number of another cascade input is another input.
  Put(kAUXCascadeInput, 0, 0, 30);
  EXPECT_EQ(Write(kBusCascadeInput, 0, 0, 30), kOk);
  EXPECT_EQ(Get(kAUXCascadeInput, 0, 0), 0);
}

TEST_F(PatchProcs, DirectOutPortsAreUnique) {
  Put(kDirectOut, 9, 0, 7);
  EXPECT_EQ(Write(kDirectOut, 4, 0, 7), kOk);
  EXPECT_EQ(Get(kDirectOut, 9, 0), 0);
  Put(kDirectOut, 31, 0, 8);  // the last input
  EXPECT_EQ(Write(kDirectOut, 5, 0, 8), kOk);
  EXPECT_EQ(Get(kDirectOut, 31, 0), 0);
  EXPECT_EQ(Routed(4), 0);  // routing follows only with the preference on

  // With direct outs routing their inputs: the input that loses the port loses its routing, a
  // new direct out routes its input, a removed one unroutes it.
  Put(kSetupPreference, 20, kPreference, 1);
  Put(kInputRouting, 4, kRoutingDirect, 1);
  EXPECT_EQ(Write(kDirectOut, 12, 0, 7), kOk);
  EXPECT_EQ(Get(kDirectOut, 4, 0), 0);
  EXPECT_EQ(Routed(4), 0);
  EXPECT_EQ(Routed(12), 1);
  EXPECT_EQ(Write(kDirectOut, 12, 0, 0), kOk);
  EXPECT_EQ(Routed(12), 0);
  // A recall leaves the routing to the recalled scene.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kDirectOut, 13, 0, 8), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Routed(13), 0);
}

// The numbering of the output ports in the direct outs, both ways, at the ends of each range.
TEST(DirectOutPorts, NumberingOfTheOutputPorts) {
  const struct {
    uint32_t element, channel, param;
    int32_t port;
  } ports[] = {
      {kSlotOutput, 0, 0, 1},     {kSlotOutput, 0, 15, 16},   {kSlotOutput, 1, 0, 17},
      {kOmniOutput, 0, 0, 97},    {kOmniOutput, 7, 0, 104},   {kOmniOutput, 8, 0, 111},
      {kOmniOutput, 9, 0, 112},   {kDigital2trOut, 0, 0, 105}, {kDigital2trOut, 1, 0, 106},
      {kDirectOut, 0, 0, 0},
  };
  for (const auto& p : ports) {
    EXPECT_EQ(DirectOutPortOf(p.element, p.channel, p.param), p.port)
        << "element " << p.element << " channel " << p.channel << " param " << p.param;
  }
  const struct {
    int32_t port;
    bool found;
    uint32_t element, channel, param;
  } patches[] = {
      {0, false, 0, 0, 0},          {1, true, kSlotOutput, 0, 0},  {16, true, kSlotOutput, 0, 15},
      {17, true, kSlotOutput, 1, 0}, {24, true, kSlotOutput, 1, 7}, {25, false, 0, 0, 0},
      {96, false, 0, 0, 0},         {97, true, kOmniOutput, 0, 0}, {100, true, kOmniOutput, 3, 0},
      {101, false, 0, 0, 0},        {104, false, 0, 0, 0},         {105, true, kDigital2trOut, 0, 0},
      {106, true, kDigital2trOut, 1, 0}, {107, false, 0, 0, 0},    {-1, false, 0, 0, 0},
  };
  for (const auto& p : patches) {
    SCOPED_TRACE(testing::Message() << "port " << p.port);
    DirectOutPort out{};
    ASSERT_EQ(OutputPatchOfDirectOut(p.port, &out), p.found);
    if (!p.found) continue;
    EXPECT_EQ(out.element, p.element);
    EXPECT_EQ(out.channel, p.channel);
    EXPECT_EQ(out.param, p.param);
  }
}

TEST_F(PatchProcs, OutputPatchAndDirectOutCompeteForAPort) {
  struct Case {
    uint32_t element, channel, param;
    int32_t port, source;
  };
  const Case cases[] = {
      {kSlotOutput, 0, 0, 1, 167},   // slot 1 output 1
      {kSlotOutput, 0, 6, 7, 170},   // slot 1 output 7
      {kSlotOutput, 1, 7, 24, 186},  // slot 2 output 8
      {kOmniOutput, 0, 0, 97, 186},
      {kOmniOutput, 2, 0, 99, 167},
      {kOmniOutput, 3, 0, 100, 175},
      {kDigital2trOut, 0, 0, 105, 178},
      {kDigital2trOut, 1, 0, 106, 159},
  };
  Put(kSetupPreference, 20, kPreference, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "port " << c.port);
    EXPECT_EQ(DirectOutPortOf(c.element, c.channel, c.param), c.port);
    // A port fed from a direct out through its output patch takes no direct out ...
    Put(c.element, c.channel, c.param, c.source);
    EXPECT_EQ(Write(kDirectOut, 2, 0, c.port), kUnchanged);
    Put(c.element, c.channel, c.param, 0);
    // ... and patching such a source to the port takes the port from the input's direct out.
    EXPECT_EQ(Write(kDirectOut, 2, 0, c.port), kOk);
    EXPECT_EQ(Routed(2), 1);
    EXPECT_EQ(Write(c.element, c.channel, c.param, c.source), kOk);
    EXPECT_EQ(Get(kDirectOut, 2, 0), 0);
    EXPECT_EQ(Routed(2), 0);
    Put(c.element, c.channel, c.param, 0);
  }
  // The last input's direct out loses the port too.
  Put(kDirectOut, 31, 0, 16);
  EXPECT_EQ(Write(kSlotOutput, 0, 15, 167), kOk);
  EXPECT_EQ(Get(kDirectOut, 31, 0), 0);
  Put(kSlotOutput, 0, 15, 0);

  // Without the direct-out routing preference the input keeps its direct routing.
  Put(kSetupPreference, 20, kPreference, 0);
  Put(kDirectOut, 2, 0, 1);
  Put(kInputRouting, 2, kRoutingDirect, 1);
  EXPECT_EQ(Write(kSlotOutput, 0, 0, 167), kOk);
  EXPECT_EQ(Get(kDirectOut, 2, 0), 0);
  EXPECT_EQ(Routed(2), 1);
  Put(kSlotOutput, 0, 0, 0);

  // Other sources leave the direct outs alone; so do codes of the other range on a 2-track out.
  Put(kDirectOut, 3, 0, 105);
  EXPECT_EQ(Write(kDigital2trOut, 0, 0, 180), kOk);
  EXPECT_EQ(Write(kSlotOutput, 0, 0, 30), kOk);
  EXPECT_EQ(Get(kDirectOut, 3, 0), 105);
}

TEST_F(PatchProcs, ShortAndLongNamesStayInStep) {
  PutName(kInputChannelName, 6, "Kick", "Kick drum");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameShort2, 'o'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "Kock");
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kock            ");
  EXPECT_TRUE(Dirty(kInputChannelName, 6, kChannelNameLong6));
  PutName(kInputChannelName, 6, "Kick", "Kick drum");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameLong2, 'x'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "Kxck");
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kxck drum       ");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameLong9, 'D'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "Kxck");
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kxck druD       ");
  // The fourth characters are the last ones the two names share.
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameLong4, 'q'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "Kxcq");
  Put(kInputChannelName, 6, kChannelNameShort1, 'A');  // the fifth leaves even a stale short name
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameLong5, 'Z'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "Axcq");
  Put(kInputChannelName, 6, kChannelNameShort1, 'K');
  EXPECT_EQ(LongName(kInputChannelName, 6), "KxcqZdruD       ");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameShort4, 'k'), kOk);
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kxck            ");
  // The first long-name character is the short name's first; a short-name write pads the long
  // name up to its last character.
  PutName(kInputChannelName, 6, "Kick", "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameLong1, 'P'), kOk);
  EXPECT_EQ(ShortName(kInputChannelName, 6), "PBCD");
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameShort3, 'x'), kOk);
  EXPECT_EQ(LongName(kInputChannelName, 6), "PBxD            ");
  PutName(kInputChannelName, 6, "Kxck", "Kxck");
  // Retyping a short-name character as it is re-synchronises the long name.
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameShort1, 'K'), kOk);
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kxck            ");
  // Nothing is copied in a recall.
  PutName(kInputChannelName, 6, "Kick", "Kick drum");
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputChannelName, 6, kChannelNameShort2, 'o'), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(LongName(kInputChannelName, 6), "Kick drum       ");
}

TEST_F(PatchProcs, EachNameFollowsItsAutoCopySwitch) {
  struct Case {
    uint32_t element, channel, autoCopy;
  };
  const Case cases[] = {
      {kInputChannelName, 0, kChNameInputAutoCopy},
      {kStereoInChannelName, 1, kChNameInputAutoCopy},
      {kBusModuleName, 7, kChNameOutputAutoCopy},
      {kAUXModuleName, 2, kChNameOutputAutoCopy},
      {kStereoOutModuleName, 0, kChNameOutputAutoCopy},
      {kSetupPortNameAD, 3, kNameInputAutoCopy},
      {kSetupPortNameSlotIn, 0, kNameInputAutoCopy},
      {kSetupPortNameD2TrIn, 0, kNameInputAutoCopy},
      {kSetupPortNameSlotOut, 0, kNameOutputAutoCopy},
      {kSetupPortNameOmniOut, 0, kNameOutputAutoCopy},
      {kSetupPortNameD2TrOut, 0, kNameOutputAutoCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "element " << c.element);
    ASSERT_EQ(Get(kSetupNameAutoCopy, 0, c.autoCopy), 1);  // on from the factory
    // The switches of the other kinds do not matter.
    for (uint32_t s = 0; s < 4; ++s) Put(kSetupNameAutoCopy, 0, s, s == c.autoCopy ? 0 : 1);
    PutName(c.element, c.channel, "ABCD", "ABCDEFGH");
    EXPECT_EQ(Write(c.element, c.channel, 1, 'x'), kOk);
    EXPECT_EQ(LongName(c.element, c.channel), "ABCDEFGH        ");
    for (uint32_t s = 0; s < 4; ++s) Put(kSetupNameAutoCopy, 0, s, s == c.autoCopy ? 1 : 0);
    EXPECT_EQ(Write(c.element, c.channel, 2, 'y'), kOk);
    EXPECT_EQ(LongName(c.element, c.channel), "AxyD            ");
    for (uint32_t s = 0; s < 4; ++s) Put(kSetupNameAutoCopy, 0, s, 1);
  }
}

// The output-port proc run on numbers nobody checked (ExecGroupProc): a channel or output the
// element does not have is no port, whatever its number wraps to, and takes no direct out.
TEST_F(PatchProcs, AnOutputBeyondTheElementTakesNoDirectOut) {
  const struct {
    uint32_t element, channel, param;
    int32_t source;
  } cases[] = {
      {kSlotOutput, 0x80000000u, 0, 170},  // wraps to port 1
      {kSlotOutput, 0x10000000u, 6, 170},  // wraps to port 7
      {kSlotOutput, 0, 0x7FFFFFFF, 170},
      {kSlotOutput, UINT32_MAX, UINT32_MAX, 170},
      {kOmniOutput, 0x7FFFFFFF, 0, 167},
      {kOmniOutput, 0xFFFFFFFCu, 0, 167},  // wraps to port 99
      {kDigital2trOut, 0x80000000u, 0, 159},
      {kDigital2trOut, UINT32_MAX, 0, 159},
  };
  Put(kSetupPreference, 20, kPreference, 1);
  const int32_t ports[] = {1, 7, 24, 99, 105, 106};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "element " << c.element << " channel " << c.channel << " param " << c.param);
    for (uint32_t d = 0; d < std::size(ports); ++d) {
      Put(kDirectOut, d, kDirectOutIndex, ports[d]);
      Put(kInputRouting, d, kRoutingDirect, 1);
    }
    EXPECT_TRUE(El(c.element).ExecGroupProc(c.channel, c.param, c.source, kDirtyAll));
    for (uint32_t d = 0; d < std::size(ports); ++d) {
      EXPECT_EQ(Get(kDirectOut, d, kDirectOutIndex), ports[d]) << "direct out " << d;
      EXPECT_EQ(Routed(d), 1) << "direct out " << d;
    }
  }
  // The same proc on a port the element has takes it.
  EXPECT_TRUE(El(kOmniOutput).ExecGroupProc(2, 0, 167, kDirtyAll));
  EXPECT_EQ(Get(kDirectOut, 3, kDirectOutIndex), 0);
}

}  // namespace
}  // namespace mem
