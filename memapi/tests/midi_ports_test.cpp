// The MIDI port listing of the system setup dialog: the host's port list sorted by key text, the
// port number and name of each key, ids in their host form, and the ownership of what is filled.
#include <memapi/midi_ports.h>

#include <memapi/stream_utils.h>
#include <memapi/transport.h>

#include <gtest/gtest.h>

namespace {

// A port object with fixed ports; its count may disagree with its list.
class FixedPorts final : public IMIDIPortAccessor {
 public:
  int numberOfPlugs(bool output) const override { return output ? claimedOutputs : 0; }
  const QMap<QString, QUuid>& plugs(bool output) const override { return output ? outputs : inputs; }
  QMap<QString, QUuid> inputs, outputs;
  int claimedOutputs = 0;
};

QString nameOf(const tagMPPORTENTRY& entry) {
  return entry.name ? QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.name)) : QString();
}

TEST(MidiPorts, SortedAsTextsWithNumberAndName) {
  FixedPorts ports;
  const QUuid a(0xa, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), b(0xb, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
  const QUuid c(0xc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3), d(0xd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4);
  const QUuid e(0xe, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5);
  // A name keeps every ';' and "<;>" behind the first ';'.
  ports.outputs = {
      {"2;A", a}, {"10;B", b}, {"3;Desk;Port 1", c}, {"4;Odd<;>Name", e}, {"noport", d}};
  ports.claimedOutputs = 2;  // the list is sized by what is there, not by this count
  tagMPPORTDATA list{};
  TMIDITransport::MIDIPorts(&ports, true, &list);
  ASSERT_EQ(list.count, 5u);
  ASSERT_NE(list.entries, nullptr);
  struct Expected {
    std::uint32_t number;
    const char* name;
    QUuid id;
  };
  const Expected expected[] = {
      {10, "B", b}, {2, "A", a}, {3, "Desk;Port 1", c}, {4, "Odd<;>Name", e}, {0, "", d}};
  for (std::uint32_t i = 0; i < list.count; ++i) {
    EXPECT_EQ(list.entries[i].cookie, expected[i].number) << i;
    EXPECT_EQ(nameOf(list.entries[i]), QString::fromLatin1(expected[i].name)) << i;
    EXPECT_EQ(Guid2QUuid(list.entries[i].id), expected[i].id) << i;
  }
  // A list that has entries is left as it is.
  tagMPPORTENTRY* first = list.entries;
  ports.outputs.clear();
  TMIDITransport::MIDIPorts(&ports, true, &list);
  EXPECT_EQ(list.entries, first);
  EXPECT_EQ(list.count, 5u);
  safe_release1(list);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.entries, nullptr);
}

TEST(MidiPorts, NoPortsNoAccessor) {
  FixedPorts ports;
  tagMPPORTDATA list{};
  TMIDITransport::MIDIPorts(&ports, false, &list);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.entries, nullptr);
  TMIDITransport::MIDIPorts(nullptr, true, &list);
  EXPECT_EQ(list.count, 0u);
  safe_release1(list);  // nothing to free
}

TEST(MidiPorts, OleStrings) {
  unsigned short* copy = PrivateCreateOLEString(QStringLiteral("Pörts"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(copy)), "Pörts");
  EXPECT_EQ(copy[5], 0);
  std::free(copy);
  copy = PrivateCreateOLEString(QString());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy[0], 0);
  std::free(copy);
}

}  // namespace
