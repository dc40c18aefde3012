// The UI state: the open windows of the session (identifier, frame, private data, window
// property), recorded when a session is saved or the host page is left and reopened when a
// session is loaded or the page is shown again. The records are kept as the document streams
// them, always ended by the terminator (a record of four invalid values); the empty UI state is
// the terminator alone.
//
// Every operation takes the memory API's model lock; reopening runs on the GUI thread, bottom
// window first, so that the stacking order comes back.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QVariant>

#include <deque>
#include <vector>

class QDataStream;
class QWidget;
class TMemAPIBasic;

class TEditorUIState : public QObject {
  Q_OBJECT
 public:
  // One window: the text after the first ';' of its object name, its frame's rectangle in the
  // workspace, its private data (IPersistPrivateData) and its window property.
  struct Record {
    QVariant identifier;
    QVariant geometry;
    QVariant data;
    QVariant property;
  };

  TEditorUIState();

  void setMemAPI(TMemAPIBasic* api) { m_api = api; }
  TMemAPIBasic* memAPI() const { return m_api; }

  // The buffer becomes the empty UI state.
  bool initUIState();
  // Records the workspace's windows, bottom first, then the stereo master panel.
  void updateUIState();
  // One window's record; nothing for a null or explicitly hidden window.
  void saveEditorWindowInfo(QWidget* w, QDataStream& s) const;
  // The window property: layerId of the mixer window, channelId of the selected-channel window,
  // effectUnitId of every other window; invalid when the window has none.
  QVariant saveEditorWindowInfoProperty(QWidget* w) const;
  // The records onto out; 0, or kResultFailure without a memory API.
  [[nodiscard]] long saveViaStream(QDataStream& out);
  // New records from in (up to the terminator or the stream's end). A damaged stream answers
  // kResultFailure and leaves the records as they were.
  [[nodiscard]] long loadViaStream(QDataStream& in);
  // Copies whole records until after the terminator or until from ends; to always ends with a
  // terminator. kResultFailure when from is damaged (to then holds what came before).
  [[nodiscard]] long copyStream(QDataStream& from, QDataStream& to) const;
  bool isEmpty() const;
  // Takes the records as the windows to open and posts their opening to the GUI thread.
  void openEditorWindows();
  // GUI thread: opens the pending windows in recorded order and hands each its private data.
  void openPendingEditorWindows();

  // The records as streamed, and decoded.
  QByteArray buffer() const;
  std::vector<Record> records() const;
  std::vector<Record> pending() const;

 private:
  TMemAPIBasic* m_api = nullptr;
  QByteArray m_buffer;
  std::deque<Record> m_pending;
};
