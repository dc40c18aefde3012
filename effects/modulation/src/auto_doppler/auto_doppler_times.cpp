// The auto doppler editor's time-code automation: the start, transit and end rows of fields, the
// trigger key, the capture keys and their enabling. The rules of what is stored are
// doppler_time_rules.h; here the fields are read and refilled, the values written through the
// parameter proxy under busy, and the field and graph refreshed.
#include "auto_doppler.h"

#include "doppler_time_rules.h"

#include <effectcontrols/auto_doppler_field.h>
#include <effectcontrols/edit_digit.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/pitch_graph.h>

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>

#include <QScopedValueRollback>

namespace at = effectcontrols::automation_time;
namespace dt = modulation::doppler_time;

namespace {

// The time reference setting under which nothing is captured.
constexpr int kNoCaptureReference = 2;

// Pairs each capture key with the two pictures automationChanged swaps between, so a key added to
// the table needs no further code.
struct TCaptureKey {
  const char* button;
  const char* image;
  const char* disabledImage;
};
const TCaptureKey kCaptureKeys[] = {
    {"TimeCodeButtonStart", "atdp_psw_tcs.png", "atdp_psw_tcs_dis.png"},
    {"TimeCodeButtonTransit", "atdp_psw_tc2.png", "atdp_psw_tc2_dis.png"},
    {"TimeCodeButtonEnd", "atdp_psw_tce.png", "atdp_psw_tce_dis.png"},
};

}  // namespace

// Joins the row name with one letter per field, so "Start" reads StartH, StartM, StartS and
// StartF. A field that is missing or of another class leaves its part as TimeFields initialised
// it.
AutoDoppler::Ticks AutoDoppler::rowTicks(const char* row) const {
  at::TimeFields f;
  // parts and names are matched by index, so a change of order in one needs the same in the other.
  std::int64_t* parts[] = {&f.hours, &f.minutes, &f.seconds, &f.frames};
  const char* names[] = {"H", "M", "S", "F"};
  for (int i = 0; i < 4; ++i)
    if (const auto* digit = qobject_cast<const CEditDigit*>(widget(QLatin1String(row) + QLatin1String(names[i]))))
      *parts[i] = digit->value();
  return at::ticksOf(f, frameRate());
}

// Splits t at the current frame rate. Its callers hold busy, because setting the fields can raise
// their change signals.
void AutoDoppler::fillRow(const char* row, Ticks t) {
  const at::TimeFields f = at::fieldsOfTicks(t, frameRate());
  const struct {
    const char* part;
    std::int64_t value;
  } kParts[] = {{"F", f.frames}, {"S", f.seconds}, {"M", f.minutes}, {"H", f.hours}};
  for (const auto& p : kParts)
    if (auto* digit = qobject_cast<CEditDigit*>(widget(QLatin1String(row) + QLatin1String(p.part))))
      digit->setValue(int(p.value));
}

// Splits the stored start in two: the trigger bit goes to the key, the rest to the fields. A
// stored value of the flag plus 3000 lights the key and shows 5 seconds.
void AutoDoppler::startTimeOrTriggerChanged() {
  if (!api || busy) return;
  // While busy is set, the update slots return at once, so refilling the fields does not store
  // them again.
  QScopedValueRollback<bool> guard(busy, true);
  const Ticks v = m_proxy.getStartTime();
  if (auto* trigger = widgetAs<COnOffButtonImages>("TCTrig"))
    trigger->setChecked((v & at::kTriggerFlag) != 0);
  fillRow("Start", v & at::kTimeMask);
}

void AutoDoppler::transitTimeChanged() {
  if (!api || busy) return;
  QScopedValueRollback<bool> guard(busy, true);
  fillRow("Transit", m_proxy.getTransitTime());
  // The test looks at the distance from start to end, not at the transit itself.
  if (dt::transitRefreshes({m_proxy.getStartTime(), m_proxy.getTransitTime(), m_proxy.getEndTime()}))
    refreshFieldAndGraph();
}

void AutoDoppler::endTimeChanged() {
  if (!api || busy) return;
  QScopedValueRollback<bool> guard(busy, true);
  fillRow("End", m_proxy.getEndTime());
  if (dt::endRefreshes({m_proxy.getStartTime(), m_proxy.getTransitTime(), m_proxy.getEndTime()}))
    refreshFieldAndGraph();
}

// Both a typed and a captured start end here, as does the reset, so transit and end move along in
// each case.
void AutoDoppler::storeStart(Ticks start) {
  // All three values are worked out before the first write: once the new start is stored, the old
  // distances can no longer be taken.
  const dt::StoredTimes moved =
      dt::moveStart({m_proxy.getStartTime(), m_proxy.getTransitTime(), m_proxy.getEndTime()}, start);
  {
    // The guard covers the write alone. startTimeOrTriggerChanged returns while busy is set, so
    // the block must close before the call or the fields would keep the old value.
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setStartTime(long(moved.start));
  }
  startTimeOrTriggerChanged();
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setTransitTime(long(moved.transit));
    m_proxy.setEndTime(long(moved.end));
  }
  transitTimeChanged();
  endTimeChanged();
}

// Serves the fields and the trigger key alike, since both live in one stored value. A missing
// trigger key counts as off.
void AutoDoppler::updateStartTimeOrTrigger() {
  if (!api || busy) return;
  const auto* trigger = widgetAs<COnOffButtonImages>("TCTrig");
  storeStart(dt::limitStart(rowTicks("Start"), trigger && trigger->isOn(), frameRate()));
}

// Limits against the start shown in the fields, then refills the row from the model, so an entry
// out of range jumps to the limit.
void AutoDoppler::updateTransitTime() {
  if (!api || busy) return;
  const Ticks transit = dt::limitTransit(rowTicks("Transit"), rowTicks("Start"));
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setTransitTime(long(transit));
  }
  transitTimeChanged();
}

void AutoDoppler::updateEndTime() {
  if (!api || busy) return;
  const Ticks end = dt::limitEnd(rowTicks("End"), rowTicks("Start"), frameRate());
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setEndTime(long(end));
  }
  endTimeChanged();
}

// The stored ticks stay as they are; the rows are only split again at the new frame rate.
void AutoDoppler::timeRefFramesChanged() {
  startTimeOrTriggerChanged();
  transitTimeChanged();
  endTimeChanged();
}

void AutoDoppler::captureStartTime() {
  if (!api || busy) return;
  const auto* trigger = widgetAs<COnOffButtonImages>("TCTrig");
  // Limited as a typed start: a time code beyond the latest start never reaches the flag bit.
  storeStart(dt::limitStart(at::ticksOf(m_current, frameRate()), trigger && trigger->isOn(),
                            frameRate()));
  // Refreshes whatever the span is; the slots called by storeStart do so only for a short one.
  refreshFieldAndGraph();
}

void AutoDoppler::captureTransitTime() {
  if (!api || busy) return;
  const Ticks transit = dt::limitTransit(at::ticksOf(m_current, frameRate()), rowTicks("Start"));
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setTransitTime(long(transit));
  }
  transitTimeChanged();
  refreshFieldAndGraph();
}

void AutoDoppler::captureEndTime() {
  if (!api || busy) return;
  const Ticks end =
      dt::limitEnd(at::ticksOf(m_current, frameRate()), rowTicks("Start"), frameRate());
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setEndTime(long(end));
  }
  endTimeChanged();
  refreshFieldAndGraph();
}

void AutoDoppler::reset2DefaultsStartTime() {
  if (!api || busy) return;
  // Keeping only the flag makes the time 0, and storeStart shifts the rest: 6000, 9000, 12000
  // become 0, 3000, 6000.
  storeStart(m_proxy.getStartTime() & at::kTriggerFlag);
  refreshFieldAndGraph();
}

void AutoDoppler::reset2DefaultsTransitTime() {
  if (!api || busy) return;
  {
    QScopedValueRollback<bool> guard(busy, true);
    // The flag is masked off first, otherwise bit 27 would be added into the transit. A start of
    // 6000 gives 9000.
    m_proxy.setTransitTime(long((m_proxy.getStartTime() & at::kTimeMask) + dt::kDefaultTransitOffset));
  }
  transitTimeChanged();
  refreshFieldAndGraph();
}

void AutoDoppler::reset2DefaultsEndTime() {
  if (!api || busy) return;
  {
    QScopedValueRollback<bool> guard(busy, true);
    m_proxy.setEndTime(long((m_proxy.getStartTime() & at::kTimeMask) + dt::kDefaultEndOffset));
  }
  endTimeChanged();
  refreshFieldAndGraph();
}

// Does not test busy, since it touches only the keys' state and pictures and stores nothing.
void AutoDoppler::automationChanged() {
  if (!api) return;
  const bool enabled =
      api->online() && api->hardOnline() && m_proxy.getTimeReference() != kNoCaptureReference;
  const QString prefix = QLatin1String(kImagePrefix);
  for (const TCaptureKey& key : kCaptureKeys) {
    auto* button = widgetAs<COnOffButtonImages>(key.button);
    if (!button) continue;
    if (enabled) {
      // The sub-image count belongs to the picture: 2 for the enabled one, 1 for the disabled one,
      // so the two must change together.
      button->setnSubImages(2);
      button->setImage(NS_Utilities::loadPixmap(QLatin1String(key.image), &prefix));
      button->setEnabled(true);
    } else {
      button->setEnabled(false);
      button->setImage(NS_Utilities::loadPixmap(QLatin1String(key.disabledImage), &prefix));
      button->setnSubImages(1);
    }
  }
}
