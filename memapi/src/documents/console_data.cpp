// The console data of the documents: every entry of the synchronisation categories that
// documents carry, as one record container (a console file is that container alone).
#include <memapi/mem_api.h>

#include <memapi/document_stream.h>

#include "bulk/library_info.h"
#include "documents/session_document.h"
#include "meters/meter_observer_proxy.h"

#include <memory/smt_decoder.h>
#include <memory/smt_encoder.h>

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace {

// The buffer for one entry starts at this size and grows to the largest entry.
constexpr size_t kEntryBufferSize = 65536;
constexpr uint8_t kContainerDataType = 0;

// Everything left on the stream's device: a console file is the container and nothing else.
bool readRest(QDataStream& s, QByteArray& out) {
  QIODevice* device = s.device();
  if (!device || !device->isReadable() || s.status() != QDataStream::Ok) return false;
  out = device->readAll();
  return true;
}

}  // namespace

long TMemAPI::collectConsoleData(QByteArray& container) {
  container.clear();
  mem::CSmtDataEncoder writer;
  if (!writer.Start(memapi::kModuleFileId, kContainerDataType)) return memapi::kResultFailure;
  QMutexLocker guard(&m_modelLock);
  QMap<unsigned char, TLibraryInfo*>* table = libMapper(true);
  if (!table) return memapi::kResultFailure;
  std::vector<TLibraryInfo*> categories(table->begin(), table->end());
  std::stable_sort(categories.begin(), categories.end(), [](TLibraryInfo* a, TLibraryInfo* b) {
    return a->documentOrder() < b->documentOrder();
  });
  std::vector<uint8_t> entry(kEntryBufferSize);
  for (TLibraryInfo* info : categories) {
    TGetSetDataInterface* accessor = info->accessor();
    for (const memapi::TIndexRange& range : info->documentRanges()) {
      const bool current = range.offset > 255;
      for (int i = range.first; i <= range.last; ++i) {
        const auto index = static_cast<unsigned short>(info->normalize(i));
        const auto first = static_cast<unsigned short>(range.first);
        const int need = accessor->getDataInfo(current, index, first);
        if (need <= 0) continue;
        if (entry.size() < size_t(need)) entry.resize(size_t(need));
        unsigned long size = entry.size();
        if (accessor->getData(current, index, static_cast<unsigned short>(i - range.offset),
                              entry.data(), size, first, true) != 0 ||
            size == 0)
          continue;  // an entry that cannot be read is left out
        const int record = i < 256 ? i - info->documentOffset() : i;
        const auto length = static_cast<uint32_t>(size);
        // A refused record would leave the entry out of the file without a word: the save fails.
        if (writer.SetData(static_cast<uint8_t>(info->recordType()), static_cast<uint16_t>(record),
                           entry.data(), length) != length)
          return memapi::kResultFailure;
      }
    }
  }
  uint32_t size = 0;
  const uint8_t* bytes = writer.End(size);
  if (!bytes) return memapi::kResultFailure;
  container = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
  return memapi::kResultOk;
}

long TMemAPI::applyConsoleData(const QByteArray& container) {
  if (container.isEmpty()) return memapi::kResultOk;
  if (checkConsoleData(container) != memapi::kResultOk) return memapi::kResultFailure;
  QMutexLocker guard(&m_modelLock);
  QMap<unsigned char, TLibraryInfo*>* table = libMapper(true);
  if (!table) return memapi::kResultFailure;
  QMap<int, TLibraryInfo*> byType;
  for (TLibraryInfo* info : std::as_const(*table)) byType.insert(info->recordType(), info);
  mem::CSmtDataDecoder reader;
  if (!reader.Start(memapi::kModuleFileId, reinterpret_cast<const uint8_t*>(container.constData()),
                    static_cast<uint32_t>(container.size())))
    return memapi::kResultFailure;
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  while (const uint8_t* data = reader.GetData(type, index, length)) {
    TLibraryInfo* info = byType.value(type);
    if (!info) continue;  // a record type of no category
    int i = index;
    if (i < 256) i += info->documentOffset();
    // Only entries a document carries are taken: presets, undo slots and whatever a file names
    // beyond the ranges stay as they are.
    const memapi::TIndexRange* range = info->documentRange(i);
    if (!range) continue;
    (void)info->accessor()->setData(
        range->offset >= 256, static_cast<unsigned short>(info->normalize(i)),
        static_cast<unsigned short>(i - range->offset), data, length, true);
  }
  return memapi::kResultOk;
}

long TMemAPI::saveViaStream(QDataStream& s, int mode) {
  // The meter traffic stops while the console data are written. The halt comes first, before a
  // session's save takes the model lock, so that the stop request goes out without it.
  const TMeterObserverProxy::THalt halted(m_meterProxy.get());
  if (mode < 1) return TMemAPIBasic::saveViaStream(s, mode);
  if (mode > 2) return memapi::kResultFailure;
  QByteArray container;
  const long result = collectConsoleData(container);
  if (result != memapi::kResultOk) return result;
  if (mode == 1) {
    if (s.writeRawData(container.constData(), int(container.size())) != int(container.size()))
      return memapi::kResultFailure;
  } else {
    s << QVariant(QString::fromLatin1(memapi::kConsoleDataLabel));
    s.writeBytes(container.constData(), uint(container.size()));
  }
  return s.status() == QDataStream::Ok ? memapi::kResultOk : memapi::kResultFailure;
}

long TMemAPI::checkViaStream(QDataStream& s, int mode) {
  if (mode < 1) return TMemAPIBasic::checkViaStream(s, mode);
  if (mode > 2) return memapi::kResultFailure;
  QByteArray container;
  if (mode == 1) {
    if (!readRest(s, container)) return memapi::kResultFailure;
  } else {
    QVariant label;
    if (!memapi::readDocumentVariant(s, label) || !memapi::readByteBlock(s, container))
      return memapi::kResultFailure;
  }
  return checkConsoleData(container);
}

long TMemAPI::loadViaStream(QDataStream& s, int mode) {
  const TMeterObserverProxy::THalt halted(m_meterProxy.get());
  if (mode < 1) return TMemAPIBasic::loadViaStream(s, mode);
  if (mode > 2) return memapi::kResultFailure;
  QByteArray container;
  if (mode == 1) {
    if (!readRest(s, container)) return memapi::kResultFailure;
  } else {
    QVariant label;  // not examined
    if (!memapi::readDocumentVariant(s, label) || !memapi::readByteBlock(s, container))
      return memapi::kResultFailure;
  }
  if (checkConsoleData(container) != memapi::kResultOk) return memapi::kResultFailure;
  (void)applyConsoleData(container);
  if (mode == 1) later(&TMemAPIBasic::editor_mixer);  // a console file opens the mixer window
  return memapi::kResultOk;
}

void TMemAPI::eraseCurrentDocument() {
  TMemAPIBasic::eraseCurrentDocument();
  // The meters of the new document start at rest.
  if (m_meterProxy) m_meterProxy->handleResetMeter();
}
