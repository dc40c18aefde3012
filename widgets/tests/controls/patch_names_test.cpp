// The names of patch values, range by range, and the sources read for insert-out and effect-out
// destinations; values that name nothing answer "NONE" or no source.
#include <testsupport/control_fixture.h>

#include <widgets/patch_names.h>

#include <memory/element_ids.h>

namespace {

using namespace controltest;

// Most rows sit at the first or last value of a range, where an offset that is off by one shows at
// once. patchChannelName counts from 0 and answers "Illegal" outside its ranges; the other three
// keep 0 for "NONE".
TEST(PatchNames, EveryRangeNamesItsValues) {
  struct Case {
    QString (*name)(int);
    int value;
    const char* text;
  };
  const auto slot = charSlotOmniOutPatch;
  const auto input = charInputPatch;
  const auto effect = charEffectInPatch;
  const auto strip = patchChannelName;
  // In the slot names 96 channels from 31 end at 126 and 8 buses from 127 end at 134, so 135 is
  // AUX1. In the input names FX1 and FX2 take 8 values each from 121, then FX3 to FX8 two each
  // from 137 to 148.
  const Case cases[] = {
      {slot, 0, "NONE"},
      {slot, 1, "BUS1"},
      {slot, 8, "BUS8"},
      {slot, 9, "AUX1"},
      {slot, 20, "AUX12"},
      {slot, 21, "MATRIX1-L"},
      {slot, 22, "MATRIX1-R"},
      {slot, 28, "MATRIX4-R"},
      {slot, 29, "STEREO-L"},
      {slot, 30, "STEREO-R"},
      {slot, 31, "Ins_Out CH1"},
      {slot, 126, "Ins_Out CH96"},
      {slot, 127, "Ins_Out BUS1"},
      {slot, 135, "Ins_Out AUX1"},
      {slot, 146, "Ins_Out AUX12"},
      {slot, 147, "Ins_Out MATRIX1-L"},
      {slot, 154, "Ins_Out MATRIX4-R"},
      {slot, 155, "Ins_Out STEREO-L"},
      {slot, 156, "Ins_Out STEREO-R"},
      {slot, 157, "SURR L"},
      {slot, 160, "SURR RS"},
      {slot, 162, "SURR SW"},
      {slot, 164, "SURR RS2"},
      {slot, 165, "NONE"},
      {slot, -1, "NONE"},
      {input, 0, "NONE"},
      {input, 1, "AD1"},
      {input, 24, "AD24"},
      {input, 25, "SLOT1-IN1"},
      {input, 40, "SLOT1-IN16"},
      {input, 41, "SLOT2-IN1"},
      {input, 120, "SLOT6-IN16"},
      {input, 121, "FX1-OUT1"},
      {input, 128, "FX1-OUT8"},
      {input, 129, "FX2-OUT1"},
      {input, 137, "FX3-OUT1"},
      {input, 138, "FX3-OUT2"},
      {input, 148, "FX8-OUT2"},
      {input, 149, "2TRD1-L"},
      {input, 154, "2TRD3-R"},
      {input, 155, "2TRA1-L"},
      {input, 158, "2TRA2-R"},
      {input, 159, "BUS1"},
      {input, 166, "BUS8"},
      {input, 167, "AUX1"},
      {input, 178, "AUX12"},
      {input, -5, "NONE"},
      {effect, 0, "NONE"},
      {effect, 1, "AUX1"},
      {effect, 12, "AUX12"},
      {effect, 13, "Ins_Out CH1"},
      {effect, 108, "Ins_Out CH96"},
      {effect, 109, "Ins_Out BUS1"},
      {effect, 117, "Ins_Out AUX1"},
      {effect, 129, "Ins_Out MATRIX1-L"},
      {effect, 136, "Ins_Out MATRIX4-R"},
      {effect, 137, "Ins_Out STEREO-L"},
      {effect, 138, "Ins_Out STEREO-R"},
      {effect, 139, "FX1-1"},
      {effect, 140, "FX1-2"},
      {effect, 154, "FX8-2"},
      {effect, -1, "NONE"},
      {strip, 0, "CH1"},
      {strip, 31, "CH32"},
      {strip, 32, "Illegal"},
      {strip, 40, "AUX1"},
      {strip, 47, "AUX8"},
      {strip, 48, "BUS1"},
      {strip, 55, "BUS8"},
      {strip, 56, "STEREO-L"},
      {strip, 57, "STEREO-R"},
      {strip, 58, "Illegal"},
      {strip, -1, "Illegal"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(PatchNames, TheEffectPortTableHasTwentyEightPortsInUnitOrder) {
  ASSERT_EQ(effectPortTable.size(), 28u);
  int perUnit[8] = {};
  for (size_t i = 0; i < effectPortTable.size(); ++i) {
    const TEffectPort& p = effectPortTable[i];
    ++perUnit[p.unit];
    if (i > 0) {
      const TEffectPort& before = effectPortTable[i - 1];
      // Either the port goes up by one within a unit or the unit goes up by one. A unit cannot
      // come back once left, so the counts below are lengths of unbroken runs.
      EXPECT_TRUE(p.unit == before.unit ? p.port == before.port + 1 : p.unit == before.unit + 1)
          << i;
    }
  }
  // 8 + 8 + 6 x 2 gives the 28 ports, the same split that puts the effect outputs on 121 to 148 in
  // charInputPatch.
  const int want[8] = {8, 8, 2, 2, 2, 2, 2, 2};
  for (int u = 0; u < 8; ++u) EXPECT_EQ(perUnit[u], want[u]) << "unit " << u;
}

class PatchSourcesTest : public ControlFixture {};

TEST_F(PatchSourcesTest, TheSourceOfADestinationIsReadFromItsPatch) {
  struct Store {
    int global;
    int param;
    int channel;
    long value;
  };
  // Param and channel count from 0, destinations from 1. For a slot output the channel is the
  // slot: 1 x 16 + 2 + 1 = 19. For an effect input the channel is the unit: after 8 ports each of
  // FX1 (from 111) and FX2 (from 119), port 1 of unit 2 is 128.
  const Store stores[] = {
      {mem::kSlotOutput, 2, 1, 5},          // destination 19: BUS5
      {mem::kOmniOutput, 0, 3, 31},         // 100: Ins_Out CH1
      {mem::kDigital2trOut, 0, 1, 158},     // 106: CR-R
      {mem::kDigital2trOut, 0, 0, 29},      // 105: STEREO-L
      {mem::kEffectInput, 1, 2, 13},        // ins-out 128, fx-out 240: Ins_Out CH1
      {mem::kChannelInput, 0, 4, 121},      // 5: FX1-OUT1
      {mem::kChannelInsertInput, 0, 0, 3},  // 97: AD3
      {mem::kStereoInsertInput, 0, 1, 160}, // 222: BUS2
  };
  for (const Store& s : stores) sceneStores(s.global, s.param, s.channel, s.value);
  struct Case {
    int (*check)(int, const TMemAPIBasic&, QString&);
    int destination;
    int source;
    const char* text;  // null: left as it was
  };
  // Source 0 has two meanings that only the text tells apart: 20 is a real output with nothing
  // patched and answers "NONE", while 0, 139 and 251 are no destinations and leave the text alone.
  const Case cases[] = {
      {checkInsOutPatch, 0, 0, nullptr},      {checkInsOutPatch, 19, 5, "BUS5"},
      {checkInsOutPatch, 20, 0, "NONE"},      {checkInsOutPatch, 100, 31, "Ins_Out CH1"},
      {checkInsOutPatch, 106, 158, "CR-R"},   {checkInsOutPatch, 105, 29, "STEREO-L"},
      {checkInsOutPatch, 128, 13, "Ins_Out CH1"},
      {checkInsOutPatch, 139, 0, nullptr},    {checkInsOutPatch, -3, 0, nullptr},
      {checkFxOutPatch, 0, 0, nullptr},       {checkFxOutPatch, 5, 121, "FX1-OUT1"},
      {checkFxOutPatch, 97, 3, "AD3"},        {checkFxOutPatch, 222, 160, "BUS2"},
      {checkFxOutPatch, 240, 13, "Ins_Out CH1"},
      {checkFxOutPatch, 251, 0, nullptr},     {checkFxOutPatch, 5000, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh marker for each row, so that the text of the row before cannot pass for an answer.
    QString text = QStringLiteral("untouched");
    EXPECT_EQ(c.check(c.destination, *api, text), c.source) << c.destination;
    EXPECT_EQ(text, c.text ? QString::fromLatin1(c.text) : QStringLiteral("untouched"))
        << c.destination;
  }
}

}  // namespace

// The selector lists 8 outputs of slot 2 before the 16 of slot 1, so the destination is value + 16
// up to 8 and value - 8 from 9 to 24. It offers two ports per effect unit: 33 skips the other six
// of FX1 and gives 119, and from 35 on the destination is value + 92. Values outside 1 to 46 give
// 0.
TEST(PatchNames, TheInsertOutSelectorsValuesNameTheirDestinationsForTheQuestion) {
  const std::pair<int, int> cases[] = {
      {0, 0},    {1, 17},   {8, 24},    // slot 2, outputs 1 and 8
      {9, 1},    {24, 16},              // slot 1, outputs 1 and 16
      {25, 97},  {28, 100},             // omni 1 and 4
      {29, 105}, {30, 106},             // two-track L and R
      {31, 111}, {32, 112}, {33, 119},  // FX1-1, FX1-2, FX2-1
      {35, 127}, {38, 130}, {46, 138},  // FX3-1, FX4-2, the last effect port
      {47, 0},   {-1, 0},
  };
  for (const auto& [value, destination] : cases)
    EXPECT_EQ(insertOutMenuDestination(value), destination) << value;
}
