/*
 * Builds the patch editor window from form rows, then wires, sizes and binds it. Construction
 * fills one name-to-widget map and the later steps find their widgets there, so the build has to
 * come first. Buttons and tabs drive the grids through a table of string-based connections, and
 * what fails to build or connect is collected as problem text. The memory API arrives later
 * through postInitialize; until then the library slots, automatic setups and pairing refresh do
 * nothing. Maximising, of the window or of its MDI frame, fills the workspace instead.
 */
#include "patch_editor.h"

#include "form_rows.h"
#include "patch_effect.h"
#include "patch_matrix.h"
#include "patch_question.h"

#include <memapi/notifiers.h>
#include <memapi/sysex.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <widgets/tab_widget.h>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStackedWidget>

namespace {

constexpr char kFormFont[] = "Meridane Dot Font 1";
constexpr int kFormPointSize = 8;
const QColor kWindowColour(170, 170, 170);
constexpr int kTabWidth = 114;
const QRect kEffectPageGeometry(2, 10, 675, 422);
constexpr int kMaxSize = 32767;
// The form's own minimum width, which init lowers.
constexpr int kFormMinimumWidth = 736;

// Entry n - 1 belongs to page number n, and kGridAddresses runs in the same order, so a page added
// or moved has to change in both.
constexpr const char* kGridNames[PatchMatrix::kPages] = {
    "cPatchMatrix1", "cPatchMatrix2", "cPatchMatrix3", "cPatchMatrix4", "cPatchMatrix5"};
constexpr const char* kGridAddresses[PatchMatrix::kPages] = {
    "00kChannelInput/kChannelIn", "00kSlotOutput/kSlotOut1", "00kSlotOutput/kSlotOut1",
    "00kChannelInsertInput/kChannelInsert", "00kDirectOut/kDirectOutIndex"};
constexpr const char* kPageButtons[] = {
    "autoSetupInputButton",  "allClearInputButton", "cOnOffButton3",
    "autoSetupOutputButton", "allClearOutputButton", "cOnOffButton6",
    "io_open_outpatch_library", "io_open_inpatch_library", "cOnOffButton9"};

// One connection by name. Signal and slot are the strings of the SIGNAL and SLOT macros, which Qt
// checks only when connect runs: a misspelt one compiles and then turns up in m_buildProblems. Qt
// calls the slots of one signal in connection order, so where a library button has two rows, the
// grid's slot runs before the window's.
struct Link {
  const char* sender;
  const char* signal;
  const char* receiver;  // "" the window
  const char* slot;
};

// clang-format off
const Link s_links[] = {
    {"cMDTabWidget1", SIGNAL(tabChanged(int)), "widgetStack1", SLOT(setCurrentIndex(int))},
    {"autoSetupInputButton", SIGNAL(clicked()), "", SLOT(autoSetupInput())},
    {"autoSetupOutputButton", SIGNAL(clicked()), "", SLOT(autoSetupOutput())},
    {"allClearInputButton", SIGNAL(clicked()), "cPatchMatrix1", SLOT(clearPatch())},
    {"allClearOutputButton", SIGNAL(clicked()), "cPatchMatrix2", SLOT(clearPatch())},
    {"cOnOffButton3", SIGNAL(clicked()), "cPatchMatrix1", SLOT(openInPatchLib())},
    {"cOnOffButton6", SIGNAL(clicked()), "cPatchMatrix2", SLOT(openOutPatchLib())},
    {"io_open_inpatch_library", SIGNAL(clicked()), "cPatchMatrix4", SLOT(openInPatchLib())},
    {"io_open_inpatch_library", SIGNAL(clicked()), "", SLOT(doLibOpen_InputPatch())},
    {"io_open_outpatch_library", SIGNAL(clicked()), "cPatchMatrix3", SLOT(openOutPatchLib())},
    {"io_open_outpatch_library", SIGNAL(clicked()), "", SLOT(doLibOpen_OutputPatch())},
    {"cOnOffButton9", SIGNAL(clicked()), "cPatchMatrix5", SLOT(openOutPatchLib())},
    {"cOnOffButton9", SIGNAL(clicked()), "", SLOT(doLibOpen_OutputPatch())},
    {"cPatchMatrix3", SIGNAL(vScrollSignal(int)), "cPatchMatrix4", SLOT(setVScroll(int))},
    {"cPatchMatrix4", SIGNAL(vScrollSignal(int)), "cPatchMatrix3", SLOT(setVScroll(int))},
    {"cPatchMatrix3", SIGNAL(lineCursorMoveSignal(int)), "cPatchMatrix4", SLOT(moveVerticalCursor(int))},
    {"cPatchMatrix4", SIGNAL(lineCursorMoveSignal(int)), "cPatchMatrix3", SLOT(moveVerticalCursor(int))},
};
// clang-format on

}  // namespace

// The order of steps matters: the rows are built and entered in m_widgets before layoutInsertPage,
// languageChange, makeConnections and init look anything up. languageChange is virtual, but a call
// from a constructor reaches this class's own version, not one in a derived class.
PatchMatrix::PatchMatrix(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PatchMatrix"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setMinimumSize(kFormMinimumWidth, kMinimumHeight);
  setMaximumSize(kMaxSize, kMaxSize);
  QPalette p = palette();
  p.setColor(QPalette::Window, kWindowColour);
  setPalette(p);
  setAutoFillBackground(true);
  QFont f = font();
  f.setFamily(QLatin1String(kFormFont));
  f.setPointSize(kFormPointSize);
  setFont(f);
  setFocusPolicy(Qt::NoFocus);

  patchform::PatchFormBuilder builder(*this);
  builder.build(patchform::patchEditorRows());
  m_buildProblems = builder.problems();
  for (const patchform::FormRow& row : patchform::patchEditorRows())
    m_widgets.insert(QLatin1String(row.name), builder.widget(QLatin1String(row.name)));
  layoutInsertPage();

  languageChange();
  // expandedTo takes the larger value in each dimension, so even an invalid hint of -1 by -1 gives
  // 737 by 642.
  resize(minimumSizeHint().expandedTo(QSize(kDesignedWidth, kDesignedHeight)));
  makeConnections();
  init();
}

PatchMatrix::~PatchMatrix() {
  if (m_watchedFrame) m_watchedFrame->removeEventFilter(this);
}

QWidget* PatchMatrix::widget(const QString& name) const {
  return m_widgets.value(name);
}

// n counts from 1: grid(3) takes index 2, cPatchMatrix3. A number outside 1 to 5, a missing widget
// or one of another class gives null.
CPatchMatrix* PatchMatrix::grid(int n) const {
  if (n < 1 || n > kPages) return nullptr;
  return qobject_cast<CPatchMatrix*>(widget(QLatin1String(kGridNames[n - 1])));
}

CMDTabWidget* PatchMatrix::tabWidget() const {
  return qobject_cast<CMDTabWidget*>(widget(QStringLiteral("cMDTabWidget1")));
}

// Puts the already built widgets of page_3 into a layout: a fixed strip on top, a row of labels
// and frames, then the splitter. The add calls run from left to right, and missing widgets are
// skipped.
void PatchMatrix::layoutInsertPage() {
  QWidget* page = widget(QStringLiteral("page_3"));
  if (!page) return;
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setObjectName(QStringLiteral("pageLayout"));
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(6);
  pageLayout->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));
  auto* row = new QHBoxLayout();
  row->setObjectName(QStringLiteral("layout1"));
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addItem(new QSpacerItem(160, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
  auto label = [this](const char* name, Qt::Alignment alignment) {
    auto* l = qobject_cast<QLabel*>(widget(QLatin1String(name)));
    if (l) l->setAlignment(alignment);
    return l;
  };
  const auto add = [row](QWidget* w) {
    if (w) row->addWidget(w);
  };
  add(label("textLabel1_2", Qt::AlignBottom | Qt::AlignLeft));
  add(widget(QStringLiteral("frame1")));
  if (QLabel* spacer = label("textLabel1_3", Qt::AlignBottom | Qt::AlignLeft)) {
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    add(spacer);
  }
  add(widget(QStringLiteral("frame2")));
  add(label("textLabel2_2", Qt::AlignBottom | Qt::AlignRight));
  row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
  for (const char* frame : {"frame1", "frame2"})
    if (QWidget* w = widget(QLatin1String(frame)))
      w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  pageLayout->addLayout(row);
  if (auto* splitter = qobject_cast<QSplitter*>(widget(QStringLiteral("splitter1")))) {
    splitter->setOrientation(Qt::Horizontal);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageLayout->addWidget(splitter);
  }
}

// Also gives the grids their named addresses, so the constructor's call is needed for the routing
// as well as for the texts.
void PatchMatrix::languageChange() {
  setWindowTitle(tr("Patch Editor"));
  const struct {
    const char* name;
    const char* text;
  } labels[] = {{"textLabel1_2", "INSERT OUTPUT"},
                {"textLabel2_2", "INSERT INPUT"},
                {"textLabel4_2", "OUTPUT PATCH"},
                {"textLabel3_2", "INPUT PATCH"},
                {"textLabel1_3", ""}};
  for (const auto& l : labels)
    if (auto* label = qobject_cast<QLabel*>(widget(QLatin1String(l.name))))
      label->setText(tr(l.text));
  for (const char* button : kPageButtons)
    if (QWidget* w = widget(QLatin1String(button))) w->setProperty("text", QString());
  for (int n = 1; n <= kPages; ++n)
    if (CPatchMatrix* g = grid(n)) g->setNamedAddress(QLatin1String(kGridAddresses[n - 1]));
}

// A row counts as a problem when either widget is missing or connect refuses it; the remaining
// rows are still tried. The test stops at the first failure, so connect is not called with a null
// object.
void PatchMatrix::makeConnections() {
  for (const Link& link : s_links) {
    QObject* sender = widget(QLatin1String(link.sender));
    QObject* receiver = *link.receiver ? widget(QLatin1String(link.receiver)) : this;
    if (!sender || !receiver || !connect(sender, link.signal, receiver, link.slot))
      m_buildProblems << QStringLiteral("%1 %2").arg(QLatin1String(link.sender),
                                                     QLatin1String(link.signal));
  }
  if (auto* stack = qobject_cast<QStackedWidget*>(widget(QStringLiteral("widgetStack1"))))
    // After the stack has moved the focus off the page it hid.
    connect(stack, &QStackedWidget::currentChanged, this,
            [this, stack](int index) { aboutToShowPage(stack->widget(index)); },
            Qt::QueuedConnection);
}

void PatchMatrix::init() {
  // The lower minimum has to be set before the resize: Qt holds a resize to the minimum size, so a
  // request for 664 would stay at 736.
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  if (CMDTabWidget* tabs = tabWidget()) tabs->setTabWidth(kTabWidth);
  resize(minimumSizeHint().expandedTo(QSize(kMinimumWidth, kDesignedHeight)));
  m_effectPage = new SorvikPatchEffect(widget(QStringLiteral("page_4")), "patchEffect");
  m_effectPage->setGeometry(kEffectPageGeometry);
  // A narrow window cuts off the page's empty right part.
  m_effectPage->setProperty("lookCut", true);
  m_buildProblems << m_effectPage->buildProblems();
  if (QWidget* button = m_effectPage->widget(QStringLiteral("open_effect_library_button")))
    connect(button, SIGNAL(clicked()), this, SLOT(doLibOpen_InputPatch()));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// m_api is set on each call, but the watchers are created only when the API differs from the bound
// one. m_boundApi is a QPointer and becomes null with its API, so a new API at the same address is
// still bound. The pairing refresh runs every time and must follow the m_api assignment, without
// which it returns early.
void PatchMatrix::postInitialize(TMemAPIBasic& api) {
  m_api = &api;
  if (m_boundApi != &api) {
    m_boundApi = &api;
    CSimpleNotifier::Create(api, this, QStringLiteral("00kScenePairMode/kPairMode"), 0,
                            SLOT(handle_pairModeChange(int)));
    CSimpleNotifier::Create(api, this, QStringLiteral("01kScenePairMode/kPairMode"), 1,
                            SLOT(handle_pairModeChange(int)));
  }
  handle_pairModeChange(0);
  if (m_effectPage) m_effectPage->postInitialize(api, this);
}

// The argument is ignored: both banks are read afresh, because each grid is handed the two values
// together.
void PatchMatrix::handle_pairModeChange(int) {
  if (!m_api) return;
  const int bank0 = int(m_api->getIndParam(mem::kScenePairMode, mem::kPairMode, 0, 0));
  const int bank1 = int(m_api->getIndParam(mem::kScenePairMode, mem::kPairMode, 1, 0));
  for (int n = 1; n <= kPages; ++n)
    if (CPatchMatrix* g = grid(n)) g->handlePairModeChange(bank0, bank1);
}

// Shared by the input and output buttons. setup is a method name resolved at run time through the
// meta-object, so it has to match an invokable method of the API exactly. getData is called with
// no buffer, since only its result code matters here.
void PatchMatrix::autoSetup(int library, const char* setup, CPatchMatrix* focusGrid) {
  // Only the console's memory API writes default patches, and only into a library it holds.
  if (!m_api || !m_api->inherits("TMemAPI") ||
      m_api->getData(library, 0, nullptr, 0) == mem::kNotAvailable)
    return;
  if (patchgrid::askChangePatch(this, *m_api)) QMetaObject::invokeMethod(m_api, setup);
  // The grid gets the focus back whether the question was answered with yes or no.
  if (focusGrid && !focusGrid->hasFocus()) focusGrid->setFocus(Qt::OtherFocusReason);
}

void PatchMatrix::autoSetupInput() {
  autoSetup(memapi::kLibInPatch, "inPatchAutoSetup", grid(1));
}

void PatchMatrix::autoSetupOutput() {
  autoSetup(memapi::kLibOutPatch, "outPatchAutoSetup", grid(2));
}

void PatchMatrix::doLibOpen_Effects() {
  if (m_api) (void)m_api->editor_EffectLibrary_helper(-1);
}

void PatchMatrix::doLibOpen_InputPatch() {
  if (m_api) (void)m_api->editor_InPatchLibrary_helper(-1);
}

void PatchMatrix::doLibOpen_OutputPatch() {
  if (m_api) (void)m_api->editor_OutPatchLibrary_helper(-1);
}

namespace {

// The first grid below w, depth first in the toolkit's child order (a splitter's children in
// the order it shows them).
CPatchMatrix* firstGrid(QObject* w) {
  QObjectList children = w->children();
  if (auto* splitter = qobject_cast<QSplitter*>(w)) {
    children.clear();
    for (int i = 0; i < splitter->count(); ++i) children << splitter->widget(i);
  }
  for (QObject* child : children) {
    if (auto* g = qobject_cast<CPatchMatrix*>(child)) return g;
    if (CPatchMatrix* below = firstGrid(child)) return below;
  }
  return nullptr;
}

}  // namespace

void PatchMatrix::aboutToShowPage(QWidget* page) {
  if (!page) return;
  if (CPatchMatrix* g = firstGrid(page)) g->setFocus(Qt::OtherFocusReason);
}

// Only gives the focus to the page's first grid; neither the stack nor the tab bar is switched
// here. An id outside the stack is ignored.
void PatchMatrix::initTabs(int id) {
  auto* stack = qobject_cast<QStackedWidget*>(widget(QStringLiteral("widgetStack1")));
  if (stack && id >= 0 && id < stack->count()) aboutToShowPage(stack->widget(id));
}

// ---- Maximising ----------------------------------------------------------------------------

bool PatchMatrix::event(QEvent* e) {
  // The window may be put into an MDI frame after construction, so both events look for the frame
  // again. Only a QMdiSubWindow parent counts; with another parent, an earlier frame stays
  // watched.
  if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame != m_watchedFrame) {
      if (m_watchedFrame) m_watchedFrame->removeEventFilter(this);
      m_watchedFrame = frame;
      frame->installEventFilter(this);
    }
  }
  if (e->type() == QEvent::WindowStateChange && isMaximized()) {
    fillWorkspace();
    return true;
  }
  return QWidget::event(e);
}

bool PatchMatrix::eventFilter(QObject* watched, QEvent* e) {
  // The call is queued so that the fill runs once the frame has finished its own state change.
  // Clearing the maximised state in fillWorkspace sends this event again, but isMaximized is then
  // false and no second fill follows.
  if (watched == m_watchedFrame && e->type() == QEvent::WindowStateChange &&
      m_watchedFrame->isMaximized())
    QMetaObject::invokeMethod(this, [this] { fillWorkspace(); }, Qt::QueuedConnection);
  return QWidget::eventFilter(watched, e);
}

void PatchMatrix::fillWorkspace() {
  QWidget* frame = m_watchedFrame ? m_watchedFrame.data() : parentWidget();
  QWidget* workspace = frame ? frame->parentWidget() : nullptr;
  if (!frame || !workspace) return;
  // The maximised state is cleared before the geometry is set, so that the frame is a normal one
  // when it takes the workspace's size.
  frame->setWindowState(frame->windowState() & ~Qt::WindowMaximized);
  frame->setGeometry(0, 0, workspace->width(), workspace->height());
}

// ---- The window command's class ------------------------------------------------------------

int PatchMatrixHelper::ppd_save(QVariant& value) {
  const CMDTabWidget* tabs = tabWidget();
  value = tabs ? tabs->currentIndex() : 0;
  return 0;
}

int PatchMatrixHelper::ppd_load(const QVariant& value) {
  // toInt gives 0 for a value that holds no number, which means the first tab.
  if (CMDTabWidget* tabs = tabWidget()) tabs->changeTab(value.toInt());
  return 0;
}
