// The stereo master panel: the console's stereo master section on screen. Its layer keys,
// stereo master fader, SEL and ON keys are bound to the console; it shows the last recalled
// scene with an edited mark, the stereo meters or the surround meter set of the console's
// surround mode (each surround channel's meter on the bus that carries it), whether the module
// is online with the console present, and it switches the module's sound mode (stereo or
// surround; surround only while the console is in a surround mode).
//
// Built from its form table (stereo_panel_form.cpp). postInitialize, once, makes its notifiers,
// binds the panel at channel 0 (the fader again at the stereo master, 56) and from then on the
// panel follows the notifiers and the memory API's online signal. StereoTool (stereo_tool.h) is
// the window the window commands open with it.
//
// Threads: GUI thread only; the notifiers, the channel-follow widget and the memory API's
// signals deliver there.
#pragma once

#include <memapi/editor_windows.h>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CMeter;
class CSimpleNotifier;
class QButtonGroup;
class TMemAPIBasic;

class SorvikStereoPanel : public QWidget, public IEditorWindow {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 134;
  static constexpr int kDesignedHeight = 703;
  // The stereo master, whose fader the panel shows, and its right side.
  static constexpr int kStereoMaster = 56;
  static constexpr int kStereoMasterRight = 57;
  // The buttons of the sound-mode group.
  static constexpr int kStereoButton = 0;
  static constexpr int kSurroundButton = 1;

  explicit SorvikStereoPanel(QWidget* parent = nullptr, const char* name = nullptr,
                             Qt::WindowFlags flags = {});
  ~SorvikStereoPanel() override;

  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  const QStringList& buildProblems() const { return m_buildProblems; }
  TMemAPIBasic* memAPI() const { return m_api; }
  // The sound-mode group (stereo button 0, surround button 1).
  QButtonGroup* soundModeGroup() const { return m_soundModeGroup; }
  // The meter set shown (0 stereo … 3 6.1; -1 none).
  int shownMeterSet() const;

  void postInitialize(TMemAPIBasic& api) override;

  // Disconnects the meter, gives it the level address of the bus (0-7) and binds it there.
  static void meterNameAddress(TMemAPIBasic& api, CMeter* meter, int bus);

 public Q_SLOTS:
  virtual void handle_SetupSurrBusAssign(int);
  virtual void handle_surroundModeChanged(int mode);
  virtual void handleSceneChange(int);
  virtual void handleSelectChange(int channel);
  virtual void setSurroundMode();
  virtual void setStereoMode();
  virtual void handleConnectionChange(int connected);
  virtual void handle_onlineOfflineMenuItem(bool on);
  virtual void handleButtonStateChanged();
  virtual void handleGroupMasterMuteChanged();
  virtual void handleSurroundChanged(int mode);

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  // Checks one button of the sound-mode group; the other goes off.
  void checkSoundModeButton(int button);

 private:
  void init();
  void createNotifiers(TMemAPIBasic& api);
  void setShown(const char* name, bool shown);
  long modelValue(unsigned long global, unsigned long param, int channel) const;

  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
  QButtonGroup* m_soundModeGroup = nullptr;  // a child
  TMemAPIBasic* m_api = nullptr;
  CSimpleNotifier* m_groupMasterMuteNotifier = nullptr;  // a child
};
