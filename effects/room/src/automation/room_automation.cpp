// The room effect's time-code automation: see room_automation.h.
#include "room_automation.h"

#include <effectcontrols/automation_widgets.h>
#include <effectcontrols/current_time.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/on_off_button_images.h>

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/form_builder.h>

#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace room {

namespace at = effectcontrols::automation_time;

namespace {

// The unit's parameters (kEffectParamN).
constexpr int kEndParam = 21;
// Both keys are stored as frame counts from the start, not as times of day, so moving the start
// moves their shown times along with it.
constexpr int kKey1Param = 22;
constexpr int kKey2Param = 23;
constexpr int kAssignParam = 19;
// The start is split over two parameters, and its high part also carries the trigger flag. Code
// that reads or writes one of them has to keep the other part and the flag in mind.
constexpr int kStartHighParam = 28;
constexpr int kStartLowParam = 29;
constexpr int kStartPositionParam = 30;
constexpr int kKey1PositionParam = 31;
constexpr int kKey2PositionParam = 32;
// A coordinate's count: a position is left-right × 127 + front-rear.
constexpr int kCoordinates = 127;
// The start's high part without the trigger flag, and the flag in it.
constexpr long kHighTimeMask = 0x1fff;
// The bit just above kHighTimeMask, so time and flag can be masked apart and joined again without
// touching each other.
constexpr long kHighTriggerBit = 0x2000;
// Anything above this is limited to the latest start.
constexpr at::Ticks kRoomStartCeiling = 51839999;
// With the time reference at this value the capture keys are disabled, even when online.
constexpr int kNoCaptureReference = 2;

// Parameter numbers count from 1 and their indices follow each other, so parameter 22 is
// kEffectParam1 + 21.
constexpr int paramIndex(int n) {
  return mem::kEffectParam1 + n - 1;
}

// A 64-bit total brought into what a parameter write carries; the model's range does the rest.
long toParamValue(std::int64_t v) {
  // long has 32 bits on some platforms, where a plain cast of a larger total could come out with
  // the wrong sign. Clamping keeps it at the nearest end instead.
  return long(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()));
}

// The button's object name and the start of its picture names; automationChanged() adds the ending
// for the present state.
struct TCaptureKey {
  const char* button;
  const char* stem;
};
const TCaptureKey kCaptureKeys[] = {{"StartCapture", "rmer_psw_tcs_"},
                                    {"Key1Capture", "rmer_psw_tc1_"},
                                    {"Key2Capture", "rmer_psw_tc2_"},
                                    {"EndCapture", "rmer_psw_tce_"}};

}  // namespace

// The form is the QObject parent and so owns this object. Until postInitialize() sets api, the
// slots that need the memory return without doing anything.
CRoomERAutomation::CRoomERAutomation(QWidget& form) : QObject(&form), m_form(form) {}

CRoomERAutomation::~CRoomERAutomation() = default;

QWidget* CRoomERAutomation::child(const QString& name) const {
  return m_form.findChild<QWidget*>(name);
}

// A field that is missing or of another class counts as 0, so a time can still be put together
// from the rest.
int CRoomERAutomation::fieldValue(const QString& name) const {
  const auto* edit = qobject_cast<const CEditSlider*>(child(name));
  return edit ? edit->value() : 0;
}

// A changed field can come back through the valueChanged(int) slots wired in connectWidgets().
// Code that shows stored values therefore holds busy around this call, while the position resets
// leave it free so that the default gets stored.
void CRoomERAutomation::setField(const QString& name, std::int64_t value) {
  if (auto* edit = qobject_cast<CEditSlider*>(child(name))) edit->setValue(int(value));
}

long CRoomERAutomation::param(int n) const {
  if (!api) return 0;
  return api->getIndParam(mem::kEffect, paramIndex(n), unit, 0);
}

// The value is clamped to 32 bits, marked dirty for all and posted to the console. The model may
// still limit it further, so callers that depend on the exact value read it back.
void CRoomERAutomation::setParam(int n, std::int64_t value) {
  if (!api) return;
  (void)api->setIndParam(mem::kEffect, paramIndex(n), unit, toParamValue(value),
                         api->dirtyAllFlags(), kPostToConsole);
}

// Read from the setup on each call and not kept, so every conversion uses the rate in force at
// that moment.
at::FrameRate CRoomERAutomation::frameRate() const {
  return at::frameRateOfSetting(
      api ? int(api->getIndParam(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 0)) : 0);
}

int CRoomERAutomation::getTimeRefFrames() const {
  return frameRate().fps;
}

// The trigger flag is masked off first, since it would otherwise count as a very late time. The
// start is stored in ticks and the keys and end in frames, so this is the common base for the
// other rows.
int CRoomERAutomation::getStartFrame() const {
  if (!api) return 0;
  const at::Ticks ticks = at::joinHalves(param(kStartHighParam) & kHighTimeMask, param(kStartLowParam));
  return int(at::frameOfTicks(ticks, frameRate()));
}

// ---- Positions --------------------------------------------------------------------------------

void CRoomERAutomation::showPosition(const char* row, int value) {
  // Without the guard, setting the left-right field could store the new left-right together with
  // the old front-rear. The rollback restores the earlier value of busy, not plain false, so
  // guards can be nested. Example: 8064 shows as 63 and 63, since 63 × 127 + 63 = 8064.
  QScopedValueRollback<bool> guard(busy, true);
  setField(QLatin1String(row) + QLatin1String("LR"), value / kCoordinates);
  setField(QLatin1String(row) + QLatin1String("FR"), value % kCoordinates);
}

void CRoomERAutomation::storePosition(const char* row, int n) {
  if (!api || busy) return;
  // The reverse of showPosition(): both fields are read again whichever of them changed, because
  // one parameter holds the pair.
  setParam(n, std::int64_t(fieldValue(QLatin1String(row) + QLatin1String("LR"))) * kCoordinates +
                  fieldValue(QLatin1String(row) + QLatin1String("FR")));
}

void CRoomERAutomation::startPositionChanged(int value) { showPosition("Start", value); }
void CRoomERAutomation::key1PositionChanged(int value) { showPosition("Key1", value); }
void CRoomERAutomation::key2PositionChanged(int value) { showPosition("Key2", value); }
void CRoomERAutomation::updateStartPosition() { storePosition("Start", kStartPositionParam); }
void CRoomERAutomation::updateKey1Position() { storePosition("Key1", kKey1PositionParam); }
void CRoomERAutomation::updateKey2Position() { storePosition("Key2", kKey2PositionParam); }
// These resets set just the field, without busy, and leave it to the field's change signal to
// store the pair. The other axis keeps its value.
void CRoomERAutomation::reset2DefaultsStartLR() { setField(QStringLiteral("StartLR"), kStartDefault[0]); }
void CRoomERAutomation::reset2DefaultsStartFR() { setField(QStringLiteral("StartFR"), kStartDefault[1]); }
void CRoomERAutomation::reset2DefaultsKey1LR() { setField(QStringLiteral("Key1LR"), kKey1Default[0]); }
void CRoomERAutomation::reset2DefaultsKey1FR() { setField(QStringLiteral("Key1FR"), kKey1Default[1]); }
void CRoomERAutomation::reset2DefaultsKey2LR() { setField(QStringLiteral("Key2LR"), kKey2Default[0]); }
void CRoomERAutomation::reset2DefaultsKey2FR() { setField(QStringLiteral("Key2FR"), kKey2Default[1]); }

// ---- The start ---------------------------------------------------------------------------------

void CRoomERAutomation::startTimeOrTriggerChanged() {
  if (!api || busy) return;
  // Joined with the flag still in it, so the button and the time fields are filled from the same
  // reading.
  const at::Ticks v = at::joinHalves(param(kStartHighParam), param(kStartLowParam));
  {
    // Four fields are set one after another. Without busy, each could store a time made of new and
    // old parts.
    QScopedValueRollback<bool> guard(busy, true);
    if (auto* trigger = qobject_cast<COnOffButtonImages*>(child(QStringLiteral("TCTrig"))))
      trigger->setChecked((v & at::kTriggerFlag) != 0);
    const at::TimeFields f = at::fieldsOfTicks(v & at::kTimeMask, frameRate());
    setField(QStringLiteral("StartF"), f.frames);
    setField(QStringLiteral("StartS"), f.seconds);
    setField(QStringLiteral("StartM"), f.minutes);
    setField(QStringLiteral("StartH"), f.hours);
  }
  // The keys and the end are shown relative to the start, so they are refilled too, each row
  // calling the next. It must come after the guard's block, because key1TimeChanged() returns at
  // once while busy is set.
  key1TimeChanged();
}

void CRoomERAutomation::storeStart(Ticks t) {
  // Limited to 0 … 23:59:59 and the last frame, before the trigger flag is set: a larger total
  // would otherwise reach the flag or wrap.
  if (t < 0)
    t = 0;
  else if (t > kRoomStartCeiling)
    t = at::latestRoomStart(frameRate());
  // The flag comes from the button and not from the stored value, because a click on the button
  // itself also ends up here through updateStartTimeOrTrigger().
  const auto* trigger = qobject_cast<const COnOffButtonImages*>(child(QStringLiteral("TCTrig")));
  if (trigger && trigger->isOn()) t |= at::kTriggerFlag;
  const at::Halves h = at::splitHalves(t);
  {
    // The start is whole again only after both writes. Busy keeps a notifier of the first half
    // from showing a new low part joined to an old high part.
    QScopedValueRollback<bool> guard(busy, true);
    setParam(kStartLowParam, h.low);
    setParam(kStartHighParam, h.high);
  }
  // Any notifier that came during the writes was ignored, so the rows are refilled here, from what
  // the model actually stored.
  startTimeOrTriggerChanged();
}

// Serves the four time fields and the trigger button alike: either change writes time and flag
// together.
void CRoomERAutomation::updateStartTimeOrTrigger() {
  if (!api || busy) return;
  const at::TimeFields f{fieldValue(QStringLiteral("StartH")), fieldValue(QStringLiteral("StartM")),
                         fieldValue(QStringLiteral("StartS")), fieldValue(QStringLiteral("StartF"))};
  storeStart(at::ticksOf(f, frameRate()));
}

void CRoomERAutomation::captureStartTime() {
  if (!api || busy) return;
  // Uses the time code shown last, and goes through storeStart() so that a captured time gets the
  // same limits and keeps the button's trigger.
  storeStart(at::ticksOf(m_current, frameRate()));
}

void CRoomERAutomation::reset2DefaultsStartTime() {
  if (!api) return;
  const long lowDefault = api->getIndParamDefault(mem::kEffect, paramIndex(kStartLowParam), unit);
  const long highDefault = api->getIndParamDefault(mem::kEffect, paramIndex(kStartHighParam), unit);
  {
    QScopedValueRollback<bool> guard(busy, true);
    setParam(kStartLowParam, lowDefault);
    // Resets the time but keeps the trigger as it is stored now: a stored 0x2005 with a default of
    // 0 becomes 0x2000.
    setParam(kStartHighParam, (highDefault & kHighTimeMask) | (param(kStartHighParam) & kHighTriggerBit));
  }
  startTimeOrTriggerChanged();
}

// ---- Keys and end -------------------------------------------------------------------------------

std::int64_t CRoomERAutomation::rowFrames(const char* row) const {
  // The field names are put together from the row, as in "Key1H", so they must match the object
  // names in the form.
  const QString r = QLatin1String(row);
  const at::TimeFields f{fieldValue(r + QLatin1String("H")), fieldValue(r + QLatin1String("M")),
                         fieldValue(r + QLatin1String("S")), fieldValue(r + QLatin1String("F"))};
  return at::framesOf(f, frameRate());
}

std::int64_t CRoomERAutomation::deltaFrames(const char* row) const {
  // A delta row has minutes, seconds and frames but no hours field.
  const QString r = QLatin1String(row) + QLatin1String("Delta");
  return at::deltaFramesOf(fieldValue(r + QLatin1String("M")), fieldValue(r + QLatin1String("S")),
                           fieldValue(r + QLatin1String("F")), frameRate());
}

// Expects busy to be held by the caller, as the row is inconsistent until the last field is set.
void CRoomERAutomation::showFrames(const char* row, std::int64_t frames) {
  const QString r = QLatin1String(row);
  const at::TimeFields f = at::fieldsOfFrames(frames, frameRate());
  setField(r + QLatin1String("F"), f.frames);
  setField(r + QLatin1String("S"), f.seconds);
  setField(r + QLatin1String("M"), f.minutes);
  setField(r + QLatin1String("H"), f.hours);
}

void CRoomERAutomation::showDelta(const char* row, std::int64_t frames) {
  const QString r = QLatin1String(row) + QLatin1String("Delta");
  const at::TimeFields f = at::fieldsOfFrames(frames, frameRate());
  setField(r + QLatin1String("F"), f.frames);
  setField(r + QLatin1String("S"), f.seconds);
  setField(r + QLatin1String("M"), f.minutes);
}

void CRoomERAutomation::storeFrameParam(int n, std::int64_t value,
                                        void (CRoomERAutomation::*refill)()) {
  // Not under busy: the parameter's notifier refills the fields; a value the model did not
  // take as written is shown as stored.
  setParam(n, value);
  // Compares with the clamped value, the one that was really written. If a key typed 10 frames
  // before the start gives -10 and the model keeps 0, the fields still show the typed time, and
  // this refill puts them back to the stored one.
  if (param(n) != toParamValue(value)) (this->*refill)();
}

void CRoomERAutomation::resetFrameParam(int n, void (CRoomERAutomation::*refill)()) {
  if (!api) return;
  const long old = param(n);
  setParam(n, api->getIndParamDefault(mem::kEffect, paramIndex(n), unit));
  // If the parameter already had its default, the fields show it and nothing needs refilling.
  if (param(n) != old) (this->*refill)();
}

void CRoomERAutomation::key1TimeChanged() {
  if (!api || busy) return;
  {
    QScopedValueRollback<bool> guard(busy, true);
    const long key1 = param(kKey1Param);
    // With the start at frame 100 and key 1 at 25, the row shows frame 125 and the delta 25.
    showFrames("Key1", std::int64_t(getStartFrame()) + key1);
    showDelta("Key1", key1);
  }
  // The delta of key 2 is measured from key 1, so it changes with it even when key 2 itself stays.
  // Called after the guard's block for the same reason as in startTimeOrTriggerChanged().
  key2TimeChanged();
}

void CRoomERAutomation::updateKey1Time() {
  if (!api || busy) return;
  // Back from a time of day to the stored distance: frame 125 less a start at 100 gives 25. A time
  // before the start gives a negative value, which is left to the model's range.
  storeFrameParam(kKey1Param, rowFrames("Key1") - getStartFrame(), &CRoomERAutomation::key1TimeChanged);
}

void CRoomERAutomation::updateKey1DeltaTime() {
  if (!api || busy) return;
  // Key 1 is counted from the start, so its delta is the stored value as it stands.
  storeFrameParam(kKey1Param, deltaFrames("Key1"), &CRoomERAutomation::key1TimeChanged);
}

void CRoomERAutomation::captureKey1Time() {
  if (!api || busy) return;
  storeFrameParam(kKey1Param, at::framesOf(m_current, frameRate()) - getStartFrame(),
                  &CRoomERAutomation::key1TimeChanged);
}

void CRoomERAutomation::reset2DefaultsKey1Time() {
  resetFrameParam(kKey1Param, &CRoomERAutomation::key1TimeChanged);
}

void CRoomERAutomation::key2TimeChanged() {
  if (!api || busy) return;
  {
    QScopedValueRollback<bool> guard(busy, true);
    const long key2 = param(kKey2Param);
    showFrames("Key2", std::int64_t(getStartFrame()) + key2);
    // Stored from the start but shown from key 1: with the start at 100, key 1 at 25 and key 2 at
    // 60, the row shows frame 160 and the delta 35.
    showDelta("Key2", std::int64_t(key2) - param(kKey1Param));
  }
  endTimeChanged();
}

void CRoomERAutomation::updateKey2Time() {
  if (!api || busy) return;
  storeFrameParam(kKey2Param, rowFrames("Key2") - getStartFrame(), &CRoomERAutomation::key2TimeChanged);
}

void CRoomERAutomation::updateKey2DeltaTime() {
  if (!api || busy) return;
  // Turns the distance from key 1 back into one from the start: 35 + 25 = 60.
  storeFrameParam(kKey2Param, deltaFrames("Key2") + param(kKey1Param),
                  &CRoomERAutomation::key2TimeChanged);
}

void CRoomERAutomation::captureKey2Time() {
  if (!api || busy) return;
  // Capturing sets the distance from the start, as typing into the time row does; key 1 plays no
  // part in it.
  storeFrameParam(kKey2Param, at::framesOf(m_current, frameRate()) - getStartFrame(),
                  &CRoomERAutomation::key2TimeChanged);
}

void CRoomERAutomation::reset2DefaultsKey2Time() {
  resetFrameParam(kKey2Param, &CRoomERAutomation::key2TimeChanged);
}

void CRoomERAutomation::endTimeChanged() {
  if (!api || busy) return;
  // This is the last row of the chain, with nothing to call afterwards, so the guard can cover the
  // whole method.
  QScopedValueRollback<bool> guard(busy, true);
  const long end = param(kEndParam);
  // The end is stored one frame lower than it is shown. With the start at 100, key 2 at 60 and the
  // end at 99, the row shows frame 200 and the delta 40. The three methods that store the end take
  // this 1 off again.
  showFrames("End", std::int64_t(getStartFrame()) + end + 1);
  showDelta("End", std::int64_t(end) - param(kKey2Param) + 1);
}

void CRoomERAutomation::updateEndTime() {
  if (!api || busy) return;
  // Frame 200 less the start at 100 and less 1 gives 99, the reverse of endTimeChanged().
  storeFrameParam(kEndParam, rowFrames("End") - getStartFrame() - 1, &CRoomERAutomation::endTimeChanged);
}

void CRoomERAutomation::updateEndDeltaTime() {
  if (!api || busy) return;
  // A delta of 40 gives 39, and with key 2 at 60 the end is stored as 99. A delta of 0 gives -1,
  // which would put the end before key 2.
  const std::int64_t d = deltaFrames("End") - 1;
  if (d < 0) {
    // The end is put on key 2, the shortest length, which shows as a delta of 1. The refill is
    // called directly because the parameter may already have had this value while the field still
    // shows the typed 0.
    setParam(kEndParam, param(kKey2Param));
    endTimeChanged();
    return;
  }
  storeFrameParam(kEndParam, d + param(kKey2Param), &CRoomERAutomation::endTimeChanged);
}

void CRoomERAutomation::captureEndTime() {
  if (!api || busy) return;
  // The captured frame becomes the shown end, so the stored value is one less, as for a typed
  // time.
  storeFrameParam(kEndParam, at::framesOf(m_current, frameRate()) - getStartFrame() - 1,
                  &CRoomERAutomation::endTimeChanged);
}

void CRoomERAutomation::reset2DefaultsEndTime() {
  resetFrameParam(kEndParam, &CRoomERAutomation::endTimeChanged);
}

// A new frame rate changes how times are split into fields but not the stored parameters. Their
// own notifiers stay quiet, so the rows have to be refilled from here.
void CRoomERAutomation::timeRefFramesChanged() {
  startTimeOrTriggerChanged();
  key1TimeChanged();
  key2TimeChanged();
  endTimeChanged();
}

// ---- Capture keys, surround, time code --------------------------------------------------------

void CRoomERAutomation::automationChanged() {
  if (!api) return;
  // Capturing needs both online states and a time reference other than kNoCaptureReference. Losing
  // any one of them greys all four keys.
  const bool enabled =
      api->online() && api->hardOnline() &&
      api->getIndParam(mem::kSetupTimeReference, mem::kTimeReference, 0, 0) != kNoCaptureReference;
  // The trajectory the keys capture for: source, off or listener; any other value (which names
  // no picture) is shown as off.
  const long assign = param(kAssignParam);
  const char* suffix = assign == 0 ? "src" : assign == 2 ? "lis" : "mon";
  const QString prefix = QLatin1String(kImagePrefix);
  for (const TCaptureKey& key : kCaptureKeys) {
    auto* button = qobject_cast<COnOffButtonImages*>(child(QLatin1String(key.button)));
    if (!button) continue;
    const QString stem = QLatin1String(key.stem);
    // The pictures for the three assignments have two sub-images, such as "rmer_psw_tc1_src.png",
    // and the disabled one has a single sub-image. The count therefore has to change together with
    // the picture.
    if (enabled) {
      button->setnSubImages(2);
      button->setImage(NS_Utilities::loadPixmap(stem + QLatin1String(suffix) + QLatin1String(".png"), &prefix));
      button->setEnabled(true);
    } else {
      button->setEnabled(false);
      button->setImage(NS_Utilities::loadPixmap(stem + QLatin1String("dis.png"), &prefix));
      button->setnSubImages(1);
    }
  }
}

void CRoomERAutomation::surroundModeChanged() {
  if (!api) return;
  effectcontrols::showSurroundMode(*api, m_form);
}

void CRoomERAutomation::currentTimeChanged(int value) {
  // The time returned is kept in m_current for the four capture slots, so a capture takes the time
  // the user sees.
  m_current = effectcontrols::showTimeCode(value, m_form);
}

// ---- Wiring -------------------------------------------------------------------------------------

QStringList CRoomERAutomation::connectWidgets() {
  QStringList problems;
  // Signals and slots are matched by their text at run time, so renaming a slot means changing it
  // here too. A failed connection adds a line to the list and the rest are still wired.
  auto wire = [&](const QString& name, const char* signal, const char* slot) {
    if (!widgets::connectByName(child(name), signal, this, slot))
      problems << QStringLiteral("%1: no %2").arg(name, QLatin1String(signal));
  };
  const struct {
    const char* row;
    const char* update;
    const char* reset;
  } kPositions[] = {
      {"Start", "updateStartPosition()", "reset2Defaults%1()"},
      {"Key1", "updateKey1Position()", "reset2Defaults%1()"},
      {"Key2", "updateKey2Position()", "reset2Defaults%1()"},
  };
  for (const auto& p : kPositions) {
    for (const char* axis : {"LR", "FR"}) {
      const QString name = QLatin1String(p.row) + QLatin1String(axis);
      wire(name, "valueChanged(int)", p.update);
      // The slot name is built from the field name, giving "reset2DefaultsStartLR()" for StartLR.
      // The array is a named variable so that the pointer passed on stays valid during the call.
      const QByteArray reset = QStringLiteral("reset2Defaults%1()").arg(name).toLatin1();
      wire(name, "reset2Defaults()", reset.constData());
    }
  }
  const struct {
    const char* row;
    const char* update;
    const char* updateDelta;
    const char* reset;
  } kTimes[] = {
      {"Start", "updateStartTimeOrTrigger()", nullptr, "reset2DefaultsStartTime()"},
      {"Key1", "updateKey1Time()", "updateKey1DeltaTime()", "reset2DefaultsKey1Time()"},
      {"Key2", "updateKey2Time()", "updateKey2DeltaTime()", "reset2DefaultsKey2Time()"},
      {"End", "updateEndTime()", "updateEndDeltaTime()", "reset2DefaultsEndTime()"},
  };
  for (const auto& t : kTimes) {
    // All fields of a row share one slot for changes and one for resets, because the time is
    // stored as a whole and not field by field.
    for (const char* part : {"H", "M", "S", "F"}) {
      const QString name = QLatin1String(t.row) + QLatin1String(part);
      wire(name, "valueChanged(int)", t.update);
      wire(name, "reset2Defaults()", t.reset);
    }
    // The start is the base of the other times and has no delta fields.
    if (!t.updateDelta) continue;
    for (const char* part : {"M", "S", "F"}) {
      const QString name = QLatin1String(t.row) + QLatin1String("Delta") + QLatin1String(part);
      wire(name, "valueChanged(int)", t.updateDelta);
      wire(name, "reset2Defaults()", t.reset);
    }
  }
  wire(QStringLiteral("TCTrig"), "stateChanged(int)", "updateStartTimeOrTrigger()");
  wire(QStringLiteral("StartCapture"), "clicked()", "captureStartTime()");
  wire(QStringLiteral("Key1Capture"), "clicked()", "captureKey1Time()");
  wire(QStringLiteral("Key2Capture"), "clicked()", "captureKey2Time()");
  wire(QStringLiteral("EndCapture"), "clicked()", "captureEndTime()");
  return problems;
}

void CRoomERAutomation::postInitialize(TMemAPIBasic& memAPI, int effectUnit) {
  // A second call does nothing, so the notifiers are not registered twice. The pointer is set
  // before anything else because the slots called below return while it is null.
  if (api) return;
  api = &memAPI;
  unit = effectUnit;
  busy = false;

  surroundModeChanged();
  effectcontrols::followSurroundMode(*api, this, SLOT(surroundModeChanged()));

  // Gives m_current a defined time before the first time code arrives.
  currentTimeChanged(0);
  CCurrentTime::Create(*api, this, SLOT(currentTimeChanged(int)));

  // The look of the capture keys depends on the assignment, the time reference and the online
  // state. It is set once here and then follows each of the three.
  automationChanged();
  CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEffect/kEffectParam19"), unit,
                          SLOT(automationChanged()));
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSetupTimeReference/kTimeReference"), 0,
                          SLOT(automationChanged()));
  connect(api, SIGNAL(onlineStateChanged(bool)), this, SLOT(automationChanged()));

  // The stored positions are shown by hand first, as the notifiers below are there for later
  // changes.
  startPositionChanged(int(param(kStartPositionParam)));
  key1PositionChanged(int(param(kKey1PositionParam)));
  key2PositionChanged(int(param(kKey2PositionParam)));
  // The numbers in these addresses repeat the constants at the top, such as 22 for kKey1Param, and
  // have to be changed with them. Parameters 28 and 29 share a slot because they are the two
  // halves of one start.
  const struct {
    const char* address;
    const char* slot;
  } kNotifiers[] = {
      {"FEkEffect/kEffectParam30", SLOT(startPositionChanged(int))},
      {"FEkEffect/kEffectParam31", SLOT(key1PositionChanged(int))},
      {"FEkEffect/kEffectParam32", SLOT(key2PositionChanged(int))},
      {"FEkEffect/kEffectParam28", SLOT(startTimeOrTriggerChanged())},
      {"FEkEffect/kEffectParam29", SLOT(startTimeOrTriggerChanged())},
      {"FEkEffect/kEffectParam22", SLOT(key1TimeChanged())},
      {"FEkEffect/kEffectParam23", SLOT(key2TimeChanged())},
      {"FEkEffect/kEffectParam21", SLOT(endTimeChanged())},
  };
  for (const auto& n : kNotifiers)
    CSimpleNotifier::Create(*api, this, QLatin1String(n.address), unit, n.slot);

  // Fills all the time rows for the first time, then follows the frame rate setting, which belongs
  // to the whole setup and so is watched on channel 0 and not on the unit.
  timeRefFramesChanged();
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0,
                          SLOT(timeRefFramesChanged()));
}

}  // namespace room
