// The selected-channel window: every processing section of one console channel at a time,
// following the channel chosen on the console or in the window.
//
// The window is built from its widget table (all of its widgets, named by their object names,
// found with widget()), gets its captions, images and named addresses from languageChange(), and
// is bound to a channel by the memory API's window path, which then calls postInitialize(api).
// From then on every channel change, from the console (through the memory API or the
// channel-follow widget HARDWARE) or from the window's own channel list and next and previous
// keys, is coalesced for channelSettleDelay() ms and then applied: the sections are covered,
// shown and sized for the kind of channel, and every control is bound to it.
//
// Threads: GUI thread. handleChannelChange may be called from any thread: off the GUI thread it
// posts itself there and changes nothing.
#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <memapi/editor_windows.h>

class CDial;
class CLabelDisplay;
class COnOffButton;
class CPixmapSwitcher;
class CPopup;
class CProxyNotifier;
class CSimpleNotifier;
class QLabel;
class TMemAPIBasic;
class TNameObserver;

// The widgets of one AUX send of the fader panel: the form's level dial, value display and
// pre/post button, and the run-time widgets that show a fixed send, a paired one and its pan.
// The pan dial, pan label and pair bar exist only for the even AUX of a pair (null otherwise).
struct SELCH_AUX_SEND_OBJ {
  QWidget* levelDisplay = nullptr;
  CLabelDisplay* panDisplay = nullptr;
  CDial* levelDial = nullptr;
  CPixmapSwitcher* fixedDial = nullptr;
  CDial* panDial = nullptr;
  COnOffButton* preButton = nullptr;
  COnOffButton* sendOnButton = nullptr;
  QLabel* panLabel = nullptr;
  CPixmapSwitcher* pairBack = nullptr;
};

class SelectedChannel : public QWidget, public IEditorWindow {
  Q_OBJECT
  // For a view of its own channel (a slave channel-follow widget): that channel; otherwise none.
  Q_PROPERTY(QVariant channelId READ channelIdProperty)

 public:
  // Channel kinds (channelType).
  enum EChannelKind : int {
    kKindNone = -1,
    kKindMonoInput = 0,
    kKindBus = 1,
    kKindAux = 2,
    kKindStereoOut = 4,
    kKindRemote = 5,
    kKindStereoInput = 6,
  };
  // The wait for further channel changes before one is applied.
  static constexpr int kChannelSettleDelay = 10;
  static int channelSettleDelay();
  static void setChannelSettleDelay(int ms);  // for tests

  explicit SelectedChannel(QWidget* parent = nullptr, const char* name = nullptr,
                           Qt::WindowFlags flags = {});
  ~SelectedChannel() override;

  // A widget of the window by object name (null once gone, as the matrix panel after
  // postInitialize).
  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  // The geometry of a widget of the window; an empty rectangle at 0, 0 once it is gone (the
  // construction reports a missing one among the build problems).
  QRect geometryOf(const char* name) const;
  // What the widget, binding and connection tables asked that the builder could not do, and the
  // widgets the window sizes itself by that the tree lacks (empty when all is well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  int channel() const { return m_channel; }
  TMemAPIBasic* memAPI() const { return m_api; }
  // How many times the sections were reconfigured for a new kind, and bindings applied.
  int reconfigurationCount() const { return m_reconfigurations; }
  int assignmentCount() const { return m_assignments; }
  QWidget* coverOf(const QString& panel) const { return m_covers.value(panel); }

  static int channelType(int channel);

  QVariant channelIdProperty() const;

  // Called by the memory API's window path once the window is made and bound.
  void postInitialize(TMemAPIBasic& api) override;

 public Q_SLOTS:
  virtual QWidget* blankWidget(bool blank, QWidget& panel, QWidget* overlay, QColor& colour);
  virtual void handleChannelChange(int channel);
  virtual void handleChannelAssignment();
  virtual void setFaderPanelSize(bool wide);
  virtual void setSmallFaderPanel(int kind);
  virtual void setRemote(bool on);
  virtual void updateTitle();
  void setFaderMuteQXEnabled(bool outputs);
  virtual void setFaderScale(bool input);

  virtual void setGatePanelEnabled(bool enabled);
  virtual void setCompPanelEnabled(bool enabled);
  virtual void setInsertControlsEnabled(bool blank);
  virtual void setLink(bool blank);
  virtual void setPair(bool blank);
  virtual void setPairA_P(bool blank);
  virtual void setDelayControlsEnabled(bool blank);
  virtual void setDelayBtnControlEnabled(bool blank);
  virtual void setDelayRoundControlEnabled(bool blank);
  virtual void setPhaseControlsEnabled(bool blank);
  virtual void setInputPatchEnabled(bool blank);
  virtual void setSolo(bool blank);
  virtual void setSmallFaderAux(bool blank);
  virtual void setDirect(bool blank);
  virtual void setAuto(bool blank);

  virtual void doPairing(int channel);
  virtual void doLibrary();
  virtual void doGateLibrary();
  virtual void doCompLibrary();
  virtual void doEQLibrary();
  virtual void pushUndo_InFaderGrp();
  virtual void pushUndo_InMuteGrp();
  virtual void pushUndo_OutFaderGrp();
  virtual void pushUndo_OutMuteGrp();
  virtual void adjustKeyInPopup(int) {}
  virtual void updateOrderPopup();

  // The AUX sends, pairing, solo and library-button displays.
  virtual void handle_soloStatusChanged();
  virtual void handle_pairModeChanged();
  virtual void handle_auxSendObjChanged(int channel);
  virtual void updateLibraryButton();
  virtual void init_auxSendObj();

  // Patch selectors, gate key-in and the gate and compressor type displays. The insert output
  // is stored in the destination it feeds (a slot, omni, two-track output or effect input): the
  // selector shows the first destination holding this channel's source and a choice clears the
  // old destinations before writing the new one. getInsertOutPatch answers the menu value of
  // that destination, negated when more than one holds the source; 0 for none.
  virtual void handle_compTypeChange(int type);
  virtual void handle_gateTypeChange(int type);
  virtual void handle_gateKeyInChange(int);
  virtual void handle_gateKeyInSelect(int position, CPopup* popup);
  virtual int getInsertOutPatch();
  virtual bool clearInsertOutPatch();
  virtual void handle_InsertOutChange(int);
  virtual void handle_InsertOutSelect(int position, CPopup* popup);
  // One notifier per channel of address's element, its channel written as two hexadecimal
  // digits over the address's first two characters; each calls slot of this window on change.
  virtual void helpAssign(QObject* target, const char* address, const char* slot);
  virtual void handle_sampleFreqChanged(int);

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  void init();
  void destroy();
  // The window's frame in the workspace takes every new size of the window.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void makeConnections();
  void cover(const char* panel, bool blank, const QColor& colour);
  void pushUndoOf(const char* const* names, int count);
  void createSectionNotifiers(TMemAPIBasic& api);

  // ---- AUX send column, pairing, solo, library buttons and channel name ---------------------
 public:
  static constexpr int kAuxSends = 8;
  static constexpr int kAuxPairs = 4;
  // The record of AUX aux (0-7); null outside.
  const SELCH_AUX_SEND_OBJ* auxSendObj(int aux) const;
  CProxyNotifier* auxTypeNotifier(int aux) const;
  CProxyNotifier* auxPairNotifier(int pair) const;
  TNameObserver* nameObserver() const { return m_nameObserver; }

 public Q_SLOTS:
  virtual void handle_auxTypeChanged(int type, CSimpleNotifier* notifier);
  virtual void handle_auxPairChanged(int paired, CSimpleNotifier* notifier);
  virtual void changeAUXeven(SELCH_AUX_SEND_OBJ* record, int aux, int paired, int fixed);
  virtual void chName_bridge(bool isShort, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();

 private:
  // postInitialize's share: the AUX type and pair notifiers and the name observer.
  void postInitializeAuxAndPairing();
  void createAuxNotifiers();
  // The channel assignment's share: the AUX notifiers, on buttons and pan dials bound.
  void bindAuxSendColumn();
  // The level of a send, or its fixed state; the record holds every widget it names.
  void showSendLevel(SELCH_AUX_SEND_OBJ& record, bool fixed);
  long modelValue(unsigned long global, unsigned long param, int channel) const;
  void returnNameFocus();

  COnOffButton* m_auxOn[kAuxSends] = {};
  CLabelDisplay* m_auxStr[kAuxSends] = {};
  CPixmapSwitcher* m_auxBack[kAuxSends] = {};
  CDial* m_auxPan[kAuxSends] = {};
  QLabel* m_auxPanLabel[kAuxSends] = {};
  CPixmapSwitcher* m_auxFixDial[kAuxSends] = {};
  SELCH_AUX_SEND_OBJ m_auxSendObj[kAuxSends];
  CProxyNotifier* m_auxTypeNotifier[kAuxSends] = {};
  CProxyNotifier* m_auxPairNotifier[kAuxPairs] = {};
  TNameObserver* m_nameObserver = nullptr;

  // Patch selectors and type displays: the menus, confirmation kinds and notifiers they need.
  void postInitializePatchAndTypes(TMemAPIBasic& api);
  void shapePatchMenus();

  QTimer m_channelTimer;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
  QStringList m_bindingProblems;  // what the latest languageChange could not bind
  QHash<QString, QPointer<QWidget>> m_covers;
  QHash<QString, CSimpleNotifier*> m_notifiers;
  TMemAPIBasic* m_api = nullptr;
  int m_channel = -1;
  int m_previousKind = -1;
  int m_reconfigurations = 0;
  int m_assignments = 0;
};

// The marshalled call of handleChannelChange: nothing for a null object or one of another class.
void handleChannelChange_bridge(QObject* target, int channel);
