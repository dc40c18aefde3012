/*
 * Draws the cells of a patch grid and turns clicks into writes to the console's routing
 * parameters. connectMemAPI reads the cell table and registers observers for the parameters it
 * resolves to; a change then reaches process, which schedules a repaint, and painting reads the
 * values afresh instead of keeping a copy. A click goes through mouseReleaseEvent to
 * connectionChange, which converts the cell to a value and stores it. The line cursor lives in the
 * shared CPatchCommon, where both moveLineCursor and the pointer timer change it, and a lock keeps
 * a resting pointer from taking it back.
 */
#include "matrix_canvas.h"

#include "patch_common.h"
#include "patch_matrix.h"
#include "patch_question.h"
#include "title_canvas.h"
#include "title_list.h"

#include <memapi/mem_api_basic.h>
#include <memapi/named_address.h>

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStackedWidget>
#include <QTimerEvent>

#include <cstdlib>

namespace {

int g_cursorFollowInterval = CMatrixCanvas::kCursorFollowInterval;

// A pointer movement of up to this many pixels keeps a cursor the keyboard moved.
constexpr int kHoverSlack = 2;
const QColor kGreyCell(190, 190, 190);
const QColor kCursorColour(Qt::green);

// The last pointer sample, shared by every grid.
QPoint s_lastSample(-10000, -10000);

}  // namespace

int CMatrixCanvas::cursorFollowInterval() {
  return g_cursorFollowInterval;
}

// The interval is read once, when the constructor starts the timer, so a new value applies only to
// canvases made later.
void CMatrixCanvas::setCursorFollowInterval(int ms) {
  g_cursorFollowInterval = ms;
}

CMatrixCanvas::CMatrixCanvas(CPatchCommon* common, QWidget* parent, const char* name)
    : QWidget(parent), m_common(common) {
  if (name) setObjectName(QString::fromLatin1(name));
  // With this set Qt does not erase the widget before a paint, so drawCanvas has to cover the
  // whole area itself, which its white fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  // Larger than the scroll view that shows a part of it.
  setProperty("lookCut", true);
  m_numDefaultKind = 0;
  m_undoEnable = false;
  m_timerId = startTimer(g_cursorFollowInterval);
}

CMatrixCanvas::~CMatrixCanvas() {
  disconnectMemAPI();
}

bool CMatrixCanvas::destinationsAreRows() const {
  return m_common->destinationsAreRows();
}

bool CMatrixCanvas::canRead() const {
  return m_memAPI && isBound();
}

void CMatrixCanvas::setMatrixTableId(int id) {
  if (id == m_tableId) return;
  m_tableId = id;
  // Without a memory API the id is only remembered; connectMemAPI reads the table later.
  if (!m_memAPI) return;
  QStringList strings;
  createDynamicStringList(m_memAPI, id, strings);
  m_table.parse(strings, resolveAddress);
  setupDisablePatch();
}

void CMatrixCanvas::setupDisablePatch() {
  m_common->disabledCells.clear();
  for (const QRect& b : m_table.blanks())
    for (int y = b.y(); y <= b.y() + b.height() - 1; ++y)
      for (int x = b.x(); x <= b.x() + b.width() - 1; ++x) m_common->disabledCells.emplace_back(y, x);
}

int CMatrixCanvas::calculateRealIndex(int d, int& param, int& channel) const {
  const TDestination t = m_table.calculateRealIndex(d);
  param = t.param;
  channel = t.channel;
  return t.element;
}

// raw is written only when a parameter is really read; on the early returns of −1 it keeps the
// caller's value.
int CMatrixCanvas::connectValueAt(int d, long* raw) const {
  if (!canRead()) return -1;
  const TDestination t = m_table.calculateRealIndex(d);
  // A line outside the table reads no source.
  if (t.element < 0 || t.param < 0) return -1;
  const long stored = m_memAPI->getIndParam(static_cast<unsigned long>(t.element),
                                            static_cast<unsigned long>(t.param), t.channel, 0);
  if (raw) *raw = stored;
  return static_cast<int>(stored - 1);
}

void CMatrixCanvas::setConnectValueAt(int d, long value) {
  if (!canRead()) return;
  const TDestination t = m_table.calculateRealIndex(d);
  // A line outside the table writes nothing.
  if (t.element < 0 || t.param < 0) return;
  // Reading takes the global element index, but writing takes an element type and number, so the
  // index is looked up first; if that fails, nothing is written.
  memapi::NS_LookupUtility::element_s e{};
  if (!m_memAPI->getLibBaseInfo(static_cast<unsigned long>(t.element),
                                static_cast<unsigned long>(t.param), e))
    return;
  (void)m_memAPI->setIndParam(static_cast<unsigned char>(e.type), e.element, t.param, t.channel,
                              value + 1, m_memAPI->dirtyAllFlags());
}

int CMatrixCanvas::adjustPosition(int a, int b, bool vertical, bool toCell) const {
  // (a, b) is the point (x, y): the destination column and the position when vertical, the
  // position and the destination row otherwise.
  return vertical ? m_table.adjustPosition(a, b, true, toCell)
                  : m_table.adjustPosition(b, a, false, toCell);
}

int CMatrixCanvas::cellOfDestination(int d) const {
  const int value = connectValueAt(d);
  if (value < 0) return -1;
  return m_table.valueToCell(d, value, !destinationsAreRows());
}

void CMatrixCanvas::connectionChange(int column, int row) {
  // A cell outside the grid has neither a destination nor a source.
  if (column < 0 || row < 0 || column >= m_common->colCount || row >= m_common->rowCount) return;
  // Disabled cells must be turned away before the conversion, because cellToValue gives a number
  // for a blank cell too.
  if (!m_common->isEnablePatch(column, row)) return;
  const bool rows = destinationsAreRows();
  const int d = rows ? row : column;
  const int cell = rows ? column : row;
  const int v = m_table.cellToValue(d, cell, !rows);
  // Clicking the connected source disconnects it: if the destination holds value 4 (stored 5), the
  // cell of value 4 stores 0, while the cell of value 7 stores 8.
  setConnectValueAt(d, v == connectValueAt(d) ? -1 : v);
  update();
}

// ---- Drawing -------------------------------------------------------------------------------

void CMatrixCanvas::drawLineCursor(QPainter& p) {
  const int t = m_common->cellSize / 3;
  if (m_common->rowCursor >= 0)
    p.fillRect(0, m_common->cellTop(m_common->rowCursor) + t, width(), t + 1, kCursorColour);
  if (m_common->colCursor >= 0)
    p.fillRect(m_common->cellLeft(m_common->colCursor) + t, 0, t + 1, height(), kCursorColour);
}

void CMatrixCanvas::drawCanvas(QPainter& p) {
  const CPatchCommon& c = *m_common;
  const int w = width(), h = height();
  p.fillRect(0, 0, w, h, Qt::white);
  drawLineCursor(p);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1));
  for (int r = 0; r < c.rowCount; ++r) {
    const int y = c.cellBottom(r);
    // Each fourth row ends in a line of 4 pixels instead of 2, and each second column in one of 2
    // instead of 1; the bands in repaintCursorMove are sized for the wider ones.
    const int lines = r % 4 == 3 ? 4 : 2;
    for (int k = 0; k < lines; ++k) p.drawLine(0, y + k, w - 1, y + k);
  }
  for (int i = 0; i < c.colCount; ++i) {
    const int x = c.cellRight(i);
    p.drawLine(x, 0, x, h - 1);
    if (i % 2 == 1) p.drawLine(x + 1, 0, x + 1, h - 1);
  }
  for (const auto& [y, x] : c.disabledCells) {
    p.fillRect(c.cellLeft(x), c.cellTop(y), c.cellSize, c.cellSize, kGreyCell);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(c.cellRight(x) - 1, c.cellTop(y), c.cellLeft(x), c.cellBottom(y) - 1);
  }
  if (m_ball.isNull() || !canRead()) return;
  const bool rows = destinationsAreRows();
  const int lines = rows ? c.rowCount : c.colCount;
  for (int d = 0; d < lines; ++d) {
    const int cell = cellOfDestination(d);
    if (cell < 0) continue;
    const int x = rows ? cell : d;
    const int y = rows ? d : cell;
    if (!c.isEnablePatch(x, y)) continue;
    p.drawPixmap((c.cellLeft(x) + c.cellRight(x)) / 2 - m_ball.width() / 2,
                 (c.cellTop(y) + c.cellBottom(y)) / 2 - m_ball.height() / 2, m_ball);
  }
}

void CMatrixCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  drawCanvas(p);
}

// ---- Line cursor ---------------------------------------------------------------------------

void CMatrixCanvas::repaintCursorMove(int oldColumn, int oldRow) {
  // Only the bands the cursor left and entered change.
  const CPatchCommon& c = *m_common;
  QRegion changed;
  for (int row : {oldRow, c.rowCursor})
    if (row >= 0) changed += QRect(0, c.cellTop(row), width(), c.cellSize + 4);
  for (int column : {oldColumn, c.colCursor})
    if (column >= 0) changed += QRect(c.cellLeft(column), 0, c.cellSize + 2, height());
  repaint(changed);
}

// An old line of −2 leaves that axis alone, while −1 is passed on to the title canvas and stands
// for no line.
void CMatrixCanvas::redrawTitles(int oldColumn, int newColumn, int oldRow, int newRow) {
  CPatchMatrix* grid = m_common->owner;
  if (!grid) return;
  if (oldColumn != -2) grid->colTitleCanvas()->reDrawTitle(oldColumn, newColumn);
  if (oldRow != -2) grid->rowTitleCanvas()->reDrawTitle(oldRow, newRow);
}

void CMatrixCanvas::moveLineCursor(int dx, int dy, bool redrawOldColumn) {
  // Without the lock the next timer tick could put the cursor back under a resting pointer.
  m_hoverLock = true;
  CPatchCommon& c = *m_common;
  const int oldColumn = c.colCursor, oldRow = c.rowCursor;
  c.colCursor = qBound(0, c.colCursor + dx, qMax(0, c.colCount - 1));
  c.rowCursor = qBound(0, c.rowCursor + dy, qMax(0, c.rowCount - 1));
  repaintCursorMove(oldColumn, oldRow);
  redrawTitles(redrawOldColumn ? oldColumn : -1, c.colCursor, oldRow, c.rowCursor);
  if (c.owner) c.owner->emitLineCursorMoveSignal(c.rowCursor);
}

// Unlike moveLineCursor, this does not clamp the row, set the hover lock or emit the cursor
// signal; it also switches the column cursor off.
void CMatrixCanvas::moveOnlyVerticalCursor(int row) {
  CPatchCommon& c = *m_common;
  const int oldRow = c.rowCursor;
  c.rowCursor = row;
  redrawTitles(-2, -2, oldRow, row);
  if (c.colCursor != -1) {
    redrawTitles(c.colCursor, -1, -2, -2);
    c.colCursor = -1;
  }
  repaint();
}

void CMatrixCanvas::moveToVLineCursor(int column) {
  const int old = m_common->colCursor;
  m_common->colCursor = column;
  redrawTitles(old, column, -2, -2);
  repaint();
}

void CMatrixCanvas::moveToHLineCursor(int row) {
  const int old = m_common->rowCursor;
  m_common->rowCursor = row;
  redrawTitles(-2, -2, old, row);
  repaint();
}

// ---- Hover tracking ------------------------------------------------------------------------

QWidget* CMatrixCanvas::partnerGrid() const {
  return m_common->owner ? m_common->owner->partnerGrid() : nullptr;
}

CMatrixCanvas* CMatrixCanvas::partnerCanvas() const {
  auto* partner = qobject_cast<CPatchMatrix*>(partnerGrid());
  return partner ? partner->matrixCanvas() : nullptr;
}

void CMatrixCanvas::setTimerEnable(bool on) {
  // The timer itself keeps running and hoverTick returns early while the flag is off. The partner
  // is switched too, so the pointer moves the cursor in neither grid of a pair.
  m_tracking = on;
  if (CMatrixCanvas* other = partnerCanvas()) other->m_tracking = on;
}

void CMatrixCanvas::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_timerId)
    hoverTick();
  else
    QWidget::timerEvent(event);
}

void CMatrixCanvas::hoverTick() {
  CPatchMatrix* grid = m_common->owner;
  if (!m_tracking || !grid) return;
  QWidget* page = grid->parentWidget();
  QWidget* partner = partnerGrid();
  bool takeFocus = false;
  if (partner) page = page ? page->parentWidget() : nullptr;
  // A partner that holds the focus replaces the test for the visible page, and means this grid
  // must take the focus once the pointer reaches a new cell.
  if (partner && partner->hasFocus()) {
    takeFocus = true;
  } else {
    auto* stack = qobject_cast<QStackedWidget*>(page ? page->parentWidget() : nullptr);
    if (!stack || stack->currentWidget() != page || !stack->isVisible()) return;
  }
  if (grid->titleEditOpen()) return;
  const QPoint global = QCursor::pos();
  CMatrixView* view = grid->matrixView();
  if (!view->viewport()->geometry().contains(view->mapFromGlobal(global))) return;
  if (m_hoverLock) {
    // This return leaves the last sample unchanged, so slow movement adds up: from x = 100,
    // samples at 101 and 102 keep the lock and 103 releases it.
    if (std::abs(global.x() - s_lastSample.x()) <= kHoverSlack &&
        std::abs(global.y() - s_lastSample.y()) <= kHoverSlack)
      return;
    m_hoverLock = false;
  }
  const QPoint at = mapFromGlobal(global);
  CPatchCommon& c = *m_common;
  const int column = c.pixelToIndexX(at.x());
  const int row = c.pixelToIndexY(at.y());
  // Beyond the last line there is no cell for the cursor to stand on.
  const bool onCell = at.x() >= 0 && at.y() >= 0 && column < c.colCount && row < c.rowCount;
  if (onCell && (column != c.colCursor || row != c.rowCursor)) {
    if (takeFocus) grid->setFocus(Qt::MouseFocusReason);
    // setFocus can run focus handlers before it returns, so the old cursor is read only now, after
    // any change they make to it.
    const int oldColumn = c.colCursor, oldRow = c.rowCursor;
    c.colCursor = column;
    c.rowCursor = row;
    repaintCursorMove(oldColumn, oldRow);
    redrawTitles(oldColumn, column, oldRow, row);
    grid->emitLineCursorMoveSignal(row);
  }
  s_lastSample = global;
}

// ---- Mouse ---------------------------------------------------------------------------------

void CMatrixCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  m_pressedColumn = m_common->pixelToIndexX(at.x());
  m_pressedRow = m_common->pixelToIndexY(at.y());
}

void CMatrixCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int column = m_common->pixelToIndexX(at.x());
  const int row = m_common->pixelToIndexY(at.y());
  if (column != m_pressedColumn || row != m_pressedRow) return;
  if (column >= m_common->colCount || row >= m_common->rowCount) return;
  if (!m_common->isEnablePatch(column, row)) return;
  CPatchMatrix* grid = m_common->owner;
  if (m_memAPI && patchgrid::confirmPatchChanges(*m_memAPI)) {
    // Tracking is off while the question is open, so moving the pointer to answer it does not drag
    // the line cursor along.
    setTimerEnable(false);
    const bool yes = patchgrid::askChangePatch(this, *m_memAPI);
    setTimerEnable(true);
    if (!yes) return;
  }
  bool consumed = false;
  if (m_memAPI && grid) {
    const bool rows = destinationsAreRows();
    // The key holds the destination in its upper 16 bits and the cell along the value axis in the
    // lower 16: destination 3 and cell 5 give 3 × 65536 + 5 = 196613.
    const unsigned long key = (static_cast<unsigned long>(rows ? row : column) << 16) |
                              static_cast<unsigned long>(rows ? column : row);
    consumed = m_memAPI->doEventFilter(grid, event, key);
  }
  Q_EMIT mousePress();
  if (!consumed) connectionChange(column, row);
  if (grid && !grid->hasFocus()) {
    m_common->savedColCursor = column;
    grid->setFocus(Qt::MouseFocusReason);
  }
}

// ---- Binding -------------------------------------------------------------------------------

template <typename Fn>
void CMatrixCanvas::forEachKey(Fn fn) const {
  for (const MatrixCanvasElement& s : m_table.segments()) {
    // An unresolved segment has element −1, which the unsigned cast below would turn into a huge
    // number, so its lines get no observer.
    if (s.element < 0 || s.paramStart < 0 || s.channelStart < 0) continue;
    for (int ch = s.channelStart; ch < s.channelStart + s.channelCount; ++ch)
      for (int p = s.paramStart; p < s.paramStart + s.paramCount; ++p)
        fn(memapi::buildUniqueKey(static_cast<uint32_t>(s.element), p, static_cast<uint32_t>(ch)));
  }
}

void CMatrixCanvas::connectMemAPI() {
  if (!isBound() || !m_memAPI) return;
  if (m_tableId >= 0) {
    const int id = m_tableId;
    // Changing the sign for a moment, say 7 to −7, keeps the same-id check in setMatrixTableId
    // from returning early, so the strings are read again from the memory API now present.
    m_tableId = -id;
    setMatrixTableId(id);
  }
  TUpdateBlock block(*this);
  forEachKey([this](unsigned long key) { m_memAPI->registerObserver(this, key); });
}

void CMatrixCanvas::disconnectMemAPI() {
  if (!isBound()) return;
  if (m_memAPI) {
    TUpdateBlock block(*this);
    forEachKey([this](unsigned long key) { m_memAPI->unregisterObserver(this, key); });
  }
  // The flag is cleared even when the memory API is gone. From here canRead is false, and a second
  // call, such as the destructor's, returns at once.
  setProxyFlag(kBound, false);
}

// The bytes and the key are ignored because painting reads the values again. Off the main thread
// only an event is posted, since widgets may be touched only on the GUI thread.
void CMatrixCanvas::process(const UINT8*, int action, UInt32) {
  if (!isBound() || !m_memAPI) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  // update merges pending requests, so a burst of changes need not cost one paint per parameter.
  if (action == kRefresh) update();
}
