// CFader: the console fader, a thumb image moved over the window's artwork and bound to one
// parameter. The thumb travels linearly in the console's fader position while the fader's value
// is the stored parameter value: the memory API's fader law converts between them. flipValues
// reverses the travel (stored v of 0..1023 shown at 1023 - v). Until the first refresh sets the
// parameter's range the fader holds the range kUnsetMinimum..kUnsetMaximum (param_control.h).
//
// Binding follows the parameter control base (param_control.h); a fader acts only while bound,
// is delivered to directly by the model (it then posts one reload to the GUI thread), and shows
// its value text (textualValueChange) as the memory API gives it for its display table, or as a
// plain number on the remote layer's channels 58 to 73. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>
#include <widgets/slider.h>

#include <QPixmap>

class CFader : public CSlider, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The server channels of the remote layer, whose faders show their value as a number.
  static constexpr int kFirstRemoteChannel = 58;
  static constexpr int kLastRemoteChannel = 73;

  explicit CFader(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFader() override;

  int applyFlipedTransformation(int value) const override;
  int tableId() const override { return m_tableId; }
  QRect sliderRect() const override;
  int getSlideLength() const override;
  int getSlideThickness() const override;
  int available() const override;
  QSize sizeHint() const override;

  const QPixmap& thumbImage() const { return m_thumb; }
  bool flipValues() const { return m_flip; }

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setThumbImage(const QPixmap& image);
  void setFlipValues(bool on);
  void setTableId(int id) { m_tableId = id; }

 Q_SIGNALS:
  void textualValueChange(const QString& text);

 protected:
  bool processReady() const override;
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  long modelToShown(long value) const override;
  void showValue(long value, int action) override;
  void valueChangeHandler() override { valueChange(); }

  void valueChange() override;
  int positionFromValue(int value) const override;
  int valueFromPosition(int position) const override;

  // The face: the artwork under the fader, then the thumb.
  void repaintScreenPrimitive(QPainter& painter) const;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The fader law applies while the fader has a memory API.
  bool lawApplies() const { return m_memAPI && memAPIReady() && globalIndex() >= 0; }

  QPixmap m_thumb;
  bool m_flip = false;
  int m_tableId = 5;
};
