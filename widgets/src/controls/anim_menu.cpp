/*
 * Plays a drawer-like picture that slides between a closed and an open image. startAnimation()
 * starts a timer, animProc() moves m_position by one step per tick until it leaves the widget's
 * height, and paintEvent() draws from position and status. Listeners learn of the status through
 * stateChanged and of the menu's visibility through showMenu, which goes false as closing starts
 * and true once opening has ended.
 */
#include <widgets/anim_menu.h>

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// Shared by all menus and read when a timer starts, so a new value does not touch a running
// animation.
int g_animationTick = CAnimMenu::kAnimationTick;

}  // namespace

int CAnimMenu::animationTick() {
  return g_animationTick;
}

void CAnimMenu::setAnimationTick(int ms) {
  g_animationTick = ms;
}

CAnimMenu::CAnimMenu(QWidget* parent, const char* name) : QFrame(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_OpaquePaintEvent);
  Q_EMIT showMenu(false);
}

bool CAnimMenu::animating() const {
  return m_timer && m_timer->isActive();
}

// The latest usable image sets the size, and its height is also the distance that animProc()
// covers.
void CAnimMenu::takeSize(const QPixmap& image) {
  if (image.width() > 0) setFixedSize(image.size());
}

void CAnimMenu::setCloseImage(const QPixmap& image) {
  m_closeImage = image;
  takeSize(image);
}

void CAnimMenu::setMoveImage(const QPixmap& image) {
  m_moveImage = image;
  takeSize(image);
}

void CAnimMenu::setOpenImage(const QPixmap& image) {
  m_openImage = image;
  takeSize(image);
}

void CAnimMenu::setStatus(AnimWindowStatus status) {
  m_status = status;
  Q_EMIT stateChanged(status);
}

void CAnimMenu::setOpen(bool open) {
  // A jump ends a movement under way, which would otherwise go on from the new status.
  if (m_timer) m_timer->stop();
  if (open) {
    setStatus(kOpen);
    m_position = m_closeImage.height();
  } else {
    setStatus(kClosed);
    m_position = 0;
  }
  update();
  Q_EMIT showMenu(open);
}

// A call during a movement only restarts the tick; direction and position stay.
void CAnimMenu::startAnimation() {
  if (!m_timer) {
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CAnimMenu::animProc);
  }
  m_timer->start(g_animationTick);
  if (m_status == kOpen) {
    Q_EMIT showMenu(false);
    setStatus(kClosing);
  } else if (m_status == kClosed) {
    setStatus(kOpening);
  }
}

void CAnimMenu::animProc() {
  if (!animating()) return;
  m_position += m_status == kOpening ? kStep : -kStep;
  if (m_position > 0 && m_position <= height()) {
    repaint();
    return;
  }
  // Stopped before the last repaint, so that paintEvent() finds no animation and draws the resting
  // image.
  m_timer->stop();
  if (m_status == kOpening)
    setStatus(kOpen);
  else if (m_status == kClosing)
    setStatus(kClosed);
  repaint();
  if (m_status == kOpen) Q_EMIT showMenu(true);
}

void CAnimMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (animating()) {
    const int down = std::clamp(m_position, 0, height());
    if (m_moveImage.width() > 0) {
      // The moving image enters bottom first: with 10 rows down and an image 50 high, its rows 40
      // to 49 are drawn at the top.
      const int rows = std::min(down, m_moveImage.height());
      painter.drawPixmap(0, 0, m_moveImage, 0, m_moveImage.height() - rows, m_moveImage.width(),
                         rows);
    }
    if (m_closeImage.width() > 0 && down < m_closeImage.height())
      painter.drawPixmap(0, down, m_closeImage, 0, down, m_closeImage.width(),
                         m_closeImage.height() - down);
    return;
  }
  const QPixmap& image = m_status == kOpen ? m_openImage : m_closeImage;
  if (image.width() > 0) painter.drawPixmap(0, 0, image);
}
