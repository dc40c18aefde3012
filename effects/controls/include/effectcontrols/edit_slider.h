// CEditSlider: the numeric value field of the dedicated effect editors. It shows one console
// parameter as text, a number followed by a unit, and changes it by a vertical drag, the wheel,
// the keys, or a double click that opens a text editor in its place.
//
// Text. With a lookup function (setLookupFunc) the function's text for value + rangeOffset; with
// useTableId the memory API's display text of the value (table tableId, the field's server
// channel); otherwise (value + rangeOffset) / rangeDiv printed with formatLabel, the unit
// valueLabel appended as it stands (a "%" in the unit is text). rangeDiv below 1 divides by the
// console's sampling rate in kHz, so a delay in samples reads in milliseconds. A text that
// cannot be made (no memory API, a lookup that fails) leaves the previous one.
//
// Binding, on the parameter control base (<widgets/param_control.h>): every refresh takes the
// parameter's range and value and never writes; default and paste write the value they show; a
// user change writes the new value and shows what the model kept. With a refer list
// (referNamedAddressList, ";"-separated named addresses) the field becomes a composite display:
// its editor computes and sets the value, the field writes nothing itself, its copy writes one
// record per referred parameter, its paste sets the value of a matching record, and its default
// emits reset2Defaults(). A field without a named address of its own then takes "FEkEffect/".
//
// Interaction. A drag runs 2 pixels a line step upwards (with highPrecision, Shift held scales
// the distance since Shift was pressed by magnification); a wide range steps by 10 or 100 when
// the drag starts at the left of the field (valueFromPoint's mode). A user sub-range
// (minSliderValue < maxSliderValue) bounds drags, steps and the wheel; rangeRepeat folds values
// around the range instead. The wheel moves a line step a notch of 120; Home, End, Up, Down,
// Page Up and Page Down step; with rangeDiv below 1 steps are tenths of a millisecond at the
// console's rate. A double click with the focus opens the text editor over the number (the unit
// stays visible); Return or a click elsewhere commits the text through valueParse, Escape drops
// it. A text that parses to no value keeps the value.
//
// The hooks valueFormat, valuePaint, valueParse, valueFromPoint, drawEditor and startEditing are
// what the digit and pan editors replace. The face is kept in one pixmap (the image control base)
// and drawn only once the field was shown. GUI thread only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>
#include <widgets/range_control.h>

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CEditSliderPrivate;
class CSimpleNotifier;
namespace effectcontrols {
class TReferList;
}

// The in-place text editor: a line editor without a context menu that reports losing the focus
// and leaves Escape to the field.
class CEditSliderEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CEditSliderEdit(QWidget* parent = nullptr, const char* name = nullptr);

 Q_SIGNALS:
  void lostFocus();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class CEditSlider : public effectcontrols::TImageWidget<QWidget>,
                    public TRangeControl,
                    public TParamControl {
  Q_OBJECT
  Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int minSliderValue READ minSliderValue WRITE setMinSliderValue)
  Q_PROPERTY(int maxSliderValue READ maxSliderValue WRITE setMaxSliderValue)
  Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
  Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
  Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
  Q_PROPERTY(int rangeOffset READ rangeOffset WRITE setRangeOffset)
  Q_PROPERTY(bool rangeRepeat READ rangeRepeat WRITE setRangeRepeat)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
  Q_PROPERTY(QRect display READ display WRITE setDisplay)
  Q_PROPERTY(QColor paletteEditForegroundColor READ paletteEditForegroundColor WRITE
                 setPaletteEditForegroundColor)
  Q_PROPERTY(QColor paletteEditBackgroundColor READ paletteEditBackgroundColor WRITE
                 setPaletteEditBackgroundColor)
  Q_PROPERTY(QColor paletteHighlightColor READ paletteHighlightColor WRITE setPaletteHighlightColor)
  Q_PROPERTY(QColor paletteHighlightedTextColor READ paletteHighlightedTextColor WRITE
                 setPaletteHighlightedTextColor)
  Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
  Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
  Q_PROPERTY(double magnification READ magnification WRITE setMagnification)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
  Q_PROPERTY(
      QString referNamedAddressList READ referNamedAddressList WRITE setReferNamedAddressList)
  // What it shows now, for a look at it (read only).
  Q_PROPERTY(QString valueText READ valueText)
  Q_PROPERTY(QRect textPlace READ textPlace)
  Q_PROPERTY(bool editing READ isEditing)

 public:
  // A value's text; answers whether it made one.
  using LookupFunc = bool (*)(QString& text, int value);
  // An entered text's value; answers whether the text gave one.
  using SetupFunc = bool (*)(QString& text, int& value);

  static constexpr int kWidth = 33;
  static constexpr int kHeight = 14;
  static constexpr int kPixelsPerStep = 2;
  static constexpr int kWheelNotch = 120;
  static constexpr int kDefaultMaxLength = 32767;
  static constexpr int kDefaultRangeDiv = 10;
  static constexpr int kDefaultTableId = 5;
  static constexpr double kDefaultMagnification = 0.25;
  // valueFromPoint's modes: from this range on the left of the field steps faster.
  static constexpr int kTenfoldMode = 100;
  static constexpr int kHundredfoldMode = 1000;
  // The named address a refer list gives a field that has none.
  static constexpr const char* kReferHomeAddress = "FEkEffect/";

  explicit CEditSlider(QWidget* parent = nullptr, const char* name = nullptr,
                       Qt::WindowFlags flags = {});
  ~CEditSlider() override;

  bool tracking() const;
  int minSliderValue() const { return m_minSlider; }
  int maxSliderValue() const { return m_maxSlider; }
  const QString& valueLabel() const { return m_valueLabel; }
  const QString& formatLabel() const { return m_formatLabel; }
  int rangeDiv() const { return m_rangeDiv; }
  int rangeOffset() const { return m_rangeOffset; }
  bool rangeRepeat() const { return m_rangeRepeat; }
  int tableId() const { return m_tableId; }
  bool useTableId() const { return m_useTableId; }
  const QRect& display() const { return m_display; }
  const QColor& paletteEditForegroundColor() const { return m_editForeground; }
  const QColor& paletteEditBackgroundColor() const { return m_editBackground; }
  const QColor& paletteHighlightColor() const { return m_highlight; }
  const QColor& paletteHighlightedTextColor() const { return m_highlightedText; }
  int maxLength() const { return m_maxLength; }
  bool highPrecision() const { return m_highPrecision; }
  double magnification() const { return m_magnification; }
  const QString& referNamedAddressList() const;
  const QString& valueText() const { return m_valueText; }
  const QString& editText() const { return m_editText; }
  bool isEditing() const { return m_editing; }
  // The in-place editor (null before the first show, and for the digit editor).
  CEditSliderEdit* editor() const { return m_editor; }
  // The notifiers of the refer list, in list order.
  std::vector<CSimpleNotifier*> referNotifiers() const;

  void setMinSliderValue(int value) { m_minSlider = value; }
  void setMaxSliderValue(int value) { m_maxSlider = value; }
  void setLineStep(int step) { setSteps(step, pageStep()); }
  void setPageStep(int step) { setSteps(lineStep(), step); }
  void setDisplay(const QRect& rect);
  void setPaletteEditForegroundColor(const QColor& c) { m_editForeground = c; }
  void setPaletteEditBackgroundColor(const QColor& c) { m_editBackground = c; }
  void setPaletteHighlightColor(const QColor& c) { m_highlight = c; }
  void setPaletteHighlightedTextColor(const QColor& c) { m_highlightedText = c; }
  void setMaxLength(int length) { m_maxLength = length; }
  void setLookupFunc(LookupFunc lookup);
  void setSetupFunc(SetupFunc setup) { m_setup = setup; }

  // The lookup and setup functions; without one a warning, " " as the text, and false.
  bool valueLookup(QString& text, int value) const;
  bool valueSetup(QString& text, int& value) const;

  // Whether s is a number as the field takes one: s loses its leading and trailing white space;
  // then an optional "+" or "-", the digits 0-9 and at most one ".", which may not come last.
  // An empty text is not a number; a lone sign is (it reads as 0).
  static bool isNumeric(QString& s);

  // The value of a pointer position during a drag: mode below 100 plain, 100-999 ten times as
  // fast when the press was in the left half, 1000 and up 100 or 10 times in the left or middle
  // third. Unbounded with rangeRepeat, else bounded to the user sub-range or the range.
  virtual int valueFromPoint(const QPoint& p, int mode) const;
  // The value of an entered text: the setup function's, else the number times the divisor less
  // rangeOffset; the value held when neither gives one.
  virtual int valueParse(QString& text);
  // Starts a drag record at (x, y) with value as its base.
  void setValueBase(int value, int x, int y);

  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override { return {kWidth, kHeight}; }

  void connectMemAPI() override;
  void process(const UINT8* bytes, int action, UInt32 flags) override;

 public Q_SLOTS:
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setReferNamedAddressList(const QString& list);
  void setTableId(int id) { m_tableId = id; }
  void setUseTableId(bool on) { m_useTableId = on; }
  void editLostFocus();
  void editReturnPressed();
  void setValue(int value) override;
  void addLine();
  void subtractLine();
  void addPage();
  void subtractPage();
  void setValueText(const QString& text);
  virtual void setTracking(bool on);
  void setValueLabel(const QString& label);
  void setFormatLabel(const QString& format);
  void setRangeDiv(int divisor);
  void setRangeOffset(int offset);
  void setRangeRepeat(bool on) { m_rangeRepeat = on; }
  void setHighPrecision(bool on) { m_highPrecision = on; }
  void setMagnification(double factor) { m_magnification = factor; }

 Q_SIGNALS:
  void valueChanged(int value);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();
  void reset2Defaults();

 protected:
  // For the classes built on the field: their name in the face's cache key.
  CEditSlider(const char* className, QWidget* parent, const char* name, Qt::WindowFlags flags);

  // ---- Hooks -------------------------------------------------------------------------------
  // Makes the value text and the edit text of v.
  virtual void valueFormat(int& v);
  // Draws the value.
  virtual void valuePaint(QPainter& painter) const;
  // Draws the face while editing (the unit, right-aligned in the display rectangle).
  virtual void drawEditor(QPainter& painter) const;
  // Editing has begun: opens the text editor over the number.
  virtual void startEditing();

  // Writes the value back (no refer list, update counter 0, ready), takes the value the model
  // kept, makes its text, redraws (now, or at the next paint) and emits valueChanged.
  void valueChange(bool immediate);
  using TRangeControl::valueChange;
  // Ends editing: the editor hidden, the focus back to the field when takeFocus.
  void stopEditing(bool takeFocus);
  void setEditing(bool on) { m_editing = on; }
  void setCreateEditor(bool on) { m_createEditor = on; }
  bool shown() const { return m_shown; }
  // The rectangle text and editor are placed in: display when valid, else the whole field.
  QRect placeRect() const;

 public:
  // Where the value text is right-aligned: the place, narrowed by what the last glyph's ink
  // reaches past the end of its advance, so that the ink stays within the place.
  QRect textPlace() const;

 protected:
  // The divisor between value and number: rangeDiv, or the sampling rate in kHz.
  float divisor() const;
  void setTexts(const QString& valueText, const QString& editText);
  // Redraws the face now when the field was shown.
  void redraw();

  // ---- Parameter control base --------------------------------------------------------------
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  void showValue(long value, int action) override;

  // ---- Range control -----------------------------------------------------------------------
  void rangeChange() override;

  // ---- Image control base ------------------------------------------------------------------
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return value(); }

  // ---- Events ------------------------------------------------------------------------------
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void init();
  void rebuildReferNotifiers();
  bool hasReferList() const;
  // One step of step (line or page steps; tenths of a millisecond with rangeDiv below 1).
  void stepBy(int step);
  // value bounded to the user sub-range when it is in force.
  long long boundToSubRange(long long value) const;

  int m_minSlider = 0;
  int m_maxSlider = -1;
  QString m_valueLabel = QStringLiteral("ms");
  QString m_formatLabel = QStringLiteral("%0.1f");
  int m_rangeDiv = kDefaultRangeDiv;
  int m_rangeOffset = 0;
  bool m_rangeRepeat = false;
  int m_tableId = kDefaultTableId;
  bool m_useTableId = false;
  QRect m_display;
  QColor m_editForeground;
  QColor m_editBackground;
  QColor m_highlight;
  QColor m_highlightedText;
  int m_maxLength = kDefaultMaxLength;
  bool m_highPrecision = true;
  double m_magnification = kDefaultMagnification;

  QString m_valueText;
  QString m_editText;
  LookupFunc m_lookup = nullptr;
  SetupFunc m_setup = nullptr;
  CEditSliderEdit* m_editor = nullptr;  // a child, made at the first show
  std::unique_ptr<effectcontrols::TReferList> m_refer;
  bool m_shown = false;
  bool m_editing = false;
  bool m_createEditor = true;
  std::unique_ptr<CEditSliderPrivate> d;
};
