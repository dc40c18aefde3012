// The fan-out of one observer key and the deferred reload of one observer.
//
// TObserverProxy: every observer registered under a key has its process() connected, directly,
// to the proxy's trigger signal. activate() fires trigger at once on the GUI thread or for a
// synchronous proxy; from any other thread it posts one event to the proxy, which lives in the
// GUI thread, and posts no further one while that one is pending: a burst of changes arrives as
// one trigger, carrying the first 16-bit word of the data of the change that posted it. A direct
// delivery on the GUI thread covers an event still on its way, which then delivers nothing.
// connectObserver and disconnectObserver run under the memory API's model lock.
//
// TObserverEvent: a request, posted to the memory API, to call one observer's process(0, 0, 0)
// on the GUI thread; it carries a guarded pointer to the observer's QObject, so an observer
// destroyed before delivery is recognised and skipped.
#pragma once

#include <memapi/mem_api_types.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>

#include <utility>
#include <vector>

class TMemProxyBasic;

class TObserverProxy : public QObject {
  Q_OBJECT
 public:
  // The event type of both deferred deliveries: the proxy's own and TObserverEvent.
  static constexpr QEvent::Type kEventType = QEvent::User;  // 1000

  explicit TObserverProxy(bool synchronous);
  ~TObserverProxy() override;

  virtual void activate(const UINT8* data);

  // Connects trigger to the observer's process, once more for each call; a QObject observer's
  // connections end with it.
  void connectObserver(TMemProxyBasic* observer);
  // Ends every connection of the observer.
  void disconnectObserver(TMemProxyBasic* observer);
  // Connections to observers that still exist.
  int observerCount() const;

  bool synchronous() const { return m_synchronous; }
  bool pending() const;

  bool event(QEvent* e) override;

 Q_SIGNALS:
  void trigger(const UINT8* data, int action, UInt32 extra);

 private:
  const bool m_synchronous;
  bool m_pending = false;
  mutable QRecursiveMutex m_lock;
  std::vector<std::pair<TMemProxyBasic*, QMetaObject::Connection>> m_connections;
};

class TObserverEvent : public QEvent {
 public:
  explicit TObserverEvent(TMemProxyBasic* proxy);
  ~TObserverEvent() override;

  TMemProxyBasic* proxy() const { return m_proxy; }
  // The observer as a QObject; null once it is destroyed (or when it is not a QObject).
  QObject* object() const { return m_object.data(); }

 private:
  TMemProxyBasic* m_proxy;
  QPointer<QObject> m_object;
};
