/*
 * Serves the library list from the records held in the file document, reading and rewriting their
 * bytes with the buffer functions of the console's library objects. Queries start at entryBytes,
 * whose null answer is the one sign of an empty entry, a number out of range or no document. A
 * change in place checks for data and a library object first, then fetches a writable pointer,
 * lets the library object edit the bytes under the model lock, and last reports the row. Store and
 * recall move whole records between the document and the partner operator. The scene and automix
 * classes replace the steps for which their records need other functions.
 */
#include "operators/lib_operator_file.h"

#include "disk/library_disk_data.h"
#include "disk/record_rules.h"
#include "operators/title_text.h"
#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_types.h>

#include <memory/automix_library.h>
#include <memory/library.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <algorithm>
#include <cstring>
#include <vector>

// ---- CLibOperatorFileGen: queries ------------------------------------------------------------

const uint8_t* CLibOperatorFileGen::entryBytes(unsigned short no) const {
  // The pointer leads into the document's own storage, not to a copy, so it should not be kept
  // across calls that may change the document.
  LibraryDiskData* document = diskData();
  return document && document->isValidItem(no) ? document->getItemData(no) : nullptr;
}

// Calling this already records undo, even if no byte is changed afterwards. Callers therefore test
// for data and for the library object first, so that an operation that changes nothing leaves no
// undo step behind.
uint8_t* CLibOperatorFileGen::entryForWrite(unsigned short no) {
  LibraryDiskData* document = diskData();
  return document ? document->getRawItemDataForWrite(no) : nullptr;
}

bool CLibOperatorFileGen::hasValidData(unsigned short no) {
  return entryBytes(no) != nullptr;
}

unsigned long CLibOperatorFileGen::getDataSize(unsigned short no) {
  // Entries may differ in size, so the size is asked for each one. A non-null entryBytes also
  // proves that the document exists, which is why diskData() is used unchecked here.
  return entryBytes(no) ? diskData()->getItemSize(no) : 0;
}

unsigned CLibOperatorFileGen::getNumLibrary() {
  return diskData() ? static_cast<unsigned>(diskData()->getItemCount()) : 0;
}

short CLibOperatorFileGen::getLibData(unsigned short no, void* buffer, unsigned long size) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return mem::kNoData;
  // The smaller of the two sizes is copied: a 100-byte buffer gets the first 100 bytes of a
  // 300-byte entry, still with result 0, so callers size the buffer with getDataSize. A null
  // buffer turns the call into a mere test for data.
  if (buffer) std::memcpy(buffer, bytes, std::min<unsigned long>(size, getDataSize(no)));
  return 0;
}

bool CLibOperatorFileGen::getProtect(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return false;
  return locked(memLibrary(), false,
                [&](mem::CLibraryBase& lib) { return lib.GetProtectFromBuffer(bytes) != 0; });
}

QString CLibOperatorFileGen::getTitle(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return librarywindow::noDataTitle();
  return locked(memLibrary(), librarywindow::noDataTitle(), [&](mem::CLibraryBase& lib) {
    // The buffer starts zeroed, so it holds a terminated, empty text even if nothing is written to
    // it.
    char text[mem::kTitleBufferSize] = {};
    lib.GetTitleFromBuffer(bytes, text);
    return librarywindow::titleFromBytes(text);
  });
}

short CLibOperatorFileGen::extractIndParam(long* value, unsigned short no, unsigned long element,
                                           unsigned long param, unsigned long channel) {
  // Cleared before the first return, so that a caller reads 0 for an empty entry, a missing
  // library or a record of the wrong size. A null value pointer is allowed.
  if (value) *value = 0;
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return mem::kNoData;
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  // The value is found in the layout of the entry's own version, which its size must match.
  if (!librarywindow::isLibraryRecord(int(kind()), bytes, getDataSize(no)))
    return mem::kWrongDataSize;
  // The library fills an int32_t by reference and cannot be given the caller's long directly,
  // hence the detour through v.
  int32_t v = 0;
  const int r = locked(lib, 0, [&](mem::CLibraryBase& l) {
    return l.ExtractIndParamCore(uint32_t(element), uint32_t(param), uint32_t(channel), v, bytes);
  });
  // Written whatever r says; only a result of 0 makes the value meaningful.
  if (value) *value = v;
  return static_cast<short>(r);
}

short CLibOperatorFileGen::getCurrentData(TTargetModule, void*, unsigned long,
                                          unsigned long* written) {
  // A file has no current data, so the size is 0 as well, for callers that look at it before the
  // result.
  if (written) *written = 0;
  return mem::kNotAvailable;
}

short CLibOperatorFileGen::setCurrentData(TTargetModule, const void*, unsigned long, unsigned long,
                                          bool) {
  return mem::kNotAvailable;
}

// ---- CLibOperatorFileGen: changes ------------------------------------------------------------

short CLibOperatorFileGen::setLibData(unsigned short no, const void* data, unsigned long size,
                                      bool) {
  LibraryDiskData* document = diskData();
  if (!document) return 0;
  if (no >= getNumLibrary()) return mem::kOutOfRange;
  // The size is capped before it is narrowed. Where unsigned long has 64 bits, 0x100000010 would
  // otherwise shrink to 0x10 and store a 16-byte stump; capped, it stays 0xFFFFFFFF. Where it has
  // 32 bits the cap changes nothing. The document records the undo itself, so none is pushed here.
  if (!document->setItemData(no, data, static_cast<uint32_t>(std::min(size, 0xFFFFFFFFUL))))
    return mem::kOutOfRange;
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileGen::clearLibrary(unsigned short no, bool) {
  // This also covers a missing document, so the write below can use diskData() unchecked. Null
  // data with size 0 is what empties the entry.
  if (!hasValidData(no)) return mem::kNoData;
  (void)diskData()->setItemData(no, nullptr, 0);
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileGen::storeLibraryFromModule(TTargetModule t, unsigned short no) {
  return storeCurrentData(t, no);
}

// The common part of the plain and the automix store: the partner writes its current data into a
// local buffer, and the document is touched only once that has succeeded, so a failed fetch leaves
// the old entry and the undo stack alone.
short CLibOperatorFileGen::storeCurrentData(TTargetModule t, unsigned short no) {
  LibraryDiskData* document = diskData();
  CLibOperatorBasic* console = partner();
  if (!document || !console) return 0;
  if (no >= getNumLibrary()) return mem::kOutOfRange;
  const unsigned long capacity = console->getCurrentSize();
  if (capacity == 0) return mem::kNoData;
  // Twice the partner's current size leaves room for a stored form that is larger than that: with
  // a capacity of 1000, up to 2000 bytes are accepted.
  std::vector<uint8_t> buffer(2 * capacity);
  unsigned long written = 0;
  const short r = console->getCurrentData(t, buffer.data(), buffer.size(), &written);
  if (r != 0) return r;
  // The reported size is checked before it is used, because a size beyond the buffer would make
  // setItemData read past its end, and size 0 would store an empty entry as if the store had
  // worked.
  if (written == 0 || written > buffer.size()) return mem::kNoData;
  (void)document->setItemData(no, buffer.data(), static_cast<uint32_t>(written));
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileGen::recallLibraryToModule(TTargetModule t, unsigned short no,
                                                 unsigned long flags) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return mem::kNoData;
  CLibOperatorBasic* console = partner();
  if (!memAPI() || !console) return 0;
  // A copy: the partner records its undo on the same document.
  const std::vector<uint8_t> entry(bytes, bytes + getDataSize(no));
  // The bits of mdFlags() are masked out: with 0x4 there, flags 0x5 arrive as 0x1. The last
  // argument makes the partner record undo for the target it overwrites.
  const short r =
      console->setCurrentData(t, entry.data(), entry.size(), flags & ~memAPI()->mdFlags(), true);
  if (r != 0) return r;
  // Set here because the partner's setCurrentData does not mark the document dirty, unlike its
  // recallLibraryToModule.
  memAPI()->setDocumentDirty(true);
  return 0;
}

short CLibOperatorFileGen::setProtect(unsigned short no, bool on) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  // The size is needed next to the pointer because the record does not travel with its length; the
  // buffer function renews the checksum over it.
  const uint32_t size = diskData()->getItemSize(no);
  uint8_t* bytes = entryForWrite(no);
  // The protect bit is set and the entry's checksum renewed.
  (void)locked(lib, 0, [&](mem::CLibraryBase& l) {
    l.SetProtectToBuffer(bytes, size, on);
    return 0;
  });
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileGen::setTitle(unsigned short no, QString title) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CLibraryBase* lib = memLibrary();
  if (!lib) return 0;
  const uint32_t size = diskData()->getItemSize(no);
  const librarywindow::TTitleText text = librarywindow::titleText(title);
  uint8_t* bytes = entryForWrite(no);
  (void)locked(lib, 0, [&](mem::CLibraryBase& l) {
    // The title goes in before the checksum is computed. In the opposite order the checksum would
    // belong to the old bytes and no longer match the record.
    l.SetTitleToBuffer(bytes, text.data());
    l.SetCheckSumToBuffer(bytes, size);
    return 0;
  });
  emitLibraryChanged(no);
  return 0;
}

// Only scenes carry patch links; CLibOperatorFileScene overrides this and its output twin.
short CLibOperatorFileGen::setPatchLinkIn(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

short CLibOperatorFileGen::setPatchLinkOut(unsigned short, unsigned char) {
  return mem::kNotAvailable;
}

// ---- CLibOperatorFileScene --------------------------------------------------------------------

unsigned char CLibOperatorFileScene::getPatchLinkIn(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return 0;
  return locked(memScene(), uint8_t(0),
                [&](mem::CSceneMemory& s) { return s.GetInPatchFromBuffer(bytes); });
}

unsigned char CLibOperatorFileScene::getPatchLinkOut(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return 0;
  return locked(memScene(), uint8_t(0),
                [&](mem::CSceneMemory& s) { return s.GetOutPatchFromBuffer(bytes); });
}

short CLibOperatorFileScene::setPatchLinkIn(unsigned short no, unsigned char link) {
  return setPatchLink(no, link, 0);
}

short CLibOperatorFileScene::setPatchLinkOut(unsigned short no, unsigned char link) {
  return setPatchLink(no, link, 1);
}

// Serves both directions: which 0 writes the input patch link, any other value the output one.
// Apart from that choice the steps are the same, with the checksum renewed after the link is in
// place.
short CLibOperatorFileScene::setPatchLink(unsigned short no, unsigned char link, int which) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CSceneMemory* scene = memScene();
  if (!scene) return 0;
  const uint32_t size = diskData()->getItemSize(no);
  uint8_t* bytes = entryForWrite(no);
  (void)locked(scene, 0, [&](mem::CSceneMemory& s) {
    if (which == 0) {
      s.SetInPatchToBuffer(bytes, link);
    } else {
      s.SetOutPatchToBuffer(bytes, link);
    }
    s.SetCheckSumToBuffer(bytes, size);
    return 0;
  });
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileScene::setTitle(unsigned short no, QString title) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CSceneMemory* scene = memScene();
  if (!scene) return 0;
  // Pushed while the entry still holds the old title, and only after the checks above, so that a
  // call that changes nothing adds no undo step.
  pushUndo(std::make_unique<LibTitleUndoObject>(this, no));
  const uint32_t size = diskData()->getItemSize(no);
  const librarywindow::TTitleText text = librarywindow::titleText(title);
  // Taken with getItemData and not entryForWrite, which would record the whole entry as a second
  // undo for the same change. That is also why the document has to be told of the change by hand
  // below.
  uint8_t* bytes = diskData()->getItemData(no);
  (void)locked(scene, 0, [&](mem::CSceneMemory& s) {
    s.SetTitleToCompressedBuffer(bytes, size, text.data());
    return 0;
  });
  // The file is unsaved now; the title's own undo stands for the entry.
  diskData()->itemChanged(no);
  emitLibraryChanged(no);
  return 0;
}

short CLibOperatorFileScene::extractIndParam(long* value, unsigned short no, unsigned long element,
                                             unsigned long param, unsigned long channel) {
  if (value) *value = 0;
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return mem::kNoData;
  mem::CSceneMemory* scene = memScene();
  if (!scene) return 0;
  int32_t v = 0;
  const uint32_t size = diskData()->getItemSize(no);
  const int r = locked(scene, 0, [&](mem::CSceneMemory& s) {
    // A stored scene is compressed, so its parameters cannot be addressed in place. Each call
    // expands the whole scene into a scratch image, which makes this far more costly than the
    // plain version when called for many values.
    std::vector<uint8_t> image(s.GetWorkSize());
    bool converted = false;
    const int expanded = s.ExpandConvertSceneToBuffer(bytes, size, image.data(), converted);
    // On failure the image is not read and v stays 0, so the caller gets the expansion's code with
    // value 0.
    if (expanded != mem::kOk) return expanded;
    // The image is already in the current layout, so the record check that the plain class makes
    // against the entry's own version is not needed here.
    return s.ExtractIndParamCore(uint32_t(element), uint32_t(param), uint32_t(channel), v,
                                 image.data());
  });
  if (value) *value = v;
  return static_cast<short>(r);
}

// ---- CLibOperatorFileAmx ----------------------------------------------------------------------

bool CLibOperatorFileAmx::getProtect(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return false;
  return locked(memAutomix(), false,
                [&](mem::CAutomixLibrary& a) { return a.GetProtectFromBuffer(bytes) == 1; });
}

QString CLibOperatorFileAmx::getTitle(unsigned short no) {
  const uint8_t* bytes = entryBytes(no);
  if (!bytes) return librarywindow::noDataTitle();
  return locked(memAutomix(), librarywindow::noDataTitle(), [&](mem::CAutomixLibrary& a) {
    char text[mem::kTitleBufferSize] = {};
    // A record whose title cannot be read is shown like an empty entry.
    if (a.GetTitleFromBuffer(bytes, text) != mem::kOk) return librarywindow::noDataTitle();
    return librarywindow::titleFromBytes(text);
  });
}

short CLibOperatorFileAmx::setProtect(unsigned short no, bool on) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CAutomixLibrary* automix = memAutomix();
  if (!automix) return 0;
  uint8_t* bytes = entryForWrite(no);
  // SetProtectToBuffer takes no size, and unlike the plain class its own result goes back to the
  // caller.
  const int r =
      locked(automix, 0, [&](mem::CAutomixLibrary& a) { return a.SetProtectToBuffer(bytes, on); });
  emitLibraryChanged(no);
  return static_cast<short>(r);
}

short CLibOperatorFileAmx::setTitle(unsigned short no, QString title) {
  if (!hasValidData(no)) return mem::kNoData;
  mem::CAutomixLibrary* automix = memAutomix();
  if (!automix) return 0;
  const librarywindow::TTitleText text = librarywindow::titleText(title);
  uint8_t* bytes = entryForWrite(no);
  const int r = locked(
      automix, 0, [&](mem::CAutomixLibrary& a) { return a.SetTitleToBuffer(bytes, text.data()); });
  emitLibraryChanged(no);
  return static_cast<short>(r);
}

short CLibOperatorFileAmx::extractIndParam(long* value, unsigned short, unsigned long,
                                           unsigned long, unsigned long) {
  if (value) *value = 0;
  return mem::kNotAvailable;
}

short CLibOperatorFileAmx::storeLibraryFromModule(TTargetModule t, unsigned short no) {
  TMemAPIBasic* api = memAPI();
  if (!api || !diskData() || !partner()) return 0;
  // Tested before the fetch, so that a number out of range causes no transfer from the console.
  if (no >= getNumLibrary()) return mem::kOutOfRange;
  // The first argument gives the direction: false fetches from the console, true, as in the
  // console family's transferCurrentData, sends to it. Without this step the store would take
  // whatever automix data the memory model last held.
  if (api->syncCurrentData(false, int(kind()), 0, 0, false) != memapi::kResultOk)
    return mem::kNotAvailable;
  return storeCurrentData(t, no);
}
