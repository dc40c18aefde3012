// CFaderImages: the picture fader of the dedicated effect editors. Its whole face is one frame of
// a film strip (thumbImage): frames side by side for a vertical fader, stacked top to bottom for
// a horizontal one, each the widget's size, the value choosing the frame. A thumb rectangle
// (slider, moved along the track sliderRange) is what the pointer grabs and drags.
//
// On the slider engine of <widgets/slider.h> (orientation, tracking, the thumb's drag and snap)
// and the parameter control base (<widgets/param_control.h>): it follows one parameter, writes
// every change back and hands the value's text to its editor while held (alternativeDisplayBegin,
// textualValueChange, alternativeDisplayEnd); a vertical fader has its maximum at the top. Beyond
// them:
// - flipValues: the model's value is the fader's mirrored in its range (minimum + maximum - v);
//   the console's fader laws apply between the thumb's travel and the stored value;
// - Shift-drag of the thumb moves a quarter of a value step per pixel of travel for every move
//   event, whatever its distance; releasing Shift while the button is held puts the value where
//   the pointer is;
// - the wheel moves one value a notch (a smaller turn counts towards the next, one count shared
//   by all image faders); keys: arrows by a line step (up and right raise), Page Up and Page Down
//   by a page step, Home and End to the ends;
// - a right press does nothing; a middle press centres the thumb on the pointer and drags;
//   presses other than the right one are counted while held (stateCounter);
// - hovering the thumb emits mouseEnter and mouseLeave; every value change emits
//   sliderMoved(QPoint) with the thumb's position along the track.
// Until its first refresh it holds the range 0..99. GUI thread only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>
#include <widgets/slider.h>

#include <memapi/module_utilities.h>

#include <QPixmap>
#include <QPoint>
#include <QRect>

class CFaderImages : public effectcontrols::TImageWidget<CSlider>,
                     public NS_Utilities::TStateCounter,
                     public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(QRect slider READ slider WRITE setSlider)
  Q_PROPERTY(QRect sliderRange READ sliderRange WRITE setSliderRange)
  Q_PROPERTY(bool highPrecisionFlag READ isHighPrecision WRITE setHighPrecisionFlag)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The server channels of the remote layer, whose faders show their value as a number.
  static constexpr int kFirstRemoteChannel = 58;
  static constexpr int kLastRemoteChannel = 73;
  static constexpr int kDefaultTableId = 5;
  // The thumb rectangle at position 0 until a form gives one.
  static constexpr QRect kDefaultSlider{QPoint(0, 0), QPoint(12, 16)};
  // A fine drag moves this share of a value step per pixel of travel, every move.
  static constexpr double kFineShare = 0.25;

  explicit CFaderImages(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFaderImages() override;

  const QPixmap& thumbImage() const { return m_strip; }
  bool flipValues() const { return m_flip; }
  int tableId() const override { return m_tableId; }
  const QRect& slider() const { return m_slider; }
  const QRect& sliderRange() const { return m_sliderRange; }
  bool isHighPrecision() const { return m_highPrecision; }

  int applyFlipedTransformation(int value) const override;
  QRect sliderRect() const override;
  int getSlideLength() const override;
  int getSlideThickness() const override;
  int available() const override;
  QSize sizeHint() const override;

  // The strip's frame count, and the frame drawn last.
  virtual int frameCount() const;
  int currentFrame() const { return m_frame; }
  bool fineDragActive() const { return m_fine; }
  bool dragging() const { return m_dragging; }
  // The shared wheel count: its owner and what it holds.
  static const CFaderImages* wheelOwner();
  static float wheelAccumulator();

  void connectMemAPI() override;
  using CSlider::sliderMoved;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  // The strip and the thumb's rectangle and track move the thumb to its place for the value.
  void setThumbImage(const QPixmap& strip);
  void setFlipValues(bool on);
  void setTableId(int id) { m_tableId = id; }
  void setSlider(const QRect& rect);
  void setSliderRange(const QRect& rect);
  void setHighPrecisionFlag(bool on) { m_highPrecision = on; }

 Q_SIGNALS:
  void textualValueChange(const QString& text);
  void sliderMoved(const QPoint& position);
  void mouseEnter();
  void mouseLeave();

 protected:
  // ---- TParamControl ------------------------------------------------------------------------
  bool processReady() const override;
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  long modelToShown(long value) const override;
  void showValue(long value, int action) override;
  void valueChangeHandler() override { valueChange(); }

  // ---- CSlider ------------------------------------------------------------------------------
  void valueChange() override;
  void rangeChange() override;
  int positionFromValue(int value) const override;
  int valueFromPosition(int position) const override;

  // ---- TImageControl ------------------------------------------------------------------------
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return sliderStart(); }

  // Emits sliderMoved(QPoint) for the value (the tune fader emits none).
  virtual void emitThumbPoint();
  // The fader laws between the thumb's travel and the stored value apply while bound.
  bool lawApplies() const { return m_memAPI && memAPIReady() && globalIndex() >= 0; }
  // The travel's value and position through the fader law (with the flip), for the tune fader.
  int storedFromTravel(int travel) const;
  int travelFromStored(int stored) const;
  // Renders the face of frame into the painter (nothing outside the strip).
  void drawFrame(QPainter& painter, int frame) const;
  void setCurrentFrame(int frame) const { m_frame = frame; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Ends a drag: the value of the fine drag or of the thumb's position.
  void endDrag();

  QPixmap m_strip;
  bool m_flip = false;
  int m_tableId = kDefaultTableId;
  QRect m_slider = kDefaultSlider;
  QRect m_sliderRange;
  bool m_highPrecision = true;
  mutable int m_frame = 0;

  bool m_dragging = false;
  int m_clickOffset = 0;
  int m_pressPosition = 0;  // the thumb's position at the press
  bool m_fine = false;
  int m_fineAnchor = 0;
  double m_fineValue = 0;
  int m_lastPointer = 0;
  int m_grabOffset = 0;
  bool m_leftOnThumb = false;
  bool m_hover = false;
  // The buttons whose press raised the state counter, each lowered by its release.
  Qt::MouseButtons m_counted;

  static QPointer<CFaderImages> s_wheelOwner;
  static float s_wheelCount;
};
