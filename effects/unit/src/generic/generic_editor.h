// The generic effect editor: one of the console's four internal effect units, whatever effect
// type it holds. Its 32 dial groups and its special panels (mix and bypass, tempo, freeze,
// surround positions, auto-pan keys, band solo, gain reduction, the vintage EQ model's and the
// field rotation's keys) are shown, labelled and bound at run time from the effect display model
// through the memory API: a group or panel shows while its display slot exists for the unit's
// type and the unit works (its utility flag is 1).
//
// The window is built from its form table (generic_form.h) and bound by the memory API's window
// commands: assignServerChannel, then postInitialize(api), which binds the window to a unit and
// builds it (buildUI). The main window follows the console's selected effect unit; an extra
// view (setSlaveWindow(true), opened for one unit, caption ending in " [Locked]") keeps its unit
// and answers it as the property effectUnitId. From then on a change of the unit, of its effect
// type or utility flag, or a library recall into an effect unit rebuilds the window.
//
// Threads: GUI thread. effectLoaded may be called on any thread: off the GUI thread it posts a
// custom event (kEffectLoadedEvent) to the window and changes nothing; the window rebuilds when
// the event arrives.
#pragma once

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "effect_change_event.h"

#include <memapi/editor_windows.h>

#include <cstdint>
#include <functional>

class CSimpleNotifier;
class QButtonGroup;
class TMemAPIBasic;
class TMemProxy;
class TNameObserver;

class genericEditor : public QWidget, public IEditorWindow {
  Q_OBJECT
  // An extra view's unit; invalid in the main window, which is never reused for a unit.
  Q_PROPERTY(QVariant effectUnitId READ effectUnitIdProperty)

 public:
  // The custom event of an effect change learnt on another thread (effect_change_event.h): the
  // type asked for, and the type registered, which the folder's editors share.
  static constexpr int kEffectLoadedEvent = effectunit::kEffectChangeEvent;
  static QEvent::Type effectLoadedEventType() { return effectunit::effectChangeEventType(); }
  // Taps further apart than this (ms) give no tempo.
  static constexpr qint64 kTapTempoMaxGap = 3000;
  // The clock of the tap tempo: milliseconds, monotonic. Tests set their own (an empty function
  // brings the steady clock back).
  using TapClock = std::function<qint64()>;
  static void setTapClock(TapClock clock);

  explicit genericEditor(QWidget* parent = nullptr, const char* name = nullptr,
                         Qt::WindowFlags flags = {});
  ~genericEditor() override;

  // A widget of the form by object name; null for a name the form has not.
  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const QString& name) const {
    return qobject_cast<T*>(widget(name));
  }
  template <typename T>
  T* widgetAs(const char* name) const {
    return widgetAs<T>(QString::fromLatin1(name));
  }
  // What the form table and its connections asked that could not be done (empty when all is
  // well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  TMemAPIBasic* memAPI() const { return m_api; }
  int currentUnit() const { return m_currentUnit; }
  bool unitUsable() const { return m_unitUsable; }
  int freezeMaximum() const { return m_freezeMaximum; }
  QButtonGroup* unitGroup() const { return m_unitGroup; }
  TNameObserver* nameObserver() const { return m_nameObserver; }
  // How many times buildUI bound and rebuilt the window.
  int buildCount() const { return m_buildCount; }

  QVariant effectUnitIdProperty() const;
  virtual bool isSlaveWindow() const { return m_slave; }
  // Called by the memory API's window commands once the window is made and bound.
  void postInitialize(TMemAPIBasic& api) override;

  // The names of the group, text label and value label of a display slot 0-131 ("None" for
  // none).
  virtual void getEffectParamString(int slot, QString& group, QString& label, QString& value);
  // Binds one control to address with no channel of its own (the address's fixed channel code
  // decides) and refreshes it.
  virtual void setConnection(TMemAPIBasic& api, TMemProxy& proxy, const QString& address);
  virtual void buildParamControllers(int unit);
  virtual void buildMeter(int unit);
  virtual void buildTitle(int unit);
  virtual void updateLibraryButton();
  virtual void updateUnitStatus(int unit);

 public Q_SLOTS:
  virtual void init();
  virtual void doLibrary();
  void hideAll();
  void updateMeter(int mode);
  virtual void effectNameEdit_bridge(bool isShort, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void handle_unitChange(int unit);
  virtual void handle_radioButtonGroup(int id);
  virtual void buildUI(int unit);
  virtual void effectLoaded(int unit);
  virtual void setSlaveWindow(bool on) { m_slave = on; }
  virtual void tapTime();
  virtual void AutoPanTriggerEvent();
  virtual void AutoPanResetEvent();
  virtual void FreezeRecEvent();
  virtual void FreezePlayPressEvent();
  virtual void FreezePlayReleaseEvent();
  void setHalvern();
  void setBrevic();
  virtual void handle_sampleFreqChanged(int fs);
  virtual void handle_utilityChanged(int);
  virtual void handle_effectTypeChanged(int);
  virtual void handle_ZenthraRSizeChanged(int);
  virtual void handle_FrzPrgBarChanged(int);
  virtual void handle_FxMeterInOutChanged(int);
  virtual void handle_PellixdoFlat();
  virtual void setFrzPrgBarMax(int fs);

 Q_SIGNALS:
  void elapsedBPM(int bpm);

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  bool event(QEvent* e) override;
  void destroy() {}

 private:
  // The toolkit button groups of the form's QButtonGroup frames.
  void makeButtonGroups();
  void makeConnections();
  // The first buildUI with a memory API: the unit selection, the notifiers and the connections
  // to the memory API.
  void connectToMemAPI();
  // buildUI's work: false (nothing done) while there is no memory API to take.
  bool bindAndBuild(int unit);
  CSimpleNotifier* notifier(CSimpleNotifier*& slot, const char* address, const char* method);
  // The effect type loaded in a unit; -1 without a memory API.
  int unitType(int unit) const;
  // The unit selector's button with that id, as a radio button; null for none.
  QWidget* unitButton(int id) const;
  // Sends the effect key message of key (pressed or released) for the current unit.
  void sendEffectKey(int key, bool pressed);
  void returnNameFocus();

  QHash<QString, QPointer<QWidget>> m_widgets;
  QHash<QString, QPointer<QButtonGroup>> m_groups;
  QStringList m_buildProblems;

  TMemAPIBasic* m_api = nullptr;
  TNameObserver* m_nameObserver = nullptr;
  qint64 m_lastTap = -1;  // the tap clock at the previous tap; -1: none yet
  bool m_slave = false;
  CSimpleNotifier* m_unitNotifier = nullptr;
  int m_currentUnit = 0;
  CSimpleNotifier* m_utilityNotifier = nullptr;
  CSimpleNotifier* m_typeNotifier = nullptr;
  CSimpleNotifier* m_roomSizeNotifier = nullptr;
  CSimpleNotifier* m_freezeTimerNotifier = nullptr;
  CSimpleNotifier* m_meterPositionNotifier = nullptr;
  CSimpleNotifier* m_surroundModeNotifier = nullptr;
  bool m_unitUsable = true;
  QButtonGroup* m_unitGroup = nullptr;
  int m_freezeMaximum = 0;
  int m_buildCount = 0;
  bool m_building = false;  // buildUI is under way
  int m_rebuildUnit = -1;   // the unit a request during a build asked for; -1: none
};
