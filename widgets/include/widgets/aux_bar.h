// CAux: the horizontal send-level bar. Its thumb image is the full bar, and fixes the control's
// size; the image shows from the left edge up to the value. A left press sets the value where
// it is and follows the pointer until released; while pressed the value text goes out
// (textualValueChange, or pixmapValueChange where the display table has an image), bracketed by
// alternativeDisplayBegin() and alternativeDisplayEnd(). The range comes from the model when the
// bar connects; the parameter control base (param_control.h) does the rest. GUI thread only, but
// for process.
#pragma once

#include <widgets/param_control.h>
#include <widgets/range_control.h>

#include <QPixmap>
#include <QWidget>

class CAux : public QWidget, public TRangeControl, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  explicit CAux(QWidget* parent = nullptr, const char* name = nullptr);
  ~CAux() override;

  const QPixmap& thumbImage() const { return m_thumb; }
  int tableId() const { return m_tableId; }
  bool dragging() const { return m_dragging; }
  QSize sizeHint() const override;

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setMinValue(int value) { TRangeControl::setMinValue(value); }
  void setMaxValue(int value) { TRangeControl::setMaxValue(value); }
  void setThumbImage(const QPixmap& image);
  void setTableId(int id) { m_tableId = id; }

 Q_SIGNALS:
  void valueChanged(int value);
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);
  void pixmapValueChange(const QPixmap& image);

 protected:
  void showValue(long value, int action) override;
  void valueChange() override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setValueFromPointer(const QMouseEvent& event);

  QPixmap m_thumb;
  int m_tableId = 5;
  bool m_dragging = false;
  bool m_showingValue = false;
};
