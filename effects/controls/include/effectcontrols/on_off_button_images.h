// COnOffButtonImages: the on/off button of the dedicated effect editors, a toggle button drawn
// from one strip of nSubImages frames stacked top to bottom and bound to one console parameter.
//
// Frames: off, on, and a pressed frame for each while the mouse holds the button and for
// clickDelay ms (100) after the release: with n frames off 0 and on n - 1 (odd n) or n / 2 (even
// n); the pressed frames lie between (see SetPictureIndex); reverse swaps the on and off frames.
// The button is one frame in size.
//
// Clicks: a press outside the sensitive rectangle (effective, when valid) or during the previous
// click's delay is ignored; the state toggles at the release, or at the press for a state whose
// trigger (onStateTrigger for an off button, offStateTrigger for an on one) is buttonPush.
//
// Model: on writes boolClipValue (1 when 0), off 0 (the other way round with invertedLogic);
// the button is on while the parameter holds the on value. With a bitMask it stands for those bits
// of the value (its own channel's bit always set) and asks "Link GEQ?" / "Unlink GEQ?" through
// the memory API's prompter before it switches. In select mode it stands for the console channel
// it was bound on and selects it (getCurrentChannel); the stereo key stands for both sides and
// selects the other side when lit, a lit key cannot be switched off, and a paired channel's key
// blinks on the memory API's blink timer while its partner is selected. With a refer list
// (referNamedAddressList) the button writes nothing: its editor handles the referred parameters,
// its copy writes one record per referred parameter and its default emits reset2Defaults().
// Refresh and copy never write; default and paste write only when the state changes.
//
// Derived buttons (the room editor's mark keys, the circle keys) draw through drawButton and
// read the protected frame state. GUI thread only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/on_off_rules.h>
#include <widgets/param_control.h>

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QToolButton>

#include <memory>
#include <vector>

class CSimpleNotifier;
class QTimer;
namespace effectcontrols {
class TReferList;
}

class COnOffButtonImages : public effectcontrols::TImageWidget<QToolButton>, public TParamControl {
  Q_OBJECT
 public:
  enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
  Q_ENUM(TOnOffStateTrigger)

 private:
  Q_PROPERTY(QPixmap image READ image WRITE setImage)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(bool reverse READ reverse WRITE setReverse)
  Q_PROPERTY(QRect effective READ effective WRITE setEffective)
  Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
  Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
  Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
  Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
  Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
  Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
  Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
  Q_PROPERTY(
      QString referNamedAddressList READ referNamedAddressList WRITE setReferNamedAddressList)

 public:
  // The toolkit's button states, as stateChanged(int) carries them.
  enum EState : int { kOff = 0, kNoChange = 1, kOn = 2 };
  static constexpr int kDefaultClickDelay = 100;  // ms
  static constexpr int kDefaultSubImages = 3;

  explicit COnOffButtonImages(QWidget* parent = nullptr, const char* name = nullptr);
  ~COnOffButtonImages() override;

  const QPixmap& image() const { return m_image; }
  int nSubImages() const { return m_nSubImages; }
  bool reverse() const { return m_reverse; }
  const QRect& effective() const { return m_effective; }
  bool selectMode() const { return m_selectMode; }
  bool invertedLogic() const { return m_invertedLogic; }
  int boolClipValue() const { return m_boolClipValue; }
  int bitMask() const { return m_bitMask; }
  int clickDelay() const { return m_clickDelay; }
  bool disabledUI() const override { return TMemProxy::disabledUI(); }
  bool disableAutoHide() const override { return m_disableAutoHide; }
  virtual TOnOffStateTrigger onStateTrigger() const { return m_onStateTrigger; }
  virtual TOnOffStateTrigger offStateTrigger() const { return m_offStateTrigger; }
  const QString& referNamedAddressList() const;
  // The notifiers of the refer list, in list order.
  std::vector<CSimpleNotifier*> referNotifiers() const;

  // The server channel a select key stands for; -1 until connected in select mode.
  int selectChannel() const { return m_selectChannel; }
  bool blinking() const { return m_blinking; }
  bool pairMode() const { return m_pairMode; }
  // The press's frame is shown: from an accepted press to the end of the click delay.
  bool isClickPending() const { return clickPending; }
  // The frames of each state, as the frame layout put them.
  int onFrame() const { return onIndex; }
  int offFrame() const { return offIndex; }
  int pressedOnFrame() const { return pressedOnIndex; }
  int pressedOffFrame() const { return pressedOffIndex; }
  // The frame the button shows now.
  int imageIndex() const;

  // Qt 3 names of the toggle state.
  bool isOn() const { return isChecked(); }
  void setToggleButton(bool on) { setCheckable(on); }

  // Draws the frame the button shows now at (0, 0); nothing without a strip of whole frames.
  virtual void drawButton(QPainter* painter) const;

  void connectMemAPI() override;
  void process(const UINT8* bytes, int action, UInt32 flags) override;

 public Q_SLOTS:
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setReferNamedAddressList(const QString& list);
  void handleStateChanged(int state);
  // The handler with the update counter raised: the state is shown, nothing is written.
  void handleStateChangedSilent(int state);
  void setReverse(bool on);
  void setImage(const QPixmap& image);
  void setnSubImages(int count);
  void setSelectMode(bool on) { m_selectMode = on; }
  void setInvertedLogic(bool on) { m_invertedLogic = on; }
  void setBoolClipValue(int value) { m_boolClipValue = value; }
  void setBitMask(int mask) { m_bitMask = mask; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
  void setEffective(const QRect& rect) { m_effective = rect; }
  void updateErasePixmapSlot() { installFreshFace(); }
  void process_bridge() {}
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setOnStateTrigger(const COnOffButtonImages::TOnOffStateTrigger trigger) {
    m_onStateTrigger = trigger;
  }
  void setOffStateTrigger(const COnOffButtonImages::TOnOffStateTrigger trigger) {
    m_offStateTrigger = trigger;
  }
  void pairModeChanged(int value);
  void doBlink();
  void channelChanged(int channel);
  void setOn(bool on) { setChecked(on); }

 Q_SIGNALS:
  // Off 0 or On 2, whenever the toggle state changes.
  void stateChanged(int state);
  void reset2Defaults();

 protected Q_SLOTS:
  void clickDelayDone();

 protected:
  // For the classes built on the button: their name in the face's cache key.
  COnOffButtonImages(const char* className, QWidget* parent, const char* name);

  // The frames of the states for n frames (reverse swaps on and off).
  void SetPictureIndex();
  // Sizes the button to one frame and shows the current one.
  void reAdjust();

  // ---- Parameter control base --------------------------------------------------------------
  long processStartValue(long stored) const override;
  void showValue(long value, int action) override;

  // ---- Image control base ------------------------------------------------------------------
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return imageIndex(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  // The frames, as the derived buttons read and set them.
  int onIndex = 2;
  int offIndex = 0;
  int pressedOnIndex = 1;
  int pressedOffIndex = 1;
  bool clickPending = false;

 private:
  void init();
  // The settings the console's on/off rules read.
  onoffrules::TKey keyRules() const;
  // Select mode: the channel the key stands for, its pair notifier, the channel follow.
  void connectSelectKey();
  void handleSelectState(int state);
  void handleValueState(int state);
  void checkBlinkState();
  void stopBlinking();
  void rebuildReferNotifiers();
  // The state toggles now at the press (the trigger of the present state is buttonPush).
  bool switchesAtPress() const;
  // Asks "Link GEQ?" (off) or "Unlink GEQ?" (on); true for Yes.
  bool confirmLink();

  QPixmap m_image;
  int m_nSubImages = kDefaultSubImages;
  bool m_reverse = false;
  QRect m_effective;
  bool m_selectMode = false;
  bool m_invertedLogic = false;
  bool m_disableAutoHide = false;
  TOnOffStateTrigger m_onStateTrigger = buttonRelease;
  TOnOffStateTrigger m_offStateTrigger = buttonRelease;
  int m_selectChannel = -1;
  int m_boolClipValue = 0;
  int m_bitMask = 0;
  QTimer* m_clickDelayTimer = nullptr;  // a child, made on first use
  int m_clickDelay = kDefaultClickDelay;
  bool m_blinking = false;
  bool m_pairMode = false;
  std::unique_ptr<effectcontrols::TReferList> m_refer;
  QPointer<CSimpleNotifier> m_pairNotifier;
  QPointer<QTimer> m_blinkTimer;
};

// The console's selected channel as the selected-channel keys point at it: the remote layer's
// selection (server channels 58-73) while the remote layer is selected and its target is not 5,
// else kKeySelectSelCh.
int getCurrentChannel(const TMemAPIBasic& api);
