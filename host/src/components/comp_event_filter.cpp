/*
 * Drains the host's event queue and passes matching SysEx records to the port object. MPOnEvents
 * walks the queue under the lock, deliver checks each record and rebuilds the full message, and
 * MPOnEvents then frees the data of the owned types, delivered or not. The port object must be set
 * first, otherwise the queue is left unread.
 */
#include "components/comp_event_filter.h"

#include "components/comp_initialise.h"
#include "ports/input_output.h"

#include <QMutexLocker>

#include <cstdlib>
#include <cstring>
#include <vector>

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPEventFilter();
}

CompIMPEventFilter::~CompIMPEventFilter() = default;

HRESULT CompIMPEventFilter::Init_CompIMPEventFilter() {
  return S_OK;
}

void CompIMPEventFilter::setPortObject(TInputOutput* port) {
  QMutexLocker guard(&m_lock);
  m_portObject = port;
}

HRESULT CompIMPEventFilter::MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) {
  QMutexLocker guard(&m_lock);
  if (!m_memAPI) {
    // A null result is not kept, so calls before the first connection return E_FAIL and a later
    // call looks again.
    auto* main = dynamic_cast<CompIMPInitialise*>(m_outer);
    m_memAPI = main ? main->memAPI() : nullptr;
    if (!m_memAPI) return E_FAIL;
  }
  if (!queue || !m_portObject || (status.flags & kMPQStatusEventsWaiting) == 0) return S_OK;

  std::uint32_t got = 0, more = 0;
  tagMPQEVENT event{};
  HRESULT rc = queue->MPFirstEvent(&got, &event, &more, kEventTypeMask);
  while (rc == S_OK && got) {
    deliver(event);
    // The data of these types is the module's once handed over.
    if ((event.type & kMPQEventOwnedDataTypes) && event.data) std::free(event.data);
    if (!more) break;
    // Cleared so that a call that fills nothing in ends the loop and cannot leave the freed data
    // pointer behind.
    got = more = 0;
    event = tagMPQEVENT{};
    rc = queue->MPNextEvent(&got, &event, &more, kEventTypeMask);
  }
  return S_OK;
}

void CompIMPEventFilter::deliver(const tagMPQEVENT& event) {
  if (event.type != TInputOutput::kSysExEvent) return;
  const std::uint32_t input = m_portObject->port(false).cookie;
  // Cookie 0 matches nothing, not even an event whose own cookie is 0.
  if (input == 0 || event.cookie != input) return;
  // The host's length and pointer are checked before a byte is read.
  if (!event.data || event.length == 0 || event.length > kMaxEventLength) return;
  // The record comes without its 0xF0: 5 bytes of data become a 6-byte message.
  std::vector<std::uint8_t> message(event.length + 1);
  message[0] = 0xF0;
  std::memcpy(message.data() + 1, event.data, event.length);
  (void)m_portObject->read(static_cast<int>(message.size()), message.data());
}

HRESULT CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT* a, _MPTIME_FORMAT* b,
                                                      ULONG* c) {
  if (a) *a = static_cast<_MPTIME_FORMAT>(2);
  if (b) *b = static_cast<_MPTIME_FORMAT>(2);
  if (c) *c = 7;
  return S_OK;
}

HRESULT CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT format) {
  // Format 6 passes, 8 fails.
  return (static_cast<std::int32_t>(format) & 0x7) ? S_OK : E_FAIL;
}
