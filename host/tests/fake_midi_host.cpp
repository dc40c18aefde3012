/*
 * Plays the host's side of the MIDI connection for the tests. The host's query hands out a port
 * list, a port connection and a connection point container that work on one shared State, where
 * the setters leave answers and the interfaces leave requests and call counts for the tests to
 * read. A recording output keeps what the module sends and can forward it as whole messages. The
 * cable closes the circle: sends go from the output through the link to the simulated console, and
 * its answers go through the event queue to the module's filter.
 */
#include "fake_midi_host.h"

// The host and its interface objects own this together, so an interface that a client still holds
// after the host's deletion finds it in place. The lock guards everything except sinks, which is
// used without it.
struct FakeMidiHost::State {
  mutable std::mutex lock;
  std::vector<FakePort> ports[2];
  HRESULT openResult = S_OK;
  HRESULT switchResult = S_OK;
  std::vector<FakePortRequest> requests;
  platform::HostSinks sinks;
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
    return platform::fillPortList(m_state->ports[direction], ports);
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
    // Recorded before the answer is chosen, so a refused open shows up too; a missing id is kept
    // as all zeros.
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
    {
      // The lock covers only the counter and is given back before the sinks are called, so a
      // client that calls into the host from there does not meet a lock already held.
      std::lock_guard<std::mutex> lock(m_state->lock);
      ++m_state->advises;
    }
    return m_state->sinks.advise(sink, cookie);
  }

  HRESULT Unadvise(ULONG cookie) override {
    {
      std::lock_guard<std::mutex> lock(m_state->lock);
      // Every call counts, even one whose cookie is no longer registered and which answers E_FAIL.
      ++m_state->unadvises;
    }
    return m_state->sinks.unadvise(cookie) ? S_OK : E_FAIL;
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

// The port objects take m_state while members are being initialised, so m_state has to be declared
// ahead of them in the class.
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
  // Sinks go while the connection point is still held, because letting one go can destroy a
  // component that then calls Unadvise.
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
  // The reference is counted on the object handed out and not on the host, which lets the tests
  // tell held lists from held hosts.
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
  return m_state->sinks.count();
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
  m_state->sinks.dropAll();
}

std::vector<HRESULT> FakeMidiHost::notifyPortsChanged() {
  return m_state->sinks.notify(tagMPMSG{kMPPortsChangedMessage});
}

int FakeMidiHost::portListReferences() const {
  // One reference is the host's own: a count of 2 means one held by a client.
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
      // The events carry the message without its first byte, so it is put back: data 43 10 F7
      // becomes F0 43 10 F7. This has to come before r is moved into the records.
      std::vector<std::uint8_t> message{0xF0};
      message.insert(message.end(), r.data.begin(), r.data.end());
      messages.push_back(std::move(message));
      m_records.push_back(std::move(r));
    }
    forward = m_forward;
    result = m_result;
  }
  // Forwarding runs after the lock is released, on copies, so the receiver may read the records or
  // send again without a deadlock. With a failing result the events are recorded but do not reach
  // the receiver.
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

// ---- Cable ----------------------------------------------------------------------------------

FakeConsoleCable::FakeConsoleCable(FakeRecordingOutput& output, FakeEventQueue& queue,
                                   std::uint32_t inputCookie)
    : m_output(output), m_queue(queue), m_inputCookie(inputCookie) {
  m_output.setForward([this](const std::uint8_t* message, std::size_t length) {
    (void)m_link.write(message, length);
  });
  m_link.setReceiver([this](const std::uint8_t* bytes, std::size_t length) {
    // Nothing would be left of a shorter message once its first byte is dropped. F0 43 F7 is
    // queued as 43 F7.
    if (length < 2) return;
    m_queue.push(kMPQEventSysEx, m_inputCookie,
                 std::vector<std::uint8_t>(bytes + 1, bytes + length));
  });
}

FakeConsoleCable::~FakeConsoleCable() {
  // Both callbacks use this object, so they are taken away before its members go.
  m_output.setForward({});
  m_link.setReceiver({});
  stopDelivering();
}

void FakeConsoleCable::deliverTo(IMPEventFilter* filter) {
  m_queue.deliverTo(filter);
}

void FakeConsoleCable::stopDelivering() {
  m_queue.deliverTo(nullptr);
}

bool FakeConsoleCable::settle() {
  // An event delivered by the queue can make the module send again, which gives the link new work,
  // so the pair runs three times; a queue that does not drain ends it at once with false.
  for (int round = 0; round < 3; ++round) {
    m_link.settle();
    if (!m_queue.drain()) return false;
  }
  return true;
}
