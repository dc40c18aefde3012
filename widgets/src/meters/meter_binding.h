// What the three meter widgets share: the reading of a meter record, the level search that turns
// a reading into an index, and the meter subscription a bound meter holds with the memory API.
// GUI thread, but for levelOf and levelIndex, which any thread may call.
#pragma once

#include <memapi/mem_api_types.h>

#include <QMetaObject>
#include <QPointer>
#include <QtGlobal>

#include <functional>

class QObject;
class TMemAPIBasic;
class TMemProxy;

namespace widgets::meters {

// The 14-bit reading of a record's level pair (bytes 0 and 1) or peak pair (bytes 2 and 3).
inline quint16 levelOf(const UINT8* record) {
  return static_cast<quint16>(record[0] * 128 + record[1]);
}
inline quint16 peakOf(const UINT8* record) {
  return levelOf(record + 2);
}

// The number of the first count entries of table that are at or below level; 0 without a table.
int levelIndex(const quint16* table, int count, quint16 level);

// A bound meter's use of its meter slot: started at connection, ended at disconnection and when
// the widget goes. While started, the memory API's online changes reach the widget's
// onlineChange(bool) slot. Starting again ends the earlier subscription first, so the memory
// API's counts of users always match the subscriptions held.
class TMeterSubscription {
 public:
  TMeterSubscription() = default;
  ~TMeterSubscription() { end(); }
  TMeterSubscription(const TMeterSubscription&) = delete;
  TMeterSubscription& operator=(const TMeterSubscription&) = delete;

  // Subscribes proxy (the widget, whose toolkit object is context) for its resolved meter on
  // channel, with onlineChange called on every online change; answers false, with nothing
  // subscribed, when the proxy has no memory API or its address names no element the memory
  // API knows.
  bool start(QObject* context, TMemProxy& proxy, int channel,
             std::function<void(bool)> onlineChange);
  void end();
  bool active() const { return m_active; }
  int channel() const { return m_channel; }

 private:
  QPointer<TMemAPIBasic> m_api;
  TMemProxy* m_proxy = nullptr;
  unsigned long m_global = 0;
  unsigned long m_param = 0;
  int m_channel = 0;
  bool m_active = false;
  QMetaObject::Connection m_online;
};

}  // namespace widgets::meters
