/*
 * Joins the module to the MIDI system and the simulated console in one reference-counted object.
 * Records to send go straight from MPSendEvents to the link or the MIDI system; arriving messages
 * pass through received into m_events, whose reader thread delivers them. Connect calls name a
 * port by its id, records by its cookie. The ports, their open flags and the choice are guarded by
 * m_portsLock, and the methods ending in Locked expect the caller to hold it. Sinks are told of a
 * change after the lock is released.
 */
#include "host_object.h"

#include <cstring>

namespace deskhost {

namespace {

// The largest message deskhost passes on either way: the protocol's largest dump block with
// room to spare. Anything longer is not a message of the console's.
constexpr std::size_t kMaxMessage = 64 * 1024;

// Our own namespace of port ids.
const QUuid kPortNamespace("{5b0e3c7e-1d2a-4f7e-9a51-6c1f0d9e2b40}");

// RFC 4122 order is fixed at 16 bytes whatever the machine's byte order, and uuidOf reads the same
// order back, so an id survives the round trip through the module.
CFUUIDBytes bytesOf(const QUuid& id) {
  CFUUIDBytes out{};
  const QByteArray raw = id.toRfc4122();
  std::memcpy(out.bytes, raw.constData(), sizeof out.bytes);
  return out;
}

QUuid uuidOf(const CFUUIDBytes& id) {
  return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(id.bytes), 16));
}

}  // namespace

CDeskHost* CDeskHost::create(Options options) {
  return new CDeskHost(std::move(options));
}

QUuid CDeskHost::portId(const QString& client, const QString& port, bool output) {
  // The direction is part of the hashed name, so an input and an output of the same name get
  // different ids. The line break keeps client and port apart: "a" with "bc" and "ab" with "c"
  // differ.
  return QUuid::createUuidV5(kPortNamespace, (output ? QStringLiteral("out\n") : QStringLiteral(
                                                                                     "in\n")) +
                                                 client + QLatin1Char('\n') + port);
}

CDeskHost::CDeskHost(Options options) : m_midi(std::move(options.midi)) {
  // Replaces a null system, so that the other methods can call m_midi without a check.
  if (!m_midi) m_midi = makeMissingMidiSystem("no MIDI system");
  if (options.withSimulatedConsole) {
    const QString name = QString::fromLatin1(kSimulatedConsoleName);
    m_ports.push_back({kSimulatedInputCookie, portId("deskhost", name, false), name, false, true});
    m_ports.push_back({kSimulatedOutputCookie, portId("deskhost", name, true), name, true, true});
    m_link = std::make_unique<console::CConsoleLink>();
    m_link->setWireRate(options.consoleBytesPerSecond);
    // The console's messages take the same way in as those of a MIDI port, under the fixed input
    // cookie.
    m_link->setReceiver([this](const std::uint8_t* bytes, std::size_t length) {
      received(kSimulatedInputCookie, bytes, length);
    });
  }
  std::lock_guard lock(m_portsLock);
  scanLocked();
}

CDeskHost::~CDeskHost() {
  shutdown();
}

// The reader thread stops first, so that nothing is delivered while the ports close. The queue is
// cleared last, which also discards records that came in before their port was closed. This can
// run twice, from the window and then from the destructor; closeLocked skips ports that are closed
// already.
void CDeskHost::shutdown() {
  m_events.stop();
  {
    std::lock_guard lock(m_portsLock);
    for (HostPort& p : m_ports) closeLocked(p);
  }
  m_sinks.dropAll();
  m_events.clear();
}

// ---- IUnknown -----------------------------------------------------------------------------------

HRESULT CDeskHost::QueryInterface(REFIID iid, LPVOID* out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // IUnknown is answered with the IMPPortList base each time, because COM tells whether two
  // pointers are the same object by comparing their IUnknown pointers.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMPPortList))
    *out = static_cast<IMPPortList*>(this);
  else if (IsEqualIID(iid, IID_IMPPortConnect))
    *out = static_cast<IMPPortConnect*>(this);
  else if (IsEqualIID(iid, IID_IConnectionPointContainer))
    *out = static_cast<IConnectionPointContainer*>(this);
  if (!*out) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG CDeskHost::AddRef() {
  return m_refs.fetch_add(1) + 1;
}

ULONG CDeskHost::Release() {
  // The count is kept in a local because the member is gone once the object has deleted itself.
  const ULONG left = m_refs.fetch_sub(1) - 1;
  if (left == 0) delete this;
  return left;
}

// ---- Ports --------------------------------------------------------------------------------------

void CDeskHost::scanLocked() {
  // The simulated console's ports stay; the MIDI system's are read again, each name keeping the
  // cookie it had.
  std::vector<HostPort> kept;
  for (HostPort& p : m_ports)
    if (p.simulated) kept.push_back(p);
  std::vector<HostPort> old;
  for (HostPort& p : m_ports)
    if (!p.simulated) old.push_back(p);
  for (bool output : {false, true}) {
    for (const std::string& name : m_midi->ports(output)) {
      const std::string key = (output ? "o:" : "i:") + name;
      // Entries are not removed, so a port that vanishes and returns gets its old cookie. Numbers
      // start at 16, clear of the simulated console's 1 and 2, and move on just for a new key: the
      // first new port gets 16, the next 17. The prefix gives the two directions of one name
      // separate cookies.
      auto [it, added] = m_cookieOfName.try_emplace(key, m_nextCookie);
      if (added) ++m_nextCookie;
      const QString text = QString::fromStdString(name);
      // Splits "Desk:Port 1" into "Desk" and "Port 1". Without a colon the index is -1, and both
      // left and mid then give the whole name, so the id is still the same at each scan.
      const qsizetype colon = text.indexOf(QLatin1Char(':'));
      HostPort port{it->second, portId(text.left(colon), text.mid(colon + 1), output), text,
                    output, false};
      // Only the flag is carried over; the connection itself is not closed or opened again by a
      // scan.
      for (const HostPort& o : old)
        if (o.cookie == port.cookie) port.open = o.open;
      kept.push_back(port);
    }
  }
  // A port that vanished while open is closed.
  for (HostPort& o : old) {
    bool still = false;
    for (const HostPort& k : kept) still = still || k.cookie == o.cookie;
    if (!still) closeLocked(o);
  }
  m_ports = std::move(kept);
}

// Finds listed ports only, so the module cannot open one that the port choice leaves out. The
// pointer leads into m_ports, which a scan replaces, so it must not be used after the lock is
// released.
HostPort* CDeskHost::portByIdLocked(const QUuid& id, bool output) {
  for (HostPort& p : m_ports)
    if (p.output == output && p.id == id && listedLocked(p)) return &p;
  return nullptr;
}

// Does not look at the choice: setPortChoice closes the ports it leaves out, and the callers test
// the open flag themselves.
HostPort* CDeskHost::portByCookieLocked(std::uint32_t cookie, bool output) {
  for (HostPort& p : m_ports)
    if (p.output == output && p.cookie == cookie) return &p;
  return nullptr;
}

bool CDeskHost::listedLocked(const HostPort& port) const {
  if (!m_choice) return true;
  return port.id == (port.output ? m_choice->second : m_choice->first);
}

bool CDeskHost::openLocked(HostPort& port) {
  if (port.open) return true;
  // For the simulated console, open is just the flag, which received and MPSendEvents test; its
  // link has no connection to make here or to drop in closeLocked.
  if (!port.simulated) {
    const std::string name = port.name.toStdString();
    // The callback keeps the cookie and not the port, because a scan may have replaced the
    // HostPort by the time a message arrives.
    const std::uint32_t cookie = port.cookie;
    const bool ok =
        port.output ? m_midi->openOutput(name)
                    : m_midi->openInput(name, [this, cookie](const std::uint8_t* b, std::size_t n) {
                        received(cookie, b, n);
                      });
    if (!ok) return false;
  }
  port.open = true;
  return true;
}

void CDeskHost::closeLocked(HostPort& port) {
  if (!port.open) return;
  port.open = false;
  if (!port.simulated) m_midi->close(port.name.toStdString(), port.output);
}

std::vector<HostPort> CDeskHost::ports() const {
  std::lock_guard lock(m_portsLock);
  return m_ports;
}

bool CDeskHost::midiAvailable() const {
  return m_midi->available();
}

QString CDeskHost::midiReason() const {
  return QString::fromStdString(m_midi->reason());
}

void CDeskHost::setPortChoice(std::optional<std::pair<QUuid, QUuid>> choice) {
  {
    std::lock_guard lock(m_portsLock);
    m_choice = std::move(choice);
    // A port that is no longer listed is no longer the module's.
    for (HostPort& p : m_ports)
      if (!listedLocked(p)) closeLocked(p);
  }
  // Called without the lock: a sink that asks for the new list at once comes back through
  // MPGetPorts, which takes the same non-recursive mutex.
  notifyPortsChanged();
}

std::optional<std::pair<QUuid, QUuid>> CDeskHost::portChoice() const {
  std::lock_guard lock(m_portsLock);
  return m_choice;
}

void CDeskHost::rescan() {
  std::vector<std::pair<std::uint32_t, QString>> before, after;
  {
    std::lock_guard lock(m_portsLock);
    for (const HostPort& p : m_ports) before.emplace_back(p.cookie, p.name);
    scanLocked();
    for (const HostPort& p : m_ports) after.emplace_back(p.cookie, p.name);
  }
  // Cookies and names are compared in order, so a changed order counts as a change too, while a
  // changed open flag does not.
  if (before != after) notifyPortsChanged();
}

void CDeskHost::notifyPortsChanged() {
  (void)m_sinks.notify(tagMPMSG{kMPPortsChangedMessage});
}

HRESULT CDeskHost::MPGetPorts(ULONG direction, tagMPPORTDATA* list) {
  if (!list || (direction != kMPPortsInput && direction != kMPPortsOutput)) return E_INVALIDARG;
  const bool output = direction == kMPPortsOutput;
  std::vector<platform::HostPortEntry> listed;
  {
    std::lock_guard lock(m_portsLock);
    for (const HostPort& p : m_ports)
      if (p.output == output && listedLocked(p))
        listed.push_back({p.cookie, bytesOf(p.id), p.name.toStdU16String()});
  }
  return platform::fillPortList(listed, list);
}

HRESULT CDeskHost::MPConnectPort(ULONG operation, const CFUUIDBytes* portId, ULONG,
                                 const CFUUIDBytes*, IUnknown*, ULONG) {
  if (!portId) return E_INVALIDARG;
  const QUuid id = uuidOf(*portId);
  std::lock_guard lock(m_portsLock);
  // The id says the direction: the lists never share an id.
  HostPort* port = nullptr;
  for (bool output : {false, true})
    if (!port) port = portByIdLocked(id, output);
  switch (operation) {
    case kMPPortOpen:
      return port && openLocked(*port) ? S_OK : E_FAIL;
    case kMPPortSwitch: {
      if (!port) return E_FAIL;
      // The client's other open port of that direction gives way.
      for (HostPort& p : m_ports)
        if (p.output == port->output && &p != port) closeLocked(p);
      // The other port is already closed at this point, so when this open fails the direction is
      // left with no open port.
      return openLocked(*port) ? S_OK : E_FAIL;
    }
    // Goes through all ports by id, listed or not, so a port can be released after the choice has
    // changed. An unknown or closed port is a success as well.
    case kMPPortRelease:
      for (HostPort& p : m_ports)
        if (p.id == id) closeLocked(p);
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

// ---- Notifications ------------------------------------------------------------------------------

HRESULT CDeskHost::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (!point) return E_INVALIDARG;
  *point = nullptr;
  if (!IsEqualIID(iid, IID_IMPNotificationSink)) return E_NOINTERFACE;
  // The connection point is this same object, so the caller's reference counts on the host itself.
  AddRef();
  *point = static_cast<IConnectionPoint*>(this);
  return S_OK;
}

HRESULT CDeskHost::Advise(IUnknown* sink, ULONG* cookie) {
  return m_sinks.advise(sink, cookie);
}

HRESULT CDeskHost::Unadvise(ULONG cookie) {
  return m_sinks.unadvise(cookie) ? S_OK : E_INVALIDARG;
}

// ---- Output -------------------------------------------------------------------------------------

HRESULT CDeskHost::MPSendEvents(const tagMPQEVENT* events, ULONG count) {
  if (!events && count > 0) return E_INVALIDARG;
  HRESULT result = S_OK;
  // A record that fails does not stop the ones after it. The result is that of the last failure,
  // so S_OK means that every record was sent.
  for (ULONG i = 0; i < count; ++i) {
    const tagMPQEVENT& e = events[i];
    // The limit is tested with >= because the F0 adds a byte: 65535 bytes of data make a message
    // of 65536, the most that received accepts too.
    if (e.type != kMPQEventSysEx || !e.data || e.length == 0 || e.length >= kMaxMessage) {
      result = E_INVALIDARG;
      continue;
    }
    std::vector<std::uint8_t> message(e.length + 1);
    message[0] = 0xF0;  // the record leaves it out
    std::memcpy(message.data() + 1, e.data, e.length);
    bool simulated = false;
    std::string name;
    {
      // The lock covers the lookup alone. The name is copied out so that the send below runs
      // without it and does not hold up input or port changes.
      std::lock_guard lock(m_portsLock);
      HostPort* port = portByCookieLocked(e.cookie, true);
      if (!port || !port->open) {
        result = E_FAIL;
        continue;
      }
      simulated = port->simulated;
      name = port->name.toStdString();
    }
    const bool sent = simulated ? (m_link && m_link->write(message.data(), message.size()))
                                : m_midi->send(name, message.data(), message.size());
    if (!sent) result = E_FAIL;
  }
  return result;
}

// ---- Input --------------------------------------------------------------------------------------

void CDeskHost::received(std::uint32_t cookie, const std::uint8_t* bytes, std::size_t length) {
  // The shortest message accepted is an F0 and one more byte, so the record pushed below has at
  // least one byte of data.
  if (!bytes || length < 2 || length > kMaxMessage || bytes[0] != 0xF0) return;
  {
    std::lock_guard lock(m_portsLock);
    const HostPort* port = portByCookieLocked(cookie, false);
    if (!port || !port->open) return;  // nobody listens
  }
  // Without its F0, which the record leaves out; when nobody takes the records, the newest are
  // lost.
  (void)m_events.push(kMPQEventSysEx, cookie, std::span<const std::uint8_t>(bytes + 1, length - 1));
}

HRESULT CDeskHost::MPFirstEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                                ULONG typeMask) {
  return m_events.next(got, event, more, typeMask);
}

HRESULT CDeskHost::MPNextEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                               ULONG typeMask) {
  return m_events.next(got, event, more, typeMask);
}

std::size_t CDeskHost::waiting() const {
  return m_events.waiting();
}

bool CDeskHost::drain(std::chrono::milliseconds timeout) {
  return m_events.drain(timeout);
}

void CDeskHost::deliverTo(IMPEventFilter* filter) {
  m_events.deliverTo(filter);
}

}  // namespace deskhost
