// The library data operations: one slot of a library of the model (or of the automix store,
// library 11) read, written, cleared or asked for its data, each under the model lock.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/sysex.h>

#include <memory/automix_library.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include <QMutexLocker>

#include <algorithm>
#include <cstdint>

namespace {

// On platforms where unsigned long has 64 bits, a plain cast would wrap: 2^32 + 4 would become 4.
// The clamp passes UINT32_MAX instead.
uint32_t bounded(unsigned long size) {
  return static_cast<uint32_t>(std::min<unsigned long>(size, UINT32_MAX));
}

// The model's 16-bit codes, sign-extended.
int code16(int result) {
  // Keeps the low 16 bits and takes bit 15 as the sign, so 0xFFFF comes out as -1.
  return static_cast<int16_t>(result);
}

mem::CLibraryBase* libraryOf(mem::CMixerMemory* mixer, int library) {
  // Tested before the cast, since -1 would otherwise turn into the index 4294967295.
  if (!mixer || library < 0) return nullptr;
  return mixer->GetLibrary(static_cast<uint32_t>(library));
}

}  // namespace

int TMemAPI::getData(int library, unsigned short number, void* buffer, unsigned long size) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (library == memapi::kLibAutomix)
    return m_automix ? code16(m_automix->GetData(number, buffer, bounded(size))) : mem::kNotAvailable;
  mem::CLibraryBase* lib = libraryOf(m_mixer.get(), library);
  return lib ? code16(lib->GetData(number, buffer, bounded(size))) : mem::kNotAvailable;
}

// The two kinds of store take different arguments: the automix store gets force and whether local
// is 0 but no flags, a library gets flags and force. So local matters for kLibAutomix alone, and
// flags for the others.
int TMemAPI::setData(int library, unsigned short number, const void* data, unsigned long size,
                     unsigned long flags, unsigned char force, unsigned char local) {
  QMutexLocker guard(&m_d->m_modelLock);
  // Set before the store is looked up, so a call that ends in kNotAvailable or another error marks
  // the document too.
  setDocumentDirty(true);
  if (library == memapi::kLibAutomix)
    return m_automix ? code16(m_automix->SetData(number, data, bounded(size), local == 0, force != 0))
                     : mem::kNotAvailable;
  mem::CLibraryBase* lib = libraryOf(m_mixer.get(), library);
  return lib ? code16(lib->SetData(number, data, bounded(size), static_cast<uint32_t>(flags),
                                   force != 0))
             : mem::kNotAvailable;
}

int TMemAPI::clear(int library, unsigned short number, unsigned long flags) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (library == memapi::kLibAutomix) {
    if (!m_automix) return mem::kNotAvailable;
    // The protection comes off first; if that fails, its code is returned and the slot is not
    // cleared.
    const int unprotected = code16(m_automix->SetProtect(number, false));
    return unprotected != mem::kOk ? unprotected : code16(m_automix->Clear(number));
  }
  mem::CLibraryBase* lib = libraryOf(m_mixer.get(), library);
  if (!lib) return mem::kNotAvailable;
  const auto f = static_cast<uint32_t>(flags);
  const int unprotected = code16(lib->SetProtect(number, false, f));
  return unprotected != mem::kOk ? unprotected : code16(lib->Clear(number, f));
}

// A missing store gives false, just as a slot without valid data does; the caller cannot tell the
// two apart.
bool TMemAPI::hasValidData(int library, unsigned short number) const {
  QMutexLocker guard(&m_d->m_modelLock);
  if (library == memapi::kLibAutomix) return m_automix && m_automix->HasValidData(number);
  mem::CLibraryBase* lib = libraryOf(m_mixer.get(), library);
  return lib && lib->HasValidData(number);
}
