// CEditDigit: an edit field that shows its value as a row of digit pictures (the hours, minutes,
// seconds and frames of a time code, say) and is edited like a calculator's register.
//
// digits places of the digit image (ten glyphs 0 to 9 stacked top to bottom) show value +
// rangeOffset, bounded to 0 .. 10^digits - 1, right-aligned in the display rectangle and centred
// in its height, digitInterval pixels apart; its text is the number zero-filled to digits places.
// Without a digit image the field's text is drawn. A drag steps faster the more places there are
// (valueFromPoint's mode 10^digits / 2: a 3-digit field steps by 10 when the press is in its left
// half, 4 and more by 100 or 10 in its left and middle thirds).
//
// A double click with the focus starts an entry: typed digits enter from the right (with 3
// places, 4 2 7 1 shows 004, 042, 427, 271), Backspace and Delete drop the last one, Return or
// the loss of the focus commits the number shown (less rangeOffset), Escape keeps the value.
// The range is -32768..32767 until a binding gives one. GUI thread only, but for process.
#pragma once

#include <effectcontrols/edit_slider.h>

#include <QPixmap>

class CEditDigit : public CEditSlider {
  Q_OBJECT
  Q_PROPERTY(QPixmap digitImage READ digitImage WRITE setDigitImage)
  Q_PROPERTY(int digits READ digits WRITE setDigits)
  Q_PROPERTY(int digitInterval READ digitInterval WRITE setDigitInterval)

 public:
  static constexpr int kDefaultDigits = 2;
  static constexpr int kDefaultDigitInterval = 1;  // pixels
  static constexpr int kMinimum = -32768;
  static constexpr int kMaximum = 32767;
  // The most places a field formats or draws.
  static constexpr int kMostDigits = 9;

  explicit CEditDigit(QWidget* parent = nullptr, const char* name = nullptr,
                      Qt::WindowFlags flags = {});
  ~CEditDigit() override;

  const QPixmap& digitImage() const { return m_digitImage; }
  int digits() const { return m_digits; }
  int digitInterval() const { return m_digitInterval; }
  void setDigitImage(const QPixmap& image);
  void setDigits(int digits);
  void setDigitInterval(int pixels);

  // The number the digit pictures show: value + rangeOffset within 0 .. 10^digits - 1.
  int shownNumber() const;
  // Digits typed in the entry so far; whether an entry runs.
  int typedCount() const { return m_typed; }
  bool entryStarted() const { return m_entryStarted; }

  int valueFromPoint(const QPoint& p, int mode) const override;

 protected:
  void valueFormat(int& v) override;
  void valuePaint(QPainter& painter) const override;
  void drawEditor(QPainter& painter) const override;
  void startEditing() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // 10^digits, bounded to what an int holds.
  long long placesLimit() const;
  // Ends the entry and sets the number typed (less rangeOffset); undo first when asked.
  void commitEntry(bool recordUndo);

  QPixmap m_digitImage;
  int m_digits = kDefaultDigits;
  int m_digitInterval = kDefaultDigitInterval;
  int m_typed = 0;
  int m_startValue = 0;
  bool m_entryStarted = false;
};
