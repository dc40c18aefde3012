#include "refer_list.h"

#include <memapi/notifiers.h>
#include <memapi/param_info.h>

namespace effectcontrols {

void TReferList::rebuild(TMemAPIBasic& api, QObject* owner, int channel) {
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
    if (notifier->memAPIReady()) (void)TParamInfoWriter(*notifier, notifier->getValue(), &stream, -1);
}

}  // namespace effectcontrols
