/*
 * Keeps one int in step with a parameter of the memory model and reports its changes as Qt
 * signals. A notifier is given its address, bound to a channel and registered under its observer
 * key; the observer proxy then calls process(), which reads the model and passes the value to
 * setValue(). A value set from outside takes the other way: cached, written to the model, then
 * signalled. An update block separates the two directions, since writeValue() does nothing while
 * the update counter is not 0.
 */
#include <memapi/notifiers.h>

#include <memapi/mem_api_basic.h>
#include <memapi/named_address.h>
#include <memapi/param_info.h>

#include <QDataStream>

CSimpleNotifier::CSimpleNotifier(QObject* parent, const char* name) : QObject(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
}

CSimpleNotifier::~CSimpleNotifier() = default;

// The receiver becomes the QObject parent and deletes the notifier with itself; without a receiver
// the caller owns it. A negative channel leaves the binding to the caller.
CSimpleNotifier* CSimpleNotifier::Create(TMemAPIBasic& api, QObject* receiver,
                                         const QString& address, int channel, const char* slot) {
  auto* notifier = new CSimpleNotifier(receiver, nullptr);
  if (slot && receiver) QObject::connect(notifier, SIGNAL(valueChanged(int)), receiver, slot);
  notifier->setNamedAddress(address);
  if (channel >= 0) api.assignServerChannel(notifier, channel);
  return notifier;
}

// Refreshes the cache from the model without a signal, so a later setValue() with that same value
// counts as no change. While unbound, not ready or without a known element, the last cached value
// is returned.
int CSimpleNotifier::getValue() const {
  if (m_memAPI && isBound() && memAPIReady()) {
    const int global = m_memAPI->translateElementIndex(m_type, m_element);
    if (global >= 0)
      m_value = static_cast<int>(m_memAPI->getIndParam(
          static_cast<unsigned long>(global), static_cast<unsigned long>(m_param), m_channel, 0));
  }
  return m_value;
}

void CSimpleNotifier::triggerValueChanged() {
  Q_EMIT valueChanged(m_value);
  Q_EMIT valueChangedObj(m_value, this);
}

void CSimpleNotifier::connectMemAPI() {
  if (!m_memAPI || !isBound() || !memAPIReady()) return;
  const int global = m_memAPI->translateElementIndex(m_type, m_element);
  if (global < 0) return;
  // Keeps a value that arrives during the registration from being written back to the model.
  TUpdateBlock block(*this);
  m_memAPI->registerObserver(this, observerKey(m_param, m_channel));
}

void CSimpleNotifier::process(const UINT8* data, int action, UInt32) {
  if (!m_memAPI || !isBound() || !memAPIReady()) return;
  // Only the observer is posted: the action and data of this call are not carried over to the
  // later one on the GUI thread.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  const int global = m_memAPI->translateElementIndex(m_type, m_element);
  if (global < 0) return;
  const auto g = static_cast<unsigned long>(global);
  const auto p = static_cast<unsigned long>(m_param);
  int value = static_cast<int>(m_memAPI->getIndParam(g, p, m_channel, 0));
  // The pointer is a stream only for paste and copy; TObserverProxy passes plain bytes here with
  // action 0.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
  switch (action) {
    case kPaste:
      if (stream) {
        // A record for another parameter leaves the value as it is.
        const TParamInfoReader record(stream);
        if (record.valid() && record.identicalElements(m_element, m_param)) value = record.value;
      }
      break;
    case kCopy:
      // The constructor does the writing, and -1 selects this notifier's own parameter.
      if (stream) (void)TParamInfoWriter(*this, value, stream, -1);
      break;
    case kDefault:
      value = static_cast<int>(m_memAPI->getIndParamDefault(g, p, m_channel));
      break;
    case kRefresh: {
      // A value the model reports is shown, not written back.
      TUpdateBlock block(*this);
      setValue(value);
      return;
    }
    default:
      break;
  }
  setValue(value);
}

void CSimpleNotifier::setNamedAddress(const QString& address) {
  TMemProxy::setNamedAddress(address);
}

void CSimpleNotifier::setValue(int value) {
  if (value == m_value) return;
  // Stored before the write: should the write lead back here, the nested call finds an equal value
  // and ends.
  m_value = value;
  writeValue(value);
  Q_EMIT valueChanged(value);
  Q_EMIT valueChangedObj(value, this);
}

void CSimpleNotifier::writeValue(int value) {
  if (!m_memAPI || !isBound() || !memAPIReady() || updateCounter() != 0) return;
  // A write the model refuses is told to the observers, which reload the model's value.
  (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

CSimpleNotifierRange::CSimpleNotifierRange(QObject* parent, const char* name, int count)
    : CSimpleNotifier(parent, name), m_count(count) {}

void CSimpleNotifierRange::connectMemAPI() {
  if (!m_memAPI || !isBound() || !memAPIReady() || m_count <= 0) return;
  const int global = m_memAPI->translateElementIndex(m_type, m_element);
  if (global < 0) return;
  TUpdateBlock block(*this);
  // With channel 4 and count 3 the keys of channels 6, 5 and 4 are registered. disconnectMemAPI()
  // must walk the same range.
  for (int c = m_channel + m_count - 1; c >= m_channel; --c)
    m_memAPI->registerObserver(this, observerKey(m_param, c));
}

void CSimpleNotifierRange::disconnectMemAPI() {
  if (m_memAPI && isBound() && memAPIReady()) {
    const int global = m_memAPI->translateElementIndex(m_type, m_element);
    if (global >= 0) {
      TUpdateBlock block(*this);
      for (int c = m_channel + m_count - 1; c >= m_channel; --c)
        m_memAPI->unregisterObserver(this, observerKey(m_param, c));
    }
  }
  // Cleared last, because isBound() guards the removal above, and cleared even if nothing could be
  // unregistered.
  setProxyFlag(kBound, false);
}

CWexlnNotifier::CWexlnNotifier(QObject* parent) : CSimpleNotifier(parent, kObjectName) {}

CWexlnNotifier::~CWexlnNotifier() = default;

void CWexlnNotifier::process(const UINT8*, int action, UInt32) {
  if (action != kRefresh || !m_memAPI || !isBound() || !memAPIReady()) return;
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  // A repeated console command must act again: every change is reported, equal or not.
  Q_EMIT valueChanged(getValue());
}

// No comparison and no signal: an equal value is written again, and the report comes through
// process().
void CWexlnNotifier::setValue(int value) {
  m_value = value;
  writeValue(value);
}
