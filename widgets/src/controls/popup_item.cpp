/*
 * The pop-up grid of a CPopup and the cells in it. The grid copies the owner's labels, makes a
 * cell for each, and tracks two positions: the selected one and the one highlighted by mouse or
 * arrow keys. A click or a confirming key reaches cellPressed, which may ask a question first and
 * then closes the grid through customClose or cancelClose. An accepted choice goes to the owner's
 * setSelection or, for a channel selector, to the hardware widget. Closing also releases the owner
 * button.
 */
#include <widgets/popup_item.h>

#include <widgets/question_box.h>

#include <widgets/hardware_widget.h>
#include <widgets/patch_names.h>
#include <widgets/popup.h>

#include <memapi/mem_api_basic.h>
#include <memapi/system_preferences.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The grid's columns: a setting below 1 counts as 1.
int columnsOf(const CPopup& owner) {
  return owner.columnsCount() > 0 ? owner.columnsCount() : 1;
}

CHardwareWidget* followerOf(QWidget* w) {
  // Gives null when the server of w is not a CHardwareWidget, so callers must test it.
  return qobject_cast<CHardwareWidget*>(TMemAPIBasic::Server(w));
}

// The question of a patch of output to the cell's label, which source may hold already (when
// patched is not 0), with the cancel note when the output has a patch of its own; answers
// whether it must be asked whatever the preference. The texts are filled in one pass, so that a
// label never stands for a number of them.
bool patchQuestion(QString& message, const QString& output, const QString& label, int patched,
                   const QString& source, bool outputPatched, const QString& patchedText,
                   const QString& freeText, const QString& cancelText) {
  // With output CH5, label S1-2 and source BUS1, the patched text reads "BUS1 Already Patched to
  // S1-2." in its second line.
  message =
      patched != 0 ? patchedText.arg(output, label, source, label) : freeText.arg(output, label);
  if (outputPatched) {
    message += cancelText.arg(output);
    return true;
  }
  return patched != 0;
}

}  // namespace

// ---- The grid --------------------------------------------------------------------------------

CPopupItem::CPopupItem(CPopup* owner, QWidget* parent)
    : QLabel(parent, Qt::Popup | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_selected(owner ? owner->currentPosition() : -1),
      m_labels(owner ? owner->labelList() : QStringList()),
      m_owner(owner),
      m_layout(new QGridLayout(this)) {
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setAlignment(Qt::AlignCenter);
  setMouseTracking(true);
  const int columns = owner ? columnsOf(*owner) : 1;
  if (owner) {
    m_layout->setContentsMargins(owner->cellMargin(), owner->cellMargin(), owner->cellMargin(),
                                 owner->cellMargin());
    m_layout->setSpacing(owner->cellSpacing());
  }
  for (int i = 0; i < m_labels.size(); ++i) {
    auto* cell = new CPopupLabel(this);
    // The cell's palettes are derived here, so this has to come before any of them is put to use.
    cell->polish();
    if (owner) {
      cell->setFixedSize(owner->labelSize());
      cell->setFont(owner->font());
    }
    // Cells fill row by row: with 4 columns, label 6 lands in row 1, column 2.
    m_layout->addWidget(cell, i / columns, i % columns);
    cell->setText(m_labels[i]);
    connect(cell, &QAbstractButton::clicked, cell, &CPopupLabel::customPressed);
    cell->show();
    m_cells.push_back(cell);
    // Needs the cell's text, which is looked up to find the position. For an ordinary popup the
    // owner already has that position and setSelection returns early; for a channel selector the
    // follower is sent its channel again.
    if (i == m_selected) applyPopupItemLabel(cell);
  }
}

CPopupItem::~CPopupItem() = default;

CPopupLabel* CPopupItem::cell(int position) const {
  if (position < 0 || position >= cellCount()) return nullptr;
  return m_cells[size_t(position)];
}

int CPopupItem::positionOf(const QWidget* w) const {
  for (size_t i = 0; i < m_cells.size(); ++i)
    if (m_cells[i] == w) return static_cast<int>(i);
  return -1;
}

int CPopupItem::textToNo(const QString& text) const {
  const qsizetype at = m_labels.indexOf(text);
  // An unknown text gives one past the last position, and of equal labels the first is found.
  // Choices travel by text, so labels in one grid should differ.
  return static_cast<int>(at < 0 ? m_labels.size() : at);
}

void CPopupItem::popup() {
  // The grid opens below the button, overlapping its last pixel row.
  if (m_owner) move(m_owner->mapToGlobal(QPoint(0, m_owner->height() - 1)));
  for (size_t i = 0; i < m_cells.size(); ++i) {
    if (static_cast<int>(i) == m_selected)
      m_cells[i]->setSelectedPalette();
    else
      m_cells[i]->setNormalPalette();
  }
  show();
  // Done after show(), when the layout and the window frame have settled the size that must fit
  // the screen.
  if (m_owner) adjustPositionToRect();
}

QPoint CPopupItem::adjustedPosition(const QRect& geometry, const QRect& available) {
  const QRect& a = available;
  const int left = geometry.left();
  const int top = geometry.top();
  const int right = geometry.right();
  const int bottom = geometry.bottom();
  const int x = geometry.x();
  const int y = geometry.y();
  if (a.contains(geometry)) return geometry.topLeft();
  int dx = left < a.left() ? a.left() - left : 0;
  // With the screen's right edge at 999, a grid from 900 to 1099 gets dx = -100 and starts at 800.
  if (right > a.right()) dx = a.right() - right;
  int dy = 0;
  if (bottom > a.bottom())
    dy = a.bottom() - bottom;
  else if (top < a.top())
    dy = a.top() - top;
  // A grid too large for the screen would now start before its left or top edge. These tests bring
  // that edge back into view and let the far side run over: a grid from 100 to 1299 on a screen
  // from 0 to 999 ends up at x = 0.
  if (x + dx < a.left()) dx = a.left() - left;
  if (x + dx > a.right()) dx = a.right() - right;
  if (y + dy < a.top()) dy = a.top() - top;
  if (y + dy > a.bottom()) dy = a.bottom() - bottom;
  return {x + dx, y + dy};
}

void CPopupItem::adjustPositionToRect() {
  QScreen* screen = QGuiApplication::screenAt(pos());
  // No screen is found when the grid's corner lies outside them all, so the widget's own screen
  // stands in.
  if (!screen) screen = this->screen();
  if (!screen) return;
  const QPoint to = adjustedPosition(frameGeometry(), screen->availableGeometry());
  if (to != pos()) move(to);
}

void CPopupItem::updateSelected(int position) {
  // Changes the mark alone and tells the owner nothing, as it is called by CPopup::showValue. A
  // position of -1 leaves no cell marked.
  if (CPopupLabel* old = cell(m_selected)) old->setNormalPalette();
  if (CPopupLabel* now = cell(position)) now->setSelectedPalette();
  m_selected = position;
}

void CPopupItem::setHighlightedItem(QWidget* w) {
  highlight(positionOf(w));
}

void CPopupItem::highlight(int p) {
  CPopupLabel* now = cell(p);
  if (!now) return;
  // The old cell is restored before the new one saves its look. When both are the same cell, the
  // other order would save the hover colours as the ones to go back to.
  if (CPopupLabel* old = cell(m_highlighted)) old->popPalette();
  now->setHoverPalette();
  m_highlighted = p;
}

void CPopupItem::keyPressEvent(QKeyEvent* event) {
  const int n = cellCount();
  const int columns = m_owner ? columnsOf(*m_owner) : 1;
  const int rows = n / columns + (n % columns != 0 ? 1 : 0);
  // Movement starts from the highlighted cell, or from the selected one until something is
  // highlighted.
  const int c = m_highlighted >= 0 ? m_highlighted : m_selected;
  int p = -1;
  bool pressIt = false;
  switch (event->key()) {
    case Qt::Key_Left:
      p = c - 1 < 0 ? n - 1 : c - 1;
      break;
    case Qt::Key_Right:
      p = c + 1 > n - 1 ? 0 : c + 1;
      break;
    case Qt::Key_Up:
      p = c - columns;
      if (p < 0) {
        // To the lowest cell of the column to the left.
        const int shift =
            n < c % columns + (rows - 1) * columns ? (rows - 2) * columns : (rows - 1) * columns;
        p = c + shift - 1;
      }
      break;
    case Qt::Key_Down:
      p = c + columns;
      if (p > n - 1) {
        // To the top of the next column.
        const int f = c >= (rows - 1) * columns ? 1 : 2;
        p = c + columns * (f - rows) + 1;
      }
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      p = c;
      pressIt = true;
      break;
    default:
      break;
  }
  // A target outside the grid is dropped, so an empty grid or a key not handled above moves
  // nothing.
  if (p >= 0 && p < n) {
    highlight(p);
    if (pressIt) cell(p)->customPressed();
  }
  // The widget's own handling, which closes a pop-up window on Escape (a label's would not).
  QFrame::keyPressEvent(event);
}

// ---- Choosing --------------------------------------------------------------------------------

bool CPopupItem::ask(const QString& text) {
  return widgets::askYesNo(m_owner, m_owner ? m_owner->memAPI() : nullptr, text);
}

int CPopupItem::destinationOf(const CPopupLabel* cell) const {
  return m_owner ? m_owner->calculateValueFromIndex(textToNo(cell->text())) : 0;
}

void CPopupItem::cellPressed(CPopupLabel* cell) {
  TMemAPIBasic* api = m_owner ? m_owner->memAPI() : nullptr;
  // Without a memory API there are no preferences and no patches to look up, so the choice is
  // applied unasked.
  if (!api) {
    customClose(cell, true);
    return;
  }
  const int kind = m_owner->popupKind;
  const bool current = textToNo(cell->text()) == m_owner->currentPosition();
  if (kind >= CPopup::kFirstPatchKind && kind <= CPopup::kLastPatchKind) {
    // A count of reasons to ask: the preference, plus one when the patch check insists. Zero
    // applies the choice at once.
    int askIt = api->preferences().getProperty(TSystemPreferences::kPatchConfirmation).toInt();
    QString message;
    if (kind == CPopup::kInsertOutKind) {
      CHardwareWidget* follower = followerOf(m_owner->window());
      // With no follower the channel is -1, which patchChannelName turns into "Illegal" in the
      // question.
      const int channel = follower ? follower->currentChannel() : -1;
      askIt += charInsOutPatchConfirm(message, channel, cell, *api) ? 1 : 0;
    } else if (kind >= CPopup::kFirstEffectOutKind && kind <= CPopup::kLastEffectOutKind) {
      askIt +=
          charFxOutPatchConfirm(message, kind - CPopup::kFirstEffectOutKind, cell, *api) ? 1 : 0;
    } else {
      // Pressing the current entry closes the grid unchanged here. Insert and effect outputs do
      // not take this way; they run their patch check for the current cell as well.
      if (current) {
        cancelClose();
        return;
      }
      message = tr("Change Patch?");
    }
    if (askIt == 0)
      customClose(cell, true);
    else
      customClose(cell, ask(message));
    return;
  }
  // This question does not depend on the confirmation preference.
  if (kind == CPopup::kSurroundModeKind) {
    if (current)
      cancelClose();
    else
      customClose(cell, ask(tr("Change Surround Mode?")));
    return;
  }
  customClose(cell, true);
}

bool CPopupItem::charInsOutPatchConfirm(QString& message, int ch, CPopupLabel* cell,
                                        TMemAPIBasic& api) {
  QString source;
  // The menu counts the outputs in another order than the patch table: menu value 1, ADAT1,
  // becomes destination 17, and menu value 9 becomes destination 1. A result of 0 means that
  // nothing is patched there.
  const int patched = checkInsOutPatch(insertOutMenuDestination(destinationOf(cell)), api, source);
  // m_selected is still the old choice at this point, as the new one is applied in customClose.
  // Position 0 is NONE, so another position means the output has a patch that would be cancelled.
  return patchQuestion(
      message, patchChannelName(ch), cell->text(), patched, source, m_selected != 0,
      tr("Change Patch? %1 Insert OUT : %2\n%3 Already Patched to %4."),
      tr("Change Patch? %1 Insert OUT : %2"), tr("\n\nCancel the Existing %1 Insert-Out Patch."));
}

bool CPopupItem::charFxOutPatchConfirm(QString& message, int n, CPopupLabel* cell,
                                       TMemAPIBasic& api) {
  QString source;
  // The menu value serves as the destination as it is, without the translation that insert outputs
  // need.
  const int patched = checkFxOutPatch(destinationOf(cell), api, source);
  // n holds the unit in its tens and the port in its units: 13 gives FX2-OUT4.
  return patchQuestion(message, QStringLiteral("FX%1-OUT%2").arg(n / 10 + 1).arg(n % 10 + 1),
                       cell->text(), patched, source, m_selected != 0,
                       tr("Change Patch? %1 : %2\n%3 Already Patched to %4."),
                       tr("Change Patch? %1 : %2"), tr("\n\nCancel the Existing %1 Patch."));
}

void CPopupItem::customClose(CPopupLabel* cell, bool apply) {
  if (apply) applyPopupItemLabel(cell);
  close();
  // The call comes from a cell's click or from keyPressEvent, both still running inside this grid,
  // so deletion has to wait for the event loop.
  deleteLater();
}

void CPopupItem::cancelClose() {
  close();
  deleteLater();
}

void CPopupItem::applyPopupItemLabel(CPopupLabel* cell) {
  if (!cell) return;
  cell->setSelectedPalette();
  // The position is found through the cell's text, so the cell must carry one of m_labels.
  m_selected = textToNo(cell->text());
  if (!m_owner) return;
  if (m_owner->popupKind == CPopup::kChannelSelectorKind) {
    if (CHardwareWidget* follower = followerOf(m_owner->parentWidget()))
      follower->changeChannel(m_owner->calculateValueFromIndex(m_selected));
  } else {
    m_owner->setSelection(m_selected);
  }
}

void CPopupItem::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!m_owner) return;
  // The button is still down from the press that opened the grid.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0),
                      QPointF(m_owner->mapToGlobal(QPoint(0, 0))), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // Delivered before this returns, so the event can live on the stack. It lifts the button and
  // makes the owner emit closePopup.
  QApplication::sendEvent(m_owner, &release);
}

// ---- A cell ----------------------------------------------------------------------------------

CPopupLabel::CPopupLabel(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void CPopupLabel::polish() {
  // The style may change the palette when it polishes the widget, so this comes before the copy
  // that the other palettes are made from.
  ensurePolished();
  m_normal = palette();
  m_hover = m_normal;
  m_hover.setColor(QPalette::Active, QPalette::Button,
                   m_normal.color(QPalette::Active, QPalette::Highlight));
  m_hover.setColor(QPalette::Active, QPalette::ButtonText,
                   m_normal.color(QPalette::Active, QPalette::HighlightedText));
  m_selectedPalette = m_normal;
  m_selectedPalette.setColor(QPalette::Active, QPalette::Button,
                             m_normal.color(QPalette::Active, QPalette::Highlight).darker(200));
  m_selectedPalette.setColor(QPalette::Active, QPalette::ButtonText,
                             m_normal.color(QPalette::Active, QPalette::BrightText));
  m_current = m_normal;
}

void CPopupLabel::use(const QPalette& palette) {
  m_current = palette;
  update();
}

void CPopupLabel::setNormalPalette() {
  use(m_normal);
}

void CPopupLabel::setHoverPalette() {
  // One earlier look is kept, not a stack: a second hover or push without a pop replaces what the
  // first one saved.
  m_saved = m_current;
  use(m_hover);
}

void CPopupLabel::setSelectedPalette() {
  use(m_selectedPalette);
}

void CPopupLabel::pushPalette(const QPalette& palette) {
  m_saved = m_current;
  use(palette);
}

void CPopupLabel::popPalette() {
  // Nothing happens until a hover or push has saved a look.
  if (m_saved) use(*m_saved);
}

void CPopupLabel::drawButton(QPainter* painter) {
  // The colours come from the Active group whatever state the window is in, matching the group
  // that polish fills. The style is not asked to draw, so it cannot cover them.
  painter->fillRect(rect(), m_current.color(QPalette::Active, QPalette::Button));
  painter->setPen(m_current.color(QPalette::Active, QPalette::ButtonText));
  painter->setFont(font());
  painter->drawText(rect(), Qt::AlignCenter, text());
}

void CPopupLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawButton(&painter);
}

void CPopupLabel::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  // The mouse goes through the same highlight as the arrow keys, so the two share one highlighted
  // cell.
  if (auto* grid = qobject_cast<CPopupItem*>(parentWidget())) grid->setHighlightedItem(this);
}

void CPopupLabel::customPressed() {
  // Clicks and the confirming keys meet here. A cell whose parent is not a CPopupItem ignores the
  // press.
  if (auto* grid = qobject_cast<CPopupItem*>(parentWidget())) grid->cellPressed(this);
}
