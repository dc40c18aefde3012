// The reverb editor window and its unit: the binding to the memory API, the unit's notifiers,
// and the window following the unit's effect type and utility flag (greyed, restored or gone),
// also when it learns of a change on another thread.
#include "reverb_editor.h"

#include "effect_change_event.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/form_builder.h>
#include <widgets/text_slider.h>

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace {

using reverbeditor::Role;

constexpr char kTypeAddress[] = "FEkEffect/kEffectType";
constexpr char kUtilityAddress[] = "FEkEffect/kEffectUtility";
constexpr char kRoomSizeAddress[] = "FEkEffect/kEffectParam6";

bool hiddenByHand(const QWidget* w) {
  return w && w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
         w->testAttribute(Qt::WA_WState_Hidden);
}

}  // namespace

QList<CSimpleNotifier*> ReverbEditorWindow::unitNotifiers() const {
  QList<CSimpleNotifier*> list;
  for (const QPointer<CSimpleNotifier>& n : {m_typeNotifier, m_utilityNotifier, m_roomSizeNotifier})
    if (n) list << n.data();
  return list;
}

void ReverbEditorWindow::postInitialize(TMemAPIBasic& api) {
  if (m_api == &api) return;
  // One connection to the API bound last, also when init() let go of the API in between.
  disconnect(m_loadedConnection);
  m_api = &api;
  // A recall on another thread reaches the window as a queued call, which the toolkit drops
  // when the window is gone before it arrives.
  m_loadedConnection =
      connect(m_api.data(), SIGNAL(effectLoaded()), this, SLOT(effectChanged()));
  m_unit = api.selectedEffectUnit();
  // The readouts that show the console's texts read them from the unit's effect display.
  for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows())
    if (auto* readout = qobject_cast<CTextSlider*>(widget(reverbeditor::readoutName(m_kind, row))))
      if (readout->useTableId()) readout->setTableId(0x1000 + 256 * m_unit + row.displaySlot);
  bindNotifiers();
  // The meters follow the unit, whatever bound them before.
  for (Role meter : {Role::kRightMeter, Role::kLeftMeter})
    if (QWidget* m = widget(meter)) (void)api.assignServerChannel(m, m_unit);
  for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows())
    if (auto* readout = qobject_cast<CTextSlider*>(widget(reverbeditor::readoutName(m_kind, row))))
      readout->reloadMemoryAPIValues();
}

void ReverbEditorWindow::bindNotifiers() {
  TMemAPIBasic& api = *m_api;
  if (m_typeNotifier) {
    // Made by an earlier binding: bound to this memory API in its place, never made twice.
    for (CSimpleNotifier* n : unitNotifiers()) (void)api.assignServerChannel(n, m_unit);
    return;
  }
  m_typeNotifier = CSimpleNotifier::Create(api, this, QLatin1String(kTypeAddress), m_unit,
                                           SLOT(effectTypeChanged(int)));
  m_utilityNotifier = CSimpleNotifier::Create(api, this, QLatin1String(kUtilityAddress), m_unit,
                                              SLOT(effectUtilityChanged(int)));
  auto* roomSize = new CSimpleNotifier(this);
  roomSize->setNamedAddress(QLatin1String(kRoomSizeAddress));
  (void)api.assignServerChannel(roomSize, m_unit);
  if (!widgets::connectByName(roomSize, "valueChanged(int)", this, info().roomSizeSlot))
    m_buildProblems << QStringLiteral("room size -> %1").arg(QLatin1String(info().roomSizeSlot));
  m_roomSizeNotifier = roomSize;
}

void ReverbEditorWindow::effectTypeChanged(int) {
  effectChanged();
}

void ReverbEditorWindow::effectUtilityChanged(int) {
  effectChanged();
}

void ReverbEditorWindow::effectChanged() {
  if (!m_api) return;
  if (!mainThreadRunning()) {
    QCoreApplication::postEvent(this, new effectunit::TEffectChangeEvent);
    return;
  }
  if (explicitlyHidden()) return;
  const long type = m_api->getIndParam(mem::kEffect, mem::kEffectType, m_unit, 0);
  const long utility = m_api->getIndParam(mem::kEffect, mem::kEffectUtility, m_unit, 0);
  if ((type & 0xFF) != info().effectType) {
    closeForGood();
    return;
  }
  NS_Utilities::hideShowWidgets(utility == 0, this, false);
}

bool ReverbEditorWindow::explicitlyHidden() const {
  return hiddenByHand(this) || hiddenByHand(qobject_cast<QMdiSubWindow*>(parentWidget()));
}

void ReverbEditorWindow::closeForGood() {
  // The frame of the workspace would stay behind, empty: it goes with the window.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->hide();
    frame->deleteLater();
  }
  NS_Utilities::hideShowWidgets(true, this, true);
}

bool ReverbEditorWindow::event(QEvent* e) {
  if (e->type() == effectunit::effectChangeEventType()) {
    effectChanged();
    return true;
  }
  return QWidget::event(e);
}
