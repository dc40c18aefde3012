#include "core/observer_proxy.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>

#include "core/gui_thread.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {

// The proxy's own deferred delivery: the first 16-bit word of the data that posted it.
class TObserverProxyEvent : public QEvent {
 public:
  explicit TObserverProxyEvent(quint16 word) : QEvent(TObserverProxy::kEventType), m_word(word) {}
  quint16 word() const { return m_word; }

 private:
  quint16 m_word;
};

quint16 firstWord(const UINT8* data) {
  return data ? static_cast<quint16>(data[0] | data[1] << 8) : 0;
}

}  // namespace

TObserverProxy::TObserverProxy(bool synchronous) : m_synchronous(synchronous) {
  // Deliveries are posted to the proxy: it must live in the GUI thread to run them there.
  QThread* gui = memapi::guiThread();
  if (gui && thread() != gui) moveToThread(gui);
}

TObserverProxy::~TObserverProxy() = default;

bool TObserverProxy::pending() const {
  QMutexLocker guard(&m_lock);
  return m_pending;
}

void TObserverProxy::activate(const UINT8* data) {
  if (!m_synchronous && !mainThreadRunning()) {
    QMutexLocker guard(&m_lock);
    if (m_pending) return;  // the change is covered by the delivery already on its way
    m_pending = true;
    QCoreApplication::postEvent(this, new TObserverProxyEvent(firstWord(data)));
    return;
  }
  {
    QMutexLocker guard(&m_lock);
    m_pending = false;
  }
  Q_EMIT trigger(data, 0, 0);
}

void TObserverProxy::connectObserver(TMemProxyBasic* observer) {
  if (!observer) return;
  // Connections whose observer is gone are dropped on the way.
  std::erase_if(m_connections, [](const auto& entry) { return !entry.second; });
  QObject* context = dynamic_cast<QObject*>(observer);
  const QMetaObject::Connection connection = connect(
      this, &TObserverProxy::trigger, context ? context : this,
      [observer](const UINT8* data, int action, UInt32 extra) {
        observer->process(data, action, extra);
      },
      Qt::DirectConnection);
  m_connections.emplace_back(observer, connection);
}

void TObserverProxy::disconnectObserver(TMemProxyBasic* observer) {
  std::erase_if(m_connections, [observer](const auto& entry) {
    if (entry.first != observer) return false;
    disconnect(entry.second);
    return true;
  });
}

int TObserverProxy::observerCount() const {
  int live = 0;
  for (const auto& entry : m_connections)
    if (entry.second) ++live;
  return live;
}

bool TObserverProxy::event(QEvent* e) {
  if (e->type() != kEventType) return QObject::event(e);
  quint16 word;
  {
    QMutexLocker guard(&m_lock);
    // A direct delivery since the post has told the observers already.
    if (!m_pending) return true;
    m_pending = false;
    word = static_cast<TObserverProxyEvent*>(e)->word();
  }
  UINT8 bytes[2] = {static_cast<UINT8>(word & 0xFF), static_cast<UINT8>(word >> 8)};
  Q_EMIT trigger(bytes, 0, 0);
  return true;
}

TObserverEvent::TObserverEvent(TMemProxyBasic* proxy)
    : QEvent(TObserverProxy::kEventType),
      m_proxy(proxy),
      m_object(proxy ? dynamic_cast<QObject*>(proxy) : nullptr) {}

TObserverEvent::~TObserverEvent() = default;
