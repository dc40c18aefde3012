/*
 * A left press emits the signal only strictly inside the rectangle: for 200,0,128,20 that is x 201
 * to 326 and y 1 to 18.
 */
#include "hotspot_label.h"

#include <QMouseEvent>

CHotspotLabel::CHotspotLabel(QWidget* parent, const char* name) : QLabel(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
}

void CHotspotLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  if (p.x() > m_hotSpot.left() && p.x() < m_hotSpot.right() && p.y() > m_hotSpot.top() &&
      p.y() < m_hotSpot.bottom())
    Q_EMIT hotspotClicked();
}
