// Reads any bytes as a session document (from a session file or the host's session) or as a
// console file, the way the memory API loads them. Nothing may crash or hang, and a document the
// loader refuses must leave the open document exactly as it was: its console data, its UI
// section (preferences, effect unit, channel, windows), its state and its plug-in card data.
//
// The first byte chooses the loader: 0 a session file, 1 the host's session, any other a
// console file; the rest is the document.
#include <memapi/document_stream.h>
#include <memapi/mem_api.h>

#include "bulk/library_info.h"

#include <guiserver/app_server.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TMemAPI* api() {
  static TMemAPI* instance = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CAppServer::Instance();  // the application object and the GUI thread
    TMemAPIBasic::TDurations quick = TMemAPIBasic::durations();
    quick.documentFollowUp = 0;
    TMemAPIBasic::setDurations(quick);
    return static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
  }();
  return instance;
}

// Everything of the open document a load may change: every entry a document carries (the live
// scene as its image, not compressed), the UI section, the document's state and card data.
QByteArray fingerprint(TMemAPI& memory) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  std::vector<uint8_t> entry;
  for (TLibraryInfo* info : std::as_const(*memory.libMapper(false))) {
    for (const memapi::TIndexRange& range : info->documentRanges()) {
      const bool current = range.offset > 255;
      for (int i = range.first; i <= range.last; ++i) {
        const auto index = static_cast<unsigned short>(info->normalize(i));
        const int need = info->accessor()->getDataInfo(current, index, 0);
        entry.assign(size_t(need > 0 ? need : 0), 0);
        unsigned long size = entry.size();
        const int result =
            need > 0 ? info->accessor()->getData(current, index,
                                                 static_cast<unsigned short>(i - range.offset),
                                                 entry.data(), size, 0, false)
                     : 0;
        s << qint32(result) << qint32(need);
        if (result == 0 && need > 0)
          s.writeRawData(reinterpret_cast<const char*>(entry.data()), int(size));
      }
    }
  }
  if (memory.saveLoadUIstate(s, true, false) != memapi::kResultOk) std::abort();
  s << memory.fileName() << quint8(memory.documentFlags()) << memory.pluginEffectCardData();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemAPI& memory = *api();
  if (size == 0) return 0;
  const int mode = data[0] == 0 ? 0 : data[0] == 1 ? -1 : 1;
  QByteArray document(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  // The open document as the last input left it.
  static QByteArray known = fingerprint(memory);
  long result;
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    result = memory.loadViaStream(s, mode);
  }
  const QByteArray now = fingerprint(memory);
  if (result != memapi::kResultOk && now != known) std::abort();
  known = now;
  QCoreApplication::processEvents();  // the follow-ups of a console file
  return 0;
}
