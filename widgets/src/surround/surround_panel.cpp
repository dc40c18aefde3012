/*
 * Shows one picture per surround mode at its top left corner: the setters store a mode or an image
 * and ask for a repaint, and paintEvent draws whatever currentImage then picks.
 */
#include <widgets/surround_panel.h>

#include <QPainter>

CSurroundPanel::CSurroundPanel(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::ClickFocus);
}

CSurroundPanel::~CSurroundPanel() = default;

QPixmap CSurroundPanel::currentImage() const {
  return m_mode >= TStereo && m_mode <= T6_1Channel ? m_images[m_mode] : QPixmap();
}

void CSurroundPanel::setSorroundMode(TSorroundMode mode) {
  m_mode = mode;
  update();
}

void CSurroundPanel::changeSurroundMode(int mode) {
  // The check precedes the cast, so an int outside the range leaves the mode unchanged.
  if (mode < TStereo || mode > T6_1Channel) return;
  setSorroundMode(static_cast<TSorroundMode>(mode));
}

void CSurroundPanel::setImage(TSorroundMode mode, const QPixmap& image) {
  m_images[mode] = image;
  if (mode == m_mode) update();
}

void CSurroundPanel::paintEvent(QPaintEvent*) {
  const QPixmap image = currentImage();
  if (image.width() <= 0) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, image);
}
