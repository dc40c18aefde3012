// CRadioButton: one choice of a parameter, drawn from three images (off, pressed, on). It is on
// exactly while the stored value equals onValue and writes onValue when the user chooses it;
// switching off writes nothing (the button chosen instead writes its own value). The pressed
// image stays clickDelay ms after the release. Binding, refresh and write-back follow the
// parameter control base (param_control.h), actions 0 to 3. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QPixmap>
#include <QRadioButton>

class QTimer;

class CRadioButton : public QRadioButton, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
  Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kDefaultClickDelay = 100;  // ms

  explicit CRadioButton(QWidget* parent = nullptr, const char* name = nullptr);
  ~CRadioButton() override;

  const QPixmap& offState() const { return m_offState; }
  const QPixmap& trackingState() const { return m_trackingState; }
  const QPixmap& onState() const { return m_onState; }
  int onValue() const { return m_onValue; }
  int clickDelay() const { return m_clickDelay; }
  bool pressedMark() const { return m_pressed; }
  // The image drawn now; null where the toolkit's radio button is drawn instead.
  QPixmap face() const;

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setOffState(const QPixmap& image);
  void setTrackingState(const QPixmap& image);
  void setOnState(const QPixmap& image);
  void setOnValue(int value) { m_onValue = value; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void handleStateChanged(int state);

 protected Q_SLOTS:
  void clickDelayDone();

 protected:
  void showValue(long value, int action) override;

  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // A click chooses; it never takes the choice back.
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPixmap m_offState;
  QPixmap m_trackingState;
  QPixmap m_onState;
  int m_onValue = 0;
  int m_clickDelay = kDefaultClickDelay;
  bool m_pressed = false;
  QTimer* m_clickTimer = nullptr;  // a child, made on first use
};
