// The preferences in the session document.
#include <memapi/system_preferences.h>

#include <memapi/document_stream.h>
#include <memapi/mem_api_types.h>

#include <QDataStream>

namespace {

// The least a stored value takes: its variant's kind and an empty value, and its id.
constexpr qint64 kLeastPairSize = 8 + 4;

}  // namespace

// Writes the number of values as an int variant, then each value followed by its id; readViaStream
// expects this order. The unnamed flag has no effect, so port values are written whatever the
// caller passes.
long TSystemPreferences::saveViaStream(QDataStream& stream, bool) {
  stream << QVariant(static_cast<int>(m_values.size()));
  for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
    stream << it.value() << static_cast<qint32>(it.key());
  return stream.status() == QDataStream::Ok ? memapi::kResultOk : memapi::kResultFailure;
}

// Fills only the caller's list and touches no stored preference. After a failure the list may hold
// the pairs read so far, so it must not be applied.
long TSystemPreferences::readViaStream(QDataStream& stream, TStoredValues& values) {
  values.clear();
  QVariant countValue;
  if (!memapi::readDocumentVariant(stream, countValue)) return memapi::kResultFailure;
  bool isNumber = false;
  const int count = countValue.toInt(&isNumber);
  if (!isNumber || count < 0) return memapi::kResultFailure;
  // The count says how many follow; it must fit in what is left.
  const qint64 left = memapi::bytesLeft(stream);
  // With 24 bytes left a count of 2 passes (2 * 12 = 24) and 3 is refused. The 64-bit product
  // cannot overflow; a negative left skips this test, and a short stream then fails inside the
  // loop.
  if (left >= 0 && qint64(count) * kLeastPairSize > left) return memapi::kResultFailure;
  for (int i = 0; i < count; ++i) {
    QVariant value;
    qint32 id = 0;
    if (!memapi::readDocumentVariant(stream, value)) return memapi::kResultFailure;
    stream >> id;
    if (stream.status() != QDataStream::Ok) return memapi::kResultFailure;
    values.append({int(id), value});
  }
  return memapi::kResultOk;
}

void TSystemPreferences::applyLoaded(const TStoredValues& values, bool keepPorts) {
  // The ports in use, as far as they were set (unset ones read their default again anyway).
  const QMap<int, QVariant> ports = {{kInputPortId, m_values.value(kInputPortId)},
                                     {kOutputPortId, m_values.value(kOutputPortId)}};
  // Taken before the clear: value() gives an invalid variant for an unset port, so only these
  // flags tell which ports to put back.
  const bool portSet[] = {m_values.contains(kInputPortId), m_values.contains(kOutputPortId)};
  m_values.clear();
  {
    TLoading loading(*this);
    for (const auto& [id, value] : values) {
      if (keepPorts && (id == kInputPortId || id == kOutputPortId)) continue;
      QVariant v = value;
      (void)setProperty(id, v);
    }
    if (keepPorts) {
      const int ids[] = {kInputPortId, kOutputPortId};
      for (int i = 0; i < 2; ++i) {
        if (!portSet[i]) continue;
        QVariant v = ports.value(ids[i]);
        (void)setProperty(ids[i], v);
      }
    }
  }
  refreshMirrors();
}

// Reads everything before applying, so a failed read leaves the current preferences as they were.
long TSystemPreferences::loadViaStream(QDataStream& stream, bool keepPorts) {
  TStoredValues values;
  const long result = readViaStream(stream, values);
  if (result != memapi::kResultOk) return result;
  applyLoaded(values, keepPorts);
  return memapi::kResultOk;
}

// Asks getProperty instead of m_values, so ids the document did not hold are mirrored too.
void TSystemPreferences::refreshMirrors() {
  for (int id : {int(kDeviceNumber), int(kSendChannelSelection), int(kFollowChannelSelection),
                 int(kSendLayerSelection), int(kFollowLayerSelection),
                 int(kWindowControlFromConsole), int(kSoundMode)})
    updateMirror(id, getProperty(id));
}
