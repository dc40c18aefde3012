// CShowDigit: a non-negative integer shown as a fixed number of digits drawn from a digit image
// (ten glyphs 0 to 9 stacked top to bottom), right-aligned and vertically centred, over its
// parent's background. It is fed by its editor through setValue, as often as it likes: the
// display follows at most once per updateInterval (30 ms), on a timer that runs from
// construction to destruction, and an unchanged value costs nothing.
//
// digits places are shown, leading zeros included; a number with more digits loses its leading
// ones; a negative value shows as 0. Without a digit image the widget's font draws the number
// right-aligned in a field of digits characters. GUI thread only.
#pragma once

#include <effectcontrols/image_control.h>

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class CShowDigit : public effectcontrols::TImageWidget<QWidget> {
  Q_OBJECT
  Q_PROPERTY(QPixmap digitImage READ digitImage WRITE setDigitImage)
  Q_PROPERTY(int digits READ digits WRITE setDigits)
  Q_PROPERTY(int digitInterval READ digitInterval WRITE setDigitInterval)
  Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval)
  Q_PROPERTY(int value READ value WRITE setValue)

 public:
  static constexpr int kDefaultDigits = 2;
  static constexpr int kDefaultDigitInterval = 1;   // pixels
  static constexpr int kDefaultUpdateInterval = 30;  // ms

  explicit CShowDigit(QWidget* parent = nullptr, const char* name = nullptr,
                      Qt::WindowFlags flags = {});
  ~CShowDigit() override;

  const QPixmap& digitImage() const { return m_digitImage; }
  int digits() const { return m_digits; }
  int digitInterval() const { return m_digitInterval; }
  int updateInterval() const { return m_updateInterval; }
  int value() const { return m_value; }
  // Whether a value waits for the next tick.
  bool changePending() const { return m_changed; }

  void setDigitImage(const QPixmap& image);
  void setDigits(int digits);
  void setDigitInterval(int pixels);
  void setUpdateInterval(int ms);

 public Q_SLOTS:
  virtual void setValue(int value);
  void timerUpdate();

 protected:
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return m_value; }
  void showEvent(QShowEvent* event) override;

 private:
  QPixmap m_digitImage;
  int m_digits = kDefaultDigits;
  int m_digitInterval = kDefaultDigitInterval;
  int m_updateInterval = kDefaultUpdateInterval;
  int m_value = 0;
  bool m_changed = false;
  QTimer m_timer;
};
