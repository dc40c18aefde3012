// Reads any bytes as a session document (from a session file or the host's session) or as a
// console file, the way the memory API loads them. Nothing may crash or hang, a document the
// check refuses (as a file is checked before the open document is erased) must be refused by the
// load too, and a document the loader refuses must leave the open document exactly as it was:
// its console data, its UI section (preferences, effect unit, channel, windows), its state and
// its plug-in card data.
//
// The first byte chooses the loader: 0 a session file, 1 the host's session, any other a
// console file; the rest is the document.
#include "document_fingerprint.h"

#include <guiserver/app_server.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemAPI& memory = *api();
  if (size == 0) return 0;
  const int mode = data[0] == 0 ? 0 : data[0] == 1 ? -1 : 1;
  QByteArray document(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  // The open document as the last input left it.
  static QByteArray known = documentFingerprint(memory);
  long checked, result;
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    QString reason;
    checked = memory.checkViaStream(s, mode, reason);
  }
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    result = memory.loadViaStream(s, mode);
  }
  // What the check refuses (before the open document is erased) the load refuses too.
  if (checked != memapi::kResultOk && result == memapi::kResultOk) std::abort();
  const QByteArray now = documentFingerprint(memory);
  if (result != memapi::kResultOk && now != known) std::abort();
  known = now;
  QCoreApplication::processEvents();  // the follow-ups of a console file
  return 0;
}
