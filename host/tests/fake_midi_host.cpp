#include "fake_midi_host.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace std::chrono_literals;

struct FakeMidiHost::State {
  mutable std::mutex lock;
  std::vector<FakePort> ports[2];
  HRESULT openResult = S_OK;
  HRESULT switchResult = S_OK;
  std::vector<FakePortRequest> requests;
  std::map<ULONG, IUnknown*> sinks;  // cookie → sink, a reference each
  ULONG nextCookie = 1;
  int advises = 0;
  int unadvises = 0;
};

namespace {

using State = FakeMidiHost::State;

class FakePortList : public FakeObject<IMPPortList> {
 public:
  explicit FakePortList(std::shared_ptr<State> state)
      : FakeObject<IMPPortList>(IID_IMPPortList), m_state(std::move(state)) {}

  HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* ports) override {
    if (direction > kMPPortsOutput || !ports) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(m_state->lock);
    const std::vector<FakePort>& list = m_state->ports[direction];
    ports->count = static_cast<std::uint32_t>(list.size());
    ports->entries = nullptr;
    if (list.empty()) return S_OK;
    ports->entries =
        static_cast<tagMPPORTENTRY*>(std::malloc(list.size() * sizeof(tagMPPORTENTRY)));
    for (std::size_t i = 0; i < list.size(); ++i) {
      tagMPPORTENTRY& e = ports->entries[i];
      e.cookie = list[i].cookie;
      e.id = list[i].id;
      const std::size_t n = list[i].name.size();
      e.name = static_cast<unsigned short*>(std::malloc((n + 1) * sizeof(unsigned short)));
      std::memcpy(e.name, list[i].name.data(), n * sizeof(unsigned short));
      e.name[n] = 0;
    }
    return S_OK;
  }

 private:
  std::shared_ptr<State> m_state;
};

class FakePortConnect : public FakeObject<IMPPortConnect> {
 public:
  explicit FakePortConnect(std::shared_ptr<State> state)
      : FakeObject<IMPPortConnect>(IID_IMPPortConnect), m_state(std::move(state)) {}

  HRESULT MPConnectPort(ULONG operation, const CFUUIDBytes* port, ULONG, const CFUUIDBytes* cls,
                        IUnknown* client, ULONG) override {
    std::lock_guard<std::mutex> lock(m_state->lock);
    m_state->requests.push_back(
        {operation, port ? *port : CFUUIDBytes{}, cls ? *cls : CFUUIDBytes{}, client});
    if (operation == kMPPortOpen) return m_state->openResult;
    if (operation == kMPPortSwitch) return m_state->switchResult;
    return S_OK;
  }

 private:
  std::shared_ptr<State> m_state;
};

class FakeConnectionPoint : public FakeObject<IConnectionPoint> {
 public:
  explicit FakeConnectionPoint(std::shared_ptr<State> state)
      : FakeObject<IConnectionPoint>(IID_IUnknown), m_state(std::move(state)) {}

  HRESULT Advise(IUnknown* sink, ULONG* cookie) override {
    if (!sink || !cookie) return E_INVALIDARG;
    sink->AddRef();
    std::lock_guard<std::mutex> lock(m_state->lock);
    ++m_state->advises;
    *cookie = m_state->nextCookie++;
    m_state->sinks[*cookie] = sink;
    return S_OK;
  }

  HRESULT Unadvise(ULONG cookie) override {
    IUnknown* sink = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_state->lock);
      ++m_state->unadvises;
      const auto it = m_state->sinks.find(cookie);
      if (it == m_state->sinks.end()) return E_FAIL;
      sink = it->second;
      m_state->sinks.erase(it);
    }
    sink->Release();
    return S_OK;
  }

 private:
  std::shared_ptr<State> m_state;
};

class FakeContainer : public FakeObject<IConnectionPointContainer> {
 public:
  explicit FakeContainer(FakeConnectionPoint* point)
      : FakeObject<IConnectionPointContainer>(IID_IConnectionPointContainer), m_point(point) {
    m_point->AddRef();
  }
  ~FakeContainer() override { m_point->Release(); }

  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    if (!point) return E_INVALIDARG;
    *point = nullptr;
    if (!IsEqualIID(iid, IID_IMPNotificationSink)) return E_NOINTERFACE;
    m_point->AddRef();
    *point = m_point;
    return S_OK;
  }

 private:
  FakeConnectionPoint* m_point;
};

}  // namespace

FakeMidiHost::FakeMidiHost(Options options)
    : FakeObject<IUnknown>(IID_IUnknown),
      m_state(std::make_shared<State>()),
      m_options(options),
      m_portList(new FakePortList(m_state)),
      m_portConnect(new FakePortConnect(m_state)) {
  auto* point = new FakeConnectionPoint(m_state);
  m_point = point;
  m_container = new FakeContainer(point);
}

FakeMidiHost::~FakeMidiHost() {
  dropSinks();
  m_container->Release();
  m_point->Release();
  m_portConnect->Release();
  m_portList->Release();
}

HRESULT FakeMidiHost::QueryInterface(REFIID iid, LPVOID* out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  IUnknown* answer = nullptr;
  if (IsEqualIID(iid, IID_IUnknown))
    answer = this;
  else if (IsEqualIID(iid, IID_IMPPortList) && m_options.portList)
    answer = m_portList;
  else if (IsEqualIID(iid, IID_IMPPortConnect) && m_options.portConnect)
    answer = m_portConnect;
  else if (IsEqualIID(iid, IID_IConnectionPointContainer) && m_options.connectionPoints)
    answer = m_container;
  if (!answer) return E_NOINTERFACE;
  answer->AddRef();
  *out = answer;
  return S_OK;
}

void FakeMidiHost::setPorts(ULONG direction, std::vector<FakePort> ports) {
  std::lock_guard<std::mutex> lock(m_state->lock);
  m_state->ports[direction] = std::move(ports);
}

void FakeMidiHost::setOpenResult(HRESULT rc) {
  std::lock_guard<std::mutex> lock(m_state->lock);
  m_state->openResult = rc;
}

void FakeMidiHost::setSwitchResult(HRESULT rc) {
  std::lock_guard<std::mutex> lock(m_state->lock);
  m_state->switchResult = rc;
}

std::vector<FakePortRequest> FakeMidiHost::requests() const {
  std::lock_guard<std::mutex> lock(m_state->lock);
  return m_state->requests;
}

void FakeMidiHost::clearRequests() {
  std::lock_guard<std::mutex> lock(m_state->lock);
  m_state->requests.clear();
}

int FakeMidiHost::sinks() const {
  std::lock_guard<std::mutex> lock(m_state->lock);
  return static_cast<int>(m_state->sinks.size());
}

int FakeMidiHost::advises() const {
  std::lock_guard<std::mutex> lock(m_state->lock);
  return m_state->advises;
}

int FakeMidiHost::unadvises() const {
  std::lock_guard<std::mutex> lock(m_state->lock);
  return m_state->unadvises;
}

void FakeMidiHost::dropSinks() {
  std::map<ULONG, IUnknown*> sinks;
  {
    std::lock_guard<std::mutex> lock(m_state->lock);
    sinks.swap(m_state->sinks);
  }
  for (auto& [cookie, sink] : sinks) sink->Release();
}

std::vector<HRESULT> FakeMidiHost::notifyPortsChanged() {
  std::vector<IUnknown*> sinks;
  {
    std::lock_guard<std::mutex> lock(m_state->lock);
    for (auto& [cookie, sink] : m_state->sinks) {
      sink->AddRef();
      sinks.push_back(sink);
    }
  }
  std::vector<HRESULT> answers;
  const tagMPMSG message{kMPPortsChangedMessage};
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

int FakeMidiHost::portListReferences() const {
  return m_portList->count() - 1;
}

int FakeMidiHost::portConnectReferences() const {
  return m_portConnect->count() - 1;
}

// ---- Output ---------------------------------------------------------------------------------

HRESULT FakeRecordingOutput::MPSendEvents(const tagMPQEVENT* events, ULONG count) {
  Forward forward;
  HRESULT result;
  std::vector<std::vector<std::uint8_t>> messages;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    for (ULONG i = 0; i < count; ++i) {
      const tagMPQEVENT& e = events[i];
      const auto* data = static_cast<const std::uint8_t*>(e.data);
      FakeSentRecord r{e.type,  e.cookie, e.timeStamp,
                       e.count, e.length, std::vector<std::uint8_t>(data, data + e.length)};
      std::vector<std::uint8_t> message{0xF0};
      message.insert(message.end(), r.data.begin(), r.data.end());
      messages.push_back(std::move(message));
      m_records.push_back(std::move(r));
    }
    forward = m_forward;
    result = m_result;
  }
  if (forward && result == S_OK)
    for (const auto& m : messages) forward(m.data(), m.size());
  return result;
}

std::vector<FakeSentRecord> FakeRecordingOutput::records() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_records;
}

void FakeRecordingOutput::clear() {
  std::lock_guard<std::mutex> lock(m_lock);
  m_records.clear();
}

void FakeRecordingOutput::setResult(HRESULT rc) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_result = rc;
}

void FakeRecordingOutput::setForward(Forward forward) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_forward = std::move(forward);
}

// ---- Event queue ----------------------------------------------------------------------------

FakeEventQueue::~FakeEventQueue() {
  for (tagMPQEVENT& e : m_records) std::free(e.data);
  for (void* data : m_ownData) std::free(data);
}

void FakeEventQueue::push(std::uint32_t type, std::uint32_t cookie,
                          const std::vector<std::uint8_t>& data) {
  pushRaw(type, cookie, static_cast<std::uint32_t>(data.size()), &data);
}

void FakeEventQueue::pushRaw(std::uint32_t type, std::uint32_t cookie, std::uint32_t claimedLength,
                             const std::vector<std::uint8_t>* data) {
  tagMPQEVENT e{};
  e.type = type;
  e.cookie = cookie;
  e.count = 1;
  e.length = claimedLength;
  if (data) {
    e.data = std::malloc(data->empty() ? 1 : data->size());
    if (!data->empty()) std::memcpy(e.data, data->data(), data->size());
  }
  std::lock_guard<std::mutex> lock(m_lock);
  m_records.push_back(e);
}

std::size_t FakeEventQueue::waiting() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_records.size();
}

std::size_t FakeEventQueue::handedOut() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_handedOut;
}

HRESULT FakeEventQueue::MPFirstEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                                     ULONG typeMask) {
  return next(got, event, more, typeMask);
}

HRESULT FakeEventQueue::MPNextEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                                    ULONG typeMask) {
  return next(got, event, more, typeMask);
}

HRESULT FakeEventQueue::next(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                             ULONG typeMask) {
  if (!got || !event || !more) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(m_lock);
  *got = 0;
  *more = 0;
  // Records of types outside the mask are not for this receiver: the queue drops them.
  while (!m_records.empty() && (m_records.front().type & typeMask) == 0) {
    std::free(m_records.front().data);
    m_records.pop_front();
  }
  if (m_records.empty()) return S_OK;
  *event = m_records.front();
  m_records.pop_front();
  ++m_handedOut;
  if ((event->type & kMPQEventOwnedDataTypes) == 0 && event->data) m_ownData.push_back(event->data);
  *got = 1;
  *more = m_records.empty() ? 0 : 1;
  return S_OK;
}

// ---- MIDI thread ----------------------------------------------------------------------------

FakeMidiThread::FakeMidiThread(FakeEventQueue& queue, IMPEventFilter* filter)
    : m_queue(queue), m_filter(filter) {
  m_filter->AddRef();
  m_thread = std::thread([this] { run(); });
}

FakeMidiThread::~FakeMidiThread() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stop = true;
  }
  m_wake.notify_all();
  m_thread.join();
  m_filter->Release();
}

void FakeMidiThread::wake() {
  { std::lock_guard<std::mutex> lock(m_lock); }
  m_wake.notify_all();
}

void FakeMidiThread::run() {
  tagMPQSTATUS status{};
  status.flags = kMPQStatusEventsWaiting;
  std::unique_lock<std::mutex> lock(m_lock);
  while (!m_stop) {
    if (m_queue.waiting() == 0) {
      m_busy = false;
      m_idle.notify_all();
      m_wake.wait_for(lock, 20ms);
      continue;
    }
    m_busy = true;
    lock.unlock();
    const std::size_t before = m_queue.handedOut();
    const HRESULT rc = m_filter->MPOnEvents(&m_queue, status);
    // A filter that took nothing (no port object yet) is asked again a little later.
    if (m_queue.handedOut() == before) std::this_thread::sleep_for(1ms);
    lock.lock();
    if (rc != S_OK) ++m_failures;
  }
  m_busy = false;
  m_idle.notify_all();
}

bool FakeMidiThread::drain(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_lock);
  return m_idle.wait_for(lock, timeout, [this] { return !m_busy && m_queue.waiting() == 0; });
}

int FakeMidiThread::failures() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_failures;
}

// ---- Cable ----------------------------------------------------------------------------------

FakeConsoleCable::FakeConsoleCable(FakeRecordingOutput& output, FakeEventQueue& queue,
                                   std::uint32_t inputCookie)
    : m_output(output), m_queue(queue), m_inputCookie(inputCookie) {
  m_output.setForward([this](const std::uint8_t* message, std::size_t length) {
    (void)m_link.write(message, length);
  });
  m_link.setReceiver([this](const std::uint8_t* bytes, std::size_t length) {
    if (length < 2) return;
    m_queue.push(kMPQEventSysEx, m_inputCookie,
                 std::vector<std::uint8_t>(bytes + 1, bytes + length));
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (m_thread) m_thread->wake();
  });
}

FakeConsoleCable::~FakeConsoleCable() {
  m_output.setForward({});
  m_link.setReceiver({});
  stopDelivering();
}

void FakeConsoleCable::deliverTo(IMPEventFilter* filter) {
  std::lock_guard<std::mutex> lock(m_threadLock);
  m_thread.reset();
  m_thread = std::make_unique<FakeMidiThread>(m_queue, filter);
}

void FakeConsoleCable::stopDelivering() {
  std::lock_guard<std::mutex> lock(m_threadLock);
  m_thread.reset();
}

bool FakeConsoleCable::settle() {
  for (int round = 0; round < 3; ++round) {
    m_link.settle();
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (m_thread && !m_thread->drain()) return false;
  }
  return true;
}
