/*
 * Keeps the preferences as two maps, set values over defaults, so a read falls back to the default
 * until a value has been set. A successful change also updates a compact mirror, a device number
 * byte and a flag byte, and marks the owning document dirty unless a load is in progress.
 */
#include <memapi/system_preferences.h>

#include <memapi/docu_save_load.h>

TSystemPreferences::TSystemPreferences() {
  initDefaults();
}

void TSystemPreferences::initDefaults() {
  // The text form of the null identifier, which getGUID() turns back into a null QUuid when no
  // port was chosen.
  const QString nullPort = QUuid().toString();
  const struct {
    int id;
    QVariant value;
  } table[] = {
      {kDeviceNumber, 0},        {kSendChannelSelection, 1},     {kFollowChannelSelection, 1},
      {kSendLayerSelection, 1},  {kFollowLayerSelection, 1},     {kPatchConfirmation, 0},
      {kStoreConfirmation, 1},   {kRecallConfirmation, 0},       {kInputPortId, nullPort},
      {kOutputPortId, nullPort}, {kWindowControlFromConsole, 1}, {kSoundMode, 0},
  };
  for (const auto& row : table) m_defaults.insert(row.id, row.value);
}

QVariant TSystemPreferences::getProperty(int id) const {
  const auto it = m_values.constFind(id);
  return it != m_values.constEnd() ? *it : m_defaults.value(id);
}

QVariant TSystemPreferences::getDefault(int id) const {
  return m_defaults.value(id);
}

void TSystemPreferences::setDefault(int id, QVariant& value) {
  m_defaults.insert(id, value);
}

// Answers 0 for success, including an unchanged value, and -1 for a refused device number, which
// leaves everything as it was.
int TSystemPreferences::setProperty(int id, QVariant& value) {
  if (id == kDeviceNumber) {
    // The device number goes into byte 2 of every message, beside the message group: only
    // 0-15 fit there.
    bool isNumber = false;
    const int n = value.toInt(&isNumber);
    if (!isNumber || n < 0 || n > kMaxDeviceNumber) return -1;
  }
  const auto it = m_values.constFind(id);
  // Compares with set values only, so storing a value equal to the default for the first time
  // still counts as a change.
  if (it != m_values.constEnd() && *it == value) return 0;
  m_values.insert(id, value);
  updateMirror(id, value);
  if (m_owner && m_loading == 0) m_owner->setDocumentDirty(true);
  return 0;
}

void TSystemPreferences::updateMirror(int id, const QVariant& value) {
  std::uint8_t bit = 0;
  bool on = value.toInt() != 0;
  switch (id) {
    case kDeviceNumber:
      m_deviceNumber = static_cast<std::uint8_t>(value.toInt());
      return;
    case kSendChannelSelection:
      bit = kFlagSendChannel;
      break;
    case kFollowChannelSelection:
      bit = kFlagFollowChannel;
      break;
    case kSendLayerSelection:
      bit = kFlagSendLayer;
      break;
    case kFollowLayerSelection:
      bit = kFlagFollowLayer;
      break;
    case kWindowControlFromConsole:
      bit = kFlagWindowControl;
      break;
    case kSoundMode:
      bit = kFlagSurround;
      // Only the low byte decides: 0x100 is nonzero as a whole but leaves the flag off.
      on = (value.toInt() & 0xFF) != 0;
      break;
    default:
      return;
  }
  m_flags = static_cast<std::uint8_t>(on ? (m_flags | bit) : (m_flags & ~bit));
}

QUuid TSystemPreferences::getGUID(bool output) const {
  return QUuid(getProperty(output ? kOutputPortId : kInputPortId).toString());
}
