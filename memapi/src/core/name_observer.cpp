/*
 * Keeps the short and long name of a channel in step with the characters in the model, one
 * parameter per character. A change arrives through process(), which posts a single reload to the
 * GUI thread; the reload reads the characters again and emits nameChange. setName goes the other
 * way, writing the characters and alerting observers once. m_lock guards the names and the pending
 * count, and must be recursive because emitChanges and doReloadValues both take it.
 */
#include <memapi/name_observer.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_task.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <QMutexLocker>

#include <array>

namespace {

// Characters and first param of the short and the long name of a name element.
constexpr std::array<int, 2> s_count = {4, 16};
constexpr std::array<int, 2> s_start = {0, 4};
constexpr int kBlank = 32;
constexpr int kFirstWideCode = 256;

size_t kindIndex(bool shortName) {
  return shortName ? 0 : 1;
}

}  // namespace

void emitChanges_bridge(QObject* target) {
  if (auto* observer = qobject_cast<TNameObserver*>(target)) observer->emitChanges();
}

TNameObserver::TNameObserver(QObject* parent, const QString& address, int first, int last)
    : QObject(parent), m_first(static_cast<uint8_t>(first)), m_last(static_cast<uint8_t>(last)) {
  setNamedAddress(address);
}

TNameObserver::~TNameObserver() = default;

// With m_param 0 and a short name present, the short name starts at 0 and the long one at 4. An
// element without a short name has its long name right at m_param.
int TNameObserver::nameBase(bool shortName) const {
  return (hasShortName() ? s_start[kindIndex(shortName)] : 0) + m_param;
}

int TNameObserver::nameLength(bool shortName) const {
  return s_count[kindIndex(shortName)];
}

// Each character parameter gets its own registration, so disconnectMemAPI must walk the same range
// with the same channel.
void TNameObserver::connectMemAPI() {
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return;
  for (int p = m_first; p <= m_last; ++p)
    m_memAPI->registerObserver(this, observerKey(p, m_channel));
}

void TNameObserver::disconnectMemAPI() {
  if (m_memAPI && isBound() && memAPIReady() && globalIndex() >= 0) {
    for (int p = m_first; p <= m_last; ++p)
      m_memAPI->unregisterObserver(this, observerKey(p, m_channel));
  }
  setProxyFlag(kBound, false);
}

void TNameObserver::process(const UINT8*, int action, UInt32) {
  if (action != kRefresh || !m_memAPI || !memAPIReady()) return;
  QMutexLocker guard(&m_lock);
  if (m_pending != 0) return;  // the reload on its way reads this change too
  // Set before posting, so the burst of alerts from one renamed channel leads to one reload, not
  // one for each character.
  m_pending = 1;
  memapi::postToGuiThread(new TMarshallEvent(this, emitChanges_bridge));
}

bool TNameObserver::reloadPending() const {
  QMutexLocker guard(&m_lock);
  return m_pending != 0;
}

void TNameObserver::emitChanges() {
  QMutexLocker guard(&m_lock);
  doReloadValues(false);
  // The count drops only after the reading, under the same lock. A change reported by another
  // thread meanwhile waits, then finds the count at zero and posts a new reload.
  if (m_pending > 0) --m_pending;
}

void TNameObserver::doReloadValues(bool countUp) {
  QMutexLocker guard(&m_lock);
  if (countUp) ++m_pending;
  // Leaving here keeps the names last read, since they are cleared further down.
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return;
  const auto global = static_cast<unsigned long>(globalIndex());
  const bool kinds[] = {true, false};
  for (bool shortName : kinds) {
    if (shortName && !hasShortName()) continue;
    QString& name = shortName ? m_shortName : m_longName;
    name.clear();
    const int base = nameBase(shortName);
    for (int i = 0; i < nameLength(shortName); ++i) {
      const long code = m_memAPI->getIndParam(global, static_cast<unsigned long>(base + i),
                                              m_channel, 0);
      // The mask undoes the sign that setName's int8_t cast gives upper codes: 233 is written as
      // -23, and -23 & 0xFF is 233 again.
      name.append(QChar(static_cast<char16_t>(code & 0xFF)));
    }
    Q_EMIT nameChange(shortName, name);
  }
}

void TNameObserver::setName(bool shortName, const QString& name) {
  if (shortName && !hasShortName()) return;
  {
    QMutexLocker guard(&m_lock);
    QString& stored = shortName ? m_shortName : m_longName;
    // An unchanged name ends here without a write or a signal, so a slot that passes the name it
    // was given straight back does not loop.
    if (name == stored) return;
    stored = name;
    if (m_memAPI && memAPIReady() && globalIndex() >= 0) {
      // Held over the whole loop, so that no reader taking this lock sees a half-written name.
      QMutexLocker model(&m_memAPI->modelLock());
      const int base = nameBase(shortName);
      {
        // The suspension must end with this inner scope, before the single alert below.
        TMemAPIBasic::TSuspended quiet(*m_memAPI);
        for (int i = 0; i < nameLength(shortName); ++i) {
          // Short names are padded and long ones cut: in four characters "Vox" becomes V, o, x,
          // 32, and "Kick1" is written as "Kick".
          int code = i < name.size() ? name.at(i).unicode() : kBlank;
          // A code that does not fit in one byte is written as 0; truncating it would store an
          // unrelated character.
          if (code >= kFirstWideCode) code = 0;
          (void)m_memAPI->setIndParam(m_type, m_element, base + i, m_channel,
                                      static_cast<int8_t>(code), m_memAPI->dirtyAllFlags());
        }
      }
      // The characters were written with the observers quiet: they hear of the name once.
      if (MemAPITask* task = m_memAPI->memApiTask(); task && !m_memAPI->blocked())
        task->alertProxy(globalIndex(), base, m_channel);
    }
  }
  // Emitted after both locks are released, so slots run without holding up the model.
  Q_EMIT nameChange(shortName, name);
}

// Asking for a short name where the element has none gives the long name.
QString TNameObserver::getName(bool shortName) {
  QMutexLocker guard(&m_lock);
  return shortName && hasShortName() ? m_shortName : m_longName;
}
