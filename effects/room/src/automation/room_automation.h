// The room effect's time-code automation: the slots of the room editor that show, edit, capture
// and reset the three positions (start, key 1, key 2) and the four times (start, key 1, key 2,
// end), enable the capture keys, and show the console's time code and the surround-mode
// dependent widgets. The start is stored in ticks (two 14-bit halves, bit 27 start by trigger);
// key 1, key 2 and the end are frame counts after the start frame (the end minus one), so they
// follow a moved start. The time maths is <effectcontrols/automation_time.h>.
//
// It works on the widgets of the form it is made for, found by object name (StartH … EndDeltaF,
// StartLR … Key2FR, TCTrig, StartCapture … EndCapture, CurrentH … CurrentF, SurroundPanel,
// SurroundLink, DivRDial, DivREdit); a widget the form lacks is left out. connectWidgets() makes
// the fields' and keys' connections; postInitialize() takes the memory API and the unit, fills
// everything and registers the notifiers. busy breaks the echo of its own writes and refills.
// Before postInitialize (no memory API) every slot but the position refills does nothing.
// Threads: GUI thread only.
#pragma once

#include <effectcontrols/automation_time.h>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class TMemAPIBasic;

namespace room {

class CRoomERAutomation : public QObject {
  Q_OBJECT

 public:
  // Default positions (left-right × 127 + front-rear).
  static constexpr int kStartDefault[2] = {63, 96};
  static constexpr int kKey1Default[2] = {34, 46};
  static constexpr int kKey2Default[2] = {92, 46};
  static constexpr char kImagePrefix[] = "images/";

  explicit CRoomERAutomation(QWidget& form);
  ~CRoomERAutomation() override;

  // The fields' valueChanged and reset2Defaults, the trigger key's stateChanged and the capture
  // keys' clicked to their slots; answers what could not be connected.
  QStringList connectWidgets();
  void postInitialize(TMemAPIBasic& api, int unit);

  // 30, 25 or 24 by the time reference's frame setting; 30 without a memory API.
  int getTimeRefFrames() const;
  // The start in frames, the trigger flag left out; 0 without a memory API.
  int getStartFrame() const;
  const effectcontrols::automation_time::TimeFields& currentTime() const { return m_current; }
  bool isBusy() const { return busy; }

 public Q_SLOTS:
  void startPositionChanged(int value);
  void key1PositionChanged(int value);
  void key2PositionChanged(int value);
  void updateStartPosition();
  void updateKey1Position();
  void updateKey2Position();
  void reset2DefaultsStartLR();
  void reset2DefaultsStartFR();
  void reset2DefaultsKey1LR();
  void reset2DefaultsKey1FR();
  void reset2DefaultsKey2LR();
  void reset2DefaultsKey2FR();

  void startTimeOrTriggerChanged();
  void updateStartTimeOrTrigger();
  void captureStartTime();
  void reset2DefaultsStartTime();
  void key1TimeChanged();
  void updateKey1Time();
  void updateKey1DeltaTime();
  void captureKey1Time();
  void reset2DefaultsKey1Time();
  void key2TimeChanged();
  void updateKey2Time();
  void updateKey2DeltaTime();
  void captureKey2Time();
  void reset2DefaultsKey2Time();
  void endTimeChanged();
  void updateEndTime();
  void updateEndDeltaTime();
  void captureEndTime();
  void reset2DefaultsEndTime();

  void timeRefFramesChanged();
  void automationChanged();
  void surroundModeChanged();
  void currentTimeChanged(int value);

 private:
  using Ticks = effectcontrols::automation_time::Ticks;
  struct Keys;
  effectcontrols::automation_time::FrameRate frameRate() const;
  QWidget* child(const QString& name) const;
  int fieldValue(const QString& name) const;
  void setField(const QString& name, std::int64_t value);
  long param(int n) const;
  void setParam(int n, std::int64_t value);
  // The four absolute fields of a row ("Key1"): their frame count.
  std::int64_t rowFrames(const char* row) const;
  // The three delta fields of a row ("Key1"): their frame count.
  std::int64_t deltaFrames(const char* row) const;
  void showFrames(const char* row, std::int64_t frames);
  void showDelta(const char* row, std::int64_t frames);
  void showPosition(const char* row, int value);
  void storePosition(const char* row, int param);
  void storeStart(Ticks t);
  // Writes a key or end value; refills the row when the model stored something else.
  void storeFrameParam(int param, std::int64_t value, void (CRoomERAutomation::*refill)());
  void resetFrameParam(int param, void (CRoomERAutomation::*refill)());

  QWidget& m_form;
  QPointer<TMemAPIBasic> api;
  int unit = -1;
  bool busy = true;
  effectcontrols::automation_time::TimeFields m_current;
};

}  // namespace room
