#include "sw_guard.h"

#include <QEvent>
#include <QPainter>

namespace {

// clang-format off
// The small picture: a short vertical bar shading from light grey at the top to dark grey; its
// palette also lists a transparent entry and two black ones that no pixel uses.
const char* const s_smallGuard[] = {
    "3 12 8 1",
    "  c None",
    ". c #000000",
    "+ c #000000",
    "a c #949694",
    "b c #636163",
    "c c #393839",
    "d c #181C18",
    "e c #292C29",
    "aaa", "aaa", "aaa", "aaa", "aaa",
    "bbb", "bbb",
    "ccc",
    "ddd",
    "eee", "eee", "eee",
};
// clang-format on

// The big picture: a grey metal plate with a white window (columns 7-45, rows 2-19), on each side
// a three-pixel strip shading from dark to light grey, a black line and a three-pixel grey border;
// two dark rows on top, a light row at the bottom. Drawn once: its 36 colours are shades of the
// same few tones.
QPixmap drawBigGuard() {
  constexpr int kWidth = 53, kHeight = 21;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(0x84, 0x86, 0x84));
  QPainter p(&image);
  p.fillRect(0, 0, kWidth, 1, QColor(0x10, 0x14, 0x10));
  p.fillRect(0, 1, kWidth, 1, QColor(0x21, 0x24, 0x21));
  p.fillRect(0, kHeight - 1, kWidth, 1, QColor(0xC6, 0xC3, 0xCE));
  for (int side = 0; side < 2; ++side) {
    // From the outside in: the shading strip, the black line, the grey border.
    const int strip = side == 0 ? 0 : kWidth - 3;
    const int line = side == 0 ? 3 : kWidth - 4;
    const int border = side == 0 ? 4 : kWidth - 7;
    for (int y = 2; y < kHeight - 1; ++y) {
      const int shade = 0x30 + (y - 2) * (0xB0 - 0x30) / (kHeight - 4);
      p.fillRect(strip, y, 3, 1, QColor(shade, shade, shade + 4));
    }
    p.fillRect(line, 2, 1, kHeight - 3, Qt::black);
    p.fillRect(border, 2, 3, kHeight - 3, QColor(0x9C, 0x9E, 0x9C));
  }
  p.fillRect(7, 2, 39, 18, Qt::white);
  p.end();
  return QPixmap::fromImage(image);
}

}  // namespace

const QPixmap& CSwGuard::smallPicture() {
  static const QPixmap picture(s_smallGuard);
  return picture;
}

const QPixmap& CSwGuard::bigPicture() {
  static const QPixmap picture = drawBigGuard();
  return picture;
}

bool TSwGuardEater::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize && (m_guard->anchorRight() || m_guard->anchorBottom()))
    m_guard->moveToAncher();
  return false;
}

CSwGuard::CSwGuard(QWidget* parent, const char* name)
    : QWidget(parent), m_eater(std::make_unique<TSwGuardEater>(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  if (parent) parent->installEventFilter(m_eater.get());
  setGuardPix();
}

CSwGuard::~CSwGuard() {
  if (parentWidget()) parentWidget()->removeEventFilter(m_eater.get());
}

void CSwGuard::setGuardPix() {
  if (m_type == BigGuard) {
    m_picture = bigPicture();
    setFixedSize(m_picture.size());
  } else {
    m_picture = smallPicture();
    setMinimumSize(kSmallMinWidth, kSmallHeight);
    setMaximumSize(kMaxWidth, kSmallHeight);
  }
}

void CSwGuard::setAnchorRight(bool on) {
  m_anchorRight = on;
  moveToAncher();
  update();
}

void CSwGuard::setAnchorBottom(bool on) {
  m_anchorBottom = on;
  moveToAncher();
  update();
}

void CSwGuard::setAnchorMarginRight(int margin) {
  m_anchorMarginRight = margin;
  moveToAncher();
}

void CSwGuard::setAnchorMarginBottom(int margin) {
  m_anchorMarginBottom = margin;
  moveToAncher();
}

void CSwGuard::setGuardPixType(SwGuardType type) {
  m_type = type;
  setGuardPix();
  update();
}

void CSwGuard::setSwVisible(bool on) {
  m_swVisible = on;
  setVisible(on);
}

void CSwGuard::moveToAncher() {
  const QWidget* parent = parentWidget();
  if (!parent) return;
  const int nx = m_anchorRight ? parent->width() - width() - m_anchorMarginRight : x();
  const int ny = m_anchorBottom ? parent->height() - height() - m_anchorMarginBottom : y();
  move(nx, ny);
}

void CSwGuard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_type == BigGuard) {
    p.drawPixmap(0, 0, m_picture);
    return;
  }
  const int w = width(), h = height();
  p.setPen(QColor(82, 85, 82));
  p.drawLine(1, 0, w - 2, 0);
  p.setPen(Qt::black);
  p.drawLine(1, h - 1, w - 2, h - 1);
  p.drawLine(0, 1, 0, h - 2);
  p.drawLine(w - 1, 1, w - 1, h - 2);
  p.drawPixmap(1, 1, m_picture);
  p.drawPixmap(w - 4, 1, m_picture);
}
