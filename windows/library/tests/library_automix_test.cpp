// The console's automix store as the library window's console list drives it: protect, clear,
// store and reorder are sent to the console as its library functions, refusals change nothing.
#include "library_fixture.h"

#include "operators/title_text.h"

#include <memory/automix_library.h>
#include <memory/result_codes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace librarytest;
using Automix = mem::CAutomixLibrary;

// The library kind, which comes back as the second number in the sent messages: "function 1060 11
// 3" is the clear of slot 3 of kind 11.
constexpr unsigned long kAutomix = 11;

class LibraryAutomix : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    use(kAutomix);
  }

  // A small automix titled title, stored into the editor's slot as the console would hold it.
  void store(unsigned short no, const std::string& title) {
    // A header and 64 data bytes. The title takes bytes 40 to 55, padded with spaces: "Verse"
    // fills 40 to 44 and the spaces 45 to 55. A title may have at most 16 characters, or it runs
    // into the bytes behind the field.
    Bytes form(size_t{Automix::kHeaderSize} + 64, 0);
    std::memcpy(form.data() + 4, "AmxFile ", 8);
    form[39] = 64;  // the data size, big-endian
    std::memcpy(form.data() + 40, title.data(), title.size());
    for (size_t i = 40 + title.size(); i < 56; ++i) form[i] = ' ';
    // Held to the end of the helper, so that compressing and storing happen under one lock.
    QMutexLocker guard(&api->modelLock());
    Automix& a = *api->autoMixLibrary();
    Bytes packed(Automix::GetMaxCompressedSize(uint32_t(form.size())));
    uint32_t size = 0;
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_EQ(a.CompressData(form.data(), uint32_t(form.size()), packed.data(),
                             uint32_t(packed.size()), size),
              mem::kOk);
    ASSERT_EQ(a.Store(no, packed.data(), size), mem::kOk) << no;
  }
  // Both sides over a file of automix entries.
  void withAutomixFile() {
    // Both operators get the file, because a transfer can be started from either side.
    for (CLibOperatorBasic* op : {consoleOp.get(), fileOp.get()}) op->setDiskData(&m_automixFile);
  }
  // Writes to m_automixFile whether or not the operators use it; withAutomixFile() has to be
  // called for fileOp to see the entry.
  void presetFile(int entry, const Bytes& record) { presetEntry(m_automixFile, entry, record); }
  Bytes fileEntry(int entry) const { return entryOf(m_automixFile, entry); }
  // Both ends are included, and the padding is trimmed off so that titles compare as plain text.
  std::vector<std::string> titles(unsigned short first, unsigned short last) {
    std::vector<std::string> out;
    for (unsigned short n = first; n <= last; ++n) out.push_back(trimmed(consoleOp->getTitle(n)));
    return out;
  }

 private:
  // One category of eight entries of kind 11, so the valid entry numbers are 0 to 7.
  static constexpr int kEntries[] = {8};
  static constexpr int kIds[] = {11};
  LibraryDiskData m_automixFile{1, kEntries, kIds};
};

TEST_F(LibraryAutomix, ProtectIsSentAndAProtectedSlotIsClearedOnlyByForce) {
  store(3, "Verse");
  consolePresent();
  ASSERT_TRUE(consoleOp->hasValidData(3));
  EXPECT_FALSE(consoleOp->getProtect(3));
  EXPECT_FALSE(consoleOp->getProtect(4)) << "an empty slot";
  EXPECT_FALSE(consoleOp->getProtect(Automix::kNumSlots)) << "a number beyond the slots";

  ASSERT_EQ(consoleOp->setProtect(3, true), 0);
  EXPECT_TRUE(consoleOp->getProtect(3));
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1400 11 3"});
  // Messages pile up in the transport, so it is emptied before each step whose messages are
  // checked.
  transport->clear();

  // The refusal shows in the result and in the untouched slot; what was sent meanwhile is not
  // checked and is dropped below.
  EXPECT_NE(consoleOp->clearLibrary(3, false), 0);
  EXPECT_TRUE(consoleOp->hasValidData(3)) << "a protected slot kept without force";
  EXPECT_TRUE(consoleOp->getProtect(3));
  transport->clear();
  ASSERT_EQ(consoleOp->clearLibrary(3, true), 0);
  EXPECT_FALSE(consoleOp->hasValidData(3));
  EXPECT_EQ(sent(), (std::vector<std::string>{"function 1400 11 3", "function 1060 11 3"}))
      << "the console told the slot lost its protect first";

  // An empty slot takes no protect, no title and no recall.
  transport->clear();
  // Protecting an empty slot reports success yet sets nothing, whereas recalling one is an error.
  EXPECT_EQ(consoleOp->setProtect(4, true), 0);
  EXPECT_FALSE(consoleOp->getProtect(4));
  EXPECT_NE(consoleOp->recallLibrary(4, api->dirtyAllFlags()), 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(consoleOp->getTitle(4), librarywindow::noDataTitle());
  EXPECT_EQ(consoleOp->getTitle(Automix::kNumSlots), librarywindow::noDataTitle());
}

TEST_F(LibraryAutomix, AStoreIsAskedOfTheConsoleOutsideABulkChangeOnly) {
  consolePresent();
  ASSERT_EQ(consoleOp->storeLibrary(5), 0);
  const std::vector<std::string> first = sent();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "function 1020 11 5");
  EXPECT_TRUE(document.hasUndo());
  // Drops the undo step of the first store, so that the last check sees only what the bulk change
  // leaves.
  document.flushUndos();
  transport->clear();

  consoleOp->replaceRawDataPre();
  EXPECT_EQ(consoleOp->storeLibrary(6), 0);
  const std::vector<std::string> during = sent();
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(during.empty()) << "nothing sent before the bulk change ends: " << during.front();
  consoleOp->replaceRawDataPost(true);
  EXPECT_FALSE(document.hasUndo()) << "a store inside a bulk change is the bulk change's";
}

TEST_F(LibraryAutomix, ANewOrderMarksTheDocumentAndAnInsertMovesTheBlockToItsPlace) {
  store(1, "A");
  store(2, "B");
  store(3, "C");
  store(4, "D");
  consolePresent();
  // The four stores may have marked the document; cleared here, the mark seen below comes from the
  // new order.
  api->setDocumentDirty(false);
  std::vector<unsigned char> table(consoleOp->getLibIndexTableSize());
  consoleOp->getLibIndexTable(table.data());
  // Each slot has two bytes in the table, slot n at 2n and 2n + 1. Swapping bytes 2 and 3 with 4
  // and 5 therefore exchanges slots 1 and 2.
  std::swap(table[2], table[4]);
  std::swap(table[3], table[5]);
  consoleOp->setLibIndexTable(table.data());
  EXPECT_EQ(titles(1, 4), (std::vector<std::string>{"B", "A", "C", "D"}));
  EXPECT_TRUE(api->documentDirty());

  // A block of one, from slot 1, goes in front of slot 4. A and C move up to slots 1 and 2, so B
  // ends in slot 3 and D stays.
  ASSERT_EQ(consoleOp->insertLibrary(1, 4, 1), 0);
  EXPECT_EQ(titles(1, 4), (std::vector<std::string>{"A", "C", "B", "D"}));
}

TEST_F(LibraryAutomix, TheCurrentAutomixIsHandedOverOnlyWhenItFits) {
  store(2, "Chorus");  // a store makes it the current automix too
  // Starts at a value the call would not leave by chance, so the 0 expected below must have been
  // written by it.
  unsigned long written = 99;
  Bytes small(Automix::kHeaderSize + 8);
  EXPECT_NE(consoleOp->getCurrentData(consoleOp->targetModule(), small.data(), small.size(),
                                      &written),
            0);
  EXPECT_EQ(written, 0u) << "no length for an automix that was not handed over";
  // Sized for the worst case of compression, so this call cannot fail for want of room.
  Bytes room(Automix::GetMaxCompressedSize(consoleOp->getCurrentSize()));
  ASSERT_EQ(consoleOp->getCurrentData(consoleOp->targetModule(), room.data(), room.size(),
                                      &written),
            0);
  EXPECT_GT(written, Automix::kHeaderSize);
}

// A file entry's protect mark: set and cleared in its bytes, and only the mark's own value 1
// reads as protected.
TEST_F(LibraryAutomix, TheFileSidesProtectMarkIsOneByte) {
  withAutomixFile();
  store(3, "Verse");
  // The slot's stored bytes serve as the file entry and as the reference for the comparisons
  // below.
  const Bytes plain = slot(kAutomix, 3);
  ASSERT_FALSE(plain.empty());
  presetFile(0, plain);
  EXPECT_FALSE(fileOp->getProtect(0));
  ASSERT_EQ(fileOp->setProtect(0, true), 0);
  EXPECT_TRUE(fileOp->getProtect(0));
  const Bytes marked = fileEntry(0);
  // Equal lengths are required before the loop, which reads both buffers with one index.
  ASSERT_EQ(marked.size(), plain.size());
  // The place of the mark is found by comparing, not assumed; the last part of the test reuses it.
  std::vector<size_t> changed;
  for (size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != marked[i]) changed.push_back(i);
  ASSERT_EQ(changed.size(), 1u) << "one byte holds the mark";
  EXPECT_EQ(marked[changed[0]], 1);
  ASSERT_EQ(fileOp->setProtect(0, false), 0);
  EXPECT_FALSE(fileOp->getProtect(0));
  // Clearing the mark restores the entry byte for byte.
  EXPECT_EQ(fileEntry(0), plain);

  Bytes other = plain;
  other[changed[0]] = 2;
  presetFile(1, other);
  EXPECT_FALSE(fileOp->getProtect(1)) << "a mark other than 1";
}

// A swap between a file entry and a slot checks the console's room against the file's own
// entry, in both directions.
TEST_F(LibraryAutomix, ASwapChecksTheRoomForTheFilesOwnEntry) {
  withAutomixFile();
  store(3, "Verse");
  presetFile(0, slot(kAutomix, 3));
  // A stored automix padded with zeros to 4096 bytes beyond the local capacity, so it cannot fit.
  Bytes huge = slot(kAutomix, 3);
  huge.resize(Automix::kLocalCapacity + 4096, 0);
  presetFile(3, huge);
  // The arguments are the partner, the partner's number and the own number: here console slot 5
  // and file entry 0. The next line asks for the same pair from the console side.
  EXPECT_EQ(fileOp->checkSwapLibrary(consoleOp.get(), 5, 0), 0);
  EXPECT_EQ(consoleOp->checkSwapLibrary(fileOp.get(), 0, 5), 0);
  // Slot 0 against the oversized entry 3. With the two numbers mixed up, the check would look at
  // the small entry 0 and let the swap pass.
  EXPECT_EQ(fileOp->checkSwapLibrary(consoleOp.get(), 0, 3), mem::kNotEnoughMemory);
  EXPECT_EQ(consoleOp->checkSwapLibrary(fileOp.get(), 3, 0), mem::kNotEnoughMemory);

  // An entry that fills the room exactly fits.
  uint64_t room = 0;
  {
    QMutexLocker guard(&api->modelLock());
    // The room that counts is what slot 5 would have when overwritten, not just the free memory.
    room = api->autoMixLibrary()->GetFreeMemSizeOverwriteLibrary(5, true);
  }
  Bytes exact = slot(kAutomix, 3);
  exact.resize(size_t(room), 0);
  presetFile(4, exact);
  EXPECT_EQ(fileOp->checkSwapLibrary(consoleOp.get(), 5, 4), 0);
  // One byte over the exact fit is refused, which pins the limit from both sides.
  exact.push_back(0);
  presetFile(4, exact);
  EXPECT_EQ(fileOp->checkSwapLibrary(consoleOp.get(), 5, 4), mem::kNotEnoughMemory);
  // Entries count from 0, so the number of entries is itself the first invalid number.
  EXPECT_EQ(fileOp->storeLibrary(uint16_t(fileOp->getNumLibrary())), mem::kOutOfRange)
      << "no entry past the last";
}

// A title is told to the console; a swap inside the list is a new order; a current automix the
// store refuses is not sent.
TEST_F(LibraryAutomix, TitlesOrdersAndRefusedDataOnTheWire) {
  store(1, "A");
  store(2, "B");
  consolePresent();
  ASSERT_EQ(consoleOp->setTitle(1, QStringLiteral("Intro")), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1040 11 1"});
  transport->clear();
  // Slot 1 holds "Intro" by now and slot 2 "B", so the swap gives "B", "Intro".
  ASSERT_EQ(consoleOp->swapLibrary(consoleOp.get(), 1, 2), 0);
  EXPECT_EQ(titles(1, 2), (std::vector<std::string>{"B", "Intro"}));
  EXPECT_EQ(sent(), std::vector<std::string>{"index table 11"}) << "a new order, not new slots";
  transport->clear();
  // 64 equal bytes do not make an automix, so the store refuses them and nothing may reach the
  // console.
  const Bytes junk(64, 0x11);
  EXPECT_NE(consoleOp->setCurrentData(consoleOp->targetModule(), junk.data(), junk.size(), 0, false), 0);
  EXPECT_TRUE(sent().empty());
}

TEST_F(LibraryAutomix, WithoutAMemoryThereAreNoSlots) {
  ListSide side;
  // This operator's side is given no memory API; the fixture's own operator below is the contrast.
  std::unique_ptr<CLibOperatorBasic> alone = createLibOperator(&side, kAutomix, false);
  EXPECT_EQ(alone->getNumLibrary(), 0u);
  EXPECT_EQ(consoleOp->getNumLibrary(), unsigned(Automix::kNumSlots));
}

}  // namespace
