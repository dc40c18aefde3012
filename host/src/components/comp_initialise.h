// CompIMPInitialise: the module's main component. The host creates it through the factory,
// connects it to its MIDI ports and reaches the module's other interfaces through it: the
// component aggregates five inner objects (services, event filter, persist stream, notification
// sink, property-page list), each answering one interface on its behalf.
//
// Threads: QueryInterface, AddRef and Release on any thread; MPDisconnect runs on the GUI thread
// (called elsewhere, it waits until the GUI thread ran it).
#pragma once

#include "com/com_ptr.h"
#include "com/component.h"

class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class TMemAPIBasic;

class CompIMPInitialise : public TComponent<CompIMPInitialise, IMPInitialise> {
 public:
  static constexpr const char* kClassName = "CompIMPInitialise";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPInitialise;
  static constexpr CFUUIDBytes guid = CLSID_CompIMPInitialise;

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

  // The memory API, null before the first connection.
  TMemAPIBasic* memAPI() const { return m_memAPI; }

 private:
  friend struct CompIMPInitialisePeer;  // tests look at the held host objects

  HRESULT Init_CompIMPInitialise();
  void releaseInnerObjects();

  TCOMPtr<CompIMPNotificationSink> m_notificationSink;
  TCOMPtr<CompISpecifyPropertyPages> m_propertyPageList;
  TMemAPIBasic* m_memAPI = nullptr;  // owned
  TCOMPtr<CompIMPEventFilter> m_eventFilter;
  TCOMPtr<CompIPersistStream> m_persistStream;
  TCOMPtr<CompIMPServices> m_services;
  TCOMPtr<IUnknown> m_host;  // the host given to MPConnect; null while not connected
  TCOMPtr<IMPAsyncOutput> m_output;
  ULONG m_adviseCookie = 0;  // the host's cookie of the notification registration
};
