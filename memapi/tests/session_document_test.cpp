// The session document and the console file: the bytes of a fresh session, what each record of
// the console data is, round trips in both session modes, and the refusal of damaged or foreign
// documents without a change to the open one.
#include "session_fixture.h"

#include <memapi/prompter.h>
#include <memapi/transport.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>
#include <memory/smt_encoder.h>

#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using hubtest::TestMemAPI;
using sessiontest::hasRecord;
using sessiontest::load;
using sessiontest::records;
using sessiontest::save;
using sessiontest::snapshot;

using SessionDocumentTest = hubtest::HubFixture;

long check(TMemAPI& api, QByteArray bytes, int mode, QString* reason = nullptr) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  QString why;
  const long result = api.checkViaStream(s, mode, why);
  if (reason) *reason = why;
  return result;
}

QByteArray variantBytes(const QVariant& v) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  s << v;
  return bytes;
}

// The least console data a document can carry: one record, the plug-in card data.
QByteArray leastConsoleData() {
  mem::CSmtDataEncoder writer;
  EXPECT_TRUE(writer.Start(768, 0));
  EXPECT_EQ(writer.SetData(0xF0, 0, "x", 1), 1u);
  uint32_t size = 0;
  const uint8_t* bytes = writer.End(size);
  return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

// A document written by hand: header, UI section, console data and arrays.
struct Parts {
  QVariant header = QStringLiteral("Version;1.00;Console;Sorvik");
  QVariantList preferences;  // value, id, value, id, ...
  QByteArray windows = variantBytes(QVariant()).repeated(4);
  QByteArray container = leastConsoleData();
};

QByteArray compose(const Parts& p) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  s << p.header << QVariant() << QVariant() << QVariant(int(p.preferences.size() / 2));
  for (qsizetype i = 0; i + 1 < p.preferences.size(); i += 2)
    s << p.preferences[i] << qint32(p.preferences[i + 1].toInt());
  s << qint32(1) << qint32(3);
  s.writeRawData(p.windows.constData(), int(p.windows.size()));
  s << QVariant(QStringLiteral("Sorvik - Binary Data"));
  s.writeBytes(p.container.constData(), uint(p.container.size()));
  s << QVariant(QByteArray()) << QVariant(QByteArray()) << QVariant(QByteArray());
  return bytes;
}

TEST_F(SessionDocumentTest, TheEnvelopeOfAFreshSession) {
  std::unique_ptr<TMemAPIBasic> basic(MemAPIBasicInstance(nullptr));
  auto& api = static_cast<TMemAPI&>(*basic);
  const QByteArray document = save(api, 0);
  const QByteArray container = save(api, 1);
  const QByteArray head = QByteArray::fromHex(
      // "Version;1.00;Console;Sorvik"
      "00000003"
      "00000036"
      "00560065007200730069006f006e003b0031002e00300030003b0043006f006e0073006f006c0065003b0053"
      "006f007200760069006b"
      "00000000ffffffff"
      "00000000ffffffff"  // the two spare values
      "0000001000000000"  // no preference was set
      "00000000"
      "00000000"  // effect unit 0, channel 0
      "00000000ffffffff00000000ffffffff00000000ffffffff00000000ffffffff"  // no windows
      // "Sorvik - Binary Data"
      "00000003"
      "00000028"
      "0053006f007200760069006b0020002d002000420069006e00610072007900200044006100740061");
  const QByteArray tail = QByteArray::fromHex(
      "0000001dffffffff0000001dffffffff0000001dffffffff");  // card data, spare arrays
  ASSERT_GT(document.size(), head.size() + 4 + tail.size());
  EXPECT_EQ(document.left(head.size()).toHex(), head.toHex());
  EXPECT_EQ(document.mid(head.size(), 4).toHex(),
            QByteArray::number(qulonglong(container.size()), 16).rightJustified(8, '0'));
  EXPECT_EQ(document.mid(head.size() + 4, container.size()), container);
  EXPECT_EQ(document.mid(head.size() + 4 + container.size()).toHex(), tail.toHex());
  EXPECT_FALSE(api.documentDirty()) << "saving changes nothing";
}

TEST_F(SessionDocumentTest, TheConsoleDataRecords) {
  TestMemAPI api;
  mem::CSceneMemory* scenes = api.mixerMemory()->GetSceneMemory();
  ASSERT_EQ(scenes->Store(0, 0, 2, uint32_t(api.dirtyAllFlags())), mem::kOk);
  ASSERT_EQ(api.mixerMemory()->GetLibrary(1)->Store(0, 0, 3, uint32_t(api.dirtyAllFlags())),
            mem::kOk);
  ASSERT_EQ(api.mixerMemory()->GetLibrary(4)->Store(0, 0, 200, uint32_t(api.dirtyAllFlags())),
            mem::kOk);
  const auto list = records(save(api, 1));
  struct Case {
    int type, index;
    bool present;
  };
  const Case cases[] = {
      {0x50, 256, true},                     // setup memory, current data
      {0x10, 256, true},                     // the live scene
      {0x10, 1, true},                       // scene entry 2, less the offset of 1
      {0x10, 2, false},                      // empty scene slots are left out
      {0x35, 2, true},                       // channel library entry 3
      {0x31, 200, true},                     // the last EQ slot
      {0x37, 256, true}, {0x38, 256, true},  // the patch libraries' current data
      {0x41, 0, true},   {0x41, 3, true},    // user-defined layers 0-3
      {0x43, 7, true},   {0x44, 3, true},    // keys 0-7, assignable layers 0-3
      {0x60, 256, true}, {0x70, 256, true},  // program and control collections
      {0xF0, 0, false},                      // no plug-in card data
  };
  for (const auto& c : cases)
    EXPECT_EQ(hasRecord(list, c.type, c.index), c.present) << c.type << ":" << c.index;
  // The categories follow each other in their order: setup, scenes, the libraries, the
  // collections, the card.
  const std::vector<int> order = {0x50, 0x10, 0x31, 0x32, 0x33, 0x35, 0x34, 0x37,
                                  0x38, 0x41, 0x43, 0x44, 0x60, 0x70, 0xF0};
  std::vector<int> seen;
  for (const auto& [type, index, length] : list)
    if (seen.empty() || seen.back() != type) seen.push_back(type);
  std::vector<int> expected;
  for (int type : order)
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) expected.push_back(type);
  EXPECT_EQ(seen, expected);
  EXPECT_GE(seen.size(), 8u);
  api.pluginEffectCardData() = "card";
  EXPECT_TRUE(hasRecord(records(save(api, 1)), 0xF0, 0));
  // Card data larger than the first buffer for an entry are carried whole.
  api.pluginEffectCardData() = QByteArray(70000, 'c');
  bool whole = false;
  for (const auto& [type, index, length] : records(save(api, 1)))
    if (type == 0xF0) whole = length == 70000;
  EXPECT_TRUE(whole);
}

class SessionRoundTrip : public hubtest::HubFixture {
 protected:
  // The state a session carries, set away from the defaults.
  void prepare() {
    TSystemPreferences& prefs = api.preferences();
    QVariant v = 5;
    (void)prefs.setProperty(1, v);
    v = 0;
    (void)prefs.setProperty(3, v);
    v = 1;
    (void)prefs.setProperty(12, v);
    v = QStringLiteral("Studio In");
    (void)prefs.setProperty(13, v);
    v = QUuid(0x11111111, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1).toString();
    (void)prefs.setProperty(9, v);
    v = QUuid(0x22222222, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2).toString();
    (void)prefs.setProperty(10, v);
    ASSERT_EQ(api.setIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 2,
                              api.dirtyAllFlags(), kPostNone),
              0);
    api.setCurrentChannel(37);
    api.m_spare1 = QStringLiteral("kept");
    api.pluginEffectCardData() = "card bytes";
    api.m_spareArray1 = "first spare";
    api.m_spareArray2 = "second spare";
    // Two windows, as the UI state recorded them.
    QByteArray windows;
    {
      QDataStream s(&windows, QIODevice::WriteOnly);
      memapi::pinDocumentStream(s);
      s << QVariant(QStringLiteral("23")) << QVariant(QRect(0, 0, 996, 716)) << QVariant(4)
        << QVariant(1);
      s << QVariant(QStringLiteral("25")) << QVariant(QRect(30, 40, 500, 400)) << QVariant(2)
        << QVariant();
      s << QVariant() << QVariant() << QVariant() << QVariant();
    }
    QBuffer buffer(&windows);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    memapi::pinDocumentStream(in);
    ASSERT_EQ(api.uiState().loadViaStream(in), 0);
    ASSERT_EQ(sessiontest::storeLibraryEntries(api), 16);  // two slots of each library
    ASSERT_EQ(
        api.setIndParam(mem::kInputFader, mem::kFader, 4, 700, api.dirtyAllFlags(), kPostNone), 0);
    // The factory scene as a delivered scene: delivering it once settles what delivery derives,
    // so that the live scene reads back the same after a load.
    TGetSetDataInterface& scenes = *api.libMapper(false)->value('m')->accessor();
    std::vector<uint8_t> block(size_t(scenes.getDataInfo(true, 0, 256)));
    unsigned long size = block.size();
    ASSERT_EQ(scenes.getData(true, 0, 0, block.data(), size, 256, true), 0);
    ASSERT_EQ(scenes.setData(true, 0, 0, block.data(), size, true), 0);
  }

  // Another state over it: the model's defaults, other preferences and ports, no windows.
  void overwrite() {
    api.eraseCurrentDocument();
    TSystemPreferences& prefs = api.preferences();
    QVariant v = 2;
    (void)prefs.setProperty(1, v);
    v = 1;
    (void)prefs.setProperty(3, v);
    v = 0;
    (void)prefs.setProperty(12, v);
    v = QStringLiteral("Other In");
    (void)prefs.setProperty(13, v);
    v = QUuid(0x33333333, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3).toString();
    (void)prefs.setProperty(9, v);
    v = QUuid(0x44444444, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4).toString();
    (void)prefs.setProperty(10, v);
    api.uiState().initUIState();
    api.pluginEffectCardData().clear();
    api.m_spareArray1.clear();
    api.m_spareArray2.clear();
  }

  TestMemAPI api;
};

TEST_F(SessionRoundTrip, ASessionFileRestoresAllButThePorts) {
  prepare();
  const sessiontest::Snapshot before = snapshot(api);
  const QByteArray document = save(api, 0);
  overwrite();
  ASSERT_NE(snapshot(api).console, before.console);

  ASSERT_EQ(load(api, document, 0), memapi::kResultOk);
  const sessiontest::Snapshot after = snapshot(api);
  EXPECT_EQ(after.console, before.console) << "every entry above the presets";
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 4, 0), 700);
  EXPECT_EQ(after.effectUnit, 2);
  EXPECT_EQ(after.channel, 37);
  EXPECT_EQ(after.windows, before.windows);
  EXPECT_EQ(api.uiState().records().size(), 2u);
  EXPECT_EQ(api.m_spare1, "kept");
  EXPECT_EQ(after.card, "card bytes");
  EXPECT_EQ(api.m_spareArray1, "first spare");
  EXPECT_EQ(api.m_spareArray2, "second spare");
  const TSystemPreferences& prefs = api.preferences();
  EXPECT_EQ(prefs.getProperty(1).toInt(), 5);
  EXPECT_EQ(prefs.getProperty(3).toInt(), 0);
  EXPECT_EQ(prefs.getProperty(13).toString(), "Studio In");
  EXPECT_EQ(prefs.getGUID(false), QUuid(0x33333333, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3))
      << "the ports in use stay";
  EXPECT_EQ(prefs.getGUID(true), QUuid(0x44444444, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4));
  EXPECT_EQ(after.flags, before.flags);
  EXPECT_EQ(after.device, 5);

  // An editor that never chose its ports takes none from the file either.
  TestMemAPI fresh;
  ASSERT_EQ(load(fresh, document, 0), memapi::kResultOk);
  for (int port : {int(TSystemPreferences::kInputPortId), int(TSystemPreferences::kOutputPortId)})
    EXPECT_FALSE(fresh.preferences().hasProperty(port)) << port;
  EXPECT_TRUE(fresh.preferences().getGUID(true).isNull());
  EXPECT_TRUE(fresh.preferences().getGUID(false).isNull());
}

// A session saved without plug-in card data leaves none of the open document's behind.
TEST_F(SessionRoundTrip, ASessionWithoutCardDataLeavesNoneBehind) {
  prepare();
  api.pluginEffectCardData().clear();
  const QByteArray document = save(api, 0);
  api.pluginEffectCardData() = "the open document's card";
  ASSERT_EQ(load(api, document, 0), memapi::kResultOk);
  EXPECT_TRUE(api.pluginEffectCardData().isEmpty());
}

TEST_F(SessionRoundTrip, TheHostsSessionRestoresThePortsToo) {
  prepare();
  auto* link = new TCapturingTransport;
  api.assignTransport(link);
  const sessiontest::Snapshot before = snapshot(api);
  const QByteArray document = save(api, -1);
  overwrite();
  ASSERT_EQ(load(api, document, -1), memapi::kResultOk);
  EXPECT_EQ(snapshot(api).preferences, before.preferences);
  EXPECT_EQ(link->selectedInput(), QUuid(0x11111111, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(link->selectedOutput(), QUuid(0x22222222, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
}

// The UI section alone, read back, opens the ports it names.
TEST_F(SessionRoundTrip, TheUiSectionAloneOpensItsPorts) {
  prepare();
  QByteArray section;
  {
    QDataStream s(&section, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api.saveLoadUIstate(s, true, false), memapi::kResultOk);
  }
  auto* link = new TCapturingTransport;
  api.assignTransport(link);
  QDataStream in(section);
  memapi::pinDocumentStream(in);
  ASSERT_EQ(api.saveLoadUIstate(in, false, false), memapi::kResultOk);
  EXPECT_EQ(link->selectedInput(), QUuid(0x11111111, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(link->selectedOutput(), QUuid(0x22222222, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
}

TEST_F(SessionRoundTrip, AConsoleFileCarriesTheConsoleDataAlone) {
  prepare();
  const QByteArray console = save(api, 1);
  overwrite();
  const sessiontest::Snapshot erased = snapshot(api);
  ASSERT_EQ(load(api, console, 1), memapi::kResultOk);
  const sessiontest::Snapshot after = snapshot(api);
  EXPECT_EQ(after.console, console);
  EXPECT_EQ(after.preferences, erased.preferences);
  EXPECT_EQ(after.windows, erased.windows);
}

// The console data section alone, as a session carries it: its label, then the container.
TEST_F(SessionRoundTrip, TheConsoleDataSectionAloneComesBack) {
  prepare();
  const QByteArray section = save(api, 2);
  const QByteArray before = snapshot(api).console;
  overwrite();
  ASSERT_NE(snapshot(api).console, before);
  EXPECT_EQ(check(api, section, 2), memapi::kResultOk);
  ASSERT_EQ(load(api, section, 2), memapi::kResultOk);
  EXPECT_EQ(snapshot(api).console, before);
}

// The UI section alone, cut anywhere: either what it held before the window records came
// whole, or it is refused and nothing of it is taken.
TEST_F(SessionRoundTrip, AUiSectionCutShortIsTakenWholeOrNotAtAll) {
  prepare();
  api.m_spare1 = QStringLiteral("from the file");
  QByteArray section;
  {
    QDataStream s(&section, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api.saveLoadUIstate(s, true, false), memapi::kResultOk);
  }
  TestMemAPI target;
  target.m_spare1 = QStringLiteral("open");
  target.setCurrentChannel(5);
  int refused = 0;
  for (qsizetype n = 1; n < section.size(); ++n) {
    SCOPED_TRACE(n);
    target.m_spare1 = QStringLiteral("open");
    target.setCurrentChannel(5);
    const int unit = target.selectedEffectUnit();
    QDataStream in(section.left(n));
    memapi::pinDocumentStream(in);
    if (target.saveLoadUIstate(in, false, false) == memapi::kResultOk) {
      EXPECT_EQ(target.m_spare1, "from the file");
      EXPECT_EQ(target.currentChannel(), 37);
      EXPECT_EQ(target.selectedEffectUnit(), 2);
    } else {
      ++refused;
      EXPECT_EQ(target.m_spare1, "open");
      EXPECT_EQ(target.currentChannel(), 5);
      EXPECT_EQ(target.selectedEffectUnit(), unit);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(SessionDocumentTest, HeadersOfOtherVersionsAndConsolesAreRefused) {
  TestMemAPI source;
  const QByteArray container = save(source, 1);
  struct Case {
    const char* header;
    long result;
  };
  const Case cases[] = {
      {"Version;1.00;Console;Sorvik", memapi::kResultOk},
      {"Version;0.99;Console;Sorvik", memapi::kResultFailure},
      {"Version;1.50;Console;Sorvik", memapi::kResultFailure},  // newer than this module reads
      {"Version;0.90;Console;Sorvik", memapi::kResultFailure},
      {"Version;1.00", memapi::kResultFailure},
      {"Version;1.00;Console;Other", memapi::kResultFailure},
  };
  for (const auto& c : cases) {
    TestMemAPI api;
    QVariant v = 7;
    (void)api.preferences().setProperty(1, v);
    const sessiontest::Snapshot before = snapshot(api);
    Parts parts;
    parts.header = QString::fromLatin1(c.header);
    parts.preferences = {QVariant(2), QVariant(1)};
    parts.container = container;
    EXPECT_EQ(load(api, compose(parts), 0), c.result) << c.header;
    if (c.result != memapi::kResultOk) {
      EXPECT_EQ(snapshot(api), before) << c.header;
    }
  }
  // A header that is no text, even one whose bytes spell a good header.
  for (const QVariant& header : {QVariant(12), QVariant(QByteArray("Version;1.00;Console;Sorvik"))}) {
    TestMemAPI api;
    Parts parts;
    parts.header = header;
    parts.preferences = {QVariant(2), QVariant(1)};
    parts.container = container;
    EXPECT_EQ(load(api, compose(parts), 0), memapi::kResultFailure) << header.typeName();
  }
}

TEST_F(SessionDocumentTest, ADamagedDocumentChangesNothing) {
  TestMemAPI source;
  sessiontest::storeLibraryEntries(source);
  QVariant v = 3;
  (void)source.preferences().setProperty(1, v);
  const QByteArray document = save(source, 0);
  const QByteArray console = save(source, 1);

  TestMemAPI api;
  const sessiontest::Snapshot before = snapshot(api);
  // Cut anywhere in the envelope, or at steps through the console data: refused.
  std::vector<qsizetype> cuts;
  for (qsizetype n = 0; n < document.size(); ++n)
    if (n < 400 || n > document.size() - 64 || n % 997 == 0) cuts.push_back(n);
  for (qsizetype n : cuts) {
    ASSERT_EQ(load(api, document.left(n), 0), memapi::kResultFailure) << n;
    ASSERT_EQ(check(api, document.left(n), 0), memapi::kResultFailure) << n;
  }
  EXPECT_EQ(snapshot(api), before);

  // A container whose outer record is damaged, or that is not a container of the module's
  // files, in a session document and as a console file.
  struct Damage {
    const char* what;
    QByteArray container;
  };
  QByteArray badHeader = console;
  badHeader[0] = 9;
  QByteArray otherId = console;
  otherId[15] = char(0x01);  // file id 769
  QByteArray plainFile = QByteArray::fromHex(
      "010000000000000801003500000103000200000000000008000500000000002003010000000000046162"
      "6300");
  const Damage damages[] = {
      {"a damaged outer record", badHeader},
      {"another file id", otherId},
      {"a library file, not a container", plainFile},
      {"garbage", QByteArray("not a container at all")},
  };
  for (const auto& d : damages) {
    Parts parts;
    parts.container = d.container;
    EXPECT_EQ(load(api, compose(parts), 0), memapi::kResultFailure) << d.what;
    EXPECT_EQ(load(api, d.container, 1), memapi::kResultFailure) << d.what;
    EXPECT_EQ(snapshot(api), before) << d.what;
  }
}

// A session whose console data hold an entry the model refuses is refused with the reason that
// names the entry, not the general one.
TEST_F(SessionDocumentTest, ARefusedEntryIsNamedInTheReason) {
  mem::CSmtDataEncoder writer;
  ASSERT_TRUE(writer.Start(768, 0));
  ASSERT_EQ(writer.SetData(0x31, 41, "bad", 3), 3u);  // EQ library slot 41, three bytes
  uint32_t size = 0;
  const uint8_t* bytes = writer.End(size);
  ASSERT_NE(bytes, nullptr);
  Parts parts;
  parts.container = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
  TestMemAPI api;
  QString reason;
  EXPECT_EQ(check(api, compose(parts), 0, &reason), memapi::kResultFailure);
  EXPECT_TRUE(reason.contains("entry 41 of the EQ Library")) << reason.toStdString();
}

TEST_F(SessionDocumentTest, CountsThatRunPastTheDocumentAreRefused) {
  TestMemAPI api;
  const sessiontest::Snapshot before = snapshot(api);
  // A preference count of a billion with two pairs behind it.
  Parts parts;
  parts.preferences = {QVariant(1), QVariant(2), QVariant(0), QVariant(3)};
  QByteArray document = compose(parts);
  const QByteArray count = variantBytes(QVariant(2));
  const qsizetype at = document.indexOf(count, 60);
  ASSERT_GT(at, 0);
  document.replace(at, count.size(), variantBytes(QVariant(1000000000)));
  EXPECT_EQ(load(api, document, 0), memapi::kResultFailure);
  // Window records without their terminator run into the console data: refused.
  Parts open;
  open.windows = variantBytes(QStringLiteral("23")) + variantBytes(QRect()) +
                 variantBytes(QVariant()) + variantBytes(QVariant());
  EXPECT_EQ(load(api, compose(open), 0), memapi::kResultFailure);
  EXPECT_EQ(snapshot(api), before);
}

// Scene 5 as a fresh model stores it.
std::vector<uint8_t> storedScene5() {
  TestMemAPI source;
  mem::CSceneMemory* scenes = source.mixerMemory()->GetSceneMemory();
  EXPECT_EQ(scenes->Store(0, 0, 5, uint32_t(source.dirtyAllFlags())), mem::kOk);
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(scenes->GetDataInfo(5, address, size), mem::kOk);
  return std::vector<uint8_t>(address, address + size);
}

TEST_F(SessionDocumentTest, RecordsOutsideTheDocumentRangesAreSkipped) {
  const std::vector<uint8_t> block = storedScene5();
  ASSERT_FALSE(block.empty());
  const auto size = uint32_t(block.size());

  // Scene records 4 (entry 5) and 100 (entry 101, which documents never carry).
  // Before them an automix record, of a kind no category of the documents has.
  mem::CSmtDataEncoder writer;
  ASSERT_TRUE(writer.Start(768, 0));
  ASSERT_EQ(writer.SetData(0x20, 1, "automix", 7), 7u);
  ASSERT_EQ(writer.SetData(0x10, 4, block.data(), size), size);
  ASSERT_EQ(writer.SetData(0x10, 100, block.data(), size), size);
  uint32_t length = 0;
  const uint8_t* bytes = writer.End(length);
  const QByteArray container(reinterpret_cast<const char*>(bytes), qsizetype(length));

  TestMemAPI api;
  mem::CSceneMemory* scenes = api.mixerMemory()->GetSceneMemory();
  ASSERT_FALSE(scenes->HasValidData(101));
  ASSERT_EQ(load(api, container, 1), memapi::kResultOk);
  EXPECT_TRUE(scenes->HasValidData(5));
  EXPECT_FALSE(scenes->HasValidData(101));
}

// Console data of another editor's files, or behind a stream that has already failed, are not
// taken, however sound their records.
TEST_F(SessionDocumentTest, ConsoleDataOfAnotherEditorOrAFailedStreamAreRefused) {
  const std::vector<uint8_t> block = storedScene5();
  ASSERT_FALSE(block.empty());
  const auto size = uint32_t(block.size());
  const auto container = [&](uint16_t fileId) {
    mem::CSmtDataEncoder writer;
    EXPECT_TRUE(writer.Start(fileId, 0));
    EXPECT_EQ(writer.SetData(0x10, 4, block.data(), size), size);  // scene 5
    uint32_t length = 0;
    const uint8_t* bytes = writer.End(length);
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(length));
  };

  TestMemAPI api;
  mem::CSceneMemory* scenes = api.mixerMemory()->GetSceneMemory();
  EXPECT_EQ(load(api, container(769), 1), memapi::kResultFailure);
  EXPECT_FALSE(scenes->HasValidData(5));

  const QByteArray console = container(768);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    QByteArray bytes = console;
    if (mode == 2) {
      bytes.clear();
      QDataStream w(&bytes, QIODevice::WriteOnly);
      memapi::pinDocumentStream(w);
      w << QVariant(QStringLiteral("Sorvik - Binary Data"));
      w.writeBytes(console.constData(), uint(console.size()));
    }
    for (bool loading : {false, true}) {
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::ReadOnly);
      QDataStream in(&buffer);
      memapi::pinDocumentStream(in);
      in.setStatus(QDataStream::ReadCorruptData);
      QString reason;
      EXPECT_EQ(loading ? api.loadViaStream(in, mode) : api.checkViaStream(in, mode, reason),
                memapi::kResultFailure);
      EXPECT_FALSE(scenes->HasValidData(5));
    }
  }
  // The same data of this editor's files, on a sound stream, load.
  EXPECT_EQ(load(api, console, 1), memapi::kResultOk);
  EXPECT_TRUE(scenes->HasValidData(5));
}

TEST_F(SessionDocumentTest, LoadedPreferencesAndTheirMirrorsAgree) {
  TestMemAPI api;
  TSystemPreferences& prefs = api.preferences();
  QVariant v = 0;
  (void)prefs.setProperty(2, v);  // bit 0 off
  v = 9;
  (void)prefs.setProperty(1, v);
  ASSERT_EQ(prefs.flags() & 1, 0);
  // A document that sets sound mode and window control, and leaves 1 and 2 unset.
  api.InitDocument();
  Parts parts;
  parts.preferences = {QVariant(1),  QVariant(12), QVariant(0),
                       QVariant(11), QVariant(99), QVariant(1)};  // a device number out of range
  ASSERT_EQ(load(api, compose(parts), 0), memapi::kResultOk);
  EXPECT_EQ(prefs.getProperty(2).toInt(), 1);
  EXPECT_EQ(prefs.flags(), 0x2F) << "the mirrors follow the loaded values and the defaults";
  EXPECT_EQ(prefs.deviceNumber(), 0);
  EXPECT_FALSE(prefs.hasProperty(1));
  EXPECT_FALSE(api.documentDirty());
}

TEST_F(SessionDocumentTest, ModesOutsideTheDocumentsAreRefused) {
  TestMemAPI api;
  long result = 0;
  // Nor are the bytes of a document checked or read under such a mode.
  const QByteArray section = save(api, 2);
  for (int mode : {-2, 3, 7}) {
    EXPECT_TRUE(save(api, mode, &result).isEmpty()) << mode;
    EXPECT_EQ(result, memapi::kResultFailure) << mode;
    EXPECT_EQ(load(api, QByteArray("x"), mode), memapi::kResultFailure) << mode;
    EXPECT_EQ(check(api, section, mode), memapi::kResultFailure) << mode;
    EXPECT_EQ(load(api, section, mode), memapi::kResultFailure) << mode;
  }
}

}  // namespace
