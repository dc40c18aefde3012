/*
 * Shows one picture from a fixed set of slots, chosen by an integer value. showValue() hands the
 * value to setValue(), which picks m_face through imageIndex() and asks for a repaint;
 * paintEvent() then draws that face under the frame. A click leaves the value alone and is just
 * reported by signal, while setValueFromData() writes to the model without touching the shown face
 * itself.
 */
#include <widgets/state_display.h>

#include <memapi/mem_api_basic.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize kEmptySize(15, 15);

}  // namespace

StateDisplayWidget::StateDisplayWidget(QWidget* parent, const char* name)
    : QFrame(parent), TParamControl(this, kRefreshOnlyActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  TMemProxy::setNumDefaultKind(0);
  TMemProxy::setUndoEnable(false);
}

StateDisplayWidget::~StateDisplayWidget() {
  // Done in the destructor's body, while the members still exist; they and the base classes are
  // destroyed after it.
  unregisterObserverKeys();
}

void StateDisplayWidget::setImageList(const QString& list) {
  if (list == m_imageList) return;
  m_imageList = list;
  loadImages();
}

void StateDisplayWidget::setPathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return;
  m_pathPrefix = prefix;
  loadImages();
}

void StateDisplayWidget::loadImages() {
  const QStringList names = widgets::splitImageList(m_imageList);
  const int listed = std::min(static_cast<int>(names.size()), kListedImages);
  for (int i = 0; i < kSlots; ++i)
    m_images[size_t(i)] =
        i < listed ? widgets::loadControlPixmap(names[i], m_pathPrefix) : QPixmap();
  // Fills each slot that was not listed or came back null. If the fallback is null too, the slot
  // stays null, and a null face leaves just the frame to draw.
  const QPixmap fallback =
      widgets::loadControlPixmap(QString::fromLatin1(kFallbackImage), m_pathPrefix);
  for (QPixmap& slot : m_images)
    if (slot.isNull()) slot = fallback;
}

int StateDisplayWidget::imageIndex(int value) const {
  // With boolean logic a negative value counts as on, like every other non-zero one. Otherwise the
  // clamp keeps the result a valid index into m_images: -3 gives slot 0.
  if (m_booleanLogic) return value != 0 ? 1 : 0;
  return std::clamp(value, 0, kSlots - 1);
}

void StateDisplayWidget::connectMemAPI() {
  if (!registerObserverKeys({m_param}, false)) return;
  TUpdateBlock block(*this);
  process(nullptr, kRefresh, 0);
}

void StateDisplayWidget::showValue(long value, int) {
  setValue(static_cast<int>(value));
}

void StateDisplayWidget::setValue(int value) {
  if (value == m_value) return;
  m_value = value;
  m_face = m_images[size_t(imageIndex(value))];
  update();
}

void StateDisplayWidget::setValueFromData(int value) {
  if (!m_memAPI || !memAPIReady()) return;
  (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

QSize StateDisplayWidget::sizeHint() const {
  if (!m_images[0].isNull()) return m_images[0].size();
  if (!m_images[1].isNull()) return m_images[1].size();
  return kEmptySize;
}

void StateDisplayWidget::paintEvent(QPaintEvent* event) {
  // The face is the widget's background; the frame is drawn over it.
  if (!m_face.isNull()) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
  }
  QFrame::paintEvent(event);
}

void StateDisplayWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pressed = true;
  QFrame::mousePressEvent(event);
}

void StateDisplayWidget::mouseReleaseEvent(QMouseEvent* event) {
  // m_pressed pairs the release with an earlier left press. The release position is not tested, so
  // letting go outside the widget still counts as a click.
  if (event->button() == Qt::LeftButton && m_pressed) {
    m_pressed = false;
    Q_EMIT clicked(serverChannel());
  }
  QFrame::mouseReleaseEvent(event);
}
