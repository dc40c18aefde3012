/*
 * Turns title strings into entries and connects the lines of a strip with the console parameters
 * that hold their names. Lines are numbered straight through the entries by their counts;
 * mapToMemAPI finds the entry and channel of a line, and GetChannelName and SetChannelName then
 * move the name one character per parameter. Observer registration walks the same entries, so a
 * strip hears of changes to the names it shows.
 */
#include "title_list.h"

#include "cell_table.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/named_address.h>
#include <memapi/numbering.h>

#include <memory/element_ids.h>

#include <array>

namespace {

constexpr int kMinFields = 3;
constexpr int kNameFields = 7;
constexpr int kLatin1Limit = 256;
constexpr int kBlank = 32;

const std::array<const char*, 8> s_surr8 = {"L", "R", "Ls", "Rs", "C", "SW", "Ls2", "Rs2"};
const std::array<const char*, 7> s_mmx7 = {"L", "R", "Ls", "Rs", "C", "Bs", "LFE"};

int kindOf(const QString& keyword) {
  if (keyword == QLatin1String("LR")) return MatrixTitleElement::kLR;
  if (keyword == QLatin1String("NUMLR")) return MatrixTitleElement::kNumLR;
  if (keyword == QLatin1String("SURR8")) return MatrixTitleElement::kSurr8;
  if (keyword == QLatin1String("MMX7")) return MatrixTitleElement::kMmx7;
  return MatrixTitleElement::kNum;
}

// The elements whose two channels of a stereo pair share one name.
int nameChannel(int element, int channel) {
  // For these elements channels 6 and 7 both give 3. Reading and writing both go through here, so
  // they reach the same name.
  if (element == mem::kMatrixModuleName || element == mem::kStereoOutModuleName ||
      element == mem::kStereoInChannelName)
    return channel / 2;
  return channel;
}

// Visits every observer key of the names the entries show.
template <typename Fn>
void forEachTitleKey(TMemAPIBasic& api, const MatrixTitleList& titles, Fn fn) {
  for (const MatrixTitleElement& t : titles) {
    // Entries without a resolved address keep element -1 and have nothing to observe.
    if (t.element < 0 || t.channelStart < 0 || t.paramStart < 0) continue;
    // Covers all parameters of the element, not just the length characters from paramStart. An
    // entry with channel start 8, count 4 and an element of 16 parameters gives 64 keys, for
    // channels 8 to 11.
    const int params = api.getNumParams(static_cast<unsigned long>(t.element));
    for (int ch = t.channelStart; ch < t.channelStart + t.count; ++ch)
      for (int p = 0; p < params; ++p)
        fn(memapi::buildUniqueKey(static_cast<uint32_t>(t.element), p, static_cast<uint32_t>(ch)));
  }
}

}  // namespace

bool resolveAddress(const QString& address, int& global, int& param) {
  memapi::ProxyAddress parsed;
  const QByteArray text = address.toLatin1();
  memapi::parseSymbolicAddress(parsed, text.constData());
  if (parsed.records.empty() || parsed.first.type == 0) return false;
  const std::optional<int> g = memapi::translateElementIndex(parsed.first.type, parsed.first.element);
  if (!g || parsed.first.param < 0) return false;
  // Set only after everything has resolved; on failure the caller's values stay untouched.
  global = *g;
  param = parsed.first.param;
  return true;
}

void parseTitleStringList(TMemAPIBasic* api, const QStringList& entries, MatrixTitleList& out) {
  if (!api) return;
  out.clear();
  for (const QString& entry : entries) {
    // Dropping empty fields moves the later ones forward: ";4;NUM" yields two fields and is
    // skipped, so an entry cannot have an empty label.
    const QStringList f = entry.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (f.size() < kMinFields) continue;
    MatrixTitleElement t;
    t.label = f[0];
    t.count = TCellTable::number(f[1]);
    t.kind = kindOf(f[2]);
    if (f.size() >= kNameFields) {
      t.channelStart = TCellTable::number(f[3]);
      int global = -1, param = -1;
      // If the address does not resolve, the entry is still appended, with element -1. Its lines
      // keep their labels but have no names, and the lines of later entries keep their numbers.
      if (resolveAddress(f[4], global, param)) {
        t.element = global;
        t.paramStart = param;
      }
      t.length = TCellTable::number(f[5]);
      t.flag = TCellTable::number(f[6]);
    }
    out.append(t);
  }
}

void createDynamicStringList(TMemAPIBasic* api, int id, QStringList& list) {
  list.clear();
  if (api && id >= 1) (void)api->stringTable(id, list);
}

void mapToMemAPI(const MatrixTitleList& titles, unsigned i, int* element, int* paramStart,
                 int* length, int* channel) {
  int base = 0;
  for (const MatrixTitleElement& t : titles) {
    if (int(i) >= base && int(i) < base + t.count) {
      if (element) *element = t.element;
      if (paramStart) *paramStart = t.paramStart;
      if (length) *length = t.length;
      if (channel) *channel = int(i) - base + t.channelStart;
      return;
    }
    base += t.count;
  }
  if (element) *element = -1;
  if (paramStart) *paramStart = -1;
  if (length) *length = 0;
  if (channel) *channel = 0;
}

QString GetChannelName(TMemAPIBasic* api, int element, int paramStart, int length, int channel) {
  if (!api) return QString();
  const int ch = nameChannel(element, channel);
  QString name(qMax(0, length), QLatin1Char(' '));
  for (int k = 0; k < length; ++k) {
    const long code = api->getIndParam(static_cast<unsigned long>(element),
                                       static_cast<unsigned long>(paramStart + k), ch, 0);
    name[k] = QChar(static_cast<char16_t>(code >= 0 && code < kLatin1Limit ? code : 0));
  }
  // Only blanks at the end are cut, so "KICK" in 8 parameters comes back with 4 characters. A zero
  // character is not a blank and stops the trimming.
  qsizetype end = name.size();
  while (end > 0 && name[end - 1] == QLatin1Char(' ')) --end;
  name.truncate(end);
  return name;
}

void SetChannelName(TMemAPIBasic* api, int element, int paramStart, int length, int channel,
                    const QString& name) {
  if (!api) return;
  const int ch = nameChannel(element, channel);
  for (int k = 0; k < length; ++k) {
    // Positions past the end of the name are written as blanks, or the tail of a longer old name
    // would remain. "VOX" with length 6 sends three letters and three blanks; characters beyond
    // length are not written.
    long code = kBlank;
    if (k < name.size()) {
      const char16_t u = name[k].unicode();
      code = u < kLatin1Limit ? u : 0;
    }
    (void)api->setIndParam(element, paramStart + k, ch, code, api->dirtyAllFlags(),
                           kPostToConsole);
  }
}

void regist_title_helper(TMemAPIBasic* api, const MatrixTitleList& titles, TMemProxyBasic* proxy) {
  if (!api) return;
  forEachTitleKey(*api, titles, [&](unsigned long key) { api->registerObserver(proxy, key); });
}

void unregist_title_helper(TMemAPIBasic* api, const MatrixTitleList& titles,
                           TMemProxyBasic* proxy) {
  if (!api) return;
  // The keys are rebuilt from the list, not stored, so it must hold the same entries as at
  // registration.
  forEachTitleKey(*api, titles, [&](unsigned long key) { api->unregisterObserver(proxy, key); });
}

QString lineLabel(TMemAPIBasic* api, const MatrixTitleElement& entry, int i, int pairMode0,
                  int pairMode1, bool columnTitles) {
  // In the column strip every kind but "LR" is treated as a plain number, and so also follows the
  // pairing flag below.
  switch (columnTitles && entry.kind != MatrixTitleElement::kLR ? MatrixTitleElement::kNum
                                                                : entry.kind) {
    case MatrixTitleElement::kLR:
      return QLatin1String(i % 2 == 0 ? "L" : "R");
    case MatrixTitleElement::kNumLR:
      // Two lines share a number: i = 4 gives "3L" and i = 5 gives "3R".
      return QString::number(i / 2 + 1) + QLatin1String(i % 2 == 0 ? "L" : "R");
    case MatrixTitleElement::kSurr8:
      return QLatin1String(s_surr8[size_t(i % 8)]);
    case MatrixTitleElement::kMmx7:
      return QLatin1String(s_mmx7[size_t(i % 7)]);
    default:
      break;
  }
  // i counts within the entry, so numbering starts again with each entry. The translated channel
  // counts from 0, hence the + 1.
  if (entry.flag != 0 && api) return QString::number(api->translatePairCh(i, false, pairMode0, pairMode1) + 1);
  return QString::number(i + 1);
}

int lineCount(const MatrixTitleList& titles) {
  int n = 0;
  for (const MatrixTitleElement& t : titles) n += t.count;
  return n;
}
