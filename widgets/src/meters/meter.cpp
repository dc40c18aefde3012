/*
 * Draws a level meter by uncovering part of a front image. A meter record becomes a raw level, the
 * level becomes an index into the current scale, and that index, held as the widget's value,
 * decides how much of the image is lit. process() keeps the readings on whichever thread delivers
 * them, but searches and draws on the GUI thread. redraw() renders into m_face and paintEvent()
 * merely copies it. A change of image orientation or mode has to pass through setupMeterTable(),
 * because scale, range and rest value belong together.
 */
#include <widgets/meter.h>

#include <widgets/param_control.h>

#include "meter_binding.h"

#include <memapi/mem_api_basic.h>
#include <memapi/meter_tables.h>

#include <QPainter>
#include <QPalette>

namespace {

// The first count entries of the memory API's meter table of that kind.
CMeter::TScale scaleOf(int kind, int count) {
  int last = 0;
  const quint16* values = memapi::meters::meterTable(kind, last);
  // With no table, or one reporting fewer than count, the scale gets a count of 0: the range
  // shrinks to 0..0 and levelIndex() finds nothing to count.
  return {values, values && last >= count ? count : 0};
}

// The highest 16-bit level. Each table entry is at or below it, so a resting reduction meter has
// the index m_scale->count, which is its maximum value.
constexpr int kRestReduction = 65535;

}  // namespace

const CMeter::TScale CMeter::s_db72 = scaleOf(32, 32);
const CMeter::TScale CMeter::s_db48 = scaleOf(12, 12);
const CMeter::TScale CMeter::s_db48gr = scaleOf(11, 12);

CMeter::CMeter(QWidget* parent, const char* name)
    : QWidget(parent), m_subscription(std::make_unique<widgets::meters::TMeterSubscription>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  m_undoEnable = false;
  m_numDefaultKind = 0;
  setupMeterTable();
}

CMeter::~CMeter() {
  // Ended here, while the widget is still whole, because ending hands the widget's proxy back to
  // the memory API.
  m_subscription->end();
}

int CMeter::meterChannel() const {
  // The subscribed channel can differ from m_channel, since evenCh and oddCh adjust it at
  // connection; -1 means no subscription is held.
  return m_subscription->active() ? m_subscription->channel() : -1;
}

QSize CMeter::sizeHint() const {
  return m_meterImage.isNull() ? QSize(10, 120) : m_meterImage.size();
}

// ---- Binding ----------------------------------------------------------------------------------

void CMeter::connectMemAPI() {
  int channel = m_channel;
  // The lowest bit picks one channel of a pair: channel 5 becomes 4 with evenCh, and channel 4
  // becomes 5 with oddCh.
  if (m_chMode == evenCh) channel &= ~1;
  if (m_chMode == oddCh) channel |= 1;
  (void)m_subscription->start(this, *this, channel, [this](bool on) { onlineChange(on); });
  // Runs whether or not the subscription started, so a failed connection also shows the rest
  // position.
  resetMeter();
}

void CMeter::disconnectMemAPI() {
  m_subscription->end();
  setProxyFlag(kBound, false);
}

// ---- Properties -------------------------------------------------------------------------------

void CMeter::setMeterImage(const QPixmap& image) {
  m_meterImage = image;
  if (image.isNull()) {
    redraw();
    return;
  }
  setFixedSize(image.size());
  // A square image counts as horizontal. The orientation must be known before setupMeterTable(),
  // which chooses the scale by it.
  m_vertical = image.width() < image.height();
  setupMeterTable();
  updateGeometry();
}

void CMeter::setReductionImage(const QPixmap& image) {
  m_reductionImage = image;
  // Zero marks the segment size as unknown; the next repaint computes it again.
  m_segmentSize = 0;
  redraw();
}

void CMeter::setReductionMode(bool on) {
  m_reductionMode = on;
  setupMeterTable();
  updateGeometry();
}

void CMeter::setPoints32Mode(bool on) {
  m_points32Mode = on;
  setupMeterTable();
  updateGeometry();
}

void CMeter::setChMode(meterChMode mode) {
  // The channel is chosen at connection; a bound meter keeps the one it subscribed on.
  if (isBound()) return;
  m_chMode = mode;
}

// ---- Readings ---------------------------------------------------------------------------------

void CMeter::setupMeterTable() {
  // Reduction mode wins over the other settings. Otherwise a horizontal meter, or one in 32-point
  // mode, takes the long scale, and a plain vertical meter the short one.
  if (m_reductionMode)
    m_scale = &s_db48gr;
  else if (!m_vertical || m_points32Mode)
    m_scale = &s_db72;
  else
    m_scale = &s_db48;
  // The value is an index from 0 to count, both included: 0 means the level is below all entries,
  // count that it reaches them all.
  setRange(0, m_scale->count);
  m_peakIndex = 0;
  m_peak = 0;
  m_lastPeak = 0;
  m_level = m_reductionMode ? kRestReduction : 0;
  m_segmentSize = 0;
  directSetValue(m_reductionMode ? maxValue() : 0);
  redraw();
}

void CMeter::process(const UINT8* record, int action, UInt32) {
  // The readings are stored before the thread check, so a later refresh without a record can work
  // from them.
  if (action != kRefresh) return;
  if (record) {
    m_level = widgets::meters::levelOf(record);
    // A reduction meter's record carries no peak.
    if (!m_reductionMode) m_peak = widgets::meters::peakOf(record);
  }
  if (!mainThreadRunning()) {
    // Drawn on the GUI thread: one refresh at a time is posted there.
    if (m_memAPI) m_memAPI->postObserverEvent(this);
    return;
  }
  const int levelIndex = widgets::meters::levelIndex(m_scale->values, m_scale->count, m_level);
  int peakIndex = m_peakIndex;
  const quint16 peak = m_peak;
  // The table is searched for the peak only when the raw peak differs from the last one looked up.
  if (peak != m_lastPeak) {
    peakIndex = widgets::meters::levelIndex(m_scale->values, m_scale->count, peak);
    m_lastPeak = peak;
  }
  if (levelIndex != value() || peakIndex != m_peakIndex) {
    // The flag is set before setValue(). If that call already leads to valueChange(), the flag is
    // clear again and the check below does not draw a second time.
    m_changed = true;
    m_peakIndex = peakIndex;
    setValue(levelIndex);
  }
  // Only the peak moved.
  if (m_changed) valueChange();
}

void CMeter::resetMeter() {
  m_peak = 0;
  m_lastPeak = 0;
  m_peakIndex = 0;
  m_level = m_reductionMode ? kRestReduction : 0;
  directSetValue(m_reductionMode ? maxValue() : minValue());
  redraw();
}

void CMeter::onlineChange(bool) {
  resetMeter();
}

void CMeter::valueChange() {
  m_changed = false;
  redraw();
}

// ---- Drawing ----------------------------------------------------------------------------------

const QPixmap& CMeter::frontImage() const {
  // A reduction meter without an image of its own uses the ordinary one.
  return m_reductionMode && !m_reductionImage.isNull() ? m_reductionImage : m_meterImage;
}

void CMeter::redraw() {
  // The face is reallocated only when the size differs; otherwise the same pixmap is cleared and
  // drawn again.
  if (m_face.size() != size()) m_face = QPixmap(size());
  m_face.fill(Qt::transparent);
  {
    QPainter painter(&m_face);
    repaintScreenPrimitive(painter);
  }
  ++m_renders;
  update();
}

void CMeter::repaintScreenPrimitive(QPainter& painter) {
  // Switching the mode can switch the front image, so the segment size is dropped when there is a
  // reduction image to switch to or from.
  if (m_frontIsReduction != m_reductionMode) {
    m_frontIsReduction = m_reductionMode;
    if (!m_reductionImage.isNull()) m_segmentSize = 0;
  }
  const QPixmap& image = frontImage();
  if (image.isNull()) return;
  const int w = width(), h = height();
  const int length = m_vertical ? h : w;
  const int maximum = maxValue();
  // Integer division: a length of 120 with a maximum of 12 gives segments of 10 pixels. A maximum
  // of 0 is kept out of the division.
  if (m_segmentSize == 0 && maximum > 0) m_segmentSize = length / maximum;
  // The distance from the value to the maximum, in pixels. It is measured from the top of a
  // vertical meter and from the right edge of a horizontal one.
  const int position = positionFromValue(maximum - value(), length);

  // The meter looks transparent over the window's artwork.
  if (!widgets::paintParentBackground(painter, *this))
    painter.fillRect(rect(), palette().color(backgroundRole()));

  // A normal meter lights the part beyond position, a reduction meter the part before it.
  // Horizontally, with w = 100 and position = 30, that is x 0..69 for the normal meter and 70..99
  // for the reduction meter.
  QRect lit;
  if (!m_vertical)
    lit = m_reductionMode ? QRect(QPoint(w - position, 0), QPoint(w - 1, h - 1))
                          : QRect(QPoint(0, 0), QPoint(w - position - 1, h - 1));
  else
    lit = m_reductionMode ? QRect(QPoint(0, m_segmentSize + 1), QPoint(w - 1, position))
                          : QRect(QPoint(0, position), QPoint(w - 1, h - 1));
  // An area that ends before it starts lights nothing.
  if (!lit.isEmpty()) lit = lit.intersected(rect());
  if (!lit.isEmpty()) {
    painter.setClipRect(lit);
    painter.drawPixmap(0, 0, image);
  }
  if (m_reductionMode) return;

  // The peak is measured from the same end as position, so a higher peak has the smaller number.
  // It is drawn as one segment cut from the front image at its own place.
  const int peakPosition = positionFromValue(maximum - m_peakIndex, length);
  // A peak within the lit segments shows as one of them.
  if (peakPosition >= position) return;
  const QRect peak = m_vertical ? QRect(0, peakPosition, w, m_segmentSize)
                                : QRect(w - peakPosition - m_segmentSize, 0, m_segmentSize, h);
  painter.setClipRect(peak);
  painter.drawPixmap(0, 0, image);
}

void CMeter::resizeEvent(QResizeEvent*) {
  m_segmentSize = 0;
  redraw();
}

void CMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_face);
}
