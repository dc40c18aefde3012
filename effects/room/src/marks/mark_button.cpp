#include "mark_button.h"

#include "mark_geometry.h"

#include <QMouseEvent>
#include <QPainter>

CPositionMarkButton::CPositionMarkButton(QWidget* parent, const char* name)
    : QToolButton(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setnSubImages(kSubImages);
}

void CPositionMarkButton::setImage(const QPixmap& image) {
  m_image = image;
  update();
}

void CPositionMarkButton::setnSubImages(int count) {
  m_subImages = count;
  update();
}

int CPositionMarkButton::subImageIndex() const {
  const bool lit = blink ? light : isChecked();
  if (lit) return m_pressed ? 1 : 2;
  return m_pressed ? 3 : 0;
}

void CPositionMarkButton::drawButton(QPainter* painter) {
  if (m_image.isNull() || m_subImages <= 0) return;
  const int h = m_image.height() / m_subImages;
  if (h < 1) return;
  painter->drawPixmap(0, 0, m_image, 0, subImageIndex() * h, m_image.width(), h);
  painter->setPen(QColor(255, 255, 255));
  for (size_t k = 0; k < static_cast<size_t>(markCount); ++k) {
    const roomgeo::GeoPoint dot = roomgeo::markDot(markLR[k], markFR[k], m_pressed);
    painter->drawPoint(dot.x, dot.y);
  }
}

void CPositionMarkButton::clearMark() {
  if (markCount < 1) return;
  markCount = 0;
  update();
}

void CPositionMarkButton::setMark(int lr, int fr) {
  if (markCount >= roomgeo::kMarkPoints) return;
  markLR[static_cast<size_t>(markCount)] = lr;
  markFR[static_cast<size_t>(markCount)] = fr;
  ++markCount;
  update();
}

void CPositionMarkButton::setBlink(bool on) {
  blink = on;
  update();
}

void CPositionMarkButton::setLight(bool on) {
  light = on;
  update();
}

void CPositionMarkButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawButton(&painter);
}

void CPositionMarkButton::enterEvent(QEnterEvent*) {
  if (mouseOver) return;
  mouseOver = true;
  Q_EMIT mouseEntered(true);
}

void CPositionMarkButton::leaveEvent(QEvent*) {
  if (!mouseOver) return;
  mouseOver = false;
  Q_EMIT mouseEntered(false);
}

void CPositionMarkButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_pressed = true;
    update();
  }
  QToolButton::mousePressEvent(event);
}

void CPositionMarkButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_pressed = false;
    update();
  }
  QToolButton::mouseReleaseEvent(event);
}
