// The compressor editors: SSCompSingle (effect type 0x35, the stereo compressor: one set of
// controls on parameters 1-7 and an upper and a lower meter) and SSComp (effect type 0x34, two
// independent channels on parameters 1-7 and 8-14, one meter each). Each meter position shows
// the VU level in one of two readings, the gain reduction or nothing, chosen with its four mode
// buttons (compressor_meters.h); a new editor starts in gain reduction.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include "compressor_meters.h"

class SSCompSingle : public compressor::TCompressorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x35;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit SSCompSingle(QWidget* parent = nullptr, const char* name = nullptr,
                        Qt::WindowFlags flags = {});

 public Q_SLOTS:
  virtual void VU10MeterChanged() { applyMode(0, compressor::MeterMode::VU10); }
  virtual void VU20MeterChanged() { applyMode(0, compressor::MeterMode::VU20); }
  virtual void VUGRMeterChanged() { applyMode(0, compressor::MeterMode::GR); }
  virtual void VUMeterOff() { applyMode(0, compressor::MeterMode::Off); }
};

class SSComp : public compressor::TCompressorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x34;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit SSComp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

 public Q_SLOTS:
  virtual void VU10Meter1Changed() { applyMode(0, compressor::MeterMode::VU10); }
  virtual void VU10Meter2Changed() { applyMode(1, compressor::MeterMode::VU10); }
  virtual void VU20Meter1Changed() { applyMode(0, compressor::MeterMode::VU20); }
  virtual void VU20Meter2Changed() { applyMode(1, compressor::MeterMode::VU20); }
  virtual void VUGRMeter1Changed() { applyMode(0, compressor::MeterMode::GR); }
  virtual void VUGRMeter2Changed() { applyMode(1, compressor::MeterMode::GR); }
  virtual void VUMeter1Off() { applyMode(0, compressor::MeterMode::Off); }
  virtual void VUMeter2Off() { applyMode(1, compressor::MeterMode::Off); }
};
