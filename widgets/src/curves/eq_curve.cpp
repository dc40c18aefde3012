/*
 * Draws the combined response of an equaliser's bands and lets the left mouse button drag one
 * band's frequency and gain. Parameter notices enter through process(), which queues a single
 * refresh; that refresh has the face rendered into m_erase, and paintEvent() only copies it.
 * Rendering reads the model into m_bands, fills one row per band in m_rows and combines the rows
 * into m_curve in whole dB, so those steps must keep their order. The mouse handlers work on the
 * m_bands and m_curve of the last rendering and write to the model without repainting.
 */
#include <widgets/eq_curve.h>

#include "curve_plot.h"
#include "eq_shapes.h"

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <memapi/mem_api_basic.h>
#include <memapi/param_info.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using namespace widgets::curves;
using namespace widgets::eq;

// The filters' gain while switched on: 18 dB in half-dB steps.
constexpr long kFilterGain = 36;
// The amplitude scale of the second rule: 3072 units of 1/512 dB double the amplitude.
constexpr double kOctaveUnits = 3072.0;
constexpr int kUnitsPerDb = 512;
// A drag of the full height spans this many dB.
constexpr int kDragSpanDb = 50;

std::int16_t saturated16(int v) {
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

// n / 512 rounded half away from zero.
int unitsToDb(int n) {
  // Division truncates toward 0, so the rounding is done on the magnitude: -768 gives (768 + 256)
  // / 512 = 2, returned as -2.
  const int magnitude = (std::abs(n) + kUnitsPerDb / 2) / kUnitsPerDb;
  return n < 0 ? -magnitude : magnitude;
}

int shapeType(long type) {
  return static_cast<int>(std::clamp<long>(type, 0, kShapeTypes - 1));
}

// Distances outside the row repeat its end value, so a column far from the band's frequency does
// not read past the table.
int shapeIndex(long index) {
  return static_cast<int>(std::clamp<long>(index, 0, kShapeColumns - 1));
}

// std::clamp needs minimum <= maximum; with a reversed range the value is left as it is.
long clampedInto(long value, long minimum, long maximum) {
  return minimum <= maximum ? std::clamp(value, minimum, maximum) : value;
}

// For copy and paste the bytes argument is really a pointer to a QDataStream; const is cast away
// because reading and writing move the stream.
QDataStream* streamOf(const UINT8* data) {
  return reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
}

}  // namespace

CEqCurve::CEqCurve(QWidget* parent, const char* name)
    : QWidget(parent), TParamControl(this, kOnOffActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
}

CEqCurve::~CEqCurve() {
  unregisterObserverKeys();
  // The key holds this object's address, which a later widget may get again, so the face must not
  // outlive the widget in the cache.
  QPixmapCache::remove(classifyState());
}

QSize CEqCurve::sizeHint() const {
  const QPixmap background = ownBackgroundImage(*this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

void CEqCurve::connectMemAPI() {
  (void)registerObserverKeys({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false);
}

void CEqCurve::writeParam(int param, long value) {
  (void)m_memAPI->setIndParam(m_type, m_element, param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

void CEqCurve::process(const UINT8* bytes, int action, UInt32) {
  if (!processReady()) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  const auto global = static_cast<unsigned long>(globalIndex());
  switch (action) {
    case kDefault:
      for (int p = 0; p < kEQParams; ++p)
        writeParam(p, m_memAPI->getIndParamDefault(global, static_cast<unsigned long>(p),
                                                   m_channel));
      break;
    case kCopy:
      if (bytes) {
        for (int p = 0; p < kEQParams; ++p)
          (void)TParamInfoWriter(*this, storedValue(p), streamOf(bytes), p);
      }
      break;
    case kPaste:
      if (bytes) {
        for (int p = 0; p < kEQParams; ++p) {
          // The reader is built before the test, so a rejected record still leaves the stream and
          // the next p meets its own record, in the order kCopy wrote them.
          const TParamInfoReader record(streamOf(bytes));
          if (record.valid() && record.identicalElements(m_element, p)) writeParam(p, record.value);
        }
      }
      scheduleRefresh();
      break;
    default:
      scheduleRefresh();
      break;
  }
}

void CEqCurve::scheduleRefresh() {
  // One pending refresh serves a burst: fifteen notices before it runs cause one rendering.
  if (m_refreshPending) return;
  m_refreshPending = true;
  if (CMarshallDispatcher* dispatcher = CAppServer::MS()) {
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent(this, ForceUpdateRecalc_bridge));
  } else {
    QMetaObject::invokeMethod(
        this, [this] { ForceUpdateRecalc_bridge(this); }, Qt::QueuedConnection);
  }
}

void CEqCurve::ForceUpdateRecalc_bridge(QObject* o) {
  auto* curve = qobject_cast<CEqCurve*>(o);
  if (!curve) return;
  // Cleared before the rendering, so a change that arrives during it queues another refresh.
  curve->m_refreshPending = false;
  curve->updateErasePixmap();
  curve->update();
}

void CEqCurve::readModel() {
  if (!processReady()) return;
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto read = [&](int param) {
    return m_memAPI->getIndParam(global, static_cast<unsigned long>(param), m_channel, 0);
  };
  for (int b = 0; b < kBands; ++b) {
    m_bands.type[b] = static_cast<std::int16_t>(read(kTypeParams[b]));
    m_bands.freq[b] = static_cast<std::int16_t>(read(kFreqParams[b]));
    m_bands.gain[b] = static_cast<std::int16_t>(read(kGainParams[b]));
  }
  // Bit 0 is the high-pass switch, bit 1 the low-pass; both on gives 3.
  m_bands.switches = static_cast<std::uint8_t>((read(kHighPassParam) != 0 ? 1 : 0) |
                                               (read(kLowPassParam) != 0 ? 2 : 0));
  m_bands.mode = static_cast<int>(read(kModeParam));
  // Band 0's limits stand for every band.
  const auto freqParam = static_cast<unsigned long>(kFreqParams[0]);
  const auto gainParam = static_cast<unsigned long>(kGainParams[0]);
  m_bands.freqMin = static_cast<std::int16_t>(m_memAPI->getIndParamMin(global, freqParam, m_channel));
  m_bands.freqMax = static_cast<std::int16_t>(m_memAPI->getIndParamMax(global, freqParam, m_channel));
  m_bands.gainMin = static_cast<std::int16_t>(m_memAPI->getIndParamMin(global, gainParam, m_channel));
  m_bands.gainMax = static_cast<std::int16_t>(m_memAPI->getIndParamMax(global, gainParam, m_channel));
}

// Gain comes in tenths of a dB: 60 is 12 half-dB steps, and at the band's own column, i == f, the
// index is 127 and a shape value of 512 gives 512 * 12 / 2 = 3072, or 6 dB.
void CEqCurve::lcd_eq_tbl(long type, long freq, long gain, unsigned char band) {
  if (band >= kBands) return;
  const long f = clampedInto(freq, m_bands.freqMin, m_bands.freqMax);
  const int t = shapeType(type);
  long g = gain / 5;  // half-dB steps
  // The two filters ignore the stored gain; switched off they get a flat row of zeros.
  if (t == kLowPass) g = (m_bands.switches & 2) ? kFilterGain : 0;
  if (t == kHighPass) g = (m_bands.switches & 1) ? kFilterGain : 0;
  // bpf_table has rows for the peaking types only, so shelves and filters use eq_tbl in both
  // modes.
  const std::int16_t* source = m_bands.mode == 1 && t < kPeakingTypes ? bpf_table[t] : eq_tbl[t];
  for (int i = 0; i < kColumns; ++i)
    m_rows[band][i] =
        static_cast<std::int16_t>(source[shapeIndex(kShapeCentre - f + i)] * g / 2);
}

void CEqCurve::lcd_eq_curve(long) {
  for (int i = 0; i < kColumns; ++i) {
    int level = 0;
    if (m_bands.mode != 1) {
      std::int16_t s = 0;
      for (int b = 0; b < kBands; ++b) s = saturated16(s + m_rows[b][i]);
      level = std::clamp<int>(s, -kSumLimit, kSumLimit);
    } else {
      // The second rule adds the bands' amplitudes.
      double a = 1.0;
      // Each band adds its amplitude minus 1: two bands at 3072 give 1 + 1 + 1 = 3, then 3072 *
      // log2(3) = 4869, shown as 10 dB, where the first rule gives 12.
      for (int b = 0; b < kBands; ++b) a += std::exp2(m_rows[b][i] / kOctaveUnits) - 1.0;
      // Two bands at -3072 give exactly 0, which has no logarithm; further cuts push the sum below
      // 0, and then its magnitude counts.
      if (a == 0.0) {
        level = -kSumLimit;
      } else {
        const double L = kOctaveUnits * std::log2(std::fabs(a));
        level = L > kSumLimit    ? kSumLimit
                : L < -kSumLimit ? -kSumLimit
                                 : static_cast<int>(std::round(L));
      }
    }
    m_curve[i] = static_cast<std::int8_t>(unitsToDb(level));
  }
}

// Finds the gain, in tenths of a dB, with which the selected band brings the curve at its own
// frequency to value dB under the first rule. With the other bands flat there and a centre of 512,
// value 6 gives t = 2816, 2 * 2816 / 512 = 11 half-dB steps and gain 55, which unitsToDb() shows
// as 6 again.
int CEqCurve::getGainFromEq(short value) const {
  const int s = std::clamp(m_selected, 0, kBands - 1);
  const int v = std::clamp<int>(value, -kCurveLimit, kCurveLimit);
  // The target is half a dB nearer to 0 than v: the smallest gain that still shows v.
  const int half = kUnitsPerDb / 2;
  auto t = static_cast<std::int16_t>(kUnitsPerDb * v - (v > 0 ? half : v < 0 ? -half : 0));
  for (int j = 0; j < kBands; ++j) {
    if (j == s) continue;
    const int type = shapeType(m_bands.type[j]);
    // Adding 180 before the division makes it round down for gains from -180 up: -7 gives 173 / 5
    // - 36 = -2, not -1.
    long g = (m_bands.gain[j] + 180) / 5 - 36;
    if (type == kLowPass) g = (m_bands.switches & 2) ? kFilterGain : 0;
    if (type == kHighPass) g = (m_bands.switches & 1) ? kFilterGain : 0;
    const int index = shapeIndex(kShapeCentre - m_bands.freq[j] + m_bands.freq[s]);
    t = static_cast<std::int16_t>(t - eq_tbl[type][index] * g / 2);
  }
  const auto d = static_cast<std::uint16_t>(eq_tbl[shapeType(m_bands.type[s])][kShapeCentre]);
  const long gain = d == 0 ? 0 : 5 * (2 * t / d);
  return static_cast<int>(clampedInto(gain, m_bands.gainMin, m_bands.gainMax));
}

QString CEqCurve::classifyState() const {
  return QStringLiteral("CEqCurve/%1/%2").arg(objectName()).arg(reinterpret_cast<quintptr>(this));
}

QPixmap CEqCurve::lookupPixmapInCache() const {
  return cachedFace(*this, classifyState(), [this](QPainter& painter) {
    const_cast<CEqCurve*>(this)->repaintScreenPrimitive(painter, nullptr);
  });
}

void CEqCurve::updateErasePixmap() {
  m_erase = lookupPixmapInCache();
}

void CEqCurve::repaintScreenPrimitive(QPainter& painter, const QRect*) {
  ++m_renders;
  readModel();
  for (int b = 0; b < kBands; ++b)
    lcd_eq_tbl(m_bands.type[b], m_bands.freq[b], m_bands.gain[b], static_cast<unsigned char>(b));
  lcd_eq_curve();

  const int W = width();
  const int H = height();
  if (m_background.isNull()) {
    m_background = ownBackgroundImage(*this);
    if (m_background.isNull() && W > 0 && H > 0) {
      m_background = QPixmap(size());
      m_background.fill(palette().color(backgroundRole()));
    }
  }
  if (!m_background.isNull()) painter.drawPixmap(0, 0, m_background);

  const int mid = H / 2;
  const QColor fill(curveFill);
  const QPen outline(QColor(curveOutline), 0, Qt::SolidLine);
  const auto x = [&](int i) { return i * (W - 2) / (kColumns - 1) + 1; };
  // 0 dB lies at mid; at H = 100 a curve value of 10 lies 20 pixels above it.
  const auto y = [&](int i) { return mid - m_curve[i] * H / kDragSpanDb; };
  for (int i = 0; i + 1 < kColumns; ++i) {
    const int xL = x(i), xR = x(i + 1), yL = y(i), yR = y(i + 1);
    painter.setPen(QPen(fill, 0, Qt::SolidLine));
    painter.setBrush(fill);
    painter.drawPolygon(QPolygon({QPoint(xL, mid), QPoint(xR, mid), QPoint(xR, yR), QPoint(xL, yL)}));
    painter.setPen(outline);
    painter.drawLine(xL, yL, xR, yR);
  }
}

void CEqCurve::paintEvent(QPaintEvent*) {
  if (m_erase.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_erase);
}

void CEqCurve::resizeEvent(QResizeEvent*) {
  // The face is an image of the widget's size.
  if (!m_erase.isNull()) updateErasePixmap();
}

void CEqCurve::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || width() <= 0) return;
  m_dragging = true;
  m_pressPoint = event->position().toPoint();
  const int p = std::clamp(m_pressPoint.x() * kColumns / width(), 0, kColumns - 1);
  int best = 0;
  for (int b = 1; b < kBands; ++b) {
    // The strict comparison leaves a tie with the lower band number.
    if (std::abs(m_bands.freq[b] - p) < std::abs(m_bands.freq[best] - p)) best = b;
  }
  m_selected = best;
  // Moves count from these values, not from the previous move, so rounding does not build up over
  // a drag.
  m_pressFreq = m_bands.freq[best];
  m_pressCurve = m_curve[p];
}

void CEqCurve::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging || width() <= 0 || height() <= 0) return;
  const QPoint at = event->position().toPoint();
  const long nf = clampedInto(m_pressFreq + (at.x() - m_pressPoint.x()) * kColumns / width(),
                              m_bands.freqMin, m_bands.freqMax);
  // Screen y grows downward: at height 100, 10 pixels up add 5 dB to the curve value at the press.
  const int v = (m_pressPoint.y() - at.y()) * kDragSpanDb / height() + m_pressCurve;
  const int gain = getGainFromEq(static_cast<short>(v));
  if (!m_memAPI || !memAPIReady()) return;
  writeParam(kFreqParams[m_selected], nf);
  writeParam(kGainParams[m_selected], gain);
}

void CEqCurve::mouseReleaseEvent(QMouseEvent*) {
  m_dragging = false;
}
