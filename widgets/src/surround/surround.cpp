/*
 * A surround pad: dragging a puck over a background sets a left/right and a front/rear value.
 * Positions run from -kReach to kReach around the centre and live at the front of m_positions;
 * screenOf() and positionOfPointer() convert them to and from pixels, storedValues() and
 * positionOfStored() to and from parameter values. A drag goes through followPointer() to
 * changeNotification(), which writes both parameters and emits signals. A change in the model
 * comes back through process(), which holds an update block so that the same function only emits.
 */
#include <widgets/surround.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_task.h>
#include <memapi/param_info.h>

#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Divided by the travel in pixels, this gives position steps per pixel: a travel of 254 gives 0.5.
constexpr float kSpan = 127.0f;  // -63..63
constexpr QSize kEmptyPad(16, 16);

QDataStream* streamOf(const UINT8* data) {
  // For copy and paste the byte pointer really carries a QDataStream, so it is cast back and not
  // read as bytes.
  return reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
}

// A pointer position as the pad reads it: 1 pixel left and 3 up.
QPoint shifted(const QPoint& pointer) {
  return pointer - QPoint(1, 3);
}

}  // namespace

CSurround::CSurround(QWidget* parent, const char* name)
    : QWidget(parent), TParamControl(this, kRangeActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  // paintEvent() covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  reAdjust();
}

CSurround::~CSurround() {
  unregisterObserverKeys();
}

int CSurround::leftRightParam() const {
  // InChSurr has two parameters of its own; the other kinds use m_param for left/right and the
  // number after it for front/rear.
  return m_kind == InChSurr ? kSurroundXParam : m_param;
}

int CSurround::frontRearParam() const {
  return m_kind == InChSurr ? kSurroundYParam : m_param + 1;
}

QPoint CSurround::storedValues(const QPoint& p) const {
  // InChSurr stores signed values with the vertical axis reversed; the others shift both axes to
  // start at 0. Position (10, -20) is stored as (10, 20) or as (kReach + 10, kReach - 20).
  return m_kind == InChSurr ? QPoint(p.x(), -p.y()) : QPoint(p.x() + kReach, p.y() + kReach);
}

QPoint CSurround::positionOfStored(long x, long y) const {
  // The exact inverse of storedValues(). The two must change together, or a refresh would read
  // back a different position than was written.
  return m_kind == InChSurr ? QPoint(static_cast<int>(x), static_cast<int>(-y))
                            : QPoint(static_cast<int>(x - kReach), static_cast<int>(y - kReach));
}

QString CSurround::positionText(const QPoint& p) {
  // (-5, 0) gives "L5 C" and (0, 12) gives "C R12"; a negative y means front.
  const char* leftRight = p.x() < 0 ? "L" : p.x() > 0 ? "R" : "C";
  const char* frontRear = p.y() < 0 ? "F" : p.y() > 0 ? "R" : "C";
  char text[32];
  // A zero magnitude prints no digits.
  std::snprintf(text, sizeof text, "%s%.0d %s%.0d", leftRight, std::abs(p.x()), frontRear,
                std::abs(p.y()));
  return QString::fromLatin1(text);
}

void CSurround::reAdjust() {
  m_pad = m_imageBgnd.isNull() || m_imageBgnd.width() <= 0 || m_imageBgnd.height() <= 0
              ? kEmptyPad
              : m_imageBgnd.size();
  // Without a puck image a size of one pixel keeps the conversions defined.
  m_puck = m_imageMain.isNull() ? QSize(1, 1) : m_imageMain.size();
  m_hotSpot = QPoint(m_puck.width() / 2, m_puck.height() / 2);
  // The travel is how far the puck's top-left corner can move; it is negative when the puck is
  // larger than the pad.
  m_travel = QSize(m_pad.width() - m_puck.width(), m_pad.height() - m_puck.height());
  // A puck as wide as the pad has no travel: every position is the centre.
  m_sx = m_travel.width() != 0 ? kSpan / static_cast<float>(m_travel.width()) : 0.0f;
  m_sy = m_travel.height() != 0 ? kSpan / static_cast<float>(m_travel.height()) : 0.0f;
  setFixedSize(m_pad);
  update();
  updateGeometry();
}

void CSurround::setPixmapBgnd(const QPixmap& image) {
  m_imageBgnd = image;
  reAdjust();
}

void CSurround::setPixmapMain(const QPixmap& image) {
  m_imageMain = image;
  reAdjust();
}

void CSurround::setGhosts(int count) {
  // Counts outside 1..kMaxGhosts are ignored. A new count sends all entries, the main position
  // included, back to the centre.
  if (count < 1 || count > kMaxGhosts || count == m_maxGhosts) return;
  m_maxGhosts = count;
  m_positions.assign(static_cast<size_t>(count) + 1, QPoint(0, 0));
}

QPoint CSurround::screenOf(const QPoint& p) const {
  // Dividing by the scale undoes the multiplication in positionOfPointer(). With a travel of 254
  // and a scale of 0.5, position 10 lies 20 pixels right of 127, at x = 147. A scale of 0 would
  // divide by zero, so it yields the centre.
  const int dx = m_sx != 0.0f ? static_cast<int>(static_cast<float>(p.x()) / m_sx) : 0;
  const int dy = m_sy != 0.0f ? static_cast<int>(static_cast<float>(p.y()) / m_sy) : 0;
  return QPoint(m_travel.width() / 2 + dx, m_travel.height() / 2 + dy);
}

QPoint CSurround::positionOfPointer(const QPoint& pointer) const {
  if (m_imageBgnd.isNull()) return QPoint(0, 0);
  const QPoint q = shifted(pointer);
  // A negative travel is raised to 0, because std::clamp needs its lower limit to be no greater
  // than its upper one.
  const int travelX = std::max(m_travel.width(), 0);
  const int travelY = std::max(m_travel.height(), 0);
  const int ox = std::clamp(q.x() - m_puck.width() / 2, 0, travelX);
  const int oy = std::clamp(q.y() - m_puck.height() / 2, 0, travelY);
  // With a travel of 254 and a puck 10 wide, pointer x = 153 is shifted to 152 and the corner lies
  // at 147. That is 20 pixels from the middle, and 20 * 0.5 gives position 10.
  const float fx = static_cast<float>(ox) - static_cast<float>(m_travel.width()) * 0.5f;
  const float fy = static_cast<float>(oy) - static_cast<float>(m_travel.height()) * 0.5f;
  return QPoint(std::clamp(static_cast<int>(fx * m_sx), -kReach, kReach),
                std::clamp(static_cast<int>(fy * m_sy), -kReach, kReach));
}

void CSurround::connectMemAPI() {
  if (!registerObserverKeys({leftRightParam(), frontRearParam()}, false)) return;
  update();
}

void CSurround::writeParam(int param, long value) {
  (void)m_memAPI->setIndParam(m_type, m_element, param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

void CSurround::process(const UINT8* bytes, int action, UInt32) {
  if (!processReady()) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  const auto global = static_cast<unsigned long>(globalIndex());
  const int params[2] = {leftRightParam(), frontRearParam()};
  switch (action) {
    case kRefresh:
    case kAltDefault: {
      // Both values are read before comparing, so the puck moves once even if both have changed.
      const QPoint now = positionOfStored(storedValue(params[0]), storedValue(params[1]));
      if (now != position()) {
        m_positions.front() = now;
        // While the block is held updateCounter() is not 0, so changeNotification() emits its
        // signals without writing the values back to the model.
        TUpdateBlock block(*this);
        changeNotification();
      }
      update();
      break;
    }
    case kDefault:
      for (int p : params)
        writeParam(p, m_memAPI->getIndParamDefault(global, static_cast<unsigned long>(p),
                                                   m_channel));
      break;
    case kPaste:
      if (bytes) {
        for (int p : params) {
          // One record is read per parameter, in the same order in which kCopy writes them. A
          // record is applied only if it is valid and matches this element and parameter.
          const TParamInfoReader record(streamOf(bytes));
          if (record.valid() && record.identicalElements(m_element, p)) writeParam(p, record.value);
        }
      }
      break;
    case kCopy:
      if (bytes) {
        for (int p : params) (void)TParamInfoWriter(*this, storedValue(p), streamOf(bytes), p);
      }
      break;
    default:
      break;
  }
}

void CSurround::changeNotification() {
  if (updateCounter() == 0 && processReady()) {
    const QPoint values = storedValues(position());
    const int lr = leftRightParam();
    const int fr = frontRearParam();
    // Held over both writes and both alerts, so that other holders of the lock do not see one axis
    // updated without the other.
    QMutexLocker guard(&m_memAPI->modelLock());
    {
      // Both values are in the model before any observer hears of either.
      const TMemAPIBasic::TSuspended suspended(*m_memAPI);
      writeParam(lr, values.x());
      writeParam(fr, values.y());
    }
    // The shared pointer keeps the task alive until both alerts are queued and it has been woken
    // once for the two.
    if (const std::shared_ptr<MemAPITask> task = m_memAPI->memApiTaskRef();
        task && !m_memAPI->blocked()) {
      (void)task->alertProxy(globalIndex(), lr, m_channel);
      (void)task->alertProxy(globalIndex(), fr, m_channel);
      task->wake();
    }
  }
  // The text goes out only while the pad is visible; showEvent() sends it again for changes made
  // while it was hidden.
  if (isVisible()) Q_EMIT textualPositionChange(positionText(position()));
  Q_EMIT positionChange(position());
}

void CSurround::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Showing the pad changes nothing in the model, so the block limits this call to the signals.
  TUpdateBlock block(*this);
  changeNotification();
}

void CSurround::paintEvent(QPaintEvent*) {
  // Composed in an image because raster operations such as OR need Qt's raster painting, which the
  // widget's own surface may not offer.
  QImage face(size(), QImage::Format_RGB32);
  face.fill(palette().color(backgroundRole()));
  {
    QPainter painter(&face);
    if (m_imageBgnd.width() > 0) painter.drawPixmap(0, 0, m_imageBgnd);
    // The puck is laid over the pad with OR.
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // Under OR, black pixels of the puck leave the pad as it is, while set bits brighten it.
    if (m_imageMain.width() > 0) painter.drawPixmap(screenOf(position()), m_imageMain);
  }
  QPainter painter(this);
  painter.drawImage(0, 0, face);
}

void CSurround::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_dragging || m_imageMain.width() <= 0) return;
  // The puck can be grabbed one pixel beyond its edges. The pointer is shifted here just as in
  // positionOfPointer(), so the press and the drag agree.
  const QRect puck = QRect(screenOf(position()), m_puck).adjusted(-1, -1, 1, 1);
  if (puck.contains(shifted(event->position().toPoint()))) m_dragging = true;
}

void CSurround::followPointer(const QPoint& pointer) {
  const QPoint now = positionOfPointer(pointer);
  // Pointer moves that end on the same position write nothing and emit nothing.
  if (now == position()) return;
  m_positions.front() = now;
  changeNotification();
  update();
}

void CSurround::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragging) followPointer(event->position().toPoint());
}

void CSurround::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  // The release point counts as the last move, so it is applied before the drag ends.
  followPointer(event->position().toPoint());
  m_dragging = false;
}
