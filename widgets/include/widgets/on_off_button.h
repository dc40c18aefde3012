// COnOffButton: the console's on/off key, drawn from three images (off, pressed, on).
//
// In value mode it writes boolClipValue (1 when 0) for on and 0 for off, inverted by
// invertedLogic; with a bitMask it owns those bits of the stored value, its own channel's bit
// always set (a GEQ link mask), and asks "Link GEQ?" / "Unlink GEQ?" before a release switches
// it. In select mode it selects its channel on the console instead: it is lit while the
// console's selected channel is its channel or its pair partner (56 and 57), a press on the lit
// stereo key selects the other side, a lit key cannot be turned off by clicking it, and a paired
// mono input, AUX or bus key blinks on the memory API's blink timer while its partner is
// selected. Switching happens at the release, or at the press for a state whose trigger is
// buttonPush; the pressed image stays clickDelay ms after the release. disabledUI ignores every
// press. Binding, refresh and write-back follow the parameter control base (param_control.h);
// action 3 only writes the copy record, action 4 is ignored.
//
// Threads: GUI thread only, but for process.
#pragma once

#include <widgets/on_off_rules.h>
#include <widgets/param_control.h>

#include <QPixmap>
#include <QPointer>
#include <QToolButton>

class CSimpleNotifier;
class QTimer;

class COnOffButton : public QToolButton, public TParamControl {
  Q_OBJECT
 public:
  enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
  Q_ENUM(TOnOffStateTrigger)

 private:
  Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
  Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
  Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
  Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
  Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
  Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
  Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
  Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The toolkit's button states, as stateChanged(int) carries them.
  enum EState : int { kOff = 0, kNoChange = 1, kOn = 2 };
  static constexpr int kDefaultClickDelay = 100;  // ms
  // Prefixes of the pixmap-cache keys of the scaled pressed and on images.
  static constexpr char kTrackingCacheKey[] = "COnOffButton/trackingStateCache/";
  static constexpr char kOnCacheKey[] = "COnOffButton/onStateCache/";

  explicit COnOffButton(QWidget* parent = nullptr, const char* name = nullptr);
  ~COnOffButton() override;

  const QPixmap& offState() const { return m_offState; }
  const QPixmap& trackingState() const { return m_trackingState; }
  const QPixmap& onState() const { return m_onState; }
  bool selectMode() const { return m_selectMode; }
  bool invertedLogic() const { return m_invertedLogic; }
  int boolClipValue() const { return m_boolClipValue; }
  int bitMask() const { return m_bitMask; }
  int clickDelay() const { return m_clickDelay; }
  bool disabledUI() const override { return TMemProxy::disabledUI(); }
  bool disableAutoHide() const override { return m_disableAutoHide; }
  virtual TOnOffStateTrigger onStateTrigger() const { return m_onStateTrigger; }
  virtual TOnOffStateTrigger offStateTrigger() const { return m_offStateTrigger; }

  // The server channel a select key selects; -1 until connected in select mode.
  int selectChannel() const { return m_selectChannel; }
  bool pressedMark() const { return m_pressed; }
  bool blinking() const { return m_blinking; }
  bool pairFlag() const { return m_pairFlag; }
  // The image the button shows now (the erase image of its face).
  QPixmap face() const;
  // Qt 3 names of the toggle state.
  bool isOn() const { return isChecked(); }
  void setToggleButton(bool on) { setCheckable(on); }

  // The console's selected channel as select keys read it: the remote layer's selection (server
  // channels 58-73) while the remote layer (layer 3) is selected and its target is not 5, else
  // kKeySelectSelCh.
  static int getCurrentChannel(const TMemAPIBasic& api);

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void handleStateChanged(int state);
  // The handler with the update counter raised: the state is shown, nothing is written.
  void handleStateChangedSilent(int state);
  void setOffState(const QPixmap& image);
  void setTrackingState(const QPixmap& image);
  void setOnState(const QPixmap& image);
  void setSelectMode(bool on) { m_selectMode = on; }
  void setInvertedLogic(bool on) { m_invertedLogic = on; }
  void setBoolClipValue(int value) { m_boolClipValue = value; }
  void setBitMask(int mask) { m_bitMask = mask; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
  void updateErasePixmapSlot() { update(); }
  void process_bridge() {}
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setOnStateTrigger(COnOffButton::TOnOffStateTrigger trigger) { m_onStateTrigger = trigger; }
  void setOffStateTrigger(COnOffButton::TOnOffStateTrigger trigger) { m_offStateTrigger = trigger; }
  void pairModeChanged(int value);
  void doBlink() { update(); }
  void channelChanged(int channel);
  void setOn(bool on) { setChecked(on); }

 Q_SIGNALS:
  // Off 0 or On 2, whenever the toggle state changes.
  void stateChanged(int state);

 protected Q_SLOTS:
  void clickDelayDone();

 protected:
  long processStartValue(long stored) const override;
  void showValue(long value, int action) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  onoffrules::TKey keyRules() const;
  void handleSelectState(int state);
  void handleValueState(int state);
  // Blinks while the pair condition holds, stops otherwise.
  void checkBlinking();
  void renewGeometry();
  // Asks "Link GEQ?" (off) or "Unlink GEQ?" (on); true for Yes.
  bool confirmGeqLink();

  QPixmap m_offState;
  QPixmap m_trackingState;
  QPixmap m_onState;
  // The pressed and on images at the off image's size.
  QPixmap m_trackingFace;
  QPixmap m_onFace;
  bool m_selectMode = false;
  bool m_invertedLogic = false;
  int m_boolClipValue = 0;
  int m_bitMask = 0;
  int m_clickDelay = kDefaultClickDelay;
  bool m_disableAutoHide = false;
  TOnOffStateTrigger m_onStateTrigger = buttonRelease;
  TOnOffStateTrigger m_offStateTrigger = buttonRelease;
  bool m_pressed = false;
  int m_selectChannel = -1;
  QTimer* m_clickTimer = nullptr;  // a child, made on first use
  bool m_blinking = false;
  bool m_pairFlag = false;
  bool m_faceShown = false;  // the state handler ran once
  QPointer<CSimpleNotifier> m_pairNotifier;
  QPointer<QTimer> m_blinkTimer;
};
