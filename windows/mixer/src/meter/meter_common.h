// NS_MeterCommon: the meter window's rows of meters. Each row grows from one template meter of
// the form: the template is bound to the row's first channel, and count - 1 clones (CMeter
// children of the template's frame, without object names, with the template's named address,
// meter image and reduction image, at the template's y) are bound to the channels after it.
// The helpers differ only in where clone i stands (the x functions, x0 and w the template's x
// and width):
//   input_helper      x0 + i(w + 6) + 6 floor(i / 8): groups of eight
//   master_helper     x0 + i p + q floor(i / g), p = floor(g / 2) w + 2 (+2 more for g = 2),
//                     q = 6 for g = 4, else 3
//   effect_ch_helper  x0 + i (w + 7) s + 4 floor(i / n), n = count / (k + 1) when
//                     0 <= k < count, else 1 (span s, grouping k)
// The window's meters keep the server channel the window last bound them to (meterChannel), so
// that a rebinding for a meter mode or the pair order keeps each meter on its channel even where
// the new address binds nothing there.
//
// GUI thread only.
#pragma once

#include "meter_form.h"

#include <widgets/meter.h>

#include <QList>
#include <QString>

class QWidget;
class TMemAPIBasic;

namespace NS_MeterCommon {

int inputMeterX(int x0, int w, int i);
int masterMeterX(int x0, int w, int i, int group);
int effectMeterX(int x0, int w, int i, int span, int grouping, int count);

// Binds a meter of the window to a server channel and remembers it.
void bindMeter(TMemAPIBasic& api, CMeter& meter, int channel);
// The channel the window last bound the meter to; the binding's own channel for one it never
// bound.
int meterChannel(const CMeter& meter);
// Every meter below the frame, templates and clones, in creation order.
QList<CMeter*> metersBelow(QWidget& frame);

void input_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count);
void master_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count,
                   int group);
void effect_ch_helper(QWidget& frame, TMemAPIBasic& api, CMeter& templ, int first, int count,
                      int span, int grouping);

// The meter blocks of a window's form, in the order of its block table: the rows of the input,
// master and effect pages cloned and bound, the stereo page's pair bound. A block whose
// template the window does not hold is skipped and reported.
template <class Window>
QStringList postInitialize(Window& window, TMemAPIBasic& api) {
  QStringList missing;
  for (const mixer::MeterBlock& block : mixer::meterBlocks()) {
    CMeter* templ = window.template widgetAs<CMeter>(block.templateMeter);
    QWidget* frame = templ ? templ->parentWidget() : nullptr;
    if (!frame) {
      missing << QString::fromLatin1(block.templateMeter);
      continue;
    }
    switch (block.rule) {
      case mixer::MeterRule::kInputRow:
        input_helper(*frame, api, *templ, block.firstChannel, block.count);
        break;
      case mixer::MeterRule::kMasterRow:
        master_helper(*frame, api, *templ, block.firstChannel, block.count, 4);
        break;
      case mixer::MeterRule::kBoundOnly:
        bindMeter(api, *templ, block.firstChannel);
        break;
      case mixer::MeterRule::kEffectRow:
        effect_ch_helper(*frame, api, *templ, block.firstChannel, block.count, 2, 0);
        break;
    }
  }
  return missing;
}

}  // namespace NS_MeterCommon
