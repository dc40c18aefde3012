// The session document of the memory API: its envelope (header, UI section, console data,
// arrays), written in one go and read whole before any of it is applied.
#include "documents/session_document.h"

#include <memapi/document_stream.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>

#include "core/ui_state.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/smt_decoder.h>

#include <QBuffer>
#include <QDataStream>
#include <QMutexLocker>

namespace {

// The outermost record of a console data container: a container of sub-files.
constexpr uint8_t kContainerDataType = 0;

bool isOk(const QDataStream& s) {
  return s.status() == QDataStream::Ok;
}

}  // namespace

// ---- Writing ----------------------------------------------------------------------------------

long TMemAPIBasic::saveViaStream(QDataStream& s, int mode) {
  if (mode != -1 && mode != 0) return memapi::kResultFailure;
  updateUIState();
  QMutexLocker guard(&m_d->m_modelLock);
  s << QVariant(QString::fromLatin1(memapi::kSessionHeaderPrefix) + hostAppName());
  long result = saveLoadUIstate(s, true, mode != -1);
  if (result == memapi::kResultOk) result = saveViaStream(s, 2);  // the console data section
  if (result != memapi::kResultOk) return result;
  s << QVariant(m_d->m_pluginEffectCard) << QVariant(m_d->m_spareArray1)
    << QVariant(m_d->m_spareArray2);
  return isOk(s) ? memapi::kResultOk : memapi::kResultFailure;
}

long TMemAPIBasic::saveLoadUIstate(QDataStream& s, bool save, bool keepPorts) {
  if (!save) {
    memapi::TUiSection ui;
    long result;
    bool selectPorts = false;
    {
      QMutexLocker guard(&m_d->m_modelLock);
      result = readUiSection(s, ui);
      if (result == memapi::kResultOk) selectPorts = applyUiSection(ui, keepPorts);
    }
    if (selectPorts) selectPreferredPorts();
    return result;
  }
  QMutexLocker guard(&m_d->m_modelLock);
  s << m_d->m_spare1 << m_d->m_spare2;
  const long result = m_d->m_preferences.saveViaStream(s, keepPorts);
  s << static_cast<qint32>(selectedEffectUnit()) << static_cast<qint32>(currentChannel());
  if (m_d->m_uiState->saveViaStream(s) != memapi::kResultOk) return memapi::kResultFailure;
  if (!isOk(s)) return memapi::kResultFailure;
  return result;
}

// ---- Reading ------------------------------------------------------------------------------------

long TMemAPIBasic::readUiSection(QDataStream& s, memapi::TUiSection& ui) const {
  if (!memapi::readDocumentVariant(s, ui.spare1) || !memapi::readDocumentVariant(s, ui.spare2))
    return memapi::kResultFailure;
  if (TSystemPreferences::readViaStream(s, ui.preferences) != memapi::kResultOk)
    return memapi::kResultFailure;
  s >> ui.effectUnit >> ui.channel;
  if (!isOk(s)) return memapi::kResultFailure;
  QBuffer records(&ui.windowRecords);
  records.open(QIODevice::WriteOnly);
  QDataStream to(&records);
  memapi::pinDocumentStream(to);
  return m_d->m_uiState->copyStream(s, to);
}

long TMemAPIBasic::readSession(QDataStream& s, memapi::TSessionParts& parts, QString* reason) {
  const auto refuse = [reason](const QString& why) {
    if (reason && reason->isEmpty()) *reason = why;
    return memapi::kResultFailure;
  };
  const QString cut = tr("The file is cut short or damaged.");
  // The header: this console's document of a version this module reads (1.00 and older of the
  // same major number).
  if (!memapi::readDocumentVariant(s, parts.header) ||
      parts.header.typeId() != QMetaType::QString ||
      !checkFileFormat(memapi::kSessionVersion, parts.header) ||
      !checkFileFormat(hostAppName(), parts.header) ||
      parts.header.toString().section(QLatin1Char(';'), 1, 1).toFloat() > memapi::kSessionVersion)
    return refuse(tr("The file is not a session of this editor, or one of a newer version."));
  if (readUiSection(s, parts.ui) != memapi::kResultOk) return refuse(cut);
  QVariant label;  // not examined
  if (!memapi::readDocumentVariant(s, label) || !memapi::readByteBlock(s, parts.consoleData))
    return refuse(cut);
  if (checkConsoleData(parts.consoleData, reason) != memapi::kResultOk) return refuse(cut);
  QVariant card, spare1, spare2;
  if (!memapi::readDocumentVariant(s, card) || !memapi::readDocumentVariant(s, spare1) ||
      !memapi::readDocumentVariant(s, spare2))
    return refuse(cut);
  parts.effectCard = card.toByteArray();
  parts.spareArray1 = spare1.toByteArray();
  parts.spareArray2 = spare2.toByteArray();
  return memapi::kResultOk;
}

long TMemAPIBasic::checkViaStream(QDataStream& s, int mode, QString& reason) {
  if (mode != -1 && mode != 0) return memapi::kResultFailure;
  memapi::TSessionParts parts;
  QMutexLocker guard(&m_d->m_modelLock);
  return readSession(s, parts, &reason);
}

long TMemAPIBasic::checkConsoleData(const QByteArray& container, QString* reason) {
  mem::CSmtDataDecoder reader;
  // The console data of the module's documents: a container, of the module's files.
  if (container.isEmpty() ||
      !reader.Start(memapi::kModuleFileId, reinterpret_cast<const uint8_t*>(container.constData()),
                    static_cast<uint32_t>(container.size())) ||
      reader.dataType() != kContainerDataType || reader.fileId() != memapi::kModuleFileId) {
    if (reason) *reason = tr("The file holds no console data of this editor.");
    return memapi::kResultFailure;
  }
  return memapi::kResultOk;
}

long TMemAPIBasic::applyConsoleData(const QByteArray&) {
  return memapi::kResultFailure;  // the console model's memory API loads its data
}

long TMemAPIBasic::loadViaStream(QDataStream& s, int mode) {
  if (mode != -1 && mode != 0) return memapi::kResultFailure;
  memapi::TSessionParts parts;
  bool selectPorts = false;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    // Nothing is applied before the whole document was read and found sound; the console data
    // go first, whole or not at all, so that a refusal leaves the UI section alone too.
    const long result = readSession(s, parts, nullptr);
    if (result != memapi::kResultOk) return result;
    if (applyConsoleData(parts.consoleData) != memapi::kResultOk) return memapi::kResultFailure;
    selectPorts = applyUiSection(parts.ui, mode != -1);
    m_d->m_pluginEffectCard = parts.effectCard;
    m_d->m_spareArray1 = parts.spareArray1;
    m_d->m_spareArray2 = parts.spareArray2;
  }
  if (selectPorts) selectPreferredPorts();
  triggerSavedUILoading();
  return memapi::kResultOk;
}

bool TMemAPIBasic::applyUiSection(const memapi::TUiSection& ui, bool keepPorts) {
  QMutexLocker guard(&m_d->m_modelLock);
  m_d->m_spare1 = ui.spare1;
  m_d->m_spare2 = ui.spare2;
  m_d->m_preferences.applyLoaded(ui.preferences, keepPorts);
  // The selected effect unit reaches the console when online.
  (void)setIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, ui.effectUnit,
                    dirtyAllFlags(), kPostToConsole);
  setCurrentChannel(ui.channel);
  QByteArray records = ui.windowRecords;
  QBuffer buffer(&records);
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  memapi::pinDocumentStream(in);
  (void)m_d->m_uiState->loadViaStream(in);
  return m_d->m_transport != nullptr;
}

void TMemAPIBasic::selectPreferredPorts() {
  // The port object opens the ports through the host: outside the model lock.
  QUuid input, output;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    input = m_d->m_preferences.getGUID(false);
    output = m_d->m_preferences.getGUID(true);
  }
  if (const std::shared_ptr<TMIDIProxyInOut> link = transport())
    (void)link->selectPorts(input, output);
}
