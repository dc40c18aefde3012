// CCircleButton: the round step key of the field rotation editor, an on/off image button
// (COnOffButtonImages) split into two halves (style 2: upper 1, lower 2) or four quadrants
// (style 4: top 1, bottom 2, left 3, right 4). A press counts only inside the diamond inscribed
// in the button; the part pressed picks the strip frame shown for it and is reported by
// buttonChanged(int) when the click completes. mouseOn(bool) follows the pointer into and out of
// the button's circle; with quadrants, changeDirt(int) names the axis under the pointer (1
// vertical, 2 horizontal) on every move inside it. Pointer positions are the event's (x - 1,
// y - 3).
//
// CCircleDegreeAnimation: the ellipse that grows from a point to its full size around a centre
// (the field scope's degree circle), on the field animations' timing. GUI thread only.
#pragma once

#include <effectcontrols/field_animations.h>
#include <effectcontrols/on_off_button_images.h>

#include <QColor>
#include <QPoint>

class CCircleButton : public COnOffButtonImages {
  Q_OBJECT
  Q_PROPERTY(int btnStyle READ btnStyle WRITE setBtnStyle)
 public:
  explicit CCircleButton(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCircleButton() override;

  int btnStyle() const { return m_style; }
  int pressedPart() const { return m_part; }
  bool pointerOn() const { return m_pointerOn; }

 public Q_SLOTS:
  void setBtnStyle(int style) { m_style = style; }
  void handleMouseEnter();

 Q_SIGNALS:
  void buttonChanged(int part);
  void mouseOn(bool on);
  void changeDirt(int axis);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int m_style = 2;
  int m_part = 0;
  bool m_pointerOn = false;
};

class CCircleDegreeAnimation : public AutoDopplerHelpers::CAnimation {
  Q_OBJECT
 public:
  CCircleDegreeAnimation(QWidget* parent, const QColor& colour);
  ~CCircleDegreeAnimation() override;

  using CAnimation::play;
  // Frames: max(trunc(width / 1.33), trunc(height / 1.33)); an ellipse too small for two frames
  // is drawn once at its full size.
  virtual void play(int ms, const QPoint& centre, int width, int height, bool reverse);
  QPoint centre() const { return m_centre; }
  int width() const { return m_width; }
  int height() const { return m_height; }

 protected:
  void drawFrame(QPainter* painter, int frame) override;

 private:
  QPoint m_centre;
  int m_width = 1;
  int m_height = 1;
  QColor m_colour;
};
