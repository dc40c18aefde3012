/*
 * Shows an on/off state as the first or last frame of an image strip and plays the frames between
 * them when the mouse switches it. m_images holds the categories one after another, each with
 * framesPerCategory() frames, and m_category selects the strip in use. Depending on m_operation, a
 * press or release sets the state at once or starts a timer that moves m_frame one step per tick.
 * At the end of the strip animProc() calls setState(), which updates the picture, emits the signal
 * and writes to the model.
 */
#include <widgets/toggle_control.h>

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

CToggleControl::CToggleControl(QWidget* parent, const char* name)
    : QLabel(parent), TParamControl(this, kValueActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setScaledContents(false);
  TMemProxy::setNumDefaultKind(0);
}

CToggleControl::~CToggleControl() {
  unregisterObserverKeys();
}

void CToggleControl::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}

// ---- Frames ----------------------------------------------------------------------------------

int CToggleControl::framesPerCategory() const {
  // Integer division: 11 images in 2 categories give 5 frames each, and the last image is not
  // used. categories() is the divisor and must not be 0.
  return static_cast<int>(m_images.size()) / categories();
}

QPixmap CToggleControl::frameImage(int frame) const {
  const int n = framesPerCategory();
  if (frame < 0 || frame >= n) return QPixmap();
  // With 5 frames per category, frame 2 of category 1 is image 7. A negative sum becomes a huge
  // size_t and fails the test below, giving a null pixmap.
  const size_t index = static_cast<size_t>(m_category * n + frame);
  return index < m_images.size() ? m_images[index] : QPixmap();
}

void CToggleControl::setImageList(const QString& list) {
  if (list == m_imageList) return;
  m_imageList = list;
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  showState();
}

void CToggleControl::setPathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return;
  m_pathPrefix = prefix;
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  showState();
}

void CToggleControl::setCurrentImage(int category) {
  m_category = category;
  showState();
}

void CToggleControl::showState() {
  const int frame = m_state ? framesPerCategory() - 1 : 0;
  const QPixmap image = frameImage(frame);
  // Without images the frame asked for is -1 or 0 and comes back null; the old picture, m_frame
  // and size then stay.
  if (image.isNull()) return;
  setPixmap(image);
  // Keeps m_frame in step with the state, so the next animation starts from the picture on show.
  m_frame = frame;
  setFixedSize(image.size());
}

void CToggleControl::showFrame(int frame) {
  const QPixmap image = frameImage(frame);
  if (!image.isNull()) setPixmap(image);
}

// ---- State -----------------------------------------------------------------------------------

void CToggleControl::showValue(long value, int) {
  // In this mode the model value is the number of an out state, not on or off.
  if (m_operation == Push && m_memLinkMode == OutState)
    setCurrentOutState(static_cast<int>(value));
  else
    setState(value != 0);
}

void CToggleControl::setState(bool on) {
  // A repeated state ends here, with no signal and no write.
  if (on == m_state) return;
  m_state = on;
  showState();
  if (m_operation != Push) Q_EMIT stateChanged(on);
  // In the out-state mode the parameter holds m_outState, so writing 0 or 1 for the button
  // position would overwrite it.
  if (!(m_operation == Push && m_memLinkMode == OutState)) (void)writeBack(on ? 1 : 0);
}

void CToggleControl::setCurrentOutState(int state) {
  // The upper limit goes first, so that an m_outStateNum of 0 gives -1 and is then raised to 0.
  // The write happens even if the state is unchanged.
  if (state > m_outStateNum - 1) state = m_outStateNum - 1;
  if (state < 0) state = 0;
  m_outState = state;
  (void)writeBack(state);
}

void CToggleControl::toggleOutState() {
  // Wraps round: with 3 out states the sequence is 0, 1, 2, 0.
  const int next = m_outState + 1;
  setCurrentOutState(next > m_outStateNum - 1 ? 0 : next);
}

void CToggleControl::setStateUnderTracking(bool on) {
  // When switching on, 1 is written but m_state stays off here, so the setState(true) that ends
  // the release animation still sees a change and emits stateChanged.
  if (m_operation != Simple2 || on == m_state) return;
  (void)writeBack(on ? 1 : 0);
  // Only switching off takes effect here; switching on waits for the release.
  if (m_state) m_state = on;
}

// ---- Mouse -----------------------------------------------------------------------------------

int CToggleControl::regionAt(const QPoint& pos) const {
  const int n = framesPerCategory();
  if (n <= 0) return 0;
  const bool vertical = m_operation == VerticalSwitch;
  const int length = vertical ? height() : width();
  const int at = vertical ? pos.y() : pos.x();
  // Splits the length into n equal parts. Width 90 with 3 frames has limits 30, 60 and 90, so x =
  // 45 is region 1. Points past the end keep n - 1, points before the start get 0. A vertical
  // switch counts from the bottom, making the lowest part region 0, the off end.
  int region = n - 1;
  for (int i = 0; i < n; ++i) {
    if (length * (i + 1) / n > at) {
      region = i;
      break;
    }
  }
  return vertical ? n - 1 - region : region;
}

void CToggleControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  switch (m_operation) {
    case HorizontalSwitch:
    case VerticalSwitch:
      // The press just records the region; the state changes on a move or on the release.
      m_region = regionAt(pos);
      m_tracking = true;
      break;
    case Push:
      setState(true);
      break;
    case Simple:
      if (!m_trackingState.isNull()) setPixmap(m_trackingState);
      Q_EMIT pushed();
      break;
    case Simple2: {
      // Without frames the upper limit would be -1, and std::clamp() requires it to be no lower
      // than the 0.
      const int last = std::max(framesPerCategory() - 1, 0);
      UpdateAnimToTrackingState(std::clamp(m_trackingStateIndex, 0, last));
      Q_EMIT pushed();
      break;
    }
  }
  Q_EMIT pressed();
}

void CToggleControl::mouseMoveEvent(QMouseEvent* event) {
  if (!m_tracking) return;
  const int n = framesPerCategory();
  m_region = regionAt(event->position().toPoint());
  if (m_region < 1) {
    setState(false);
  } else if (m_region >= n - 1) {
    setState(true);
  } else {
    // Remembered so that the animation started by the release goes on from the frame the drag
    // reached.
    m_frame = m_region;
    showFrame(m_region);
  }
}

void CToggleControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  m_tracking = false;
  const int n = framesPerCategory();
  switch (m_operation) {
    case Push:
      // Leaving the button before the release suppresses pushed(), but the button still goes off
      // and the out state still advances.
      if (rect().contains(event->position().toPoint())) Q_EMIT pushed();
      setState(false);
      if (m_memLinkMode == OutState) toggleOutState();
      break;
    // A drag to an end has already set the state, so nothing is left to animate. A press at the
    // end opposite to the state animates there, and a middle region always goes over to the other
    // state.
    case HorizontalSwitch:
    case VerticalSwitch:
      // The region of the press or of the last move decides, not the release point.
      if ((m_region == 0 && m_state) || (m_region == n - 1 && !m_state) ||
          (m_region > 0 && m_region < n - 1))
        startAnimation(!m_state);
      break;
    case Simple:
    case Simple2:
      startAnimation(!m_state);
      break;
  }
  Q_EMIT released();
}

// ---- Animation -------------------------------------------------------------------------------

QTimer* CToggleControl::frameTimer(QTimer*& timer, void (CToggleControl::*tick)()) {
  // Created on first use and connected once. The reference stores it in the caller's member, and
  // this widget owns it as parent.
  if (!timer) {
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, tick);
  }
  return timer;
}

bool CToggleControl::animating() const {
  return (m_animTimer && m_animTimer->isActive()) ||
         (m_trackingTimer && m_trackingTimer->isActive());
}

void CToggleControl::startAnimation(bool toOn) {
  // The targets lie one past either end, so animProc() finishes on its end tests instead. With 5
  // frames, going on from 0 shows 1, 2 and 3, and reaching 4 sets the state.
  UpdateAnim(toOn ? framesPerCategory() : -1);
}

void CToggleControl::UpdateAnim(int target) {
  m_animTarget = target;
  QTimer* timer = frameTimer(m_animTimer, &CToggleControl::animProc);
  // A running timer keeps its rhythm and just takes the new target, so an animation can turn round
  // halfway.
  if (!timer->isActive()) timer->start(m_frameDelay);
}

void CToggleControl::animProc() {
  const int n = framesPerCategory();
  if (m_frame != m_animTarget) m_frame += m_animTarget > m_frame ? 1 : -1;
  if (m_frame > 0 && m_frame < n - 1) showFrame(m_frame);
  if (m_frame < 1) {
    // Stopped before setState(), because a slot on stateChanged may start a new animation, which a
    // later stop() would end.
    m_animTimer->stop();
    setState(false);
  } else if (m_frame >= n - 1) {
    m_animTimer->stop();
    setState(true);
  }
}

void CToggleControl::UpdateAnimToTrackingState(int target) {
  m_trackingTarget = target;
  QTimer* timer = frameTimer(m_trackingTimer, &CToggleControl::animProcToTrackingState);
  if (!timer->isActive()) timer->start(m_frameDelay);
}

void CToggleControl::animProcToTrackingState() {
  if (m_frame != m_trackingTarget) m_frame += m_trackingTarget > m_frame ? 1 : -1;
  showFrame(m_frame);
  // Also true on the first tick when the frame was already at the target, so the state step below
  // is still carried out.
  if (m_frame == m_trackingTarget) {
    m_trackingTimer->stop();
    setStateUnderTracking(true);
  }
}
