/*
 * Carries out the list operations on library entries: recall, store, swap, insert, copy and
 * duplicate. Swap, insert and copy share one order: check, copy every entry involved, open an undo
 * macro, call replaceRawDataPre, write, call replaceRawDataPost and close the macro. Copying first
 * matters because source and target may overlap in the same list. Undo objects go to the
 * document's single stack; without a document the operations still run but record nothing.
 */
#include "operators/lib_operator_basic.h"

#include "disk/library_disk_data.h"
#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <algorithm>

namespace {

// The library kinds whose current data lies on a channel of a module, and the two unit kinds.
enum : unsigned long { kKindEQ = 4, kKindGEQ = 5, kKindEffect = 6 };
constexpr unsigned long kKindAutomix = 11;

}  // namespace

CLibOperatorBasic::CLibOperatorBasic(TLibraryListSide* list, unsigned long kind)
    : m_kind(kind), m_list(list) {}

CLibOperatorBasic::~CLibOperatorBasic() = default;

// ---- Numbers, signals, undo -------------------------------------------------------------------

void CLibOperatorBasic::convertID(QVector<int>& rows) {
  // Each number is cut to 16 bits first, so a row of -1 would be converted as 65535.
  for (int& r : rows) r = convertID(static_cast<unsigned short>(r));
}

// The operations count in library numbers; listeners get the number revertID makes of it.
void CLibOperatorBasic::emitLibraryChanged(unsigned short no) {
  Q_EMIT libraryChanged(revertID(no));
}

void CLibOperatorBasic::emitLibraryMoved(unsigned short no, int count) {
  Q_EMIT libraryMoved(revertID(no), count);
}

CLibOperatorBasic* CLibOperatorBasic::partner() {
  return m_list ? m_list->partnerOperator() : nullptr;
}

// Takes ownership in any case: without a document the object is destroyed here.
void CLibOperatorBasic::pushUndo(std::unique_ptr<undoObject> u) {
  if (u && m_document) m_document->pushUndo(std::move(u));
}

// Puts the pre-process objects at the front of the macro, so the changes recorded next lie between
// them and the post-process objects. A null other, or this operator itself, adds no second object.
void CLibOperatorBasic::startUndoMacroForReplaceRawData(CLibOperatorBasic* other) {
  if (!m_document) return;
  m_document->startUndoMacro();
  pushUndo(std::make_unique<InternalUndoPreProcObject>(this));
  if (other && other != this) pushUndo(std::make_unique<InternalUndoPreProcObject>(other));
}

// Must get the same other as the opening call, so that each pre-process object has its
// counterpart.
void CLibOperatorBasic::endUndoMacroForReplaceRawData(CLibOperatorBasic* other) {
  if (!m_document) return;
  pushUndo(std::make_unique<InternalUndoPostProcObject>(this));
  if (other && other != this) pushUndo(std::make_unique<InternalUndoPostProcObject>(other));
  m_document->endUndoMacro();
}

// Holds the API's lock for the lifetime of the object and does nothing without an API.
CLibOperatorBasic::TModelLock::TModelLock(const CLibOperatorBasic& op) : m_api(op.m_api) {
  if (m_api) m_api->lock();
}

CLibOperatorBasic::TModelLock::~TModelLock() {
  if (m_api) m_api->unlock();
}

// Call it after the change was tried: on failure the undo object is dropped, so a change that did
// not happen leaves no undo step.
short CLibOperatorBasic::recorded(std::unique_ptr<undoObject> undo, int result) {
  if (result != mem::kOk) return static_cast<short>(result);
  pushUndo(std::move(undo));
  return 0;
}

// Take the mark before opening the macro. It is 0 when none is open, otherwise the number of
// objects an outer macro already holds.
size_t CLibOperatorBasic::undoMark() const {
  return m_document ? m_document->undoMacroSize() : 0;
}

void CLibOperatorBasic::abandonUndoMacro(size_t mark) {
  if (!m_document) return;
  // Discarding must come before closing, or the outermost close would put the failed operation's
  // records onto the stack. If an outer macro held 3 objects at the mark, those 3 stay.
  m_document->discardUndoSince(mark);
  m_document->endUndoMacro();
}

// ---- Target module ----------------------------------------------------------------------------

CLibOperatorBasic::TTargetModule CLibOperatorBasic::targetModule() {
  if (!m_api) return 0;
  const auto selected = [this](unsigned long param) {
    return m_api->getIndParam(mem::kBackupKeySelect, param, 0, 0);
  };
  // These two kinds target the selected unit instead of the selected channel.
  switch (m_kind) {
    case kKindGEQ:
      return makeTarget(0, uint16_t(selected(mem::kKeySelectGEQUnit)));
    case kKindEffect:
      return makeTarget(0, uint16_t(m_api->selectedEffectUnit()));
    default:
      break;
  }
  if (m_kind < 1 || m_kind > kKindEQ) return 0;
  const long c = selected(mem::kKeySelectSelCh);
  // The selected channel number is split into module and channel: 43 becomes module 2, channel 3;
  // 50 becomes module 1, channel 2; 57 becomes module 4, channel 1. Numbers outside the four
  // ranges give 0.
  if (c >= 0 && c < 40) return makeTarget(0, uint16_t(c));
  if (c >= 48 && c <= 55) return makeTarget(1, uint16_t(c - 48));
  if (c >= 40 && c <= 47) return makeTarget(2, uint16_t(c - 40));
  if (c >= 56 && c <= 57) return makeTarget(4, uint16_t(c - 56));
  return 0;
}

// ---- Recall and store -------------------------------------------------------------------------

short CLibOperatorBasic::recallLibrary(unsigned short no, unsigned long flags) {
  return recallLibraryToModule(targetModule(), no, flags);
}

short CLibOperatorBasic::storeLibrary(unsigned short no) {
  const short r = storeLibraryFromModule(targetModule(), no);
  // Signalled only after success; a recall sends no signal from here.
  if (r == 0) emitLibraryChanged(no);
  return r;
}

// ---- Entry copies -----------------------------------------------------------------------------

short CLibOperatorBasic::copyEntry(int no, TEntryCopy& copy) {
  copy = {};
  const auto n = static_cast<unsigned short>(no);
  // An empty entry is no error: the copy stays invalid, and writeEntry later takes that as an
  // order to clear the target.
  if (!hasValidData(n)) return 0;
  copy.bytes.resize(getDataSize(n));
  if (copy.bytes.empty()) return 0;
  const short r = getLibData(n, copy.bytes.data(), copy.bytes.size());
  if (r != 0) {
    copy.bytes.clear();
    return r;
  }
  copy.valid = true;
  return 0;
}

// Counterpart of copyEntry. An invalid copy clears the target, but a target that is already empty
// is left alone and counts as success.
short CLibOperatorBasic::writeEntry(int no, const TEntryCopy& copy, bool force) {
  const auto n = static_cast<unsigned short>(no);
  if (copy.valid) return setLibData(n, copy.bytes.data(), copy.bytes.size(), force);
  return hasValidData(n) ? clearLibrary(n, force) : short(0);
}

// ---- Swap -------------------------------------------------------------------------------------

short CLibOperatorBasic::swapLibrary(CLibOperatorBasic* other, int otherNo, int no) {
  if (!other) return mem::kOutOfRange;
  short r = checkSwapLibrary(other, otherNo, no);
  if (r != 0) return r;
  r = executeSwap(other, otherNo, no);
  if (r != 0) return r;
  emitLibraryMoved(static_cast<unsigned short>(no), 1);
  return 0;
}

short CLibOperatorBasic::executeSwap(CLibOperatorBasic* other, int otherNo, int no) {
  if (!other) return mem::kOutOfRange;
  TEntryCopy a, b;
  // Both entries are read before the macro opens, so a read failure can return with nothing to put
  // back.
  if (const short r = other->copyEntry(otherNo, a); r != 0) return r;
  if (const short r = copyEntry(no, b); r != 0) return r;
  // Null for a swap inside one list, so that the pre and post steps and their undo objects do not
  // run twice on the same operator.
  CLibOperatorBasic* second = other == this ? nullptr : other;
  const size_t mark = undoMark();
  startUndoMacroForReplaceRawData(second);
  replaceRawDataPre();
  if (second) second->replaceRawDataPre();

  short r = other->writeEntry(otherNo, b, false);
  bool changed = false;  // something stays changed after a failure
  if (r == 0) {
    // If this write fails, the other entry already holds the new content and is put back with
    // force. Only when that fails too does something stay changed.
    r = writeEntry(no, a, false);
    // The second write failed: the first side gets its entry back.
    if (r != 0) changed = other->writeEntry(otherNo, a, true) != 0;
  }
  // A half-finished swap keeps its undo records, so the user can still step back; a fully restored
  // one drops them.
  const bool keep = r == 0 || changed;
  replaceRawDataPost(keep);
  if (second) second->replaceRawDataPost(keep);
  if (keep) {
    endUndoMacroForReplaceRawData(second);
  } else {
    abandonUndoMacro(mark);
  }
  return r;
}

// ---- Insert -----------------------------------------------------------------------------------

void CLibOperatorBasic::insertRange(int from, int to, int count, int& first, int& last) {
  // Gives the inclusive range of entries an insert touches. Moving 2 entries from 2 to 6 touches 2
  // to 5; moving 2 entries from 6 to 2 touches 2 to 7.
  if (from < to) {
    first = from;
    last = to - 1;
  } else {
    first = to;
    last = from + count - 1;
  }
}

short CLibOperatorBasic::insertLibrary(int from, int to, int count) {
  short r = checkInsertLibrary(from, to, count);
  if (r != 0) return r;
  r = executeInsert(from, to, count);
  if (r != 0) return r;
  // When the block moves towards higher numbers, to is the position behind its new place: 2
  // entries from 2 to 6 land at 4.
  emitLibraryMoved(static_cast<unsigned short>(from < to ? to - count : to), count);
  const int last = from < to ? to - 1 : from + count - 1;
  for (int n = std::min(from, to); n <= last; ++n)
    emitLibraryChanged(static_cast<unsigned short>(n));
  return 0;
}

short CLibOperatorBasic::executeInsert(int from, int to, int count) {
  int first = 0, last = -1;
  insertRange(from, to, count, first, last);
  std::vector<TEntryCopy> copies(size_t(std::max(0, last - first + 1)));
  for (size_t k = 0; k < copies.size(); ++k)
    if (const short r = copyEntry(first + int(k), copies[k]); r != 0) return r;
  // Valid only for numbers from first to last, the range that was copied.
  const auto copyOf = [&](int n) -> const TEntryCopy& { return copies[size_t(n - first)]; };

  startUndoMacroForReplaceRawData(nullptr);
  replaceRawDataPre();
  short r = 0;
  // A failed write does not stop the rest, and the last error is the one returned.
  const auto write = [&](int n, const TEntryCopy& copy) {
    if (const short w = writeEntry(n, copy, false); w != 0) r = w;
  };
  if (from >= to) {
    // The entries before the block move up behind it, then the block lands at to.
    const int d = from - to;
    // From 6 to 2 with 2 entries, 2 to 5 go to 4 to 7, then the old 6 and 7 go to 2 and 3.
    for (int k = 0; k < d; ++k) write(to + count + k, copyOf(to + k));
    for (int k = 0; k < count; ++k) write(to + k, copyOf(from + k));
  } else {
    // The block lands before to, then the entries behind it move down to from.
    for (int k = 0; k < count; ++k) write(to - count + k, copyOf(from + k));
    // From 2 to 6 with 2 entries, the block has gone to 4 and 5, and the old 4 and 5 now go to 2
    // and 3.
    for (int n = from + count; n < to; ++n) write(from + (n - from - count), copyOf(n));
  }
  replaceRawDataPost(true);
  endUndoMacroForReplaceRawData(nullptr);
  return r;
}

// ---- Copy and duplicate -----------------------------------------------------------------------

short CLibOperatorBasic::copyLibrary(CLibOperatorBasic* source, QVector<int>& sourceNos,
                                     int start) {
  if (!source) return mem::kOutOfRange;
  short r = checkCopyLibrary(sourceNos, start);
  if (r != 0) return r;
  // Without copies an overlapping target would be read after it was overwritten: copying 1, 2, 3
  // to start 2 would put entry 1 everywhere.
  std::vector<TEntryCopy> copies(size_t(sourceNos.size()));
  for (size_t k = 0; k < copies.size(); ++k)
    if (const short c = source->copyEntry(sourceNos[qsizetype(k)], copies[k]); c != 0) return c;

  startUndoMacroForReplaceRawData(nullptr);
  replaceRawDataPre();
  for (size_t k = 0; k < copies.size(); ++k)
    if (const short w = writeEntry(start + int(k), copies[k], false); w != 0) r = w;
  // What was written reaches the console even when a later write failed.
  replaceRawDataPost(true);
  endUndoMacroForReplaceRawData(nullptr);
  // Sent even after a failed write, since other entries of the range may have changed.
  emitLibraryMoved(static_cast<unsigned short>(start), int(sourceNos.size()));
  return r;
}

short CLibOperatorBasic::duplicateLibrary(CLibOperatorBasic* source, int sourceNo,
                                          QVector<int>& nos) {
  if (!source) return mem::kOutOfRange;
  if (nos.isEmpty()) return 0;
  // The source may be among its own targets, and it is then neither checked nor rewritten.
  const auto isSource = [&](int n) { return source == this && n == sourceNo; };
  for (int n : nos) {
    const auto number = static_cast<unsigned short>(n);
    // All targets are checked before the first write, so a refusal changes nothing. Empty targets
    // skip the read-only and protection tests.
    if (isSource(n) || !hasValidData(number)) continue;
    if (isReadOnly(number)) return mem::kReadOnly;
    if (getProtect(number)) return mem::kProtected;
  }
  TEntryCopy copy;
  if (const short c = source->copyEntry(sourceNo, copy); c != 0) return c;

  short r = 0;
  // Opens no undo macro and sends no signal itself. A caller that wants one undo step for all
  // targets needs its own macro around this call.
  replaceRawDataPre();
  for (int n : nos) {
    if (isSource(n)) continue;
    if (const short w = writeEntry(n, copy, false); w != 0) r = w;
  }
  replaceRawDataPost(true);
  return r;
}

// ---- Checks -----------------------------------------------------------------------------------

short CLibOperatorBasic::checkSwapLibrary(CLibOperatorBasic* other, int otherNo, int no) {
  if (!other) return mem::kOutOfRange;
  const auto a = static_cast<unsigned short>(otherNo), b = static_cast<unsigned short>(no);
  // Read-only entries are refused even for a swap inside one list, unlike protected ones.
  if (other->isReadOnly(a) || isReadOnly(b)) return mem::kReadOnly;
  if (other == this) return 0;  // protected entries may change places inside one list
  if (other->getProtect(a) || getProtect(b)) return mem::kProtected;
  // Between file and console, the file's record must fit into the console's automix memory. The
  // roles are sorted out first because either list may have started the swap; a is always the
  // number in other, b the one in this operator.
  if (m_kind == kKindAutomix && other->isFileSide() != isFileSide()) {
    CLibOperatorBasic* file = isFileSide() ? this : other;
    CLibOperatorBasic* console = isFileSide() ? other : this;
    const unsigned short fileNo = isFileSide() ? b : a;
    const unsigned short slot = isFileSide() ? a : b;
    mem::CAutomixLibrary* automix = console->memAutomix();
    const uint64_t free = console->locked(automix, UINT64_MAX, [&](mem::CAutomixLibrary& store) {
      return store.GetFreeMemSizeOverwriteLibrary(slot, true);
    });
    if (file->getDataSize(fileNo) > free) return mem::kNotEnoughMemory;
  }
  return 0;
}

short CLibOperatorBasic::checkInsertLibrary(int from, int to, int count) {
  // A block that does not lie in the library, or a target inside the block, moves nothing
  // sensible.
  const int num = static_cast<int>(getNumLibrary());
  // The tests run in this order so that from + count is computed only once the block is known to
  // lie in the library. With 3 entries from 2, targets 2 to 4 are refused, while 5 is allowed and
  // leaves the block where it is.
  if (count < 1 || from < 0 || to < 0 || from > num - count || to > num ||
      (to >= from && to < from + count))
    return mem::kOutOfRange;
  int first = 0, last = -1;
  insertRange(from, to, count, first, last);
  // The entries between block and target move as well, so the whole touched range is tested.
  // Protected entries are let through, as in a swap inside one list.
  for (int n = first; n <= last; ++n)
    if (isReadOnly(static_cast<unsigned short>(n))) return mem::kReadOnly;
  return 0;
}

short CLibOperatorBasic::checkCopyLibrary(QVector<int>& nos, int start) {
  // Computed in 64 bits so that a large start cannot overflow. In a library of 100, 2 entries from
  // 98 end at 99 and fit; 3 would end at 100 and are refused.
  const long long last = static_cast<long long>(start) + nos.size() - 1;
  if (start < 0 || static_cast<long long>(getNumLibrary()) <= last) return mem::kOutOfRange;
  return checkROnlyOrPro(nos, start);
}

// Only the number of entries in nos matters, since the targets are consecutive from start.
// Read-only is tested over all of them first and so wins over protected.
short CLibOperatorBasic::checkROnlyOrPro(QVector<int>& nos, int start) {
  const int last = start + static_cast<int>(nos.size()) - 1;
  for (int n = start; n <= last; ++n)
    if (isReadOnly(static_cast<unsigned short>(n))) return mem::kReadOnly;
  for (int n = start; n <= last; ++n)
    if (getProtect(static_cast<unsigned short>(n))) return mem::kProtected;
  return 0;
}

void CLibOperatorBasic::limitNumCopyLibrary(QVector<int>& nos, int start) {
  const long long num = getNumLibrary();
  if (num > static_cast<long long>(start) + nos.size() - 1) return;
  // Cuts the list to what fits behind start: 5 entries from 98 in a library of 100 become 2, and a
  // start beyond the end leaves none.
  nos.resize(static_cast<qsizetype>(std::max(0LL, num - start)));
}
