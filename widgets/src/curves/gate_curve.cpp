/*
 * Draws a gate's static curve, output level against input level. showValue() reads threshold,
 * range and type, with the limits of the first two, from the model into m_values and asks for a
 * repaint; paintEvent() clamps the kept values and plots outputLevel() column by column.
 */
#include <widgets/gate_curve.h>

#include "curve_plot.h"

#include <memapi/mem_api_basic.h>

#include <QPainter>

#include <algorithm>

namespace {

using namespace widgets::curves;

// A reversed range would break std::clamp's precondition, so the value then passes unchanged.
std::int16_t clampedInto(std::int16_t value, std::int16_t minimum, std::int16_t maximum) {
  return minimum <= maximum ? std::clamp(value, minimum, maximum) : value;
}

}  // namespace

CGateCurve::CGateCurve(QWidget* parent, const char* name)
    : QWidget(parent), TParamControl(this, kRefreshOnlyActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CGateCurve::~CGateCurve() {
  unregisterObserverKeys();
}

QSize CGateCurve::sizeHint() const {
  const QPixmap background = ownBackgroundImage(*this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

void CGateCurve::connectMemAPI() {
  (void)registerObserverKeys({m_param, kRangeParam, kTypeParam}, false);
}

// Both arguments are ignored: a change to any of the three registered parameters rereads them all.
void CGateCurve::showValue(long, int) {
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto range = [&](int param, std::int16_t& minimum, std::int16_t& maximum) {
    minimum = static_cast<std::int16_t>(
        m_memAPI->getIndParamMin(global, static_cast<unsigned long>(param), m_channel));
    maximum = static_cast<std::int16_t>(
        m_memAPI->getIndParamMax(global, static_cast<unsigned long>(param), m_channel));
  };
  const auto read = [&](int param) {
    return static_cast<std::int16_t>(
        m_memAPI->getIndParam(global, static_cast<unsigned long>(param), m_channel, 0));
  };
  range(m_param, m_values.thresholdMin, m_values.thresholdMax);
  range(kRangeParam, m_values.rangeMin, m_values.rangeMax);
  m_values.threshold = read(m_param);
  m_values.range = read(kRangeParam);
  m_values.type = read(kTypeParam);
  update();
}

// The threshold is cut to whole dB, -405 becoming -40. With threshold -400 and range -20, type 0
// turns -40 into -60 and keeps -39; another type keeps -40 and turns -39 into -59.
int CGateCurve::outputLevel(int x) const {
  const int T = m_values.threshold / 10;  // tenths of a dB
  const int attenuated = m_values.type == 0 ? x <= T : x > T;
  return attenuated ? x + m_values.range : x;
}

void CGateCurve::paintEvent(QPaintEvent*) {
  // Values outside the model's range are drawn, and kept, clamped into it.
  m_values.threshold = clampedInto(m_values.threshold, m_values.thresholdMin, m_values.thresholdMax);
  m_values.range = clampedInto(m_values.range, m_values.rangeMin, m_values.rangeMax);
  QPainter painter(this);
  const QPixmap background = ownBackgroundImage(*this);
  if (!background.isNull()) painter.drawPixmap(0, 0, background);
  painter.setPen(QPen(QColor(curveOutline), 0, Qt::SolidLine));
  const int W1 = width() - 1;
  const int H1 = height() - 1;
  // One pixel per dB: -72 dB in column 0 and in row H1.
  const auto row = [&](int level) { return H1 - level + kLowestLevel; };
  // Each step draws the piece from c to c + 1, so the last one ends in column W1.
  for (int c = 0; c < W1; ++c) {
    int a = outputLevel(c + kLowestLevel);
    int b = outputLevel(c + 1 + kLowestLevel);
    bool endsInStartColumn = false;
    if (!clipLevels(a, b, endsInStartColumn)) continue;
    // When endsInStartColumn is set, the piece stays in its own column as a vertical line.
    plotSegment(painter, QPoint(c, row(a)), QPoint(endsInStartColumn ? c : c + 1, row(b)));
  }
}
