// The generic effect editor bound to a unit: the notifiers it follows, the dial groups and
// special panels shown, labelled and bound from the effect display model, and the changes that
// rebuild it.
#include "generic_editor.h"

#include "generic_form.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/name_lookup.h>
#include <memapi/notifiers.h>

#include <memory/effect_disp.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/radio_button.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QThread>

#include <string>

namespace {

constexpr int kSlots = 132;  // display slots 0-131
constexpr int kUsable = 1;   // kEffectUtility of a unit that works
constexpr char kNone[] = "None";
constexpr char kUnitAddress[] = "00kBackupKeySelect/kKeySelectEffUnit";

// The label of a slot whose parameter the effect display model cannot name.
constexpr char kNoName[] = "DOH";

// The special panels and the display slots that show them: the last slot of a panel decides.
struct SlotPanel {
  int first, last;
  const char* panel;
};
constexpr SlotPanel kSlotPanels[] = {
    {64, 64, "mixBalanceGroup"}, {65, 65, "bypassButton"}, {66, 66, "tempoGroup"},
    {69, 71, "plyRecGroup"},     {73, 78, "rev51Group"},   {79, 80, "triggerGroup"},
    {81, 83, "soloGroup"},       {84, 84, "GR"},           {85, 85, "GR_51"},
    {86, 88, "PellixGroup"},     {107, 108, "FRotGroup"},
};

// The widgets bound to the unit in view at every build, in order (the notifiers follow).
constexpr const char* kUnitWidgets[] = {
    "bypassButton", "tempoMIDIClockButton", "soloGroup",   "GR_51", "radioInOutMeterGroup",
    "plyRecGroup",  "largeMeter",           "smallMeter",  "GR",
};
constexpr const char* kUnitWidgetsAfterNotifiers[] = {
    "PellixGroup", "FlatButton", "FRotGroup", "posSurround", "erSurround", "revSurround",
};

// Sets a flag for its lifetime and clears it on every way out.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
  ~ScopedFlag() { m_flag = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& m_flag;
};

}  // namespace

int genericEditor::unitType(int unit) const {
  return m_api ? int(m_api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0)) : -1;
}

CSimpleNotifier* genericEditor::notifier(CSimpleNotifier*& slot, const char* address,
                                         const char* method) {
  if (!slot) slot = CSimpleNotifier::Create(*m_api, this, QLatin1String(address), 0, method);
  return slot;
}

void genericEditor::connectToMemAPI() {
  if (m_slave) {
    // An extra view keeps its unit: its buttons switch only this window.
    for (int n = 1; n <= 4; ++n) {
      if (auto* button = widgetAs<CRadioButton>(QStringLiteral("hlvn_effect_%1").arg(n))) {
        button->setNamedAddress(QString());
        button->disconnectMemAPI();
        // Off, whatever the console's unit put on while the key was bound to it.
        button->setChecked(false);
      }
    }
    if (auto* first = widgetAs<CRadioButton>("hlvn_effect_1")) first->setChecked(true);
    if (m_unitGroup)
      connect(m_unitGroup, &QButtonGroup::idClicked, this, &genericEditor::handle_radioButtonGroup,
              Qt::UniqueConnection);
  } else {
    // A recall on another thread reaches the window as a queued call, which the toolkit drops
    // when the window is gone before it arrives.
    disconnect(m_api, SIGNAL(effectLoaded(int)), this, SLOT(effectLoaded(int)));
    connect(m_api, SIGNAL(effectLoaded(int)), this, SLOT(effectLoaded(int)));
    m_unitNotifier = CSimpleNotifier::Create(*m_api, this, QLatin1String(kUnitAddress), 0,
                                             SLOT(handle_unitChange(int)));
  }
  if (CSimpleNotifier* fs = m_api->fsNotifier())
    connect(fs, &CSimpleNotifier::valueChanged, this, &genericEditor::handle_sampleFreqChanged,
            Qt::UniqueConnection);
  notifier(m_utilityNotifier, "FEkEffect/kEffectUtility", SLOT(handle_utilityChanged(int)));
  notifier(m_typeNotifier, "FEkEffect/kEffectType", SLOT(handle_effectTypeChanged(int)));
  notifier(m_roomSizeNotifier, "FEkEffect/kEffectParam6", SLOT(handle_ZenthraRSizeChanged(int)));
  notifier(m_freezeTimerNotifier, "FEkBackupEffect/kEffectRecTimer",
           SLOT(handle_FrzPrgBarChanged(int)));
  notifier(m_meterPositionNotifier, "FEkBackupEffect/kEffectMeterPos",
           SLOT(handle_FxMeterInOutChanged(int)));
  notifier(m_surroundModeNotifier, "00kSceneSurroundMode/kSurroundMode",
           SLOT(handle_FxMeterInOutChanged(int)));
}

void genericEditor::buildUI(int unit) {
  if (m_building) {
    // A notifier bound by the build under way reports the unit's values, which the build reads
    // after binding it: only a request for another unit is left for afterwards.
    m_rebuildUnit = unit;
    return;
  }
  m_rebuildUnit = -1;
  {
    const ScopedFlag building(m_building);
    if (!bindAndBuild(unit)) return;
  }
  const int again = m_rebuildUnit;
  if (again < 0) return;
  const int wanted = m_unitNotifier ? m_api->selectedEffectUnit() : again;
  if (wanted == m_currentUnit) return;
  const ScopedFlag building(m_building);
  (void)bindAndBuild(again);
}

bool genericEditor::bindAndBuild(int unit) {
  if (!m_api) {
    auto* first = dynamic_cast<TMemProxy*>(widget(QStringLiteral("effect_1")));
    if (!first || !first->memAPI()) return false;
    m_api = first->memAPI();
    connectToMemAPI();
  }
  ++m_buildCount;
  m_currentUnit = m_unitNotifier ? m_api->selectedEffectUnit() : unit;

  // Every widget and notifier of the unit is bound before anything of the unit is read, so that
  // a change after the reading is reported.
  for (const char* name : kUnitWidgets)
    if (QWidget* w = widget(QLatin1String(name))) (void)m_api->assignServerChannel(w, m_currentUnit);
  for (CSimpleNotifier* n : {m_utilityNotifier, m_typeNotifier, m_roomSizeNotifier,
                             m_freezeTimerNotifier, m_meterPositionNotifier})
    if (n) (void)m_api->assignServerChannel(n, m_currentUnit);
  for (const char* name : kUnitWidgetsAfterNotifiers)
    if (QWidget* w = widget(QLatin1String(name))) (void)m_api->assignServerChannel(w, m_currentUnit);
  updateUnitStatus(m_currentUnit);

  buildTitle(m_currentUnit);
  buildParamControllers(m_currentUnit);
  buildMeter(m_currentUnit);
  updateLibraryButton();

  setFrzPrgBarMax(int(m_api->getIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0)));
  handle_FrzPrgBarChanged(0);
  handle_FxMeterInOutChanged(0);
  return true;
}

void genericEditor::getEffectParamString(int slot, QString& group, QString& label,
                                         QString& value) {
  group = label = value = QLatin1String(kNone);
  const bool numbered = (slot >= 0 && slot <= 63) || (slot >= 89 && slot <= 106) ||
                        (slot >= 109 && slot < kSlots);
  if (numbered) {
    group = QStringLiteral("dialGroup_%1").arg(slot + 1);
    label = QStringLiteral("textLabel_%1").arg(slot + 1);
    value = QStringLiteral("valueLabel_%1").arg(slot + 1);
    return;
  }
  for (const SlotPanel& p : kSlotPanels) {
    if (slot < p.first || slot > p.last) continue;
    group = QLatin1String(p.panel);
    if (slot == mem::kFxPosMixBal) value = QStringLiteral("mixBalanceLabel");
    if (slot == mem::kFxPosBpm) value = QStringLiteral("tempoBPMLabel");
    return;
  }
}

void genericEditor::setConnection(TMemAPIBasic& api, TMemProxy& proxy, const QString& address) {
  if (proxy.isBound()) proxy.disconnectMemAPI();
  proxy.setNamedAddress(address);
  proxy.assignServer(&api, -1);
  proxy.process(nullptr, TMemProxyBasic::kRefresh, 0);
}

void genericEditor::buildParamControllers(int unit) {
  const QString prefix = QStringLiteral("0%1").arg(unit);
  if (m_api) {
    const int type = unitType(unit);
    QString groupName, labelName, valueName;
    for (int slot = 0; slot < kSlots; ++slot) {
      getEffectParamString(slot, groupName, labelName, valueName);
      auto* group = qobject_cast<QFrame*>(widget(groupName));
      if (!group) continue;
      mem::FX_MEMAPI_ADR address{};
      int companion = 0;
      const bool mapped =
          type >= 0 && mem::cnvFxDispToAdrOfs(type, slot, &address, &companion) == mem::kFxPosBound;
      if (!mapped) companion = 0;
      if (m_api->isHiddenFxParam(unit, slot)) {
        group->hide();
        continue;
      }
      if (auto* label = qobject_cast<QLabel*>(widget(labelName))) {
        mem::FX_PRMINFO info;
        if (mapped &&
            m_api->getFxParam(info, address.element, address.param, unit, mem::kFxInfoName))
          label->setText(QString::fromLatin1(info.name, int(qstrnlen(info.name, sizeof info.name)))
                             .simplified());
        else
          label->setText(QLatin1String(kNoName));
      }
      CDial* dial = group->findChild<CDial*>();
      if (mapped) {
        memapi::NS_LookupUtility::element_s record;
        std::string element, param;
        if (m_api->getLibBaseInfo(address.element, address.param, record))
          (void)memapi::NS_LookupUtility::reverselookup(record, element, param);
        const QString named = prefix + QString::fromStdString(element) + QLatin1Char('/') +
                              QString::fromStdString(param);
        if (dial) {
          dial->setTableId(0x1000 + 256 * unit + slot);
          dial->setSubAddressOffset(companion);
          setConnection(*m_api, *dial, named);
          dial->emitValueChanges(false);
        }
      }
      group->setVisible(m_unitUsable);
    }
  }
  if (QWidget* mix = widget(QStringLiteral("mix_bypass"))) mix->setVisible(m_unitUsable);
}

void genericEditor::updateUnitStatus(int unit) {
  m_unitUsable = !m_api || m_api->getIndParam(mem::kEffect, mem::kEffectUtility, unit, 0) == kUsable;
}

void genericEditor::effectLoaded(int) {
  if (thread() == QThread::currentThread()) {
    buildUI(m_currentUnit);
    return;
  }
  QCoreApplication::postEvent(this, new effectunit::TEffectChangeEvent);
}

void genericEditor::handle_utilityChanged(int) {
  buildUI(m_currentUnit);
}

void genericEditor::handle_effectTypeChanged(int) {
  buildUI(m_currentUnit);
}

void genericEditor::handle_sampleFreqChanged(int fs) {
  if (!m_api) return;
  const int type = unitType(m_currentUnit);
  setFrzPrgBarMax(fs);
  m_api->clipFreezeSamples(m_currentUnit);
  for (int n = 1; n <= generic::kDialGroups; ++n) {
    auto* group = widgetAs<QFrame>(QStringLiteral("dialGroup_%1").arg(n));
    mem::FX_MEMAPI_ADR address{};
    if (!group || type < 0 || mem::cnvFxDispToAdrOfs(type, n - 1, &address, nullptr) != mem::kFxPosBound)
      continue;
    if (CDial* dial = group->findChild<CDial*>()) dial->reloadMemoryAPIValues();
  }
}
