// CLabelDisplay: the value label beside a control. It shows a normal text (or image) and, while
// the user holds the control (altDisplayBegin … altDisplayEnd), that control's value in a second
// slot, returning to the normal text kAltDisplayReturn ms after the release. The first "INF" of a
// text is shown as the single character U+20AC. A text or image equal to the one shown repaints
// nothing. Not bound. GUI thread only.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

class CLabelDisplay : public QLabel {
  Q_OBJECT
 public:
  // The delay after altDisplayEnd before the normal text returns (ms).
  static constexpr int kAltDisplayReturn = 700;
  static int altDisplayReturn();
  static void setAltDisplayReturn(int ms);  // for tests

  explicit CLabelDisplay(QWidget* parent = nullptr, const char* name = nullptr);

  // The slot shown: 1 (alternative) while the counter is above 0, else 0 (normal).
  int activeSlot() const { return m_altCount > 0 ? 1 : 0; }
  const QString& slotText(int slot) const { return m_texts[slot & 1]; }
  // How many times the face was renewed (a new text, image or font).
  int faceRenewals() const { return m_renewals; }

 public Q_SLOTS:
  void altDisplayBegin();
  void altDisplayEnd();
  void setText(const QString& text);
  void setPixmap(const QPixmap& image);
  // The text without its last two characters (its unit).
  void setTextNoUnit(const QString& text);

 protected:
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void renewFace();

  QString m_texts[2];
  QPixmap m_images[2];
  int m_altCount = 0;
  bool m_showsImage = false;
  int m_renewals = 0;
};
