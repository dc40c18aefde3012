// CSlider: the slider engine under the console's faders. It moves a thumb along a travel over a
// range (TRangeControl), by dragging, a middle click, keys and the wheel; a left click beside the
// thumb does not page, and a click on the thumb that does not move it keeps the value. It draws
// nothing itself: the fader draws its thumb.
//
// Positions run from the top of a vertical slider and from the left of a horizontal one
// (mirrored in a right-to-left layout). While a press is held, alternativeDisplayBegin() and
// alternativeDisplayEnd() bracket it, so that a label can show the value meanwhile. The wheel
// uses one accumulator for the whole process, taken over (and emptied) by the slider that turns
// next. GUI thread only.
#pragma once

#include <widgets/range_control.h>

#include <QPointer>
#include <QRect>
#include <QWidget>

class CSlider : public QWidget, public TRangeControl {
  Q_OBJECT
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
  Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
  Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
  Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)

 public:
  enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
  Q_ENUM(TickSetting)
  enum State { Idle = 0, Dragging = 1 };

  CSlider(Qt::Orientation orientation, QWidget* parent = nullptr, const char* name = nullptr);
  ~CSlider() override;

  virtual void setOrientation(Qt::Orientation orientation);
  Qt::Orientation orientation() const { return m_orientation; }
  virtual void setTracking(bool on) { m_tracking = on; }
  bool tracking() const { return m_tracking; }
  virtual QRect sliderRect() const;
  virtual void setTickmarks(TickSetting setting);
  TickSetting tickmarks() const { return m_ticks; }
  virtual void setTickInterval(int interval);
  int tickInterval() const { return m_tickInterval; }
  void setLineStep(int step) { setSteps(step, pageStep()); }
  void setPageStep(int step) { setSteps(lineStep(), step); }

  // The value a stored value shows as, and back (its own inverse).
  virtual int applyFlipedTransformation(int value) const = 0;
  // Extent of the thumb along the travel, across it, and the travel the thumb can move.
  virtual int getSlideLength() const;
  virtual int getSlideThickness() const;
  virtual int available() const;
  virtual int tableId() const = 0;

  // The thumb's position and the value it stands for.
  int sliderStart() const { return m_sliderPos; }
  int sliderValue() const { return m_sliderVal; }
  State state() const { return m_state; }

  QSize minimumSizeHint() const override;

  // The slider that owns the process's wheel accumulator, and what it holds.
  static const CSlider* wheelOwner();
  static float wheelAccumulator();

 public Q_SLOTS:
  void setValue(int value) override;
  void addStep() { addPage(); }
  void subtractStep() { subtractPage(); }
  void addLine() { TRangeControl::addLine(); }
  void subtractLine() { TRangeControl::subtractLine(); }

 Q_SIGNALS:
  void valueChanged(int value);
  void sliderPressed();
  void sliderMoved(int value);
  void sliderReleased();
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();

 protected:
  void valueChange() override;
  void rangeChange() override;
  virtual int positionFromValue(int value) const;
  virtual int valueFromPosition(int position) const;
  // The range control's own conversions over available(), mirrored in a right-to-left layout.
  int rangePositionFromValue(int value) const;
  int rangeValueFromPosition(int position) const;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // The coordinate of a point along the travel.
  int along(const QPoint& p) const { return m_orientation == Qt::Horizontal ? p.x() : p.y(); }
  void moveSlider(int position);

 private:
  bool mirrored() const;
  void reallyMoveSlider(int position);
  // Ends a press: a drag sets the value of the thumb's position.
  void resetState();

  Qt::Orientation m_orientation;
  bool m_tracking = true;
  TickSetting m_ticks = NoMarks;
  int m_tickInterval = 0;
  int m_sliderPos = 0;
  int m_sliderVal = 0;
  int m_clickOffset = 0;
  int m_pressPos = 0;  // the thumb's position at the press
  State m_state = Idle;

  static QPointer<CSlider> s_wheelOwner;
  static float s_wheelOffset;
};
