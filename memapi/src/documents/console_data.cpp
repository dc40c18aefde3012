// The console data of the documents: every entry of the synchronisation categories that
// documents carry, as one record container (a console file is that container alone). Loading is
// whole or nothing: the container is read to its end into a staging copy of the model, every
// record taken, before anything of the open document changes; applying it to the model itself
// takes back what it changed when a record is refused after all.
#include <memapi/mem_api.h>

#include <memapi/document_stream.h>
#include <memapi/mem_api_basic_state.h>

#include "bulk/library_info.h"
#include "core/model_snapshot.h"
#include "documents/session_document.h"
#include "documents/staging_model.h"
#include "meters/meter_observer_proxy.h"

#include <memory/result_codes.h>
#include <memory/smt_decoder.h>
#include <memory/smt_encoder.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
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
  QMutexLocker guard(&m_d->m_modelLock);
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

namespace {

QString text(const char* source) {
  return QCoreApplication::translate("TMemAPI", source);
}

// The categories of a category table by their record type.
QMap<int, TLibraryInfo*> byRecordType(const QMap<unsigned char, TLibraryInfo*>& table) {
  QMap<int, TLibraryInfo*> byType;
  for (TLibraryInfo* info : table) byType.insert(info->recordType(), info);
  return byType;
}

}  // namespace

long TMemAPI::applyConsoleRecords(const QByteArray& container,
                                  const QMap<int, TLibraryInfo*>& byType, QString* reason) {
  const auto refuse = [reason](const QString& why) {
    if (reason) *reason = why;
    return memapi::kResultFailure;
  };
  const QString damaged = text("The console data in the file are cut short or damaged.");
  mem::CSmtDataDecoder reader;
  if (!reader.Start(memapi::kModuleFileId, reinterpret_cast<const uint8_t*>(container.constData()),
                    static_cast<uint32_t>(container.size())) ||
      reader.dataType() != kContainerDataType || reader.fileId() != memapi::kModuleFileId)
    return refuse(text("The file holds no console data of this editor."));
  QMutexLocker guard(&m_d->m_modelLock);
  int taken = 0;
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
    const int result = info->accessor()->setData(
        range->offset >= 256, static_cast<unsigned short>(info->normalize(i)),
        static_cast<unsigned short>(i - range->offset), data, length, true);
    if (result != mem::kOk)
      return refuse(text("The console data in the file are damaged: the entry %1 of the %2 "
                         "is not valid.")
                        .arg(i)
                        .arg(info->name()));
    ++taken;
  }
  if (reader.Damaged()) return refuse(damaged);
  if (taken == 0) return refuse(text("The file holds no console data."));
  return memapi::kResultOk;
}

long TMemAPI::checkConsoleData(const QByteArray& container, QString* reason) {
  if (TMemAPIBasic::checkConsoleData(container, reason) != memapi::kResultOk)
    return memapi::kResultFailure;
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_staging) m_staging = std::make_unique<TStagingModel>(*this);
  return applyConsoleRecords(container, m_staging->fresh(), reason);
}

long TMemAPI::applyConsoleData(const QByteArray& container) {
  QMutexLocker guard(&m_d->m_modelLock);
  QMap<unsigned char, TLibraryInfo*>* table = libMapper(true);
  if (!table || !m_mixer) return memapi::kResultFailure;
  // A record the model refuses takes back what the records before it changed.
  TModelSnapshot before(*this);
  if (applyConsoleRecords(container, byRecordType(*table), nullptr) == memapi::kResultOk)
    return memapi::kResultOk;
  (void)before.restore();
  return memapi::kResultFailure;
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

long TMemAPI::checkViaStream(QDataStream& s, int mode, QString& reason) {
  if (mode < 1) return TMemAPIBasic::checkViaStream(s, mode, reason);
  if (mode > 2) return memapi::kResultFailure;
  QByteArray container;
  if (mode == 1) {
    if (!readRest(s, container)) return memapi::kResultFailure;
  } else {
    QVariant label;
    if (!memapi::readDocumentVariant(s, label) || !memapi::readByteBlock(s, container))
      return memapi::kResultFailure;
  }
  return checkConsoleData(container, &reason);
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
  // Read whole into a staging copy first, then applied whole or not at all.
  if (checkConsoleData(container, nullptr) != memapi::kResultOk ||
      applyConsoleData(container) != memapi::kResultOk)
    return memapi::kResultFailure;
  if (mode == 1) later(&TMemAPIBasic::editor_mixer);  // a console file opens the mixer window
  return memapi::kResultOk;
}

void TMemAPI::eraseCurrentDocument() {
  TMemAPIBasic::eraseCurrentDocument();
  // The meters of the new document start at rest.
  if (m_meterProxy) m_meterProxy->handleResetMeter();
}
