// The UI state: the open windows of the session (identifier, frame, private data, window
// property), recorded when a session is saved or the host page is left and reopened when a
// session is loaded or the page is shown again. Every operation takes the memory API's model
// lock; reopening runs on the GUI thread.
#pragma once

#include <QObject>

class QDataStream;
class QWidget;
class TMemAPIBasic;

class TEditorUIState : public QObject {
  Q_OBJECT
 public:
  TEditorUIState() = default;

  void setMemAPI(TMemAPIBasic* api) { m_api = api; }
  TMemAPIBasic* memAPI() const { return m_api; }

  bool initUIState();
  void updateUIState();
  long saveViaStream(QDataStream& out);
  long loadViaStream(QDataStream& in);
  long copyStream(QDataStream& from, QDataStream& to) const;
  bool isEmpty() const;
  void openEditorWindows();
  void openPendingEditorWindows();

 private:
  TMemAPIBasic* m_api = nullptr;
};
