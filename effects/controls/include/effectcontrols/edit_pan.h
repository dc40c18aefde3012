// CEditPan: an edit field for a pan or position parameter of 0..126, shown around its centre 63
// as "L" n, "CENTER" and "R" n (positions -63..63), or at the centre as a picture (centerImage),
// and read back from such texts: a text that begins with the centre label's first letter is the
// centre, "L20" or "l20" is 20 to the left, "R5" 5 to the right, a plain signed number the
// position itself. Labels compare without regard to case; a text that names no whole position
// ("L", "R12.5", "x") keeps the value. The labels can be others (a front-rear field: "R", "F").
// GUI thread only, but for process.
#pragma once

#include <effectcontrols/edit_slider.h>

#include <QPixmap>
#include <QString>

class CEditPan : public CEditSlider {
  Q_OBJECT
  Q_PROPERTY(QPixmap centerImage READ centerImage WRITE setCenterImage)
  Q_PROPERTY(QString centerLabel READ centerLabel WRITE setCenterLabel)
  Q_PROPERTY(QString negativeLabel READ negativeLabel WRITE setNegativeLabel)
  Q_PROPERTY(QString positiveLabel READ positiveLabel WRITE setPositiveLabel)

 public:
  static constexpr int kMaximum = 126;
  static constexpr int kCentreOffset = -63;
  static constexpr int kMaxLength = 6;

  explicit CEditPan(QWidget* parent = nullptr, const char* name = nullptr,
                    Qt::WindowFlags flags = {});
  ~CEditPan() override;

  const QPixmap& centerImage() const { return m_centerImage; }
  const QString& centerLabel() const { return m_centerLabel; }
  const QString& negativeLabel() const { return m_negativeLabel; }
  const QString& positiveLabel() const { return m_positiveLabel; }
  void setCenterImage(const QPixmap& image);
  void setCenterLabel(const QString& label) { m_centerLabel = label; }
  void setNegativeLabel(const QString& label) { m_negativeLabel = label; }
  void setPositiveLabel(const QString& label) { m_positiveLabel = label; }

  // The value of an entered text (the value held when the text names no position).
  int valueParse(QString& text) override;

 protected:
  void valueFormat(int& v) override;
  void valuePaint(QPainter& painter) const override;

 private:
  // The position after label at the start of text, when the rest is a whole number.
  bool labelledPosition(const QString& text, const QString& label, int& position) const;

  QPixmap m_centerImage;
  QString m_centerLabel = QStringLiteral("CENTER");
  QString m_negativeLabel = QStringLiteral("L");
  QString m_positiveLabel = QStringLiteral("R");
};
