// CATDPMemProxy: typed access to the auto-doppler effect's parameters of one effect unit. Every
// getter reads its parameter of the unit's kEffect element (global element 87, channel = the
// unit) from the model on each call and converts it into the trajectory's units (0.1 m, degrees
// clockwise from north, ticks of 1/600 s); every setter converts back and writes through the
// memory API (dirty with the model's all-flags mask, sent to the console, observers told; an
// unchanged value writes nothing). Range checks are the model's.
//
// It is the base of the trajectory field and the pitch graph, bound with them by its named
// address "FEkEffect/" (the window's unit), and a member of the auto-doppler editor, bound with
// assignServer(api) to the effect unit selected while it binds. Unbound, every stored value reads
// as 0 and nothing is written.
//
// It also keeps the start and end points the trajectory calculation leaves (no model access) and
// a one-entry cache of the sound-source position, which follows the unit's position queue
// (<effectcontrols/auto_doppler_helpers.h>).
//
// Threads: GUI thread only.
#pragma once

#include <effectcontrols/auto_doppler_helpers.h>

#include <memapi/mem_proxy.h>

#include <cstdint>

class TMemAPIBasic;

namespace AutoDopplerHelpers {

class CATDPMemProxy : public TMemProxy {
 public:
  static constexpr const char* MemAPINamedAddress = "FEkEffect/";
  static const Vector2<double> Offset_Offset;        // (3200, 3200)
  static const Vector2<double> Offset_TransitPoint;  // (6400, 6400)
  static constexpr double Offset_Angle = 180.0;
  static const Vector2<double> TransitMemAPIDefault;  // (-6400, -6400): a stored 0
  static const Vector2<double> TransitDefault;        // (0, 50)
  static constexpr long Mask_StartTime_H = 0x3FFF, Mask_StartTime_L = 0x3FFF;
  static constexpr long Mask_TransitTime_H = 0x3FFF, Mask_TransitTime_L = 0x3FFF;
  static constexpr long Mask_EndTime_H = 0x3FFF, Mask_EndTime_L = 0x3FFF;
  static constexpr int Shift_StartTime_H = 14, Shift_TransitTime_H = 14, Shift_EndTime_H = 14;
  // The automation states (kEffectParam9).
  static constexpr int PLAY = 1;
  static constexpr int RTZ = 2;
  // The speed in km/h of each speed step (kEffectParam1).
  static const double SpeedRange[128];

  CATDPMemProxy();
  ~CATDPMemProxy() override;

  void process(const UINT8* data, int action, UInt32 extra) override;
  void connectMemAPI() override;
  // Binds to the effect unit the memory API has selected now.
  virtual void assignServer(TMemAPIBasic* api);
  using TMemProxy::assignServer;

  double getSpeed() const;
  bool isEnabledAutoDoppler() const;
  double getOffset_X() const;
  double getOffset_Y() const;
  Vector2<double> getOffsetPoint() const;
  void setOffset_X(double x);
  void setOffset_Y(double y);
  void setOffsetPoint(const Vector2<double>& p);
  double getAngle() const;
  void setAngle(double degrees);
  // The curve step (64 straight) and the curvature it stands for.
  int getCurve() const;
  void setCurve(int step);
  double getCalcCurve() const;
  void setRevCurve(double c);
  int getAutomation() const;

  // Times: the stored halves (14 bits each) and the full 28-bit value.
  int getStartTime_H() const;
  int getStartTime_L() const;
  int getStartTime() const;
  void setStartTime_H(long v);
  void setStartTime_L(long v);
  void setStartTime(long v);
  int getTransitTime_H() const;
  int getTransitTime_L() const;
  int getTransitTime() const;
  void setTransitTime_H(long v);
  void setTransitTime_L(long v);
  void setTransitTime(long v);
  int getEndTime_H() const;
  int getEndTime_L() const;
  int getEndTime() const;
  void setEndTime_H(long v);
  void setEndTime_L(long v);
  void setEndTime(long v);

  // The transit point the model computes (a stored 0 reads as the default coordinate).
  double getTransitPoint_X() const;
  double getTransitPoint_Y() const;
  Vector2<double> getTransitPoint() const;

  int getSoundSourceFrame() const;
  void setSoundSourceFrame(double frame);
  // The queue entry of the source's present frame: entry 0 while the unit returns to zero or
  // waits for its trigger (and frame 0 is written), the last entry past the queue's end, the
  // transit point while the queue is empty.
  Vector2<double> getSoundSourcePoint();

  Vector2<double> getStartPoint() const { return m_startPoint; }
  Vector2<double> getEndPoint() const { return m_endPoint; }
  void setStartPoint(const Vector2<double>& p) { m_startPoint = p; }
  void setEndPoint(const Vector2<double>& p) { m_endPoint = p; }

  // The setup element's time reference (kTimeReference) and its frame setting (kTimeRefFrames:
  // 0-3 30 frames per second, 4 25, 5 24), raw.
  int getTimeReference() const;
  int getTimeRefFrames() const;

  // The unit the proxy is bound to; -1 unbound.
  int effectUnit() const;

 protected:
  // The stored value of the unit's kEffect parameter; 0 unbound.
  long effectParam(int param) const;
  void setEffectParam(int param, long value);

 private:
  Vector2<double> m_startPoint;
  Vector2<double> m_endPoint;
  Vector2<double> m_lastSoundSourcePoint;
  int m_lastSoundSourceFrame = -1;
  // The queue revision (and unit) the cached point was taken from.
  std::uint64_t m_lastQueueRevision = 0;
  int m_lastQueueUnit = -1;
  bool m_cacheValid = false;
};

}  // namespace AutoDopplerHelpers
