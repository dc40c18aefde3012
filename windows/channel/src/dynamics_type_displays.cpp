// The selected-channel window's dynamics displays: the gate and compressor type texts with the
// compressor's out-gain scale, whether the insert and compressor order can be chosen, and the
// time displays that follow the sample rate.
#include "selected_channel.h"

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QLabel>

namespace {

struct CompType {
  const char* text;
  int gainTable;  // the out-gain dial's display table
};
// By compressor type; any other type shows the last row.
constexpr CompType kCompTypes[] = {
    {"COMP", 90}, {"EXPANDER", 90}, {"COMPANDER(H)", 91}, {"COMPANDER(S)", 91}, {"WRONG", 90},
};
constexpr int kKnownCompTypes = 4;

constexpr const char* kGateTypes[] = {"GATE", "DUCKING", "WRONG"};
constexpr int kKnownGateTypes = 2;

// The dials whose value texts depend on the sample rate (times counted in samples).
constexpr const char* kSampleRateDials[] = {"inut_delay_time", "gate_attack", "gate_decay",
                                            "gate_hold",       "comp_attack", "comp_release"};

struct DynamicsElements {
  int insert;
  int comp;
  int channel;
};

// The insert and compressor elements of a server channel, and the channel within them.
DynamicsElements dynamicsOf(int c) {
  if (c >= 0 && c <= 31) return {mem::kInputInsert, mem::kInputComp, c};
  if (c >= 48 && c <= 55) return {mem::kBusInsert, mem::kBusComp, c - 48};
  if (c >= 40 && c <= 47) return {mem::kAUXInsert, mem::kAUXComp, c - 40};
  if (c >= 56 && c <= 57) return {mem::kStereoInsert, mem::kStereoComp, c - 56};
  return {mem::kInputInsert, mem::kInputComp, 0};
}

}  // namespace

void SelectedChannel::handle_gateTypeChange(int type) {
  if (auto* label = widgetAs<QLabel>("sc_gate_type"))
    label->setText(
        QLatin1String(kGateTypes[type >= 0 && type < kKnownGateTypes ? type : kKnownGateTypes]));
}

void SelectedChannel::handle_compTypeChange(int type) {
  const CompType& row = kCompTypes[type >= 0 && type < kKnownCompTypes ? type : kKnownCompTypes];
  if (auto* gain = widgetAs<CDial>("comp_outgain")) {
    gain->setTableId(row.gainTable);
    gain->emitValueChanges(false);
  }
  if (auto* label = widgetAs<QLabel>("sc_comp_type")) label->setText(QLatin1String(row.text));
}

void SelectedChannel::updateOrderPopup() {
  auto* order = widgetAs<CPopup>("popupMenu_2_2_2");
  if (order && order->popupItem()) order->popupItem()->cancelClose();
  QWidget* disable = widget(QStringLiteral("order_disable"));
  if (!m_api || !disable) return;
  auto* hw = qobject_cast<CHardwareWidget*>(widget(QStringLiteral("HARDWARE")));
  const DynamicsElements e = dynamicsOf(hw ? hw->currentChannel() : m_channel);
  const long insert =
      m_api->getIndParam(static_cast<unsigned long>(e.insert), mem::kInsertLocInsert, e.channel, 0);
  const long comp =
      m_api->getIndParam(static_cast<unsigned long>(e.comp), mem::kCompLocComp, e.channel, 0);
  disable->setVisible(insert != comp);
}

void SelectedChannel::handle_sampleFreqChanged(int) {
  for (const char* name : kSampleRateDials)
    if (auto* dial = widgetAs<CDial>(name)) dial->emitValueChanges(false);
}
