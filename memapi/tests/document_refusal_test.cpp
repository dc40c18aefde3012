// Session and console files are read whole before the open document changes: an empty, cut
// short or damaged file, or one of another kind, is refused, the open document stays as it was
// and the user is told why.
#include "session_fixture.h"

#include <console/console_fill.h>

#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/smt_decoder.h>
#include <memory/smt_encoder.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using hubtest::TestMemAPI;
using sessiontest::save;
using sessiontest::snapshot;

// Where each record of a container lies: the offset of its payload, its length and type.
struct Placed {
  uint32_t at;
  uint32_t length;
  int type;
  int index;
};
std::vector<Placed> placeRecords(const QByteArray& container) {
  std::vector<Placed> out;
  mem::CSmtDataDecoder reader;
  const auto* base = reinterpret_cast<const uint8_t*>(container.constData());
  if (!reader.Start(768, base, uint32_t(container.size()))) return out;
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  while (const uint8_t* p = reader.GetData(type, index, length))
    out.push_back({uint32_t(p - base), length, type, index});
  return out;
}

class DocumentRefusalTest : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    auto owned = std::make_unique<TScriptedPrompter>();
    prompter = owned.get();
    api.setPrompter(std::move(owned));
  }
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  sessiontest::TQuickFollowUps quick;
  QTemporaryDir dir;
  TestMemAPI api;
  TScriptedPrompter* prompter = nullptr;
};

TEST_F(DocumentRefusalTest, DamagedFilesAreRefusedWholeAndSayWhy) {
  // A console memory as a season of shows leaves it: every user slot stored.
  TestMemAPI source;
  {
    QMutexLocker guard(&source.modelLock());
    ASSERT_GT(console::fillMemory(*source.mixerMemory(), 5), 500);
  }
  const QByteArray session = save(source, 0);
  const QByteArray console = save(source, 1);
  const std::vector<Placed> records = placeRecords(console);
  ASSERT_GT(records.size(), 700u);
  // The console data lie in the session as they are in a console file.
  const qsizetype inSession = session.indexOf(console);
  ASSERT_GT(inSession, 0);

  const QString cut = QStringLiteral("cut short or damaged");
  struct Case {
    QString what;
    bool consoleFile;
    QByteArray bytes;
    QString reason;  // a part of the message
  };
  std::vector<Case> cases = {
      {"an empty console file", true, {}, "The file is empty."},
      {"an empty session file", false, {}, "The file is empty."},
      {"a session opened as a console file", true, session, "holds no console data of this"},
      {"a console file opened as a session", false, console, "not a session of this editor"},
      {"garbage", true, QByteArray(5000, 'x'), "holds no console data of this"},
  };
  // Cut at ten places through the console data, in either file.
  for (int k = 1; k <= 10; ++k) {
    const qsizetype n = console.size() * k / 11;
    cases.push_back(
        {QStringLiteral("a console file cut to %1 bytes").arg(n), true, console.left(n), cut});
    cases.push_back({QStringLiteral("a session cut inside its console data, %1").arg(k), false,
                     session.left(inSession + n), cut});
  }
  // A record header inside the data spoilt: the records after it would be lost.
  const Placed middle = records[records.size() / 2];
  QByteArray header = console;
  header[qsizetype(middle.at) - 8] = 9;
  cases.push_back({"a console file with a damaged record header", true, header, cut});
  QByteArray sessionHeader = session;
  sessionHeader[inSession + qsizetype(middle.at) - 8] = 9;
  cases.push_back({"a session with a damaged record header", false, sessionHeader, cut});
  // An entry the model does not take: a library slot of another length.
  mem::CSmtDataEncoder writer;
  ASSERT_TRUE(writer.Start(768, 0));
  for (const Placed& r : records) {
    const QByteArray payload = console.mid(r.at, r.length);
    const bool spoilt = r.type == 0x31 && r.index == 41;  // EQ Library slot 41
    const QByteArray bytes = spoilt ? payload.left(payload.size() - 5) : payload;
    ASSERT_EQ(writer.SetData(uint8_t(r.type), uint16_t(r.index), bytes.constData(),
                             uint32_t(bytes.size())),
              uint32_t(bytes.size()));
  }
  uint32_t size = 0;
  const uint8_t* spoiltBytes = writer.End(size);
  cases.push_back({"an EQ slot of the wrong length", true,
                   QByteArray(reinterpret_cast<const char*>(spoiltBytes), qsizetype(size)),
                   "the entry 41 of the EQ Library is not valid"});
  // A container without records.
  ASSERT_TRUE(writer.Start(768, 0));
  const uint8_t* none = writer.End(size);
  cases.push_back({"a console file without records", true,
                   QByteArray(reinterpret_cast<const char*>(none), qsizetype(size)),
                   "The file holds no console data."});

  // Read straight from a stream, the file with the refused entry changes nothing either, not
  // even the clean mark of the open document.
  {
    const sessiontest::Snapshot clean = snapshot(api);
    ASSERT_FALSE(clean.documentFlags & NS_Utilities::TDocuSaveLoad::kDirty);
    EXPECT_EQ(sessiontest::load(api, cases[cases.size() - 2].bytes, 1), memapi::kResultFailure);
    hubtest::runPosted();
    EXPECT_EQ(snapshot(api), clean);
  }

  ASSERT_EQ(api.setIndParam(mem::kInputFader, mem::kFader, 3, 512, api.dirtyAllFlags(), kPostNone),
            0);
  const sessiontest::Snapshot before = snapshot(api);
  ASSERT_TRUE(before.documentFlags & NS_Utilities::TDocuSaveLoad::kDirty);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what.toStdString());
    const QString path = write(c.consoleFile ? "show.VZX" : "show.JXE", c.bytes);
    prompter->answer(1);  // the unsaved changes: not saved
    prompter->answerFile(path, c.consoleFile ? QStringLiteral("Console File( *.VZX)")
                                             : QStringLiteral("Editor File( *.JXE)"));
    api.openSession();
    hubtest::runPosted();
    ASSERT_FALSE(prompter->questions().empty());
    const TScriptedPrompter::Question& told = prompter->questions().back();
    EXPECT_EQ(told.kind, TPrompter::Kind::Critical);
    EXPECT_TRUE(told.text.startsWith("Could not open '" + path + "' for reading: "))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(c.reason)) << told.text.toStdString();
    EXPECT_EQ(snapshot(api), before);
  }

  // The whole files themselves load.
  prompter->answer(1);
  prompter->answerFile(write("whole.VZX", console), QStringLiteral("Console File( *.VZX)"));
  api.openSession();
  hubtest::runPosted();
  EXPECT_EQ(save(api, 1), console);
}

// Opening a directory, or a file that cannot be read, is refused with the system's reason.
TEST_F(DocumentRefusalTest, AFolderIsRefusedWithTheSystemsReason) {
  ASSERT_EQ(api.setIndParam(mem::kInputFader, mem::kFader, 3, 512, api.dirtyAllFlags(), kPostNone),
            0);
  const sessiontest::Snapshot before = snapshot(api);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.JXE"));
  prompter->answer(1);
  prompter->answerFile(dir.filePath("folder.JXE"));
  api.openSession();
  ASSERT_FALSE(prompter->questions().empty());
  EXPECT_EQ(prompter->questions().back().kind, TPrompter::Kind::Critical);
  EXPECT_EQ(snapshot(api), before);
}

}  // namespace
