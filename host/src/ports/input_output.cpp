/*
 * Keeps the host's port lists and the selected ports, and passes whole MIDI messages between the
 * host and the memory API. updatePortInformation fetches the lists and derives the maps from them;
 * selectPort looks an id up, asks the host to open, switch or release, and hands the resulting
 * cookie to the sending side through setSendCookie. write() and read() see only what lies under
 * the send lock, so a slow port request does not hold them up. Where both locks are needed, the
 * port lock is taken first and the send lock second. The port lock is recursive because the
 * methods that hold it call one another.
 */
#include "ports/input_output.h"

#include "com/component.h"
#include "components/comp_initialise.h"

#include <memapi/mem_api_basic.h>
#include <memapi/midi_ports.h>
#include <memapi/stream_utils.h>

#include <QMutexLocker>

std::atomic<std::uint64_t> TInputOutput::s_timeCounter{0};

namespace {

QString nameOf(const unsigned short* name) {
  if (!name) return QString();
  static_assert(sizeof(char16_t) == sizeof(unsigned short));
  // No length is passed, so the name must end with a zero unit.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(name));
}

// The map of a list, in list order: an id listed twice keeps the later text.
QMap<QUuid, QString> mapOf(const tagMPPORTDATA& list) {
  QMap<QUuid, QString> map;
  if (!list.entries) return map;
  for (std::uint32_t i = 0; i < list.count; ++i) {
    const tagMPPORTENTRY& e = list.entries[i];
    // Cookie 3 and the name "Synth" give "3;Synth". The name is filled in last, so a percent sign
    // in it is not taken for a placeholder.
    map.insert(Guid2QUuid(e.id), QStringLiteral("%1;%2").arg(e.cookie).arg(nameOf(e.name)));
  }
  return map;
}

// Text → id, the first id (in id order) of each text.
QMap<QString, QUuid> plugsOf(const QMap<QUuid, QString>& map) {
  QMap<QString, QUuid> plugs;
  // QMap runs in key order, which makes the lowest id win when two ports share a text. The result
  // can therefore hold fewer entries than the id map.
  for (auto it = map.cbegin(); it != map.cend(); ++it)
    if (!plugs.contains(it.value())) plugs.insert(it.value(), it.key());
  return plugs;
}

}  // namespace

TInputOutput::TInputOutput(CompIMPInitialise* client, IMPAsyncOutput* output)
    : m_client(client), m_output(output) {
  // Ports can be listed from here on, but until connect() supplies a memory API, read() answers 0
  // and write() false.
  updatePortInformation();
}

TInputOutput::~TInputOutput() {
  COMPRINTF("TInputOutput::~TInputOutput called");
  QMutexLocker guard(&m_portsLock);
  // The ports go first, since the release request needs both m_portConnect and m_client. After
  // disconnectFromHost they are already closed and no request is made.
  releasePort(m_inputPort);
  releasePort(m_outputPort);
  safe_release1(m_inputList);
  safe_release1(m_outputList);
  {
    QMutexLocker send(&m_sendLock);
    m_memAPI = nullptr;
  }
  m_portConnect.clear();
  m_portList.clear();
}

void TInputOutput::connect(TMemAPIBasic& api) {
  QMutexLocker guard(&m_sendLock);
  m_memAPI = &api;
}

void TInputOutput::disconnectFromHost() {
  QMutexLocker guard(&m_portsLock);
  releasePort(m_inputPort);
  releasePort(m_outputPort);
  // Declared outside the inner block so that the last reference may be dropped after the send lock
  // is free; a release that led back into write() would otherwise block on that lock.
  TCOMPtr<IMPAsyncOutput> output;
  {
    QMutexLocker send(&m_sendLock);
    m_memAPI = nullptr;
    output = std::move(m_output);
  }
  m_portConnect.clear();
  m_portList.clear();
  m_client = nullptr;
  // The output goes here, outside the send lock.
}

IUnknown* TInputOutput::client() const {
  QMutexLocker guard(&m_portsLock);
  return m_client ? m_client->host() : nullptr;
}

// ---- The transport ----------------------------------------------------------------------------

int TInputOutput::read(int length, const void* bytes) {
  TMemAPIBasic* api;
  {
    QMutexLocker guard(&m_sendLock);
    // Only the pointer is read under the lock. The reader may answer a message by calling write(),
    // which takes the same non-recursive lock.
    api = m_memAPI;
  }
  // The memory API outlives every delivery: the main component withdraws the port object from
  // the event filter, waiting for a delivery in progress, before the memory API can go.
  if (!api) return 0;
  return static_cast<TMIDIReaderRefConInterface*>(api)->read(length, bytes);
}

bool TInputOutput::write(int length, const void* bytes) {
  if (length < 2 || !bytes) return false;
  const auto* message = static_cast<const std::uint8_t*>(bytes);
  if (message[0] != 0xF0) return false;  // without its 0xF0 the record would lose a byte

  TCOMPtr<IMPAsyncOutput> output;
  // The braces zero the fields that are not set below.
  tagMPQEVENT record{};
  {
    QMutexLocker guard(&m_sendLock);
    // A cookie of 0 means that no output port is open, or that the open one has no usable handle.
    if (!m_memAPI || !m_memAPI->online() || !m_output || m_sendCookie == 0) return false;
    // This second reference keeps the output alive during the host call, even if the disconnection
    // drops m_output meanwhile.
    output = m_output;
    record.cookie = m_sendCookie;
  }
  record.type = kSysExEvent;
  // fetch_add answers the value before the increase, so the first record carries 0. A record that
  // the host refuses uses up its number too.
  record.timeStamp = s_timeCounter.fetch_add(1);
  record.count = 1;
  // The message F0 01 02 F7 has length 4 and goes out as the 3 bytes 01 02 F7. The record points
  // into the caller's buffer, which must stay valid during the call.
  record.length = static_cast<std::uint32_t>(length - 1);
  record.data = const_cast<std::uint8_t*>(message + 1);
  // Success codes other than S_OK count as not sent.
  return output->MPSendEvents(&record, 1) == S_OK;
}

unsigned TInputOutput::wireBytesPerSecond() const {
  return TMemAPIBasic::durations().hostPortBytesPerSecond;
}

long TInputOutput::selectPorts(const QUuid& input, const QUuid& output) {
  // Held across both selections, so that no other thread sees the new input beside the old output.
  QMutexLocker guard(&m_portsLock);
  selectPort(listedOrFirst(input, false), false);
  selectPort(listedOrFirst(output, true), true);
  return 0;
}

void TInputOutput::setFirstListedFallback(bool on) {
  QMutexLocker guard(&m_portsLock);
  m_firstListedFallback = on;
}

QUuid TInputOutput::listedOrFirst(const QUuid& id, bool output) const {
  QMutexLocker guard(&m_portsLock);
  // With the fallback on, a null id is replaced like any other unlisted one. If the list is empty
  // too, the id is kept as it is.
  if (!m_firstListedFallback || referPort(id, output, nullptr)) return id;
  const tagMPPORTDATA& list = output ? m_outputList : m_inputList;
  if (!list.entries || list.count == 0) return id;
  return Guid2QUuid(list.entries[0].id);
}

// Rebuilds the lists and maps but leaves the selected ports alone: a changed cookie takes effect
// only when selectPort runs again. Without a client or host, the maps end up empty.
void TInputOutput::updatePortInformation() {
  QMutexLocker guard(&m_portsLock);
  safe_release1(m_inputList);
  safe_release1(m_outputList);
  m_inputMap.clear();
  m_outputMap.clear();

  m_portList.clear();
  m_portConnect.clear();
  IUnknown* host = m_client ? m_client->host() : nullptr;
  if (host) {
    LPVOID found = nullptr;
    // QueryInterface hands its caller a counted reference, which is why the pointer is attached.
    if (host->QueryInterface(IID_IMPPortList, &found) == S_OK && found) {
      m_portList.attach(static_cast<IMPPortList*>(found));
      // The records are empty before the calls: a host that fills nothing lists nothing.
      (void)m_portList->MPGetPorts(kMPPortsInput, &m_inputList);
      (void)m_portList->MPGetPorts(kMPPortsOutput, &m_outputList);
    }
    // Reset so that the port list's pointer cannot be mistaken for the answer to the second query.
    found = nullptr;
    if (host->QueryInterface(IID_IMPPortConnect, &found) == S_OK && found)
      m_portConnect.attach(static_cast<IMPPortConnect*>(found));
  }
  m_inputMap = mapOf(m_inputList);
  m_outputMap = mapOf(m_outputList);
  m_inputPlugs = plugsOf(m_inputMap);
  m_outputPlugs = plugsOf(m_outputMap);
}

// ---- The port accessor ------------------------------------------------------------------------

int TInputOutput::numberOfPlugs(bool output) const {
  QMutexLocker guard(&m_portsLock);
  return static_cast<int>((output ? m_outputPlugs : m_inputPlugs).size());
}

const QMap<QString, QUuid>& TInputOutput::plugs(bool output) const {
  QMutexLocker guard(&m_portsLock);
  return output ? m_outputPlugs : m_inputPlugs;
}

QUuid TInputOutput::portIdentity(const QString& text, bool output) const {
  QMutexLocker guard(&m_portsLock);
  return (output ? m_outputPlugs : m_inputPlugs).value(text);
}

QString TInputOutput::portName(const QUuid& id) const {
  QMutexLocker guard(&m_portsLock);
  if (auto it = m_inputMap.constFind(id); it != m_inputMap.cend()) return it.value();
  if (auto it = m_outputMap.constFind(id); it != m_outputMap.cend()) return it.value();
  return QString::fromLatin1(kUnknownPortName);
}

QUuid TInputOutput::portIdentity(int index) const {
  QMutexLocker guard(&m_portsLock);
  // Any index other than 0 means the output port.
  return index == 0 ? m_inputPort.id : m_outputPort.id;
}

// The object must have been made with new, and the caller's pointer is dead afterwards.
void TInputOutput::Release() {
  delete this;
}

TInputOutput::TIOPORTINFO TInputOutput::port(bool output) const {
  QMutexLocker guard(&m_portsLock);
  return output ? m_outputPort : m_inputPort;
}

// ---- Ports ------------------------------------------------------------------------------------

bool TInputOutput::referPort(const QUuid& id, bool output, std::uint32_t* cookie) const {
  QMutexLocker guard(&m_portsLock);
  const tagMPPORTDATA& list = output ? m_outputList : m_inputList;
  std::uint32_t found = 0;
  bool listed = false;
  if (list.entries) {
    // Stops at the first match, so an id listed twice gives the earlier entry's cookie, while
    // mapOf keeps the later entry's text.
    for (std::uint32_t i = 0; i < list.count && !listed; ++i) {
      if (Guid2QUuid(list.entries[i].id) == id) {
        found = list.entries[i].cookie;
        listed = true;
      }
    }
  }
  if (cookie) *cookie = found;
  return listed;
}

// Does not check m_portConnect or m_client; both callers do so first, under the port lock. A
// negative answer means the host refused.
HRESULT TInputOutput::requestPort(ULONG operation, const QUuid& id) {
  const CFUUIDBytes port = QUuid2Guid(id);
  const CFUUIDBytes clientClass = CompIMPInitialise::guid;
  return m_portConnect->MPConnectPort(operation, &port, 0, &clientClass,
                                      static_cast<IMPInitialise*>(m_client), 0);
}

void TInputOutput::selectPort(const QUuid& id, bool output) {
  QMutexLocker guard(&m_portsLock);
  // A reference to the member: port.id and port.open still describe the old selection until the
  // end of the method.
  TIOPORTINFO& port = output ? m_outputPort : m_inputPort;
  std::uint32_t cookie = 0;
  const bool found = referPort(id, output, &cookie);
  bool open = port.open;
  // With no way to ask the host for ports, a listed port counts as open.
  if (!m_portConnect || !m_client) {
    open = found;
  } else if (!port.open) {
    // An unlisted id makes no request here, and the port stays closed.
    if (found) open = requestPort(kMPPortOpen, id) >= 0;
  } else if (found) {
    // A switch the host refuses leaves the module without a port.
    if (id != port.id) open = requestPort(kMPPortSwitch, id) >= 0;
  } else {
    (void)requestPort(kMPPortRelease, port.id);
    open = false;
  }
  // The id is remembered even when it is unlisted or refused, so portIdentity still reports the
  // choice; open and cookie tell whether it can be used.
  port.id = id;
  port.cookie = cookie;
  port.open = open;
  if (output) setSendCookie();
}

void TInputOutput::releasePort(TIOPORTINFO& port) {
  QMutexLocker guard(&m_portsLock);
  // The host's answer is ignored: the selection is cleared either way. The request comes first
  // because it needs the id that is reset below.
  if (port.open && m_portConnect && m_client) (void)requestPort(kMPPortRelease, port.id);
  port.cookie = 0;
  port.id = QUuid();
  port.open = false;
  // The address tells which of the two members was passed; only the output port has a cookie to
  // withdraw from write().
  if (&port == &m_outputPort) setSendCookie();
}

void TInputOutput::setSendCookie() {
  // Called with the port lock held, which protects m_outputPort; the send lock covers only the
  // copy that write() reads.
  QMutexLocker guard(&m_sendLock);
  // Only a port the host opened for the module (or lists, when it opens none) carries messages.
  m_sendCookie = m_outputPort.open ? m_outputPort.cookie : 0;
}
