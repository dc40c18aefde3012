// The meter window's form as data: its widget tree (one row per widget, in creation order, read
// by the widget library's form builder), the pages of its stack, the connections its
// constructor makes, what languageChange gives its widgets, and its meter blocks: one template
// meter per block, which the window clones into a row of meters bound to consecutive channels.
#pragma once

#include "form_tables.h"

#include <widgets/form_builder.h>

#include <span>

namespace mixer {

// Every widget of the window, in creation order; parent "" is the window itself.
std::span<const widgets::FormRow> meterFormRows();
std::span<const FormLink> meterFormLinks();
std::span<const FormBinding> meterFormBindings();

// The pop-ups of the metering points and the labels languageChange gives them.
std::span<const char* const> meteringPointPopups();
const char* meteringPointLabels();

// One page of the stack: its stack identifier is its place in this table.
struct MeterPage {
  const char* page;
  const char* frame;
};
std::span<const MeterPage> meterPages();
inline constexpr char kStackName[] = "meterWidgetStack";
inline constexpr char kTabSwitcherName[] = "tabSwitcher";

// The tabs in order: the stack identifier of each tab's page.
std::span<const int> meterTabPages();

// How a block's clones are placed (NS_MeterCommon's helpers).
enum class MeterRule {
  kInputRow,   // input_helper
  kMasterRow,  // master_helper, groups of four
  kBoundOnly,  // the template alone, bound to its channel
  kEffectRow,  // effect_ch_helper, span 2, grouping 0
};

// One block of meters: the template, its rule, the channel of meter 0 and the number of meters.
struct MeterBlock {
  const char* templateMeter;
  MeterRule rule;
  int firstChannel;
  int count;
};
std::span<const MeterBlock> meterBlocks();

// The level addresses of the meters (the stereo page's large pair has its own).
inline constexpr char kLevelAddress[] =
    "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;08FEkMeterAUXRaw/kMeterChannel;"
    "00FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
inline constexpr char kStereoLevelAddress[] =
    "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;"
    "08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
// The compressor and gate gain-reduction addresses of the meter modes.
inline constexpr char kCompReductionAddress[] =
    "FEkMeterInputRaw/kMeterCompGR;08FEkMeterBusRaw/kMeterCompGR;08FEkMeterAUXRaw/kMeterCompGR;"
    "00FEkMeterMatrixRaw/kMeterCompGR;02FEkMeterStereoRaw/kMeterCompGR";
inline constexpr char kGateReductionAddress[] = "FEkMeterInputRaw/kMeterGateGR";

}  // namespace mixer
