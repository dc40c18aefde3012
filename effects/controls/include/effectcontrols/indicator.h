// CIndicator: a small frame that pops up over an effect editor to show one number (a parameter
// value while the user adjusts it) or a picture chosen by that value. It is fed by its editor,
// not bound: a knob's valueChanged(int) feeds setValue, its dialPressed and dialReleased open and
// close the alternative display, its mouseEnter and mouseLeave the absolute display.
//
// Picture: while image is set and 0 <= value < nSubImages, frame value of that strip, centred.
// Text: the lookup function's (setLookupFunc) when it gives one, else valueFormat applied to
// value / valueDiv + valueOffset (valueDiv 0 divides by nothing); the format takes exactly one
// number and shows everything else as text (value_format.h). With a bitmap font (fontImage, one
// glyph per letter of fontLetter stacked top to bottom) each character takes one glyph cell from
// fontOffset on, a letter the font lacks drawn with the widget's font in its cell; without one
// the widget's font draws the text from fontOffset, or right-aligned with fontOffset.x as the
// right margin (fontOffsetRight).
//
// Showing: a change (setValue or a setter, once a value was set; ignoreFirstSet leaves the first
// value out) pops the indicator up for displayTime ms after the last change; while the absolute
// display is open it stays up and hides as it closes; the alternative display keeps it up until
// displayTime after it closes. A disabled indicator stores and draws changes but pops nothing
// up. show() shows it only while one of these holds it up. The timers run on a control clock
// (<effectcontrols/control_clock.h>; the toolkit's unless setClock gives another).
// GUI thread only.
#pragma once

#include <effectcontrols/image_control.h>

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace effectcontrols {
class IControlClock;
}

class CIndicator : public effectcontrols::TImageWidget<QFrame> {
  Q_OBJECT
  Q_PROPERTY(QPixmap image READ image WRITE setImage)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(bool ignoreFirstSet READ ignoreFirstSet WRITE setIgnoreFirstSet)
  Q_PROPERTY(QPixmap fontImage READ fontImage WRITE setFontImage)
  Q_PROPERTY(QString fontLetter READ fontLetter WRITE setFontLetter)
  Q_PROPERTY(QPoint fontOffset READ fontOffset WRITE setFontOffset)
  Q_PROPERTY(bool fontOffsetRight READ fontOffsetRight WRITE setFontOffsetRight)
  Q_PROPERTY(int displayTime READ displayTime WRITE setDisplayTime)
  Q_PROPERTY(QString valueFormat READ valueFormat WRITE setValueFormat)
  Q_PROPERTY(int valueDiv READ valueDiv WRITE setValueDiv)
  Q_PROPERTY(int valueOffset READ valueOffset WRITE setValueOffset)
  // What it shows now, for a look at it (read only).
  Q_PROPERTY(bool showsPicture READ showsPicture)
  Q_PROPERTY(QString valueText READ valueText)

 public:
  // Fills the text for a value; answers whether it did.
  using LookupFunc = bool (*)(QString& text, int value);
  static constexpr int kDefaultDisplayTime = 700;  // ms
  static constexpr const char* kDefaultFontLetter = "0123456789 .,=/*-+><";
  static constexpr const char* kDefaultValueFormat = "%0.0f";

  explicit CIndicator(QWidget* parent = nullptr, const char* name = nullptr);
  ~CIndicator() override;

  const QPixmap& image() const { return m_image; }
  int nSubImages() const { return m_nSubImages; }
  bool ignoreFirstSet() const { return m_ignoreFirstSet; }
  void setIgnoreFirstSet(bool on) { m_ignoreFirstSet = on; }
  const QPixmap& fontImage() const { return m_fontImage; }
  const QString& fontLetter() const { return m_fontLetter; }
  const QPoint& fontOffset() const { return m_fontOffset; }
  bool fontOffsetRight() const { return m_fontOffsetRight; }
  int displayTime() const { return m_displayTime; }
  void setDisplayTime(int ms) { m_displayTime = ms; }
  const QString& valueFormat() const { return m_valueFormat; }
  int valueDiv() const { return m_valueDiv; }
  int valueOffset() const { return m_valueOffset; }
  int value() const { return m_value; }

  void setLookupFunc(LookupFunc lookup) { m_lookup = lookup; }
  // The clock of the display timers (not owned; null: the toolkit's).
  void setClock(effectcontrols::IControlClock* clock);

  // What holds the indicator up: open display modes and running timers.
  int displayCounter() const { return m_counter; }
  // Whether the value shows a frame of image, and the text it shows otherwise.
  bool showsPicture() const;
  QString valueText() const;

  void setVisible(bool visible) override;

 public Q_SLOTS:
  void setValue(int value);
  void setPosition(const QPoint& position);
  void show();
  void setGeometry(const QRect& rect);
  void setGeometry(int x, int y, int w, int h);
  void absDisplayBegin();
  void absDisplayEnd();
  void altDisplayBegin();
  void altDisplayEnd();
  void setImage(const QPixmap& image);
  void setnSubImages(int frames);
  void setFontImage(const QPixmap& image);
  void setFontLetter(const QString& letters);
  void setFontOffset(const QPoint& offset);
  void setFontOffsetRight(bool on);
  void setValueFormat(const QString& format);
  void setValueDiv(int divisor);
  void setValueOffset(int offset);

 protected:
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return m_value; }

 private:
  // After a value or a setter: pops up, or redraws a shown indicator.
  void changed();
  void redraw();
  void startDisplayTimer();
  void displayTimeOver();
  void dropCounter() { m_counter = m_counter > 0 ? m_counter - 1 : 0; }
  void drawText(QPainter& painter, const QString& text) const;

  QPixmap m_image;
  int m_nSubImages = 1;
  bool m_ignoreFirstSet = false;
  QPixmap m_fontImage;
  QString m_fontLetter = QString::fromLatin1(kDefaultFontLetter);
  QPoint m_fontOffset;
  bool m_fontOffsetRight = false;
  int m_displayTime = kDefaultDisplayTime;
  QString m_valueFormat = QString::fromLatin1(kDefaultValueFormat);
  int m_valueDiv = 1;
  int m_valueOffset = 0;

  int m_value = 0;
  LookupFunc m_lookup = nullptr;
  effectcontrols::IControlClock* m_clock = nullptr;
  QPoint m_origin;
  QPoint m_position;
  bool m_absDisplay = false;
  bool m_altDisplay = false;
  bool m_firstValue = false;
  bool m_displayWanted = false;
  int m_counter = 0;
};
