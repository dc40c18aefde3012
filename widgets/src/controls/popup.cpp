/*
 * A button that shows the chosen label and opens a grid of labels when pressed. Positions index
 * m_labels, while values are what memory stores; m_mapping translates between them, and without it
 * the two are equal. A choice in the grid and a value from memory both end in setSelection, which
 * updates the face and then tells either the hardware proxy or the memory parameter. With a proxy
 * set, processReady holds the memory side off.
 */
#include <widgets/popup.h>

#include <widgets/hardware_widget.h>
#include <widgets/popup_item.h>

#include <memapi/mem_api_basic.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CPopup::CPopup(QWidget* parent, const char* name)
    : QPushButton(parent), TParamControl(this, kValueActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  TMemProxy::setNumDefaultKind(0);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QPushButton::pressed, this, &CPopup::dynamicPopup);
}

CPopup::~CPopup() {
  unregisterObserverKeys();
  // The grid belongs to the button's parent; it must not outlive the button it applies to.
  delete m_grid.data();
}

// ---- Entries ---------------------------------------------------------------------------------

void CPopup::setLabels(const QString& text) {
  if (text == labels()) return;
  // The mapping is left alone here; shapePatchMenu calls mappingsDelete before it sets new labels.
  m_labels = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

int CPopup::calculateValueFromIndex(int position) const {
  // A position outside the list, such as the one CPopupItem::textToNo gives for an unknown label,
  // counts as the first entry.
  if (position < 0 || position >= m_labels.size()) position = 0;
  if (!m_mapping || position >= static_cast<int>(m_mapping->size())) return position;
  return (*m_mapping)[size_t(position)];
}

int CPopup::positionOfValue(int value) const {
  if (!m_mapping) return value;
  const auto at = std::find(m_mapping->begin(), m_mapping->end(), value);
  // A value that was removed from the menu has no position and gives -1, which setSelection
  // ignores.
  return at == m_mapping->end() ? -1 : static_cast<int>(at - m_mapping->begin());
}

void CPopup::removeMenuEntry(int value) {
  createDynamicStringList();
  if (value < 0 || value >= m_labels.size()) return;
  if (!m_mapping) {
    // The first removal starts from a mapping of each position to itself. Removing 3 from five
    // entries then leaves 0, 1, 2, 4, so position 3 stands for value 4.
    m_mapping.emplace(size_t(m_labels.size()));
    for (size_t i = 0; i < m_mapping->size(); ++i) (*m_mapping)[i] = static_cast<int>(i);
  }
  if (std::find(m_mapping->begin(), m_mapping->end(), value) == m_mapping->end()) return;
  // The entry at position value goes: owners remove from the highest value down, so that
  // position and value still coincide.
  if (value < static_cast<int>(m_mapping->size())) m_mapping->erase(m_mapping->begin() + value);
  m_labels.removeAt(value);
}

void CPopup::reMapping(int from, int to, int base) {
  if (from >= to || !m_mapping || m_mapping->empty()) return;
  int next = base;
  for (int& v : *m_mapping) {
    if (v < from || v > to) continue;
    const int old = v;
    v = next++;
    // Stopping at the old value to matters when calls follow each other. After (33, 48, 25) the
    // slot entries hold 25 to 40, behind the ADAT entries with 25 to 32. The call (25, 32, 41)
    // then renumbers the ADAT entries to 41 to 48 and stops before it meets the slot entries.
    if (old >= to) break;
  }
}

void CPopup::createDynamicStringList() {
  // Listeners may set the table id during this signal, so it comes before the test.
  Q_EMIT updateTableId(m_tableId);
  if (m_tableId <= 0 || !m_memAPI) return;
  (void)m_memAPI->stringTable(m_tableId, m_labels);
  // A negative id marks the table as loaded; the labels are fetched again once a positive id is
  // set.
  m_tableId = -m_tableId;
}

CHardwareWidget* CPopup::hardwareProxy() const {
  return m_hardwareProxy;
}

CPopupItem* CPopup::popupItem() const {
  return m_grid;
}

void CPopup::setHardwareProxy(CHardwareWidget* proxy) {
  if (proxy == m_hardwareProxy) return;
  if (m_hardwareProxy)
    disconnect(m_hardwareProxy, &CHardwareWidget::channelChanged, this, &CPopup::setSelection);
  m_hardwareProxy = proxy;
  if (proxy) connect(proxy, &CHardwareWidget::channelChanged, this, &CPopup::setSelection);
}

QString CPopup::currentLabel() const {
  if (m_current >= 0 && m_current < m_labels.size()) return m_labels[m_current];
  return m_labels.isEmpty() ? QString() : m_labels.first();
}

// ---- Selection -------------------------------------------------------------------------------

void CPopup::setSelection(int position) {
  createDynamicStringList();
  if (position < 0 || position >= m_labels.size() || position == m_current || !isEnabled()) return;
  // The position is stored before anyone is told, so an echo of the same position from the proxy
  // or from memory ends at the test above.
  m_current = position;
  setText(m_labels[position]);
  if (m_hardwareProxy)
    m_hardwareProxy->changeChannel(position);
  else
    (void)writeBack(calculateValueFromIndex(position));
  Q_EMIT selectionChanged(position);
  Q_EMIT selectionChanged(position, this);
}

void CPopup::setSelectText(int value) {
  if (!isEnabled()) return;
  // Takes a value, not a position, and changes the face without writing or signalling.
  m_current = positionOfValue(value);
  createDynamicStringList();
  setText(currentLabel());
}

bool CPopup::processReady() const {
  return !m_hardwareProxy && TParamControl::processReady();
}

void CPopup::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}

void CPopup::showValue(long value, int) {
  const int position = positionOfValue(static_cast<int>(value));
  setSelection(position);
  if (m_grid) m_grid->updateSelected(position);
}

void CPopup::dynamicPopup() {
  // A grid closed without a choice, by Escape for example, still exists until here. The labels are
  // loaded before the new grid is made, since its constructor copies them.
  delete m_grid.data();
  createDynamicStringList();
  m_grid = new CPopupItem(this, parentWidget());
  m_grid->setSelectedItem(m_current);
  m_grid->popup();
}

// ---- Face ------------------------------------------------------------------------------------

void CPopup::setButtonTextColor(const QColor& colour) {
  if (colour == m_buttonTextColor) return;
  m_buttonTextColor = colour;
  update();
}

void CPopup::drawAll(QPainter* painter) {
  if (!painter) return;
  painter->fillRect(rect(), palette().brush(backgroundRole()));
  painter->setPen(QPen(m_buttonTextColor, 0));
  painter->setFont(font());
  painter->drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void CPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawAll(&painter);
}

void CPopup::mouseReleaseEvent(QMouseEvent* event) {
  // The grid's closeEvent sends a release here too, so closePopup also follows a grid that closes.
  if (isEnabled()) Q_EMIT closePopup();
  QPushButton::mouseReleaseEvent(event);
}

void CPopup::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  // m_current survives being disabled, so enabling brings its label back.
  setText(isEnabled() ? currentLabel() : QString::fromLatin1(kDisabledText));
  update();
}
