/*
 * Switches stacked meters between their modes and keeps their memory bindings in step.
 * connectModeButtons() ties each button to a slot found by signature, and startInGainReduction()
 * sets the first mode. applyMode() remembers the button in m_mode, shows one meter per place and,
 * for a VU mode, binds that meter to another address. effectChanged() turns the remembered button
 * back into a mode through reapply(), so the choice outlasts the base form's handling of the
 * change. VU modes do nothing until the form has a memory API.
 */
#include "compressor_meters.h"

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/form_builder.h>
#include <widgets/pixmap_meter.h>

#include <QAbstractButton>
#include <QList>
#include <QMetaMethod>

#include <iterator>

namespace compressor {

// At most two switches are kept, because m_mode has two entries. The span copies no tables, so the
// caller's arrays must outlive the form.
TCompressorForm::TCompressorForm(const effectcontrols::TEditorFormSpec& spec,
                                 std::span<const TMeterSwitch> switches, QWidget* parent,
                                 const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(spec, parent, name, flags), m_switches(switches.first(std::min<size_t>(switches.size(), 2))) {}

QAbstractButton* TCompressorForm::meterMode(int s) const {
  return s >= 0 && s < static_cast<int>(m_switches.size()) ? m_mode[s] : nullptr;
}

// Call it from the derived class's constructor body or later: metaObject() is virtual, and during
// the base constructor it would not yet know the derived slots.
void TCompressorForm::connectModeButtons(int s, const char* vu10Slot, const char* vu20Slot,
                                         const char* grSlot, const char* offSlot) {
  const TMeterSwitch& sw = m_switches[size_t(s)];
  const std::pair<const char*, const char*> links[] = {
      {sw.vu10Button, vu10Slot}, {sw.vu20Button, vu20Slot}, {sw.grButton, grSlot}, {sw.offButton, offSlot}};
  // A missing button stays in the list as null, so buttons[i] still belongs to links[i].
  QList<QAbstractButton*> buttons;
  for (const auto& link : links) buttons << qobject_cast<QAbstractButton*>(widget(QLatin1String(link.first)));
  for (size_t i = 0; i < std::size(links); ++i) {
    QAbstractButton* button = buttons[qsizetype(i)];
    const QByteArray slot = QMetaObject::normalizedSignature(links[i].second);
    const int method = metaObject()->indexOfMethod(slot.constData());
    if (!button || method < 0) {
      addBuildProblem(QStringLiteral("%1: not connected to %2").arg(QLatin1String(links[i].first), QLatin1String(slot)));
      continue;
    }
    // The four buttons are one exclusive choice (the radio buttons leave that to a parameter,
    // and these have none): the button chosen turns the one before it off first, so that its
    // own slot runs last. Every change of state runs the button's slot.
    connect(button, &QAbstractButton::toggled, this, [this, button, buttons, method](bool on) {
      if (on)
        for (QAbstractButton* other : buttons)
          if (other && other != button && other->isChecked()) other->setChecked(false);
      metaObject()->method(method).invoke(this, Qt::DirectConnection);
    });
  }
}

void TCompressorForm::startInGainReduction() {
  for (size_t s = 0; s < m_switches.size(); ++s) {
    m_mode[s] = qobject_cast<QAbstractButton*>(widget(QLatin1String(m_switches[s].grButton)));
    if (m_mode[s]) m_mode[s]->setChecked(true);
  }
  // setChecked() emits nothing on a button that is already on, so GR is applied directly as well.
  for (size_t s = 0; s < m_switches.size(); ++s) applyMode(static_cast<int>(s), MeterMode::GR);
}

void TCompressorForm::applyMode(int s, MeterMode mode) {
  if (s < 0 || s >= static_cast<int>(m_switches.size())) return;
  const bool vu = mode == MeterMode::VU10 || mode == MeterMode::VU20;
  // Leaving here, before m_mode and the visibility change, keeps the previous mode whole.
  if (vu && !api) return;
  const TMeterSwitch& sw = m_switches[size_t(s)];
  const char* button = mode == MeterMode::VU10   ? sw.vu10Button
                       : mode == MeterMode::VU20 ? sw.vu20Button
                       : mode == MeterMode::GR   ? sw.grButton
                                                 : sw.offButton;
  m_mode[s] = qobject_cast<QAbstractButton*>(widget(QLatin1String(button)));
  for (const TMeterPlace& place : sw.places) {
    if (QWidget* w = widget(QLatin1String(place.off))) w->setVisible(mode == MeterMode::Off);
    if (QWidget* w = widget(QLatin1String(place.gr))) w->setVisible(mode == MeterMode::GR);
    if (QWidget* w = widget(QLatin1String(place.vu))) w->setVisible(vu);
  }
  if (!vu) return;
  for (const TMeterPlace& place : sw.places) {
    auto* meter = widgetAs<CPixmapMeter>(place.vu);
    if (!meter) continue;
    // The old binding is dropped before the address changes; the meter is then assigned to this
    // unit again under the new address.
    meter->disconnectMemAPI();
    meter->setNamedAddress(translated(mode == MeterMode::VU10 ? place.vu10 : place.vu20));
    (void)api->assignServerChannel(meter, unit);
  }
}

void TCompressorForm::postInitialize(TMemAPIBasic& memAPI) {
  // Compared before the base call, so that an api set there still counts as new.
  const bool fresh = api != &memAPI;
  TEffectEditorForm::postInitialize(memAPI);
  if (!fresh || !api) return;
  for (const TMeterSwitch& sw : m_switches)
    for (const TMeterPlace& place : sw.places)
      if (QWidget* meter = widget(QLatin1String(place.gr))) (void)api->assignServerChannel(meter, unit);
}

void TCompressorForm::effectChanged() {
  TEffectEditorForm::effectChanged();
  if (!api || !mainThreadRunning() || isHidden()) return;
  const long type = api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
  const long utility = api->getIndParam(mem::kEffect, mem::kEffectUtility, unit, 0);
  // Only the low byte of the type is compared, so 0x138 would match an own type of 0x38.
  if ((type & 0xFF) != spec().ownEffectType || utility == 0) return;
  for (size_t s = 0; s < m_switches.size(); ++s) reapply(static_cast<int>(s));
}

// Finds the mode by comparing the remembered button with the switch's widgets; with no button
// remembered, no test matches and the result is Off.
void TCompressorForm::reapply(int s) {
  const TMeterSwitch& sw = m_switches[size_t(s)];
  const QAbstractButton* mode = m_mode[s];
  const auto is = [&](const char* name) { return mode && mode == widget(QLatin1String(name)); };
  if (is(sw.vu10Button))
    applyMode(s, MeterMode::VU10);
  else if (is(sw.vu20Button))
    applyMode(s, MeterMode::VU20);
  else if (is(sw.grButton))
    applyMode(s, MeterMode::GR);
  else
    applyMode(s, MeterMode::Off);
}

}  // namespace compressor
