// CompIMPEventFilter: the main component's inner object that takes the console's messages out of
// the host's event queue and hands them to the port object.
//
// Threads: MPOnEvents on the host's MIDI thread; setPortObject on the GUI thread or the thread
// that connects. Both take the filter's lock, so once setPortObject(nullptr) returns no delivery
// uses the port object any more.
#pragma once

#include "com/component.h"

#include <QRecursiveMutex>

#include <cstdint>

class TInputOutput;
class TMemAPIBasic;

class CompIMPEventFilter : public TComponent<CompIMPEventFilter, IMPEventFilter> {
 public:
  static constexpr const char* kClassName = "CompIMPEventFilter";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPEventFilter;

  // The record types the filter asks the queue for.
  static constexpr ULONG kEventTypeMask = 0x3F0000;
  // The longest record the filter hands on: the longest message of the console's protocol (a
  // bulk dump whose 14-bit count is at its largest: 6 bytes of frame, the count's bytes, the
  // checksum and 0xF7) without its 0xF0.
  static constexpr std::uint32_t kMaxEventLength = 6 + 0x3FFF + 2 - 1;

  explicit CompIMPEventFilter(IUnknown* outer);
  ~CompIMPEventFilter() override;

  HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override;
  // Stores 2, 2 and 7.
  HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* a, _MPTIME_FORMAT* b, ULONG* c) override;
  // S_OK when any of the bits 0 to 2 is set, else E_FAIL; stores nothing.
  HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) override;

  // The port object the messages go to; null stops the deliveries (waiting for one running).
  void setPortObject(TInputOutput* port);

 private:
  HRESULT Init_CompIMPEventFilter();
  void deliver(const tagMPQEVENT& event);

  QRecursiveMutex m_lock;
  TInputOutput* m_portObject = nullptr;  // not owned
  TMemAPIBasic* m_memAPI = nullptr;      // the main component's, cached
};
