/*
 * Turns the address text of a control into live notifiers and answers the control's clipboard and
 * default actions. Setting the text only stores it, so a rebuild has to follow before a copy sees
 * the new addresses. A copy writes from the notifiers still alive, while paste and default go back
 * to the control through its callbacks.
 */
#include "refer_list.h"

#include <memapi/mem_proxy.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <QDataStream>

namespace effectcontrols {

void TReferList::rebuild(TMemAPIBasic& api, QObject* owner, int channel) {
  // The owner may have deleted a child already; its QPointer is then null and the delete does
  // nothing.
  for (const QPointer<CSimpleNotifier>& notifier : m_notifiers) delete notifier.data();
  m_notifiers.clear();
  for (const QString& entry : m_text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    m_notifiers.emplace_back(CSimpleNotifier::Create(api, owner, entry, channel, nullptr));
}

std::vector<CSimpleNotifier*> TReferList::notifiers() const {
  std::vector<CSimpleNotifier*> out;
  for (const QPointer<CSimpleNotifier>& notifier : m_notifiers)
    if (notifier) out.push_back(notifier.data());
  return out;
}

void TReferList::copyRecords(QDataStream& stream) const {
  for (CSimpleNotifier* notifier : notifiers())
    if (notifier->memAPIReady())
      (void)TParamInfoWriter(*notifier, notifier->getValue(), &stream, -1);
}

void TReferList::act(const unsigned char* data, int action, int element, int param,
                     const std::function<void(long)>& paste,
                     const std::function<void()>& reset) const {
  // The data pointer is really the address of a QDataStream. When it is null, paste and copy do
  // nothing, but a default still resets.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<unsigned char*>(data));
  switch (action) {
    case TMemProxyBasic::kPaste:
      if (stream) {
        const TParamInfoReader record(stream);
        if (record.valid() && record.identicalElements(element, param)) paste(record.value);
      }
      break;
    case TMemProxyBasic::kCopy:
      if (stream) copyRecords(*stream);
      break;
    case TMemProxyBasic::kDefault:
      reset();
      break;
    default:
      break;
  }
}

}  // namespace effectcontrols
