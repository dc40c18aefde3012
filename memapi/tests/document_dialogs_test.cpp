// The document base: file kinds, filter text and extensions, captions, the header checks, and the
// save, save-as, load and discard flows with their questions, cancel paths and failures — on a
// small document of its own, so that every byte of a failing save can be tried.
#include "hub_fixture.h"

#include <memapi/docu_save_load.h>
#include <memapi/document_stream.h>
#include <memapi/prompter.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <fulldisk/file_size_limit.h>

#include <cerrno>
#include <cstring>

namespace {

using NS_Utilities::TDocuSaveLoad;

// A document of a few bytes: mode 0 writes "session" bytes, mode 1 "console" bytes; loading
// takes them back. Each byte written is one step of its payload.
class SmallDocument : public TDocuSaveLoad {
 public:
  SmallDocument() {
    RegisterExtension(QStringLiteral(".JXE"), QStringLiteral("Editor File"));
    RegisterExtension(QStringLiteral(".VZX"), QStringLiteral("Console File"));
  }

  QString moduleName() const override { return QStringLiteral("Sorvik"); }
  void newSession() override {}
  QString hostAppName() const override { return QStringLiteral("Sorvik"); }
  TPrompter& dialogPrompter() const override { return prompter; }
  void enterModalDialog() const override { ++modalDepth; }
  void leaveModalDialog() const override { --modalDepth; }

  long saveViaStream(QDataStream& s, int mode) override {
    savedModes.push_back(mode);
    if (quietStreamFailure) {
      s.setStatus(QDataStream::WriteFailed);
      return memapi::kResultOk;
    }
    s << QString::fromLatin1(mode == 0 ? "session" : "console") << content;
    return s.status() == QDataStream::Ok ? memapi::kResultOk : memapi::kResultFailure;
  }
  long checkViaStream(QDataStream& s, int mode, QString&) override {
    QString kind;
    QByteArray bytes;
    s >> kind >> bytes;
    return s.status() == QDataStream::Ok && kind == (mode == 0 ? "session" : "console")
               ? memapi::kResultOk
               : memapi::kResultFailure;
  }
  long loadViaStream(QDataStream& s, int mode) override {
    loadedModes.push_back(mode);
    QString kind;
    s >> kind >> content;
    return loadResult;
  }
  void eraseCurrentDocument() override {
    ++erased;
    content.clear();
  }
  void updateDocumentStatus(QString& name) override {
    setFileName(name);
    setDocumentSaved(true);
    setDocumentDirty(false);
  }

  mutable TScriptedPrompter prompter;
  mutable int modalDepth = 0;
  QByteArray content = QByteArray("twelve bytes");
  long loadResult = memapi::kResultOk;
  bool quietStreamFailure = false;  // the stream fails while the owner reports success
  int erased = 0;
  std::vector<int> savedModes, loadedModes;

  using TDocuSaveLoad::m_selectedFilter;
};

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class DocumentDialogsTest : public hubtest::HubFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  SmallDocument doc;
};

TEST_F(DocumentDialogsTest, FilterTextAndExtensions) {
  EXPECT_EQ(doc.prompt(), "Editor File( *.JXE);;Console File( *.VZX)");
  EXPECT_EQ(doc.defaultExt(), ".JXE");
  struct Case {
    const char* name;
    const char* filter;  // null: no filter chosen
    const char* result;
    int index;
  };
  const Case cases[] = {
      {"Untitled", nullptr, "Untitled.JXE", 0},
      {"Untitled", "Console File( *.VZX)", "Untitled.VZX", 1},
      {"/a/show.jxe", "Editor File( *.JXE)", "/a/show.JXE", 0},
      {"/a/show.txt", "console file( *.vzx)", "/a/show.VZX", 1},  // the filter in any case
      {"/a.b/show", "Editor File( *.JXE)", "/a.b/show.JXE", 0},   // the dot of a folder stays
      {"/a/show.v1.JXE", "", "/a/show.v1.JXE", 0},                // an empty filter: the default
      {"/a/show.", "Other( *.x)", "/a/show.JXE", 0},
  };
  for (const auto& c : cases) {
    QString name = QString::fromLatin1(c.name);
    const QString filter = c.filter ? QString::fromLatin1(c.filter) : QString();
    EXPECT_EQ(doc.appendExt(name, filter), c.index) << c.name;
    EXPECT_EQ(name, c.result) << c.name;
  }
  doc.ReplaceExtension(1, QStringLiteral(".LIB"));
  doc.ReplaceExtension(2, QStringLiteral(".NONE"));
  EXPECT_EQ(doc.extensions(), QStringList({".JXE", ".LIB"}));
}

TEST_F(DocumentDialogsTest, CaptionsAndHeaders) {
  QWidget top;
  QWidget child(&top);
  EXPECT_EQ(doc.makeDialogCaption(nullptr, 0), "Sorvik");
  EXPECT_EQ(doc.makeDialogCaption(&child, 2), "Sorvik - Scene");
  top.setWindowTitle(QStringLiteral("Show"));
  EXPECT_EQ(doc.makeDialogCaption(&child, 13), "Show - Automix");
  EXPECT_EQ(doc.makeDialogCaption(&child, 14), "Show");  // no suffix beyond the table
  EXPECT_EQ(TDocuSaveLoad::kindSuffix(11), " - Bus To Stereo");

  struct Case {
    const char* header;
    bool version1;
    bool sorvik;
  };
  const Case cases[] = {
      {"Version;1.00;Console;Sorvik", true, true},
      {"Version;1.99;Console;Sorvik", true, true},
      {"Version;1.50;Console;Other", true, false},
      {"Version;2.00;Console;Sorvik", false, true},
      {"Version;0.90;Console;Sorvik", false, true},
      {"Version;one;Console;Sorvik", false, true},
      {"Version;1.00", false, false},
      {"Version;1.00;Sorvik", false, false},
      {"Sorvik", false, false},
      {"Version;1.00;Console;Sorvik;more", true, true},
  };
  for (const auto& c : cases) {
    const QVariant header = QString::fromLatin1(c.header);
    EXPECT_EQ(doc.checkFileFormat(1.0f, header), c.version1) << c.header;
    EXPECT_EQ(doc.checkFileFormat(QStringLiteral("Sorvik"), header), c.sorvik) << c.header;
  }
}

TEST_F(DocumentDialogsTest, SaveAsksForANameProposesUntitledAndRecordsTheFile) {
  doc.setDocumentDirty(true);
  doc.prompter.answerFile(path("show"), QStringLiteral("Console File( *.VZX)"));
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  ASSERT_EQ(doc.prompter.fileQuestions().size(), 1u);
  const auto& q = doc.prompter.fileQuestions().front();
  EXPECT_EQ(q.dialog, TPrompter::FileDialog::Save);
  EXPECT_EQ(q.caption, "Choose a filename to save under");
  EXPECT_EQ(q.start, "Untitled.JXE");
  EXPECT_EQ(q.filter, "Editor File( *.JXE);;Console File( *.VZX)");
  EXPECT_EQ(doc.fileName(), path("show.VZX"));
  EXPECT_EQ(doc.savedModes, std::vector<int>{1});  // the filter's kind is the stream's mode
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_EQ(doc.modalDepth, 0);

  // Saved: the next save writes to the same file without asking.
  doc.content = "changed";
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_EQ(doc.prompter.fileQuestions().size(), 1u);
  EXPECT_TRUE(fileBytes(path("show.VZX")).contains("changed"));
}

TEST_F(DocumentDialogsTest, ANameTypedWithTheKindsExtensionInAnotherCaseKeepsIt) {
  doc.prompter.answerFile(path("show.jxe"), QStringLiteral("Editor File( *.JXE)"));
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_EQ(doc.fileName(), path("show.jxe"));
  EXPECT_TRUE(QFile::exists(path("show.jxe")));
  EXPECT_FALSE(QFile::exists(path("show.JXE")));
}

TEST_F(DocumentDialogsTest, OverwritingAsksFirstAndNoKeepsTheOldFile) {
  writeFile(path("show.JXE"), "old");
  doc.prompter.answerFile(path("show.JXE"));
  doc.prompter.answer(1);  // No
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultAborted);
  ASSERT_EQ(doc.prompter.questions().size(), 2u);
  EXPECT_EQ(doc.prompter.questions()[0].text,
            "A file called " + path("show.JXE") + " already exists. Do you want to overwrite it?");
  EXPECT_EQ(doc.prompter.questions()[0].buttons, QStringList({"&Yes", "&No"}));
  EXPECT_EQ(doc.prompter.questions()[1].kind, TPrompter::Kind::Critical);
  EXPECT_EQ(doc.prompter.questions()[1].text, "Document \"" + path("show.JXE") + "\" not saved.");
  EXPECT_EQ(fileBytes(path("show.JXE")), "old");
  EXPECT_EQ(doc.prompter.questions()[0].escapeButton, 1) << "Escape keeps the file";

  // A box closed without a button keeps the file too.
  doc.prompter.answerFile(path("show.JXE"));
  doc.prompter.answer(-1);
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultAborted);
  EXPECT_EQ(fileBytes(path("show.JXE")), "old");

  doc.prompter.answerFile(path("show.JXE"));
  doc.prompter.answer(0);  // Yes
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_TRUE(fileBytes(path("show.JXE")).endsWith("twelve bytes"));
}

TEST_F(DocumentDialogsTest, CancelPaths) {
  // The save chooser cancelled.
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultAborted);
  EXPECT_TRUE(doc.savedModes.empty());

  // Save As on a saved document, cancelled: it stays saved.
  doc.prompter.answerFile(path("a.JXE"));
  ASSERT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_EQ(doc.saveAs(nullptr, 0), memapi::kResultAborted);
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_EQ(doc.fileName(), path("a.JXE"));

  // Load: No to "Save changes", then the chooser cancelled: dirty again, nothing erased.
  doc.setDocumentDirty(true);
  doc.prompter.answer(1);
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultAborted);
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_FALSE(doc.documentSaved());
  EXPECT_EQ(doc.erased, 0);

  // Cancel in "Save changes": no file is chosen, though one is there to be chosen.
  doc.prompter.answer(2);
  doc.prompter.answerFile(path("a.JXE"));
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultAborted);
  EXPECT_TRUE(doc.loadedModes.empty());
  const auto& q = doc.prompter.questions().back();
  EXPECT_EQ(q.text, "Save changes to " + path("a.JXE") + "?");
  EXPECT_EQ(q.buttons, QStringList({"&Yes", "&No", "&Cancel"}));
  EXPECT_EQ(q.escapeButton, 2) << "Escape means Cancel";
  EXPECT_EQ(doc.erased, 0);
  EXPECT_EQ(doc.modalDepth, 0);
}

TEST_F(DocumentDialogsTest, DiscardWithoutCancelAsksAgainAfterACancelledSave) {
  EXPECT_EQ(doc.discardCurrentDocument(nullptr, 0, true), memapi::kResultOk);  // clean: no box
  EXPECT_TRUE(doc.prompter.questions().empty());
  doc.setDocumentDirty(true);
  doc.prompter.answer(0);  // Yes, and the save chooser is cancelled
  doc.prompter.answer(0);  // Yes again
  doc.prompter.answerFile(QString());
  doc.prompter.answerFile(path("kept"));
  EXPECT_EQ(doc.discardCurrentDocument(nullptr, 0, true), memapi::kResultOk);
  ASSERT_EQ(doc.prompter.questions().size(), 2u);
  EXPECT_EQ(doc.prompter.questions()[0].text, "Save changes?");
  EXPECT_EQ(doc.prompter.questions()[0].buttons, QStringList({"&Yes", "&No"}));
  EXPECT_EQ(doc.prompter.questions()[0].escapeButton, 1) << "Escape means No";
  EXPECT_EQ(doc.fileName(), path("kept.JXE"));
  EXPECT_FALSE(doc.documentDirty());
}

TEST_F(DocumentDialogsTest, LoadOpensTheChosenFileErasesAndReads) {
  {
    SmallDocument writer;
    writer.content = "from the file";
    writer.prompter.answerFile(path("show.vzx"), QStringLiteral("Console File( *.VZX)"));
    ASSERT_EQ(writer.save(nullptr, 0), memapi::kResultOk);
  }
  doc.prompter.answerFile(path("other"), QStringLiteral("Editor File( *.JXE)"));
  ASSERT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  doc.content = "open now";
  doc.setDocumentDirty(true);
  doc.prompter.answer(1);  // No: abandon the changes
  doc.prompter.answerFile(path("show.vzx"), QStringLiteral("Console File( *.VZX)"));
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultOk);
  const auto& q = doc.prompter.fileQuestions().back();
  EXPECT_EQ(q.dialog, TPrompter::FileDialog::Open);
  EXPECT_EQ(q.caption, "Choose a document to load");
  EXPECT_EQ(q.start, dir.path());
  EXPECT_EQ(doc.erased, 1);
  EXPECT_EQ(doc.loadedModes, std::vector<int>{1});
  EXPECT_EQ(doc.content, "from the file");
  EXPECT_EQ(doc.fileName(), path("show.vzx"));  // opened under the name chosen
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_EQ(doc.m_selectedFilter, "Console File( *.VZX)");
  // Save As offers the kind of the file loaded.
  EXPECT_EQ(doc.saveAs(nullptr, 0), memapi::kResultAborted);
  EXPECT_EQ(doc.prompter.fileQuestions().back().start, path("show.VZX"));
  EXPECT_EQ(doc.prompter.fileQuestions().back().selectedFilter, "Console File( *.VZX)");

  // The document's own load fails: dirty and not saved.
  doc.loadResult = memapi::kResultFailure;
  doc.prompter.answerFile(path("show.vzx"), QStringLiteral("Console File( *.VZX)"));
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultFailure);
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_FALSE(doc.documentSaved());
}

TEST_F(DocumentDialogsTest, ARefusedOrUnreadableFileLeavesTheOpenDocument) {
  writeFile(path("foreign.JXE"), "not a document");
  doc.content = "open";
  doc.setDocumentDirty(true);
  doc.prompter.answer(1);
  doc.prompter.answerFile(path("foreign.JXE"));
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultFailure);
  EXPECT_EQ(doc.erased, 0);
  EXPECT_TRUE(doc.loadedModes.empty());
  EXPECT_EQ(doc.content, "open");
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_EQ(doc.prompter.questions().back().kind, TPrompter::Kind::Critical);
  EXPECT_TRUE(doc.prompter.questions().back().text.startsWith(
      "Could not open '" + path("foreign.JXE") + "' for reading: "));

  doc.prompter.answer(1);
  doc.prompter.answerFile(path("missing.JXE"));
  EXPECT_EQ(doc.load(nullptr, 0), memapi::kResultAborted);
  EXPECT_EQ(doc.erased, 0);
  EXPECT_TRUE(doc.documentDirty());
}

TEST_F(DocumentDialogsTest, SaveAsOfANewDocumentLeavesItSavedUnderTheNewName) {
  doc.setDocumentDirty(true);
  doc.prompter.answerFile(path("first"));
  EXPECT_EQ(doc.saveAs(nullptr, 0), memapi::kResultOk);
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_EQ(doc.fileName(), path("first.JXE"));
  // Saved: the next save writes there without asking.
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_EQ(doc.prompter.fileQuestions().size(), 1u);
}

// A document taken for saved that has no file name is written nowhere, not even beside the
// program as a bare extension.
TEST_F(DocumentDialogsTest, ASavedDocumentWithoutAFileNameIsNotWritten) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  doc.setDocumentSaved(true);
  ASSERT_TRUE(doc.fileName().isEmpty());
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultFailure);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(doc.savedModes.empty());
  ASSERT_TRUE(QDir::setCurrent(before));
}

// A stream that failed while the document was written is no saved file, whatever its owner says.
TEST_F(DocumentDialogsTest, AFailedStreamIsNoSavedFile) {
  doc.quietStreamFailure = true;
  doc.prompter.answerFile(path("quiet.JXE"));
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultFailure);
  EXPECT_FALSE(QFile::exists(path("quiet.JXE")));
  EXPECT_FALSE(doc.documentSaved());
}

TEST_F(DocumentDialogsTest, AFileThatCannotBeCreatedIsReported) {
  doc.prompter.answerFile(path("no/such/folder/show"));
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultFailure);
  EXPECT_TRUE(doc.prompter.questions().back().text.startsWith(
      "Could not open '" + path("no/such/folder/show.JXE") + "' for writing: "));
  EXPECT_FALSE(doc.documentSaved());
}

TEST_F(DocumentDialogsTest, ASaveThatFailsAtAnyByteKeepsThePreviousFile) {
  doc.prompter.answerFile(path("show.JXE"));
  ASSERT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  const QByteArray previous = fileBytes(path("show.JXE"));
  ASSERT_FALSE(previous.isEmpty());

  doc.content = QByteArray(200, 'n');
  QByteArray complete;
  {
    QDataStream s(&complete, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    s << QStringLiteral("session") << doc.content;
  }
  for (int n = 0; n < complete.size(); ++n) {
    long result;
    {
      testsupport::FileSizeLimit full{static_cast<rlim_t>(n)};
      result = doc.save(nullptr, 0);
    }
    ASSERT_EQ(result, memapi::kResultFailure) << n;
    ASSERT_EQ(fileBytes(path("show.JXE")), previous) << n;
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"show.JXE"}) << n;
    EXPECT_TRUE(doc.documentDirty());
    EXPECT_FALSE(doc.documentSaved());
    // The message says why, in the system's words (a full disk says "No space left on device").
    EXPECT_EQ(doc.prompter.questions().back().text,
              "Document \"" + path("show.JXE") + "\" not saved.\n\n" +
                  QString::fromLocal8Bit(std::strerror(EFBIG)))
        << n;
    // The failed save forgot the file: the next one asks for a name again.
    doc.prompter.answerFile(path("show.JXE"));
    doc.prompter.answer(0);
    doc.prompter.answer(0);
  }
  // With room the same save goes through.
  EXPECT_EQ(doc.save(nullptr, 0), memapi::kResultOk);
  EXPECT_EQ(fileBytes(path("show.JXE")), complete);
}

// The session dialogs' filter lists a document whatever the case of its extension: the file
// chooser the prompter runs matches "*.JXE" in any case and leaves other files out.
TEST(DocumentFileChooser, TheSessionFilterMatchesTheExtensionInAnyCase) {
  QTemporaryDir dir;
  for (const char* name : {"upper.JXE", "lower.jxe", "mixed.Jxe", "notes.txt", "desk.VZX"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  SmallDocument document;
  const QString editorFiles = document.prompt().section(QStringLiteral(";;"), 0, 0);
  const std::unique_ptr<QFileDialog> chooser = TMessageBoxPrompter::makeFileChooser(
      TPrompter::FileDialog::Open, QStringLiteral("Choose a document to load"), dir.path(),
      document.prompt(), &editorFiles);
  chooser->show();
  auto* model = chooser->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  const QModelIndex folder = model->index(dir.path());
  const auto listed = [&] {
    QStringList names;
    for (int row = 0; row < model->rowCount(folder); ++row) {
      const QModelIndex item = model->index(row, 0, folder);
      if (model->flags(item) & Qt::ItemIsEnabled) names << model->fileName(item);
    }
    names.sort();
    return names;
  };
  for (int i = 0; i < 200 && listed().size() < 3; ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(chooser->selectedNameFilter(), editorFiles);
  EXPECT_EQ(listed(), (QStringList{"lower.jxe", "mixed.Jxe", "upper.JXE"}));
}

}  // namespace
