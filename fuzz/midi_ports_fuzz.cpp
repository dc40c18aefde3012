// Turns any host port texts into the port lists of both directions: one line of the input is one
// port's text, its id made from its place. Every port gets one entry, each with its own id, the
// number in front of the first ';' as its cookie and the rest of the text as its name, in the
// ascending order of the texts; freeing the lists leaves them empty.
#include <memapi/midi_ports.h>
#include <memapi/stream_utils.h>
#include <memapi/transport.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

class TextPorts final : public IMIDIPortAccessor {
 public:
  int numberOfPlugs(bool output) const override { return int(plugs(output).size()); }
  const QMap<QString, QUuid>& plugs(bool output) const override {
    return output ? outputs : inputs;
  }
  QMap<QString, QUuid> inputs, outputs;
};

QString nameOf(const tagMPPORTENTRY& entry) {
  return entry.name ? QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.name)) : QString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const QList<QByteArray> lines =
      QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
  TextPorts ports;
  uint32_t n = 0;
  for (const QByteArray& line : lines) {
    const QUuid id(++n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Alternate lines are input and output ports.
    (n % 2 ? ports.inputs : ports.outputs).insert(QString::fromUtf8(line), id);
  }
  for (bool output : {false, true}) {
    const QMap<QString, QUuid>& given = ports.plugs(output);
    tagMPPORTDATA list{};
    TMIDITransport::MIDIPorts(&ports, output, &list);
    check(list.count == uint32_t(given.size()));
    check((list.count == 0) == (list.entries == nullptr));
    QSet<QUuid> seen;
    QString previous;
    for (uint32_t i = 0; i < list.count; ++i) {
      const tagMPPORTENTRY& entry = list.entries[i];
      const QUuid id = Guid2QUuid(entry.id);
      check(!seen.contains(id));
      seen.insert(id);
      // The entry is the port whose id it carries, split at its text's first ';'.
      const auto port = std::find(given.cbegin(), given.cend(), id);
      check(port != given.cend());
      const QString key = port.key();
      const qsizetype semicolon = key.indexOf(QLatin1Char(';'));
      // The name is a text ended by 0: a 0 inside the host's name ends it there.
      QString name = semicolon < 0 ? QString() : key.mid(semicolon + 1);
      if (const qsizetype end = name.indexOf(QChar(0)); end >= 0) name.truncate(end);
      check(nameOf(entry) == name);
      check(entry.cookie == uint32_t((semicolon < 0 ? key : key.left(semicolon)).toInt()));
      // In ascending order of the texts "key<;>id".
      const QString order = key + QStringLiteral("<;>") + id.toString();
      check(i == 0 || previous < order);
      previous = order;
    }
    safe_release1(list);
    check(list.count == 0 && list.entries == nullptr);
  }
  return 0;
}
