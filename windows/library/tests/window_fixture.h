// The library window over a live memory API, opened as the module opens it: through the memory
// API's window command, in a workspace on a page shown offscreen, with the simulated console at
// the other end of the cable. Questions go to the scripted prompter; drags are driven by
// synthetic drag events that the fixture delivers while the list's drag runs.
#pragma once

#include "library_fixture.h"

#include "disk/library_disk_data.h"
#include "window/library_list.h"
#include "window/library_panel.h"
#include "window/library_window.h"

#include <library/library_windows.h>

#include <imagepack/image_server.h>
#include <memapi/system_preferences.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace librarytest {

// The tabs by name.
enum Tab : int {
  kSceneTab = 0,
  kChannelTab = 1,
  kGateTab = 2,
  kCompTab = 3,
  kEqTab = 4,
  kInPatchTab = 5,
  kOutPatchTab = 6,
  kEffectTab = 7,
};

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, modifiers);
  QApplication::sendEvent(w, &event);
}

// A prompter that runs an action while its question is open.
class InterruptingPrompter : public TScriptedPrompter {
 public:
  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override {
    if (std::function<void()> act = std::exchange(whileOpen, {})) act();
    return TScriptedPrompter::message(parent, kind, caption, text, buttons, defaultButton,
                                      escapeButton);
  }
  std::function<void()> whileOpen;
};

class WindowFixture : public LibraryFixture {
 protected:
  static void SetUpTestSuite() {
    LibraryFixture::SetUpTestSuite();
    static CImageServer* images = CImageServer::Instance();
    (void)images;
    librarywindow::registerWindows();
  }

  void SetUp() override {
    LibraryFixture::SetUp();
    page = std::make_unique<QMainWindow>();
    area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->resize(1600, 1000);
    page->show();
    page->activateWindow();
    api->assignContext(area);
    ASSERT_TRUE(runUntil([&] { return api->memApiTask() != nullptr; }));
    setPreference(TSystemPreferences::kStoreConfirmation, false);
    setPreference(TSystemPreferences::kRecallConfirmation, false);
  }

  void TearDown() override {
    CLibraryList::setDragRunner({});
    CLibraryList::setPointerSource({});
    close();
    page.reset();
    runPosted();
    LibraryFixture::TearDown();
  }

  static bool runUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > ms) return false;
      runPosted();
      QThread::msleep(1);
    }
    return true;
  }

  // The console counts as present, its automix sequencer stopped. (The simulated console keeps
  // no automix status and answers the memory API's request with 0, which reads as playback, and
  // during playback every library action is refused.)
  void consoleIdle() {
    consolePresent();
    api->setAutomixSeqStatus(1);
    api->toggleAutomixOnOffState();
    ASSERT_FALSE(api->automixRunning());
  }

  // Opens the window from its window command on a tab.
  Library& open(int tab = kSceneTab) {
    QWidget* made =
        api->open_any_editor(TMemAPIBasic::EEditorIdentifier(tab + 1), nullptr, -1);
    window = qobject_cast<Library*>(made);
    if (!window) throw std::runtime_error("the window command made no library window");
    window->show();
    runPosted();
    return *window;
  }
  // Closes the window without the question about a changed file.
  void close() {
    if (!window) return;
    if (CLibraryList* file = window->fileList()) file->setDocumentDirty(false);
    QWidget* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    delete (frame ? frame : static_cast<QWidget*>(window.data()));
    window = nullptr;
    runPosted();
  }

  CLibraryList& fileList() const { return *window->fileList(); }
  CLibraryList& consoleList() const { return *window->consoleList(); }
  LibraryDiskData& doc() const { return *window->document(); }

  void setPreference(int id, bool on) {
    QVariant v(on);
    (void)api->preferences().setProperty(id, v);
  }

  // The list takes the keyboard focus and the rows become its selection.
  static void select(CLibraryList& list, std::initializer_list<int> rows) {
    list.setFocus(Qt::OtherFocusReason);
    list.clearSelection();
    for (int r : rows) list.item(r)->setSelected(true);
    if (rows.size() > 0) list.setCurrentRow(*rows.begin(), QItemSelectionModel::NoUpdate);
    runPosted();
  }
  // The centre of a row in the list's viewport (scrolled into view first).
  static QPoint rowCentre(CLibraryList& list, int row) {
    list.scrollToItem(list.item(row));
    return list.visualItemRect(list.item(row)).center();
  }
  static QRect rowPlace(CLibraryList& list, int row) {
    list.scrollToItem(list.item(row));
    return list.visualItemRect(list.item(row));
  }
  static void click(CLibraryList& list, QPoint pos, Qt::KeyboardModifiers modifiers = {}) {
    sendMouse(list.viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton,
              modifiers);
    sendMouse(list.viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton,
              modifiers);
  }

  // Drags the rows selected in from by a press on from's row pressRow, and drops them at
  // position at of to's viewport with the modifiers held, through the drag events a real drag
  // delivers (enter, move, a tick of the drop mark's timer, drop).
  static void dragTo(CLibraryList& from, int pressRow, CLibraryList& to, QPoint at,
                     Qt::KeyboardModifiers modifiers = {}) {
    dragTo(from, pressRow, to, at, modifiers, modifiers);
  }
  // The same with other modifiers held at the drop than during the drag.
  static void dragTo(CLibraryList& from, int pressRow, CLibraryList& to, QPoint at,
                     Qt::KeyboardModifiers modifiers, Qt::KeyboardModifiers atDrop) {
    CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
      const QMimeData* data = drag.mimeData();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, modifiers);
      QApplication::sendEvent(to.viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, modifiers);
      QApplication::sendEvent(to.viewport(), &move);
      CLibraryList::setPointerSource([&] { return to.viewport()->mapToGlobal(at); });
      to.dragTimerTick();
      QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, atDrop);
      QApplication::sendEvent(to.viewport(), &drop);
    });
    const QPoint start = rowCentre(from, pressRow);
    sendMouse(from.viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(from.viewport(), QEvent::MouseMove, start + QPoint(0, 5), Qt::NoButton,
              Qt::LeftButton);
    CLibraryList::setDragRunner({});
    CLibraryList::setPointerSource({});
    runPosted();
  }

  // The texts of the questions and messages asked since the last call.
  std::vector<std::string> asked() {
    std::vector<std::string> texts;
    for (size_t i = m_seenQuestions; i < prompter->questions().size(); ++i)
      texts.push_back(prompter->questions()[i].text.toStdString());
    m_seenQuestions = prompter->questions().size();
    return texts;
  }

  // An entry of the console's library as the editor holds it, through the console list's
  // operator (empty when it holds nothing).
  Bytes held(unsigned short no) {
    CLibOperatorBasic* op = consoleList().libOperator();
    if (!op || !op->hasValidData(no)) return {};
    Bytes bytes(op->getDataSize(no));
    EXPECT_EQ(op->getLibData(no, bytes.data(), bytes.size()), 0) << no;
    return bytes;
  }
  // A file entry of the window's document (empty when it holds nothing).
  Bytes fileHeld(int entry) {
    const LibItemData* item = doc().getItem(entry);
    if (!item || !item->isValid()) return {};
    return Bytes(item->data(), item->data() + item->size());
  }

  // An entry of the window's file document, as a change of the user's (the file is changed).
  void presetFileEntry(Library& w, int entry, const Bytes& record) {
    ASSERT_TRUE(w.document()->setItemData(entry, record.data(), uint32_t(record.size())));
    w.document()->flushUndos();
  }
  // A value stored as the console link stores what the console reports: from another thread,
  // without the send mark.
  void consoleStores(unsigned long global, unsigned long param, int channel, long value) {
    std::thread cable([&] {
      QMutexLocker guard(&api->modelLock());
      (void)api->setIndParamAndDirty(global, param, ~channel, value, api->dirtyAllWOmdFlags());
    });
    cable.join();
  }

  // A library file of one category with the records given, as bytes.
  static QByteArray fileOf(int category, const std::vector<std::pair<int, Bytes>>& entries) {
    LibraryDiskData d;
    d.setCurrentDisk(category);
    for (const auto& [entry, record] : entries)
      (void)d.setItemData(entry, record.data(), uint32_t(record.size()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    (void)d.WriteCurrentDisk(stream);
    return bytes;
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
  QPointer<Library> window;

 private:
  size_t m_seenQuestions = 0;
};

}  // namespace librarytest
