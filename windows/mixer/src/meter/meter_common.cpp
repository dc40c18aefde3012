// The rows of meters: where each clone stands, and the cloning and binding.
#include "meter_common.h"

#include <widgets/meter.h>

#include <memapi/mem_api_basic.h>

#include <functional>

namespace NS_MeterCommon {

namespace {

// The dynamic property in which a meter keeps the channel the window bound it to.
constexpr char kChannelProperty[] = "meterServerChannel";

// The template is channel `first` itself and keeps its place, so the loop starts at 1 and clone i
// takes channel first + i. Each clone gets its named address before it is bound.
void cloneRow(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count,
              const std::function<int(int)>& xOf) {
  bindMeter(api, templ, first);
  for (int i = 1; i < count; ++i) {
    auto* clone = new CMeter(&frame);
    clone->setNamedAddress(templ.namedAddress());
    clone->setMeterImage(templ.meterImage());
    clone->setReductionImage(templ.reductionImage());
    clone->move(xOf(i), templ.y());
    bindMeter(api, *clone, first + i);
  }
}

}  // namespace

// With the form's x0 = 62 and w = 7 the step is 13: meter 7 stands at 153, meter 8 at 172, the
// extra 6 opening the next group.
int inputMeterX(int x0, int w, int i) {
  return x0 + i * (w + 6) + 6 * (i / 8);
}

// A group below 1 counts as 1, which keeps i / g from dividing by zero. For g = 4 and w = 7, p is
// 16 and q is 6, so meter 4 stands at x0 + 70.
int masterMeterX(int x0, int w, int i, int group) {
  const int g = group > 0 ? group : 1;
  const int p = g / 2 * w + 2 + (g == 2 ? 2 : 0);
  const int q = g == 4 ? 6 : 3;
  return x0 + i * p + q * (i / g);
}

// With span 2 and w = 7 the step is 28, which leaves room for a second row between: templates at
// 62 and 76 give 62, 90, 118, 146 and 76, 104, 132, 160.
int effectMeterX(int x0, int w, int i, int span, int grouping, int count) {
  const int n = grouping >= 0 && grouping < count ? count / (grouping + 1) : 1;
  return x0 + i * (w + 7) * span + 4 * (i / (n > 0 ? n : 1));
}

void bindMeter(TMemAPIBasic& api, CMeter& meter, int channel) {
  meter.setProperty(kChannelProperty, channel);
  api.assignServerChannel(&meter, channel);
}

// An invalid property means never bound, so a remembered channel 0 is still told apart from none.
int meterChannel(const CMeter& meter) {
  const QVariant kept = meter.property(kChannelProperty);
  return kept.isValid() ? kept.toInt() : meter.segmentStart() + meter.channel();
}

QList<CMeter*> metersBelow(QWidget& frame) {
  return frame.findChildren<CMeter*>();
}

void input_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count) {
  const int x0 = templ.x(), w = templ.width();
  cloneRow(frame, api, templ, first, count, [=](int i) { return inputMeterX(x0, w, i); });
}

void master_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count,
                   int group) {
  const int x0 = templ.x(), w = templ.width();
  cloneRow(frame, api, templ, first, count, [=](int i) { return masterMeterX(x0, w, i, group); });
}

void effect_ch_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count,
                      int span, int grouping) {
  const int x0 = templ.x(), w = templ.width();
  cloneRow(frame, api, templ, first, count,
           [=](int i) { return effectMeterX(x0, w, i, span, grouping, count); });
}

}  // namespace NS_MeterCommon
