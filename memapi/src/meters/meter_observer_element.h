// One meter slot's collector: it folds the readings that arrive between two screen refreshes
// into one four-byte record (level pair, held-peak pair) and hands the record to the meter
// widgets bound to it when the meter proxy refreshes.
//
// A reading is two 7-bit bytes r0 r1 (the value r0 x 128 + r1), compared r0 first. A level
// element keeps the highest reading since the last delivery and, with peak hold on, the highest
// reading ever as its held peak; a gain-reduction element keeps the lowest reading (the deepest
// reduction) and no peak. At rest a level reads 0 0, a reduction 3F 7F, the peak 0 0.
//
// Threads: updateParam (activate) runs on the thread that delivers the console's meter data;
// everything else on the GUI thread. The element's mutex guards its record and flags; emitParam
// copies the record under it and hands the copy to the widgets after releasing it, through
// trigger(record, 0, 0): a widget must take the four bytes during that call.
#pragma once

#include "core/observer_proxy.h"

#include <QRecursiveMutex>

#include <array>

class CMeterObserverElement : public TObserverProxy {
  Q_OBJECT
 public:
  using TRecord = std::array<UINT8, 4>;

  CMeterObserverElement(bool gainReduction, bool synchronous);
  ~CMeterObserverElement() override;

  // The meter proxy's entry for one reading of this slot: updateParam.
  void activate(const UINT8* reading) override;
  void updateParam(const UINT8* reading);
  // Level and peak to their rest values; dirty.
  void initMeter();
  void setDirty();
  // Delivers the record to the widgets and starts collecting afresh: the level goes back to
  // rest, the peak stays.
  void emitParam();

  bool gainReduction() const { return m_gainReduction; }
  TRecord record() const;
  bool dirty() const;
  int peakHold() const;
  int meterPoint() const;

 public Q_SLOTS:
  // The refresh: emitParam when dirty.
  void updateMeter();
  void resetMeter();
  // Peak hold on (not 0) or off; off clears the held peak.
  void peakHoldChange(int value);
  // The console's metering point for this element; a new point starts the meter at rest.
  void positionChange(int point);

 private:
  using TReading = std::array<UINT8, 2>;
  static int order(const TReading& r) { return r[0] << 8 | r[1]; }
  TReading idle() const;

  TReading m_reading;
  TReading m_peak{0, 0};
  int m_peakHold = 0;
  int m_meterPoint = 0;
  mutable QRecursiveMutex m_mutex;
  bool m_dirty = true;
  const bool m_gainReduction;
  bool m_seen = false;  // a reading arrived since the last delivery
};
