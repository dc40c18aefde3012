#include <memapi/mem_proxy.h>

#include <memapi/stream_utils.h>

#include <QDataStream>

#include <atomic>

TMemProxyBasic::~TMemProxyBasic() = default;

void TMemProxyBasic::setEventPending() {
  InterlockedExchangeAdd(&m_eventPending, 1);
}

void TMemProxyBasic::clrEventPending() {
  InterlockedExchangeAdd(&m_eventPending, -1);
}

long TMemProxyBasic::eventPending() const {
  return std::atomic_ref<long>(const_cast<long&>(m_eventPending)).load();
}

TMemProxy::~TMemProxy() = default;

TMemProxy* TMemProxy::realMemoryProxy(QMouseEvent*) {
  return this;
}

void TMemProxy::copyParameters(QDataStream& stream, unsigned long flags) {
  process(reinterpret_cast<const UINT8*>(&stream), kCopy, static_cast<UInt32>(flags));
}

void TMemProxy::pasteParameters(const QDataStream& stream, unsigned long flags) {
  process(reinterpret_cast<const UINT8*>(&stream), kPaste, static_cast<UInt32>(flags));
}

void TMemProxy::reset2defaults(unsigned long flags) {
  process(nullptr, kDefault, static_cast<UInt32>(flags));
}

void TMemProxy::reset2AltDefaults(unsigned long flags) {
  process(nullptr, kAltDefault, static_cast<UInt32>(flags));
}
