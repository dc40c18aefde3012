// TMemAPI: the texts (and, for some effect values, pictures) that controls show for a value:
// the string tables by display kind, the kinds formatted here, the effect parameters through the
// effect display engine, and the current sampling frequency the texts depend on.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include "display/string_tables.h"

#include <imagepack/image_source.h>

#include <memory/effect_disp.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMutexLocker>
#include <QPixmap>

#include <array>
#include <cstring>

namespace {

// The sampling rates kCurrentFs 0-3 stands for, in kHz, and the rate part of their table keys.
constexpr std::array<double, 4> s_supportedFreqs = {44.1, 48.0, 88.2, 96.0};
constexpr std::array<int, 4> kRateKeyPart = {441, 480, 882, 960};
constexpr int kDefaultRate = 1;  // 48 kHz, for a kCurrentFs the console does not use

// Display kinds: below -99 and above 4,095 an effect position; -1 to -10 formatted here.
constexpr int kFirstEffectKindAbove = 4095;
constexpr int kLastEffectKindBelow = -100;
constexpr int kSelectedEffectUnit = -2;
constexpr int kFaderKind = 5;
constexpr int kMasterFaderKind = 15;  // masters end at 0.00 dB
constexpr int kFirstMasterChannel = 40, kLastMasterChannel = 57;
constexpr int kTempoPosition = 66;
constexpr const char* kPictureFolder = "images/";

// The flag of kind -3 that names value 0 "HARD".
constexpr unsigned long kHardKneeFlag = 0x1;

QPixmap effectPicture(const QString& name) {
  const QImage image = imagepack::imageFromSource(name);
  if (!image.isNull()) return QPixmap::fromImage(image);
  return QPixmap(QString::fromLatin1(kPictureFolder) + name);
}

}  // namespace

int TMemAPI::currentRate() const {
  QMutexLocker guard(&m_d->m_modelLock);
  const long fs = storedValue(mem::kBackupCurrentFs, mem::kCurrentFs, 0);
  return fs >= 0 && fs < long(s_supportedFreqs.size()) ? int(fs) : kDefaultRate;
}

double TMemAPI::frequency() const {
  return s_supportedFreqs[size_t(currentRate())];
}

void TMemAPI::fillDisplayTables() {
  m_stringTables.clear();
  for (const memapi::display::TStringTableRef& table : memapi::display::stringTables())
    m_stringTables.insert(table.key, TTableInformationEntry{table.count, table.table});
}

const TTableInformationEntry* TMemAPI::tableEntry(int key) const {
  if (key == memapi::display::kShortTimes || key == memapi::display::kLongTimes)
    key = key * memapi::display::kRateKeyFactor + kRateKeyPart[size_t(currentRate())];
  const auto it = m_stringTables.constFind(key);
  return it == m_stringTables.constEnd() ? nullptr : &it.value();
}

const char* const* TMemAPI::stringTable(int table) const {
  // A key without a table has none: no other table stands in for it.
  const TTableInformationEntry* entry = tableEntry(table);
  return entry ? entry->table : nullptr;
}

int TMemAPI::maxStringIndex(int table) const {
  const TTableInformationEntry* entry = tableEntry(table);
  return entry ? entry->count : 0;
}

int TMemAPI::getDisplayStringForValue(int channel, int kind, QString& text, QPixmap& picture,
                                      int value, unsigned long flags) const {
  if (kind < kLastEffectKindBelow + 1 || kind > kFirstEffectKindAbove) {
    const int position = kind >= 0 ? (kind & 0xFF) : -kind - 101;
    const int unit = channel == kSelectedEffectUnit ? selectedEffectUnit() : channel;
    return getDisplayStringForEffectValue(unit, position, text, picture, value);
  }
  switch (kind) {
    case -1:
      text = QString::number(value / 10.0, 'f', 1) + QStringLiteral("dB");
      return 1;
    case -2:
      text = QString::asprintf("%dms", value);
      return 1;
    case -3:
      if (flags & kHardKneeFlag)
        text = value == 0 ? QStringLiteral("HARD") : QString::number(value);
      else
        text = QString::asprintf("%ddB", value + 1);
      return 1;
    case -4:
      text = QString::asprintf("%ddB", value);
      return 1;
    case -5:
    case -8:
      text = QString::asprintf("%s%d%%", value > 0 ? "+" : "", value);
      return 1;
    case -6:
      text = QString::asprintf("%0.1f", value / (frequency() / 10));
      return 1;
    case -7:
      text = QString::asprintf("%0.1fms", value / frequency());
      return 1;
    case -9:
      text = QString::number(value / 10.0, 'f', 1);
      return 1;
    case -10:
      text = QString::number(value);
      return 1;
    default:
      break;
  }
  const int key = kind == kFaderKind && channel >= kFirstMasterChannel &&
                          channel <= kLastMasterChannel
                      ? kMasterFaderKind
                      : kind;
  const TTableInformationEntry* entry = tableEntry(key);
  if (!entry) {
    text.clear();
    return 1;
  }
  // A value outside the table shows its label, the entry after the null.
  const int index = value < 0 || value >= entry->count ? entry->count + 1 : value;
  text = QString::fromLatin1(entry->table[index]);
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(int unit, int position, QString& text,
                                            QPixmap& picture, int value) const {
  mem::FX_PRMINFO record;
  int result = 0;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (m_effectDisp) result = m_effectDisp->GetParam(unit, position, &record, mem::kFxInfoAll);
  }
  if (result & (mem::kFxPicture0 | mem::kFxPicture100 | mem::kFxPicture200)) {
    const int number = value + ((result & mem::kFxPicture100)   ? 100
                                : (result & mem::kFxPicture200) ? 200
                                                                : 0);
    text = QString::asprintf("%03d.png", number);
    picture = effectPicture(text);
  } else if (result == mem::kFxSuccess) {
    text = QString::fromLatin1(record.text, int(strnlen(record.text, sizeof record.text)));
    if (position == kTempoPosition) text += QStringLiteral(" BPM");
  } else {
    text = QStringLiteral("INF");
  }
  text = text.simplified();
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(unsigned long global, unsigned long param, int unit,
                                            QString& text, QPixmap& picture, int value) const {
  text = QStringLiteral("None");
  std::optional<int> position;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    mem::FX_MEMAPI_ADR address{static_cast<uint32_t>(global), static_cast<uint32_t>(param)};
    mem::FX_ADR2POS positions{mem::kFxNoPos, mem::kFxNoPos};
    if (mem::fx_cnvAdrToDispPos(effectType(unit), &address, &positions) == 1)
      position = positions.first;
  }
  if (position) return getDisplayStringForEffectValue(unit, *position, text, picture, value);
  return 1;
}
