/*
 * Paints a mark button from a picture strip plus dots and keeps its blink, light and hover state.
 * Each slot that changes the look stores its state first and then calls installFreshFace.
 */
#include "mark_button.h"

#include "mark_geometry.h"

#include <QPainter>

CPositionMarkButton::CPositionMarkButton(QWidget* parent, const char* name)
    : COnOffButtonImages("CPositionMarkButton", parent, name) {
  setFocusPolicy(Qt::NoFocus);
  setnSubImages(kSubImages);
}

int CPositionMarkButton::subImageIndex() const {
  // Blinking overrides the checked state: a checked button looks unlit while the light is off.
  const bool lit = blink ? light : isChecked();
  if (lit) return pressed() ? 1 : 2;
  return pressed() ? 3 : 0;
}

void CPositionMarkButton::drawButton(QPainter* painter) const {
  if (image().isNull() || nSubImages() <= 0) return;
  // Rows left over by the division at the strip's bottom are never drawn.
  const int h = image().height() / nSubImages();
  if (h < 1) return;
  painter->drawPixmap(0, 0, image(), 0, subImageIndex() * h, image().width(), h);
  painter->setPen(QColor(255, 255, 255));
  for (size_t k = 0; k < static_cast<size_t>(markCount); ++k) {
    const roomgeo::GeoPoint dot = roomgeo::markDot(markLR[k], markFR[k], pressed());
    painter->drawPoint(dot.x, dot.y);
  }
}

void CPositionMarkButton::clearMark() {
  if (markCount < 1) return;
  markCount = 0;
  installFreshFace();
}

void CPositionMarkButton::setMark(int lr, int fr) {
  // kMarkPoints must not exceed the five entries of the arrays, as this is the sole bound on the
  // writes below.
  if (markCount >= roomgeo::kMarkPoints) return;
  markLR[static_cast<size_t>(markCount)] = lr;
  markFR[static_cast<size_t>(markCount)] = fr;
  ++markCount;
  installFreshFace();
}

void CPositionMarkButton::setBlink(bool on) {
  blink = on;
  installFreshFace();
}

void CPositionMarkButton::setLight(bool on) {
  light = on;
  installFreshFace();
}

void CPositionMarkButton::enterEvent(QEnterEvent*) {
  // A repeated enter event emits nothing until a leave has cleared the flag.
  if (mouseOver) return;
  mouseOver = true;
  Q_EMIT mouseEntered(true);
}

void CPositionMarkButton::leaveEvent(QEvent*) {
  if (!mouseOver) return;
  mouseOver = false;
  Q_EMIT mouseEntered(false);
}
