/*
 * Groups child buttons under integer ids and moves the keyboard focus among them with the arrow
 * keys. Membership, checked state and exclusivity live in an inner QButtonGroup, whose id signals
 * are passed on as the group's own. Child buttons are collected when one is polished and again
 * when the group is shown. An arrow key reaches moveFocus from a child button; it picks the
 * nearest button in that direction, and may also check it and show a brief click.
 */
#include <effectcontrols/button_group.h>

#include <effectcontrols/radio_button_images.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

CButtonGroup::CButtonGroup(QWidget* parent, const char* name)
    : TImageWidget("CButtonGroup", parent), m_group(new QButtonGroup(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFrameShape(QFrame::NoFrame);
  m_group->setExclusive(true);
  connect(m_group, &QButtonGroup::idClicked, this, &CButtonGroup::clicked);
  connect(m_group, &QButtonGroup::idPressed, this, &CButtonGroup::pressed);
  connect(m_group, &QButtonGroup::idReleased, this, &CButtonGroup::released);
}

CButtonGroup::~CButtonGroup() = default;

int CButtonGroup::insert(QAbstractButton* button, int id) {
  if (!button) return -1;
  // A button that is already a member keeps its id, which lets insertChildButtons run over the
  // same children again and again.
  if (m_group->buttons().contains(button)) return m_group->id(button);
  // A negative id asks for the next one after the highest used so far: after an insert with id 5,
  // the next automatic id is 6. Ids of removed buttons are not handed out again this way.
  if (id < 0) id = m_nextId;
  m_nextId = std::max(m_nextId, id + 1);
  m_group->addButton(button, id);
  return id;
}

void CButtonGroup::remove(QAbstractButton* button) {
  m_group->removeButton(button);
}

QAbstractButton* CButtonGroup::find(int id) const {
  return m_group->button(id);
}

int CButtonGroup::id(QAbstractButton* button) const {
  return m_group->id(button);
}

int CButtonGroup::count() const {
  return static_cast<int>(m_group->buttons().size());
}

QAbstractButton* CButtonGroup::selected() const {
  return m_group->checkedButton();
}

int CButtonGroup::selectedId() const {
  return m_group->checkedId();
}

void CButtonGroup::setButton(int id) {
  // Checking a button in code emits no idClicked, so clicked stays a sign of user action; an
  // unknown id changes nothing.
  if (QAbstractButton* button = find(id)) button->setChecked(true);
}

bool CButtonGroup::isExclusive() const {
  return m_group->exclusive();
}

void CButtonGroup::setExclusive(bool on) {
  m_group->setExclusive(on);
}

void CButtonGroup::insertChildButtons() {
  for (QObject* child : children())
    if (auto* button = qobject_cast<QAbstractButton*>(child)) insert(button);
}

bool CButtonGroup::event(QEvent* event) {
  // A child button joins once it is whole (polished), in the order the children were made.
  if (event->type() == QEvent::ChildPolished) insertChildButtons();
  return TImageWidget::event(event);
}

void CButtonGroup::showEvent(QShowEvent* event) {
  insertChildButtons();
  TImageWidget::showEvent(event);
}

void CButtonGroup::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  // If the parent has no texture, nothing is drawn and the face stays transparent.
  paintParentTiled(painter, *this);
}

void CButtonGroup::showClick(QAbstractButton* button) {
  // Only the look of a click: the state is set already, and a click later could set it again
  // after the model has changed it.
  if (auto* image = qobject_cast<CRadioButtonImages*>(button)) {
    image->showClick();
    return;
  }
  button->setDown(true);
  // The button is also the timer's context object, so the callback is dropped if the button is
  // destroyed first.
  QTimer::singleShot(kClickShowTime, button, [button] { button->setDown(false); });
}

void CButtonGroup::moveFocus(int key) {
  auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  // Only a direct child of this group can be the starting point; with the focus elsewhere the key
  // does nothing.
  if (!focus || focus->parent() != this) return;
  const QPoint goal = focus->mapToGlobal(focus->rect().center());
  QAbstractButton* candidate = nullptr;
  long long bestScore = -1;
  for (QObject* child : children()) {
    auto* button = qobject_cast<QAbstractButton*>(child);
    if (!button || button == focus || !button->isEnabled()) continue;
    const QPoint p = button->mapToGlobal(button->rect().center());
    const long long dx = p.x() - goal.x();
    const long long dy = p.y() - goal.y();
    // The squared distance ranks the buttons just as the distance would, without a root.
    const long long score = dx * dx + dy * dy;
    if (candidate && score >= bestScore) continue;
    // In the key's direction: nearer across it than along it, or in line with the focus button.
    bool ahead = false;
    long long along = 0;
    long long across = 0;
    bool inLine = false;
    switch (key) {
      case Qt::Key_Up:
        ahead = p.y() < goal.y();
        along = -dy;
        across = dx;
        inLine = button->x() == focus->x();
        break;
      case Qt::Key_Down:
        ahead = p.y() > goal.y();
        along = dy;
        across = dx;
        inLine = button->x() == focus->x();
        break;
      case Qt::Key_Left:
        ahead = p.x() < goal.x();
        along = -dx;
        across = dy;
        inLine = button->y() == focus->y();
        break;
      case Qt::Key_Right:
        ahead = p.x() > goal.x();
        along = dx;
        across = dy;
        inLine = button->y() == focus->y();
        break;
      default:
        return;
    }
    if (!ahead) continue;
    // For Key_Down, a button 40 below and 10 to the side passes, since 10 < 40; one 10 below and
    // 40 to the side passes only if its left edge lines up with the focus button's.
    if (std::abs(across) < std::abs(along)) {
      candidate = button;
      bestScore = score;
    } else if (inLine) {
      candidate = button;
      // The halved score favours an aligned button: at a squared distance of 1000 it holds 500, so
      // a later button must come in below 500 to replace it.
      bestScore = score / 2;
    }
  }
  if (!candidate) return;
  const bool bothRadio =
      qobject_cast<QRadioButton*>(focus) && qobject_cast<QRadioButton*>(candidate);
  // The check mark moves along only if the focus button carries it and the two exclude each other;
  // otherwise just the focus moves.
  if (focus->isChecked() && candidate->isCheckable() && (isExclusive() || bothRadio)) {
    // The Tab stop goes with the check mark, so Tab later enters the group at the checked button.
    if (focus->focusPolicy() & Qt::TabFocus) {
      focus->setFocusPolicy(Qt::FocusPolicy(focus->focusPolicy() & ~Qt::TabFocus));
      candidate->setFocusPolicy(Qt::FocusPolicy(candidate->focusPolicy() | Qt::TabFocus));
    }
    if (!candidate->isChecked()) {
      candidate->setChecked(true);
      showClick(candidate);
    }
  }
  const bool backwards = key == Qt::Key_Left || key == Qt::Key_Up;
  candidate->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}
