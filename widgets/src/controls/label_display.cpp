#include <widgets/label_display.h>

#include <QEvent>
#include <QTimerEvent>

namespace {

int g_altDisplayReturn = CLabelDisplay::kAltDisplayReturn;

// How the console writes infinity, and the character the display font draws it with.
constexpr char kInfinity[] = "INF";
constexpr char16_t kInfinityGlyph = u'\u20AC';

}  // namespace

int CLabelDisplay::altDisplayReturn() {
  return g_altDisplayReturn;
}

void CLabelDisplay::setAltDisplayReturn(int ms) {
  g_altDisplayReturn = ms;
}

CLabelDisplay::CLabelDisplay(QWidget* parent, const char* name) : QLabel(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setFocusPolicy(Qt::ClickFocus);
}

void CLabelDisplay::renewFace() {
  ++m_renewals;
  update();
}

void CLabelDisplay::setText(const QString& text) {
  QString shown = text;
  const qsizetype at = shown.indexOf(QLatin1String(kInfinity));
  if (at >= 0) shown.replace(at, qsizetype(sizeof kInfinity - 1), QChar(kInfinityGlyph));
  const int slot = activeSlot();
  m_images[slot] = QPixmap();
  // What the label shows is compared too: a text cleared through the toolkit's own clear()
  // is not kept as shown.
  if (m_showsImage || m_texts[slot] != shown || QLabel::text() != shown) {
    m_texts[slot] = shown;
    QLabel::setText(shown);
    renewFace();
  }
  m_showsImage = false;
}

void CLabelDisplay::setPixmap(const QPixmap& image) {
  const int slot = activeSlot();
  if (!m_showsImage || m_images[slot].cacheKey() != image.cacheKey()) {
    m_images[slot] = image;
    QLabel::setPixmap(image);
    renewFace();
  }
  m_showsImage = true;
}

void CLabelDisplay::setTextNoUnit(const QString& text) {
  setText(text.size() < 2 ? text : text.left(text.size() - 2));
}

void CLabelDisplay::altDisplayBegin() {
  ++m_altCount;
  setText(m_texts[activeSlot()]);
}

void CLabelDisplay::altDisplayEnd() {
  startTimer(g_altDisplayReturn);
}

void CLabelDisplay::timerEvent(QTimerEvent* event) {
  killTimer(event->timerId());
  if (m_altCount > 0) --m_altCount;
  // Shown again, even when the text is the same.
  const QString& text = m_texts[activeSlot()];
  QLabel::setText(text);
  m_showsImage = false;
  renewFace();
}

void CLabelDisplay::changeEvent(QEvent* event) {
  // Activating or deactivating the window repaints nothing; a new font renews the face.
  if (event->type() == QEvent::ActivationChange) return;
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) renewFace();
}
