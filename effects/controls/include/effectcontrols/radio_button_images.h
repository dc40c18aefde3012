// CRadioButtonImages: the radio button of the dedicated effect editors, drawn from a strip of
// nSubImages frames stacked top to bottom (off, pressed, on for three; off and on for two) and
// bound to one console parameter: it is on while the parameter holds onValue, and writes onValue
// when it is switched on (the button of the new value writes it; switching off writes nothing).
// Several share a parameter inside a CButtonGroup. The whole picture is clickable; the pressed
// frame shows from the press to clickDelay ms after the release (strips of three and more
// frames); clickFixed shows it while on; trigger buttonPush switches at the press. A strip with
// nSubImages below 1 shows the toolkit's radio button. Refresh and copy never write; default
// and paste write onValue when they switch the button on. GUI thread only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>

#include <QPixmap>
#include <QRadioButton>

class QTimer;

class CRadioButtonImages : public effectcontrols::TImageWidget<QRadioButton>, public TParamControl {
  Q_OBJECT
 public:
  enum TTrigger { buttonRelease = 0, buttonPush = 1 };
  Q_ENUM(TTrigger)

 private:
  Q_PROPERTY(QPixmap image READ image WRITE setImage)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(bool clickFixed READ clickFixed WRITE setClickFixed)
  Q_PROPERTY(TTrigger trigger READ trigger WRITE setTrigger)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kDefaultClickDelay = 100;  // ms
  static constexpr int kDefaultSubImages = 3;

  explicit CRadioButtonImages(QWidget* parent = nullptr, const char* name = nullptr);
  ~CRadioButtonImages() override;

  const QPixmap& image() const { return m_image; }
  int nSubImages() const { return m_nSubImages; }
  int onValue() const { return m_onValue; }
  int clickDelay() const { return m_clickDelay; }
  bool clickFixed() const { return m_clickFixed; }
  TTrigger trigger() const { return m_trigger; }
  bool isClickPending() const { return m_clickPending; }
  // The frame shown now; -1: the toolkit's look (no strip of frames).
  int currentFrame() const;
  // Qt 3 name of the toggle state: switches the button, the exclusive group's rule aside (a
  // button that is on can be switched off to show a value no button of the group stands for).
  void setState(bool on);

  // Shows the pressed frame for the click delay, as a click does, without clicking.
  void showClick();

  bool hitButton(const QPoint& pos) const override;
  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setImage(const QPixmap& image);
  void setnSubImages(int count);
  void setOnValue(int value) { m_onValue = value; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void setClickFixed(bool on) { m_clickFixed = on; }
  void setTrigger(const CRadioButtonImages::TTrigger trigger) { m_trigger = trigger; }
  void handleStateChanged(int state);

 protected Q_SLOTS:
  void clickDelayDone();

 protected:
  void showValue(long value, int action) override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return currentFrame(); }

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Arrow keys move the focus through the button's group.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void reAdjust();
  // The pressed frame ends after the click delay (strips of three frames and more) or now.
  void startClickDelay();

  QPixmap m_image;
  int m_nSubImages = kDefaultSubImages;
  int m_onValue = 0;
  bool m_clickPending = false;
  QTimer* m_clickDelayTimer = nullptr;  // a child, made on first use
  int m_clickDelay = kDefaultClickDelay;
  bool m_clickFixed = false;
  TTrigger m_trigger = buttonRelease;
  int m_onIndex = 2;
  int m_offIndex = 0;
  int m_pressedIndex = 1;
};
