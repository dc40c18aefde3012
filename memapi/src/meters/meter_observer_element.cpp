/*
 * Condenses a stream of meter readings into one record per screen refresh. updateParam keeps the
 * extreme reading and marks the record dirty; updateMeter calls emitParam only for a dirty record,
 * which copies it, puts the level back to rest and triggers the observers. A new element starts
 * dirty, so its first refresh delivers the rest values.
 */
#include "meters/meter_observer_element.h"

#include <QMutexLocker>

namespace {

constexpr std::array<UINT8, 2> kLevelRest{0x00, 0x00};
constexpr std::array<UINT8, 2> kReductionRest{0x3F, 0x7F};

}  // namespace

CMeterObserverElement::CMeterObserverElement(bool gainReduction, bool synchronous)
    : TObserverProxy(synchronous), m_gainReduction(gainReduction) {
  // Set in the body because m_gainReduction is declared after m_reading: in the initialiser list
  // idle() would read it before it had a value.
  m_reading = idle();
}

CMeterObserverElement::~CMeterObserverElement() = default;

CMeterObserverElement::TReading CMeterObserverElement::idle() const {
  return m_gainReduction ? kReductionRest : kLevelRest;
}

void CMeterObserverElement::activate(const UINT8* reading) {
  updateParam(reading);
}

void CMeterObserverElement::updateParam(const UINT8* bytes) {
  if (!bytes) return;
  const TReading reading{bytes[0], bytes[1]};
  QMutexLocker guard(&m_mutex);
  // The first reading since the last delivery is taken whatever its value.
  if (m_gainReduction) {
    if (!m_seen || order(reading) < order(m_reading)) {
      m_reading = reading;
      m_dirty = true;
    }
  } else {
    // Readings 05 10, 06 00 and 05 7F leave 06 00. Without m_seen, a 00 00 after a delivery would
    // only equal the rest value and never be sent, leaving the widgets with the former level.
    if (!m_seen || order(reading) > order(m_reading)) {
      m_reading = reading;
      m_dirty = true;
    }
    if (m_peakHold != 0 && order(reading) > order(m_peak)) {
      m_peak = reading;
      m_dirty = true;
    }
  }
  m_seen = true;
}

void CMeterObserverElement::initMeter() {
  QMutexLocker guard(&m_mutex);
  m_reading = idle();
  m_peak = kLevelRest;
  m_dirty = true;
}

void CMeterObserverElement::setDirty() {
  QMutexLocker guard(&m_mutex);
  m_dirty = true;
}

void CMeterObserverElement::emitParam() {
  TRecord copy;
  {
    QMutexLocker guard(&m_mutex);
    copy = {m_reading[0], m_reading[1], m_peak[0], m_peak[1]};
    m_reading = idle();
    // The return to rest is not marked dirty, so a slot that gets no further reading sends nothing
    // at the next refresh.
    m_dirty = false;
    m_seen = false;
  }
  // The widgets run without the element locked.
  Q_EMIT trigger(copy.data(), 0, 0);
}

CMeterObserverElement::TRecord CMeterObserverElement::record() const {
  QMutexLocker guard(&m_mutex);
  return {m_reading[0], m_reading[1], m_peak[0], m_peak[1]};
}

bool CMeterObserverElement::dirty() const {
  QMutexLocker guard(&m_mutex);
  return m_dirty;
}

int CMeterObserverElement::peakHold() const {
  QMutexLocker guard(&m_mutex);
  return m_peakHold;
}

int CMeterObserverElement::meterPoint() const {
  QMutexLocker guard(&m_mutex);
  return m_meterPoint;
}

void CMeterObserverElement::updateMeter() {
  // The mutex is released between the check and the delivery; a reading that slips in is folded
  // into the record emitParam copies.
  if (dirty()) emitParam();
}

void CMeterObserverElement::resetMeter() {
  initMeter();
}

void CMeterObserverElement::peakHoldChange(int value) {
  QMutexLocker guard(&m_mutex);
  // Moving from one non-zero value to another keeps the held peak.
  m_peakHold = value;
  // Off: the held peak goes, both bytes (a peak of 00 7F would still be a reading).
  if (value == 0) m_peak = kLevelRest;
  m_dirty = true;
}

void CMeterObserverElement::positionChange(int point) {
  QMutexLocker guard(&m_mutex);
  // Repeating the current point must not wipe the level and the held peak.
  if (point == m_meterPoint) return;
  m_meterPoint = point;
  m_reading = idle();
  m_peak = kLevelRest;
  m_dirty = true;
}
