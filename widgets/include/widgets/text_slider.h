// CTextSlider: a value field edited by dragging. It shows its parameter as a number with a unit
// (formatLabel and valueLabel, the value divided by rangeDiv, or by the console's sample rate in
// kHz when rangeDiv is below 1, so a delay in samples reads in milliseconds) or as the console's
// display text (useTableId), and changes the value as the pointer is dragged up (1 step per 2
// pixels; a drag that starts at the left of a field with a wide range steps by 10 or 100). The
// range comes from the model; binding, refresh and write-back follow the parameter control base
// (param_control.h). GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>
#include <widgets/range_control.h>

#include <QString>
#include <QWidget>

class CTextSlider : public QWidget, public TRangeControl, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
  Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
  Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The size of every text slider's field.
  static constexpr int kWidth = 33;
  static constexpr int kHeight = 14;
  // Vertical pointer distance per step.
  static constexpr int kPixelsPerStep = 2;

  explicit CTextSlider(QWidget* parent = nullptr, const char* name = nullptr);
  ~CTextSlider() override;

  bool tracking() const { return m_tracking; }
  const QString& valueLabel() const { return m_valueLabel; }
  const QString& formatLabel() const { return m_formatLabel; }
  int rangeDiv() const { return m_rangeDiv; }
  int tableId() const { return m_tableId; }
  bool useTableId() const { return m_useTableId; }
  const QString& valueText() const { return m_text; }
  void setLineStep(int step) { setSteps(step, pageStep()); }
  void setPageStep(int step) { setSteps(lineStep(), step); }

  QSize sizeHint() const override { return {kWidth, kHeight}; }
  QSize minimumSizeHint() const override { return {kWidth, kHeight}; }

  // The text of value as the field shows it without a display table.
  static QString formatValue(const QString& format, const QString& unit, double value);

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setTableId(int id) { m_tableId = id; }
  void setUseTableId(bool on) { m_useTableId = on; }
  void setValue(int value) override { TRangeControl::setValue(value); }
  void addLine() { TRangeControl::addLine(); }
  void subtractLine() { TRangeControl::subtractLine(); }
  void addPage() { TRangeControl::addPage(); }
  void subtractPage() { TRangeControl::subtractPage(); }
  void setValueText(const QString& text) { m_text = text; }
  void setTracking(bool on) { m_tracking = on; }
  void setValueLabel(const QString& label) { m_valueLabel = label; }
  void setFormatLabel(const QString& format) { m_formatLabel = format; }
  void setRangeDiv(int divisor);

 Q_SIGNALS:
  void valueChanged(int value);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();

 protected:
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  void showValue(long value, int action) override;
  void valueChangeHandler() override { valueChange(); }
  void valueChange() override;
  // A time in samples (rangeDiv below 1) steps in tenths of a millisecond at the console's rate.
  long long stepTarget(int value, long long step) const override;

  // The face: the background, and the value text centred in the widget's font.
  void repaintScreenPrimitive(QPainter& painter) const;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int valueFromPoint(const QPoint& point) const;

  QString m_text;
  QString m_valueLabel = QStringLiteral("ms");
  QString m_formatLabel = QStringLiteral("%0.1f");
  int m_rangeDiv = 10;
  int m_tableId = 5;
  bool m_useTableId = false;
  bool m_tracking = true;
  bool m_moving = false;
  bool m_pressed = false;
  int m_baseValue = 0;
  int m_baseX = 0;
  int m_baseOffset = 0;
};
