// The memory API's single meter proxy. It keeps the console meter groups its widgets use (group
// key -> number of users), asks the console for their readings and renews the requests every
// 8 s while meters are in use, places incoming readings into the 440 meter slots, and lets the
// slots' elements refresh their widgets every 100 ms.
//
// Meters are active while enabled (setState, the user's meter switch) and not halted (halt and
// resume, around bulk synchronisation and document saving). Switching off or halting sends the
// meter stop request; the last widget's leaving sends nothing (the console stops on its own when
// the requests cease). While inactive, requests are not sent and readings are dropped.
//
// Threads: the proxy lives in the GUI thread; its timers, the refresh, reqMeterData and the
// setting notifiers run there. meterData runs on the thread that delivers the console's input.
// halt, resume, setState and the request slots may be called from any thread; they write to the
// transport on the caller's thread. A widget's subscription never writes itself: the requests it
// makes due go out from the GUI thread's event loop right after, so that a window bound under
// the model lock does not write with that lock held.
// Locks: the memory API's model lock comes first; then the proxy's send lock (which keeps the
// order of requests and stops of different threads), then its state lock, then an element's own.
// Nothing of the memory API is called with the proxy's locks held.
#pragma once

#include "core/observer_proxy.h"

#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CMeterObserverElement;
class CSimpleNotifier;
class QTimer;
class TMemAPI;
class TMemProxyBasic;

class TMeterObserverProxy : public TObserverProxy {
  Q_OBJECT
 public:
  static constexpr int kNumSlots = 440;
  using TGroupMap = QMap<unsigned long, int>;

  explicit TMeterObserverProxy(TMemAPI* api);
  ~TMeterObserverProxy() override;

  TMemAPI* memAPI() const { return m_api; }
  // Creates and binds the three setting notifiers; posts itself to the GUI thread from others.
  void threadedConstructor();

  // A meter widget's subscription (on) or its end (off) to (meter element, meter point,
  // channel); the widget's process gets the slot's records while subscribed. A meter beyond the
  // 440 slots is refused; an end without a subscription of its group does nothing.
  void reqMeterData(bool on, TMemProxyBasic* widget, unsigned long global, unsigned long param,
                    int channel);
  // One whole meter data message from the console (pointer and length): the readings go to the
  // slots' elements while meters are active and in use.
  void meterData(const UINT8* message, size_t length);
  // Meter data come with their length through meterData; this entry without one places nothing.
  void activate(const UINT8* data) override;

  // Writes the meter request of the group the iterator names when it has a user and the memory
  // API a transport; answers the transport's result, else false.
  static bool postMeterRequest(TMemAPI& api, TGroupMap::const_iterator group);
  // The request of one group under the same conditions as postMeterRequest(); no timer.
  void postMeterRequest(unsigned long key);

  void halt();
  void resume();
  // The meter switch: becoming active requests every group, becoming inactive sends the stop
  // and puts every meter at rest.
  void setState(bool on);

  bool enabled() const;
  bool active() const;
  int haltCount() const;
  int users() const;
  TGroupMap groups() const;
  CMeterObserverElement* element(int slot) const;

  // The slot of (meter element, meter point, channel), -1 when it lies outside the slots of its
  // meter type. Elements without meter groups share slot 0.
  static int slotOf(unsigned long global, unsigned long param, int channel);
  // Whether that meter collects gain reduction, and which console metering point it follows
  // (1 input, 2 output, 0 none).
  static bool isReduction(unsigned long global, unsigned long param);
  static int followedPoint(unsigned long global, unsigned long param);

  // Halts the meters for its lifetime (nothing without a proxy).
  class THalt {
   public:
    explicit THalt(TMeterObserverProxy* proxy) : m_proxy(proxy) {
      if (m_proxy) m_proxy->halt();
    }
    ~THalt() {
      if (m_proxy) m_proxy->resume();
    }
    THalt(const THalt&) = delete;
    THalt& operator=(const THalt&) = delete;

   private:
    TMeterObserverProxy* m_proxy;
  };

 public Q_SLOTS:
  // Every group in use (ascending key), then the renewal timer; when active and in use.
  void postMeterRequest();
  void handlePeakHoldChanged(int value);
  void handleMeterPointChanged(int value);
  void handleResetMeter();
  void changeMeterPoint();
  // The refresh: every element delivers what it collected; again after 100 ms while in use.
  void updateMeter();
  void postMeterStopRequest();

 Q_SIGNALS:
  void peakHoldChanged(int value);
  void inpPointChanged(int point);
  void outPointChanged(int point);
  void meterReset();
  void meterUpdate();

 private:
  // The calls posted to the GUI thread.
  static void startMeterRequestTimer_bridge(QObject* target);
  static void updateMeter_bridge(QObject* target);
  static void threadedConstructor_bridge(QObject* target);
  static void sendDueRequests_bridge(QObject* target);

  bool isActive() const { return m_enabled && m_haltCount == 0; }  // under m_mutex
  // The element of a slot, created on first use, else marked dirty. GUI thread.
  CMeterObserverElement* channelProxy(int slot, unsigned long global, unsigned long param);
  CMeterObserverElement* createElement(unsigned long global, unsigned long param);
  void startMeterRequestTimer();
  void changePeakHold();
  // A kSetupMeterSetup parameter as the model holds it.
  int setupValue(int param) const;
  CSimpleNotifier* makeSetupNotifier(const char* address, const char* slot);
  // Requests a widget's subscription made due: all groups, or the groups of the keys.
  void scheduleRequests(bool all, unsigned long key);
  void sendDueRequests();

  TMemAPI* m_api;
  CSimpleNotifier* m_peakHoldNotifier = nullptr;
  CSimpleNotifier* m_inpPointNotifier = nullptr;
  CSimpleNotifier* m_outPointNotifier = nullptr;
  int m_haltCount = 0;
  std::array<std::unique_ptr<CMeterObserverElement>, kNumSlots> m_slots;
  TGroupMap m_groups;
  int m_users = 0;
  bool m_enabled = true;
  QTimer* m_requestTimer = nullptr;
  QTimer* m_refreshTimer = nullptr;
  QTimer* m_meterPointTimer = nullptr;
  bool m_refreshPosted = false;
  bool m_requestAllDue = false;
  std::vector<unsigned long> m_requestsDue;
  bool m_requestsPosted = false;
  QMutex m_sendMutex;
  mutable QRecursiveMutex m_mutex;
};
