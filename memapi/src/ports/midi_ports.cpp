/*
 * Turns the accessor's map of plugs into a sorted C array of port entries and gives the memory
 * back. MIDIPorts fills an empty list with one heap array plus a separately allocated name per
 * entry; safe_release1 frees both and leaves the list ready to be filled again.
 */
#include <memapi/midi_ports.h>

#include <memapi/stream_utils.h>
#include <memapi/transport.h>

#include <platform/wide_string.h>

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

void TMIDITransport::MIDIPorts(IMIDIPortAccessor* accessor, bool output, tagMPPORTDATA* list) {
  // A list that still holds entries or a count is left untouched, so it must go through
  // safe_release1 before a second fill.
  if (!list || list->entries || list->count != 0 || !accessor) return;
  struct Port {
    QString order;  // key, "<;>", id: the texts the list is sorted by
    QString key;
    QUuid id;
  };
  std::vector<Port> ports;
  const QMap<QString, QUuid>& plugs = accessor->plugs(output);
  for (auto it = plugs.constBegin(); it != plugs.constEnd(); ++it)
    ports.push_back(
        {it.key() + QStringLiteral("<;>") + it.value().toString(), it.key(), it.value()});
  // The order is that of text, not of numbers: key "10;A" comes before "2;B".
  std::sort(ports.begin(), ports.end(),
            [](const Port& a, const Port& b) { return a.order < b.order; });
  // The list is as long as what was collected, whatever count the port object reports.
  if (ports.empty()) return;
  auto* entries = static_cast<tagMPPORTENTRY*>(std::calloc(ports.size(), sizeof(tagMPPORTENTRY)));
  if (!entries) return;
  for (size_t i = 0; i < ports.size(); ++i) {
    const QString& key = ports[i].key;
    // Only the first semicolon splits: "3;Port;A" gives cookie 3 and name "Port;A". A key without
    // one has an empty name, and a number that does not parse gives cookie 0.
    const qsizetype semicolon = key.indexOf(QLatin1Char(';'));
    const QString number = semicolon < 0 ? key : key.left(semicolon);
    const QString name = semicolon < 0 ? QString() : key.mid(semicolon + 1);
    entries[i].cookie = static_cast<std::uint32_t>(number.toInt());
    entries[i].id = QUuid2Guid(ports[i].id);
    entries[i].name = PrivateCreateOLEString(name);
  }
  list->entries = entries;
  list->count = static_cast<std::uint32_t>(ports.size());
}

unsigned short* PrivateCreateOLEString(const QString& s) {
  return platform::newWideString(QStringView(s).utf16(), static_cast<std::size_t>(s.size()));
}

void safe_release1(tagMPPORTDATA& list) {
  if (list.entries) {
    // The names go first, since their pointers live in the array freed next.
    for (std::uint32_t i = 0; i < list.count; ++i) std::free(list.entries[i].name);
    std::free(list.entries);
  }
  list.entries = nullptr;
  list.count = 0;
}
