// The scene memory's storage: the layouts of every version, the stored block byte by byte, bulk
// data, queries, header changes, order, memory accounting and the shadow copies.
#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include <memory/fader_law.h>

#include "lhasa_reference.h"
#include "libraries/conversion_suites.h"
#include "libraries/library_index.h"
#include "scene_fixture.h"

namespace mem {
namespace {

struct Call {
  uint32_t kind;
  uint16_t number, module;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;
void Record(uint32_t kind, CallbackParams p) {
  calls.push_back({kind, p.number, p.module});
}

std::string Title(CSceneMemory& scene, uint16_t slot) {
  char title[kTitleBufferSize];
  EXPECT_EQ(scene.GetTitle(slot, title), kOk);
  return title;
}

// --- Layouts

TEST_F(SceneTest, CurrentLayoutIsTheSceneEditBuffer) {
  EXPECT_EQ(dataSize, m.GetMemorySize(kMemoryKindSceneEdit));
  EXPECT_EQ(scene->GetWorkSize(), CSceneMemory::kMinWorkSize);
  const VersionEntry& layout = SceneVerTable.versions[7];
  for (uint32_t r = 0; r < layout.table->numRows; ++r) {
    const ElementTableRow& row = layout.table->rows[r];
    const CElement& e = El(row.element);
    ASSERT_GT(e.GetNumChannels(), 0u) << row.element;
    for (uint32_t p = row.firstParam; p <= row.lastParam; ++p) {
      for (uint32_t c = 0; c < e.GetNumChannels(); ++c) {
        uint32_t offset = 0, bit = 0, width = 0, expected = 0, size = 0, expectedBit = 0;
        ASSERT_EQ(scene->GetIndParamOffset(layout, row.element, p, c, offset, bit, width), kOk);
        ASSERT_EQ(e.GetIndSceneParamAddressOffset(c, p, expected, size, expectedBit), kOk);
        ASSERT_EQ(offset, expected) << "element " << row.element << " param " << p;
        ASSERT_EQ(bit, expectedBit) << "element " << row.element << " param " << p;
      }
    }
  }
  // The attribute row's second channel is header byte 19.
  uint32_t offset = 0, bit = 0, width = 0;
  ASSERT_EQ(scene->GetIndParamOffset(layout, kSceneAttribute, 0, 1, offset, bit, width), kOk);
  EXPECT_EQ(offset, 19u);
}

TEST_F(SceneTest, EveryVersionHasItsRowsAndFitsTheWorkBuffers) {
  struct Version {
    uint32_t rows;
    const ConvSuite* suite;
  };
  const Version versions[] = {
      {93, &ConvSuitQuessaV1ToTovimV2},
      {79, &ConvSuitQuessaV1ToTovimV2},
      {73, &ConvSuitTovimV1ToTovimV2},
      {73, &ConvSuitTovimV1ToTovimV2},
      {105, &ConvSuitQuessaV2ToTovimV2},
      {84, &ConvSuitQuessaV2ToTovimV2},
      {85, nullptr},
      {83, nullptr},
  };
  ASSERT_EQ(SceneVerTable.numVersions, 8u);
  for (uint16_t v = 0; v < 8; ++v) {
    const VersionEntry& entry = SceneVerTable.versions[v];
    ASSERT_NE(entry.table, nullptr);
    EXPECT_EQ(entry.table->numRows, versions[v].rows) << "version " << v;
    EXPECT_EQ(entry.suite, versions[v].suite) << "version " << v;
    const ElementTableRow* rows = entry.table->rows;
    EXPECT_EQ(rows[0].element, kSceneTitle);
    EXPECT_EQ(rows[1].element, kSceneVersion);
    EXPECT_EQ(rows[2].element, kSceneAttribute);
    EXPECT_EQ(rows[2].channels, 2);
    EXPECT_EQ(rows[entry.table->numRows - 1].element, kSceneCheckSum);
    EXPECT_LE(scene->CalcDataSize(entry), scene->GetWorkSize()) << "version " << v;
  }
  // The large frame of the previous generation needs more than this console's image.
  EXPECT_GT(scene->CalcDataSize(SceneVerTable.versions[4]), dataSize);
}

// --- The stored block

TEST_F(SceneTest, PatchLinksAndAttributeShareHeaderBytes18And19) {
  uint8_t header[20] = {};
  header[18] = 1;
  scene->SetInPatchToBuffer(header, 33);
  scene->SetOutPatchToBuffer(header, 5);
  EXPECT_EQ(header[18], 0x41);
  EXPECT_EQ(header[19], 0x85);
  for (uint8_t attribute = 0; attribute < 4; ++attribute) {
    for (uint8_t in = 0; in <= 33; ++in) {
      for (uint8_t out = 0; out <= 33; ++out) {
        header[18] = attribute;
        header[19] = 0;
        scene->SetOutPatchToBuffer(header, out);
        scene->SetInPatchToBuffer(header, in);
        ASSERT_EQ(scene->GetInPatchFromBuffer(header), in);
        ASSERT_EQ(scene->GetOutPatchFromBuffer(header), out);
        ASSERT_EQ(header[18] & 3, attribute);
      }
    }
  }
}

// The block is the header, the LH5 stream of image bytes 20 .. size - 3, a pad byte behind an
// odd stream and the checksum: exactly what the test frames around the coder, and the stream
// decodes with liblhasa.
TEST_F(SceneTest, StoredBlockIsHeaderStreamPadAndChecksum) {
  // A scene of 0x55 bytes in slot 3: expanding it leaves the work buffers full of them, so a pad
  // byte must be written, not found.
  Bytes noise(dataSize, 0x55);
  std::memcpy(noise.data(), Live().data(), 20);
  ASSERT_EQ(SetBlock(3, MakeBlock(noise)), kOk);
  bool odd = false, even = false;
  for (int i = 0; i < 64 && !(odd && even); ++i) {
    Edit(kInputFader, static_cast<uint32_t>(i % 40), kFader, 100 + 13 * i);
    int32_t value = 0;
    ASSERT_EQ(scene->ExtractIndParam(3, kInputFader, kFader, 0, value), kOk);
    ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
    Bytes image(m.GetEditBufferBase(), m.GetEditBufferBase() + dataSize);
    const Bytes block = Block(2);
    ASSERT_EQ(block, MakeBlock(image));
    EXPECT_EQ(mem_GetBE32(&block[20]), dataSize - 22);
    EXPECT_EQ(block.size() % 2, 0u);
    EXPECT_TRUE(mem_BlockCheckSumValid(block.data(), static_cast<uint32_t>(block.size())));
    Bytes stream(block.size());
    const uint32_t n =
        mem_Lh5Comp(&image[20], dataSize - 22, stream.data(), static_cast<uint32_t>(stream.size()));
    if (n % 2) {
      odd = true;
      EXPECT_EQ(block.size(), n + 23u);
      EXPECT_EQ(block[20 + n], 0);
    } else {
      even = true;
      EXPECT_EQ(block.size(), n + 22u);
    }
    const auto decoded = lhasa_reference::decode(&block[20], block.size() - 22);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(std::equal(decoded->begin(), decoded->end(), image.begin() + 20, image.end() - 2));
    EXPECT_EQ(decoded->size(), dataSize - 22);
  }
  EXPECT_TRUE(odd && even) << "both stream parities seen";
}

// The live image's version field is not trusted: a store writes the current version.
TEST_F(SceneTest, AStoredSceneCarriesTheCurrentVersion) {
  mem_PutBE16(scene->GetLiveImage() + 16, 3);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  uint16_t version = 0;
  ASSERT_EQ(scene->GetVersion(2, version), kOk);
  EXPECT_EQ(version, CSceneMemory::kCurrentVersion);
  Bytes image(dataSize);
  ASSERT_EQ(scene->CollectParamsCore(0, image.data()), kOk);
  EXPECT_EQ(mem_GetBE16(&image[16]), CSceneMemory::kCurrentVersion);
}

TEST_F(SceneTest, BulkDataRoundTripsByteForByte) {
  Edit(kInputFader, 7, kFader, 612);
  Edit(kInputEQ, 3, kEQHiMidG, -40);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2);
  ASSERT_FALSE(block.empty());

  ASSERT_EQ(SetBlock(7, block), kOk);
  EXPECT_EQ(Block(7), block);
  // Into the undo slot it is kept expanded; taken out again it is the same block.
  ASSERT_EQ(SetBlock(0, block), kOk);
  EXPECT_EQ(Block(0), block);
  EXPECT_EQ(UndoImage(), Expanded(2));

  Bytes out(block.size());
  EXPECT_EQ(scene->GetData(2, out.data(), static_cast<uint32_t>(out.size() - 1)), kOutOfRange);
  EXPECT_EQ(scene->GetData(2, out.data(), static_cast<uint32_t>(out.size())), kOk);
  EXPECT_EQ(out, block);
  EXPECT_EQ(scene->GetData(201, out.data(), static_cast<uint32_t>(out.size())), kOutOfRange);
  EXPECT_EQ(scene->GetData(50, out.data(), static_cast<uint32_t>(out.size())), kNotAvailable);

  // Shadow slots take data only while scene auto mode keeps shadows.
  EXPECT_EQ(SetBlock(107, block), kOutOfRange);
  SetPreference(17, 1);
  ASSERT_EQ(SetBlock(107, block), kOk);
  EXPECT_EQ(Block(107), block);
  EXPECT_TRUE(scene->HasValidData(107));
}

TEST_F(SceneTest, SetDataRefusesBadBlocksAndChangesNothing) {
  Edit(kInputFader, 1, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, 4, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetProtect(4, true, kDirtyAll), kOk);
  const Bytes good = Block(3);
  const auto stored3 = FileBytes(3), stored4 = FileBytes(4), undo = Undo();

  auto withVersion = [&](uint16_t version) {
    Bytes b = good;
    mem_PutBE16(&b[16], version);
    Seal(b);
    return b;
  };
  auto badChecksum = [&] {
    Bytes b = good;
    b[30] ^= 0x40;
    return b;
  };
  auto spoiled = [](Bytes b) {
    b[30] ^= 0x40;
    return b;
  };
  auto brokenStream = [&] {
    Bytes b = good;
    for (size_t i = 24; i + 2 < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 37);
    Seal(b);
    return b;
  };
  auto statedLength = [&](uint32_t length) {
    Bytes b = good;
    mem_PutBE32(&b[20], length);
    Seal(b);
    return b;
  };
  // A stream of a shorter image: well formed, but not this version's image.
  auto shortImage = [&] {
    Bytes image(dataSize - 100, 0);
    std::memcpy(image.data(), good.data(), 20);
    return MakeBlock(image);
  };
  auto withLength = [&](size_t length) {
    Bytes b(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    Seal(b);
    return b;
  };
  Bytes oversized = good;
  oversized.resize(2 * dataSize + 2, 0);
  Seal(oversized);

  struct Case {
    const char* what;
    uint16_t slot;
    Bytes block;
    int result;
  };
  const Case cases[] = {
      {"shorter than header and checksum", 3, Bytes(good.begin(), good.begin() + 21),
       kWrongDataSize},
      {"empty", 3, Bytes{}, kWrongDataSize},
      {"header and checksum without a stream", 3, withLength(22), kWrongDataSize},
      {"a stream cut inside its length", 3, withLength(25), kWrongDataSize},
      {"version 8", 3, withVersion(8), kWrongVersion},
      {"slot 201", 201, good, kOutOfRange},
      {"above twice the data size", 3, oversized, kWrongDataSize},
      {"protected slot", 4, good, kProtected},
      {"bad checksum", 3, badChecksum(), kInvalidCheckSum},
      {"stream that does not expand", 3, brokenStream(), kWrongDataSize},
      {"stated length near 2^32", 3, statedLength(0xFFFFFFF0u), kOutOfRange},
      {"stated length one past the work size", 3,
       statedLength(scene->GetWorkSize() - CSceneMemory::kBlockOverhead + 1), kOutOfRange},
      {"bad checksum before a stated length near 2^32", 3, spoiled(statedLength(0xFFFFFFF0u)),
       kInvalidCheckSum},
      {"version 8 into a protected slot", 4, withVersion(8), kWrongVersion},
      {"stated length of another image", 3, statedLength(dataSize - 40), kWrongDataSize},
      {"stream of a shorter image", 3, shortImage(), kWrongDataSize},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetBlock(c.slot, c.block), c.result) << c.what;
    EXPECT_EQ(FileBytes(3), stored3) << c.what;
    EXPECT_EQ(FileBytes(4), stored4) << c.what;
    EXPECT_EQ(Undo(), undo) << c.what;
  }
  // Forced, the protected slot takes the block.
  EXPECT_EQ(SetBlock(4, good, true), kOk);
  EXPECT_EQ(Block(4), good);
}

TEST_F(SceneTest, NewDataForTheLastRecalledSceneMarksTheLiveSceneEdited) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes same = Block(2);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  ASSERT_EQ(SetBlock(2, same), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  Edit(kInputFader, 9, kFader, 444);
  ASSERT_EQ(scene->Store(0, 0, 5, kDirtyAll), kOk);  // last is now 5
  ASSERT_EQ(scene->Recall(0, 0, 2, 0), kOk);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  ASSERT_EQ(SetBlock(2, Block(5)), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
}

// --- Older layouts

TEST_F(SceneTest, OlderLayoutsAreExpandedAndConverted) {
  Bytes v5 = OldImage(5, "Second Release  ");
  Put(v5, kPlugin, kPluginTarget, 0, 2);
  Put(v5, kInputFader, kFader, 3, 700);
  Put(v5, kOstral, 0, 0, 1);  // a section this console no longer has
  scene->SetInPatchToBuffer(v5.data(), 12);
  scene->SetOutPatchToBuffer(v5.data(), 4);
  ASSERT_EQ(SetBlock(9, MakeBlock(v5)), kOk);
  uint16_t version = 0;
  EXPECT_EQ(scene->GetVersion(9, version), kOk);
  EXPECT_EQ(version, 5) << "stored as it came";

  bool converted = false;
  const Bytes image = Expanded(9, &converted);
  EXPECT_TRUE(converted);
  EXPECT_EQ(mem_GetBE16(&image[16]), 7);
  EXPECT_EQ(std::string(image.begin(), image.begin() + 16), "Second Release  ");
  EXPECT_EQ(scene->GetInPatchFromBuffer(image.data()), 12);
  EXPECT_EQ(scene->GetOutPatchFromBuffer(image.data()), 4);
  int32_t value = -1;
  EXPECT_EQ(scene->ExtractIndParam(9, kPlugin, kPluginTarget, 0, value), kOk);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(scene->ExtractIndParam(9, kInputFader, kFader, 3, value), kOk);
  EXPECT_EQ(value, 700);

  // The first release of the previous generation kept 256-step faders and no group masters:
  // the faders come up through the fader law, the masters from scene 00.
  Bytes v1 = OldImage(1, "First Release   ");
  Put(v1, kInputFader, kFader, 4, 207);
  Put(v1, kInputFader, kFader, 5, 255);
  scene->SetInPatchToBuffer(v1.data(), 33);
  scene->SetOutPatchToBuffer(v1.data(), 1);
  ASSERT_EQ(SetBlock(10, MakeBlock(v1)), kOk);
  EXPECT_EQ(scene->ExtractIndParam(10, kInputFader, kFader, 4, value), kOk);
  EXPECT_EQ(value, UpConvertFader10dB[207]);
  EXPECT_EQ(scene->ExtractIndParam(10, kInputFader, kFader, 5, value), kOk);
  EXPECT_EQ(value, 1023);
  const Bytes initial = Expanded(1);
  const Bytes first = Expanded(10);
  EXPECT_EQ(scene->GetInPatchFromBuffer(first.data()), 33);
  EXPECT_EQ(scene->GetOutPatchFromBuffer(first.data()), 1);
  uint32_t at = 0, size = 0, bit = 0;
  ASSERT_EQ(El(kInFaderGrpMaster).GetIndSceneParamAddressOffset(0, 0, at, size, bit), kOk);
  EXPECT_TRUE(std::equal(first.begin() + at, first.begin() + at + 20, initial.begin() + at));

  // A block of a version this console does not know is refused.
  Bytes v8 = Live();
  v8.resize(dataSize);
  mem_PutBE16(&v8[16], 8);
  EXPECT_EQ(SetBlock(11, MakeBlock(v8)), kWrongVersion);
}

// Expanding an older scene fills the image of its own layout before it is converted, so a
// buffer for an expanded scene must hold the work size, not the data size.
TEST_F(SceneTest, AnExpandedOlderSceneTakesTheWorkSize) {
  Bytes v4 = OldImage(4, "Large Frame     ");
  Put(v4, kMatrixFader, kFader, 7, 100);
  ASSERT_EQ(SetBlock(12, MakeBlock(v4)), kOk);
  const uint32_t oldSize = scene->CalcDataSize(SceneVerTable.versions[4]);
  ASSERT_GT(oldSize, dataSize);
  Bytes buffer(scene->GetWorkSize(), 0xA5);
  bool converted = false;
  ASSERT_EQ(scene->GetDataWithExpand(12, buffer.data(), converted), kOk);
  EXPECT_TRUE(converted);
  const bool written = std::any_of(buffer.begin() + dataSize, buffer.begin() + oldSize,
                                   [](uint8_t b) { return b != 0xA5; });
  EXPECT_TRUE(written) << "the old image reached beyond the data size";
  EXPECT_TRUE(std::all_of(buffer.begin() + scene->GetWorkSize() - 4, buffer.end(),
                          [](uint8_t b) { return b == 0xA5; }));
}

TEST_F(SceneTest, BlockExpansionChecksSizesBeforeReading) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes good = Block(2);
  Bytes image(scene->GetWorkSize());
  bool converted = false;
  EXPECT_EQ(scene->ExpandConvertSceneToBuffer(good.data(), 21, image.data(), converted),
            kWrongDataSize);
  // Header, stream prefix and checksum take 26 bytes: 25 are refused before anything is read,
  // 26 are read (and fail their checksum). Copies of the exact size, so that the sanitizer sees
  // any read past the end.
  for (const auto& [size, result] : {std::pair{25, kWrongDataSize}, {26, kInvalidCheckSum}}) {
    const Bytes cut(good.begin(), good.begin() + size);
    EXPECT_EQ(scene->ExpandConvertSceneToBuffer(cut.data(), static_cast<uint32_t>(cut.size()),
                                                image.data(), converted),
              result)
        << size;
  }
  Bytes huge = good;
  mem_PutBE32(&huge[20], 0xFFFFFFF0u);
  Seal(huge);
  EXPECT_EQ(scene->ExpandConvertSceneToBuffer(huge.data(), static_cast<uint32_t>(huge.size()),
                                              image.data(), converted),
            kOutOfRange);
  Bytes other = good;
  mem_PutBE32(&other[20], dataSize - 24);
  Seal(other);
  EXPECT_EQ(scene->ExpandConvertSceneToBuffer(other.data(), static_cast<uint32_t>(other.size()),
                                              image.data(), converted),
            kWrongDataSize);
  EXPECT_EQ(scene->ExpandConvertSceneToBuffer(good.data(), static_cast<uint32_t>(good.size()),
                                              image.data(), converted),
            kOk);
}

// --- Queries and header changes

TEST_F(SceneTest, EmptySlotsReadNoDataAndRefuseHeaderQueries) {
  ASSERT_EQ(scene->Store(0, 0, 7, kDirtyAll), kOk);
  ASSERT_EQ(scene->Clear(7, kDirtyAll), kOk);
  for (uint16_t slot : {2, 7, 50, 100}) {
    EXPECT_EQ(Title(*scene, slot), "[   No Data!   ]") << slot;
    uint16_t version = 1;
    uint8_t byte = 1;
    EXPECT_EQ(scene->GetVersion(slot, version), kNotAvailable) << slot;
    EXPECT_EQ(scene->GetLibAttribute(slot, byte), kNotAvailable) << slot;
    EXPECT_EQ(scene->GetInPatch(slot, byte), kNotAvailable) << slot;
    EXPECT_EQ(scene->GetOutPatch(slot, byte), kNotAvailable) << slot;
    EXPECT_FALSE(scene->HasValidData(slot)) << slot;
  }
  char title[kTitleBufferSize];
  EXPECT_EQ(scene->GetTitle(101, title), kOutOfRange);
  // The shadows are unprotected; past them every slot counts as protected.
  EXPECT_EQ(scene->GetProtect(200), 0);
  EXPECT_EQ(scene->GetProtect(201), 1);
  // A recall into a buffer takes the stored scenes only, not their shadows.
  Bytes image(scene->GetWorkSize());
  EXPECT_EQ(scene->RecallToBuffer(0, 0, 101, image.data()), kOutOfRange);
  EXPECT_EQ(scene->RecallToBuffer(0, 0, 0, image.data()), kOutOfRange);
  bool converted = false;
  EXPECT_EQ(scene->GetDataWithExpand(7, image.data(), converted), kNotAvailable);
  EXPECT_EQ(scene->FillZero(201), kOutOfRange);
  // A read of more than the file holds is refused.
  ASSERT_EQ(scene->Store(0, 0, 8, kDirtyAll), kOk);
  const uint32_t stored = static_cast<uint32_t>(FileBytes(8).size());
  EXPECT_EQ(scene->ReadFile(8, stored + 1, image.data()), kFileOutOfRange);
  EXPECT_EQ(scene->ReadFile(8, stored, image.data()), kOk);
}

// The undo image and an expanded scene carry a valid checksum of their own; a set outside the
// auto mode leaves the shadow empty.
TEST_F(SceneTest, ImagesCarryTheirChecksumAndSetsWithoutAutoModeNoShadow) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);  // the first scene goes to the undo
  const Bytes undo = Undo();
  ASSERT_EQ(undo.size(), dataSize);
  EXPECT_TRUE(mem_BlockCheckSumValid(undo.data(), dataSize));
  Bytes image(scene->GetWorkSize());
  bool converted = false;
  ASSERT_EQ(scene->GetDataWithExpand(2, image.data(), converted), kOk);
  EXPECT_TRUE(mem_BlockCheckSumValid(image.data(), dataSize));

  // The live scene stored into the undo slot as well.
  Edit(kInputFader, 0, kFader, 400);
  ASSERT_EQ(scene->Store(0, 0, 0, kDirtyAll), kOk);
  EXPECT_TRUE(mem_BlockCheckSumValid(Undo().data(), dataSize));

  ASSERT_EQ(SetBlock(5, Block(2)), kOk);
  EXPECT_TRUE(FileBytes(5 + CSceneMemory::kShadowOffset).empty());
}

// A value the scene's layout does not hold reads as the element's default.
TEST_F(SceneTest, AValueOutsideTheSceneReadsAsItsDefault) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  int32_t value = 0;
  ASSERT_EQ(scene->ExtractIndParam(2, kInputFader, kFader, 0, value), kOk);
  value = 12345;
  EXPECT_EQ(scene->ExtractIndParamCont(2, kSetupPreference, kPreference, 0, value), kOk);
  EXPECT_EQ(value, El(kSetupPreference).GetIndParamDefault(kPreference));
}

// Of the initial data only the input faders read nominal with preference 15; their fade times and
// everything else read as stored.
TEST_F(SceneTest, TheInitialDataReadsNominalFadersOnlyWithPreference15) {
  int32_t value = 0;
  SetPreference(15, 1);
  EXPECT_EQ(scene->ExtractIndParam(1, kInputFader, kFader, 3, value), kOk);
  EXPECT_EQ(value, CSceneMemory::kNominalFader);
  EXPECT_EQ(scene->ExtractIndParam(1, kInputFader, kFadeTime, 3, value), kOk);
  EXPECT_EQ(value, El(kInputFader).GetIndParamDefault(kFadeTime));
  SetPreference(15, 0);
  EXPECT_EQ(scene->ExtractIndParam(1, kInputFader, kFader, 3, value), kOk);
  EXPECT_EQ(value, El(kInputFader).GetIndParamDefault(kFader));
}

TEST_F(SceneTest, TheInitialDataIsReadOnly) {
  uint16_t version = 9;
  uint8_t attribute = 9;
  EXPECT_EQ(scene->GetVersion(1, version), kReadOnly);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(scene->GetLibAttribute(1, attribute), kReadOnly);
  EXPECT_EQ(attribute, 0);
  EXPECT_EQ(Title(*scene, 1), "Initial Data    ");
  EXPECT_EQ(scene->Store(0, 0, 1, kDirtyAll), kReadOnly);
  EXPECT_EQ(scene->Clear(1, kDirtyAll), kReadOnly);
  EXPECT_EQ(scene->SetTitle(1, "Mine", kDirtyAll), kReadOnly);
  EXPECT_EQ(scene->SetInPatch(1, 3, kDirtyAll), kReadOnly);
}

TEST_F(SceneTest, TitleAttributeAndLinksAreRewrittenInTheStoredHeader) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes before = Block(2);
  calls.clear();
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, Record), 1);

  ASSERT_EQ(scene->SetTitle(2, "Verse", kDirtyAll), kOk);
  EXPECT_EQ(Title(*scene, 2), "Verse           ");
  char live[kTitleBufferSize];
  (void)scene->GetCurrentTitle(live);
  EXPECT_EQ(std::string(live), "Verse           ") << "the last stored scene's title is live";
  ASSERT_EQ(scene->SetInPatch(2, 33, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetOutPatch(2, 5, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetProtect(2, true, kDirtyAll), kOk);
  const Bytes after = Block(2);
  EXPECT_EQ(after[18], 0x41);
  EXPECT_EQ(after[19], 0x85);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(after.begin() + 20, after.end() - 2, before.begin() + 20))
      << "the stream stays as it was";
  EXPECT_TRUE(mem_BlockCheckSumValid(after.data(), static_cast<uint32_t>(after.size())));
  uint8_t value = 0;
  EXPECT_EQ(scene->GetInPatch(2, value), kOk);
  EXPECT_EQ(value, 33);
  EXPECT_EQ(scene->GetOutPatch(2, value), kOk);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(scene->GetProtect(2), 1);
  const std::vector<Call> expected = {{kLibCallbackChanged, 2, 0},
                                      {CSceneMemory::kCallbackPatchLink, 2, 33},
                                      {CSceneMemory::kCallbackPatchLink, 2, 5},
                                      {kLibCallbackProtect, 2, 1}};
  EXPECT_EQ(calls, expected);

  // Protected: only the protection itself can change.
  EXPECT_EQ(scene->SetTitle(2, "Chorus", kDirtyAll), kProtected);
  EXPECT_EQ(scene->SetInPatch(2, 1, kDirtyAll), kProtected);
  EXPECT_EQ(scene->Store(0, 0, 2, kDirtyAll), kProtected);
  EXPECT_EQ(scene->Clear(2, kDirtyAll), kProtected);
  EXPECT_EQ(Block(2), after);
  EXPECT_EQ(scene->SetProtect(2, false, kDirtyAll), kOk);
  EXPECT_EQ(scene->GetProtect(2), 0);

  EXPECT_EQ(scene->SetInPatch(2, 34, kDirtyAll), kOutOfRange);
  EXPECT_EQ(scene->SetInPatch(101, 1, kDirtyAll), kOutOfRange);
  EXPECT_EQ(scene->SetInPatch(60, 1, kDirtyAll), kNotAvailable);
  // A link stored above 33 reads as none.
  Bytes odd = Block(2);
  odd[18] = static_cast<uint8_t>(odd[18] | 0xFC);
  Seal(odd);
  ASSERT_EQ(SetBlock(3, odd), kOk);
  EXPECT_EQ(scene->GetInPatch(3, value), kOk);
  EXPECT_EQ(value, 0);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

// --- Order

TEST_F(SceneTest, SortingMovesIndexEntriesNotFiles) {
  const char* titles[] = {"Two", "Three", "Four", "Five", "Six"};
  for (uint16_t slot = 2; slot <= 6; ++slot) {
    ASSERT_EQ(scene->Store(0, 0, slot, kDirtyAll), kOk);
    ASSERT_EQ(scene->SetTitle(slot, titles[slot - 2], kDirtyAll), kOk);
  }
  std::vector<Bytes> files;
  for (uint16_t file = 0; file < CSceneMemory::kNumFiles; ++file) files.push_back(FileBytes(file));
  calls.clear();
  scene->SetLibraryCallbackProc(kLibCallbackAlways, Record);

  ASSERT_EQ(scene->SortScene(3, 5, kDirtyAll), kOk);
  EXPECT_EQ(Title(*scene, 3), "Four            ");
  EXPECT_EQ(Title(*scene, 4), "Five            ");
  EXPECT_EQ(Title(*scene, 5), "Three           ");
  EXPECT_EQ(Title(*scene, 6), "Six             ");
  EXPECT_EQ(scene->GetRawLib(5), 3);
  for (uint16_t file = 0; file < CSceneMemory::kNumFiles; ++file) {
    ASSERT_EQ(FileBytes(file), files[file]) << "file " << file;
  }
  EXPECT_EQ(calls, (std::vector<Call>{{CSceneMemory::kCallbackSorted, 3, 5}}));

  ASSERT_EQ(scene->SortScene(5, 3, kDirtyAll), kOk);
  for (uint16_t slot = 0; slot < CSceneMemory::kNumScene; ++slot) {
    EXPECT_EQ(scene->GetRawLib(slot), slot);
  }
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

TEST_F(SceneTest, MovesThatCannotBeMadeAreRefused) {
  struct Case {
    uint16_t a, b, count;
    bool swap;
    int result;
  };
  const Case cases[] = {
      {4, 5, 2, false, kOutOfRange},    // the target lies inside the block
      {99, 50, 3, false, kOutOfRange},  // the block runs past slot 100
      {10, 99, 3, true, kOutOfRange},   // the second block runs past slot 100
      {10, 11, 2, true, kOutOfRange},   // the blocks overlap
      {5, 5, 1, false, kOutOfRange},   {5, 8, 0, false, kOutOfRange},
      {2, 1, 1, false, kReadOnly},                                // slot 1 would change
      {1, 5, 1, true, kReadOnly},      {50, 101, 1, false, kOk},  // behind the last slot
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scene->CheckInsSwapCondition(c.a, c.b, c.count, c.swap), c.result)
        << c.a << " " << c.b << " " << c.count;
    Bytes before(scene->GetLibIndexTableSize());
    scene->GetLibIndexTable(before.data());
    const int result =
        c.swap ? scene->SwapLibrary(c.a, c.b, c.count) : scene->InsertLibrary(c.a, c.b, c.count);
    EXPECT_EQ(result, c.result);
    if (result != kOk) {
      Bytes after(before.size());
      scene->GetLibIndexTable(after.data());
      EXPECT_EQ(after, before);
    }
  }
  EXPECT_EQ(scene->GetRawLib(100), 50);
}

std::vector<uint16_t> changedSlots;
void RecordChangedSlot(uint32_t kind, CallbackParams params) {
  if (kind == kLibCallbackChanged) changedSlots.push_back(params.number);
}

TEST_F(SceneTest, AnIndexTableFromOutsideMustMapSlotsOneToOne) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetTitle(2, "Moved", kDirtyAll), kOk);
  Bytes table(scene->GetLibIndexTableSize());
  scene->GetLibIndexTable(table.data());
  const Bytes identity = table;
  auto entry = [&](Bytes t, uint16_t slot, uint16_t raw) {
    mem_PutBE16(&t[slot * 2], raw);
    return t;
  };
  for (const Bytes& bad : {entry(identity, 3, 2), entry(identity, 0, 5), entry(identity, 7, 101),
                           entry(entry(identity, 0, 1), 1, 0)}) {
    EXPECT_EQ(scene->SetLibIndexTable(bad.data()), kOutOfRange);
    scene->GetLibIndexTable(table.data());
    EXPECT_EQ(table, identity);
  }
  ASSERT_EQ(scene->SetLibraryCallbackProc(8, RecordChangedSlot), 1);
  changedSlots.clear();
  ASSERT_EQ(scene->SetLibIndexTable(entry(entry(identity, 2, 40), 40, 2).data()), kOk);
  scene->SetLibraryCallbackProc(8, nullptr);
  EXPECT_EQ(Title(*scene, 40), "Moved           ");
  EXPECT_FALSE(scene->HasValidData(2));
  EXPECT_EQ(changedSlots, (std::vector<uint16_t>{2, 40}));  // only the slots whose entry changed
}

// --- Memory accounting and shadows

TEST_F(SceneTest, SceneAutoModeNeedsRoomForTwoCopies) {
  const uint32_t free = scene->FreeMemExceptUndo();
  EXPECT_EQ(free, scene->FreeMem() - scene->GetWorkSize());
  EXPECT_EQ(scene->CheckMemoryAvailable(5, free - 1), kOk);
  EXPECT_EQ(scene->CheckMemoryAvailable(5, free), kNotEnoughMemory);
  EXPECT_EQ(scene->CheckMemoryAvailable(101, 10), kOutOfRange);
  SetPreference(17, 1);
  EXPECT_EQ(scene->CheckMemoryAvailable(5, free - 1), kNotEnoughMemory);
  EXPECT_EQ(scene->CheckMemoryAvailable(5, free / 2 - 1), kOk);
  EXPECT_EQ(scene->CheckMemoryAvailable(105, free - 1), kOk);
  EXPECT_EQ(scene->CheckMemoryAvailable(201, 10), kOutOfRange);
  // What a slot holds already counts as room.
  const uint32_t present = 512 * ((static_cast<uint32_t>(FileBytes(1).size()) + 511) / 512);
  EXPECT_EQ(scene->CheckMemoryAvailable(1, (free + present) / 2 - 1), kOk);
}

TEST_F(SceneTest, FreeMemRatioAndServicesForTheProcs) {
  EXPECT_EQ(&m.GetSceneMemoryServices(), static_cast<CSceneMemoryServices*>(scene));
  const uint32_t initial = 512 * ((static_cast<uint32_t>(FileBytes(1).size()) + 511) / 512);
  EXPECT_EQ(scene->FreeMemRatio(), static_cast<int>(uint64_t{scene->FreeMemExceptUndo()} * 100 /
                                                    (525312 - scene->GetWorkSize() - initial)));
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  // Scene auto mode switched on keeps a shadow of every stored scene; off, they go.
  Edit(kSetupPreference, 17, kPreference, 1);
  EXPECT_EQ(FileBytes(102), FileBytes(2));
  EXPECT_EQ(FileBytes(101), FileBytes(1));
  Edit(kSetupPreference, 17, kPreference, 0);
  EXPECT_TRUE(FileBytes(102).empty());
  EXPECT_TRUE(FileBytes(101).empty());
}

TEST_F(SceneTest, ShadowCopiesGoBothWaysAndAreFreedToTheLast) {
  for (uint16_t slot : {2, 50, 100}) ASSERT_EQ(scene->Store(0, 0, slot, kDirtyAll), kOk);
  ASSERT_EQ(scene->CopySceneShadow(0), kOk);
  for (uint16_t raw : {1, 2, 50, 100}) {
    EXPECT_EQ(FileBytes(raw + 100), FileBytes(raw)) << raw;
    EXPECT_TRUE(scene->HasValidData(raw + 100)) << raw;
  }
  const Bytes kept = FileBytes(2);
  Edit(kInputFader, 0, kFader, 900);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_NE(FileBytes(2), kept);
  ASSERT_EQ(scene->CopySceneShadow(1), kOk);
  EXPECT_EQ(FileBytes(2), kept);
  EXPECT_EQ(scene->FreeShadow(), kOk);
  for (uint16_t file = 101; file <= 200; ++file) {
    ASSERT_TRUE(FileBytes(file).empty()) << file;
  }
  EXPECT_EQ(FileBytes(2), kept);
}

// --- Files

// A rewrite is checked before the file is truncated, so that it never starts when it cannot
// end, and the file is closed on every way out.
TEST_F(SceneTest, ARefusedRewriteLeavesTheFileIntactAndClosed) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 1, 0), kOk);  // the undo file holds an image
  const Bytes stored = FileBytes(2), undo = Undo();
  Bytes huge(scene->FreeMem() + 4096, 0x11);
  EXPECT_EQ(scene->WriteIfSpaceAvailable(2, static_cast<uint32_t>(huge.size()), huge.data()),
            kFileNoRoom);
  EXPECT_EQ(FileBytes(2), stored);
  EXPECT_EQ(scene->WriteIfSpaceAvailable(2, static_cast<uint32_t>(stored.size()), stored.data()),
            kOk);

  // Fill the memory but for one sector with a file of the test's own.
  CMemFile& fs = scene->GetFileSystem();
  WriteOwnFile(fs.FreeMem() - 512);
  ASSERT_EQ(fs.FreeMem(), 512u);
  // One byte short of what the undo file and the free sector hold: the undo file must stay.
  const uint32_t undoSectors = 512 * ((static_cast<uint32_t>(undo.size()) + 511) / 512);
  Bytes almost(512 + undoSectors - 1, 0x33);
  EXPECT_EQ(scene->WriteIfSpaceAvailable(0, static_cast<uint32_t>(almost.size()), almost.data()),
            kFileNoRoom);
  EXPECT_EQ(Undo(), undo);

  // A file held open cannot be emptied; once it is closed it can.
  {
    CMemFileOpen reader(fs, 2, CMemFile::kRead);
    EXPECT_EQ(scene->FillZero(2), kFileAlreadyOpened);
  }
  EXPECT_EQ(FileBytes(2), stored);
  EXPECT_EQ(scene->FillZero(2), kOk);
  EXPECT_FALSE(scene->HasValidData(2));
}

}  // namespace
}  // namespace mem
