// CompIMPInitialise: the module's main component. The host creates it through the factory,
// connects it to its MIDI ports and reaches the module's other interfaces through it: the
// component aggregates five inner objects (services, event filter, persist stream, notification
// sink, property-page list), each answering one interface on its behalf.
//
// It owns the memory API, made at the first connection and kept across disconnections (the
// session, the preferences and the UI state stay in memory), and at each connection makes the
// port object, which the memory API owns from then on as its transport. The ports selected when
// the component disconnects are selected again by the next connection's port object, so the
// messages flow again as they did before.
//
// Threads: QueryInterface, AddRef and Release on any thread; MPConnect on any thread, but never
// at the same time as another MPConnect or MPDisconnect of the same component (the host calls
// them in sequence); MPDisconnect runs on the GUI thread (called elsewhere, it waits until the
// GUI thread ran it). A destruction on another thread runs its disconnection and the deletion of
// the memory API on the GUI thread as well, and waits for them.
#pragma once

#include "com/com_ptr.h"
#include "com/component.h"

#include <QPointer>
#include <QUuid>

#include <atomic>
#include <memory>

class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class IMIDIPortAccessor;
class TInputOutput;
class TMemAPIBasic;

class CompIMPInitialise : public TComponent<CompIMPInitialise, IMPInitialise> {
 public:
  static constexpr const char* kClassName = "CompIMPInitialise";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPInitialise;
  static constexpr CFUUIDBytes guid = CLSID_CompIMPInitialise;
  // The bit of MPConnect's out flags that survives the call.
  static constexpr ULONG kOutFlagsKept = 0x40;

  // outer: the aggregating object; null when the factory creates the component.
  explicit CompIMPInitialise(IUnknown* outer);
  ~CompIMPInitialise() override;

  // IMPInitialise
  HRESULT MPConnect(IUnknown* host, IMPAsyncOutput* output, _MPINITIALISE_MODE mode, ULONG flags,
                    ULONG* outFlags) override;
  HRESULT MPDisconnect() override;

  // IUnknown and IMPInitialise for the component itself; every other id goes to the inner
  // objects (AggrQueryInterface).
  static HRESULT NonDelegatingQueryInterface(IUnknown* self, REFIID iid, LPVOID* out);
  // Asks the inner objects in this order and stops at the first that answers: services, event
  // filter, persist stream, notification sink, property-page list.
  HRESULT AggrQueryInterface(REFIID iid, LPVOID* out);

  // Delivers the host's keyboard event (the message's first word) to the widget that grabs the
  // keyboard, else the focus widget, else the window of the memory API's workspace; true when
  // that widget took it. On the GUI thread only: elsewhere no widget may be touched, and the
  // answer is false (the host handles the key).
  bool key(void** message);

  // The memory API, null before the first connection.
  TMemAPIBasic* memAPI() const { return m_memAPI.load(); }
  // The port object while connected, else null. On the GUI thread.
  TInputOutput* inputOutput() const;
  // The host given to MPConnect, null while not connected.
  IUnknown* host() const { return m_host.get(); }

  // How the memory API is made: MemAPIBasicInstance unless a test puts its own in.
  using MemAPIFactory = TMemAPIBasic* (*)(IMIDIPortAccessor* ports);
  static void setMemAPIFactory(MemAPIFactory factory);

  // Disconnects on the GUI thread; with deleteMemAPI, deletes the memory API there as well.
  // The destructor's path, which takes no reference on the component.
  void disconnectOnGuiThread(bool deleteMemAPI);

 private:
  friend struct CompIMPInitialisePeer;  // tests look at the held host objects

  HRESULT Init_CompIMPInitialise();
  void releaseInnerObjects();
  // Takes the port object back after a failed connection.
  void takeBackPortObject(TInputOutput* port);

  TCOMPtr<CompIMPNotificationSink> m_notificationSink;
  TCOMPtr<CompISpecifyPropertyPages> m_propertyPageList;
  // The memory API; m_memAPI is the view that other threads read (memAPI()), set after the
  // owner takes it and cleared before the owner lets it go.
  std::unique_ptr<TMemAPIBasic> m_ownedMemAPI;
  std::atomic<TMemAPIBasic*> m_memAPI{nullptr};
  TCOMPtr<CompIMPEventFilter> m_eventFilter;
  TCOMPtr<CompIPersistStream> m_persistStream;
  TCOMPtr<CompIMPServices> m_services;
  QPointer<TInputOutput> m_portObject;  // the memory API's transport while connected
  TCOMPtr<IUnknown> m_host;             // the host given to MPConnect; null while not connected
  TCOMPtr<IMPAsyncOutput> m_output;
  ULONG m_adviseCookie = 0;  // the host's cookie of the notification registration
  QUuid m_lastInput, m_lastOutput;  // the ports selected at the last disconnection

  static std::atomic<MemAPIFactory> s_memAPIFactory;
};

// Registers sink with source's connection point of iid; the point keeps a reference on the sink
// until ConnectionUnadvise. keep is not used (the module always passes true).
bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep, ULONG* cookie);
bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep, ULONG cookie);
