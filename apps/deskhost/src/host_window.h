// deskhost's main window: it makes the module's main component and property page through the
// plug-in's factory, connects the component to the host's ports, shows the page in itself (the
// module fills the workspace and adds its menus behind the host's "Host" menu), and offers the
// host's own commands: host documents, recalls, the host's port choice and quitting.
//
// Every command that replaces or closes the editor's session (opening a host document, Quit,
// closing the window) first asks about unsaved changes, through one question. The title names
// the host document and carries the unsaved-changes mark ("[*]"), which follows the module's
// IsDirty; what the module adds behind the title (its automix mark) stays when the name changes.
// The status bar's permanent part says which MIDI ports there are.
//
// Threads: the GUI thread; a recall runs on a worker thread of its own.
#pragma once

#include "host_object.h"

#include <platform/module_interfaces.h>

#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace deskhost {

class CRecallProgress;

class CHostWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The answers of the question about unsaved changes.
  enum class UnsavedAnswer { kSave, kDiscard, kCancel };

  // The host's questions and file choosers, which tests answer.
  struct Prompter {
    std::function<UnsavedAnswer()> askUnsaved;
    // The file to open (save false) or save to; empty when cancelled.
    std::function<QString(bool save)> chooseFile;
    std::function<void(const QString& text)> warn;
    // The host's port choice: ports offered, the choice now; none cancelled, else the new
    // choice (none inside: every port).
    std::function<std::optional<std::optional<std::pair<QUuid, QUuid>>>(
        const std::vector<HostPort>& ports, const std::optional<std::pair<QUuid, QUuid>>& now)>
        choosePorts;
  };

  struct Options {
    MacLoaderFactoryProc factory = nullptr;
    // No MIDI port at all: neither the MIDI system nor the simulated console.
    bool offline = false;
    // The MIDI system; the ALSA sequencer when null.
    std::function<std::unique_ptr<IMidiSystem>()> midiSystem;
    // A host document opened once the editor is shown (--document); none when empty.
    QString document;
    // The simulated console's cable in bytes per second (--console-speed); 0: no limit.
    unsigned consoleBytesPerSecond = 0;
    Prompter prompter;  // unset members: the toolkit's own boxes and dialogs
  };

  explicit CHostWindow(Options options);
  ~CHostWindow() override;

  // False when the plug-in gave no component or the connection failed; statusText() says why.
  bool started() const { return m_started; }
  // The status bar's permanent text: the MIDI ports there are, or why the editor did not start.
  QString statusText() const;
  // What the last recall ended with (empty before the first).
  const QString& recallText() const { return m_recallText; }

  // The host's commands.
  // Opens a host document in place of the session, after the question about unsaved changes;
  // false when the user kept the session or the file was refused (with a warning saying why).
  bool openDocument(const QString& path);
  bool saveDocument();  // Save Host Document (asks for a name when none)
  bool saveDocumentAs(const QString& path);
  // Whether the session may be replaced or closed: true when nothing is unsaved, or the user
  // saved it or chose to discard it; false when the user cancelled or the save failed.
  bool settleUnsavedChanges();
  // A recall on the worker thread: the console's data into the editor (toConsole false) or the
  // editor's to the console; all data or the current data only. False when one runs already or
  // the editor has no port open.
  bool startRecall(bool toConsole, bool current);
  bool recallRunning() const { return m_recall.joinable() && !m_recallDone; }
  // Whether the editor has a MIDI port of each direction open (Recall needs them).
  bool portsOpen() const;
  // Ends the window as Quit does: true when it closed (the user did not cancel).
  bool quit();

  const QString& documentPath() const { return m_documentPath; }
  CDeskHost* hostObject() const { return m_host; }
  IUnknown* mainComponent() const { return m_main; }
  IPropertyPage* page() const { return m_page; }
  QMenu* hostMenu() const { return m_hostMenu; }
  QMenu* recallMenu() const { return m_recallMenu; }
  QProgressDialog* recallDialog() const { return m_recallDialog; }

  // How often a cancelled recall is told again to end, until it has.
  static constexpr std::chrono::milliseconds kCancelRepeat{100};
  static void setCancelRepeat(std::chrono::milliseconds interval) { s_cancelRepeat = interval; }
  // How often the title's unsaved-changes mark asks the module whether its session changed.
  static constexpr std::chrono::milliseconds kDirtyPoll{500};
  static void setDirtyPollInterval(std::chrono::milliseconds interval) { s_dirtyPoll = interval; }

  static constexpr const char* kNoMidiSystemText =
      "No MIDI system was found: only the simulated "
      "console is available.";

 Q_SIGNALS:
  void recallFinished(HRESULT result);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildHostMenu();
  void start();
  void shutdown();
  bool unsavedChanges();
  bool loadDocument(const QString& path);
  // The title for a host document of that path (none: the plain program name), keeping what
  // the module added behind the title.
  void setDocumentTitle(const QString& path);
  void updateModifiedMark();
  void finishRecall(HRESULT result);
  void choosePorts();
  void showStatus();
  template <class I>
  I* interfaceOf(const CFUUIDBytes& iid) const;

  Options m_options;
  CDeskHost* m_host = nullptr;  // a reference
  IUnknown* m_main = nullptr;   // a reference
  IPropertyPage* m_page = nullptr;
  IPersistStream* m_persist = nullptr;
  IMPServices* m_services = nullptr;
  bool m_started = false;
  bool m_connected = false;
  bool m_shutDown = false;
  bool m_saveFailed = false;  // the module counts as saved, the file did not take it
  QString m_problem;
  QString m_documentPath;
  QString m_title;  // the title as the host set it last, "[*]" included
  QString m_recallText;
  QMenu* m_hostMenu = nullptr;
  QMenu* m_recallMenu = nullptr;
  QLabel* m_portStatus = nullptr;
  QTimer* m_dirtyPollTimer = nullptr;
  static inline std::chrono::milliseconds s_dirtyPoll = kDirtyPoll;
  static inline std::chrono::milliseconds s_cancelRepeat = kCancelRepeat;

  std::thread m_recall;
  std::atomic<bool> m_recallDone{true};
  CRecallProgress* m_progress = nullptr;  // a reference
  QPointer<QProgressDialog> m_recallDialog;
};

}  // namespace deskhost
