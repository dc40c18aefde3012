// The memory API of this console: TMemAPIBasic over the console memory model. It builds the
// model at construction (elements, libraries, collections, the automix store and the effect
// display engine, all at their factory values, nothing dirty), converts between the module's
// and the console's numberings, keeps the current channel, and copies and pastes channels.
//
// MemAPIBasicInstance() (<memapi/mem_api_basic.h>) is the way to create it: it also presets the
// current sampling rate and leaves the document clean. The caller owns the object; destroying it stops the change
// dispatch, the bulk thread and the deferred fetches and joins them before the transport and the
// model are freed.
//
// Internal: the module's windows, effect editors, widgets and host components use the hub through
// <memapi/mem_api_basic.h>; this header serves memapi itself, its tests, the benchmarks, the fuzz
// targets and the shared test support (target memapi_internal).
#pragma once

#include <memapi/mem_api_basic.h>

#include <QMap>
#include <QRecursiveMutex>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QTimer;
class TBulkTaskThread;
class TLibraryInfo;
class TMeterObserverProxy;
class TStagingModel;

namespace mem {
class CAutomixLibrary;
class CEffectDisp;
class CElement;
class CMixerMemory;
}  // namespace mem

// The console's messages as the codec parses them (<memapi/sysex_parse.h>).
namespace memapi {
struct BulkDumpMsg;
struct IndexTableMsg;
struct LibraryFunctionMsg;
struct MeterDataMsg;
struct ParamChangeMsg;
struct TimeCodeMsg;
}  // namespace memapi

// One string table of the display strings: its entries before the null that ends them, and the
// table (the entry after the null is its label, shown for a value outside it).
struct TTableInformationEntry {
  int count = 0;
  const char* const* table = nullptr;
};

class TMemAPI : public TMemAPIBasic {
  Q_OBJECT
 public:
  // The channels a selection can name: 0-57 and the remote layer 58-73.
  static constexpr int kSelectableChannels = 74;

  explicit TMemAPI(IMIDIPortAccessor* ports);
  ~TMemAPI() override;

  // ---- TMemAPIBasic's operations for this console --------------------------------------------
  QString smartMediaFileFormatExtension() const override;
  bool hasChannelCopyBuffer() const override;
  [[nodiscard]] long copyChannel(int channel) override;
  [[nodiscard]] long pasteChannel(int channel) override;
  int new_translateChannel(int serial) const override;
  int new_normalizeCh(int serial) const override;
  int new_layerPos2Channel(int layer, int position, int* kind, int* number) const override;
  int new_channel2LayerPos2(int serial, int* kind, int* layer) const override;
  int new_getChType(int serial, int* number) const override;
  bool isMeterOn() override;
  void setMeterOn(bool on) override;
  int translateChannel(int serial) const override;
  int normalizeCh(int serial) const override;
  // Modes 1 (a console file: the container alone) and 2 (the console data inside a session
  // document: label and container); lower modes are the session document.
  [[nodiscard]] long saveViaStream(QDataStream& stream, int mode) override;
  [[nodiscard]] long loadViaStream(QDataStream& stream, int mode) override;
  [[nodiscard]] long checkViaStream(QDataStream& stream, int mode, QString& reason) override;
  // The document's erasing, with the meters put at rest.
  void eraseCurrentDocument() override;
  mem::CAutomixLibrary* autoMixLibrary() const override;
  void reset2defaults() override;
  double frequency() const override;
  const quint16* meterTable(int id, int& maxIndex) const override;
  const char* const* stringTable(int table) const override;
  using TMemAPIBasic::stringTable;
  int maxStringIndex(int table) const override;
  int getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                               unsigned long flags) const override;
  int getDisplayStringForEffectValue(int unit, int position, QString& text, QPixmap& picture,
                                     int value) const override;
  int getDisplayStringForEffectValue(unsigned long global, unsigned long param, int unit,
                                     QString& text, QPixmap& picture, int value) const override;
  int translateElementIndex(int type, int local) const override;
  bool getLibBaseInfo(unsigned long global, unsigned long param,
                      memapi::NS_LookupUtility::element_s& element) const override;
  unsigned long lcdFlags() const override { return memapi::kLcdFlags; }
  unsigned long mdFlags() const override { return memapi::kMdFlags; }
  unsigned long dirtyAllFlags() const override { return memapi::kDirtyAllFlags; }
  unsigned long dirtyAllWOmdFlags() const override { return memapi::kDirtyAllWOmdFlags; }
  void reqTimeCodeCounter(bool on, TMemProxyBasic* receiver) override;
  void reqMeterData(bool on, TMemProxyBasic* widget, unsigned long global, unsigned long param,
                    int channel) override;
  void broadcastOnlineStateTransition() override;
  int currentChannel() const override;
  void setCurrentChannel(int serial) const override;
  void nextChannel() override;
  void prevChannel() override;
  void resolveSerialChannelNumber(int serial, unsigned short& module,
                                  unsigned short& channel) const override;
  int convertChToParamChng(int library, unsigned short kind, unsigned short number) const override;
  int convertIndexToParamChng(int library, unsigned short index) const override;
  void convertChFromParamChng(int library, unsigned short* kind,
                              unsigned short* number) const override;
  int convertIndexFromParamChng(int library, unsigned short index) const override;
  [[nodiscard]] long postSetLibIndexTable(int library) const override;
  [[nodiscard]] long postPairMessage(int element, unsigned short a, unsigned short b,
                                     unsigned char flag) const override;
  int getIndexForCurrentDataBulk(int library, unsigned short module, unsigned short channel,
                                 bool second) const override;
  char getBulkCategoryID(int library) const override;
  [[nodiscard]] long postParamChangeMIDImsg(unsigned long global, unsigned long param, int channel,
                                            long value) const override;
  [[nodiscard]] long postFunctionRequest(int library, unsigned short kind, unsigned short number,
                                         unsigned short index, unsigned short code) const override;
  long FaderConvertLinearToNonLinear(short element, short param, long value) override;
  long FaderConvertNonLinearToLinear(short element, short param, long value) override;
  long getIndParamMin(unsigned long global, unsigned long param, int channel) const override;
  long getIndParamMax(unsigned long global, unsigned long param, int channel) const override;
  long getIndParamDefault(unsigned long global, unsigned long param, int channel) const override;
  bool getIndParamAltDefault(unsigned long global, unsigned long param, int channel,
                             long* value) const override;
  long getIndParam(unsigned long global, unsigned long param, int channel,
                   unsigned char flag) const override;
  long getIndParamDirectMemAPI(unsigned long global, unsigned long param, int channel,
                               unsigned char flag) const override;
  [[nodiscard]] int setIndParam(int global, int param, int channel, long value, unsigned long flags,
                                EPostAction post) override;
  using TMemAPIBasic::setIndParam;
  bool getIndParamDirty(unsigned long global, unsigned long param, int channel, unsigned long mask,
                        unsigned char reset) override;
  bool getElementDirty(unsigned long global, unsigned long mask) override;
  void takeMarkedCells(unsigned long global, unsigned long show, unsigned long send,
                       std::vector<TMarkedCell>& cells) override;
  void takeMarkedElements(std::vector<int>& elements) override;
  [[nodiscard]] int setIndParamAndDirty(unsigned long global, unsigned long param, int channel,
                                        long value, unsigned long flags) override;
  [[nodiscard]] int pairCopy(unsigned long global, unsigned long source, unsigned long target,
                             unsigned char mode) override;
  int getNumElements() const override;
  int getNumParams(unsigned long global) const override;
  int getNumChannels(unsigned long global) const override;
  bool bulkTaskRunning() const override;
  using TMemAPIBasic::pushSelectiveDesc;
  void pushSelectiveDesc(TSyncSelection* selection) override;
  [[nodiscard]] long syncConsoleWithPc(bool allLibraries, IMPClientProgressHandler* handler,
                                       TSyncSelection* selection) override;
  [[nodiscard]] long syncPcWithConsole(bool allLibraries, IMPClientProgressHandler* handler,
                                       TSyncSelection* selection) override;
  [[nodiscard]] int getData(int library, unsigned short number, void* buffer,
                            unsigned long size) override;
  [[nodiscard]] int setData(int library, unsigned short number, const void* data,
                            unsigned long size, unsigned long flags, unsigned char force,
                            unsigned char second) override;
  [[nodiscard]] int clear(int library, unsigned short number, unsigned long flags) override;
  bool hasValidData(int library, unsigned short number) const override;
  void terminateBulkTask(long code) override;
  QString hostAppName() const override;
  // One whole message from the console (on the transport's thread); answers length. A message
  // that is not well formed, or of another device number, changes nothing.
  int read(int length, const void* bytes) override;
  // One whole meter data message from the console (pointer and length, F0 first), for the
  // receiver: the readings go to the meters in use; dropped while meters are off or halted.
  void meterData(const UINT8* message, size_t length);
  // What the meters hold of the meter proxy: the meters subscribed, the subscribers of one meter
  // group (its observer key), and one redraw of the meters in use as the proxy's timer runs it.
  // On the GUI thread.
  int meterUsers() const;
  int meterGroupUsers(unsigned long key) const;
  void refreshMeters();

  // ---- Received messages ---------------------------------------------------------------------
  // A parameter change from the console: stored without the send mark; answers 1.
  [[nodiscard]] int processParamChngMsg(const memapi::ParamChangeMsg& message);
  // A library function from the console: applied to the library or the automix store; answers 0.
  [[nodiscard]] int processParamChngMsg(const memapi::LibraryFunctionMsg& message);

  // ---- Construction and refresh ------------------------------------------------------------
  // The part of construction that must run on the GUI thread; posts itself there from others.
  void threadedConstructor();
  // Refreshes every bound control of w and its descendants from the model (w null: every
  // window of the workspace), on the GUI thread; posts itself there from others.
  static void ForceRecursiveUpdate(TMemAPI& api, QWidget* w);

  // ---- Console model ---------------------------------------------------------------------
  mem::CMixerMemory* mixerMemory() const { return m_mixer.get(); }
  mem::CEffectDisp* effectDisp() const { return m_effectDisp.get(); }
  int internalLayer() const { return m_internalLayer; }

  // ---- Effect services ---------------------------------------------------------------------
  // One effect parameter by its element address, through the effect engine at the address's
  // display position for the unit's loaded type; false (nothing read or written) when the type
  // has no position for it. setFxParam also marks the document changed.
  bool getFxParam(mem::FX_PRMINFO& info, unsigned long global, unsigned long param, int unit,
                  int mask) const override;
  bool setFxParam(unsigned long global, unsigned long param, int unit, long value,
                  unsigned long flags);
  // Whether the position does not exist for the unit's loaded type.
  bool isHiddenFxParam(int unit, int position) const override;
  int getFxConfirm(int a, int b, int c, int d, signed char* out);
  QString effectTypeName(int unit) const override;
  QString effectIOType(int type) const override;
  int effectChannelInfo(int unit, mem::FX_CHN& channels) const override;
  void clipFreezeSamples(int unit) override;
  int chkHugeFxType(unsigned char unit, unsigned char type);
  // The one-touch patch set-ups: every write goes the parameter road, so each change is sent.
  Q_INVOKABLE void inPatchAutoSetup();
  Q_INVOKABLE void outPatchAutoSetup();
  // The default held by a factory preset of a library for the pan, gate and compressor
  // elements; false (value 0) for the others.
  bool getIndParamDefaultFromPreset(unsigned long global, unsigned long param, int channel,
                                    long* value) const;

  // ---- Bulk synchronisation ----------------------------------------------------------------
  // One synchronisation on the bulk thread, waited for: from the console (bulk requests) or to
  // it (bulk dumps), every library slot (allLibraries) or only the current settings and the
  // collections; a selection names the entries to transfer instead (and becomes the thread's).
  // Answers 0, kResultCancelled when a cancel or the teardown cut it short, kResultNoReply when
  // the console did not answer in time, kResultFailure for a refused write (or no thread),
  // kResultUnexpected without a transport, or the model's code. Synchronisations never overlap:
  // a second one waits for the first. Call it without the model lock, from a thread of the
  // caller's (the handler's progress reports come from the bulk thread).
  [[nodiscard]] long sync(bool fromConsole, bool allLibraries, IMPClientProgressHandler* handler,
                          TSyncSelection* selection);
  QMap<unsigned char, TLibraryInfo*>* libMapper(bool reset);
  // The console stored a library slot itself (a group store): the slot is fetched 3 s after the
  // last such store, all slots of a burst in one selective synchronisation. Any thread.
  void pushSelectiveGroupElement(int library, unsigned short slot);
  // The prologue (getOnly: the setup values read from the console) and the epilogue (sent to the
  // console, or read from it) of a full synchronisation, or, countOnly, the number of their
  // messages. On the bulk thread; each request waits for its answer.
  [[nodiscard]] long prepareForBulkTransfer(bool toConsole, bool getOnly, bool countOnly);
  // The meter traffic is halted for a synchronisation's run and resumed after it.
  void haltMeterTraffic();
  void resumeMeterTraffic();
  // The meters take the model's peak-hold setting again (after a synchronisation's dialog).
  void resetMeterPeakHold();
  // (Re)starts the deferred-fetch timer; the target of a call posted to the GUI thread.
  static void ExternStoreRestartTimer(QObject* target);

 public Q_SLOTS:
  void setInternalLayer(int layer) { m_internalLayer = layer; }
  void externStoreProcess();

 protected:
  // The element of a global index; null beyond the table or without a model.
  mem::CElement* element(unsigned long global) const;
  // The value of a parameter as the element stores it (no effect engine); 0 without one.
  long storedValue(unsigned long global, unsigned long param, int channel) const;
  // kCurrentFs as an index of the four rates: 0 44.1, 1 48, 2 88.2, 3 96 kHz (48 kHz for a
  // value the console does not use).
  int currentRate() const;
  // The effect type loaded in a unit (kEffectType as stored).
  int effectType(int unit) const;
  // Whether (global, param) is one of the effect unit's 32 parameter words.
  static bool isEffectWord(unsigned long global, unsigned long param);
  // The display position of an effect element address for the unit's loaded type: the first
  // position, or the second when the parameter is not the one the first starts at; none when
  // the type has none. Under the model lock.
  std::optional<int> effectPosition(unsigned long global, unsigned long param, int unit) const;
  // The other word of an effect parameter word that holds half of a two-word value; -1 for a
  // one-word parameter.
  int otherEffectWord(unsigned long param, int unit) const;
  // The string-table and meter-table maps.
  void fillDisplayTables();
  // The string table of a key as the map holds it (keys 6 and 7 already made rate-dependent);
  // null for a key the map does not hold.
  const TTableInformationEntry* tableEntry(int key) const;
  void deleteCategoryTable();
  // Every document entry of the category table into one record container.
  [[nodiscard]] long collectConsoleData(QByteArray& container);
  // Console data are read whole into a staging copy of the model at its power-on state before
  // they are applied, and applied to the model whole or not at all.
  [[nodiscard]] long checkConsoleData(const QByteArray& container, QString* reason) override;
  [[nodiscard]] long applyConsoleData(const QByteArray& container) override;
  // Hands every record of the container to the category of its record type (categories by
  // record type): 0 when the container was read to its end and every record a document range
  // holds was taken, at least one; else kResultFailure and why. Stops at the first refusal.
  [[nodiscard]] long applyConsoleRecords(const QByteArray& container,
                                         const QMap<int, TLibraryInfo*>& byType, QString* reason);
  // Stops the bulk thread (cancelled, termination requested), releases a reply it waits for
  // and waits until the synchronisation under way (and the dialog's worker) has returned.
  // Called without the model lock, once termination has begun.
  void stopBulkTask();
  // Stops the deferred-fetch timer and drops the queued selections.
  void dropExternStore();
  // The parts of read().
  void receiveIndexTable(const memapi::IndexTableMsg& message);
  void receiveBulkDump(const memapi::BulkDumpMsg& message);
  void receiveMeterData(const memapi::MeterDataMsg& message, const void* bytes, size_t length);
  void receiveTimeCode(const memapi::TimeCodeMsg& message);
  // One console value through the preference filters into the model, the procs off.
  void storeConsoleValue(int global, int param, int channel, long value);
  // A whole entry of a bulk category received from the console, stored through the category's
  // accessor (without the send mark); an empty one clears a stored library slot.
  [[nodiscard]] int storeReceivedEntry(TLibraryInfo& category, int index,
                                       std::span<const uint8_t> data);

  QMap<int, TTableInformationEntry> m_stringTables;
  // The category table (made on first use): its entries, owned in table order, and the table by
  // letter, a view of them.
  std::vector<std::unique_ptr<TLibraryInfo>> m_categories;
  QMap<unsigned char, TLibraryInfo*> m_categoryTable;
  std::unique_ptr<mem::CMixerMemory> m_mixer;
  std::unique_ptr<mem::CAutomixLibrary> m_automix;
  std::unique_ptr<mem::CEffectDisp> m_effectDisp;
  std::unique_ptr<TMeterObserverProxy> m_meterProxy;
  mutable int m_internalLayer = 0;
  bool m_built = false;  // construction has ended; a reset then makes the own notifiers again
  TObserverProxy* m_cachedTimeCodeObserver = nullptr;
  mutable QRecursiveMutex m_externMutex;
  std::vector<std::unique_ptr<TSyncSelection>> m_externStack;
  QTimer* m_externTimer = nullptr;
  // The model console data are tried on before they are applied (made on first use).
  std::unique_ptr<TStagingModel> m_staging;
  // Held by a synchronisation for its whole run; never taken inside the model lock.
  mutable QRecursiveMutex m_syncMutex;
  // The running synchronisation's thread, under the model lock; made and freed by sync.
  std::unique_ptr<TBulkTaskThread> m_bulkThread;
};
