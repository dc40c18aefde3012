// The graph's picture: the level scale, the frequency scale, the 0 dB line, the bands' curves,
// the whole response and the handles, drawn into an off-screen pixmap copied in one block.
#include <dynamics/veq_graph.h>

#include "veq_model.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const QColor kScaleColour(103, 119, 132);
// The handle image is a column of twelve cells: the first six for bands 1-6 at rest, the last six
// for the same bands when selected.
constexpr int kHandleCells = 12;

// Guards the cast as truncate16 does. Where long has 64 bits its maximum rounds up to 2^63 as a
// double, so the upper test has to include equality.
long truncateLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<long>::max()))
    return std::numeric_limits<long>::max();
  if (v <= static_cast<double>(std::numeric_limits<long>::min()))
    return std::numeric_limits<long>::min();
  return static_cast<long>(v);
}

int truncateInt(double v) {
  return static_cast<int>(std::clamp<long>(truncateLong(v), std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max()));
}

// A window inside -10 to 10 gets one decimal, a wider one whole numbers. Values that would round
// to zero become "0dB", which avoids texts such as "-0.0". Adding or subtracting 0.5 before
// truncation rounds halves away from zero: -7.5 gives -8 and 2.5 gives +3.
QString levelText(double level, double upper, double lower) {
  char text[32];
  if (lower > -10.0 && upper < 10.0) {
    if (level <= -0.05)
      std::snprintf(text, sizeof text, "%2.1f", level);
    else if (level < 0.05)
      return QStringLiteral("0dB");
    else
      std::snprintf(text, sizeof text, "+%2.1f", level);
  } else {
    if (level <= -0.5)
      std::snprintf(text, sizeof text, "%d", truncateInt(level - 0.5));
    else if (level < 0.5)
      return QStringLiteral("0dB");
    else
      std::snprintf(text, sizeof text, "+%d", truncateInt(level + 0.5));
  }
  return QString::fromLatin1(text);
}

}  // namespace

// Nine labels from the top down, one per mark of drawVerticalScale. A range of 20 to -20 gives
// steps of 5, with "0dB" as the fifth.
std::vector<QString> CVEQGraph::levelLabels() const {
  std::vector<QString> labels;
  for (int i = 0; i <= 8; ++i)
    labels.push_back(levelText(m_maxLev - (m_maxLev - m_minLev) * i * 0.125, m_maxLev, m_minLev));
  return labels;
}

std::vector<CVEQGraph::FreqTick> CVEQGraph::frequencyTicks() const {
  std::vector<FreqTick> ticks;
  const short n = static_cast<short>(m_graphRect.width() - 2);  // x2 - x1 - 1
  const long top = truncateLong(m_highFreq + 0.5);
  long x = truncateLong(m_lowFreq + 0.5);
  // A start of 0 or less has no logarithm.
  if (x <= 0) return ticks;
  // The power of ten nearest to the start on a logarithmic scale: 20 has a logarithm of 1.30,
  // which rounds to 1 and gives a step of 10.
  long step = truncateLong(
      std::pow(10.0, static_cast<double>(truncateLong(std::log10(static_cast<double>(x)) + 0.5))) +
      0.5);
  if (step <= 0) return ticks;
  while (x <= top) {
    const int b = std::clamp<int>(FreqToBin(static_cast<double>(x), m_lowFreq, m_highFreq, n), 0, n);
    const long q = x / step;
    // The 1, 2, 5 and 10 multiples of the step carry text, as does the top frequency. From 20 the
    // texts are 20, 50, 100, 200, 500, 1k and so on.
    const bool labelled = q == 1 || q == 2 || q == 5 || q == 10 || x == top;
    QString text;
    if (labelled) {
      char buffer[32];
      if (x > 999)
        std::snprintf(buffer, sizeof buffer, "%ldk", x / 1000);
      else
        std::snprintf(buffer, sizeof buffer, "%ld", x);
      text = QString::fromLatin1(buffer);
    }
    ticks.push_back({x, m_graphRect.left() + 1 + b, labelled, text});
    // The step grows tenfold when a decade is complete: at 100 with step 10 it becomes 100, so the
    // next tick is 200 and not 110.
    if (x >= 10 * step) step *= 10;
    x += step;
  }
  return ticks;
}

// With h at 140, a range of 20 to -20 puts 0 dB in row 70, and 15 to -25 puts it in row 52. If the
// window leaves out 0 dB the row falls outside the graph and drawGraph's clip hides it.
int CVEQGraph::zeroRow() const {
  const int h = m_graphRect.height() - 1;
  return truncateInt(h * m_maxLev / (m_maxLev - m_minLev));
}

void CVEQGraph::paintEvent(QPaintEvent*) {
  QPixmap off(size());
  const QPixmap background = pixmap();
  // Without a background picture the widget shows the plain palette colour and no graph.
  if (background.isNull()) {
    off.fill(palette().color(backgroundRole()));
  } else {
    off.fill(Qt::transparent);
    QPainter painter(&off);
    painter.drawPixmap(0, 0, background);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    painter.setPen(QPen(kScaleColour, 1, Qt::SolidLine));
    // The outline runs through the rectangle's corners (x1, y1) and (x2, y2).
    painter.drawRect(m_graphRect.adjusted(0, 0, -1, -1));
    QRect rect = m_graphRect;
    drawVerticalScale(&painter, rect);
    drawHorizontalScale(&painter, rect);
    drawGraph(&painter, rect);
  }
  // By now the painter on the off-screen pixmap has gone out of scope, so its drawing has ended
  // before the pixmap is copied.
  QPainter widget(this);
  widget.drawPixmap(0, 0, off);
}

void CVEQGraph::drawVerticalScale(QPainter* painter, QRect& rect) {
  const int x1 = rect.left();
  const int y1 = rect.top();
  const std::vector<QString> labels = levelLabels();
  for (int i = 0; i <= 8; ++i) {
    // The nine marks spread over 138 pixels, truncated: 0, 17, 34, 51, 69, 86, 103, 120 and 138.
    const int offset = std::clamp(truncateInt(i * 138 * 0.125), 0, 138);
    const int y = y1 + 1 + offset;
    painter->drawLine(x1 + 1 - 3, y, x1 + 1, y);
    const QRect box(QPoint(x1 + 1 - 27, y - 5), QPoint(x1 + 1 - 8, y + 4));
    painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, labels[static_cast<std::size_t>(i)]);
  }
}

void CVEQGraph::drawHorizontalScale(QPainter* painter, QRect& rect) {
  const int y = rect.bottom();  // y2
  for (const FreqTick& tick : frequencyTicks()) {
    if (tick.labelled) {
      painter->drawLine(tick.x, y, tick.x, y + 4);
      const QRect box(QPoint(tick.x - 10, y + 6), QPoint(tick.x + 9, y + 15));
      painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, tick.text);
    } else {
      painter->drawLine(tick.x, y, tick.x, y + 2);
    }
  }
}

void CVEQGraph::drawGraph(QPainter* painter, QRect& rect) {
  painter->save();
  // The clip is set before the translation, so it is in widget coordinates. The save and restore
  // around the method undo both.
  painter->setClipRect(rect);
  painter->translate(rect.left() + 1, rect.top() + 1);
  const int w = rect.width() - 1;   // x2 - x1
  const int h = rect.height() - 1;  // y2 - y1
  const double span = m_maxLev - m_minLev;
  const int y0 = zeroRow();
  painter->drawLine(0, y0, w, y0);

  // Draws one curve with a point per column, joined to the column before; band 0 is the whole
  // response. The columns use the same width as the handles below, which keeps a handle in line
  // with its band's curve.
  const auto drawBand = [&](short band, const QColor& colour) {
    painter->setPen(QPen(colour, 1, Qt::SolidLine));
    QPoint previous;
    for (int i = 0; i < w; ++i) {
      const double f = BinToFreq(static_cast<short>(i), m_lowFreq, m_highFreq, static_cast<short>(w));
      const double p = m_model->filterPower(f, band);
      const QPoint point(i, truncateInt((m_maxLev - p) * h / span));
      if (i > 0) painter->drawLine(previous, point);
      previous = point;
    }
  };
  // Later curves cover earlier ones: the unselected bands go first in their dark colours, then the
  // whole response, and the selected band last in its bright colour.
  for (short band = 6; band >= 1; --band) {
    if (band == m_selected || m_model->GetEqSwValue(band) == 0) continue;
    drawBand(band, kEqColor[static_cast<std::size_t>(band)][1]);
  }
  drawBand(0, kEqColor[0][0]);
  if (m_selected >= 1 && m_selected <= 6 && m_model->GetEqSwValue(m_selected) != 0)
    drawBand(m_selected, kEqColor[static_cast<std::size_t>(m_selected)][0]);

  if (!m_handleImage.isNull()) {
    const int cellHeight = m_handleImage.height() / kHandleCells;
    for (short b = 1; b <= 6; ++b) {
      if (m_model->GetEqSwValue(b) <= 0) continue;
      const int x = FreqToBin(m_model->GetEqFreqValue(b), m_lowFreq, m_highFreq, static_cast<short>(w));
      // A band whose gain cannot be used has its handle on the 0 dB line.
      const double level = gainUsable(b) ? m_model->GetEqLevValue(b) : 0.0;
      const int y = truncateInt((m_maxLev - level) * h / span);
      // Band 3 uses cell 2 at rest and cell 8 when selected.
      const int cell = b == m_selected ? b + 5 : b - 1;
      painter->drawPixmap(x - m_handleImage.width() / 2, y - cellHeight / 2, m_handleImage, 0,
                          cell * cellHeight, m_handleImage.width(), cellHeight);
    }
  }
  painter->restore();
}
