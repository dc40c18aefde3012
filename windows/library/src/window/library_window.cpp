// The library window: construction, initialisation, captions, binding and the window's events.
#include "window/library_window.h"

#include "disk/library_disk_data.h"
#include "window/library_form.h"
#include "window/library_list.h"
#include "window/library_panel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/decoration_panel.h>
#include <widgets/on_off_button.h>
#include <widgets/tab_widget.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QTimer>

namespace {

// The whole form takes this font in the constructor; postInitialize() later gives both panels and
// the file name label kPanelFont.
constexpr char kFormFont[] = "Meridane Dot Font 1";
constexpr char kPanelFont[] = "Meridane Dot Font 3";
constexpr int kPanelFontPoints = 10;
// One title for each row of kLibraryTabs, in the same order, parted by semicolons. A tab added or
// moved in one list has to be added or moved in the other.
constexpr char kTabTitles[] =
    "Scene;Channel;Gate;Compressor;Equalizer;Input Patch;Output Patch;Effect";
constexpr char kEffectUnitAddress[] = "00kBackupKeySelect/kKeySelectEffUnit";

}  // namespace

// Starts at w itself and climbs to the nearest Library above it. Null means that no Library was
// found, or that the one found has not been through postInitialize() yet.
TMemAPIBasic* memAPI(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* library = qobject_cast<Library*>(p)) return library->memAPI();
  return nullptr;
}

// The order matters: the captions, the connections and init() all find their widgets by name in
// m_widgets, so the form is built and the table filled before them.
Library::Library(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Library"));
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(170, 170, 170));
  setPalette(p);
  QFont f = font();
  f.setFamily(QLatin1String(kFormFont));
  f.setPointSize(8);
  setFont(f);
  // Equal minimum and maximum widths fix the width at 874; only the height can change, between 310
  // and 5000.
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(kWidth, kMaxHeight);

  const QHash<QString, QWidget*> made =
      librarywindow::buildLibraryForm(*this, librarywindow::libraryFormRows(), m_buildProblems);
  // Kept as guarded pointers, so that a widget deleted before the window reads as null in widget()
  // instead of dangling.
  for (auto it = made.cbegin(); it != made.cend(); ++it) m_widgets.insert(it.key(), it.value());

  languageChange();
  // The designed 874 by 627 is the least size asked for; a layout that needs more height gets it.
  resize(minimumSizeHint().expandedTo(QSize(kWidth, kDesignedHeight)));
  makeConnections();
  init();
}

Library::~Library() {
  // Has to run here, while the child widgets still exist: QWidget's destructor deletes them after
  // this body.
  destroy();
}

QWidget* Library::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

CLibraryPanel* Library::filePanel() const {
  return widgetAs<CLibraryPanel>("librarypanel_left");
}
CLibraryPanel* Library::consolePanel() const {
  return widgetAs<CLibraryPanel>("librarypanel_right");
}
CLibraryList* Library::fileList() const {
  CLibraryPanel* panel = filePanel();
  return panel ? panel->list() : nullptr;
}
CLibraryList* Library::consoleList() const {
  CLibraryPanel* panel = consolePanel();
  return panel ? panel->list() : nullptr;
}

void Library::makeConnections() {
  // Connections that could not be made join the form's own problems in buildProblems().
  m_buildProblems << librarywindow::makeLibraryConnections(
      *this, [this](const QString& name) { return widget(name); });
}

// Puts the window in its state before binding: no memory API, no tab chosen, and the two lists
// joined to each other and to one document.
void Library::init() {
  m_api = nullptr;
  m_currentTab = -1;
  // As a window of its own it stays above the others; inside the workspace its frame decides.
  if (isWindow()) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_StaticContents);
  CLibraryList* file = fileList();
  CLibraryList* console = consoleList();
  if (file) file->setInternalMode(false);
  // Each list needs the other as its partner, so with one side absent neither is linked.
  if (file && console) {
    file->setPartner(console);
    console->setPartner(file);
  }
  if (auto* tabs = widgetAs<CMDTabWidget>("cMDTabWidget2"))
    tabs->setTitleString(QLatin1String(kTabTitles));
  m_document = std::make_unique<LibraryDiskData>();
  for (CLibraryList* list : {file, console})
    if (list) list->setFileData(m_document.get());
}

// Two passes on purpose: both lists hear of the closing while the document is still set in each,
// and only then is it taken from them.
void Library::destroy() {
  CLibraryList* file = fileList();
  CLibraryList* console = consoleList();
  for (CLibraryList* list : {file, console})
    if (list) list->thisWindowClose();
  // The lists let go of the document before it goes.
  for (CLibraryList* list : {file, console})
    if (list) list->setFileData(nullptr);
  m_document.reset();
}

void Library::languageChange() {
  setWindowTitle(tr("Library"));
  if (auto* tabs = widgetAs<CMDTabWidget>("cMDTabWidget2"))
    tabs->setTitleString(QLatin1String(kTabTitles));
  for (const char* button : {"cOnOffButton21", "cOnOffButton22", "cOnOffButton23", "cOnOffButton24",
                             "store_button", "recall_button", "clear_button", "undo_button",
                             "protect_button"})
    if (auto* b = widgetAs<COnOffButton>(button)) b->setText(QString());
  if (auto* name = widgetAs<QLabel>("textLabel1_7")) name->setText(QString());
  if (CLibraryPanel* console = consolePanel())
    console->setLibTitleString(tr("INTERNAL DATA"));
  // A placeholder until postInitialize() reads the effect unit.
  if (auto* unit = widgetAs<QLabel>("textLabel_ch")) unit->setText(QStringLiteral("?"));
}

void Library::postInitialize(TMemAPIBasic& api) {
  // Binding happens once; a second call would create a second notifier on the same slot.
  if (m_api) return;
  m_api = &api;
  for (CLibraryList* list : {fileList(), consoleList()})
    if (list) list->setMemAPI(&api);
  QWidget* fontTaking[] = {filePanel(), consolePanel(), widget(QStringLiteral("textLabel1_7"))};
  for (QWidget* w : fontTaking) {
    if (!w) continue;
    // Starts from the widget's own font, so that only family and size change and its other
    // attributes stay.
    QFont f = w->font();
    f.setFamily(QLatin1String(kPanelFont));
    f.setPointSize(kPanelFontPoints);
    w->setFont(f);
  }
  // Shows the present unit at once; the notifier created next feeds the same slot with later
  // values.
  handle_unitChange(int(api.getIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 0)));
  CSimpleNotifier::Create(api, this, QLatin1String(kEffectUnitAddress), 0,
                          SLOT(handle_unitChange(int)));
  showStoreRecallButton();
  // The frame in the workspace: a maximised library window keeps its width.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    m_watchedFrame = frame;
    // Recorded before the filter is installed, because the filter notes only later moves and
    // resizes.
    m_normalFrame = frame->geometry();
    frame->installEventFilter(this);
  }
}

void Library::handle_unitChange(int unit) {
  // The parameter counts from 0 and the label from 1: unit 0 reads "1".
  if (auto* label = widgetAs<QLabel>("textLabel_ch")) label->setText(QString::number(unit + 1));
}

void Library::changeFileName(const QString& name) {
  if (auto* label = widgetAs<QLabel>("textLabel1_7")) label->setText(QLatin1Char(' ') + name);
}

void Library::showStoreRecallButton() {
  if (auto* panel = widgetAs<CDecorationPanel>("cDecorationPanel1")) panel->setStoreSwVisible(true);
  for (const char* name : {"recall_button", "store_button"})
    if (QWidget* w = widget(QLatin1String(name))) w->show();
}

void Library::hideStoreRecallButton() {
  if (auto* panel = widgetAs<CDecorationPanel>("cDecorationPanel1"))
    panel->setStoreSwVisible(false);
  for (const char* name : {"recall_button", "store_button"})
    if (QWidget* w = widget(QLatin1String(name))) w->hide();
}

// Only kinds 0 and 11 have the button. For them focus shows it and a loss of focus leaves it as it
// is; for another kind, such as 4, it is hidden with or without focus.
void Library::dispProtectButton(bool focus, int kind) {
  QWidget* protect = widget(QStringLiteral("protect_button"));
  if (!protect) return;
  if (kind == 0 || kind == 11) {
    if (focus) protect->show();
  } else {
    protect->hide();
  }
}

bool Library::checkForFileAbort(bool mustDecide) {
  CLibraryList* file = fileList();
  // Without a file list there is no changed file to ask about, so nothing is aborted.
  return file && file->checkForFileAbort(mustDecide);
}

// On false both results are null, so a caller can test either the return value or the pointers.
bool Library::isHasFocusSelect(CLibraryPanel** panel, CLibraryList** list) {
  *panel = nullptr;
  *list = nullptr;
  CLibraryPanel* sides[] = {filePanel(), consolePanel()};
  // Both sides must be complete, even when the one with the focus would do alone.
  for (CLibraryPanel* side : sides) {
    if (!side || !side->list()) return false;
  }
  for (CLibraryPanel* side : sides) {
    CLibraryList* l = side->list();
    // Focus alone is not enough: a focused list without a selected row does not count.
    if (l->hasFocus() && l->numSelected() > 0) {
      *panel = side;
      *list = l;
      return true;
    }
  }
  return false;
}

void Library::updateList() {
  for (CLibraryPanel* panel : {filePanel(), consolePanel()}) {
    if (!panel) continue;
    panel->list()->repaintRows();
    panel->reloadProtectStatus();
  }
}

void Library::mousePressed_bridge() {
  Q_EMIT mousePressedOnLibWindow();
}

void Library::closeEvent(QCloseEvent* event) {
  // True means that the user cancelled or that saving failed, so the window stays open.
  if (checkForFileAbort(false))
    event->ignore();
  else
    event->accept();
}

bool Library::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_watchedFrame) {
    const auto type = event->type();
    // While fitMaximisedFrame() works, the frame passes through places that are not to be
    // remembered; that method records the final one itself.
    if ((type == QEvent::Move || type == QEvent::Resize) && !m_watchedFrame->isMaximized() &&
        !m_fittingFrame)
      m_normalFrame = m_watchedFrame->geometry();
    // The timer is tied to this window, so a window destroyed before it fires gets no call.
    if (type == QEvent::WindowStateChange && m_watchedFrame->isMaximized())
      // After the frame's own maximising is done.
      QTimer::singleShot(0, this, [this] { fitMaximisedFrame(); });
  }
  // The event is only watched here; the frame still handles it.
  return QWidget::eventFilter(watched, event);
}

// Swaps the maximised state for a normal frame of full height. A frame remembered at x 40 and 880
// wide, in a workspace 900 high, ends at x 40, y 0, 880 by 900.
void Library::fitMaximisedFrame() {
  QWidget* frame = m_watchedFrame.data();
  // Checked again because the call comes through a timer: the frame may be gone or restored by
  // then.
  if (!frame || !frame->isMaximized() || !frame->parentWidget()) return;
  const QRect normal = m_normalFrame.isValid() ? m_normalFrame : frame->geometry();
  m_fittingFrame = true;
  // The maximised state is dropped first, so that the geometry set next is that of a normal frame.
  frame->setWindowState(frame->windowState() & ~Qt::WindowMaximized);
  frame->setGeometry(normal.x(), 0, normal.width(), frame->parentWidget()->height());
  m_fittingFrame = false;
  m_normalFrame = frame->geometry();
}

void Library::warn(const QString& text) {
  if (!m_api) return;
  // Lives to the end of the method and so spans the whole time the message is open.
  const TMemAPIBasic::TModalDialog modal(*m_api);
  m_api->prompter().message(this, TPrompter::Kind::Warning, m_api->componentName(), text, {}, 0, 0);
}

// Only the first answer, "Yes", gives true. Without a memory API nothing is asked and the result
// is the same as for a refusal.
bool Library::askYes(const QString& text, bool yesDefault) {
  if (!m_api) return false;
  const TMemAPIBasic::TModalDialog modal(*m_api);
  return m_api->prompter().message(this, TPrompter::Kind::Question, m_api->componentName(), text,
                                   {tr("Yes"), tr("No")}, yesDefault ? 0 : 1, 1) == 0;
}

void Library::wakeDispatch() {
  if (m_api) m_api->notifyTaskObject(-1, false);
}
