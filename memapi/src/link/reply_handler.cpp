/*
 * Pairs a request with the answer that ends its wait. The constructor registers the handler with
 * the memory API; releaseReply compares an answer's kind and key with the current handler and, on
 * a match, stores a code and wakes the thread blocked in wait. requestReply repeats this with a
 * new handler for each sending. Where both locks are needed, the model lock comes first and the
 * handler's mutex second.
 */
#include "link/reply_handler.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>

#include <QDeadlineTimer>
#include <QMutexLocker>

TParamChangeResponeHandler::TParamChangeResponeHandler(TMemAPIBasic* api, long a, long b, long c,
                                                       int kind)
    : m_a(a), m_b(b), m_c(c), m_kind(kind), m_result(memapi::kResultNoReply), m_api(api) {
  if (!m_api) return;
  QMutexLocker guard(&m_api->modelLock());
  m_api->m_d->m_replyHandler = this;
}

TParamChangeResponeHandler::~TParamChangeResponeHandler() {
  leave();
}

void TParamChangeResponeHandler::leave() {
  if (!m_api) return;
  QMutexLocker guard(&m_api->modelLock());
  // A newer handler that took this one's place stays current.
  if (m_api->m_d->m_replyHandler == this) m_api->m_d->m_replyHandler = nullptr;
}

long TParamChangeResponeHandler::wait(const unsigned char* message, int length,
                                      unsigned long milliseconds) {
  if (m_api && message && length > 0) (void)m_api->writeMessage(message, size_t(length));
  long result;
  {
    QMutexLocker guard(&m_mutex);
    QDeadlineTimer deadline(static_cast<qint64>(milliseconds));
    // The deadline is fixed once, so a spurious wakeup does not lengthen the total wait. A release
    // that came earlier skips the loop.
    while (!m_released) {
      if (!m_condition.wait(&m_mutex, deadline)) break;
    }
    if (!m_released) m_result = memapi::kResultNoReply;
    result = m_result;
  }
  // The mutex is free again by now: leave takes the model lock, and a releasing thread holds that
  // lock while it asks for the mutex, so nesting them here could deadlock.
  leave();
  return result;
}

void TParamChangeResponeHandler::doMsgReceived(long code) {
  QMutexLocker guard(&m_mutex);
  m_result = code;
  m_released = true;
  m_condition.wakeAll();
}

long TParamChangeResponeHandler::result() const {
  QMutexLocker guard(&m_mutex);
  return m_result;
}

long requestReply(TMemAPIBasic& api, std::span<const std::uint8_t> message, int kind, long a,
                  long b, long c, unsigned long timeout, const std::function<long()>& stop,
                  const std::function<void()>& prepare) {
  long result = memapi::kResultNoReply;
  for (int sent = 0; sent < kRequestAttempts && result == memapi::kResultNoReply; ++sent) {
    if (prepare) prepare();
    TParamChangeResponeHandler handler(&api, a, b, c, kind);
    if (stop) {
      if (const long code = stop(); code != 0) return code;
    }
    if (message.empty() || !api.writeMessage(message.data(), message.size()))
      return memapi::kResultFailure;
    // The message is already written, so wait gets none and only blocks. Any result but
    // kResultNoReply, a cancel included, ends the loop without another sending.
    result = handler.wait(nullptr, 0, timeout);
  }
  return result;
}

// ---- The memory API's side ----------------------------------------------------------------

TParamChangeResponeHandler* TMemAPIBasic::replyHandler() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_replyHandler;
}

bool TMemAPIBasic::releaseReply(int kind, long a, long b, long c, long code) {
  QMutexLocker guard(&m_d->m_modelLock);
  // processParamChngMsg calls this with the model lock already held, so that lock has to be
  // recursive.
  if (!m_d->m_replyHandler || !m_d->m_replyHandler->awaits(kind, a, b, c)) return false;
  m_d->m_replyHandler->msgReceived(code);
  return true;
}

void TMemAPIBasic::releaseCurrentReply(long code) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_d->m_replyHandler) m_d->m_replyHandler->msgReceived(code);
}
