/*
 * Implements the host's half of the plug-in boundary: port lists, notification sinks and a queue
 * of input events. Pushed records wait in the queue until its thread calls the filter, which pulls
 * them back out through next(). Each class guards its state with one mutex and releases it before
 * calling into sinks or filters, since these may call back.
 */
#include <platform/host_side.h>

#include <platform/wide_string.h>

#include <cstdlib>
#include <cstring>

namespace platform {

// ---- Port lists -------------------------------------------------------------------------------

HRESULT fillPortList(std::span<const HostPortEntry> entries, tagMPPORTDATA* list) {
  if (!list) return E_INVALIDARG;
  // Emptied before anything can fail, so the caller finds a consistent empty list after
  // E_OUTOFMEMORY too.
  list->count = 0;
  list->entries = nullptr;
  if (entries.empty()) return S_OK;
  auto* out = static_cast<tagMPPORTENTRY*>(std::calloc(entries.size(), sizeof(tagMPPORTENTRY)));
  if (!out) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out[i].cookie = entries[i].cookie;
    out[i].id = entries[i].id;
    out[i].name = newWideString(entries[i].name);
  }
  list->count = static_cast<std::uint32_t>(entries.size());
  list->entries = out;
  return S_OK;
}

// ---- Sinks ------------------------------------------------------------------------------------

HRESULT HostSinks::advise(IUnknown* sink, ULONG* cookie) {
  if (!sink || !cookie) return E_INVALIDARG;
  // The map's reference is taken before the entry becomes visible, so a concurrent unadvise or
  // dropAll has a reference to release.
  sink->AddRef();
  std::lock_guard lock(m_lock);
  *cookie = m_nextCookie++;
  m_sinks[*cookie] = sink;
  return S_OK;
}

bool HostSinks::unadvise(ULONG cookie) {
  IUnknown* sink = nullptr;
  {
    std::lock_guard lock(m_lock);
    const auto it = m_sinks.find(cookie);
    if (it == m_sinks.end()) return false;
    sink = it->second;
    m_sinks.erase(it);
  }
  // Released after the lock is gone, because a last release may run the sink's own cleanup, which
  // may call back here.
  sink->Release();
  return true;
}

std::vector<HRESULT> HostSinks::notify(const tagMPMSG& message) {
  std::vector<IUnknown*> sinks;
  {
    std::lock_guard lock(m_lock);
    for (auto& [cookie, sink] : m_sinks) {
      // An extra reference for this round keeps a sink alive if it is unadvised meanwhile; it is
      // still told this message. Sinks without the interface add no answer, so there may be fewer
      // answers than sinks.
      sink->AddRef();
      sinks.push_back(sink);
    }
  }
  // Outside the lock: a sink may register or unregister while it is told.
  std::vector<HRESULT> answers;
  for (IUnknown* sink : sinks) {
    LPVOID found = nullptr;
    if (sink->QueryInterface(IID_IMPNotificationSink, &found) == S_OK && found) {
      auto* notification = static_cast<IMPNotificationSink*>(found);
      answers.push_back(notification->MPNotify(message));
      notification->Release();
    }
    sink->Release();
  }
  return answers;
}

void HostSinks::dropAll() {
  std::map<ULONG, IUnknown*> sinks;
  {
    std::lock_guard lock(m_lock);
    // Taking the whole map at once leaves the releases outside the lock; a sink registered during
    // them stays registered.
    sinks.swap(m_sinks);
  }
  for (auto& [cookie, sink] : sinks) sink->Release();
}

int HostSinks::count() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_sinks.size());
}

// ---- Event queue ------------------------------------------------------------------------------

HostEventQueue::~HostEventQueue() {
  // The thread must end before the records are freed. Data of handed-out records that the queue
  // still owns lives until here, so a receiver may read it as long as the queue exists.
  stop();
  clear();
  for (void* data : m_ownData) std::free(data);
}

bool HostEventQueue::push(std::uint32_t type, std::uint32_t cookie,
                          std::span<const std::uint8_t> data) {
  return pushRaw(type, cookie, static_cast<std::uint32_t>(data.size()), data.data(), data.size());
}

bool HostEventQueue::pushRaw(std::uint32_t type, std::uint32_t cookie, std::uint32_t claimedLength,
                             const std::uint8_t* data, std::size_t size) {
  tagMPQEVENT record{};
  record.type = type;
  record.cookie = cookie;
  record.count = 1;
  record.length = claimedLength;
  if (data) {
    // One byte stands in for an empty block, because malloc(0) may return null and would look like
    // a failure.
    record.data = std::malloc(size == 0 ? 1 : size);
    if (!record.data) return false;
    if (size) std::memcpy(record.data, data, size);
  }
  if (queue(record)) return true;
  // The queue refused the record, so its block still belongs to this call.
  std::free(record.data);
  return false;
}

bool HostEventQueue::queue(tagMPQEVENT record) {
  {
    std::lock_guard lock(m_lock);
    if (m_records.size() >= kMaxWaiting) return false;
    // Stamped under the lock, so stamps rise in queue order and a refused record uses none.
    record.timeStamp = m_timeStamp++;
    m_records.push_back(record);
  }
  m_wake.notify_all();
  return true;
}

HRESULT HostEventQueue::next(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                             ULONG typeMask) {
  if (!got || !event || !more) return E_INVALIDARG;
  std::lock_guard lock(m_lock);
  *got = 0;
  *more = 0;
  // Answering that nothing waits lets a filter that loops until the queue is empty return, which
  // deliverTo is waiting for.
  if (m_handingOver) return S_OK;
  // Records of types outside the mask are not for this receiver: the queue drops them.
  while (!m_records.empty() && (m_records.front().type & typeMask) == 0) {
    std::free(m_records.front().data);
    m_records.pop_front();
  }
  if (m_records.empty()) return S_OK;
  *event = m_records.front();
  m_records.pop_front();
  ++m_handedOut;
  // The receiver frees data of the owned types; other blocks are noted here for the destructor.
  // With waiting types 1, 2 and 4 and mask 4, the first two are freed, the third is handed out and
  // *more is 0.
  if ((event->type & kMPQEventOwnedDataTypes) == 0 && event->data) m_ownData.push_back(event->data);
  *got = 1;
  *more = m_records.empty() ? 0 : 1;
  return S_OK;
}

// Swaps the filter only between deliveries, so the old one is not in use when its reference goes.
// Called from inside the filter it would wait for its own caller to return.
void HostEventQueue::deliverTo(IMPEventFilter* filter) {
  if (filter) filter->AddRef();
  IMPEventFilter* old = nullptr;
  {
    std::unique_lock lock(m_lock);
    m_handingOver = true;
    m_idle.wait(lock, [&] { return !m_delivering; });
    m_handingOver = false;
    old = m_filter;
    m_filter = filter;
    // After stop has joined the thread it is no longer joinable, so a later filter starts a new
    // one.
    if (filter && !m_thread.joinable()) {
      m_stop = false;
      m_thread = std::thread([this] { run(); });
    }
  }
  m_wake.notify_all();
  if (old) old->Release();
}

bool HostEventQueue::drain(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_lock);
  // Without a filter, waiting records do not hold this up, so true does not prove that the queue
  // is empty.
  return m_idle.wait_for(lock, timeout,
                         [&] { return (m_records.empty() || !m_filter) && !m_delivering; });
}

void HostEventQueue::stop() {
  deliverTo(nullptr);
  {
    std::lock_guard lock(m_lock);
    // Set under the lock, so the thread cannot miss it between testing its condition and going to
    // sleep.
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void HostEventQueue::clear() {
  std::lock_guard lock(m_lock);
  for (tagMPQEVENT& record : m_records) std::free(record.data);
  m_records.clear();
}

std::size_t HostEventQueue::waiting() const {
  std::lock_guard lock(m_lock);
  return m_records.size();
}

std::size_t HostEventQueue::handedOut() const {
  std::lock_guard lock(m_lock);
  return m_handedOut;
}

void HostEventQueue::run() {
  std::unique_lock lock(m_lock);
  for (;;) {
    m_wake.wait(lock, [&] { return m_stop || (m_filter && !m_records.empty()); });
    if (m_stop) break;
    // No reference is taken here: m_delivering, set before the lock is released, keeps deliverTo
    // from releasing the filter during the call.
    IMPEventFilter* filter = m_filter;
    // Compared after the call to tell whether the filter took a record; records dropped by its
    // mask do not count.
    const std::size_t before = m_handedOut;
    m_delivering = true;
    // The filter calls back into next(), which takes this same lock.
    lock.unlock();
    tagMPQSTATUS status{};
    status.flags = kMPQStatusEventsWaiting;
    (void)filter->MPOnEvents(&m_face, status);
    lock.lock();
    m_delivering = false;
    m_idle.notify_all();
    // A filter that took nothing (not ready yet) is asked again a little later, not at once.
    if (m_handedOut == before && !m_stop) m_wake.wait_for(lock, kRetryWait);
  }
  m_delivering = false;
  m_idle.notify_all();
}

}  // namespace platform
