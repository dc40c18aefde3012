// The category table over the console model and the accessors of its entries: which object
// each category reaches, the entries documents carry, reading and writing slots, current data,
// collections, the scene memory and the plug-in card data, and the marks their stores leave.
#include "hub_fixture.h"

#include "bulk/data_accessors.h"
#include "bulk/library_info.h"

#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>

#include <memory/collection.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using hubtest::TestMemAPI;

// GoogleTest builds a new fixture for each test, so every test works on its own api and no stored
// slot, mark or received block carries over. The helpers reach the model behind that api directly,
// which lets a test compare what an accessor did with what the memory really holds.
class BulkAccessorsTest : public hubtest::HubFixture {
 protected:
  // The letter must be a key of the table, since the record is handed back by reference and a
  // missing one has nothing to refer to.
  TLibraryInfo& category(char letter) {
    // Asked with false, because libMapper(true) empties the receive state of the categories, and a
    // mere lookup must not disturb an assembly in progress.
    QMap<unsigned char, TLibraryInfo*>* table = api.libMapper(false);
    EXPECT_TRUE(table && table->contains(static_cast<unsigned char>(letter))) << letter;
    return *table->value(static_cast<unsigned char>(letter));
  }
  mem::CLibraryBase* library(int number) { return api.mixerMemory()->GetLibrary(uint32_t(number)); }
  // Clears every dirty mark, so that a store's marks can be seen.
  void clearMarks() {
    mem::CMixerMemory* mixer = api.mixerMemory();
    // All flags are reset on each element, so a mark found afterwards can only come from calls
    // made after this one.
    for (uint32_t g = 0; g < mixer->GetNumElements(); ++g)
      (void)mixer->GetElement(g)->ResetAllParamDirty(api.dirtyAllFlags());
  }
  // Whether any element carries a mark of mask.
  bool anyMarked(unsigned long mask) {
    mem::CMixerMemory* mixer = api.mixerMemory();
    // One marked element settles the answer; the loop runs to its end only when none carries a
    // mark of the mask.
    for (uint32_t g = 0; g < mixer->GetNumElements(); ++g)
      if (mixer->GetElement(g)->GetElementDirty(uint32_t(mask)) > 0) return true;
    return false;
  }

  TestMemAPI api;
};

TEST_F(BulkAccessorsTest, TheTableHasOneRecordPerCategoryOverTheModel) {
  QMap<unsigned char, TLibraryInfo*>* table = api.libMapper(false);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(api.libMapper(true), table);  // built once
  std::string letters;
  for (TLibraryInfo* info : std::as_const(*table)) letters += info->letter().toLatin1();
  // QMap iterates in ascending key order, so the string pins the order as well as the set: the
  // capitals come first and 'm', with the higher character code, last.
  EXPECT_EQ(letters, "CEGHLNOPQRSUVYm");

  // Each library category reaches its library, each collection category its collection.
  mem::CMixerMemory* mixer = api.mixerMemory();
  for (TLibraryInfo* info : std::as_const(*table)) {
    TGetSetDataInterface* accessor = info->accessor();
    const auto kind = info->category().accessor;
    EXPECT_EQ(info->timeout(), 5000);
    if (kind == memapi::BulkAccessorKind::kCollection) {
      mem::CCollectionBase* c = mixer->GetCollection(uint32_t(info->libraryNumber()));
      ASSERT_NE(c, nullptr) << info->letter().toLatin1();
      EXPECT_EQ(accessor->getDataInfo(false, 0, 0), int(c->GetDataSize()));
      EXPECT_TRUE(accessor->regularCase());
    } else if (kind == memapi::BulkAccessorKind::kLibrary) {
      mem::CLibraryBase* l = mixer->GetLibrary(uint32_t(info->libraryNumber()));
      ASSERT_NE(l, nullptr) << info->letter().toLatin1();
      // Current data is asked for here, as a stored slot answers 0 until it holds valid data and
      // could not be compared with the library's size.
      EXPECT_EQ(accessor->getDataInfo(true, 0, 0), int(l->GetDataSize()));
    } else if (kind == memapi::BulkAccessorKind::kPluginCard) {
      EXPECT_FALSE(accessor->regularCase());
    }
  }
}

TEST_F(BulkAccessorsTest, TheRangesDocumentsCarry) {
  struct Case {
    char letter;
    std::vector<std::pair<int, int>> ranges;
  };
  // Each pair is a first and a last entry, both included: {256, 256} is the single entry 256, and
  // 'm' has two runs of stored entries plus that one.
  const Case cases[] = {
      {'S', {{256, 256}}},          {'m', {{2, 100}, {102, 200}, {256, 256}}},
      {'Q', {{41, 200}}},           {'H', {{3, 129}}},
      {'R', {{2, 33}, {256, 256}}}, {'N', {{0, 0}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> got;
    // Copied into plain pairs so that the whole list, order included, is compared at once and
    // printed on a mismatch.
    for (const auto& r : category(c.letter).documentRanges()) got.emplace_back(r.first, r.last);
    EXPECT_EQ(got, c.ranges) << c.letter;
  }
  TLibraryInfo& channels = category('H');
  EXPECT_EQ(channels.documentRange(2), nullptr);     // a preset
  EXPECT_EQ(channels.documentRange(8192), nullptr);  // the undo slot
  EXPECT_EQ(channels.documentRange(260), nullptr);   // current data only the transfer carries
  // Entry 260 is input channel 4's current data.
  ASSERT_NE(channels.range(260), nullptr);
  // Entry 260 is current data, so it has no slot of its own: it normalizes to 0 and its channel is
  // the offset from 256, 260 - 256 = 4. Entry 100 is a stored slot and gives the opposite answer.
  EXPECT_FALSE(channels.setDataCase(260));
  EXPECT_EQ(channels.normalize(260), 0);
  EXPECT_EQ(channels.subIndex(260), 4);
  EXPECT_TRUE(channels.setDataCase(100));

  // A reset empties the receive state of every category.
  const std::vector<uint8_t> data(4000, 1);
  // 4000 bytes do not fit one dump and are split in two. Feeding only the first leaves the
  // assembly pending, which gives the reset below something to empty.
  const auto blocks = memapi::buildBulkDumps(0, 'H', 259, data);
  ASSERT_EQ(blocks.size(), 2u);
  const auto first = memapi::parseSysex(blocks[0], 0);
  ASSERT_TRUE(first);
  ASSERT_EQ(channels.receiveState().add(std::get<memapi::BulkDumpMsg>(*first)),
            memapi::CBulkAssembly::Step::kPending);
  // The reset keeps the table and its records, so the reference channels is still valid for the
  // checks that follow.
  api.libMapper(true);
  EXPECT_EQ(channels.receiveState().blocksReceived(), 0);
  EXPECT_TRUE(channels.receiveState().entry().empty());
}

TEST_F(BulkAccessorsTest, LibrarySlotsReadAndWriteThroughTheAccessor) {
  TGetSetDataInterface& eq = *category('Q').accessor();
  mem::CLibraryBase* lib = library(4);
  EXPECT_EQ(eq.getDataInfo(false, 41, 41), 0) << "a slot without valid data has nothing to send";
  ASSERT_EQ(lib->Store(0, 0, 41, uint32_t(api.dirtyAllFlags())), mem::kOk);
  const int size = eq.getDataInfo(false, 41, 41);
  ASSERT_EQ(size, int(lib->GetDataSize()));
  // The 16 spare bytes make the length check meaningful: length goes in as the room, size + 16,
  // and has to come back as the bytes written, size.
  std::vector<uint8_t> entry(size_t(size) + 16);
  unsigned long length = entry.size();
  ASSERT_EQ(eq.getData(false, 41, 41, entry.data(), length, 41, true), mem::kOk);
  EXPECT_EQ(length, static_cast<unsigned long>(size));

  // Into a protected slot: forced. Into a preset: read-only.
  ASSERT_EQ(lib->Store(0, 0, 42, uint32_t(api.dirtyAllFlags())), mem::kOk);
  ASSERT_EQ(lib->SetProtect(42, true, uint32_t(api.dirtyAllFlags())), mem::kOk);
  // Store and SetProtect were given all dirty flags, so their marks must go first or the last
  // check of this test would see them instead of those of setData.
  clearMarks();
  EXPECT_EQ(eq.setData(false, 42, 42, entry.data(), length, true), mem::kOk);
  EXPECT_EQ(eq.setData(false, 1, 1, entry.data(), length, true), mem::kReadOnly);
  std::vector<uint8_t> back(entry.size());
  ASSERT_EQ(lib->GetData(42, back.data(), uint32_t(back.size())), mem::kOk);
  // Both buffers are cut to the entry's real size, so the spare bytes take no part in the
  // comparison.
  back.resize(static_cast<size_t>(size));
  entry.resize(static_cast<size_t>(size));
  EXPECT_EQ(back, entry);
  EXPECT_FALSE(anyMarked(api.mdFlags())) << "what the console or a document brings is not sent";
}

TEST_F(BulkAccessorsTest, CurrentDataOfAChannel) {
  TGetSetDataInterface& channels = *category('H').accessor();
  mem::CLibraryBase* lib = library(1);
  // Channel 4's fader away from its default.
  ASSERT_EQ(api.setIndParam(mem::kInputFader, mem::kFader, 4, 700, api.dirtyAllFlags(), kPostNone),
            0);
  const int size = channels.getDataInfo(true, 0, 256);
  ASSERT_EQ(size, int(lib->GetDataSize()));
  std::vector<uint8_t> viaAccessor(static_cast<size_t>(size)), direct(static_cast<size_t>(size));
  unsigned long length = viaAccessor.size();
  // The channel goes in the third argument, while 256 names the entry where current data begins;
  // the direct read below uses the same channel 4.
  ASSERT_EQ(channels.getData(true, 0, 4, viaAccessor.data(), length, 256, true), mem::kOk);
  ASSERT_EQ(lib->GetCurrentData(0, 4, direct.data(), uint32_t(direct.size())), mem::kOk);
  EXPECT_EQ(viaAccessor, direct);

  // Channel 4's settings onto channel 9: shown, not sent.
  clearMarks();
  EXPECT_EQ(channels.setData(true, 0, 9, viaAccessor.data(), length, true), mem::kOk);
  // 700 was chosen away from the default, so channel 9 can show it only if the data really arrived
  // there.
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 9, 0), 700);
  EXPECT_TRUE(api.getIndParamDirty(mem::kInputFader, mem::kFader, 9, api.lcdFlags(), 0));
  EXPECT_FALSE(anyMarked(api.mdFlags()));
}

TEST_F(BulkAccessorsTest, CollectionsAreOneSizeWhateverTheEntry) {
  TGetSetDataInterface& setup = *category('S').accessor();
  const int size = setup.getDataInfo(true, 0, 256);
  EXPECT_GT(size, 0);
  // Neither the slot number nor the choice between current and stored data changes the size,
  // because a collection is always moved as one whole bank.
  for (unsigned short index : {0, 1, 7})
    for (bool current : {false, true}) EXPECT_EQ(setup.getDataInfo(current, index, 0), size);
  std::vector<uint8_t> bank(static_cast<size_t>(size));
  unsigned long length = bank.size();
  ASSERT_EQ(setup.getData(true, 0, 0, bank.data(), length, 256, true), mem::kOk);
  EXPECT_EQ(setup.setData(true, 0, 0, bank.data(), length, true), mem::kOk);
}

TEST_F(BulkAccessorsTest, TheLiveSceneTravelsCompressed) {
  TGetSetDataInterface& scenes = *category('m').accessor();
  mem::CSceneMemory* memory = api.mixerMemory()->GetSceneMemory();
  ASSERT_NE(memory, nullptr);
  // The size reported for the live scene is the uncompressed one. It serves as an upper bound for
  // the buffer, and the length returned by getData tells how much of it the compressed block
  // fills.
  const int room = scenes.getDataInfo(true, 0, 256);
  EXPECT_EQ(room, int(memory->GetDataSize()));
  std::vector<uint8_t> block(static_cast<size_t>(room));
  unsigned long length = block.size();
  ASSERT_EQ(scenes.getData(true, 0, 0, block.data(), length, 256, true), mem::kOk);
  EXPECT_GT(length, 0u);
  EXPECT_LT(length, static_cast<unsigned long>(room));

  // A buffer exactly as large as the compressed scene takes it; one byte less does not.
  std::vector<uint8_t> exact(length);
  // The length argument is overwritten by the call, so each attempt gets its own variable and
  // length keeps the compressed size for the write at the end.
  unsigned long fits = length;
  ASSERT_EQ(scenes.getData(true, 0, 0, exact.data(), fits, 256, true), mem::kOk);
  EXPECT_EQ(fits, length);
  EXPECT_TRUE(std::equal(exact.begin(), exact.end(), block.begin()));
  unsigned long oneShort = length - 1;
  EXPECT_EQ(scenes.getData(true, 0, 0, exact.data(), oneShort, 256, true),
            mem::kDestinationTooSmall);
  unsigned long tooSmall = 8;
  EXPECT_EQ(scenes.getData(true, 0, 0, block.data(), tooSmall, 256, true),
            mem::kDestinationTooSmall);
  // Unpacked, the live scene reports its own size, whatever room the buffer had.
  std::vector<uint8_t> roomy(static_cast<size_t>(room) + 100);
  // Starts at room + 100, so the check passes only if the call lowers it to the scene's own size;
  // the last argument, false, asks for the data unpacked.
  unsigned long unpacked = roomy.size();
  ASSERT_EQ(scenes.getData(true, 0, 0, roomy.data(), unpacked, 256, false), mem::kOk);
  EXPECT_EQ(unpacked, static_cast<unsigned long>(room));

  // A stored scene: nothing for an empty slot, its block once stored.
  EXPECT_EQ(scenes.getDataInfo(false, 5, 2), 0);
  ASSERT_EQ(memory->Store(0, 0, 5, uint32_t(api.dirtyAllFlags())), mem::kOk);
  // Unlike the live scene, a stored one reports the size of its block as kept, so the read below
  // has to return exactly that many bytes.
  const int stored = scenes.getDataInfo(false, 5, 2);
  ASSERT_GT(stored, 0);
  std::vector<uint8_t> scene(static_cast<size_t>(stored));
  unsigned long sceneLength = scene.size();
  ASSERT_EQ(scenes.getData(false, 5, 5, scene.data(), sceneLength, 2, true), mem::kOk);
  EXPECT_EQ(sceneLength, static_cast<unsigned long>(stored));
  // The block of scene 5 goes into slot 7, which must then report the same size as the slot it
  // came from.
  EXPECT_EQ(scenes.setData(false, 7, 7, scene.data(), sceneLength, true), mem::kOk);
  EXPECT_EQ(scenes.getDataInfo(false, 7, 2), stored);
  EXPECT_EQ(scenes.setData(true, 0, 0, block.data(), length, true), mem::kOk);
}

TEST_F(BulkAccessorsTest, ThePluginCardBlock) {
  TGetSetDataInterface& card = *category('N').accessor();
  EXPECT_EQ(card.getDataInfo(false, 0, 0), 0);
  EXPECT_EQ(card.setData(false, 0, 0, "card", 4, true), mem::kOk);
  EXPECT_EQ(api.pluginEffectCardData(), "card");
  EXPECT_EQ(card.getDataInfo(false, 0, 0), 4);
  EXPECT_EQ(card.getDataInfo(false, 1, 0), 0);
  // The card data is a single entry at index 0. Another index is answered with kOk, yet the
  // earlier "card" has to stay.
  EXPECT_EQ(card.setData(false, 1, 0, "other", 5, true), mem::kOk);  // ignored
  EXPECT_EQ(api.pluginEffectCardData(), "card");

  char buffer[8] = {};
  // Two bytes of room for four of data: the call fails, but puts the needed size, 4, in size so
  // that a caller can try again with enough room.
  unsigned long size = 2;
  EXPECT_EQ(card.getData(false, 0, 0, buffer, size, 0, true), mem::kDestinationTooSmall);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(buffer[0], 0) << "nothing copied past a buffer too small";
  // The failed call left 4 here. Starting again from the full 8 bytes shows that a successful read
  // sets the size to what it copied.
  size = sizeof(buffer);
  EXPECT_EQ(card.getData(false, 0, 0, buffer, size, 0, true), mem::kOk);
  EXPECT_EQ(QByteArray(buffer, int(size)), "card");

  // A length of 0 with a null pointer is a valid write and clears the card data, unlike a write to
  // another index, which leaves it alone.
  EXPECT_EQ(card.setData(false, 0, 0, nullptr, 0, true), mem::kOk);
  EXPECT_TRUE(api.pluginEffectCardData().isEmpty());
}

}  // namespace
