// CToggleControl: an animated switch or push control drawn from a frame list.
//
// The image list holds nImageCategories frame sets of N = images / nImageCategories frames each;
// in set c, frame c × N is the off picture, c × N + N - 1 the on picture, those between are the
// animation. A switch (HorizontalSwitch, VerticalSwitch, the top being the on end) follows a
// drag over its length and animates to the other state after a click; Simple and Simple2 animate
// to the other state at the release (Simple shows trackingState while pressed, Simple2 first
// runs to frame trackingStateIndex); Push is on while held. With memLinkMode OutState a Push
// control writes a cycling output state 0 .. outStateNum - 1 instead, one step per click.
// Animations step one frame every frameDelay ms. nImageCategories below 1 counts as 1. Binding,
// refresh and write-back follow the parameter control base (param_control.h), actions 0 to 3.
// GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <vector>

class QTimer;

class CToggleControl : public QLabel, public TParamControl {
  Q_OBJECT
 public:
  enum operMode { HorizontalSwitch = 0, VerticalSwitch = 1, Simple = 2, Push = 3, Simple2 = 4 };
  Q_ENUM(operMode)
  enum TMemLinkMode { ButtonState = 0, OutState = 1 };
  Q_ENUM(TMemLinkMode)

 private:
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(operMode operation READ operation WRITE setOperation)
  Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
  Q_PROPERTY(int frameDelay READ frameDelay WRITE setFrameDelay)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(int trackingStateIndex READ trackingStateIndex WRITE setTrackingStateIndex)
  Q_PROPERTY(TMemLinkMode memLinkMode READ memLinkMode WRITE setMemLinkMode)
  Q_PROPERTY(int outStateNum READ outStateNum WRITE setOutStateNum)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kDefaultFrameDelay = 50;  // ms per frame

  explicit CToggleControl(QWidget* parent = nullptr, const char* name = nullptr);
  ~CToggleControl() override;

  operMode operation() const { return m_operation; }
  TMemLinkMode memLinkMode() const { return m_memLinkMode; }
  int currentOutState() const { return m_outState; }
  int currentFrame() const { return m_frame; }
  int currentCategory() const { return m_category; }
  bool tracking() const { return m_tracking; }
  bool animating() const;
  // N: the frames of one category.
  int framesPerCategory() const;
  // The list entry of frame in the current category; null past the list.
  QPixmap frameImage(int frame) const;

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  const QString& imageList() const { return m_imageList; }
  const QString& pathPrefix() const { return m_pathPrefix; }
  int nImageCategories() const { return m_nImageCategories; }
  const QPixmap& trackingState() const { return m_trackingState; }
  int frameDelay() const { return m_frameDelay; }
  int trackingStateIndex() const { return m_trackingStateIndex; }
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setOperation(CToggleControl::operMode mode) { m_operation = mode; }
  void setCurrentImage(int category);
  void setnImageCategories(int count) { m_nImageCategories = count; }
  void setFrameDelay(int ms) { m_frameDelay = ms; }
  void setTrackingState(const QPixmap& image) { m_trackingState = image; }
  void setTrackingStateIndex(int frame) { m_trackingStateIndex = frame; }
  void setState(bool on);
  bool getState() const { return m_state; }
  void toggleState() { setState(!m_state); }
  void animProc();
  // Animates toward frame target: N switches on at the end, -1 off.
  void UpdateAnim(int target);
  void animProcToTrackingState();
  void UpdateAnimToTrackingState(int target);
  void setStateUnderTracking(bool on);
  int outStateNum() const { return m_outStateNum; }
  void setOutStateNum(int count) { m_outStateNum = count; }
  void setMemLinkMode(CToggleControl::TMemLinkMode mode) { m_memLinkMode = mode; }
  void setCurrentOutState(int state);
  void toggleOutState();

 Q_SIGNALS:
  void stateChanged(bool on);
  void pushed();
  void pressed();
  void released();

 protected:
  void showValue(long value, int action) override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool isSwitch() const { return m_operation == HorizontalSwitch || m_operation == VerticalSwitch; }
  int categories() const { return m_nImageCategories > 0 ? m_nImageCategories : 1; }
  // The slice of the control's length under pos, 0 .. N - 1 (the on end last).
  int regionAt(const QPoint& pos) const;
  // The off or on picture of the current category.
  void showState();
  void showFrame(int frame);
  void startAnimation(bool toOn);
  // A repeating timer of the control, made on first use.
  QTimer* frameTimer(QTimer*& timer, void (CToggleControl::*tick)());

  QString m_imageList;
  QString m_pathPrefix;
  std::vector<QPixmap> m_images;
  operMode m_operation = HorizontalSwitch;
  int m_nImageCategories = 1;
  int m_frameDelay = kDefaultFrameDelay;
  QPixmap m_trackingState;
  int m_trackingStateIndex = 0;
  TMemLinkMode m_memLinkMode = ButtonState;
  int m_outStateNum = 2;
  bool m_state = false;
  bool m_tracking = false;
  int m_category = 0;
  int m_frame = 0;
  int m_region = 0;
  QTimer* m_animTimer = nullptr;
  int m_animTarget = 0;
  QTimer* m_trackingTimer = nullptr;
  int m_trackingTarget = 0;
  int m_outState = 0;
};
