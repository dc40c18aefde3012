/*
 * Runs the plug-in's editor in a main window, from creating its objects to releasing them. start
 * takes the objects from the factory, connects them to a CDeskHost and activates the property page
 * on this window; shutdown undoes this once, in a fixed order. Opening a document and closing the
 * window first settle unsaved changes. A recall blocks its caller, so it runs on a thread of its
 * own; its progress and result come back to the GUI thread as queued calls, and m_recallDone is
 * the flag both threads use.
 */
#include "host_window.h"

#include "host_document.h"
#include "result_texts.h"

#include <imagepack/image_source.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>

namespace deskhost {

// Hands a recall's progress to the window's dialog, on the GUI thread.
class CRecallProgress final : public IMPClientProgressHandler {
 public:
  explicit CRecallProgress(CHostWindow* window) : m_window(window) {}
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown)) return E_NOINTERFACE;
    AddRef();
    *out = this;
    return S_OK;
  }
  ULONG AddRef() override { return m_refs.fetch_add(1) + 1; }
  ULONG Release() override {
    const ULONG left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
  }
  HRESULT MPProgress(IUnknown*, int progress, int total, unsigned short*) override {
    // The window outlives every recall: it waits for the worker before it goes.
    QMetaObject::invokeMethod(
        m_window,
        [window = m_window, progress, total] {
          // The dialog is looked up when the queued call runs, not when it is posted, because the
          // recall may have ended in between.
          if (QProgressDialog* dialog = window->recallDialog()) {
            // A range of 0 to 0 makes the dialog show a busy indicator, used when the total is not
            // known.
            dialog->setMaximum(total > 0 ? total : 0);
            dialog->setValue(total > 0 ? progress : 0);
          }
        },
        Qt::QueuedConnection);
    return S_OK;
  }
  // Nothing to do here: the window learns how a recall ended from MPRecall's result, through
  // finishRecall.
  HRESULT MPAbort(IUnknown*, std::int32_t) override { return S_OK; }

 private:
  // Private, so that the object goes through Release alone; the window and a running recall each
  // hold a reference.
  ~CRecallProgress() = default;
  CHostWindow* m_window;
  std::atomic<ULONG> m_refs{1};
};

namespace {

constexpr const char* kDocumentFilter = "Host documents (*.deskhost);;All files (*)";

// Fills in a Qt dialog for each question the options left empty and keeps those that were given.
// The dialogs hold the parent pointer, so the prompter must not outlive the window.
CHostWindow::Prompter withDefaults(CHostWindow::Prompter p, QWidget* parent) {
  if (!p.askUnsaved)
    p.askUnsaved = [parent] {
      const auto answer = QMessageBox::question(
          parent, QObject::tr("deskhost"),
          QObject::tr("The editor's session has changes that are not saved. Save them?"),
          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
      // Closing the box without a button gives Cancel, so an unanswered question never discards
      // the session.
      return answer == QMessageBox::Save      ? CHostWindow::UnsavedAnswer::kSave
             : answer == QMessageBox::Discard ? CHostWindow::UnsavedAnswer::kDiscard
                                              : CHostWindow::UnsavedAnswer::kCancel;
    };
  if (!p.chooseFile)
    p.chooseFile = [parent](bool save) {
      const QString filter = QString::fromLatin1(kDocumentFilter);
      return save ? QFileDialog::getSaveFileName(parent, QObject::tr("Save Host Document"),
                                                 QString(), filter)
                  : QFileDialog::getOpenFileName(parent, QObject::tr("Open Host Document"),
                                                 QString(), filter);
    };
  if (!p.warn)
    p.warn = [parent](const QString& t) {
      QMessageBox::warning(parent, QObject::tr("deskhost"), t);
    };
  if (!p.choosePorts)
    p.choosePorts = [parent](const std::vector<HostPort>& ports,
                             const std::optional<std::pair<QUuid, QUuid>>& now)
        -> std::optional<std::optional<std::pair<QUuid, QUuid>>> {
      QDialog dialog(parent);
      dialog.setWindowTitle(QObject::tr("MIDI Ports"));
      auto* form = new QFormLayout(&dialog);
      QComboBox* boxes[2] = {new QComboBox, new QComboBox};
      for (int d = 0; d < 2; ++d) {
        boxes[d]->addItem(QObject::tr("Every port (the editor chooses)"), QUuid());
        for (const HostPort& port : ports)
          if (port.output == (d == 1)) boxes[d]->addItem(port.name, port.id);
        // A chosen port that is no longer there gives index -1: the box shows nothing selected,
        // and its data reads as a null id, which counts as every port below.
        if (now) boxes[d]->setCurrentIndex(boxes[d]->findData(d ? now->second : now->first));
      }
      form->addRow(QObject::tr("Input:"), boxes[0]);
      form->addRow(QObject::tr("Output:"), boxes[1]);
      auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
      QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
      QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
      form->addRow(buttons);
      // There are three outcomes: an empty outer value means the dialog was cancelled, an empty
      // inner one lists every port, and a pair is the input and output chosen.
      if (dialog.exec() != QDialog::Accepted) return std::nullopt;
      const QUuid in = boxes[0]->currentData().toUuid(), out = boxes[1]->currentData().toUuid();
      // A choice needs both ports. With an input picked and the output left at its first entry,
      // every port is listed again.
      if (in.isNull() || out.isNull()) return std::optional<std::pair<QUuid, QUuid>>{};
      return std::optional<std::pair<QUuid, QUuid>>{std::pair{in, out}};
    };
  return p;
}

}  // namespace

template <class I>
I* CHostWindow::interfaceOf(const CFUUIDBytes& iid) const {
  LPVOID out = nullptr;
  if (!m_main || m_main->QueryInterface(iid, &out) != S_OK) return nullptr;
  return static_cast<I*>(out);
}

CHostWindow::CHostWindow(Options options) : m_options(std::move(options)) {
  setDocumentTitle(QString());
  m_options.prompter = withDefaults(std::move(m_options.prompter), this);
  buildHostMenu();
  // The status bar is in place before the module lays out its workspace and opens its windows.
  m_portStatus = new QLabel(this);
  m_portStatus->setObjectName(QStringLiteral("PortStatus"));
  statusBar()->addPermanentWidget(m_portStatus, 1);
  start();
  // After start, because the text depends on m_problem and on the host that start creates.
  showStatus();
  // The modified mark is refreshed by asking the module for its dirty state at intervals.
  m_dirtyPollTimer = new QTimer(this);
  connect(m_dirtyPollTimer, &QTimer::timeout, this, &CHostWindow::updateModifiedMark);
  if (m_started) m_dirtyPollTimer->start(s_dirtyPoll);
  // The document opens once the window shows, so that what is said about it shows over it.
  if (m_started && !m_options.document.isEmpty())
    QTimer::singleShot(0, this, [this] { (void)openDocument(m_options.document); });
}

// Covers a window destroyed without being closed; after an accepted close this does nothing.
CHostWindow::~CHostWindow() {
  shutdown();
}

void CHostWindow::buildHostMenu() {
  // The host's one menu, first; the module adds its own behind it. No shortcuts: those are the
  // module's.
  m_hostMenu = menuBar()->addMenu(tr("Host"));
  m_hostMenu->setObjectName(QStringLiteral("HostMenu"));
  m_hostMenu->addAction(tr("Open Host Document..."), this, [this] {
    // The question about the session comes before the file is chosen.
    if (!settleUnsavedChanges()) return;
    const QString path = m_options.prompter.chooseFile(false);
    // loadDocument and not openDocument: after a Discard the session still counts as changed, and
    // the user would be asked a second time.
    if (!path.isEmpty()) (void)loadDocument(path);
  });
  m_hostMenu->addAction(tr("Save Host Document"), this, [this] { (void)saveDocument(); });
  m_hostMenu->addAction(tr("Save Host Document As..."), this, [this] {
    const QString path = m_options.prompter.chooseFile(true);
    if (!path.isEmpty()) (void)saveDocumentAs(path);
  });
  m_hostMenu->addSeparator();
  QMenu* recall = m_hostMenu->addMenu(tr("Recall"));
  m_recallMenu = recall;
  // A recall needs the console at the end of the editor's ports.
  connect(m_hostMenu, &QMenu::aboutToShow, this,
          [this] { m_recallMenu->menuAction()->setEnabled(portsOpen()); });
  recall->addAction(tr("All Data from Console"), this, [this] { (void)startRecall(false, false); });
  recall->addAction(tr("Current Data from Console"), this,
                    [this] { (void)startRecall(false, true); });
  recall->addAction(tr("All Data to Console"), this, [this] { (void)startRecall(true, false); });
  recall->addAction(tr("Current Data to Console"), this, [this] { (void)startRecall(true, true); });
  m_hostMenu->addSeparator();
  m_hostMenu->addAction(tr("MIDI Ports..."), this, [this] { choosePorts(); });
  m_hostMenu->addSeparator();
  m_hostMenu->addAction(tr("Quit"), this, [this] { (void)quit(); });
}

// Each failure sets m_problem and returns with m_started still false. The objects obtained by then
// stay in their members, and shutdown releases them, so an early return needs no clean-up of
// those.
void CHostWindow::start() {
  if (!m_options.factory) {
    m_problem = tr("The deskedit plug-in gave no factory.");
    return;
  }
  CDeskHost::Options hostOptions;
  hostOptions.withSimulatedConsole = !m_options.offline;
  hostOptions.consoleBytesPerSecond = m_options.consoleBytesPerSecond;
  // Offline, the MIDI system stays null and CDeskHost puts its own replacement there.
  if (!m_options.offline)
    hostOptions.midi = m_options.midiSystem ? m_options.midiSystem() : makeAlsaMidiSystem();
  m_host = CDeskHost::create(std::move(hostOptions));

  const CFUUID mainType{IID_IMPInitialise};
  const CFUUID pageType{IID_IPropertyPage};
  // The factory is asked twice, for the main object and for the page; they are joined later by
  // SetObjects.
  m_main = static_cast<IUnknown*>(m_options.factory(kCFAllocatorDefault, &mainType));
  auto* pageObject = static_cast<IUnknown*>(m_options.factory(kCFAllocatorDefault, &pageType));
  if (pageObject) {
    LPVOID found = nullptr;
    if (pageObject->QueryInterface(IID_IPropertyPage, &found) == S_OK)
      m_page = static_cast<IPropertyPage*>(found);
    // Gives back the factory's reference; a successful query has added the one that m_page keeps.
    pageObject->Release();
  }
  // The editor's own picture, from its image library, which its component holds now.
  const QImage icon = imagepack::imageFromSource(QStringLiteral("sorvik_32_256.png"));
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  auto* init = interfaceOf<IMPInitialise>(IID_IMPInitialise);
  if (!m_main || !m_page || !init) {
    if (init) init->Release();
    m_problem = tr("The deskedit plug-in did not give its components.");
    return;
  }
  ULONG outFlags = 0;
  const HRESULT connected =
      init->MPConnect(static_cast<IMPPortList*>(m_host), static_cast<IMPAsyncOutput*>(m_host),
                      _MPINITIALISE_MODE{}, kMPConnectSelectFirstListedPort, &outFlags);
  init->Release();
  m_connected = true;  // a failed connection is given back by MPDisconnect as well
  if (connected != S_OK) {
    m_problem = tr("The editor could not connect to the host: %1 (code %2).")
                    .arg(failureReason(connected))
                    .arg(connected);
    return;
  }
  m_persist = interfaceOf<IPersistStream>(IID_IPersistStream);
  m_services = interfaceOf<IMPServices>(IID_IMPServices);
  // Input is delivered only after a successful connection. The host takes a reference of its own
  // to the filter, so this one is given back.
  if (auto* filter = interfaceOf<IMPEventFilter>(IID_IMPEventFilter)) {
    m_host->deliverTo(filter);
    filter->Release();
  }
  // Created with one reference, the window's; each recall adds another for its thread.
  m_progress = new CRecallProgress(this);

  IUnknown* objects[] = {m_main};
  (void)m_page->SetObjects(1, objects);
  tagPROPPAGEINFO info{};
  if (m_page->GetPageInfo(&info) == S_OK) {
    resize(info.width, info.height);
    // The strings are the caller's to free. One that the page left out is null from the
    // initialisation above, which free accepts.
    std::free(info.title);
    std::free(info.docString);
    std::free(info.helpFile);
  }
  // winId creates the native window if there is none yet, which is needed here because the page is
  // activated before the window is shown.
  void* handle = reinterpret_cast<void*>(winId());
  const tagRECT rect{0, 0, width(), height()};
  if (m_page->Activate(&handle, &rect, false) != S_OK) {
    m_problem = tr("The editor's page could not be shown.");
    return;
  }
  (void)m_page->Show(5);
  // From here on a resize reaches the page. The constructor also reads this flag to start the
  // polling and to open the document given in the options.
  m_started = true;
}

void CHostWindow::showStatus() {
  QString t;
  // The problem comes first for a reason: without a factory start returns before the host exists,
  // and the MIDI branch below uses m_host.
  if (!m_problem.isEmpty())
    t = m_problem;
  else if (m_options.offline)
    t = tr("Offline: no MIDI port is open.");
  else if (!m_host->midiAvailable())
    t = QString::fromLatin1(kNoMidiSystemText);
  else
    t = tr("MIDI ports and the simulated console are available.");
  m_portStatus->setText(t);
}

QString CHostWindow::statusText() const {
  return m_portStatus->text();
}

bool CHostWindow::portsOpen() const {
  if (!m_host) return false;
  bool in = false, out = false;
  // The conditional picks which of the two flags takes the port's state. Any open input and any
  // open output will do; they are not checked to belong together.
  for (const HostPort& p : m_host->ports()) (p.output ? out : in) |= p.open;
  return in && out;
}

void CHostWindow::setDocumentTitle(const QString& path) {
  const QString title = path.isEmpty()
                            ? QStringLiteral("deskhost[*]")
                            : QStringLiteral("deskhost - %1[*]").arg(QFileInfo(path).fileName());
  // The module adds its marks behind the title the host set (automix playback): they stay.
  const QString now = windowTitle();
  // With the title "deskhost[*] X" and m_title "deskhost[*]", the added part is " X", and opening
  // a.deskhost gives "deskhost - a.deskhost[*] X". Qt shows its modified mark in place of [*]. If
  // the title no longer starts with m_title, nothing is carried over.
  const QString added =
      !m_title.isEmpty() && now.startsWith(m_title) ? now.mid(m_title.size()) : QString();
  m_title = title;
  setWindowTitle(title + added);
  updateModifiedMark();
}

void CHostWindow::updateModifiedMark() {
  // The module's objects are released by then, so the mark stays as it last was.
  if (m_shutDown) return;
  setWindowModified(unsavedChanges());
}

void CHostWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A resize can come before the page is active, as from start's own resize, or after it has been
  // released.
  if (!m_started || m_shutDown) return;
  const tagRECT rect{0, 0, width(), height()};
  (void)m_page->Move(&rect);
}

bool CHostWindow::unsavedChanges() {
  // The module counts its session as saved once it has written it to the stream, even if the file
  // then fails; m_saveFailed keeps the changes counted as unsaved until a save or a load succeeds.
  return m_saveFailed || (m_persist && m_persist->IsDirty() == S_OK);
}

bool CHostWindow::quit() {
  // Goes through closeEvent, so the result is false when the user cancels or the save fails.
  return close();
}

bool CHostWindow::settleUnsavedChanges() {
  if (!unsavedChanges()) return true;
  switch (m_options.prompter.askUnsaved()) {
    case UnsavedAnswer::kCancel:
      return false;
    case UnsavedAnswer::kSave:
      // A failed save, or a file dialog that was cancelled, gives false, so the caller does not go
      // on to lose the session.
      return saveDocument();
    case UnsavedAnswer::kDiscard:
      return true;
  }
  return false;
}

void CHostWindow::closeEvent(QCloseEvent* event) {
  // The question has been settled once the window is shut down, so a further close is accepted
  // without asking.
  if (m_shutDown) {
    event->accept();
    return;
  }
  if (!settleUnsavedChanges()) {
    event->ignore();
    return;
  }
  shutdown();
  event->accept();
}

// The order follows what depends on what. The recall thread ends first because it calls the module
// and posts to the window; then the page, the delivery of input and the connection go; then the
// references. The host goes last, since the module holds its interfaces until MPDisconnect.
void CHostWindow::shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  if (m_dirtyPollTimer) m_dirtyPollTimer->stop();
  if (m_recall.joinable()) {
    // A termination that comes before the recall has begun its synchronisation is lost, as a
    // cancel in the dialog is: it is asked for again until the recall has ended.
    while (!m_recallDone && m_services) {
      (void)m_services->MPTerminateRecall();
      std::this_thread::sleep_for(s_cancelRepeat);
    }
    // The worker's queued finishRecall may still arrive after this. It then finds no thread to
    // join, and if the window is destroyed first Qt drops the call.
    m_recall.join();
  }
  if (m_page) {
    (void)m_page->Deactivate();
    (void)m_page->SetObjects(0, nullptr);
  }
  // Waits for a delivery in progress, so that no input is inside the module's filter while the
  // module disconnects.
  if (m_host) m_host->deliverTo(nullptr);
  if (m_connected)
    if (auto* init = interfaceOf<IMPInitialise>(IID_IMPInitialise)) {
      (void)init->MPDisconnect();
      init->Release();
    }
  if (m_progress) m_progress->Release();
  if (m_services) m_services->Release();
  if (m_persist) m_persist->Release();
  if (m_page) m_page->Release();
  if (m_main) m_main->Release();
  // Other methods test these pointers for null, so a call that comes after the shutdown returns
  // early instead of using a released object.
  m_progress = nullptr;
  m_services = nullptr;
  m_persist = nullptr;
  m_page = nullptr;
  m_main = nullptr;
  if (m_host) {
    m_host->shutdown();
    m_host->Release();
    m_host = nullptr;
  }
}

// ---- Documents ----------------------------------------------------------------------------------

bool CHostWindow::openDocument(const QString& path) {
  if (!m_persist || !settleUnsavedChanges()) return false;
  return loadDocument(path);
}

// Replaces the session without asking, so callers settle unsaved changes first. The path and title
// change only after a successful load; a failure leaves the earlier document as the current one.
bool CHostWindow::loadDocument(const QString& path) {
  if (!m_persist) return false;
  // The editor's own files are opened by the editor: the user is told where.
  const QString kind = editorFileKind(path);
  if (!kind.isEmpty()) {
    m_options.prompter.warn(
        tr("%1 is %2, not a host document. Open it in the editor with File > Open Session... "
           "(host documents end in .deskhost).")
            .arg(path, kind));
    return false;
  }
  const QString problem = loadHostDocument(*m_persist, path);
  if (!problem.isEmpty()) {
    m_options.prompter.warn(tr("%1 could not be opened: %2").arg(path, problem));
    return false;
  }
  m_documentPath = path;
  m_saveFailed = false;
  setDocumentTitle(path);
  return true;
}

bool CHostWindow::saveDocument() {
  QString path = m_documentPath;
  if (path.isEmpty()) path = m_options.prompter.chooseFile(true);
  // A cancelled file dialog counts as not saved, which makes settleUnsavedChanges stop the close
  // or the open.
  if (path.isEmpty()) return false;
  return saveDocumentAs(path);
}

bool CHostWindow::saveDocumentAs(const QString& path) {
  if (!m_persist) return false;
  const QString problem = saveHostDocument(*m_persist, path);
  if (!problem.isEmpty()) {
    m_saveFailed = true;
    updateModifiedMark();
    m_options.prompter.warn(tr("%1 could not be saved: %2").arg(path, problem));
    return false;
  }
  // Taken over only after success: a failed save under a new name leaves the next plain save going
  // to the old file.
  m_documentPath = path;
  m_saveFailed = false;
  setDocumentTitle(path);
  return true;
}

// ---- Recall -------------------------------------------------------------------------------------

bool CHostWindow::startRecall(bool toConsole, bool current) {
  if (!m_services || m_shutDown || recallRunning() || !portsOpen()) return false;
  // Assigning to a std::thread that is still joinable ends the process, so a thread left from an
  // earlier recall is joined first.
  if (m_recall.joinable()) m_recall.join();
  auto* dialog = new QProgressDialog(toConsole ? tr("Sending the editor's data to the console...")
                                               : tr("Fetching the console's data..."),
                                     tr("Cancel"), 0, 0, this);
  dialog->setWindowTitle(tr("Recall"));
  // Without these two the dialog would close or reset itself on reaching its maximum, while the
  // recall may still be running; finishRecall removes it.
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  dialog->setMinimumDuration(0);
  // A cancel that comes before the synchronisation has begun would find nothing to end: it is
  // repeated until the recall has ended.
  auto* repeat = new QTimer(dialog);
  repeat->setInterval(s_cancelRepeat);
  connect(repeat, &QTimer::timeout, this, [this] {
    if (m_services && !m_recallDone) (void)m_services->MPTerminateRecall();
  });
  connect(dialog, &QProgressDialog::canceled, this, [this, repeat] {
    if (m_services && !m_recallDone) (void)m_services->MPTerminateRecall();
    repeat->start();
  });
  m_recallDialog = dialog;
  dialog->show();

  // Cleared before the thread starts. Cleared later, it could overwrite the true of a recall that
  // ended at once, and the loop in shutdown would then wait for good.
  m_recallDone = false;
  IMPServices* services = m_services;
  CRecallProgress* progress = m_progress;
  // The worker gets references of its own and gives them back itself when MPRecall returns.
  services->AddRef();
  progress->AddRef();
  const ULONG flags = current ? 0x1 : 0x0;
  m_recall = std::thread([this, services, progress, toConsole, flags] {
    const HRESULT rc = services->MPRecall(toConsole, progress, flags);
    services->Release();
    progress->Release();
    // Set after the releases, when the worker is finished with the module. From here on cancels
    // and shutdown stop asking for a termination.
    m_recallDone = true;
    QMetaObject::invokeMethod(
        this, [this, rc] { finishRecall(rc); }, Qt::QueuedConnection);
  });
  return true;
}

void CHostWindow::finishRecall(HRESULT result) {
  // Hardly waits, since posting this call was the last thing the worker did; after a shutdown the
  // thread is already joined.
  if (m_recall.joinable()) m_recall.join();
  if (m_recallDialog) m_recallDialog->deleteLater();
  m_recallDialog.clear();
  m_recallText = recallResultText(result);
  statusBar()->showMessage(m_recallText);
  // A recall can change the session, so the mark is brought up to date at once instead of at the
  // next poll.
  updateModifiedMark();
  Q_EMIT recallFinished(result);
}

// ---- Ports --------------------------------------------------------------------------------------

void CHostWindow::choosePorts() {
  if (!m_host) return;
  // Brings the list up to date before the dialog shows it.
  m_host->rescan();
  // ports gives every port, including those the present choice keeps from the module, so that
  // another can be picked.
  const auto choice = m_options.prompter.choosePorts(m_host->ports(), m_host->portChoice());
  if (!choice) return;
  // The inner value may itself be empty, which lifts the choice and lists every port again.
  m_host->setPortChoice(*choice);
}

}  // namespace deskhost
