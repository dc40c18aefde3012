/*
 * Draws the title strips of a patch grid and lets a row's name be edited in place. Titles come as
 * text or as a string table id and become entries once a memory API is there; connecting then
 * registers the strip as observer of the names. A reported change only schedules a repaint,
 * because painting reads the names from the memory API each time and no copy is kept. Both strips
 * take cell positions, pair modes and line cursors from the shared CPatchCommon, and the cursor's
 * title is inverted as the last step of a paint.
 */
#include "title_canvas.h"

#include "matrix_canvas.h"
#include "patch_common.h"
#include "patch_matrix.h"

#include <memapi/mem_api_basic.h>

#include <widgets/name_editor.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QRgb kInvertMask = 0xD8C8C8;
constexpr char kTitleSeparator[] = ";;";

}  // namespace

// ---- The edit box --------------------------------------------------------------------------

CPopUpTitleDlg::CPopUpTitleDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_editor(new CNameEditor(this, "titleEditor")) {
  setModal(false);
  setWindowTitle(QString());
  m_editor->setMaxLength(kMaxNameLength);
  m_editor->setDragEnabled(false);
  m_editor->setFrame(false);
  setBoxSize(120, 20);
  // The box only passes on how the edit ended. It neither hides itself nor writes the name;
  // CRowTitleCanvas does both in the slots it connects to titleFixed and titleAborted.
  connect(m_editor, &CNameEditor::acceptEdit, this, &CPopUpTitleDlg::fixEditedTitle_bridge);
  connect(m_editor, &CNameEditor::abortEdit, this, &CPopUpTitleDlg::abortEditedTitle_bridge);
}

CPopUpTitleDlg::~CPopUpTitleDlg() = default;

void CPopUpTitleDlg::setBoxSize(int width, int height) {
  setFixedSize(width, height);
  m_editor->setGeometry(0, 0, width, height);
}

// ---- What both strips share ----------------------------------------------------------------

CTitleCanvasBase::CTitleCanvasBase(CPatchCommon* common, QWidget* parent, const char* name)
    : QWidget(parent), m_common(common) {
  if (name) setObjectName(QString::fromLatin1(name));
  // Qt does not erase the background for an opaque widget, so paintEvent has to fill its whole
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A strip scrolls by moving inside its view, which shows a part of it.
  setProperty("lookCut", true);
  m_numDefaultKind = 0;
  m_undoEnable = false;
}

// The text is kept even when it cannot be parsed yet: without a memory API parseTitleStringList
// leaves the entries alone, and connectMemAPI parses the stored text later.
void CTitleCanvasBase::setTitleText(const QString& text) {
  m_text = text;
  parseTitleStringList(m_memAPI, text.split(QLatin1String(kTitleSeparator), Qt::SkipEmptyParts),
                       m_titles);
}

void CTitleCanvasBase::setTitleTableId(int id) {
  if (id == m_tableId) return;
  m_tableId = id;
  // Without a memory API only the id is remembered; connectMemAPI loads the table.
  if (!m_memAPI) return;
  QStringList strings;
  createDynamicStringList(m_memAPI, id, strings);
  setTitleText(strings.join(QLatin1String(kTitleSeparator)));
}

QString CTitleCanvasBase::lineName(unsigned i) const {
  int element = -1, param = -1, length = 0, channel = 0;
  mapToMemAPI(m_titles, i, &element, &param, &length, &channel);
  // No entry holds the line, or its entry has no resolved address. The null string returned here
  // is what tells the row strip not to open its edit box.
  if (element < 0 || param < 0) return QString();
  return GetChannelName(m_memAPI, element, param, length, channel);
}

void CTitleCanvasBase::connectMemAPI() {
  if (!isBound() || !m_memAPI) return;
  if (m_tableId > 0) {
    const int id = m_tableId;
    // setTitleTableId ignores an id equal to the stored one, so the stored id is made different to
    // force a reload. With id 5 the member becomes -5, the call sees a change, stores 5 again and
    // reads the table.
    m_tableId = -id;
    setTitleTableId(id);
  } else {
    // Titles given as text were stored while no memory API could resolve their names.
    setTitleText(m_text);
  }
  TUpdateBlock block(*this);
  // Has to follow the parsing above, because the observer keys are built from the entries in
  // m_titles.
  regist_title_helper(m_memAPI, m_titles, this);
  m_registered = true;
}

void CTitleCanvasBase::disconnectMemAPI() {
  if (!isBound()) return;
  if (m_memAPI && m_registered) {
    TUpdateBlock block(*this);
    unregist_title_helper(m_memAPI, m_titles, this);
  }
  m_registered = false;
  setProxyFlag(kBound, false);
}

// Bytes and key are ignored: whichever character changed, the whole strip is scheduled and reads
// its names again. A rename changes one parameter per character, and update() lets Qt merge the
// resulting requests into fewer paints, which repaint() would not.
void CTitleCanvasBase::process(const UINT8*, int action, UInt32) {
  if (!isBound() || !m_memAPI) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  if (action == kRefresh) update();
}

// Because the fill is background ^ mask, a background pixel always ends up as the mask colour. For
// the row numbers, #181C21 ^ #D8C8C8 gives the fill #C0D4E9, and #181C21 ^ #C0D4E9 gives #D8C8C8.
// A wrong background argument would therefore give a different highlight colour.
void CTitleCanvasBase::invertRect(QPainter& p, const QRect& r, const QColor& background) {
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.fillRect(r, QColor::fromRgb((background.rgb() & 0xFFFFFF) ^ kInvertMask));
  p.restore();
}

// ---- Row titles ----------------------------------------------------------------------------

CRowTitleCanvas::CRowTitleCanvas(CPatchCommon* common, QWidget* parent, const char* name)
    : CTitleCanvasBase(common, parent, name), m_editBox(new CPopUpTitleDlg(this)) {
  m_editBox->hide();
  connect(m_editBox, &CPopUpTitleDlg::titleFixed, this, &CRowTitleCanvas::fixEditedTitle);
  connect(m_editBox, &CPopUpTitleDlg::titleAborted, this, &CRowTitleCanvas::cancelEditedTitle);
}

CRowTitleCanvas::~CRowTitleCanvas() {
  // CTitleCanvasBase declares no destructor that would unregister the observer, so each strip does
  // it in its own.
  disconnectMemAPI();
}

bool CRowTitleCanvas::editing() const {
  return m_editBox->isVisible();
}

void CRowTitleCanvas::setNumberForeground(const QColor& c) {
  m_fg1 = c;
  repaint();
}
void CRowTitleCanvas::setNumberBackground(const QColor& c) {
  m_bg1 = c;
  repaint();
}
void CRowTitleCanvas::setNameForeground(const QColor& c) {
  m_fg2 = c;
  repaint();
}
void CRowTitleCanvas::setNameBackground(const QColor& c) {
  m_bg2 = c;
  repaint();
}

void CRowTitleCanvas::SetRowTitle(unsigned i, const QString& name) {
  int element = -1, param = -1, length = 0, channel = 0;
  mapToMemAPI(m_titles, i, &element, &param, &length, &channel);
  if (element < 0 || param < 0) return;
  SetChannelName(m_memAPI, element, param, length, channel, name);
  repaint();
}

QRect CRowTitleCanvas::lineRect(int line) const {
  return QRect(0, m_common->cellTop(line), width(), m_common->cellSize);
}

// The two halves are inverted separately since each has its own background; the separator line
// between them, at x = rowTitle1Width + 1, is left as it is.
void CRowTitleCanvas::reverseTitle(QPainter& p, int line) {
  if (line < 0) return;
  const CPatchCommon& c = *m_common;
  invertRect(p, QRect(1, c.cellTop(line), c.rowTitle1Width, c.cellSize), m_bg1);
  invertRect(p, QRect(c.rowTitle1Width + 2, c.cellTop(line), c.rowTitle2Width, c.cellSize), m_bg2);
}

// repaint() paints at once, and paintEvent highlights the line in rowCursor rather than newLine.
// The shared cursor must therefore have its new value before this is called.
void CRowTitleCanvas::reDrawTitle(int oldLine, int newLine) {
  if (oldLine >= 0) repaint(lineRect(oldLine));
  if (newLine >= 0 && newLine != oldLine) repaint(lineRect(newLine));
}

void CRowTitleCanvas::paintEvent(QPaintEvent* event) {
  const CPatchCommon& c = *m_common;
  const int w1 = c.rowTitle1Width, w2 = c.rowTitle2Width, h = height();
  QPainter p(this);
  p.setClipRect(event->rect());
  const QPen linePen(palette().color(QPalette::WindowText), 1);
  p.fillRect(1, 0, w1, h, m_bg1);
  p.fillRect(w1 + 2, 0, w2, h, m_bg2);
  p.setPen(linePen);
  for (int x : {0, w1 + 1, w1 + w2 + 2, w1 + w2 + 3}) p.drawLine(x, 0, x, h - 1);
  const int first = c.pixelToIndexY(event->rect().top());
  const int last = qMin(c.pixelToIndexY(event->rect().bottom()), c.rowCount - 1);
  int base = 0;
  for (const MatrixTitleElement& t : m_titles) {
    for (int i = 0; i < t.count; ++i) {
      const int r = base + i;
      if (r < first || r > last) continue;
      p.setPen(m_fg1);
      p.drawText(QRect(1, c.cellTop(r), w1, c.cellSize), Qt::AlignCenter,
                 t.label + lineLabel(m_memAPI, t, i, c.pairMode0, c.pairMode1, false));
      p.setPen(m_fg2);
      p.drawText(QRect(w1 + 2, c.cellTop(r), w2, c.cellSize), Qt::AlignCenter, lineName(unsigned(r)));
      p.setPen(linePen);
      const int y = c.cellBottom(r);
      // Rows are set off in groups of four: rows 3, 7, 11 and so on get a separator four pixels
      // thick, the others one of two.
      const int lines = r % 4 == 3 ? 4 : 2;
      for (int k = 0; k < lines; ++k) p.drawLine(0, y + k, width() - 1, y + k);
    }
    base += t.count;
  }
  // Comes last because it inverts what is already drawn. The clip confines it to the pixels just
  // redrawn; inverting pixels outside that area again would remove their highlight.
  reverseTitle(p, c.rowCursor);
}

void CRowTitleCanvas::mousePressEvent(QMouseEvent* event) {
  const CPatchCommon& c = *m_common;
  const QPoint at = event->position().toPoint();
  const int parentHeight = parentWidget() ? parentWidget()->height() : height();
  const bool inNames = at.x() > c.rowTitle1Width + 2 && at.x() < c.rowTitle1Width + c.rowTitle2Width + 4;
  // The strip scrolls by moving, so y() is minus the scroll offset and the visible part has to be
  // worked out in strip coordinates. With y() = -100 in a parent 300 high, clicks from 101 to 399
  // count.
  const bool visible = at.y() > -y() && at.y() < parentHeight - y();
  if (inNames && visible) {
    const int row = c.pixelToIndexY(at.y());
    if (c.owner) c.owner->matrixCanvas()->moveToHLineCursor(row);
    m_editedRow = row;
    const QString name = GetRowTitle(unsigned(row));
    // The test is for null, not for empty: a name of blanks only comes back empty but not null,
    // and its row must still be editable.
    if (!name.isNull()) {
      m_editBox->setBoxSize(c.rowTitle2Width, c.cellSize);
      m_editBox->editor()->setText(name);
      m_editBox->editor()->selectAll();
      // The box is a window of its own, so it needs screen coordinates, and it does not follow
      // when the strip moves.
      m_editBox->move(mapToGlobal(QPoint(c.rowTitle1Width + 2, c.cellTop(row))));
      m_editBox->show();
      m_editBox->activateWindow();
      m_editBox->editor()->setFocus();
    }
  }
  QWidget::mousePressEvent(event);
}

void CRowTitleCanvas::fixEditedTitle() {
  // Once the box is hidden no edit is open, so a repeated accept for the same edit ends here.
  if (!m_editBox->isVisible() || m_editedRow < 0) return;
  const int row = m_editedRow;
  // Hidden before the write: the editor's loss of the focus must not write a second time.
  m_editBox->hide();
  m_editedRow = -1;
  SetRowTitle(unsigned(row), m_editBox->editor()->text());
}

void CRowTitleCanvas::cancelEditedTitle() {
  m_editBox->hide();
  m_editedRow = -1;
}

void CRowTitleCanvas::sltVerScroll(int yPos) {
  if (y() == -yPos) return;
  move(0, -yPos);
  // The box would stay at its old place on the screen, over another row, so scrolling drops the
  // edit without writing it. A call with an unchanged position returns earlier and keeps the edit
  // open.
  m_editBox->hide();
  m_editedRow = -1;
}

// ---- Column titles -------------------------------------------------------------------------

CColTitleCanvas::CColTitleCanvas(CPatchCommon* common, QWidget* parent, const char* name)
    : CTitleCanvasBase(common, parent, name) {}

CColTitleCanvas::~CColTitleCanvas() {
  disconnectMemAPI();
}

void CColTitleCanvas::setForeground(const QColor& c) {
  m_fg = c;
  repaint();
}
void CColTitleCanvas::setBackground(const QColor& c) {
  m_bg = c;
  repaint();
}

QRect CColTitleCanvas::lineRect(int line) const {
  return QRect(m_common->cellLeft(line), 0, m_common->cellSize, height());
}

// Inverts the line label and the name of the column; the group label on top spans several columns
// and stays as it is.
void CColTitleCanvas::reverseTitle(QPainter& p, int line) {
  if (line < 0) return;
  const CPatchCommon& c = *m_common;
  invertRect(p, QRect(c.cellLeft(line), c.cellSize + 4, c.cellSize, c.cellSize), m_bg);
  invertRect(p, QRect(c.cellLeft(line), 2 * c.cellSize + 6, c.cellSize, c.colTitleHeight), m_bg);
}

void CColTitleCanvas::reDrawTitle(int oldLine, int newLine) {
  // With no old line the whole strip is repainted, which covers the new line too.
  if (oldLine == -1) {
    repaint();
    return;
  }
  repaint(lineRect(oldLine));
  if (newLine != -1 && newLine != oldLine) repaint(lineRect(newLine));
}

void CColTitleCanvas::sltHorScroll(int xPos) {
  if (x() == -xPos) return;
  move(-xPos, 0);
}

void CColTitleCanvas::paintEvent(QPaintEvent* event) {
  const CPatchCommon& c = *m_common;
  const int cs = c.cellSize, H = c.colTitleHeight, W = c.matrixWidth();
  QPainter p(this);
  p.setClipRect(event->rect());
  const QPen linePen(palette().color(QPalette::WindowText), 1);
  p.fillRect(rect(), m_bg);
  p.setPen(linePen);
  // Pairs of lines divide the strip into three bands: group labels, line labels, names. With
  // cellSize 20 and colTitleHeight 100 the lines lie at 0-1, 22-23, 44-45 and 146-147, leaving
  // 24-43 for the line labels and 46-145 for the names. reverseTitle uses the same offsets, so
  // both must change together.
  for (int y : {0, 1, cs + 2, cs + 3, 2 * cs + 4, 2 * cs + 5, H + 2 * cs + 6, H + 2 * cs + 7})
    p.drawLine(0, y, W, y);
  int j = 0;
  for (const MatrixTitleElement& t : m_titles) {
    const int left = c.cellLeft(j);
    for (int i = 0; i < t.count; ++i, ++j) {
      p.setPen(m_fg);
      p.drawText(QRect(c.cellLeft(j), cs + 4, cs, cs), Qt::AlignCenter,
                 lineLabel(m_memAPI, t, i, c.pairMode0, c.pairMode1, true));
      p.setPen(linePen);
      const int x = c.cellRight(j);
      p.drawLine(x, cs + 4, x, H + 2 * cs + 8);
      // A second line after every other column of an entry marks off the channel pairs.
      if (i % 2 == 1) p.drawLine(x + 1, cs + 4, x + 1, H + 2 * cs + 8);
    }
    // An entry without lines has no last column: j - 1 would belong to the entry before it, or be
    // -1 at the start.
    if (t.count <= 0) continue;
    const int x = c.cellRight(j - 1);
    p.setPen(linePen);
    p.drawLine(x, 2, x, 2 * cs + 4);
    if (j % 2 == 0) p.drawLine(x + 1, 2, x + 1, 2 * cs + 4);
    p.setPen(m_fg);
    p.drawText(QRect(left, 2, x - left, cs), Qt::AlignCenter, t.label);
  }
  p.save();
  p.setPen(m_fg);
  p.rotate(270);
  const QRect dirty = event->rect();
  for (int col = 0; col < c.colCount; ++col) {
    // GetColTitle makes one memory API call per character, so columns outside the dirty area are
    // skipped before their names are read.
    if (c.cellRight(col) < dirty.left() || c.cellLeft(col) > dirty.right()) continue;
    const QString name = GetColTitle(unsigned(col));
    if (name.isEmpty()) continue;
    p.save();
    // After the turn by 270 degrees, x runs up the screen and y runs to the right, so a point (x,
    // y) lands at screen (y, -x). With cellSize 20 and colTitleHeight 100 the text box starts at x
    // = -145, which is screen y 145 at the bottom of the name band, and reads upwards to 45.
    p.translate(-5 - (H + 2 * cs), c.cellLeft(col));
    p.drawText(QRect(0, 0, H, cs), Qt::AlignCenter, name);
    p.restore();
  }
  p.restore();
  reverseTitle(p, c.colCursor);
}
