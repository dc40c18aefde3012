// CHotspotLabel: a picture label with one hot rectangle. A left press strictly inside it (its
// border does not count) emits hotspotClicked(); no press reaches the label's base class. The
// hot spot starts as the null rectangle, so nothing is hot until one is set.
// GUI thread only.
#pragma once

#include <QLabel>
#include <QRect>

class CHotspotLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QRect hotSpot READ hotSpot WRITE setHotSpot)

 public:
  explicit CHotspotLabel(QWidget* parent = nullptr, const char* name = nullptr);

  QRect hotSpot() const { return m_hotSpot; }

 public Q_SLOTS:
  void setHotSpot(const QRect& r) { m_hotSpot = r; }

 Q_SIGNALS:
  void hotspotClicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QRect m_hotSpot;  // null: left 0, top 0, right -1, bottom -1
};
