/*
 * Gives the bulk transfer one interface for measuring, reading and storing unlike parts of the
 * model. A caller asks getDataInfo() for a length, provides a buffer and calls getData(), whose
 * size argument is the buffer's room on entry and the data's length on success. The overrides take
 * the model lock for one call at a time, so the data may change between measuring and reading, and
 * the room is passed along again. The base class stands for a category without data.
 */
#include "bulk/data_accessors.h"

#include <memapi/mem_api_basic.h>

#include <memory/collection.h>
#include <memory/library.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Every flag but the send mark: what arrives or is loaded is shown, not sent back.
constexpr uint32_t kStoreFlags = static_cast<uint32_t>(memapi::kDirtyAllWOmdFlags);

// Caps the size instead of cutting off its high bits: where unsigned long has 64 bits, a plain
// cast would turn 4294967297 into 1.
uint32_t bounded(unsigned long size) {
  return static_cast<uint32_t>(std::min<unsigned long>(size, UINT32_MAX));
}

}  // namespace

// ---- The base ---------------------------------------------------------------------------------

TGetSetDataInterface::~TGetSetDataInterface() = default;

int TGetSetDataInterface::getData(bool, unsigned short, unsigned short, void*, unsigned long& size,
                                  unsigned short, bool) {
  size = 0;
  return mem::kNotAvailable;
}

int TGetSetDataInterface::getDataInfo(bool, unsigned short, unsigned short) const {
  return 0;
}

int TGetSetDataInterface::setData(bool, unsigned short, unsigned short, const void*, unsigned long,
                                  bool) {
  return mem::kNotAvailable;
}

// ---- Libraries ------------------------------------------------------------------------------

int TNCAccessor::getData(bool current, unsigned short index, unsigned short sub, void* buffer,
                         unsigned long& size, unsigned short, bool) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_library) return mem::kNotAvailable;
  // Only current data uses sub; a stored entry is found by index alone. On failure size keeps the
  // caller's value, so it tells a length only together with kOk.
  const int result = current ? m_library->GetCurrentData(index, sub, buffer, bounded(size))
                             : m_library->GetData(index, buffer, bounded(size));
  if (result == mem::kOk) size = m_library->GetDataSize();
  return result;
}

int TNCAccessor::getDataInfo(bool current, unsigned short index, unsigned short) const {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_library) return 0;
  if (current) return static_cast<int>(m_library->GetDataSize());
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  // An empty slot reports length 0 and not an error, which makes the bulk thread send a clear
  // request in place of a dump. Current data, above, is measured without this test.
  if (!m_library->HasValidData(index) || m_library->GetDataInfo(index, address, size) != mem::kOk)
    return 0;
  return static_cast<int>(size);
}

int TNCAccessor::setData(bool current, unsigned short index, unsigned short sub, const void* data,
                         unsigned long size, bool) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_library) return mem::kNotAvailable;
  if (current)
    return m_library->SetCurrentData(index, sub, kStoreFlags, data, bounded(size), false);
  // Forced: a protected slot takes what the console or the document holds for it.
  return m_library->SetData(index, data, bounded(size), kStoreFlags, true);
}

// ---- Collections ----------------------------------------------------------------------------

int TCollectionAccessor::getData(bool, unsigned short index, unsigned short, void* buffer,
                                 unsigned long& size, unsigned short, bool) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_collection) return mem::kNotAvailable;
  const int result = m_collection->GetData(index, buffer, bounded(size));
  if (result == mem::kOk) size = m_collection->GetDataSize();
  return result;
}

int TCollectionAccessor::getDataInfo(bool, unsigned short, unsigned short) const {
  QMutexLocker guard(&m_api.modelLock());
  // The index plays no part: every entry of a collection has the same length, so none is reported
  // as empty while the collection exists.
  return m_collection ? static_cast<int>(m_collection->GetDataSize()) : 0;
}

int TCollectionAccessor::setData(bool, unsigned short index, unsigned short, const void* data,
                                 unsigned long size, bool) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_collection) return mem::kNotAvailable;
  return m_collection->SetData(index, data, bounded(size), kStoreFlags, true);
}

// ---- The scene memory -----------------------------------------------------------------------

int TSceneMemoryAccessor::getData(bool current, unsigned short index, unsigned short sub,
                                  void* buffer, unsigned long& size, unsigned short, bool packed) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_scenes || !buffer) return mem::kNotAvailable;
  if (current && packed) {
    // The compressor needs a block of the work size; the result goes to the caller's buffer.
    std::vector<uint8_t> block(m_scenes->GetWorkSize());
    // The packed form covers the current parameters as a whole, so index and sub are not used. Its
    // length is known only after compressing: with room for 4000 bytes, a result of 1500 is copied
    // and size becomes 1500, while one of 5000 is refused and size stays 4000.
    const uint32_t length = m_scenes->CollectParamsCompressToBuffer(block.data());
    if (length == 0) return mem::kNotEnoughMemory;
    if (length > size) return mem::kDestinationTooSmall;
    std::memcpy(buffer, block.data(), length);
    size = length;
    return mem::kOk;
  }
  if (current) {
    const int result = m_scenes->GetCurrentData(index, sub, buffer, bounded(size));
    if (result == mem::kOk) size = m_scenes->GetDataSize();
    return result;
  }
  const uint8_t* address = nullptr;
  uint32_t length = 0;
  // GetData() does not hand back a length, so it is asked for first. Both calls run under one lock
  // and therefore see the same scene.
  int result = m_scenes->GetDataInfo(index, address, length);
  if (result != mem::kOk) return result;
  result = m_scenes->GetData(index, buffer, bounded(size));
  if (result == mem::kOk) size = length;
  return result;
}

int TSceneMemoryAccessor::getDataInfo(bool current, unsigned short index, unsigned short) const {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_scenes) return 0;
  // This is the unpacked length. A packed read can give another one, so callers must go by the
  // size getData() returns.
  if (current) return static_cast<int>(m_scenes->GetDataSize());
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  return m_scenes->GetDataInfo(index, address, size) == mem::kOk ? static_cast<int>(size) : 0;
}

int TSceneMemoryAccessor::setData(bool current, unsigned short index, unsigned short sub,
                                  const void* data, unsigned long size, bool packed) {
  QMutexLocker guard(&m_api.modelLock());
  if (!m_scenes) return mem::kNotAvailable;
  // For a stored scene packed makes no difference; it only chooses how current data is delivered.
  if (!current) return m_scenes->SetData(index, data, bounded(size), kStoreFlags, true);
  if (packed)
    return m_scenes->DeliverParamsExpandFromBuffer(
        index, sub, kStoreFlags, static_cast<const uint8_t*>(data), bounded(size), false);
  return m_scenes->SetCurrentData(index, sub, kStoreFlags, data, bounded(size), false);
}

// ---- The plug-in effect card data -----------------------------------------------------------

QByteArray& TPluginEffectCardAccessor::block() const {
  // Callers hold the model lock, since the reference may lead to the API's shared block.
  return m_block ? *m_block : m_api.pluginEffectCardData();
}

int TPluginEffectCardAccessor::getData(bool, unsigned short index, unsigned short, void* buffer,
                                       unsigned long& size, unsigned short, bool) {
  QMutexLocker guard(&m_api.modelLock());
  // The card data is a single entry. Any other index is answered as empty and not as an error, so
  // getDataInfo() gives 0 for it.
  if (index != 0) {
    size = 0;
    return mem::kOk;
  }
  const QByteArray& block = this->block();
  const auto length = static_cast<unsigned long>(block.size());
  if (buffer) {
    // The caller's buffer holds size bytes; a block that does not fit is not copied.
    if (length > size) {
      // The needed length is handed back with the refusal: for a block of 300 bytes and room for
      // 200, size becomes 300 and the buffer is left untouched.
      size = length;
      return mem::kDestinationTooSmall;
    }
    if (length != 0) std::memcpy(buffer, block.constData(), length);
  }
  size = length;
  return mem::kOk;
}

int TPluginEffectCardAccessor::getDataInfo(bool current, unsigned short index,
                                           unsigned short first) const {
  unsigned long size = 0;
  // Without a buffer the call only measures: the size is its answer.
  (void)const_cast<TPluginEffectCardAccessor*>(this)->getData(current, index, 0, nullptr, size,
                                                              first, false);
  return static_cast<int>(size);
}

int TPluginEffectCardAccessor::setData(bool, unsigned short index, unsigned short, const void* data,
                                       unsigned long size, bool) {
  if (index != 0) return mem::kOk;
  QMutexLocker guard(&m_api.modelLock());
  QByteArray& block = this->block();
  // The old block is replaced as a whole, so nothing of a longer one remains behind a shorter one.
  // With null data the new block keeps its zero bytes at the given size.
  block = QByteArray(static_cast<qsizetype>(size), '\0');
  if (data && size != 0) std::memcpy(block.data(), data, size);
  return mem::kOk;
}
