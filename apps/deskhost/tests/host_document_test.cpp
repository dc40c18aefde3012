// Host documents on their own: the memory stream the session goes through, the editor's own
// files told apart by name, and each way a save or an open fails.
#include "host_document.h"
#include "result_texts.h"

#include <fulldisk/file_size_limit.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using deskhost::CMemoryStream;

// A session of fixed bytes; Save and Load answer as told.
class FakeSession final : public IPersistStream {
 public:
  HRESULT QueryInterface(REFIID, LPVOID* out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetClassID(CFUUIDBytes*) override { return E_NOTIMPL; }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT Load(IStream* stream) override {
    QByteArray got(int(loadSize), 0);
    ULONG count = 0;
    const HRESULT r = stream->Read(got.data(), ULONG(got.size()), &count);
    loaded = got.left(int(count));
    return r == S_OK && loadAnswer == S_OK ? S_OK : E_FAIL;
  }
  HRESULT Save(IStream* stream, bool) override {
    if (saveAnswer != S_OK) return saveAnswer;
    ULONG count = 0;
    return stream->Write(session.constData(), ULONG(session.size()), &count);
  }
  HRESULT GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

  QByteArray session = QByteArrayLiteral("\x00\x00\x00\x03" "abc");
  HRESULT saveAnswer = S_OK;
  HRESULT loadAnswer = S_OK;
  qsizetype loadSize = 7;
  QByteArray loaded;
};

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST(HostDocumentStream, ReadsFromWhereItStoppedAndSaysWhenItFallsShort) {
  CMemoryStream stream(QByteArrayLiteral("abcdef"));
  char buffer[8] = {};
  ULONG count = 99;
  EXPECT_EQ(stream.Read(buffer, 4, &count), S_OK);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(QByteArray(buffer, 4), QByteArrayLiteral("abcd"));
  EXPECT_EQ(stream.Read(buffer, 4, &count), S_FALSE) << "two bytes left";
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(QByteArray(buffer, 2), QByteArrayLiteral("ef"));
  EXPECT_EQ(stream.Read(buffer, 4, &count), S_FALSE);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(stream.Read(nullptr, 1, &count), E_INVALIDARG);

  EXPECT_EQ(stream.Write("gh", 2, &count), S_OK);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(stream.bytes(), QByteArrayLiteral("abcdefgh"));
  EXPECT_EQ(stream.Write(nullptr, 1, &count), E_INVALIDARG);

  LPVOID found = nullptr;
  EXPECT_EQ(stream.QueryInterface(IID_IUnknown, &found), S_OK);
  EXPECT_EQ(found, &stream);
  EXPECT_EQ(stream.QueryInterface(IID_IPersistStream, &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
}

TEST(HostDocumentKinds, TheEditorsOwnFilesByTheirExtensionInAnyCase) {
  const struct {
    const char* path;
    const char* kind;
  } cases[] = {
      {"show.jxe", "an editor session"}, {"SHOW.JXE", "an editor session"},
      {"show.vzx", "a console file"},    {"Show.VzX", "a console file"},
      {"show.deskhost", ""},             {"jxe", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(deskhost::editorFileKind(QString::fromLatin1(c.path)), QString::fromLatin1(c.kind))
        << c.path;
}

TEST(HostDocumentFiles, ASaveIsWholeOrNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  FakeSession session;
  EXPECT_TRUE(deskhost::saveHostDocument(session, path).isEmpty());
  EXPECT_EQ(contents(path), session.session);

  // The editor cannot write its session: the old file stays and the reason is given.
  session.saveAnswer = E_FAIL;
  session.session = QByteArrayLiteral("new");
  EXPECT_FALSE(deskhost::saveHostDocument(session, path).isEmpty());
  EXPECT_EQ(contents(path), QByteArrayLiteral("\x00\x00\x00\x03" "abc"));

  // A folder that is not there; a name that is a folder, which the finished file cannot replace.
  session.saveAnswer = S_OK;
  EXPECT_FALSE(deskhost::saveHostDocument(session, dir.filePath("none/show.deskhost")).isEmpty());
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  EXPECT_FALSE(deskhost::saveHostDocument(session, dir.filePath("folder")).isEmpty());
}

// Sets or clears a file's append-only mark: the file can still be written, but the system
// refuses to replace it, so a save gets as far as putting the finished file in its place.
bool setAppendOnly(const QString& path, bool on) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

TEST(HostDocumentFiles, ASaveTheSystemCannotPutInPlaceIsRefusedAndTheOldFileKept) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  FakeSession session;
  ASSERT_TRUE(deskhost::saveHostDocument(session, path).isEmpty());
  if (!setAppendOnly(path, true)) GTEST_SKIP() << "the file system or user cannot mark a file";
  session.session = QByteArrayLiteral("new");
  const QString problem = deskhost::saveHostDocument(session, path);
  EXPECT_TRUE(setAppendOnly(path, false));
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_EQ(contents(path), QByteArrayLiteral("\x00\x00\x00\x03" "abc"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"show.deskhost"})
      << "no temporary file is left";
}

// Lifts the file size limit by one step each time a write runs into it, up to a last limit: each
// write of a save is cut short at the limit and the next one goes on from there.
struct SteppedLimit {
  static void lift(int) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (limit.rlim_cur < last) limit.rlim_cur = std::min(limit.rlim_cur + step, last);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  static inline rlim_t step = 0;
  static inline rlim_t last = 0;
};

TEST(HostDocumentFiles, ASaveTheSystemCutsShortGoesOnWhereEachWriteStopped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  FakeSession session;
  session.session.clear();
  for (int i = 0; i < 3000; ++i) session.session.append(char(i * 7 + i / 256));
  QString problem;
  {
    // Two writes cut short, at 1000 and at 2000 bytes; the third ends the file at its limit.
    SteppedLimit::step = 1000;
    SteppedLimit::last = 3000;
    testsupport::FileSizeLimit limit(1000, &SteppedLimit::lift);
    problem = deskhost::saveHostDocument(session, path);
  }
  EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_EQ(contents(path), session.session) << "every byte once, in its place";
}

TEST(HostDocumentFiles, AnOpenReadsTheWholeFileOrRefusesIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x00\x00\x00\x03xyz", 7);
  }
  FakeSession session;
  EXPECT_TRUE(deskhost::loadHostDocument(session, path).isEmpty());
  EXPECT_EQ(session.loaded, QByteArray("\x00\x00\x00\x03xyz", 7));

  session.loadAnswer = E_FAIL;
  EXPECT_FALSE(deskhost::loadHostDocument(session, path).isEmpty()) << "the editor refused it";
  EXPECT_FALSE(deskhost::loadHostDocument(session, dir.filePath("missing.deskhost")).isEmpty());

  // Exactly the largest document is read; one byte more is refused before the editor sees it.
  session.loadAnswer = S_OK;
  session.loadSize = 4;
  for (const qint64 size : {deskhost::kMaxHostDocument, deskhost::kMaxHostDocument + 1}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(size));
    f.close();
    session.loaded.clear();
    const QString problem = deskhost::loadHostDocument(session, path);
    EXPECT_EQ(problem.isEmpty(), size == deskhost::kMaxHostDocument) << size;
    EXPECT_EQ(session.loaded.isEmpty(), size != deskhost::kMaxHostDocument) << size;
  }
}

// A cancelled recall, however it is told, has the one reason.
TEST(HostDocumentTexts, ACancelHasOneReason) {
  EXPECT_EQ(deskhost::failureReason(deskhost::kRecallCancelled), deskhost::failureReason(E_ABORT));
  EXPECT_EQ(deskhost::failureReason(E_ABORT), QStringLiteral("it was cancelled"));
}

}  // namespace
