/*
 * Translates between the integer parameters of one effect unit and the offsets, angle, curve,
 * times and points used by callers. Effect parameters are read and written through effectParam()
 * and setEffectParam(), which ask effectUnit() for the unit each time; without one, reads give 0
 * and writes are dropped. Values are fetched on demand, and the only one cached here is the sound
 * source point, which getSoundSourcePoint() takes from the unit's position queue.
 */
#include <effectcontrols/atdp_mem_proxy.h>

#include "atdp_params.h"

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <algorithm>

namespace AutoDopplerHelpers {

// Added to a coordinate when it is stored and subtracted when it is read, so both directions must
// use the same constant.
const Vector2<double> CATDPMemProxy::Offset_Offset{atdp::kOffsetOffset, atdp::kOffsetOffset};
const Vector2<double> CATDPMemProxy::Offset_TransitPoint{atdp::kTransitPointOffset,
                                                         atdp::kTransitPointOffset};
const Vector2<double> CATDPMemProxy::TransitMemAPIDefault = atdp::kTransitMemAPIDefault;
const Vector2<double> CATDPMemProxy::TransitDefault = atdp::kTransitDefault;

namespace {

// The unit's parameters, by their index in the kEffect element.
constexpr int kSpeed = mem::kEffectParam1;
constexpr int kDopplerOn = mem::kEffectParam2;
constexpr int kOffsetX = mem::kEffectParam5;
constexpr int kOffsetY = mem::kEffectParam6;
constexpr int kAngle = mem::kEffectParam7;
constexpr int kCurve = mem::kEffectParam8;
constexpr int kAutomation = mem::kEffectParam9;
// A time takes two parameters, a high and a low half, which atdp::packTime() joins and
// atdp::splitTime() separates.
constexpr int kStartHigh = mem::kEffectParam17, kStartLow = mem::kEffectParam18;
constexpr int kTransitHigh = mem::kEffectParam19, kTransitLow = mem::kEffectParam20;
constexpr int kEndHigh = mem::kEffectParam21, kEndLow = mem::kEffectParam22;
constexpr int kTransitX = mem::kEffectParam27, kTransitY = mem::kEffectParam28;
constexpr int kSourceFrame = mem::kEffectParam31;

}  // namespace

CATDPMemProxy::CATDPMemProxy() { setNamedAddress(QString::fromLatin1(MemAPINamedAddress)); }

CATDPMemProxy::~CATDPMemProxy() = default;

void CATDPMemProxy::process(const UINT8*, int, UInt32) {}

void CATDPMemProxy::connectMemAPI() {}

// A null api leaves the present binding as it is. The unit selected at this moment is the one
// passed on for the binding.
void CATDPMemProxy::assignServer(TMemAPIBasic* api) {
  if (!api) return;
  TMemProxy::assignServer(api, api->selectedEffectUnit());
}

// The bound channel serves as the unit index. -1 means that there is no API, no binding or an API
// that is not ready, and callers must test for it before using the index.
int CATDPMemProxy::effectUnit() const {
  return m_memAPI && isBound() && memAPIReady() ? channel() : -1;
}

long CATDPMemProxy::effectParam(int param) const {
  const int unit = effectUnit();
  if (unit < 0) return 0;
  return m_memAPI->getIndParam(mem::kEffect, static_cast<unsigned long>(param), unit, 0);
}

void CATDPMemProxy::setEffectParam(int param, long value) {
  const int unit = effectUnit();
  if (unit < 0) return;
  (void)m_memAPI->setIndParam(mem::kEffect, param, unit, value, m_memAPI->dirtyAllFlags(),
                              kPostToConsole);
}

double CATDPMemProxy::getSpeed() const { return atdp::speedOfStep(effectParam(kSpeed)); }

bool CATDPMemProxy::isEnabledAutoDoppler() const { return effectParam(kDopplerOn) != 0; }

// Without a unit the stored value reads as 0, so the result is then minus the offset and not 0.
double CATDPMemProxy::getOffset_X() const {
  return static_cast<double>(effectParam(kOffsetX)) - Offset_Offset.x;
}
double CATDPMemProxy::getOffset_Y() const {
  return static_cast<double>(effectParam(kOffsetY)) - Offset_Offset.y;
}
Vector2<double> CATDPMemProxy::getOffsetPoint() const { return {getOffset_X(), getOffset_Y()}; }

// The parameter is an integer, so a fraction in x does not survive being stored and read back.
void CATDPMemProxy::setOffset_X(double x) {
  setEffectParam(kOffsetX, atdp::truncSaturated(x + Offset_Offset.x));
}
void CATDPMemProxy::setOffset_Y(double y) {
  setEffectParam(kOffsetY, atdp::truncSaturated(y + Offset_Offset.y));
}
// Two separate writes: a read between them sees the new x with the old y.
void CATDPMemProxy::setOffsetPoint(const Vector2<double>& p) {
  setOffset_X(p.x);
  setOffset_Y(p.y);
}

double CATDPMemProxy::getAngle() const {
  return static_cast<double>(effectParam(kAngle)) - Offset_Angle;
}
void CATDPMemProxy::setAngle(double degrees) {
  setEffectParam(kAngle, atdp::truncSaturated(degrees + Offset_Angle));
}

// This is the raw step as stored. getCalcCurve() and setRevCurve() convert between the step and
// the curve value.
int CATDPMemProxy::getCurve() const { return static_cast<int>(effectParam(kCurve)); }
void CATDPMemProxy::setCurve(int step) { setEffectParam(kCurve, step); }
double CATDPMemProxy::getCalcCurve() const { return atdp::curveOfStep(getCurve()); }
void CATDPMemProxy::setRevCurve(double c) { setEffectParam(kCurve, atdp::stepOfCurve(c)); }

int CATDPMemProxy::getAutomation() const { return static_cast<int>(effectParam(kAutomation)); }

// ---- Times -------------------------------------------------------------------------------------

int CATDPMemProxy::getStartTime_H() const {
  return static_cast<int>(effectParam(kStartHigh) & Mask_StartTime_H);
}
int CATDPMemProxy::getStartTime_L() const {
  return static_cast<int>(effectParam(kStartLow) & Mask_StartTime_L);
}
int CATDPMemProxy::getStartTime() const {
  return static_cast<int>(atdp::packTime(getStartTime_H(), getStartTime_L()));
}
void CATDPMemProxy::setStartTime_H(long v) { setEffectParam(kStartHigh, v & Mask_StartTime_H); }
void CATDPMemProxy::setStartTime_L(long v) { setEffectParam(kStartLow, v & Mask_StartTime_L); }
// The low half goes first, and until the second write getStartTime() combines the new low half
// with the old high one. The transit and end times are written in the same order.
void CATDPMemProxy::setStartTime(long v) {
  const atdp::TimeHalves halves = atdp::splitTime(v);
  setStartTime_L(halves.low);
  setStartTime_H(halves.high);
}

int CATDPMemProxy::getTransitTime_H() const {
  return static_cast<int>(effectParam(kTransitHigh) & Mask_TransitTime_H);
}
int CATDPMemProxy::getTransitTime_L() const {
  return static_cast<int>(effectParam(kTransitLow) & Mask_TransitTime_L);
}
int CATDPMemProxy::getTransitTime() const {
  return static_cast<int>(atdp::packTime(getTransitTime_H(), getTransitTime_L()));
}
void CATDPMemProxy::setTransitTime_H(long v) {
  setEffectParam(kTransitHigh, v & Mask_TransitTime_H);
}
void CATDPMemProxy::setTransitTime_L(long v) {
  setEffectParam(kTransitLow, v & Mask_TransitTime_L);
}
void CATDPMemProxy::setTransitTime(long v) {
  const atdp::TimeHalves halves = atdp::splitTime(v);
  setTransitTime_L(halves.low);
  setTransitTime_H(halves.high);
}

int CATDPMemProxy::getEndTime_H() const {
  return static_cast<int>(effectParam(kEndHigh) & Mask_EndTime_H);
}
int CATDPMemProxy::getEndTime_L() const {
  return static_cast<int>(effectParam(kEndLow) & Mask_EndTime_L);
}
int CATDPMemProxy::getEndTime() const {
  return static_cast<int>(atdp::packTime(getEndTime_H(), getEndTime_L()));
}
void CATDPMemProxy::setEndTime_H(long v) { setEffectParam(kEndHigh, v & Mask_EndTime_H); }
void CATDPMemProxy::setEndTime_L(long v) { setEffectParam(kEndLow, v & Mask_EndTime_L); }
void CATDPMemProxy::setEndTime(long v) {
  const atdp::TimeHalves halves = atdp::splitTime(v);
  setEndTime_L(halves.low);
  setEndTime_H(halves.high);
}

// ---- Transit point and sound source ---------------------------------------------------------------

double CATDPMemProxy::getTransitPoint_X() const {
  return atdp::transitCoordinate(effectParam(kTransitX), 0);
}
double CATDPMemProxy::getTransitPoint_Y() const {
  return atdp::transitCoordinate(effectParam(kTransitY), 1);
}
Vector2<double> CATDPMemProxy::getTransitPoint() const {
  return {getTransitPoint_X(), getTransitPoint_Y()};
}

int CATDPMemProxy::getSoundSourceFrame() const {
  return static_cast<int>(effectParam(kSourceFrame));
}
void CATDPMemProxy::setSoundSourceFrame(double frame) {
  setEffectParam(kSourceFrame, atdp::truncSaturated(frame));
}

// More than a read: it updates the cache and, when automation returns to zero or plays with a
// triggered start, writes frame 0 back to the unit. Without a unit it answers the transit point
// and touches neither.
Vector2<double> CATDPMemProxy::getSoundSourcePoint() {
  const int unit = effectUnit();
  if (unit < 0) return getTransitPoint();
  const PositionQueue& queue = getSoundSourcePosBuffer(unit);
  // Taken before any entry is read and stored with the cached point, so a later change of the
  // queue's revision makes that point stale.
  const std::uint64_t revision = soundSourcePosRevision(unit);
  // Before the trajectory of the unit was ever computed there is no entry: the source is shown
  // at the transit point.
  const auto entry = [&](long index) {
    if (queue.empty()) return getTransitPoint();
    const auto last = static_cast<long>(queue.size()) - 1;
    // A frame outside the queue is held at its nearest end: with 100 entries, frame 250 reads
    // entry 99 and frame -1 reads entry 0.
    return queue[static_cast<size_t>(std::clamp(index, 0L, last))];
  };
  const auto cache = [&](int frame, const Vector2<double>& point) {
    m_lastSoundSourceFrame = frame;
    m_lastSoundSourcePoint = point;
    m_lastQueueRevision = revision;
    m_lastQueueUnit = unit;
    m_cacheValid = true;
  };
  const int automation = getAutomation();
  // The trigger flag is a bit of the packed start time, so it has to pass the masks of the two
  // halves to be seen here.
  const bool byTrigger = (getStartTime() & atdp::kStartByTrigger) != 0;
  // In these states the stored frame is not consulted; the source sits at the first entry of the
  // trajectory.
  if (automation == RTZ || (byTrigger && automation == PLAY)) {
    cache(0, entry(0));
    setSoundSourceFrame(0);
    return m_lastSoundSourcePoint;
  }
  const int frame = getSoundSourceFrame();
  // The cached point holds while the frame and the queue it came from stay the same.
  if (m_cacheValid && frame == m_lastSoundSourceFrame && revision == m_lastQueueRevision &&
      unit == m_lastQueueUnit)
    return m_lastSoundSourcePoint;
  // Reached when the frame, the queue's revision or the unit differs from the cached one, or when
  // nothing has been cached yet.
  cache(frame, entry(frame));
  return m_lastSoundSourcePoint;
}

// ---- Time reference ------------------------------------------------------------------------------

int CATDPMemProxy::getTimeReference() const {
  if (!m_memAPI) return 0;
  return static_cast<int>(m_memAPI->getIndParam(mem::kSetupTimeReference, mem::kTimeReference, 0, 0));
}

int CATDPMemProxy::getTimeRefFrames() const {
  if (!m_memAPI) return 0;
  return static_cast<int>(m_memAPI->getIndParam(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 0));
}

}  // namespace AutoDopplerHelpers
