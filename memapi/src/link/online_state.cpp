// The online state: the user's switch, the console's presence renewed by its ping, the
// effective state (both) that the memory API announces on every change, the blink timer, and
// the pause between bulk blocks.
//
// The presence timer and the broadcasts run on the GUI thread: a ping that arrives on the
// transport's thread moves itself there (one posted call however many pings arrive meanwhile).
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kMaxSysexInterval = 300;

void setHardOnline_bridge(QObject* target) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(target)) api->setHardOnline();
}

void setHardOffline_bridge(QObject* target) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(target)) api->setHardOffline();
}

}  // namespace

void TMemAPIBasic::setOnline(bool on) {
  if (m_d->m_online.exchange(on) == on) return;
  if (!terminating()) Q_EMIT onlineChanged(on);
  broadcastOnlineStateTransition();
}

void TMemAPIBasic::toggleOnlineState() {
  setOnline(!online());
}

void TMemAPIBasic::connectOnlineOfflineMenuItem(QObject* receiver, const char* slot) {
  if (receiver && slot) connect(this, SIGNAL(onlineChanged(bool)), receiver, slot);
}

QTimer* TMemAPIBasic::hardOnlineTimer() {
  QMutexLocker guard(&m_d->m_modelLock);
  // A child of the memory API is made in its thread only.
  if (!m_d->m_hardOnlineTimer && !terminating() && QThread::currentThread() == thread()) {
    m_d->m_hardOnlineTimer = new QTimer(this);
    m_d->m_hardOnlineTimer->setSingleShot(true);
    connect(m_d->m_hardOnlineTimer, &QTimer::timeout, this, &TMemAPIBasic::setHardOffline);
  }
  return m_d->m_hardOnlineTimer;
}

void TMemAPIBasic::setHardOnline() {
  if (!mainThreadRunning()) {
    if (terminating() || m_d->m_hardOnlinePosted.exchange(true)) return;
    if (!memapi::postToGuiThread(new TMarshallEvent(this, setHardOnline_bridge)))
      m_d->m_hardOnlinePosted = false;
    return;
  }
  m_d->m_hardOnlinePosted = false;
  QTimer* timer = hardOnlineTimer();
  if (timer) timer->stop();
  if (terminating()) return;
  Q_EMIT mixerOnline();
  if (timer) timer->start(durations().presenceTimeout);
  blinkingTimer();
  if (!m_d->m_hardOnline.exchange(true)) broadcastOnlineStateTransition();
}

void TMemAPIBasic::setHardOffline() {
  if (!mainThreadRunning()) {
    if (!terminating()) memapi::postToGuiThread(new TMarshallEvent(this, setHardOffline_bridge));
    return;
  }
  if (m_d->m_hardOnline.exchange(false)) broadcastOnlineStateTransition();
}

QTimer* TMemAPIBasic::blinkingTimer() {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_d->m_blinkTimer && !terminating() && QThread::currentThread() == thread()) {
    m_d->m_blinkTimer = new QTimer(this);
    connect(m_d->m_blinkTimer, &QTimer::timeout, this, &TMemAPIBasic::toggleBlinkOnOffState);
    connect(m_d->m_blinkTimer, &QTimer::timeout, this, &TMemAPIBasic::toggleAutomixOnOffState);
    m_d->m_blinkTimer->start(durations().blinkInterval);
  }
  return m_d->m_blinkTimer;
}

void TMemAPIBasic::broadcastOnlineStateTransition() {
  if (terminating()) return;
  const bool effective = online() && hardOnline();
  Q_EMIT onlineStateChanged(effective);
  if (effective) {
    // Going online fetches the console's automix status and sampling rate.
    postParamRequestMIDImsg(mem::kAutomixInfo, mem::kAutomixSeqStatus, 0);
    postParamRequestMIDImsg(mem::kBackupCurrentFs, mem::kCurrentFs, 0);
  }
  toggleAutomixOnOffState();
}

void TMemAPI::broadcastOnlineStateTransition() {
  TMemAPIBasic::broadcastOnlineStateTransition();
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_automix) m_automix->SetOnLine(online() && hardOnline());
}

void TMemAPIBasic::setSysexInterval(int interval) {
  if (interval < 0 || interval > kMaxSysexInterval) return;
  QMutexLocker guard(&m_d->m_modelLock);
  m_d->m_sysexInterval = interval;
}

int TMemAPIBasic::sysexInterval() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_sysexInterval;
}
