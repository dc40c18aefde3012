// The console family's plain libraries (channel, gate, compressor, EQ, GEQ, effect, input and
// output patch) and what the whole family shares: the bulk job, function messages and the
// current-data transfer.
#include "operators/lib_operator_int.h"

#include "operators/title_text.h"
#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>
#include <memapi/sysex.h>

#include <memory/library.h>
#include <memory/result_codes.h>

namespace {

// The kind whose recalls also activate the effect unit editor; for it the index of the target is
// the effect unit.
constexpr unsigned long kKindEffect = 6;

}  // namespace

CLibOperatorIntGen::CLibOperatorIntGen(TLibraryListSide* list, unsigned long kind)
    : CLibOperatorBasic(list, kind) {}

CLibOperatorIntGen::~CLibOperatorIntGen() = default;

// ---- Messages and bulk jobs -------------------------------------------------------------------

bool CLibOperatorIntGen::consoleReachable() const {
  // The null test comes first, so callers may use memAPI() unchecked once this has answered true.
  return memAPI() && memAPI()->online() && memAPI()->hardOnline();
}

void CLibOperatorIntGen::postFunction(unsigned short module, unsigned short index,
                                      unsigned short no, unsigned short code) const {
  // Nothing is posted while a batch is open: the numbers collected by noteWritten go out together
  // in executeBulkJob, and single messages would announce the same slots twice.
  if (memAPI() && !inBulkMode())
    (void)memAPI()->postFunctionRequest(int(kind()), module, index, no, code);
}

void CLibOperatorIntGen::transferCurrentData(unsigned short module, unsigned short index,
                                             bool record) const {
  // True sends from the memory model to the console. Away from a reachable console the call does
  // nothing, and the change stays in the model.
  if (consoleReachable()) (void)memAPI()->syncCurrentData(true, int(kind()), module, index, record);
}

void CLibOperatorIntGen::noteWritten(unsigned short no) {
  // The slot number is the key, so writing 5, 5 and 7 in one batch leaves just 5 and 7 to send.
  // Outside a batch there is no job and nothing is noted.
  if (m_bulkJob) (*m_bulkJob)[no] = true;
}

void CLibOperatorIntGen::replaceRawDataPre() {
  // Only the step from depth 0 to 1 creates a job; a nested bracket, 1 to 2, goes on filling the
  // one already open.
  if (m_depth++ == 0) m_bulkJob = std::make_unique<QMap<int, bool>>();
}

void CLibOperatorIntGen::replaceRawDataPost(bool ok) {
  // An end without a beginning is ignored, which keeps the depth from falling below zero.
  if (m_depth == 0) return;
  // An inner end only lowers the depth; the ok of the outermost end decides whether the job is
  // sent.
  if (--m_depth > 0) return;
  if (ok) {
    executeBulkJob();
  } else {
    // Dropping the job only means that nothing is sent. Writes already made to the memory model
    // are not taken back here.
    m_bulkJob.reset();
  }
}

void CLibOperatorIntGen::executeBulkJob() {
  // The job is moved out first, which leaves m_bulkJob null: the batch is over before anything is
  // sent, also when the next line returns early.
  std::unique_ptr<QMap<int, bool>> job = std::move(m_bulkJob);
  if (!job || job->isEmpty() || !consoleReachable()) return;
  // The selection maps the category character of this kind to the slot numbers, so slots 5 and 7
  // travel in one sync instead of two messages.
  auto* description = new TSyncSelection;
  (*description)[QLatin1Char(memAPI()->getBulkCategoryID(int(kind())))] = *job;
  (void)memAPI()->selectiveSync(true, description);
}

// Runs a reordering given as permute, which returns the model's code. The arguments a and b are
// the numbers whose rows changed, negative for none: 3 and -1 report row 3 alone.
short CLibOperatorIntGen::reorder(int library, int a, int b, const std::function<int()>& permute) {
  // Built before permute() runs, while the index table is still in its old order.
  auto undo = std::make_unique<InternalLibTableUndoObject>(this);
  // A refused permutation returns here, before any row is reported or the table is posted to the
  // console.
  if (const short e = recorded(std::move(undo), permute())) return e;
  if (a >= 0) emitLibraryChanged(uint16_t(a));
  if (b >= 0) emitLibraryChanged(uint16_t(b));
  (void)memAPI()->postSetLibIndexTable(library);
  return 0;
}

void CLibOperatorIntGen::emitLibraryChanged(unsigned short no) {
  // Changes to a slot that report their row mark the document dirty through this override. Recalls
  // change the current data and no slot, so they have to set the flag themselves.
  if (memAPI()) memAPI()->setDocumentDirty(true);
  CLibOperatorBasic::emitLibraryChanged(no);
}

// ---- Queries ----------------------------------------------------------------------------------

bool CLibOperatorIntGen::hasValidData(unsigned short no) {
  return locked(memLibrary(), false, [&](mem::CLibraryBase& lib) { return lib.HasValidData(no); });
}

bool CLibOperatorIntGen::isReadOnly(unsigned short no) {
  return locked(memLibrary(), false, [&](mem::CLibraryBase& lib) { return lib.IsReadOnly(no); });
}

bool CLibOperatorIntGen::getProtect(unsigned short no) {
  return locked(memLibrary(), false, [&](mem::CLibraryBase& lib) {
    // Both questions are asked under one lock, so the slot cannot be emptied between them, and
    // GetProtect is asked only about a slot with data.
    return lib.HasValidData(no) && lib.GetProtect(no) == 1;
  });
}

QString CLibOperatorIntGen::getTitle(unsigned short no) {
  return locked(memLibrary(), librarywindow::noDataTitle(), [&](mem::CLibraryBase& lib) {
    char text[mem::kTitleBufferSize] = {};
    if (lib.GetTitle(no, text) != mem::kOk) return librarywindow::noDataTitle();
    return librarywindow::titleFromBytes(text);
  });
}

unsigned CLibOperatorIntGen::getNumLibrary() {
  return locked(memLibrary(), 0u, [](mem::CLibraryBase& lib) { return lib.GetNumLibrary(); });
}

unsigned long CLibOperatorIntGen::getCurrentSize() {
  return locked(memLibrary(), 0ul, [](mem::CLibraryBase& lib) { return lib.GetDataSize(); });
}

unsigned long CLibOperatorIntGen::getDataSize(unsigned short) {
  // Slots of a plain library share one record size, so the number is not looked at, not even for
  // an empty slot.
  return getCurrentSize();
}

short CLibOperatorIntGen::getLibData(unsigned short no, void* buffer, unsigned long size) {
  if (!memAPI()) return 0;
  return static_cast<short>(memAPI()->getData(int(kind()), no, buffer, size));
}

short CLibOperatorIntGen::extractIndParam(long* value, unsigned short no, unsigned long element,
                                          unsigned long param, unsigned long channel) {
  if (value) *value = 0;
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  // hasValidData takes and releases the model lock itself, so it is called before the lock below
  // and not inside it.
  if (!hasValidData(no)) return mem::kNoData;
  int32_t v = 0;
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    return l.ExtractIndParam(no, uint32_t(element), uint32_t(param), uint32_t(channel), v);
  });
  if (value) *value = v;
  return static_cast<short>(r);
}

unsigned char CLibOperatorIntGen::getPatchLinkIn(unsigned short) {
  return 0;
}

unsigned char CLibOperatorIntGen::getPatchLinkOut(unsigned short) {
  return 0;
}

short CLibOperatorIntGen::setPatchLinkIn(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

short CLibOperatorIntGen::setPatchLinkOut(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

// ---- Changes ----------------------------------------------------------------------------------

short CLibOperatorIntGen::storeLibraryFromModule(TTargetModule t, unsigned short no) {
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  // The undo object is made before Store overwrites the slot, and recorded() keeps it only if the
  // model accepted the change. The other changes below follow the same order.
  auto undo = std::make_unique<InternalUndoObject>(this, no);
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    return l.Store(moduleOf(t), indexOf(t), no, kLibraryFlags);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  // Posted after the model has accepted the store and the lock is released; the console is given
  // the module, index and slot and gets no data here.
  postFunction(moduleOf(t), indexOf(t), no, memapi::kFuncStore);
  return 0;
}

short CLibOperatorIntGen::recallLibraryToModule(TTargetModule t, unsigned short no,
                                                unsigned long flags) {
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  // This undo is for the target t, since a recall overwrites the current data and leaves the slot
  // as it was.
  auto undo = std::make_unique<InternalRecallUndoObject>(this, t);
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    return l.Recall(moduleOf(t), indexOf(t), no, uint32_t(flags));
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  memAPI()->setDocumentDirty(true);
  memAPI()->killUndo();
  if (kind() == kKindEffect) memAPI()->activateEffectUnitEditor(true, indexOf(t));
  // The console is asked to recall its own slot of the same number. setCurrentData has no slot to
  // name and transfers the data instead.
  postFunction(moduleOf(t), indexOf(t), no, memapi::kFuncRecall);
  return 0;
}

short CLibOperatorIntGen::clearLibrary(unsigned short no, bool force) {
  mem::CLibraryBase* lib = memLibrary();
  // Clearing an empty slot counts as done, with result 0 and no undo; the file family answers
  // kNoData in that case.
  if (!lib || !hasValidData(no)) return 0;
  auto undo = std::make_unique<InternalUndoObject>(this, no);
  bool unprotected = false;
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    // With force, the protection is lifted under the same lock as the clear. Whether that happened
    // is remembered, because the console then needs a protect message of its own; a slot that was
    // not protected needs none.
    if (force && l.GetProtect(no) == 1)
      unprotected = l.SetProtect(no, false, kLibraryFlags) == mem::kOk;
    return l.Clear(no, kLibraryFlags);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  cleared(no, unprotected);
  return 0;
}

// Reports a clear that has succeeded. In a batch the slot is noted for the bulk job and both
// messages below are held back by postFunction; outside one it is the other way round.
void CLibOperatorIntGen::cleared(unsigned short no, bool unprotected) {
  emitLibraryChanged(no);
  noteWritten(no);
  // The console clears only an unprotected slot.
  if (unprotected) postFunction(0, 0, no, memapi::kFuncProtect);
  postFunction(0, 0, no, memapi::kFuncClear);
}

short CLibOperatorIntGen::setProtect(unsigned short no, bool on) {
  mem::CLibraryBase* lib = memLibrary();
  if (!lib || !hasValidData(no)) return 0;
  auto undo = std::make_unique<LibProtectUndoObject>(this, no);
  const int r =
      locked(lib, 0, [&](mem::CLibraryBase& l) { return l.SetProtect(no, on, kLibraryFlags); });
  if (const short e = recorded(std::move(undo), r)) return e;
  emitLibraryChanged(no);
  postFunction(0, 0, no, memapi::kFuncProtect);
  return 0;
}

short CLibOperatorIntGen::setTitle(unsigned short no, QString title) {
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  auto undo = std::make_unique<LibTitleUndoObject>(this, no);
  const librarywindow::TTitleText text = librarywindow::titleText(title);
  const int r = locked(
      lib, 0, [&](mem::CLibraryBase& l) { return l.SetTitle(no, text.data(), kLibraryFlags); });
  if (const short e = recorded(std::move(undo), r)) return e;
  emitLibraryChanged(no);
  memAPI()->notifyTaskObject(-1, true);
  postFunction(0, 0, no, memapi::kFuncTitle);
  return 0;
}

short CLibOperatorIntGen::setLibData(unsigned short no, const void* data, unsigned long size,
                                     bool force) {
  if (!memAPI()) return 0;
  auto undo = std::make_unique<InternalUndoObject>(this, no);
  // kAllDirtyFlags is 8191, the low 13 bits all set. The caller's force is handed on as 1 or 0.
  const int r = memAPI()->setData(int(kind()), no, data, size, kAllDirtyFlags, force ? 1 : 0, 0);
  if (const short e = recorded(std::move(undo), r)) return e;
  // No function message is posted here. For the slot to be sent to the console in a bulk job, the
  // write has to stand between replaceRawDataPre and replaceRawDataPost.
  noteWritten(no);
  emitLibraryChanged(no);
  return 0;
}

// ---- Current data -----------------------------------------------------------------------------

short CLibOperatorIntGen::getCurrentData(TTargetModule t, void* buffer, unsigned long size,
                                         unsigned long* written) {
  if (written) *written = 0;
  uint32_t entry = 0;
  const int r = locked(memLibrary(), 0, [&](mem::CLibraryBase& l) {
    entry = l.GetDataSize();
    return l.GetCurrentData(moduleOf(t), indexOf(t), buffer, bounded(size));
  });
  // Without a library r is also 0, but entry is then still 0, so a caller must check the written
  // size as well as the result.
  if (r == mem::kOk && written) *written = entry;
  return static_cast<short>(r);
}

short CLibOperatorIntGen::setCurrentData(TTargetModule t, const void* data, unsigned long size,
                                         unsigned long flags, bool record) {
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  std::unique_ptr<undoObject> undo;
  // The flag record decides on the undo object here and is also handed to the model and to the
  // transfer, so all three treat the change alike.
  if (record) undo = std::make_unique<InternalRecallUndoObject>(this, t);
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    return l.SetCurrentData(moduleOf(t), indexOf(t), uint32_t(flags), data, bounded(size), record);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  memAPI()->killUndo();
  if (kind() == kKindEffect) memAPI()->activateEffectUnitEditor(true, indexOf(t));
  // Comes last, after the model has taken the data and the lock is released, so that what is sent
  // is the new state.
  transferCurrentData(moduleOf(t), indexOf(t), record);
  return 0;
}
