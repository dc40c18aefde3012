/*
 * Draws a switch or button from one pixmap holding a vertical strip of frames, divided into equal
 * categories whose first frame is off and last frame is on. The setters and setState go through
 * updateInternal, which picks the end frame and fixes the widget's size. Pointer events set the
 * state directly, follow the pointer region by region, or start a timer that steps m_currentFrame;
 * the switch animation changes the state once an end is reached. setState passes changes to the
 * memory API through write, and showValue brings the model's values back.
 */
#include <effectcontrols/toggle_control_images.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <climits>

CToggleControlImages::CToggleControlImages(QWidget* parent, const char* name)
    : TImageWidget("CToggleControlImages", parent), TParamControl(this, kValueActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setScaledContents(false);
  // The editor's Control-click reset leaves the switch alone.
  TMemProxy::setNumDefaultKind(0);
}

CToggleControlImages::~CToggleControlImages() {
  // Drops the keys registered by connectMemAPI while the object's members still exist.
  unregisterObserverKeys();
}

// With 8 frames and 2 categories each category has 4 frames. The result is at least 1, so callers
// can divide by it.
int CToggleControlImages::framesPerCategory() const {
  // Fewer frames than categories leaves one frame a category.
  return std::max(1, m_nSubImages / std::max(1, m_nImageCategories));
}

bool CToggleControlImages::animating() const {
  return m_animTimer && m_animTimer->isActive();
}

bool CToggleControlImages::trackingAnimating() const {
  return m_trackingTimer && m_trackingTimer->isActive();
}

// ---- Frames ----------------------------------------------------------------------------------

void CToggleControlImages::updateInternal() {
  const int per = framesPerCategory();
  // With 4 frames a category, category 1 shows frame 4 when off and frame 7 when on.
  const int frame = m_currentImage * per + (m_state ? per - 1 : 0);
  // A null pixmap gives no size to take; the state is kept and comes into view when setImage runs
  // this again.
  if (m_image.width() < 1) return;
  // The position within the category, which the animations step: frame 7 with 4 frames a category
  // gives 3.
  m_currentFrame = frame % per;
  if (m_nSubImages < 1)
    setFixedSize(m_image.size());
  else
    setFixedSize(m_image.width(), m_image.height() / m_nSubImages);
  updateGeometry();
  repaintImage(frame);
}

void CToggleControlImages::setImage(const QPixmap& image) {
  m_image = image;
  updateInternal();
}

void CToggleControlImages::setnSubImages(int count) {
  m_nSubImages = count;
  updateInternal();
}

void CToggleControlImages::setCurrentImage(int category) {
  m_currentImage = category;
  updateInternal();
}

// The frame is counted over the whole strip, not within the category as m_currentFrame is.
void CToggleControlImages::repaintImage(int frame) {
  m_shownFrame = frame;
  installFreshFace();
}

void CToggleControlImages::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  // A strip with fewer pixel rows than frames, such as height 3 for 4 frames, has a frame height
  // of 0 and is not drawn.
  if (m_image.height() < 1 || m_nSubImages < 1 || m_image.height() / m_nSubImages < 1) return;
  drawStripFrame(painter, m_image, m_nSubImages, m_shownFrame);
}

// ---- State and model -------------------------------------------------------------------------

void CToggleControlImages::write(long v) {
  if (m_memAPI && memAPIReady() && updateCounter() == 0) (void)writeBack(v);
}

void CToggleControlImages::setState(bool on) {
  // Ends the round trip: a value the model reports back finds the state already set and causes no
  // second write.
  if (m_state == on) return;
  m_state = on;
  updateInternal();
  // The stored sense: a push button's own state, otherwise the state turned over on request.
  const bool v = m_operation == Push ? m_state : m_state != m_turnoverOrder;
  if (m_operation != Push) Q_EMIT stateChanged(v);
  // In this mode the model holds the out state, written by toggleOutState on release, so the
  // button's own down and up are not written.
  if (m_operation == Push && m_memLinkMode == OutState) return;
  write(v ? 1 : 0);
}

void CToggleControlImages::showValue(long value, int) {
  if (m_operation == Push && m_memLinkMode == OutState) {
    // Clamped before the cast, because long may be wider than int.
    setCurrentOutState(static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX)));
    return;
  }
  // Undoes the turnover of setState: with m_turnoverOrder set, a stored 0 shows as on.
  setState((value != 0) != m_turnoverOrder);
}

void CToggleControlImages::setCurrentOutState(int state) {
  // The inner max keeps the upper bound from falling below 0 when m_outStateNum is 0, as
  // std::clamp needs ordered bounds.
  m_currentOutState = std::clamp(state, 0, std::max(0, m_outStateNum - 1));
  write(m_currentOutState);
}

void CToggleControlImages::toggleOutState() {
  // Steps in a circle: with 3 states, 2 is followed by 0.
  const int next = m_currentOutState + 1;
  setCurrentOutState(next > m_outStateNum - 1 ? 0 : next);
}

void CToggleControlImages::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}

// ---- Pointer ---------------------------------------------------------------------------------

int CToggleControlImages::clickedRegion(const QPoint& p) const {
  const bool vertical = m_operation == VerticalSwitch;
  long long length;
  long long offset;
  // In both branches length is one less than the pixel count, since QRect's right and bottom are
  // the last pixels inside; whole adds the one back.
  if (m_effective.isValid()) {
    length = vertical ? m_effective.bottom() - m_effective.top()
                      : m_effective.right() - m_effective.left();
    offset = vertical ? p.y() - m_effective.top() : p.x() - m_effective.left();
  } else {
    length = (vertical ? height() : width()) - 1;
    offset = vertical ? p.y() : p.x();
  }
  const int per = framesPerCategory();
  const long long whole = length + 1;
  int region = per - 1;  // beyond the range
  if (offset < 0) {
    region = 0;
  } else {
    // With 40 pixels and 4 frames, offset 10 fails 10 < 10, passes 10 < 20 and lands in region 1.
    for (int k = 0; k < per; ++k) {
      if (offset < whole * (k + 1) / per) {
        region = k;
        break;
      }
    }
  }
  // The top is the on end of a vertical switch.
  if (vertical) region = per - 1 - region;
  // Applied after the vertical flip, so a reversed vertical switch has its on end at the bottom.
  if (m_swReverse) region = per - 1 - region;
  return region;
}

void CToggleControlImages::updateState(int region) {
  const int per = framesPerCategory();
  const int first = m_currentImage * per;
  // Between the ends only the frame changes; m_state stays as it was and nothing is written.
  if (region > 0 && region < per - 1) {
    m_currentFrame = region;
    repaintImage(first + region);
  } else if (region <= 0) {
    setState(false);
    m_currentFrame = 0;
    // Drawn here too because setState returns early on an unchanged state, as when a drag leaves
    // the off end and comes back.
    repaintImage(first);
  } else {
    setState(true);
    m_currentFrame = per - 1;
    repaintImage(first + per - 1);
  }
}

void CToggleControlImages::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  m_pressAccepted = true;
  if (m_effective.isValid() && !m_effective.contains(pos)) {
    event->ignore();
    m_pressAccepted = false;
    return;
  }
  switch (m_operation) {
    case HorizontalSwitch:
    case VerticalSwitch:
      // The press only records the region; the state waits for a move or the release.
      m_lastRegion = clickedRegion(pos);
      m_tracking = true;
      break;
    case Push:
      setState(true);
      break;
    case Simple:
      if (m_trackingState.width() > 0) setPixmap(m_trackingState);
      Q_EMIT pushed();
      break;
    case Simple2:
      startAnimationToTrackingState();
      Q_EMIT pushed();
      break;
  }
  Q_EMIT pressed();
}

void CToggleControlImages::mouseMoveEvent(QMouseEvent* event) {
  if (!m_tracking) return;
  m_lastRegion = clickedRegion(event->position().toPoint());
  updateState(m_lastRegion);
}

void CToggleControlImages::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  m_tracking = false;
  switch (m_operation) {
    case Push:
      // The signal needs a release inside the widget, but the button comes up either way.
      if (rect().contains(pos)) Q_EMIT pushed();
      setState(false);
      if (m_memLinkMode == OutState) toggleOutState();
      break;
    case Simple:
    case Simple2:
      startAnimation(!m_state);
      break;
    case HorizontalSwitch:
    case VerticalSwitch: {
      const int r = m_lastRegion;
      const int per = framesPerCategory();
      const bool between = r > 0 && r < per - 1;
      const bool releasedOutside = m_effective.isValid() && !m_effective.contains(pos) &&
                                   m_currentFrame > 0 && m_currentFrame < m_nSubImages - 1;
      // A drag that reached an end has already set the state in updateState, so the first two
      // cases serve clicks at the end opposite to the state. Dragging from off to region 2 of 4
      // leaves frame 2 with the state still off, and the animation runs on to frame 3.
      if ((r == 0 && m_state) || (r == per - 1 && !m_state) || (between && m_pressAccepted) ||
          releasedOutside)
        startAnimation(!m_state);
      break;
    }
  }
  Q_EMIT released();
}

// ---- Animations ------------------------------------------------------------------------------

QTimer* CToggleControlImages::makeTimer(void (CToggleControlImages::*tick)()) {
  // The timer is a child of the widget and is deleted with it by Qt; the callers create it on
  // first use and keep it.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, tick);
  return timer;
}

void CToggleControlImages::startAnimation(bool toOn) {
  if (animating()) return;
  // The targets lie one step beyond the frames, so UpdateAnim ends the run at the end frame before
  // the target matters. With 4 frames, going from 0 to on shows 1 and 2 and finishes at 3.
  m_animTarget = toOn ? framesPerCategory() : -1;
  if (!m_animTimer) m_animTimer = makeTimer(&CToggleControlImages::animProc);
  m_animTimer->start(m_frameDelay);
}

void CToggleControlImages::animProc() {
  if (m_currentFrame < m_animTarget)
    ++m_currentFrame;
  else if (m_currentFrame > m_animTarget)
    --m_currentFrame;
  UpdateAnim(m_currentFrame);
}

void CToggleControlImages::UpdateAnim(int position) {
  const int per = framesPerCategory();
  if (position > 0 && position < per - 1) {
    m_currentFrame = position;
    repaintImage(position + per * m_currentImage);
    return;
  }
  // The state changes only here, at the end of the run, and updateInternal then shows the end
  // frame.
  if (m_animTimer) m_animTimer->stop();
  setState(position >= per - 1);
}

void CToggleControlImages::startAnimationToTrackingState() {
  if (trackingAnimating()) return;
  // Clamped into the category so that a position can match it exactly, which is what ends this
  // run: index 5 with 4 frames becomes 3.
  m_trackingTarget = std::clamp(m_trackingStateIndex, 0, framesPerCategory() - 1);
  if (!m_trackingTimer) m_trackingTimer = makeTimer(&CToggleControlImages::animProcToTrackingState);
  m_trackingTimer->start(m_frameDelay);
}

void CToggleControlImages::animProcToTrackingState() {
  if (m_currentFrame < m_trackingTarget)
    ++m_currentFrame;
  else if (m_currentFrame > m_trackingTarget)
    --m_currentFrame;
  UpdateAnimToTrackingState(m_currentFrame);
}

void CToggleControlImages::UpdateAnimToTrackingState(int position) {
  if (position == m_trackingTarget) {
    if (m_trackingTimer) m_trackingTimer->stop();
    setStateUnderTracking(true);
  }
  repaintImage(position + framesPerCategory() * m_currentImage);
}

void CToggleControlImages::setStateUnderTracking(bool on) {
  if (m_operation != Simple2 || m_state == on) return;
  // An off switch stays off until the model reports the value written.
  if (m_state) m_state = on;
  write(on ? 1 : 0);
}
