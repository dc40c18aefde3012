/*
 * Shows a value as a position to either side of a centre, with a label for each side, and reads
 * such text back. The position is the value plus rangeOffset(); valueFormat() adds the offset and
 * valueParse() subtracts it, so the two must change together. At position 0 a centre picture, if
 * set, takes the place of the text.
 */
#include <effectcontrols/edit_pan.h>

#include <QPainter>

#include <algorithm>
#include <climits>

CEditPan::CEditPan(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CEditSlider("CEditPan", parent, name, flags) {
  setValueLabel(QString());
  setFormatLabel(tr("%0.0f"));
  setRange(0, kMaximum);
  setRangeDiv(1);
  setRangeOffset(kCentreOffset);
  setMaxLength(kMaxLength);
}

CEditPan::~CEditPan() = default;

void CEditPan::setCenterImage(const QPixmap& image) {
  m_centerImage = image;
  if (shown()) redraw();
}

// With an offset of -50 and the labels L and R, 20 gives "L30" and 80 gives "R30".
void CEditPan::valueFormat(int& v) {
  const long long position = static_cast<long long>(v) + rangeOffset();
  QString text;
  if (position == 0)
    text = m_centerLabel;
  else if (position < 0)
    text = m_negativeLabel.isEmpty() ? QString::number(position)
                                     : m_negativeLabel + QString::number(-position);
  else
    text = m_positiveLabel + QString::number(position);
  setValueText(text);
}

void CEditPan::valuePaint(QPainter& painter) const {
  if (value() + rangeOffset() == 0 && !m_centerImage.isNull()) {
    // Centred in the field, whatever the display rectangle says.
    painter.drawPixmap(static_cast<int>(width() * 0.5 - m_centerImage.width() * 0.5),
                       static_cast<int>(height() * 0.5 - m_centerImage.height() * 0.5),
                       m_centerImage);
    return;
  }
  CEditSlider::valuePaint(painter);
}

// An empty label matches nothing, which leaves such text to the plain number case. The position
// comes back unsigned by the label; the caller negates it for the negative side.
bool CEditPan::labelledPosition(const QString& text, const QString& label, int& position) const {
  if (label.isEmpty() || !text.startsWith(label, Qt::CaseInsensitive)) return false;
  QString rest = text.mid(label.size());
  if (!isNumeric(rest)) return false;
  bool ok = false;
  position = rest.toInt(&ok);
  return ok;
}

int CEditPan::valueParse(QString& text) {
  if (text.isEmpty()) return value();
  // One matching first letter is enough for the centre, and this test comes first, so a side label
  // starting with the same letter would never be reached.
  if (!m_centerLabel.isEmpty() &&
      QString::compare(text.left(1), m_centerLabel.left(1), Qt::CaseInsensitive) == 0)
    return -rangeOffset();
  const auto toValue = [this](long long position) {
    return static_cast<int>(std::clamp<long long>(position - rangeOffset(), INT_MIN, INT_MAX));
  };
  int position = 0;
  if (labelledPosition(text, m_negativeLabel, position))
    return toValue(-static_cast<long long>(position));
  if (labelledPosition(text, m_positiveLabel, position)) return toValue(position);
  QString plain = text;
  if (isNumeric(plain)) {
    bool ok = false;
    position = plain.toInt(&ok);
    // A number with a point, or one too long, names no position.
    if (ok) return toValue(position);
  }
  // Unreadable text keeps the present value.
  return value();
}
