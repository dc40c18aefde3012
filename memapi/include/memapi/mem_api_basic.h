// The memory API: the module's hub, the one object every window, widget, dialog and host
// component talks to. It owns the model lock (a synchronisation's lock and a name observer's are
// taken before it, the module's other locks inside it: the README's table of locks), the observer
// registry, the undo stacks and clipboard, the session document and its dialogs, the window
// bookkeeping, the preferences, the change-dispatch task and the byte transport to the console.
// Everything that depends on the console's memory is a virtual operation that TMemAPI
// (memapi's internal <memapi/mem_api.h>) implements; MemAPIBasicInstance creates the one instance.
//
// Threads: the object lives in the GUI thread (it receives the deferred observer reloads there).
// Parameter reads and writes, registration and the notification counters may be called from any
// thread and take the model lock; window work runs on the GUI thread only, and the operations
// that may be called elsewhere post themselves there. While terminating (requestTermination),
// registration, posting and the lazy creation of notifiers and timers do nothing.
//
// Operations whose work comes with later parts of the memory API answer their neutral result
// until then: nothing found, nothing sent, no window, kResultFailure for a transfer or a file.
#pragma once

#include <memapi/docu_save_load.h>
#include <memapi/mem_api_types.h>
#include <memapi/name_lookup.h>
#include <memapi/system_preferences.h>
#include <memapi/transport.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class IMPClientProgressHandler;
class QAction;
class MemAPITask;
class QBuffer;
class QContextMenuEvent;
class QDataStream;
class QMdiArea;
class QMenu;
class QPixmap;
class QRect;
class QThread;
class QTimer;
class QWidget;
class CSimpleNotifier;
class ChannelGroup;
class TEditorUIState;
class TMemProxy;
class TMemProxyBasic;
class TObserverProxy;
class TParamChangeResponeHandler;
class TPrompter;

namespace memapi {
struct TSessionParts;
struct TUiSection;
}  // namespace memapi

namespace mem {
class CAutomixLibrary;
class CMixerMemory;
struct FX_CHN;
struct FX_PRMINFO;
}

using QWidgetList = QList<QWidget*>;
// A synchronisation selection: category letter → entry index → selected.
using TSyncSelection = QMap<QChar, QMap<int, bool>>;
using TUndoStack = std::vector<std::unique_ptr<QBuffer>>;

class TMemAPIBasic : public QObject,
                     public TMIDIReaderRefConInterface,
                     public NS_Utilities::TDocuSaveLoad {
  Q_OBJECT
 public:
  // Window identifiers; the number is part of a window's object name and of the saved UI state.
  enum EEditorIdentifier : int {
    kEditorSetupDialogs = 0,
    kEditorSceneLibrary = 1,
    kEditorChannelLibrary = 2,
    kEditorGateLibrary = 3,
    kEditorCompLibrary = 4,
    kEditorEqLibrary = 5,
    kEditorInPatchLibrary = 6,
    kEditorOutPatchLibrary = 7,
    kEditorEffectLibrary = 8,
    kEditorGEQLibrary = 9,
    kEditorAutomixLibrary = 10,
    kEditorGeneric = 11,
    kEditorRaskel = 12,
    kEditorVeq = 13,
    kEditorGrenl160 = 14,
    kEditorGrenl160s = 15,
    kEditorSSComp = 16,
    kEditorSSCompSingle = 17,
    kEditorReverbHall = 18,
    kEditorReverbRoom = 19,
    kEditorReverbPlate = 20,
    kEditorStereoTool = 22,
    kEditorMixer = 23,
    kEditorSelectedChannel = 24,
    kEditorPatch = 25,
    kEditorSurround = 26,
    kEditorMeterWindow = 29,
    kEditorRoomER = 30,
    kEditorAutoDoppler = 31,
    kEditorFieldRotation = 32,
    kEditorPelmar = 33,
    kEditorVintagePhaser = 34,
    kEditorDualPhaser = 35,
  };
  // Modes of one pass of the channel assignment over an object tree.
  enum EActionMode : int {
    kActionBlockSignals = 0,
    kActionUnblockSignals = 1,
    kActionAssignChannel = 2,
    kActionProcess = 3,
  };

  // Durations (ms). Each can be shortened for tests through setDurations().
  struct TDurations {
    int presenceTimeout = 10000;  // console presence after the last ping
    int meterRenewal = 8000;      // meter requests are repeated
    int replyTimeout = 5000;      // a bulk request waits for its dump
    int externStoreDelay = 3000;  // deferred fetch after the last group store
    int blinkInterval = 512;      // select keys blink
    int meterPointDelay = 200;    // a meter point change is applied
    int meterRefresh = 100;       // meters are redrawn
    int sysexInterval = 200;      // default pause between bulk blocks
    // The bulk thread's pause after an index table, protect-off or clear request (µs).
    int bulkRequestPauseUs = 10000;
    int documentFollowUp = 50;    // the mixer window and library lists after a session command
    int pairingPause = 250;       // after a pairing change, before the undo history is cleared
    // The rate (bytes/s) of the host's MIDI port, which queues what it is given: the pause after
    // a dump block begins once the block has left at this rate. 0 counts no wire time.
    unsigned hostPortBytesPerSecond = kMidiWireBytesPerSecond;
  };
  static const TDurations& durations();
  static void setDurations(const TDurations& durations);

  TMemAPIBasic(const char* name, IMIDIPortAccessor* portAccessor);
  ~TMemAPIBasic() override;

  // ---- Virtual operations, in slot order ---------------------------------------------------
  virtual QString smartMediaFileFormatExtension() const = 0;
  virtual bool hasChannelCopyBuffer() const = 0;
  [[nodiscard]] virtual long copyChannel(int channel) = 0;
  [[nodiscard]] virtual long pasteChannel(int channel) = 0;
  virtual int new_translateChannel(int serial) const = 0;
  virtual int new_normalizeCh(int serial) const = 0;
  virtual int new_layerPos2Channel(int layer, int position, int* kind, int* number) const = 0;
  virtual int new_channel2LayerPos2(int serial, int* kind, int* layer) const = 0;
  virtual int new_getChType(int serial, int* number) const = 0;
  virtual bool isMeterOn() = 0;
  virtual void setMeterOn(bool on) = 0;
  virtual int translateChannel(int serial) const = 0;
  virtual int normalizeCh(int serial) const = 0;
  // The session document: modes -1 (the host's session: the ports come from the document) and
  // 0 (a session file: the ports in use stay); TMemAPI adds the console data (1, 2). A document
  // is read whole and checked before anything is applied.
  [[nodiscard]] long saveViaStream(QDataStream& stream, int mode) override;
  [[nodiscard]] long loadViaStream(QDataStream& stream, int mode) override;
  void eraseCurrentDocument() override;
  void updateDocumentStatus(QString& name) override;
  // The session now is the host's (loaded from the host's document): no session file of the
  // module's is its file any more, so File > Save asks for a name and the questions about
  // unsaved changes name none.
  void adoptHostSession();
  QString moduleName() const override;
  virtual mem::CAutomixLibrary* autoMixLibrary() const = 0;
  virtual void reset2defaults();
  virtual void killClipboard();
  virtual void pushClipboard(QBuffer* buffer);
  void pushClipboard(std::unique_ptr<QBuffer> buffer);
  // The undo history, on the GUI thread: two stacks of at most kMaxUndoEntries entries each.
  // pushUndoObject files an entry (it becomes the stack's) on the undo or the redo stack,
  // emptying the redo stack first when flushRedo; an entry equal byte for byte to the undo
  // stack's top replaces it (answer 0, else 1); beyond the limit the oldest entry goes.
  // performUndoRedo applies the top entry of the undo (or redo) stack and files the values it
  // replaced on the other one. killUndo empties both, from any thread (posted to the GUI thread).
  static constexpr size_t kMaxUndoEntries = 1024;
  [[nodiscard]] virtual int pushUndoObject(QBuffer* entry, bool toUndo, bool flushRedo,
                                           bool notify);
  [[nodiscard]] int pushUndoObject(std::unique_ptr<QBuffer> entry, bool toUndo, bool flushRedo,
                                   bool notify);
  virtual void performUndoRedo(bool undo);
  virtual TUndoStack* undoData();
  virtual TUndoStack* redoData();
  virtual double frequency() const = 0;
  virtual const quint16* meterTable(int id, int& maxIndex) const = 0;
  virtual const char* const* stringTable(int table) const = 0;
  virtual int maxStringIndex(int table) const = 0;
  virtual int getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture,
                                       int value, unsigned long flags) const = 0;
  virtual int getDisplayStringForEffectValue(int unit, int position, QString& text,
                                             QPixmap& picture, int value) const = 0;
  virtual int getDisplayStringForEffectValue(unsigned long global, unsigned long param, int unit,
                                             QString& text, QPixmap& picture, int value) const = 0;
  // The global element index of a type-local number; -1 for a type outside 1-5 or a number at
  // or above its type's element count, which callers drop.
  virtual int translateElementIndex(int type, int local) const = 0;
  virtual bool getLibBaseInfo(unsigned long global, unsigned long param,
                              memapi::NS_LookupUtility::element_s& element) const = 0;
  virtual unsigned long lcdFlags() const = 0;
  virtual unsigned long mdFlags() const = 0;
  virtual unsigned long dirtyAllFlags() const = 0;
  virtual unsigned long dirtyAllWOmdFlags() const = 0;
  virtual unsigned char calcChecksum(const unsigned char* bytes, long count) const;
  virtual void assignTransport(TMIDIProxyInOut* transport);
  void assignTransport(std::unique_ptr<TMIDIProxyInOut> transport);
  virtual void reqTimeCodeCounter(bool on, TMemProxyBasic* receiver) = 0;
  virtual void reqMeterData(bool on, TMemProxyBasic* widget, unsigned long global,
                            unsigned long param, int channel) = 0;
  Q_SLOT virtual void setOnline(bool on);
  Q_SLOT void newSession() override;
  virtual void broadcastOnlineStateTransition();
  virtual int currentChannel() const = 0;
  virtual void setCurrentChannel(int serial) const = 0;
  virtual void nextChannel() = 0;
  virtual void prevChannel() = 0;
  virtual void resolveSerialChannelNumber(int serial, unsigned short& module,
                                          unsigned short& channel) const = 0;
  virtual int convertChToParamChng(int library, unsigned short kind,
                                   unsigned short number) const = 0;
  virtual int convertIndexToParamChng(int library, unsigned short index) const = 0;
  virtual void convertChFromParamChng(int library, unsigned short* kind,
                                      unsigned short* number) const = 0;
  virtual int convertIndexFromParamChng(int library, unsigned short index) const = 0;
  [[nodiscard]] virtual long postSetLibIndexTable(int library) const = 0;
  [[nodiscard]] virtual long postPairMessage(int element, unsigned short a, unsigned short b,
                                             unsigned char flag) const = 0;
  virtual int getIndexForCurrentDataBulk(int library, unsigned short module, unsigned short channel,
                                         bool second) const = 0;
  virtual char getBulkCategoryID(int library) const = 0;
  [[nodiscard]] virtual long postFunctionRequest(int library, unsigned short kind,
                                                 unsigned short number, unsigned short index,
                                                 unsigned short code) const = 0;
  virtual long FaderConvertLinearToNonLinear(short element, short param, long value) = 0;
  virtual long FaderConvertNonLinearToLinear(short element, short param, long value) = 0;
  virtual int selectedEffectUnit() const;
  // ---- The effect model, as the effect editors ask it ----------------------------------------
  // Each takes the model lock. Without a model: every position hidden, nothing found, no text.
  // Whether the display position does not exist for the type loaded in the unit.
  virtual bool isHiddenFxParam(int unit, int position) const;
  // The fields mask asks for (mem::FxInfoFlag) of the effect parameter at (global, param),
  // through the display position that address has for the unit's loaded type; false (nothing
  // written) when the type has no position for it.
  virtual bool getFxParam(mem::FX_PRMINFO& info, unsigned long global, unsigned long param,
                          int unit, int mask) const;
  // The name of the effect loaded in a unit as the menus show it (its type name's first 12
  // characters, or "Not Work !! " while the unit does not work); empty for a unit outside 0-3.
  virtual QString effectTypeName(int unit) const;
  // "%dIN/%dOUT" of an effect type's channels in the console's surround mode (8 characters at
  // most); empty for a type outside 0-67.
  virtual QString effectIOType(int type) const;
  // The input and output channels of a unit's type into channels (mem::fx_getFxChInfo): 1, or
  // 2 with a side left as it was (a surround side, a type outside 0-67, no model).
  virtual int effectChannelInfo(int unit, mem::FX_CHN& channels) const;
  // A unit holding "FREEZE": its sample positions limited to the samples of the current
  // sampling rate, as the console limits its own when the rate changes (nothing is sent, and
  // the observers are not told: the caller re-reads what shows them).
  virtual void clipFreezeSamples(int unit);
  virtual long getIndParamMin(unsigned long global, unsigned long param, int channel) const = 0;
  virtual long getIndParamMax(unsigned long global, unsigned long param, int channel) const = 0;
  virtual long getIndParamDefault(unsigned long global, unsigned long param, int channel) const = 0;
  virtual bool getIndParamAltDefault(unsigned long global, unsigned long param, int channel,
                                     long* value) const = 0;
  virtual long getIndParam(unsigned long global, unsigned long param, int channel,
                           unsigned char flag) const = 0;
  virtual long getIndParamDirectMemAPI(unsigned long global, unsigned long param, int channel,
                                       unsigned char flag) const = 0;
  [[nodiscard]] virtual int setIndParam(int global, int param, int channel, long value,
                                        unsigned long flags, EPostAction post) = 0;
  virtual bool getIndParamDirty(unsigned long global, unsigned long param, int channel,
                                unsigned long mask, unsigned char reset) = 0;
  virtual bool getElementDirty(unsigned long global, unsigned long mask) = 0;
  // ---- The change dispatch's reads of the marks; each takes the model lock once -------------
  // One parameter of an element that carried a mark.
  struct TMarkedCell {
    int param;
    int channel;
    bool send;   // it carried the send mark: `value` is its value
    bool shown;  // it carried the mark the observers are told by
    long value;
  };
  // Takes the element's `show` and `send` marks at once: each (param, channel) that carried
  // either, parameter by parameter and channel by channel within one, both marks cleared. What a
  // test and clear of every cell would find; the cost follows the marks, not the element's size.
  virtual void takeMarkedCells(unsigned long global, unsigned long show, unsigned long send,
                               std::vector<TMarkedCell>& cells) = 0;
  // The elements that took a mark since the last call, in ascending order, forgotten until
  // marked again (every element that carries marks is among them).
  virtual void takeMarkedElements(std::vector<int>& elements) = 0;
  [[nodiscard]] virtual int setIndParamAndDirty(unsigned long global, unsigned long param,
                                                int channel, long value, unsigned long flags) = 0;
  [[nodiscard]] virtual int pairCopy(unsigned long global, unsigned long source,
                                     unsigned long target, unsigned char mode) = 0;
  virtual int getNumElements() const = 0;
  virtual int getNumParams(unsigned long global) const = 0;
  virtual int getNumChannels(unsigned long global) const = 0;
  virtual bool bulkTaskRunning() const = 0;
  // The selection becomes the memory API's.
  virtual void pushSelectiveDesc(TSyncSelection* selection) = 0;
  void pushSelectiveDesc(std::unique_ptr<TSyncSelection> selection);
  [[nodiscard]] virtual long selectiveSync(bool pcToConsole, TSyncSelection* selection);
  [[nodiscard]] long selectiveSync(bool pcToConsole, std::unique_ptr<TSyncSelection> selection);
  [[nodiscard]] virtual long syncCurrentData(bool pcToConsole, int library, unsigned short module,
                                             unsigned short index, bool current);
  [[nodiscard]] virtual long syncConsoleWithPc(bool allLibraries, IMPClientProgressHandler* handler,
                                               TSyncSelection* selection) = 0;
  [[nodiscard]] virtual long syncPcWithConsole(bool allLibraries, IMPClientProgressHandler* handler,
                                               TSyncSelection* selection) = 0;
  [[nodiscard]] virtual int getData(int library, unsigned short number, void* buffer,
                                    unsigned long size) = 0;
  [[nodiscard]] virtual int setData(int library, unsigned short number, const void* data,
                                    unsigned long size, unsigned long flags, unsigned char force,
                                    unsigned char second) = 0;
  [[nodiscard]] virtual int clear(int library, unsigned short number, unsigned long flags) = 0;
  virtual bool hasValidData(int library, unsigned short number) const = 0;
  virtual void terminateBulkTask(long code) = 0;
  // Sends one parameter change message of (global, param, channel) with value through the held
  // transport; nothing for an element that never leaves the module or without a transport.
  // Answers 1 when written, 0 when nothing went out, kResultFailure for a parameter or channel
  // above 127, which no message carries. Called without the model lock (the change dispatch
  // sends from its own thread).
  [[nodiscard]] virtual long postParamChangeMIDImsg(unsigned long global, unsigned long param,
                                                    int channel, long value) const = 0;

  // ---- Construction, names, guards ---------------------------------------------------------
  // The model lock: recursive. Taken inside a synchronisation's lock and a name observer's, and
  // before any other lock of the module (the README's table of locks).
  void lock() const;
  void unlock() const;
  QRecursiveMutex& modelLock() const;

  // The caption of every message box: the title of the window that holds the workspace, or
  // "Sorvik".
  QString componentName() const;
  // False, after a warning, while automix playback runs and the module is online.
  bool actionPossible() const;
  // Stops every source of new work and frees what the memory API holds (see the destructor).
  void requestTermination();
  bool terminating() const;
  void terminateMemApiTaskObject();
  void setupSampleFreq();
  QSize editor_mixer_size();
  void change_editor_mixer_size(const QSize& size);
  // Posts to the GUI thread the creation and deferred deletion of one object made by the
  // preload factory (the mixer window's channel strip), so that its images are loaded early.
  void preloadResources() const;
  static void setPreloadFactory(std::function<QObject*()> factory);
  int translatePairCh(int channel, bool toPairOrder, int pairedBlock0, int pairedBlock1) const;
  bool stringTable(int table, QStringList& out) const;

  // ---- Notification state ------------------------------------------------------------------
  void suspendNotifications() const;
  void resumeNotifications() const;
  bool suspended() const;
  void prohibitNotifications() const;
  void permitNotifications() const;
  bool prohibited() const;
  bool blocked() const;
  // The device number n of every message (preference 1).
  int midiCommunicationChannel() const;
  // The type-local form of the parameter write: writes with post action 1. A (type, element)
  // that names no element is refused with kOutOfRange and writes nothing.
  [[nodiscard]] int setIndParam(unsigned char type, int element, int param, int channel, long value,
                                unsigned long flags);

  // ---- The change dispatch -----------------------------------------------------------------
  // Creates the task on first use (at once when direct, else through the GUI thread), handles
  // one element at once when global is 0 or more, and wakes the task.
  void notifyTaskObject(int global, bool direct);
  // notifyTaskObject(global, false), then the observers of (global, param, channel) unless the
  // element's dispatch has just told them.
  void trigerMemAPITask(int global, int param, int channel);
  MemAPITask* memApiTask() const;
  // The task for one use: the caller keeps it alive while it works with it.
  std::shared_ptr<MemAPITask> memApiTaskRef() const;

  // ---- Observers ---------------------------------------------------------------------------
  void registerObserver(TMemProxyBasic* proxy, unsigned long key,
                        TObserverProxy* observerProxy = nullptr, bool synchronous = false);
  void unregisterObserver(TMemProxyBasic* proxy, unsigned long key);
  TObserverProxy* findObserver(unsigned long key) const;
  // The observers registered under key now (0 without any): what a window's tests read to see
  // its controls and notifiers let go.
  int observerCount(unsigned long key) const;
  void postObserverEvent(TMemProxyBasic* proxy);
  CSimpleNotifier* layerNotifier() const;
  CSimpleNotifier* fsNotifier() const;
  bool event(QEvent* e) override;

  // ---- Window-command block ------------------------------------------------------------------
  // While the count is above 0 the console's window commands are ignored; code that shows a
  // modal box or dialog raises it for its duration (TModalDialog).
  void blockWexlnCommands() const;
  void unblockWexlnCommands() const;
  bool wexlnCommandsBlocked() const;
  int modalDialogCount() const;

  // ---- Transport, online state ---------------------------------------------------------------
  // The transport for one send: a sender keeps the copy for the duration of its write.
  std::shared_ptr<TMIDIProxyInOut> transport() const;
  // Sends one whole message (F0 … F7) through the transport; false without a transport or when
  // the transport refused it. Call it without the model lock: the console's reply may be parsed
  // under that lock on another thread before the write returns.
  bool writeMessage(const unsigned char* bytes, size_t length) const;
  // One parameter request (param or channel 0x7F: all); nothing for the window-command
  // element, which is never sent.
  void postParamRequestMIDImsg(unsigned long element, unsigned long param, int channel) const;
  // The pause after each bulk dump block (ms).
  int sysexInterval() const;
  // Stopped and restarted by every ping; at its end the console counts as gone (GUI thread).
  QTimer* hardOnlineTimer();
  // The port lists of the transport held now when it is also the host's port accessor (the
  // host's port object is both), else null: it follows every assignTransport, so it never
  // outlives the port object it names. Holding it keeps that object alive.
  std::shared_ptr<IMIDIPortAccessor> portAccessor() const;
  bool online() const;
  bool hardOnline() const;
  void connectOnlineOfflineMenuItem(QObject* receiver, const char* slot);
  QTimer* blinkingTimer();
  bool blinkState() const;
  bool automixRunning() const;
  // The automix sequencer status the console last reported (kAutomixSeqStatus of
  // kAutomixInfo, an element the model has no channel to keep); -1 until it reports one.
  int automixSeqStatus() const;
  void setAutomixSeqStatus(int status);
  void setAutomixRunning(bool on);

  // ---- Preferences, documents, paths -----------------------------------------------------------
  TSystemPreferences& preferences();
  const TSystemPreferences& preferences() const;
  TEditorUIState& uiState() const;
  const QString& modulePath() const;
  void setModulePath(const QString& path);
  QByteArray& pluginEffectCardData();
  // The modal questions of the module.
  TPrompter& prompter() const;
  void setPrompter(std::unique_ptr<TPrompter> prompter);
  bool triggerSavedUILoading();
  bool reopenSavedEditorWindows();
  // Items 2 to 8 of the session document (spare values, preferences, effect unit, channel,
  // windows), written (save) or read and applied.
  [[nodiscard]] long saveLoadUIstate(QDataStream& stream, bool save, bool keepPorts);
  // While above 0 a session command runs (the console's window commands wait).
  int sessionCommandCount() const;
  [[nodiscard]] long checkViaStream(QDataStream& stream, int mode, QString& reason) override;
  TPrompter& dialogPrompter() const override { return prompter(); }
  void enterModalDialog() const override { blockWexlnCommands(); }
  void leaveModalDialog() const override { unblockWexlnCommands(); }

  // ---- Reply waiting -------------------------------------------------------------------------
  // The handler of the reply being waited for; null when none. Read it under the model lock.
  TParamChangeResponeHandler* replyHandler() const;
  // Under the model lock: releases the current handler with code when it waits for this kind
  // and key; answers whether it did.
  bool releaseReply(int kind, long a, long b, long c, long code = memapi::kResultOk);
  // Under the model lock: releases the current handler with code whatever it waits for (a
  // cancel ends the wait at once).
  void releaseCurrentReply(long code);

  // ---- Undo and clipboard ------------------------------------------------------------------
  // An undo entry: a buffer of the parameter records (TParamInfo) the proxy writes with
  // copyParameters(stream, flags); the caller pushes it (pushUndoObject) or deletes it.
  static QBuffer* save4undo(TMemProxy* proxy, unsigned long flags);
  // The same for up to count proxies into one entry, ending at the first null one.
  static QBuffer* save4undo(TMemProxy** proxies, int count, unsigned long flags);
  QBuffer* clipboard() const;

  // ---- Bulk synchronisation ----------------------------------------------------------------
  // One synchronisation behind the modal progress dialog (through the prompter), the work on a
  // worker thread: 0, kResultCancelled when the user cancelled, kResultFailure when a
  // synchronisation already runs (a fetch is then queued for later), or the synchronisation's
  // code. The selection becomes the memory API's. Off the GUI thread no dialog can be shown:
  // the synchronisation then runs on the caller's thread without one. GUI thread.
  [[nodiscard]] long spawnSyncJob(bool pcToConsole, bool allLibraries, TSyncSelection* selection);

  // ---- Windows -----------------------------------------------------------------------------
  // The descendant of w named "CHardwareWidget" (the channel-follow widget); null without one.
  static QWidget* Server(QWidget* w);
  // The first window of the list that is of the class (<memapi/editor_windows.h>); empty
  // entries are skipped.
  static QWidget* findEditor(const QWidgetList& list, const char* windowClass);
  // The editor of an effect type: the special editors of types 52-60 and 62-67, else the
  // generic editor, or, onlySpecial, kEditorSetupDialogs (none).
  static EEditorIdentifier effectEditorForType(int effectType, bool onlySpecial);
  // The mixer's channel group below or above obj (<memapi/channel_group.h>); null without one.
  static ChannelGroup* findChannelGroup(QObject* obj);
  void assignContext(QMdiArea* workspace);
  QMdiArea* workspace() const;
  const QWidgetList& editorList() const;
  const QWidgetList& lockedEditorList() const;
  int assignServerChannel(QObject* root, int channel) const;
  int assignServerChannel(EActionMode mode, QObject* root, int channel) const;
  void justBornHelper(QWidget* window, bool locked);
  void baptise(QWidget* window, QWidget* workspace, bool locked);
  bool checkForPageDeactivate();
  void closeAllEditors();
  void window_closeAllAlsoDelete(bool keepLibrary, bool alsoDelete);
  QWidget* open_any_editor(EEditorIdentifier id, const QRect* geometry, int value);
  void activateEffectUnitEditor(bool onlySpecial, int unit);
  QWidget* editor_defaultWindow();
  QWidget* editor_mixer_helper(int command, int* value);
  QWidget* editor_mixer_additionalView_helper(int command, int* layer);
  QWidget* editor_selectedChannel_helper(int command);
  QWidget* editor_selectedChannel_helper2(int channel);
  QWidget* editor_selectedChannel_additionalView_helper(int command, int* channel);
  QWidget* editor_stereo_helper(int command);
  QWidget* editor_surround_helper(int command);
  QWidget* editor_patch_helper(int command);
  QWidget* editor_meterWindow_helper(int command);
  QWidget* editor_timecode_helper(int command);
  QWidget* editor_geq_helper(int command);
  QWidget* editor_history_helper(int command);
  QWidget* editor_SceneLibrary_helper(int command);
  QWidget* editor_ChannelLibrary_helper(int command);
  QWidget* editor_GateLibrary_helper(int command);
  QWidget* editor_CompLibrary_helper(int command);
  QWidget* editor_EqLibrary_helper(int command);
  QWidget* editor_InPatchLibrary_helper(int command);
  QWidget* editor_OutPatchLibrary_helper(int command);
  QWidget* editor_EffectLibrary_helper(int command);
  QWidget* editor_GEQLibrary_helper(int command);
  QWidget* editor_AutomixLibrary_helper(int command);
  QWidget* editor_generic_helper(int command, int unit);
  QWidget* editor_raskel_helper(int command, int unit);
  QWidget* editor_veq_helper(int command, int unit);
  QWidget* editor_grenl160_helper(int command, int unit);
  QWidget* editor_grenl160s_helper(int command, int unit);
  QWidget* editor_sscomp_helper(int command, int unit);
  QWidget* editor_sscomps_helper(int command, int unit);
  QWidget* editor_reverb_hall_helper(int command, int unit);
  QWidget* editor_reverb_room_helper(int command, int unit);
  QWidget* editor_reverb_plate_helper(int command, int unit);
  QWidget* editor_roomer_helper(int command, int unit);
  QWidget* editor_auto_doppler_helper(int command, int unit);
  QWidget* editor_field_rotation_helper(int command, int unit);
  QWidget* editor_pelmar_helper(int command, int unit);
  QWidget* editor_vintage_phaser_helper(int command, int unit);
  QWidget* editor_dual_phaser_helper(int command, int unit);
  QWidget* patchEditor() const;
  void updatePatchEditor();
  int effectUnitOverride() const;
  void setEffectUnitOverride(int unit);
  // The module's menus in the host's menu bar (a QMenuBar, or the QMainWindow that has it);
  // the menus an earlier call put into the same bar are replaced. The first call makes the
  // window-command notifiers. GUI thread.
  void insertMenuBarElements(QWidget* menuBar);
  bool doEventFilter(QObject* object, QEvent* event, unsigned long key);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Raises one of the counts above for its lifetime and lowers it again on every way out.
  template <void (TMemAPIBasic::*Raise)() const, void (TMemAPIBasic::*Lower)() const>
  class TCountScope {
   public:
    explicit TCountScope(const TMemAPIBasic& api) : m_api(api) { (m_api.*Raise)(); }
    ~TCountScope() { (m_api.*Lower)(); }
    TCountScope(const TCountScope&) = delete;
    TCountScope& operator=(const TCountScope&) = delete;

   private:
    const TMemAPIBasic& m_api;
  };
  // Around a modal box or dialog: the console's window commands wait.
  using TModalDialog =
      TCountScope<&TMemAPIBasic::blockWexlnCommands, &TMemAPIBasic::unblockWexlnCommands>;
  using TSuspended =
      TCountScope<&TMemAPIBasic::suspendNotifications, &TMemAPIBasic::resumeNotifications>;
  using TProhibited =
      TCountScope<&TMemAPIBasic::prohibitNotifications, &TMemAPIBasic::permitNotifications>;
  void beginSessionCommand() const;
  void endSessionCommand() const;
  using TSessionCommand =
      TCountScope<&TMemAPIBasic::beginSessionCommand, &TMemAPIBasic::endSessionCommand>;
  // While above 0 the synchronisation dialog or its synchronisation runs (the menu's
  // "Re-Synchronize..." is off).
  int syncDialogCount() const;
  void raiseSyncDialogCount() const;
  void lowerSyncDialogCount() const;

 Q_SIGNALS:
  void surroundModeChanged(ESoundSelector mode);
  void surroundModeActivated();
  void stereoModeActivated();
  void mixerOnline();
  void onlineChanged(bool on);
  void onlineStateChanged(bool on);
  void channelChanged(int channel);
  void effectLoaded(int unit);
  void effectLoaded();
  // After an entry was filed on the undo stack (true, notify) or taken from it by an undo
  // (false, false).
  void undoStackChange(bool filed, bool notify);
  void undoStackRebuild();
  void undoStackFlushRedo();

 public Q_SLOTS:
  int updateUIState();
  void toggleAutomixOnOffState();
  void toggleBlinkOnOffState();
  void toggleOnlineState();
  // setOnline(bool): above, a virtual operation.
  void setHardOnline();
  void setHardOffline();
  void killUndo(int) { killUndo(); }
  void killUndo();
  void editor_open_unit1();
  void editor_open_unit2();
  void editor_open_unit3();
  void editor_open_unit4();
  void editor_open_unit5();
  void editor_open_unit6();
  void editor_open_unit7();
  void editor_open_unit8();
  void setSoundMode(ESoundSelector mode);
  void doAbout();
  void doHelp();
  void removeEditor(QObject* window);
  void doUndo() { performUndoRedo(true); }
  void doRedo() { performUndoRedo(false); }
  void doTile();
  void doCascade();
  void window_close(int);
  void doCloseWindow() { window_close(-1); }
  void window_closeAll(int);
  void doCloseAllWindows() { window_closeAll(-1); }
  void window_closeWithoutLib();
  void doPairingDialog(int channel, QWidget* parent);
  void syncMenuActivated();
  // The Edit menu's Undo and Redo: enabled while their stack holds an entry.
  void updateUndoItems();
  void effectMenuActivated();
  void InitDocument() { setDocumentDirty(false); }
  // newSession(): above, a virtual operation.
  void doNewSession();
  void openSession();
  void saveSession();
  void saveSessionAs();
  void askUser2sync();
  void askUser2systemSetup();
  void askUser2consoleSetup();
  void editor_SceneLibrary(int command) { editor_SceneLibrary_helper(command); }
  void editor_SceneLibrary() { editor_SceneLibrary_helper(-1); }
  void redrawLibList();
  void editor_ChannelLibrary() { editor_ChannelLibrary_helper(-1); }
  void editor_GateLibrary() { editor_GateLibrary_helper(-1); }
  void editor_CompLibrary() { editor_CompLibrary_helper(-1); }
  void editor_EqLibrary() { editor_EqLibrary_helper(-1); }
  void editor_InPatchLibrary() { editor_InPatchLibrary_helper(-1); }
  void editor_OutPatchLibrary() { editor_OutPatchLibrary_helper(-1); }
  void editor_EffectLibrary() { editor_EffectLibrary_helper(-1); }
  void editor_GEQLibrary() { editor_GEQLibrary_helper(-1); }
  void editor_AutomixLibrary() { editor_AutomixLibrary_helper(-1); }
  void editor_raskel() { editor_raskel_helper(-1, -1); }
  void editor_veq() { editor_veq_helper(-1, -1); }
  void editor_grenl160() { editor_grenl160_helper(-1, -1); }
  void editor_grenl160s() { editor_grenl160s_helper(-1, -1); }
  void editor_sscomp() { editor_sscomp_helper(-1, -1); }
  void editor_sscomps() { editor_sscomps_helper(-1, -1); }
  void editor_reverb_hall() { editor_reverb_hall_helper(-1, -1); }
  void editor_reverb_room() { editor_reverb_room_helper(-1, -1); }
  void editor_reverb_plate() { editor_reverb_plate_helper(-1, -1); }
  void editor_stereo() { editor_stereo_helper(-1); }
  void editor_stereo(int command) { editor_stereo_helper(command); }
  void editor_mixer() { editor_mixer_helper(-1, nullptr); }
  void editor_mixer(int command) { editor_mixer_helper(command, nullptr); }
  void editor_mixer_additionalView() { editor_mixer_additionalView_helper(-1, nullptr); }
  void editor_selectedChannel() { editor_selectedChannel_helper(-1); }
  void editor_selectedChannel(int command) { editor_selectedChannel_helper(command); }
  void editor_selectedChannel_additionalView() {
    editor_selectedChannel_additionalView_helper(-1, nullptr);
  }
  void editor_patch() { editor_patch_helper(-1); }
  void editor_patch(int command) { editor_patch_helper(command); }
  void editor_surround() { editor_surround_helper(-1); }
  void editor_surround(int command) { editor_surround_helper(command); }
  void editor_timecode() { editor_timecode_helper(-1); }
  void editor_timecode(int command) { editor_timecode_helper(command); }
  void editor_generic() { editor_generic_helper(-1, -1); }
  void editor_generic(int command) { editor_generic_helper(command, -1); }
  void editor_geq() { editor_geq_helper(-1); }
  void editor_geq(int command) { editor_geq_helper(command); }
  void editor_meterWindow() { editor_meterWindow_helper(-1); }
  void editor_meterWindow(int command) { editor_meterWindow_helper(command); }
  void editor_history() { editor_history_helper(-1); }
  void setSysexInterval(int interval);
  void newUndoAction();
  void populateViewMenu(ChannelGroup* group, QMenu& menu);
  void viewMenuActivated();
  void changeLayer(int layer);
  void cancelSyncrohnization() { terminateBulkTask(memapi::kResultCancelled); }
  // Asks for one channelChanged(currentChannel()) on the GUI thread: any number of requests
  // before it is delivered give one signal. Any thread.
  void emitChannelChanged();
  void forceSurroundModeChange();

 public:
  // The delivery of emitChannelChanged's request (GUI thread).
  void deliverChannelChanged();

 protected:
  // Creates the task on the GUI thread (the marshalled form of notifyTaskObject).
  friend void notifyTaskObject_bridge(QObject* target, int global);
  void createTaskAndProcess(int global);
  // notifyTaskObject that answers whether the element's dispatch told the observers of
  // (param, channel) of the element.
  bool dispatchElement(int global, bool direct, int param, int channel);
  // Alerts the observers of one key through the task, when there is one.
  void alertThroughTask(int global, int param, int channel);
  // A notifier of the memory API itself on address, bound to channel 0 and read once; its
  // valueChanged( int ) goes to slot of the memory API when slot is given. GUI thread.
  std::unique_ptr<CSimpleNotifier> makeOwnNotifier(const char* address, const char* slot) const;
  // Deletes the memory API's own notifiers (the console's layer, the sampling rate, the undo
  // killers); they are made again on their next use. Takes the model lock.
  void dropOwnNotifiers();
  // Stops the posting of new work: set first by requestTermination and by the destructors.
  void beginTermination();
  // The session document's parts, read without changing anything and checked (the console data
  // too, by checkConsoleData); reason: why a document is refused. applyUiSection applies the UI
  // section and answers whether the ports of the preferences are to be selected on the
  // transport.
  [[nodiscard]] long readSession(QDataStream& stream, memapi::TSessionParts& parts,
                                 QString* reason);
  [[nodiscard]] long readUiSection(QDataStream& stream, memapi::TUiSection& ui) const;
  bool applyUiSection(const memapi::TUiSection& ui, bool keepPorts);
  void selectPreferredPorts();
  // The console data container: whether it would load whole (0), or why not (reason, when
  // given), changing nothing; and loading it, whole or not at all (TMemAPI). The base checks
  // only that it is a container of the module's files.
  [[nodiscard]] virtual long checkConsoleData(const QByteArray& container, QString* reason);
  [[nodiscard]] virtual long applyConsoleData(const QByteArray& container);
  // A new, empty document named "Untitled n" after the save offer; false when the user kept the
  // old one.
  bool performNewSession();
  void resetScrollPos();
  // The parent of the session commands' dialogs: the active window of the workspace, or the
  // workspace.
  QWidget* dialogParent() const;
  // One window command for a window class (GUI thread, under the model lock): finds the main
  // window (a tag below 0 asks for a view bound to its complement instead), and by the command
  // and the window's state creates, raises or closes it; a window made is bound, initialised,
  // listed, named "Sorvik;<id>" and shown. With address and slot, the one window-command
  // notifier of that address is bound to the slot. Answers the window open afterwards, or null
  // (closed, blocked, off the GUI thread, no workspace).
  QWidget* handleGenericWexlActions(const char* windowClass, int* tag, EEditorIdentifier id,
                                    int command, QWidget* parent, const QString* address,
                                    const char* slot, bool keepHidden = false);
  // A new window of the class in the workspace (a dialog parented to parent, or the workspace).
  QWidget* createEditor(const char* windowClass, QWidget* parent, bool slave);
  // The window-command notifier of an address, made once as a child of the memory API and bound
  // with window commands blocked; its changes go to slot.
  void bindWexlNotifier(const QString& address, const char* slot);
  QWidget* openLibraryWindow(EEditorIdentifier id, int command);
  QWidget* openEffectEditor(EEditorIdentifier id, int command, int unit);
  // The channel context menu of obj (Copy, Paste, Open, Layer, View); answers whether the event
  // is consumed: a menu was shown, or obj has a channel (a strip's, or the master panel's).
  bool channelContextMenu(QObject* obj, QContextMenuEvent* event);
  // A channel's name in the context menu: "CH%1" in pair order while the inputs are paired,
  // "STEREO", or the channel's display name.
  QString channelLabel(int channel) const;
  // Runs fn on the GUI thread after the follow-up delay, unless this memory API is gone.
  void later(void (TMemAPIBasic::*fn)());
  // A count read or changed under the model lock.
  int count(const int& counter) const;
  void adjust(int& counter, int delta) const;

  // The hub's state (memapi's internal <memapi/mem_api_basic_state.h>): made before the
  // constructor's body and freed after the destructor's, as its members were when they were the
  // hub's own. The model lock is its m_modelLock.
  struct State;
  std::unique_ptr<State> m_d;

  friend class TParamChangeResponeHandler;
};

// Whether the calling thread is the GUI thread (the GUI server's, or the thread that created
// the first memory API when there is no GUI server).
bool mainThreadRunning();

// Creates the memory API of this console with the port accessor (kept for its whole life),
// presets the current sampling rate (kCurrentFs = 1) and clears the document's dirty bit. The
// caller owns the object.
TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports);

// The console memory model under a memory API of this console (the libraries the library
// window's operators work on), or null for a null or another memory API. The caller takes the
// model lock around what it does with it.
mem::CMixerMemory* consoleMixerMemory(const TMemAPIBasic* api);
