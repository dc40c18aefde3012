// The generic effect editor's keys and special controls: the effect-key messages of the freeze
// and auto-pan keys, the freeze progress bar, tap tempo, the refresh of a reverb's first dial
// when its room size changes, and the vintage EQ model's flat key.
#include "generic_editor.h"

#include "unit_rules.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/sysex_messages.h>

#include <memory/effect_disp.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFrame>
#include <QProgressBar>

#include <algorithm>
#include <vector>

namespace {

constexpr int kTypeZenthraHall = 58;  // "ZENTHRA HALL" to "ZENTHRA PLATE": 58-60
constexpr int kTypeZenthraPlate = 60;
constexpr int kTypePellix = 56;  // the vintage EQ model

qint64 steadyMilliseconds() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

genericEditor::TapClock& tapClock() {
  static genericEditor::TapClock clock = steadyMilliseconds;
  return clock;
}

}  // namespace

void genericEditor::setTapClock(TapClock clock) {
  tapClock() = clock ? std::move(clock) : TapClock(steadyMilliseconds);
}

// ---- Effect keys ------------------------------------------------------------------------------

void genericEditor::sendEffectKey(int key, bool pressed) {
  if (!m_api) return;
  const memapi::SysexMessage message = memapi::buildEffectKeyMessage(
      static_cast<uint8_t>(m_api->midiCommunicationChannel()), static_cast<uint8_t>(key), pressed,
      m_currentUnit);
  // Offline or without a transport the key goes nowhere; nothing else depends on it.
  (void)m_api->writeMessage(message.data(), message.size());
}

void genericEditor::FreezePlayPressEvent() {
  sendEffectKey(memapi::kEffectKeyFreezePlay, true);
}

void genericEditor::FreezePlayReleaseEvent() {
  sendEffectKey(memapi::kEffectKeyFreezePlay, false);
}

void genericEditor::FreezeRecEvent() {
  sendEffectKey(memapi::kEffectKeyFreezeRecord, true);
}

void genericEditor::AutoPanTriggerEvent() {
  sendEffectKey(memapi::kEffectKeyAutoPanTrigger, true);
}

void genericEditor::AutoPanResetEvent() {
  sendEffectKey(memapi::kEffectKeyAutoPanReset, true);
}

// ---- Freeze progress ----------------------------------------------------------------------------

void genericEditor::setFrzPrgBarMax(int fs) {
  m_freezeMaximum = generic::freezeMaximum(fs);
  if (auto* bar = widgetAs<QProgressBar>("FrzprogressBar")) bar->setMaximum(m_freezeMaximum);
}

void genericEditor::handle_FrzPrgBarChanged(int) {
  auto* bar = widgetAs<QProgressBar>("FrzprogressBar");
  if (!bar || !m_api) return;
  const long progress =
      m_api->getIndParam(mem::kBackupEffect, mem::kEffectRecTimer, m_currentUnit, 0);
  bar->setMaximum(m_freezeMaximum);
  // A timer beyond the bar (recorded at a higher rate) fills it.
  bar->setValue(int(std::clamp(progress, 0L, long(m_freezeMaximum))));
}

// ---- Tap tempo --------------------------------------------------------------------------------

void genericEditor::tapTime() {
  const qint64 now = tapClock()();
  const qint64 ms = m_lastTap < 0 ? 0 : now - m_lastTap;
  m_lastTap = now;
  if (const std::optional<int> bpm = generic::tapTempoBPM(ms, kTapTempoMaxGap))
    Q_EMIT elapsedBPM(*bpm);
}

// ---- Reverb room size -------------------------------------------------------------------------

void genericEditor::handle_ZenthraRSizeChanged(int) {
  const int type = unitType(m_currentUnit);
  if (type < kTypeZenthraHall || type > kTypeZenthraPlate) return;
  auto* group = widgetAs<QFrame>("dialGroup_1");
  mem::FX_MEMAPI_ADR address{};
  if (!group || mem::cnvFxDispToAdrOfs(type, 0, &address, nullptr) != mem::kFxPosBound) return;
  if (CDial* dial = group->findChild<CDial*>()) {
    // Its value text's scale depends on the room size.
    dial->process(nullptr, TMemProxyBasic::kRefresh, 0);
    dial->emitValueChanges(false);
  }
}

// ---- Vintage EQ flat ----------------------------------------------------------------------------

void genericEditor::handle_PellixdoFlat() {
  if (!m_api || unitType(m_currentUnit) != kTypePellix) return;
  // The dials of the eight parameters the key may write, saved as one undo step.
  static constexpr int kFlatGroups[] = {3, 7, 11, 15, 19, 23, 20, 24};
  std::vector<TMemProxy*> dials;
  for (int n : kFlatGroups) {
    QWidget* group = widget(QStringLiteral("dialGroup_%1").arg(n));
    if (CDial* dial = group ? group->findChild<CDial*>() : nullptr) dials.push_back(dial);
  }
  if (QBuffer* entry = TMemAPIBasic::save4undo(dials.data(), int(dials.size()), 0))
    (void)m_api->pushUndoObject(entry, true, true, false);

  const int unit = m_currentUnit;
  const auto write = [&](int param, long value) {
    (void)m_api->setIndParam(mem::kEffect, param, unit, value, m_api->dirtyAllFlags(),
                             kPostToConsole);
  };
  const auto read = [&](int param) { return m_api->getIndParam(mem::kEffect, param, unit, 0); };
  // kEffectParam4 and kEffectParam24 go to 0 where kEffectParam1 and kEffectParam21 read below 2.
  if (read(mem::kEffectParam1) < 2) write(mem::kEffectParam4, 0);
  if (read(mem::kEffectParam21) < 2) write(mem::kEffectParam24, 0);
  for (int param : {mem::kEffectParam3, mem::kEffectParam7, mem::kEffectParam11,
                    mem::kEffectParam15, mem::kEffectParam19, mem::kEffectParam23})
    write(param, m_api->getIndParamDefault(mem::kEffect, param, unit));
}
