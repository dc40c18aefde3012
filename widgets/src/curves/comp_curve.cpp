/*
 * Draws the input/output curve of a dynamics processor from its threshold, gain, knee, ratio and
 * type. A change of one of these parameters reaches showValue(), which reads them all into
 * m_values and, if something differs, rebuilds the face m_erase. repaintScreenPrimitive() paints
 * that face by sampling outputLevel() over the level window; paintEvent() merely copies it to the
 * screen.
 */
#include <widgets/comp_curve.h>

#include "curve_plot.h"
#include "dynamics_laws.h"

#include <memapi/mem_api_basic.h>

#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace {

using namespace widgets::curves;
using namespace widgets::dynamics;

// The compander's limit stays between these, in dB.
constexpr int kCompanderFloor = -18;
constexpr int kCompanderCeiling = 6;
// The compander's slope below its knee: ratio 5 (hard) or 1.5 (soft).
constexpr int kHardCompanderRatio = 10;
constexpr int kSoftCompanderRatio = 3;
// Input levels sampled: index i stands for i - 72 dB.
constexpr int kLastSample = kHighestLevel - kLowestLevel;  // 90

}  // namespace

CCompCurve::CCompCurve(QWidget* parent, const char* name)
    : QWidget(parent), TParamControl(this, kRefreshOnlyActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CCompCurve::~CCompCurve() {
  unregisterObserverKeys();
  QPixmapCache::remove(classifyState());
}

QSize CCompCurve::sizeHint() const {
  const QPixmap background = ownBackgroundImage(*this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

void CCompCurve::connectMemAPI() {
  if (!registerObserverKeys({m_param, kGainParam, kKneeParam, kRatioParam, kTypeParam}, false))
    return;
  updateErasePixmap();
  update();
}

void CCompCurve::showValue(long, int) {
  // cachedFace() returns what it finds under the key, so the entry must go before a face with new
  // values is built.
  QPixmapCache::remove(classifyState());
  const auto global = static_cast<unsigned long>(globalIndex());
  // Keeps the low 16 bits as a signed number, so 65436 is read as -100.
  const auto read = [&](int param) {
    return static_cast<std::int16_t>(
        m_memAPI->getIndParam(global, static_cast<unsigned long>(param), m_channel, 0));
  };
  const auto range = [&](int param, std::int16_t& minimum, std::int16_t& maximum) {
    minimum = static_cast<std::int16_t>(
        m_memAPI->getIndParamMin(global, static_cast<unsigned long>(param), m_channel));
    maximum = static_cast<std::int16_t>(
        m_memAPI->getIndParamMax(global, static_cast<unsigned long>(param), m_channel));
  };
  TValues now;
  range(m_param, now.thresholdMin, now.thresholdMax);
  range(kGainParam, now.gainMin, now.gainMax);
  range(kKneeParam, now.kneeMin, now.kneeMax);
  range(kRatioParam, now.ratioMin, now.ratioMax);
  now.threshold = read(m_param);
  now.gain = read(kGainParam);
  now.knee = read(kKneeParam);
  now.ratio = read(kRatioParam);
  now.type = read(kTypeParam);
  // Spares the redraw when neither a value nor a limit has changed.
  if (now == m_values) return;
  m_values = now;
  updateErasePixmap();
  update();
}

int CCompCurve::outputLevel(int x) const {
  const TValues& v = m_values;
  // std::clamp() is undefined when the lower limit exceeds the upper one, so reversed limits leave
  // the threshold as it is.
  const int threshold = v.thresholdMin <= v.thresholdMax
                            ? std::clamp<int>(v.threshold, v.thresholdMin, v.thresholdMax)
                            : v.threshold;
  const int T = threshold / 10;  // tenths of a dB
  const int G = v.gain / 10;
  const int K = v.knee;
  const double R = slopeOfRatio(v.ratio);
  // The laws shift the code right by one, so knee 3 travels as 6. A negative knee turns into a
  // setting far above 5, for which the deduction is 0.
  const auto kneeCode = static_cast<unsigned short>(2 * K);
  switch (v.type) {
    case 0:
      return compress(x, R, T, kneeCode) + G;
    case 1:
      return expand(x, R, T, kneeCode) + G;
    case 2:
    case 3: {
      // g0 is the compressor's output for 0 dB input, at least -18. The limit lies above it by the
      // distance of the gain from its maximum. Threshold -20 dB and slope 0.5 give g0 = -10; a
      // gain 8 dB under the maximum gives limit -2, and the output at 0 dB input is -10 + 2 = -8.
      // At full gain the limit is -10 and that output is 0.
      const int g0 = std::max(compress(0, R, T, 4), kCompanderFloor);
      const int limit = std::min(g0 + (v.gainMax - v.gain) / 10, kCompanderCeiling);
      const double r2 = dratio[v.type == 2 ? kHardCompanderRatio : kSoftCompanderRatio];
      return expand_comp_limit(x, R, T, r2, K + 1, limit);
    }
    default:
      return 0;
  }
}

QString CCompCurve::classifyState() const {
  // The address keeps curves with the same object name apart in the application-wide cache.
  return QStringLiteral("CCompCurve/%1/%2")
      .arg(objectName())
      .arg(reinterpret_cast<quintptr>(this));
}

QPixmap CCompCurve::lookupPixmapInCache() const {
  return cachedFace(*this, classifyState(), [this](QPainter& painter) {
    // Painting is not const because it fills m_background on first use.
    const_cast<CCompCurve*>(this)->repaintScreenPrimitive(painter, nullptr);
  });
}

void CCompCurve::updateErasePixmap() {
  m_erase = lookupPixmapInCache();
}

void CCompCurve::repaintScreenPrimitive(QPainter& painter, const QRect*) {
  const int W1 = width() - 1;
  const int H1 = height() - 1;
  // Fetched once and then kept. Without an image of its own the curve gets a plain pixmap in the
  // background role's colour.
  if (m_background.isNull()) {
    m_background = ownBackgroundImage(*this);
    if (m_background.isNull() && width() > 0 && height() > 0) {
      m_background = QPixmap(size());
      m_background.fill(palette().color(backgroundRole()));
    }
  }
  if (!m_background.isNull()) painter.drawPixmap(0, 0, m_background);
  if (W1 <= 0 || H1 <= 0) return;
  painter.setPen(QPen(QColor(curveOutline), 0, Qt::SolidLine));
  // Sample 0 falls on the left edge and sample 90 on the right one; width 181 gives two pixels per
  // dB.
  const auto column = [&](int i) { return i * W1 / kLastSample; };
  // Level -72 is the bottom row and 18 the top one. With H1 = 90, level 0 lands on row 90 - 72 =
  // 18.
  const auto row = [&](int level) { return H1 + H1 * (kLowestLevel - level) / kLastSample; };
  int i0 = 0;
  // Each pass draws from one sample to the next that lies in a later column. At W1 = 30 three
  // samples share a column, so i0 = 0 is joined to i1 = 3 and the samples between are skipped.
  while (i0 < kLastSample) {
    int i1 = i0 + 1;
    while (i1 <= kLastSample && column(i1) <= column(i0)) ++i1;
    if (i1 > kLastSample) break;  // no index left advances the column
    int a = outputLevel(i0 + kLowestLevel);
    int b = outputLevel(i1 + kLowestLevel);
    bool endsInStartColumn = false;
    if (clipLevels(a, b, endsInStartColumn)) {
      const int xA = column(i0);
      const int xB = endsInStartColumn ? xA : column(i1);
      plotSegment(painter, QPoint(xA, row(a)), QPoint(xB, row(b)));
    }
    i0 = i1;
  }
}

void CCompCurve::paintEvent(QPaintEvent*) {
  // Null until connectMemAPI() or showValue() has built a face; until then nothing is painted.
  if (m_erase.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_erase);
}

void CCompCurve::resizeEvent(QResizeEvent*) {
  // The face is an image of the widget's size.
  if (!m_erase.isNull()) updateErasePixmap();
}
