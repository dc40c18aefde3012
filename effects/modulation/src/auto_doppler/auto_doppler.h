// The auto doppler's editor (effect type 0x3F, window 31): a fixed 828 x 334 window captioned
// "Auto Doppler" with the trajectory field and the pitch graph, the speed (in km/h, m/s or mph as
// the unit chooser says; the stored value stays the table index), fade time, air absorption,
// distance and zoom faders, the doppler, auto mute, playback and auto start keys, the surround
// divergence panel (its link and rear knob only in 6.1) and the time-code automation: the
// console's current time code, and the start, transit and end times, typed, captured from the
// time code or reset, with start by trigger.
//
// It is the effect editor form (<effectcontrols/editor_form.h>) with the slots that keep the
// field, the graph, the surround widgets and the times in step with the model. The time slots
// store through the form's parameter proxy; busy breaks the echo of the form's own writes and
// refills (the fields' valueChanged, the notifiers). Before postInitialize (no memory API) the
// time slots and surroundModeChanged do nothing and getTimeRefFrames() answers 30.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/atdp_mem_proxy.h>
#include <effectcontrols/editor_form.h>

#include <effectcontrols/automation_time.h>

class CAutoDopplerField;
class CPitchGraph;
class CCurrentTime;

class AutoDoppler : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x3F;
  static const effectcontrols::TEditorFormSpec& formSpec();
  // Where the capture keys' pictures are looked for when the image library lacks them.
  static constexpr char kImagePrefix[] = "images/AutoDoppler/";

  explicit AutoDoppler(QWidget* parent = nullptr, const char* name = nullptr,
                       Qt::WindowFlags flags = {});
  ~AutoDoppler() override;

  void postInitialize(TMemAPIBasic& memAPI) override;
  // 30, 25 or 24 by the time reference's frame setting; 30 without a memory API.
  int getTimeRefFrames() const;

  // The console's time code as last reported.
  const effectcontrols::automation_time::TimeFields& currentTime() const { return m_current; }
  bool isBusy() const { return busy; }
  CAutoDopplerField* field() const { return m_field; }
  CPitchGraph* pitchGraph() const { return m_pitch; }
  CCurrentTime* timeCodeFollower() const { return m_follower; }

 public Q_SLOTS:
  void comboChanged();
  void currentTimeChanged(int value);
  void updateStartTimeOrTrigger();
  void startTimeOrTriggerChanged();
  void updateTransitTime();
  void transitTimeChanged();
  void updateEndTime();
  void endTimeChanged();
  void timeRefFramesChanged();
  void captureStartTime();
  void captureTransitTime();
  void captureEndTime();
  void surroundModeChanged();
  void automationChanged();
  void callPitchGraph();
  void callAutodopplerField();
  void callSetSpeed();
  void reset2DefaultsStartTime();
  void reset2DefaultsTransitTime();
  void reset2DefaultsEndTime();

 protected Q_SLOTS:
  void languageChange() override;

 private:
  using Ticks = effectcontrols::automation_time::Ticks;
  effectcontrols::automation_time::FrameRate frameRate() const;
  // The 64-bit total of a row of four time fields ("Start", "Transit", "End").
  Ticks rowTicks(const char* row) const;
  // Shows t in a row's four fields, frames first.
  void fillRow(const char* row, Ticks t);
  // Writes a new start (flag included) and carries transit and end along.
  void storeStart(Ticks start);
  void refreshFieldAndGraph();
  void connectTimeFields();
  void init();

  AutoDopplerHelpers::CATDPMemProxy m_proxy;
  CAutoDopplerField* m_field = nullptr;
  CPitchGraph* m_pitch = nullptr;
  CCurrentTime* m_follower = nullptr;
  effectcontrols::automation_time::TimeFields m_current;
  bool busy = true;
};
