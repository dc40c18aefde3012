/*
 * Builds the grid widget, lays out its parts and turns keys, slots and memory API calls into
 * routing changes. The constructor creates the shared state first, then the title strips and the
 * scroll view, and gives them initial titles. The layout methods take their geometry from
 * CPatchCommon and refresh its line counts from the canvases' titles. Scrolling runs from the
 * scroll bars through contentsMoving to the title canvases and out again as the grid's own
 * signals. Edits go through the cell canvas or straight to setIndParam, and the direct writes are
 * held back while updateCounter() is nonzero.
 */
#include "patch_matrix.h"

#include "matrix_canvas.h"
#include "patch_question.h"
#include "title_canvas.h"

#include <memapi/mem_api_basic.h>
#include <memapi/param_info.h>

#include <QDataStream>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

namespace {

constexpr char kInsertOutGrid[] = "cPatchMatrix3";
constexpr char kInsertInGrid[] = "cPatchMatrix4";
// The window level whose keyboard focus the first INSERT grid takes away.
constexpr int kFocusOwnerLevels = 6;
// The margins the toolkit's scroll view keeps around a point made visible.
constexpr int kVisibleMargin = 50;

Qt::ScrollBarPolicy policyOf(CPatchMatrix::ScrollBarSwMode mode) {
  switch (mode) {
    case CPatchMatrix::AlwaysOff: return Qt::ScrollBarAlwaysOff;
    case CPatchMatrix::AlwaysOn: return Qt::ScrollBarAlwaysOn;
    default: return Qt::ScrollBarAsNeeded;
  }
}

CPatchMatrix::ScrollBarSwMode modeOf(Qt::ScrollBarPolicy policy) {
  switch (policy) {
    case Qt::ScrollBarAlwaysOff: return CPatchMatrix::AlwaysOff;
    case Qt::ScrollBarAlwaysOn: return CPatchMatrix::AlwaysOn;
    default: return CPatchMatrix::Auto;
  }
}

// Relies on Auto being the lowest and AlwaysOn the highest enumerator; a new mode must stay inside
// that range or change this test.
bool validMode(int mode) {
  return mode >= CPatchMatrix::Auto && mode <= CPatchMatrix::AlwaysOn;
}

}  // namespace

// ---- The cell area -------------------------------------------------------------------------

CMatrixView::CMatrixView(CPatchCommon* common, QWidget* parent)
    : QScrollArea(parent), m_common(common) {
  // The canvas keeps the size layoutMatrix gives it. A resizable widget would be stretched to the
  // viewport by the scroll area.
  setWidgetResizable(false);
  // Each bar knows its own value alone, so the other coordinate is read from the other bar to
  // report a complete position.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int x) { Q_EMIT contentsMoving(x, verticalScrollBar()->value()); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int y) { Q_EMIT contentsMoving(horizontalScrollBar()->value(), y); });
}

QPoint CMatrixView::contentsPos() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CMatrixView::contentsXYMoving(int x, int y) {
  Q_EMIT contentsXMoving(x);
  Q_EMIT contentsYMoving(y);
}

// Runs when the viewport changes size, which includes a scroll bar appearing or going away, so the
// title strips follow the cells that can be seen.
void CMatrixView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (m_common->owner) m_common->owner->fitTitleViews();
}

// Qt sends the resize event after the parent has its new size, so applyAnchor already reads the
// new width and height here. Returning false lets the parent handle the event as usual.
bool TPatchEater::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize && m_grid->anchor()) m_grid->applyAnchor();
  return false;
}

// ---- Construction --------------------------------------------------------------------------

CPatchMatrix::CPatchMatrix(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  // The walk starts at the grid itself and takes six parent steps. A shorter parent chain ends it
  // with null, and then no focus policy is touched.
  if (objectName() == QLatin1String(kInsertOutGrid)) {
    QWidget* owner = this;
    for (int level = 0; level < kFocusOwnerLevels && owner; ++level) owner = owner->parentWidget();
    if (owner && owner->focusPolicy() != Qt::NoFocus) owner->setFocusPolicy(Qt::NoFocus);
  }
  m_eater = std::make_unique<TPatchEater>(this);
  if (parent) parent->installEventFilter(m_eater.get());

  m_common = std::make_unique<CPatchCommon>(this);
  // A column of -1 means no cell is under the cursor, and connectByKey tests for it. The saved
  // column still starts at 0, so the first focus moves this grid's cursor to column 0.
  if (objectName() == QLatin1String(kInsertInGrid)) m_common->colCursor = -1;
  m_colView = new CColTitleView(this);
  m_colCanvas = new CColTitleCanvas(m_common.get(), m_colView, "colTitleCanvas");
  m_rowView = new CRowTitleView(this);
  m_rowCanvas = new CRowTitleCanvas(m_common.get(), m_rowView, "rowTitleCanvas");
  m_view = new CMatrixView(m_common.get(), this);
  // Created without a parent because setWidget below makes the scroll view its owner; deleting
  // m_view therefore deletes the canvas too.
  m_canvas = new CMatrixCanvas(m_common.get(), nullptr, "matrixCanvas");
  m_view->setWidget(m_canvas);

  const QColor background = parent ? parent->palette().color(QPalette::Window)
                                   : palette().color(QPalette::Window);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_colView),
                     static_cast<QWidget*>(m_rowView), m_view->viewport()}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    w->setPalette(p);
  }
  m_colView->setAutoFillBackground(true);
  m_view->setAutoFillBackground(true);

  // These setters lay out and repaint at once, using both canvases and the scroll view, so they
  // must come after the parts are created.
  setRowTitles(QStringLiteral("CH;16;NUM"));
  setColTitles(QStringLiteral("BUS;16;NUM"));
  layoutColTitles();
  layoutRowTitles();
  layoutMatrix();

  // The first link splits a scroll position into its two axes. The X part then drives the column
  // titles and hScrollSignal, the Y part the row titles and vScrollSignal.
  connect(m_view, &CMatrixView::contentsMoving, m_view, &CMatrixView::contentsXYMoving);
  connect(m_view, &CMatrixView::contentsXMoving, m_colCanvas, &CColTitleCanvas::sltHorScroll);
  connect(m_view, &CMatrixView::contentsXMoving, this, &CPatchMatrix::hScrollForInternal);
  connect(m_view, &CMatrixView::contentsYMoving, m_rowCanvas, &CRowTitleCanvas::sltVerScroll);
  connect(m_view, &CMatrixView::contentsYMoving, this, &CPatchMatrix::vScrollForInternal);
  m_numDefaultKind = 0;
  m_undoEnable = false;
}

// The views are deleted by hand because QWidget removes its remaining children only after the
// members, m_common among them, are destroyed. Each view takes its canvas with it.
CPatchMatrix::~CPatchMatrix() {
  if (parentWidget()) parentWidget()->removeEventFilter(m_eater.get());
  disconnectMemAPI();
  // The parts go before the shared state they read.
  delete m_colView;
  delete m_rowView;
  delete m_view;
}

CPatchMatrix* CPatchMatrix::partnerGrid() const {
  const QString me = objectName();
  const char* other = me == QLatin1String(kInsertOutGrid)  ? kInsertInGrid
                      : me == QLatin1String(kInsertInGrid) ? kInsertOutGrid
                                                           : nullptr;
  if (!other || !parentWidget()) return nullptr;
  return parentWidget()->findChild<CPatchMatrix*>(QLatin1String(other), Qt::FindDirectChildrenOnly);
}

bool CPatchMatrix::titleEditOpen() const {
  return m_rowCanvas->editing();
}

// ---- Layout --------------------------------------------------------------------------------

void CPatchMatrix::layoutColTitles() {
  const CPatchCommon& c = *m_common;
  m_colView->setGeometry(c.titleWidth(), 0, c.matrixWidth(), c.titleHeight());
  m_colCanvas->setGeometry(0, 0, c.matrixWidth(), c.titleHeight());
}

void CPatchMatrix::layoutRowTitles() {
  const CPatchCommon& c = *m_common;
  // With no rows matrixHeight() is cellBottom(-1), which comes to -2 because the remainder of -1
  // by 4 is -1; the lower bound keeps the height at zero.
  m_rowView->setGeometry(0, c.titleHeight(), c.titleWidth(), qMax(0, c.matrixHeight()));
  m_rowCanvas->setGeometry(0, 0, c.titleWidth(), qMax(0, c.matrixHeight()));
}

// The canvas is sized from the counts as they stand on entry, and the counts are refreshed from
// the titles at the end. A changed row count therefore reaches the sizes in the next layout pass,
// unless the caller has set it beforehand.
void CPatchMatrix::layoutMatrix() {
  CPatchCommon& c = *m_common;
  m_view->setFrameShape(QFrame::NoFrame);
  m_view->move(c.titleWidth(), c.titleHeight());
  m_canvas->resize(qMax(0, c.matrixWidth()), qMax(0, c.matrixHeight()));
  c.colCount = lineCount(m_colCanvas->titles());
  c.rowCount = lineCount(m_rowCanvas->titles());
}

// Fills the space right of and below the titles. With the default sizes the titles take 164 by 134
// pixels, so a 400 by 300 grid leaves a 236 by 166 view.
void CPatchMatrix::resizeMatrixFull() {
  m_view->resize(qMax(0, width() - m_common->titleWidth()),
                 qMax(0, height() - m_common->titleHeight()));
}

// The viewport excludes the scroll bars, so the strips end where the visible cells end. Just the
// scrolling dimension of each strip is changed; the canvas inside keeps its full length.
void CPatchMatrix::fitTitleViews() {
  const QSize viewport = m_view->viewport()->size();
  m_colView->resize(viewport.width(), m_colView->height());
  m_rowView->resize(m_rowView->width(), viewport.height());
}

void CPatchMatrix::resizeEvent(QResizeEvent*) {
  // Leaves 3 pixels at the right and 2 at the bottom, unlike resizeMatrixFull: a 400 by 300 grid
  // with default titles gets a 233 by 164 view.
  m_view->resize(qMax(0, width() - m_common->titleWidth() - 3),
                 qMax(0, height() - m_common->titleHeight() - 2));
}

// The grid's position stays fixed and its size absorbs the difference: in a parent 500 wide, a
// grid at x = 20 with a margin of 10 becomes 470 wide.
void CPatchMatrix::applyAnchor() {
  if (!parentWidget()) return;
  resize(parentWidget()->width() - x() - m_anchorMarginRight,
         parentWidget()->height() - y() - m_anchorMarginBottom);
}

// ---- Painting ------------------------------------------------------------------------------

void CPatchMatrix::paintEvent(QPaintEvent*) {
  // The layout methods stretch the strips to the whole matrix, so they are cut back to the
  // viewport before painting.
  fitTitleViews();
  const CPatchCommon& c = *m_common;
  const int H = c.colTitleHeight, cs = c.cellSize, tw = c.titleWidth();
  QPainter p(this);
  // The widget is marked opaque, so Qt does not clear it first and the whole rectangle has to be
  // filled here.
  p.fillRect(rect(), palette().color(QPalette::Window));
  const QColor fg = palette().color(QPalette::WindowText);
  p.setPen(fg);
  p.setBrush(colTitleBGColor());
  p.drawRect(0, 0, tw, c.titleHeight());
  p.drawRect(0, 1, c.rowTitle1Width + c.rowTitle2Width + 3, H + 2 * cs + 6);
  // These lines fill the two-pixel gaps between the column title bands. With 13-pixel cells they
  // lie at 15, 16, 30 and 31: band 0 ends at 15, band 1 runs from 17 to 30, and band 2 starts at
  // 32.
  for (int y : {cs + 2, cs + 3, 2 * cs + 4, 2 * cs + 5}) p.drawLine(0, y, tw, y);
  p.setBrush(fg);
  // Fills the half of the corner below the diagonal, down to the bottom edge of the last title
  // band.
  p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, H + 2 * cs + 6), QPoint(tw, H + 2 * cs + 6)}));
}

// ---- Properties ----------------------------------------------------------------------------

int CPatchMatrix::rowTitlesTableId() const { return m_rowCanvas->titlesTableId(); }
int CPatchMatrix::colTitlesTableId() const { return m_colCanvas->titlesTableId(); }
int CPatchMatrix::matrixTableId() const { return m_canvas->matrixTableId(); }
QString CPatchMatrix::rowTitles() const { return m_rowCanvas->titleText(); }
QString CPatchMatrix::colTitles() const { return m_colCanvas->titleText(); }
QPixmap CPatchMatrix::ballImg() const { return m_canvas->ballImage(); }
QColor CPatchMatrix::colTitleFGColor() const { return m_colCanvas->foreground(); }
QColor CPatchMatrix::colTitleBGColor() const { return m_colCanvas->background(); }
QColor CPatchMatrix::rowTitle1FGColor() const { return m_rowCanvas->numberForeground(); }
QColor CPatchMatrix::rowTitle1BGColor() const { return m_rowCanvas->numberBackground(); }
QColor CPatchMatrix::rowTitle2FGColor() const { return m_rowCanvas->nameForeground(); }
QColor CPatchMatrix::rowTitle2BGColor() const { return m_rowCanvas->nameBackground(); }

void CPatchMatrix::setcolTitleFGColor(QColor c) { m_colCanvas->setForeground(c); }
void CPatchMatrix::setcolTitleBGColor(QColor c) { m_colCanvas->setBackground(c); }
void CPatchMatrix::setRowTitle1BGColor(QColor c) { m_rowCanvas->setNumberBackground(c); }
void CPatchMatrix::setRowTitle1FGColor(QColor c) { m_rowCanvas->setNumberForeground(c); }
void CPatchMatrix::setRowTitle2BGColor(QColor c) { m_rowCanvas->setNameBackground(c); }
void CPatchMatrix::setRowTitle2FGColor(QColor c) { m_rowCanvas->setNameForeground(c); }

void CPatchMatrix::setRowTitlesTableId(int id) { m_rowCanvas->setRowTitlesTableId(id); }
void CPatchMatrix::setColTitlesTableId(int id) { m_colCanvas->setColTitlesTableId(id); }
void CPatchMatrix::setMatrixTableId(int id) { m_canvas->setMatrixTableId(id); }

void CPatchMatrix::setBallImg(const QPixmap& ball) {
  m_canvas->setBallImage(ball);
  m_canvas->update();
}

void CPatchMatrix::setColTitles(const QString& text) {
  m_colCanvas->setColTitles(text);
  // Set before layoutAll so that the strip and the canvas are measured with the new number of
  // columns.
  m_common->colCount = lineCount(m_colCanvas->titles());
  layoutAll();
  resizeMatrixFull();
  m_colCanvas->repaint();
  m_canvas->repaint();
  repaint();
}

void CPatchMatrix::setRowTitles(const QString& text) {
  m_rowCanvas->setRowTitles(text);
  layoutRowTitles();
  layoutMatrix();
  m_rowCanvas->repaint();
  repaint();
}

void CPatchMatrix::layoutAll() {
  layoutRowTitles();
  layoutColTitles();
  layoutMatrix();
}

void CPatchMatrix::setCellSize(int n) {
  m_common->cellSize = n;
  layoutAll();
  repaint();
}

void CPatchMatrix::setColTitleHeight(int n) {
  m_common->colTitleHeight = n;
  layoutAll();
  update();
}

// The width is a reference to a field of CPatchCommon, so the assignment is seen at once by
// titleWidth() and by the layout calls that follow.
void CPatchMatrix::setRowTitleWidth(int& width, int n) {
  width = n;
  resizeMatrixFull();
  layoutAll();
  m_rowCanvas->repaint();
  repaint();
}

void CPatchMatrix::setRowTitle1Width(int n) {
  setRowTitleWidth(m_common->rowTitle1Width, n);
}

void CPatchMatrix::setRowTitle2Width(int n) {
  setRowTitleWidth(m_common->rowTitle2Width, n);
}

CPatchMatrix::ScrollBarSwMode CPatchMatrix::vScrollBarSw() const {
  return modeOf(m_view->verticalScrollBarPolicy());
}

CPatchMatrix::ScrollBarSwMode CPatchMatrix::hScrollBarSw() const {
  return modeOf(m_view->horizontalScrollBarPolicy());
}

void CPatchMatrix::setVScrollBarSw(ScrollBarSwMode mode) {
  // A value outside the enumeration, such as a cast integer, leaves the present policy unchanged.
  if (validMode(mode)) m_view->setVerticalScrollBarPolicy(policyOf(mode));
}

void CPatchMatrix::setHScrollBarSw(ScrollBarSwMode mode) {
  if (validMode(mode)) m_view->setHorizontalScrollBarPolicy(policyOf(mode));
}

void CPatchMatrix::setAnchor(bool on) {
  m_anchor = on;
  if (on) applyAnchor();
  update();
}

void CPatchMatrix::setAnchorMarginRight(int n) {
  // A margin set while the anchor is off is kept and takes effect when setAnchor(true) applies it.
  m_anchorMarginRight = n;
  if (m_anchor) applyAnchor();
}

void CPatchMatrix::setAnchorMarginBottom(int n) {
  m_anchorMarginBottom = n;
  if (m_anchor) applyAnchor();
}

// ---- Binding -------------------------------------------------------------------------------

void CPatchMatrix::setNamedAddress(const QString& address) {
  // The base call addresses the grid alone; each canvas binds separately and needs the address
  // itself.
  TMemProxy::setNamedAddress(address);
  m_colCanvas->setNamedAddress(address);
  m_rowCanvas->setNamedAddress(address);
  m_canvas->setNamedAddress(address);
}

// Lays out twice on purpose: the first layoutMatrix ends by taking the row count from the newly
// read titles, and layoutAll then measures with it. A single pass would size the parts for the
// previous count.
void CPatchMatrix::connectMemAPI() {
  if (!isBound() || !m_memAPI) return;
  layoutRowTitles();
  layoutMatrix();
  m_common->colCount = lineCount(m_colCanvas->titles());
  layoutAll();
  resizeMatrixFull();
  m_canvas->update();
  update();
}

void CPatchMatrix::process(const UINT8* bytes, int action, UInt32 key) {
  if (!isBound() || !m_memAPI || !memAPIReady()) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  // The upper 16 bits of the key hold the destination index, so a key of 0x00050000 means
  // destination 5. The lower half is not used here.
  const int d = static_cast<int>(key >> 16);
  int param = -1, channel = 0;
  const int element = m_canvas->calculateRealIndex(d, param, channel);
  // A line outside the cell table has no parameter to copy, paste or reset.
  if (element < 0 || param < 0) return;
  long raw = 0;
  (void)m_canvas->connectValueAt(d, &raw);
  memapi::NS_LookupUtility::element_s e{};
  if (!m_memAPI->getLibBaseInfo(static_cast<unsigned long>(element),
                                static_cast<unsigned long>(param), e))
    return;
  // Starts as the current setting, so a paste whose record is invalid or belongs to another
  // element writes the same number back.
  long value = raw;
  switch (action) {
    case kRefresh:
      return;
    case kDefault:
      value = m_memAPI->getIndParamDefault(static_cast<unsigned long>(globalIndex()),
                                           static_cast<unsigned long>(m_param), m_channel);
      break;
    case kPaste:
      if (bytes) {
        // The byte pointer really carries a QDataStream object, for paste as for copy. A caller
        // that passes plain bytes would have them treated as a stream.
        auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
        TParamInfoReader record(stream);
        if (record.valid() && record.identicalElements(m_element, m_param)) value = record.value;
      }
      break;
    case kCopy:
      if (bytes) {
        auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
        TParamInfo info;
        // The record holds the element in 16 bits, the parameter in 8 and the value in 32, so
        // larger numbers would be cut here.
        info.element = static_cast<int16_t>(e.element);
        info.param = static_cast<uint8_t>(param);
        info.type = e.type;
        info.channel = channel;
        info.value = static_cast<int32_t>(raw);
        TParamInfoWriter(info, stream);
      }
      break;
    default:
      break;
  }
  // Tested after the switch, so a copy still fills its stream while the counter is nonzero and
  // just the parameter write is held back.
  if (updateCounter() != 0) return;
  (void)m_memAPI->setIndParam(e.type, e.element, param, channel, value, m_memAPI->dirtyAllFlags());
}

void CPatchMatrix::matrixChanged(int, int value) {
  if (updateCounter() != 0 || !isBound() || !m_memAPI || !memAPIReady()) return;
  (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

// ---- Commands ------------------------------------------------------------------------------

void CPatchMatrix::clearPatch() {
  if (!m_memAPI) return;
  if (patchgrid::askChangePatch(this, *m_memAPI)) {
    // Destinations are rows or columns depending on the signal direction. With 16 columns and 32
    // rows, RowToCol resets 16 destinations and the other two directions reset 32.
    const bool rows = m_common->destinationsAreRows();
    const int lines = rows ? m_common->rowCount : m_common->colCount;
    for (int i = 0; i < lines; ++i) m_canvas->setConnectValueAt(i, -1);
    update();
    m_canvas->update();
  }
  // The keyboard focus returns to the grid whether the question was accepted or refused.
  focusGrid();
}

void CPatchMatrix::handlePairModeChange(int bank0, int bank1) {
  m_common->pairMode0 = bank0;
  m_common->pairMode1 = bank1;
  m_colCanvas->repaint();
  m_rowCanvas->repaint();
}

void CPatchMatrix::openInPatchLib() {
  if (m_memAPI) (void)m_memAPI->editor_InPatchLibrary_helper(-1);
}

void CPatchMatrix::openOutPatchLib() {
  if (m_memAPI) (void)m_memAPI->editor_OutPatchLibrary_helper(-1);
}

// The scroll bar clamps the value and reports a real change alone, so two grids that feed each
// other's scroll signals settle instead of looping.
void CPatchMatrix::setVScroll(int v) {
  m_view->verticalScrollBar()->setValue(v);
}

void CPatchMatrix::setHScroll(int v) {
  m_view->horizontalScrollBar()->setValue(v);
}

void CPatchMatrix::moveVerticalCursor(int row) {
  m_canvas->moveOnlyVerticalCursor(row);
}

void CPatchMatrix::h_vc(int) {
  m_canvas->repaint();
}

// ---- Keys and focus ------------------------------------------------------------------------

void CPatchMatrix::focusGrid() {
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
}

// The cell is read before the question is shown, so the answer applies to the cell that was under
// the cursor when the key was pressed. Without a memory API, or with confirmation off, the change
// goes ahead unasked.
void CPatchMatrix::connectByKey() {
  const int column = m_common->colCursor, row = m_common->rowCursor;
  bool apply = true;
  if (m_memAPI && patchgrid::confirmPatchChanges(*m_memAPI)) {
    // The canvas timer is stopped while the question is open and started again for either answer.
    m_canvas->setTimerEnable(false);
    apply = patchgrid::askChangePatch(this, *m_memAPI);
    m_canvas->setTimerEnable(true);
  }
  // Skips the change when no column is under the cursor, the -1 state set in the constructor.
  if (apply && column >= 0) m_canvas->connectionChange(column, row);
  focusGrid();
}

void CPatchMatrix::keyPressEvent(QKeyEvent* event) {
  const CPatchCommon& c = *m_common;
  switch (event->key()) {
    case Qt::Key_Left:
      // The cursor moves first; c refers to the shared state, so the edges below are those of the
      // new cell.
      m_canvas->moveLineCursor(-1, 0, true);
      m_view->ensureVisible(c.cellLeft(c.colCursor), c.cellTop(c.rowCursor), kVisibleMargin,
                            kVisibleMargin);
      return;
    case Qt::Key_Up:
      m_canvas->moveLineCursor(0, -1, true);
      m_view->ensureVisible(c.cellLeft(c.colCursor), c.cellTop(c.rowCursor), kVisibleMargin,
                            kVisibleMargin);
      return;
    case Qt::Key_Right:
      m_canvas->moveLineCursor(1, 0, true);
      // Scrolls towards the edge that lies in the direction of travel. For column 3 with 13-pixel
      // cells that is 2 + 52 + 2 = 56, and the 50-pixel margin brings part of the next columns
      // into view.
      m_view->ensureVisible(c.cellRight(c.colCursor), c.cellTop(c.rowCursor), kVisibleMargin,
                            kVisibleMargin);
      return;
    case Qt::Key_Down:
      m_canvas->moveLineCursor(0, 1, true);
      m_view->ensureVisible(c.cellLeft(c.colCursor), c.cellBottom(c.rowCursor), kVisibleMargin,
                            kVisibleMargin);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Connecting the same cell again disconnects it, so a held key would keep flipping the
      // connection if repeats were accepted.
      if (!event->isAutoRepeat()) connectByKey();
      return;
    case Qt::Key_Tab:
      // Without a partner grid Tab does nothing and the focus stays here.
      if (CPatchMatrix* other = partnerGrid()) other->setFocus(Qt::TabFocusReason);
      return;
    default:
      // An ignored key event is passed on to the parent widget, which keeps window-level keys
      // working.
      event->ignore();
      return;
  }
}

// Qt offers Tab to this method before keyPressEvent. Returning false refuses the normal focus
// change, and the key then arrives in keyPressEvent, which moves to the partner grid.
bool CPatchMatrix::focusNextPrevChild(bool) {
  // Tab is the grid's own key.
  return false;
}

// Saves the column for focusInEvent, which restores it; a change to colCursor made while the grid
// has no focus is therefore dropped on return.
void CPatchMatrix::focusOutEvent(QFocusEvent* event) {
  m_common->savedColCursor = m_common->colCursor;
  QWidget::focusOutEvent(event);
}

void CPatchMatrix::focusInEvent(QFocusEvent* event) {
  m_common->colCursor = m_common->savedColCursor;
  // A zero step keeps the cell and lets the canvas take up the restored column.
  m_canvas->moveLineCursor(0, 0, false);
  QWidget::focusInEvent(event);
}
