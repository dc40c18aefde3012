// CToggleControlImages: the animated switch of the dedicated effect editors, drawn from a strip
// of nSubImages frames stacked top to bottom and bound to one console parameter (0 off, any other
// value on). The strip holds nImageCategories groups of per = nSubImages / nImageCategories
// frames; in each the first frame is off, the last on, the ones between are the frames a switch
// passes through; setCurrentImage chooses the group.
//
// Operation modes:
// - HorizontalSwitch, VerticalSwitch: a lever. The axis (of the sensitive rectangle effective
//   when valid, else of the widget; the top is the on end of a vertical switch) is cut into per
//   regions; dragging shows the region's frame and switches (and writes) at once at either end; a
//   release away from the ends runs the switching animation to the other state. swReverse
//   mirrors the regions.
// - Simple: a press emits pushed(), the release animates to the other state.
// - Push: on while held (pushed() at a release inside), off at the release; with memLinkMode
//   OutState it writes nothing of its own state but steps an output state through 0 ..
//   outStateNum - 1 at every release.
// - Simple2: a press animates to the frame trackingStateIndex and writes 1 there; the release
//   animates back.
// Animations step one frame every frameDelay ms (50). turnoverOrder stores the inverse of the
// visual state (stateChanged carries the stored sense). A press outside the sensitive rectangle
// does nothing. Refresh and copy never write. GUI thread only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>

#include <QLabel>
#include <QPixmap>
#include <QRect>

class QTimer;

class CToggleControlImages : public effectcontrols::TImageWidget<QLabel>, public TParamControl {
  Q_OBJECT
 public:
  enum operMode { HorizontalSwitch = 0, VerticalSwitch = 1, Simple = 2, Push = 3, Simple2 = 4 };
  Q_ENUM(operMode)
  enum TMemLinkMode { ButtonState = 0, OutState = 1 };
  Q_ENUM(TMemLinkMode)

 private:
  Q_PROPERTY(QPixmap image READ image WRITE setImage)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(QRect effective READ effective WRITE setEffective)
  Q_PROPERTY(operMode operation READ operation WRITE setOperation)
  Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
  Q_PROPERTY(int frameDelay READ frameDelay WRITE setFrameDelay)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(int trackingStateIndex READ trackingStateIndex WRITE setTrackingStateIndex)
  Q_PROPERTY(TMemLinkMode memLinkMode READ memLinkMode WRITE setMemLinkMode)
  Q_PROPERTY(int outStateNum READ outStateNum WRITE setOutStateNum)
  Q_PROPERTY(bool swReverse READ swReverse WRITE setSWReverse)
  Q_PROPERTY(bool turnoverOrder READ turnoverOrder WRITE setTurnoverOrder)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kDefaultSubImages = 2;
  static constexpr int kDefaultFrameDelay = 50;  // ms
  static constexpr int kDefaultOutStates = 2;

  explicit CToggleControlImages(QWidget* parent = nullptr, const char* name = nullptr);
  ~CToggleControlImages() override;

  operMode operation() const { return m_operation; }
  TMemLinkMode memLinkMode() const { return m_memLinkMode; }
  bool swReverse() const { return m_swReverse; }
  bool turnoverOrder() const { return m_turnoverOrder; }
  int currentImage() const { return m_currentImage; }
  int currentOutState() const { return m_currentOutState; }
  int currentFrame() const { return m_currentFrame; }
  // The strip frame drawn now.
  int shownFrame() const { return m_shownFrame; }
  int lastRegion() const { return m_lastRegion; }
  bool isTracking() const { return m_tracking; }
  // Frames per category (at least 1).
  int framesPerCategory() const;
  // Whether the switching or the tracking animation runs.
  bool animating() const;
  bool trackingAnimating() const;

  // The drag region of a point: 0 (the off end) .. per - 1 (the on end).
  int clickedRegion(const QPoint& p) const;

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setSWReverse(bool on) { m_swReverse = on; }
  void setTurnoverOrder(bool on) { m_turnoverOrder = on; }
  QPixmap image() const { return m_image; }
  int nSubImages() const { return m_nSubImages; }
  int nImageCategories() const { return m_nImageCategories; }
  QPixmap trackingState() const { return m_trackingState; }
  int frameDelay() const { return m_frameDelay; }
  int trackingStateIndex() const { return m_trackingStateIndex; }
  void setImage(const QPixmap& image);
  void setnSubImages(int count);
  void setOperation(const CToggleControlImages::operMode mode) { m_operation = mode; }
  void setCurrentImage(int category);
  void setnImageCategories(int count) { m_nImageCategories = count; }
  void setFrameDelay(int ms) { m_frameDelay = ms; }
  void setTrackingState(const QPixmap& image) { m_trackingState = image; }
  void setTrackingStateIndex(int index) { m_trackingStateIndex = index; }
  void setState(bool on);
  bool getState() const { return m_state; }
  void toggleState() { setState(!m_state); }
  void animProc();
  void UpdateAnim(int position);
  void animProcToTrackingState();
  void UpdateAnimToTrackingState(int position);
  void setStateUnderTracking(bool on);
  int outStateNum() const { return m_outStateNum; }
  void setOutStateNum(int count) { m_outStateNum = count; }
  void setMemLinkMode(const CToggleControlImages::TMemLinkMode mode) { m_memLinkMode = mode; }
  void setCurrentOutState(int state);
  void toggleOutState();
  void setEffective(const QRect& rect) { m_effective = rect; }
  QRect effective() const { return m_effective; }

 Q_SIGNALS:
  void stateChanged(bool on);
  void pushed();
  void pressed();
  void released();

 protected:
  void showValue(long value, int action) override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return m_shownFrame; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  // Shows strip frame frame.
  virtual void repaintImage(int frame);

 private:
  // Lays the frame of the state out, sizes the control to one frame.
  void updateInternal();
  // Shows the region a drag reached: its frame, the state at either end.
  void updateState(int region);
  void startAnimation(bool toOn);
  void startAnimationToTrackingState();
  // Writes v when ready, with a memory API and the update counter at 0.
  void write(long v);
  QTimer* makeTimer(void (CToggleControlImages::*tick)());

  QPixmap m_image;
  QRect m_effective;
  int m_nSubImages = kDefaultSubImages;
  int m_currentImage = 0;
  bool m_state = false;
  bool m_tracking = false;
  operMode m_operation = HorizontalSwitch;
  int m_nImageCategories = 1;
  int m_lastRegion = 0;
  QTimer* m_animTimer = nullptr;  // a child, made on first use
  int m_animTarget = 0;
  int m_currentFrame = 0;
  int m_frameDelay = kDefaultFrameDelay;
  QPixmap m_trackingState;
  int m_trackingStateIndex = 0;
  QTimer* m_trackingTimer = nullptr;  // a child, made on first use
  int m_trackingTarget = 0;
  TMemLinkMode m_memLinkMode = ButtonState;
  int m_outStateNum = kDefaultOutStates;
  int m_currentOutState = 0;
  int m_shownFrame = 0;
  bool m_swReverse = false;
  bool m_turnoverOrder = false;
  bool m_pressAccepted = true;
};
