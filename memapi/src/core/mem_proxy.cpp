/*
 * Ties a control to one model parameter through a textual address. The text is parsed into address
 * records, assignServer resolves those for a server channel, and the resulting fields give the key
 * under which the control is registered as an observer. The same fields then serve reading and
 * writing the value. A control that cannot be bound may be hidden, and disconnecting has to happen
 * while the fields still hold the values used to register.
 */
#include <memapi/mem_proxy.h>

#include <memapi/mem_api_basic.h>
#include <memapi/numbering.h>
#include <memapi/stream_utils.h>

#include <QByteArray>
#include <QDataStream>
#include <QWidget>

#include <atomic>
#include <cmath>

namespace {

// The last server channel on which a meter (a threshold meter) is bound without an address
// record: the right stereo output (the last stereo input).
constexpr int kLastMeterChannel = 57;
constexpr int kLastThresholdMeterChannel = 39;

}  // namespace

TMemProxyBasic::~TMemProxyBasic() = default;

// Pending events are counted, not flagged, so each call needs its own clrEventPending before the
// count returns to zero. The exchange is atomic because the counter can be touched without a lock.
void TMemProxyBasic::setEventPending() {
  InterlockedExchangeAdd(&m_eventPending, 1);
}

void TMemProxyBasic::clrEventPending() {
  InterlockedExchangeAdd(&m_eventPending, -1);
}

// std::atomic_ref needs a non-const object, hence the cast; the counter itself is only read.
long TMemProxyBasic::eventPending() const {
  return std::atomic_ref<long>(const_cast<long&>(m_eventPending)).load();
}

TMemProxy::~TMemProxy() = default;

TMemProxy* TMemProxy::realMemoryProxy(QMouseEvent*) {
  return this;
}

// The stream travels through process() disguised as a byte pointer. An override handling kCopy or
// kPaste must cast it back to QDataStream and not read it as raw bytes.
void TMemProxy::copyParameters(QDataStream& stream, unsigned long flags) {
  process(reinterpret_cast<const UINT8*>(&stream), kCopy, static_cast<UInt32>(flags));
}

void TMemProxy::pasteParameters(const QDataStream& stream, unsigned long flags) {
  process(reinterpret_cast<const UINT8*>(&stream), kPaste, static_cast<UInt32>(flags));
}

// No data goes with a reset, so an override must not dereference the pointer for kDefault or
// kAltDefault.
void TMemProxy::reset2defaults(unsigned long flags) {
  process(nullptr, kDefault, static_cast<UInt32>(flags));
}

void TMemProxy::reset2AltDefaults(unsigned long flags) {
  process(nullptr, kAltDefault, static_cast<UInt32>(flags));
}

// ---- Binding -------------------------------------------------------------------------------

int TMemProxy::globalIndex() const {
  return memapi::translateElementIndex(m_type, m_element).value_or(-1);
}

// Check globalIndex() for -1 before using the key: the cast to unsigned would turn it into a very
// large element number.
unsigned long TMemProxy::observerKey(int param, int channel) const {
  return memapi::buildUniqueKey(static_cast<uint32_t>(globalIndex()), param,
                                static_cast<uint32_t>(channel));
}

void TMemProxy::takeResolvedFields() {
  const memapi::AddressFields& f = m_address.current;
  m_start = static_cast<std::int16_t>(f.start);
  m_element = static_cast<std::int16_t>(f.element);
  m_channel = static_cast<std::int16_t>(f.channel);
  m_param = static_cast<std::int16_t>(f.param);
  m_type = static_cast<std::uint8_t>(f.type);
}

// The old registration goes first, since its key is built from the fields that parsing overwrites.
// With the records cleared, the result of the parse speaks for the new text alone.
void TMemProxy::setNamedAddress(const QString& address) {
  m_namedAddress = address;
  disconnectMemAPI();
  m_address.records.clear();
  parseSymbolicAddress();
}

bool TMemProxy::parseSymbolicAddress() {
  const QByteArray text = m_namedAddress.toLatin1();
  memapi::parseSymbolicAddress(m_address, text.constData());
  takeResolvedFields();
  return !m_address.records.empty();
}

void TMemProxy::assignServer(TMemAPIBasic* api, int channel) {
  m_memAPI = api;
  if (isBound()) disconnectMemAPI();
  // Without a server the channel counts come from the numbering tables, so an address can be
  // resolved before any model exists.
  const memapi::Resolution resolution =
      memapi::resolveServerChannel(m_address, channel, [api](int global) {
        return api ? api->getNumChannels(static_cast<unsigned long>(global))
                   : memapi::elementChannelCount(global);
      });
  takeResolvedFields();
  if (resolution.bound) setProxyFlag(kBound, true);
  applyConnection(resolution.serverChannel);
}

// Shows and registers a bound control, or hides one whose address did not resolve. With auto-hide
// disabled `widget` is null, so visibility is left alone and the meter exception does not apply
// either.
void TMemProxy::applyConnection(int channel) {
  QWidget* widget = disableAutoHide() ? nullptr : dynamic_cast<QWidget*>(this);
  if (!isBound() && widget) {
    // Meters show every strip up to the stereo outputs, threshold meters the inputs only.
    const bool meter = widget->inherits("CThresholdMeter") ? channel <= kLastThresholdMeterChannel
                       : widget->inherits("CMeter")        ? channel <= kLastMeterChannel
                                                           : false;
    // A meter that passes is bound by its channel alone: channel 45 binds a CMeter but not a
    // CThresholdMeter, whose limit is 39. The threshold class is tested first, so a widget
    // matching both names gets the narrower limit.
    if (meter) {
      setProxyFlag(kBound, true);
    } else {
      // A control without an address keeps its visibility.
      if (!m_namedAddress.isEmpty()) widget->hide();
      return;
    }
  }
  if (!isBound()) return;
  if (widget) widget->show();
  connectMemAPI();
}

// The key must equal the one used to register, so m_param and m_channel may not change before this
// call. The bound flag is cleared even when there was nothing to unregister.
void TMemProxy::disconnectMemAPI() {
  if (isBound() && memAPIReady() && m_memAPI && globalIndex() >= 0)
    m_memAPI->unregisterObserver(this, observerKey(m_param, m_channel));
  setProxyFlag(kBound, false);
}

// On false none of the four outputs has been written, so the caller must not use them.
bool TMemProxy::getInformation(double& value, double& minimum, double& maximum, bool& valid) {
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return false;
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto param = static_cast<unsigned long>(m_param);
  minimum = static_cast<double>(m_memAPI->getIndParamMin(global, param, m_channel));
  maximum = static_cast<double>(m_memAPI->getIndParamMax(global, param, m_channel));
  value = static_cast<double>(m_memAPI->getIndParam(global, param, m_channel, 0));
  valid = true;
  return true;
}

// Fractions are cut toward zero: 2.7 is written as 2 and -2.7 as -2. True means the value was
// handed over; the result of the write itself is dropped.
bool TMemProxy::setInformation(const double& value) {
  if (!m_memAPI || !memAPIReady()) return false;
  (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel,
                              static_cast<long>(std::trunc(value)), m_memAPI->dirtyAllFlags());
  return true;
}
