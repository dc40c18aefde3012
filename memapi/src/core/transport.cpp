/*
 * Stands in for a MIDI-like port by recording messages in memory instead of sending them. Writers
 * append under one mutex and wake the threads in waitForCount(), which share that lock with the
 * other accessors.
 */
#include <memapi/transport.h>

#include <QDeadlineTimer>
#include <QMutexLocker>

bool TCapturingTransport::write(int length, const void* bytes) {
  // A negative length must be stopped here, because QByteArray would take it as a request to
  // measure a zero-ended string. Null bytes are fine for an empty message.
  if (length < 0 || (length > 0 && !bytes)) return false;
  const QByteArray message(static_cast<const char*>(bytes), length);
  WriteHook hook;
  bool accepted;
  {
    QMutexLocker guard(&m_mutex);
    m_messages.push_back(message);
    // A refused message is still recorded and still reaches the hook; only the return value
    // differs.
    accepted = m_accepting;
    hook = m_hook;
    m_written.wakeAll();
  }
  // Outside the transport's own lock: the hook may answer through the memory API.
  if (hook) hook(message);
  return accepted;
}

long TCapturingTransport::selectPorts(const QUuid& input, const QUuid& output) {
  QMutexLocker guard(&m_mutex);
  m_input = input;
  m_output = output;
  return 0;
}

QUuid TCapturingTransport::portIdentity(int which) const {
  QMutexLocker guard(&m_mutex);
  return which == 0 ? m_input : m_output;
}

std::vector<QByteArray> TCapturingTransport::messages() const {
  QMutexLocker guard(&m_mutex);
  return m_messages;
}

size_t TCapturingTransport::count() const {
  QMutexLocker guard(&m_mutex);
  return m_messages.size();
}

bool TCapturingTransport::waitForCount(size_t count, int timeoutMs) const {
  QDeadlineTimer deadline(timeoutMs);
  QMutexLocker guard(&m_mutex);
  // The wait releases the mutex so that writers can get in. The loop copes with wake-ups that come
  // before enough messages are there, and the single deadline bounds the total time, not each
  // wait.
  while (m_messages.size() < count)
    if (!m_written.wait(&m_mutex, deadline)) return m_messages.size() >= count;
  return true;
}

void TCapturingTransport::clear() {
  QMutexLocker guard(&m_mutex);
  m_messages.clear();
}

void TCapturingTransport::setAccepting(bool on) {
  QMutexLocker guard(&m_mutex);
  m_accepting = on;
}

bool TCapturingTransport::accepting() const {
  QMutexLocker guard(&m_mutex);
  return m_accepting;
}

void TCapturingTransport::setWriteHook(WriteHook hook) {
  QMutexLocker guard(&m_mutex);
  m_hook = std::move(hook);
}

QUuid TCapturingTransport::selectedInput() const {
  QMutexLocker guard(&m_mutex);
  return m_input;
}

QUuid TCapturingTransport::selectedOutput() const {
  QMutexLocker guard(&m_mutex);
  return m_output;
}
