/*
 * Draws a combo box whose closed face comes from an image strip and whose open list is drawn as
 * text. A left press or Return on the box opens ComboPopup, which takes its row size from the box.
 * A choice there runs commit(), whose changed signal reaches selectedProc(); that sets the current
 * item and emits activated. Up and Down on the closed box take the same route without opening the
 * list.
 */
#include <effectcontrols/combo_box_images.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// ---- The list --------------------------------------------------------------------------------

ComboPopup::ComboPopup(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setMouseTracking(true);
}

// The strip holds two cells an item, hence the halved height: 160 pixels with rows of 20 give 4
// items. A row height below 1 gives 0, which also keeps the division from a zero divisor.
int ComboPopup::count() const {
  const int h = m_itemRect.height();
  if (h < 1) return 0;
  return std::min(kMaxItems, (m_pixmap.height() / 2) / h);
}

void ComboPopup::popup(QWidget* combo) {
  m_combo = combo;
  if (m_combo) {
    m_itemRect = m_combo->rect();
    // Just below the box, over its last row of pixels (the list's own area: a pop-up has no
    // frame of the window system's).
    setGeometry(QRect(m_combo->mapToGlobal(QPoint(0, m_combo->height() - 1)),
                      QSize(m_combo->width() + 3, m_pixmap.height() / 2 + 3)));
  }
  show();
  // No row counts as hovered yet, so the first mouse move onto a row repaints.
  m_hover = -1;
  update();
}

int ComboPopup::rowAt(const QPoint& p) const {
  const int h = m_itemRect.height();
  const int w = m_itemRect.width();
  for (int i = 0; i < count(); ++i)
    if (QRect(QPoint(0, h * i), QPoint(w - 1, h * i + h - 1)).contains(p)) return i;
  return -1;
}

void ComboPopup::redrawing(QPainter& painter, bool highlight) const {
  const QPalette& colours = palette();
  const QRect frame = rect();
  const QRect inner(QPoint(frame.left() + 1, frame.top() + 1),
                    QPoint(frame.right() - 2, frame.bottom() - 3));
  painter.fillRect(inner, colours.color(QPalette::Button));
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPointSize(kFontPoints);
  painter.setFont(font);
  const int h = m_itemRect.height();
  const int w = m_itemRect.width();
  for (int i = 0; i < count(); ++i) {
    // The filled row is one pixel shorter than its pitch, which leaves a line between neighbours:
    // with h = 20, row 1 fills y 21 to 39. The text is centred in the slightly taller rectangle
    // below.
    const QRect row(QPoint(inner.left(), h * i + 1), QPoint(inner.left() + w - 1, h * i + h - 1));
    const QRect place(QPoint(inner.left(), h * i), QPoint(inner.left() + w - 1, h * i + h + 1));
    QColor ink = colours.color(QPalette::ButtonText);
    // The row under the pointer or keyboard takes precedence over the selected one when both are
    // the same row.
    if (highlight && i == m_current) {
      painter.fillRect(row, colours.color(QPalette::Highlight));
      ink = colours.color(QPalette::HighlightedText);
    } else if (i == m_selected) {
      painter.fillRect(row, colours.color(QPalette::Highlight).darker(200));
      ink = colours.color(QPalette::BrightText);
    }
    painter.setPen(ink);
    painter.drawText(place, Qt::AlignCenter, QString::fromLatin1(kLabels[i]));
  }
}

void ComboPopup::paintEvent(QPaintEvent* event) {
  {
    // The inner scope ends this painter before QFrame paints, since Qt allows one active painter
    // on a widget at a time.
    QPainter painter(this);
    redrawing(painter, true);
  }
  QFrame::paintEvent(event);
}

// m_selected must be set before this runs, because the box reads it while changed is being
// emitted. The list is hidden after that, and focus goes back to the box.
void ComboPopup::commit() {
  if (m_combo) m_combo->update();
  Q_EMIT changed();
  hide();
  if (m_combo) m_combo->setFocus();
}

// A left press outside the rows still commits, with the selection unchanged. A right press outside
// them closes the list without a signal, and one on a row does nothing.
void ComboPopup::mousePressEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    if (row >= 0) m_selected = row;
    commit();
  } else if (event->button() == Qt::RightButton && row < 0) {
    hide();
  }
}

// QWidget's own handler would pass a double click on to mousePressEvent(); the empty body stops it
// from committing a second time.
void ComboPopup::mouseDoubleClickEvent(QMouseEvent*) {}

void ComboPopup::mouseMoveEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint());
  m_current = row;
  if (row == m_hover) return;
  m_hover = row;
  update();
}

void ComboPopup::keyPressEvent(QKeyEvent* event) {
  const int last = std::max(0, count() - 1);
  const int before = m_current;
  switch (event->key()) {
    case Qt::Key_Escape:
      hide();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_selected = m_current;
      commit();
      break;
    // Both directions wrap, and -1 (no row) counts as before the first: Up goes to the last row,
    // Down to row 0.
    case Qt::Key_Up:
      m_current = m_current <= 0 ? last : m_current - 1;
      break;
    case Qt::Key_Down:
      m_current = m_current >= last ? 0 : m_current + 1;
      break;
    default:
      break;
  }
  if (m_current != before) update();
  QFrame::keyPressEvent(event);
}

// ---- The box ---------------------------------------------------------------------------------

CComboBoxImages::CComboBoxImages(QWidget* parent, const char* name)
    : QWidget(parent), m_popup(new ComboPopup(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_popup->setSelected(m_currentItem);
  connect(m_popup, &ComboPopup::changed, this, &CComboBoxImages::selectedProc);
}

CComboBoxImages::~CComboBoxImages() = default;

// Counts by the box's own height, so it does not depend on the list having been opened.
int CComboBoxImages::count() const {
  if (height() < 1) return 0;
  return std::min(ComboPopup::kMaxItems, (m_itemImage.height() / 2) / height());
}

void CComboBoxImages::setItemImage(const QPixmap& image) {
  m_itemImage = image;
  m_popup->setPixmap(image);
  update();
}

// An index outside 0 to kMaxItems - 1 is ignored without a signal. Setting the current item again
// still emits changed; activated is left to selectedProc(), so a listener can tell a user's choice
// from a call.
void CComboBoxImages::setCurrentItem(int i) {
  if (i < 0 || i >= ComboPopup::kMaxItems) return;
  m_currentItem = i;
  m_popup->setSelected(i);
  // The closed box shows the item chosen.
  update();
  Q_EMIT changed();
}

void CComboBoxImages::selectedProc() {
  setCurrentItem(m_popup->selected());
  Q_EMIT activated(m_currentItem);
  update();
}

void CComboBoxImages::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Item i shows the second cell of its pair: with a height of 20, item 2 is copied from y = 100.
  painter.drawPixmap(0, 0, m_itemImage, 0, (2 * m_currentItem + 1) * height(), width(), height());
}

void CComboBoxImages::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    m_popup->popup(this);
}

void CComboBoxImages::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_popup->popup(this);
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int last = std::max(0, count() - 1);
      const int step = event->key() == Qt::Key_Up ? -1 : 1;
      // Unlike the open list, the closed box stops at the ends: with 3 items, Down on item 2 stays
      // at 2, though the signals are still sent.
      m_popup->setSelected(std::clamp(m_popup->selected() + step, 0, last));
      // Chosen at once, as a choice from the list is.
      m_popup->hide();
      selectedProc();
      setFocus();
      return;
    }
    default:
      event->ignore();
      return;
  }
}

void CComboBoxImages::changeEvent(QEvent* event) {
  // A window's activation changes nothing here.
  if (event->type() == QEvent::ActivationChange) return;
  QWidget::changeEvent(event);
}
