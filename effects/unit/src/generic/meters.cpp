// The generic effect editor's meters: the level of the unit's inputs or outputs (as its
// meter-position parameter says), the gain reduction of the dynamics types, and the names of the
// unit's channels under the meters.
#include "generic_editor.h"

#include "unit_rules.h"

#include <memapi/mem_api_basic.h>

#include <memory/effect_types.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/meter.h>

#include <QLabel>

namespace {

constexpr int kTypeMultiBandDynamics = 49;  // "M.BAND DYNA."
constexpr int kTypeComp51 = 50;             // "COMP 5.1"
constexpr int kTypeCompand51 = 51;          // "COMPAND 5.1"
constexpr int kMeterInputs = 0;             // kEffectMeterPos: 0 inputs, else outputs
constexpr int kLargeMeters = 8;

}  // namespace

void genericEditor::buildMeter(int unit) {
  if (!m_api) return;
  const int type = unitType(unit);
  const auto show = [this](const char* name, bool on) {
    if (QWidget* w = widget(QLatin1String(name))) w->setVisible(on);
  };
  show("largeMeter", false);
  show("smallMeter", m_unitUsable);
  show("GR", m_unitUsable && type == kTypeMultiBandDynamics);
  show("GR_51", m_unitUsable && (type == kTypeComp51 || type == kTypeCompand51));
  show("radioInOutMeterGroup", m_unitUsable);
}

void genericEditor::handle_FxMeterInOutChanged(int) {
  if (!m_api) return;
  const bool inputs =
      m_api->getIndParam(mem::kBackupEffect, mem::kEffectMeterPos, m_currentUnit, 0) == kMeterInputs;
  const QString point = QLatin1String(inputs ? "FEkMeterEffectRaw/kMeterIn%1"
                                             : "FEkMeterEffectRaw/kMeterOut%1");
  const auto readdress = [&](const QString& name, int n) {
    auto* meter = widgetAs<CMeter>(name);
    if (!meter) return;
    meter->disconnectMemAPI();
    meter->setNamedAddress(point.arg(n));
    (void)m_api->assignServerChannel(meter, m_currentUnit);
  };
  for (int n = 1; n <= kLargeMeters; ++n) readdress(QStringLiteral("effect_large_meter_%1").arg(n), n);
  for (int n = 1; n <= 2; ++n) readdress(QStringLiteral("effect_small_meter_%1").arg(n), n);

  mem::FX_CHN channels;
  std::fill(std::begin(channels.inChannel), std::end(channels.inChannel), mem::kFxNoChannel);
  std::fill(std::begin(channels.outChannel), std::end(channels.outChannel), mem::kFxNoChannel);
  (void)m_api->effectChannelInfo(m_currentUnit, channels);
  const QString text = generic::channelNames(inputs ? channels.inChannel : channels.outChannel);
  for (const char* name : {"FxChInfoLabel_l", "FxChInfoLabel_s"})
    if (auto* label = widgetAs<QLabel>(name)) label->setText(text);
  // The channel counts follow the console's surround mode, whose change arrives here too.
  if (auto* io = widgetAs<QLabel>("effectLabel2"))
    io->setText(m_api->effectIOType(unitType(m_currentUnit)).simplified());
}

void genericEditor::updateMeter(int mode) {
  QWidget* small = widget(QStringLiteral("smallMeter"));
  if (!small) return;
  if (mode == 1) small->show();
  if (mode == 0 || mode == 2) small->hide();
}
