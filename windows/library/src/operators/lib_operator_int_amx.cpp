// The console's automix store: slots of compressed automix blocks behind an index table; the
// console stores its own current automix.
#include "operators/lib_operator_int.h"

#include "operators/title_text.h"
#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>
#include <memapi/sysex.h>

#include <memory/automix_library.h>
#include <memory/result_codes.h>

using Automix = mem::CAutomixLibrary;

namespace {

// Handed to both reorder and postSetLibIndexTable, so a move in the list and a table put back by
// undo name the same library.
constexpr int kAutomixLibrary = 11;

}  // namespace

bool CLibOperatorIntAmx::hasValidData(unsigned short no) {
  return locked(memAutomix(), false, [&](Automix& a) { return a.HasValidData(no); });
}

// An empty slot counts as unprotected without GetProtect being asked, and so does a missing
// automix library.
bool CLibOperatorIntAmx::getProtect(unsigned short no) {
  return locked(memAutomix(), false,
                [&](Automix& a) { return a.HasValidData(no) && a.GetProtect(no) == 1; });
}

QString CLibOperatorIntAmx::getTitle(unsigned short no) {
  return locked(memAutomix(), librarywindow::noDataTitle(), [&](Automix& a) {
    // Zeroed so that the text has an end even if the library fills fewer bytes; titleFromBytes
    // stops at the first zero or after kBlockTitleSize characters.
    char text[mem::kTitleBufferSize] = {};
    if (a.GetTitle(no, text) != mem::kOk) return librarywindow::noDataTitle();
    return librarywindow::titleFromBytes(text);
  });
}

// The capacity, not the number of filled slots, so the count stays the same however many slots
// hold data. Being a constant, it needs no model lock.
unsigned CLibOperatorIntAmx::getNumLibrary() {
  return memAutomix() ? Automix::kNumSlots : 0;
}

unsigned long CLibOperatorIntAmx::getDataSize(unsigned short no) {
  return locked(memAutomix(), 0ul, [&](Automix& a) { return a.GetDataSize(no); });
}

unsigned long CLibOperatorIntAmx::getCurrentSize() {
  return locked(memAutomix(), 0ul, [](Automix& a) { return a.GetCurrentDataSize(); });
}

// Single parameters are not available from an automix slot; the value is still set to 0 so that a
// caller who ignores the code does not read an unset variable.
short CLibOperatorIntAmx::extractIndParam(long* value, unsigned short, unsigned long, unsigned long,
                                          unsigned long) {
  if (value) *value = 0;
  return mem::kNotAvailable;
}

// Patch links do not apply to automix slots: the getters answer 0, and the setters refuse before
// any undo is recorded or message sent.
short CLibOperatorIntAmx::setPatchLinkIn(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

short CLibOperatorIntAmx::setPatchLinkOut(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

short CLibOperatorIntAmx::setProtect(unsigned short no, bool on) {
  Automix* automix = memAutomix();
  if (!automix || !hasValidData(no)) return 0;
  // Built before the write, because its constructor reads the old state through getProtect, which
  // takes the lock by itself. recorded then keeps the object only if r is a success, so a refused
  // change leaves no undo step.
  auto undo = std::make_unique<LibProtectUndoObject>(this, no);
  const int r = locked(automix, 0, [&](Automix& a) { return a.SetProtect(no, on); });
  if (const short e = recorded(std::move(undo), r)) return e;
  emitLibraryChanged(no);
  postFunction(0, 0, no, memapi::kFuncProtect);
  return 0;
}

short CLibOperatorIntAmx::setTitle(unsigned short no, QString title) {
  Automix* automix = memAutomix();
  if (!automix || !hasValidData(no)) return 0;
  auto undo = std::make_unique<LibTitleUndoObject>(this, no);
  // A title of 20 characters goes in as its first 16, with zeros behind them; characters outside
  // Latin-1 do not survive the conversion.
  const librarywindow::TTitleText text = librarywindow::titleText(title);
  const int r = locked(automix, 0, [&](Automix& a) { return a.SetTitle(no, text.data()); });
  if (const short e = recorded(std::move(undo), r)) return e;
  emitLibraryChanged(no);
  postFunction(0, 0, no, memapi::kFuncTitle);
  return 0;
}

short CLibOperatorIntAmx::clearLibrary(unsigned short no, bool force) {
  Automix* automix = memAutomix();
  if (!automix || !hasValidData(no)) return 0;
  auto undo = std::make_unique<InternalUndoObject>(this, no);
  bool unprotected = false;
  const int r = locked(automix, 0, [&](Automix& a) {
    // Done under the same lock as the clear, so no other user of the lock can come in between. The
    // flag is true only if the protection really came off, and it makes cleared send a protect-off
    // first.
    if (force && a.GetProtect(no) == 1) unprotected = a.SetProtect(no, false) == mem::kOk;
    return a.Clear(no);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  cleared(no, unprotected);
  return 0;
}

short CLibOperatorIntAmx::storeLibraryFromModule(TTargetModule, unsigned short no) {
  if (!memAutomix() || inBulkMode()) return 0;
  // Pushed directly, as there is no model result for recorded to judge. In bulk mode the method
  // has already returned: postFunction would send nothing, and the step would stand for a store
  // that never happened.
  pushUndo(std::make_unique<InternalUndoObject>(this, no));
  postFunction(0, 0, no, memapi::kFuncStore);
  return 0;
}

short CLibOperatorIntAmx::recallLibraryToModule(TTargetModule, unsigned short no, unsigned long) {
  Automix* automix = memAutomix();
  if (!automix) return 0;
  const int r = locked(automix, 0, [&](Automix& a) { return a.Recall(no); });
  if (r != mem::kOk) return static_cast<short>(r);
  // No list entry changes in a recall, so emitLibraryChanged, which otherwise marks the document,
  // is not called and the mark is set here.
  memAPI()->setDocumentDirty(true);
  postFunction(0, 0, no, memapi::kFuncRecall);
  return 0;
}

short CLibOperatorIntAmx::getCurrentData(TTargetModule, void* buffer, unsigned long size,
                                         unsigned long* written) {
  if (written) *written = 0;
  uint32_t length = 0;
  // bounded caps the size where a plain cast would cut it: 0x100000000 would become 0, but is
  // passed as 0xFFFFFFFF.
  const int r = locked(memAutomix(), 0, [&](Automix& a) {
    return a.GetCurrentDataWithCompress(buffer, bounded(size), length);
  });
  if (r == mem::kOk && written) *written = length;
  return static_cast<short>(r);
}

short CLibOperatorIntAmx::setCurrentData(TTargetModule, const void* data, unsigned long size,
                                         unsigned long, bool record) {
  Automix* automix = memAutomix();
  if (!automix) return 0;
  const int r = locked(automix, 0, [&](Automix& a) {
    return a.SetCurrentDataWithExpand(data, bounded(size), true);
  });
  // A block the model refuses ends here with the library's code, so the console is not sent a
  // transfer for it.
  if (r != mem::kOk) return static_cast<short>(r);
  transferCurrentData(0, 0, record);
  return 0;
}

unsigned long CLibOperatorIntAmx::getLibIndexTableSize() {
  return locked(memAutomix(), 0ul, [](Automix& a) { return a.GetLibIndexTableSize(); });
}

// The buffer must hold getLibIndexTableSize() bytes; without an automix library it is left
// untouched.
void CLibOperatorIntAmx::getLibIndexTable(unsigned char* table) {
  if (!table) return;
  (void)locked(memAutomix(), 0,
               [&](Automix& a) { return a.GetLibIndexTable(table, a.GetLibIndexTableSize()); });
}

void CLibOperatorIntAmx::setLibIndexTable(const unsigned char* table) {
  Automix* automix = memAutomix();
  if (!automix || !table) return;
  // Reads the table still in force, so it has to exist before the write. Undo comes back through
  // this method, which thereby records the step that reverses the undo.
  auto undo = std::make_unique<InternalLibTableUndoObject>(this);
  const int r = locked(
      automix, 0, [&](Automix& a) { return a.SetLibIndexTable(table, a.GetLibIndexTableSize()); });
  if (recorded(std::move(undo), r) != 0) return;
  memAPI()->setDocumentDirty(true);
  if (!inBulkMode()) (void)memAPI()->postSetLibIndexTable(kAutomixLibrary);
}

short CLibOperatorIntAmx::executeSwap(CLibOperatorBasic* other, int otherNo, int no) {
  // Permuting this table can only exchange entries of this list; a swap with another operator is
  // left to the base class.
  if (other != this) return CLibOperatorIntGen::executeSwap(other, otherNo, no);
  Automix* automix = memAutomix();
  if (!automix) return 0;
  return reorder(kAutomixLibrary, otherNo, no, [&] {
    return locked(automix, 0,
                  [&](Automix& a) { return a.SwapLibrary(uint16_t(otherNo), uint16_t(no), 1); });
  });
}

short CLibOperatorIntAmx::executeInsert(int from, int to, int count) {
  Automix* automix = memAutomix();
  if (!automix) return 0;
  // An insert shifts a range, so there is no pair of rows to name.
  return reorder(kAutomixLibrary, -1, -1, [&] {
    return locked(automix, 0, [&](Automix& a) {
      return a.InsertLibrary(uint16_t(from), uint16_t(to), uint16_t(count));
    });
  });
}
