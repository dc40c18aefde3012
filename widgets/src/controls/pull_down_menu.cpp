/*
 * Shows one of several images on a label and lets a popup menu, a parameter value or step calls
 * choose which. These routes meet in setCurrentImage(), which stores the index in m_current,
 * writes it back to the parameter, resizes, repaints and emits valueChanged. The index is also the
 * position of a menu entry, while the ids in m_entryIds tie a position to its action. The images
 * are either one pixmap per value or, when rows() is above 1, equal rows of the first pixmap.
 */
#include <widgets/pull_down_menu.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// ---- The menu --------------------------------------------------------------------------------

CMenuObject::CMenuObject(QWidget* parent, const char* name) : QMenu(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setMouseTracking(true);
}

// Opens over the owner's last pixel row and returns at once; the choice arrives later through the
// action's triggered signal. The owner is kept for closeEvent().
void CMenuObject::popup(QWidget* owner) {
  m_owner = owner;
  QMenu::popup(owner ? owner->mapToGlobal(QPoint(0, owner->height() - 1)) : pos());
  setFocus();
}

void CMenuObject::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) QMenu::mouseReleaseEvent(event);
}

void CMenuObject::closeEvent(QCloseEvent* event) {
  event->accept();
  QMenu::closeEvent(event);
  if (!m_owner) return;
  // The open menu takes the mouse, so the owner is sent a left release of its own to end its
  // press. sendEvent() delivers before it returns, so an event on the stack is enough.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0),
                      QPointF(m_owner->mapToGlobal(QPoint(0, 0))), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(m_owner, &release);
}

// ---- The label -------------------------------------------------------------------------------

CPullDownMenu::CPullDownMenu(QWidget* parent, const char* name)
    : QLabel(parent),
      TParamControl(this, kValueActions, false),
      m_menu(new CMenuObject(this, "popup")) {
  if (name) setObjectName(QString::fromLatin1(name));
  m_menu->hide();
  TMemProxy::setNumDefaultKind(0);
  TMemProxy::setUndoEnable(false);
}

CPullDownMenu::~CPullDownMenu() {
  // Comes before the menu is deleted, because showValue() reaches into the menu's entries.
  unregisterObserverKeys();
  delete m_menu;
}

void CPullDownMenu::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}

int CPullDownMenu::valueCount() const {
  return rows() > 1 ? rows() : static_cast<int>(m_images.size());
}

void CPullDownMenu::setImageList(const QString& text) {
  if (text == imageList()) return;
  m_imageList = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
}

void CPullDownMenu::setPathPrefix(const QString& text) {
  if (text == m_pathPrefix) return;
  m_pathPrefix = text;
  adjustParams();
}

void CPullDownMenu::adjustParams() {
  m_images.clear();
  for (const QString& name : m_imageList)
    m_images.push_back(widgets::loadControlPixmap(name, m_pathPrefix));
  setCurrentImage(0);
}

void CPullDownMenu::setnSubImages(int rows) {
  if (rows == m_nSubImages) return;
  m_nSubImages = rows;
  updateDimensions();
}

void CPullDownMenu::setMenuItemList(const QString& text) {
  if (text == menuItemList()) return;
  m_menuItemList = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // front() at the end needs at least one id.
  if (m_menuItemList.isEmpty()) return;
  m_menu->clear();
  m_entryIds.clear();
  for (const QString& item : m_menuItemList) {
    // Ids run on from one list to the next, so an id of a replaced entry cannot match a new one.
    const int id = m_nextId++;
    QAction* action = m_menu->addAction(item);
    action->setCheckable(true);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { changedTheMenu(id); });
    m_entryIds.push_back(id);
  }
  changedTheMenu(m_entryIds.front());
}

QAction* CPullDownMenu::entry(int id) const {
  for (QAction* action : m_menu->actions())
    if (action->data().toInt() == id) return action;
  return nullptr;
}

bool CPullDownMenu::isChecked(int id) const {
  const QAction* action = entry(id);
  return action && action->isChecked();
}

// Ticks the entry first, so listeners to valueChanged already find it checked. An unknown id
// leaves the image alone.
void CPullDownMenu::changedTheMenu(int id) {
  m_lastMenuId = id;
  updateCheck(id);
  if (QAction* action = entry(id))
    setCurrentImage(static_cast<int>(m_menu->actions().indexOf(action)));
}

// A checkable action flips when chosen, so picking the ticked entry again would untick it; ticking
// it here restores it. setChecked() does not emit triggered, so this cannot loop.
void CPullDownMenu::updateCheck(int id) {
  for (int each : m_entryIds)
    if (QAction* action = entry(each)) action->setChecked(false);
  if (QAction* action = entry(id)) action->setChecked(true);
}

void CPullDownMenu::setCurrentImage(int i) {
  // The test for an unchanged index also ends a write that comes back through showValue(), since
  // m_current is set before writeBack().
  if (i < 0 || i >= valueCount() || i == m_current) return;
  m_current = i;
  (void)writeBack(i);
  updateDimensions();
  update();
  Q_EMIT valueChanged(i);
}

void CPullDownMenu::toggleImage() {
  setCurrentImage(m_current + 1 < valueCount() ? m_current + 1 : 0);
}

void CPullDownMenu::indexChanged(int i) {
  if (i < 0 || i >= static_cast<int>(m_entryIds.size())) return;
  setCurrentImage(i);
  updateCheck(m_entryIds[size_t(i)]);
}

void CPullDownMenu::incMenu() {
  // Stops at the last value instead of wrapping as toggleImage() does. With no values this gives
  // -1, which both checks below refuse.
  const int i = std::min(m_current + 1, valueCount() - 1);
  setCurrentImage(i);
  if (i >= 0 && i < static_cast<int>(m_entryIds.size())) updateCheck(m_entryIds[size_t(i)]);
}

void CPullDownMenu::decMenu() {
  const int i = std::max(m_current - 1, 0);
  setCurrentImage(i);
  if (i < static_cast<int>(m_entryIds.size())) updateCheck(m_entryIds[size_t(i)]);
}

void CPullDownMenu::showValue(long value, int) {
  if (value < 0 || value >= static_cast<long>(m_entryIds.size())) return;
  changedTheMenu(m_entryIds[size_t(value)]);
}

void CPullDownMenu::updateDimensions() {
  if (m_images.empty() || m_images.front().width() <= 0) return;
  const QPixmap& first = m_images.front();
  // A strip 40 wide and 100 high with 5 rows makes the label 40 by 20.
  setFixedSize(first.width(), first.height() / rows());
}

void CPullDownMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (rows() == 1) {
    if (m_current < 0 || m_current >= static_cast<int>(m_images.size())) return;
    const QPixmap& image = m_images[size_t(m_current)];
    if (image.width() > 0) painter.drawPixmap(0, 0, image);
    return;
  }
  if (m_images.empty() || m_images.front().width() <= 0) return;
  const QPixmap& strip = m_images.front();
  const int h = strip.height() / rows();
  // With rows 20 high, index 3 copies the part of the strip from y = 60 to 79.
  painter.drawPixmap(0, 0, strip, 0, h * m_current, strip.width(), h);
}

void CPullDownMenu::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_menu->popup(this);
}
