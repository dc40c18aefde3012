// The refer list of a composite control (an edit field or a button whose editor computes its
// value from several effect parameters): the ";"-separated named addresses, and one notifier per
// address bound on the control's channel, so that the control's copy records those parameters.
// A rebuild replaces the notifiers of an earlier list (they stop observing). GUI thread only.
#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class CSimpleNotifier;
class QDataStream;
class QObject;
class TMemAPIBasic;

namespace effectcontrols {

class TReferList {
 public:
  const QString& text() const { return m_text; }
  bool isEmpty() const { return m_text.isEmpty(); }
  void setText(const QString& list) { m_text = list; }

  // Notifiers, children of owner, on every address of the list, bound on channel.
  void rebuild(TMemAPIBasic& api, QObject* owner, int channel);
  // The notifiers alive, in list order.
  std::vector<CSimpleNotifier*> notifiers() const;
  // One record per notifier that is bound, with its present value.
  void copyRecords(QDataStream& stream) const;

 private:
  QString m_text;
  std::vector<QPointer<CSimpleNotifier>> m_notifiers;
};

}  // namespace effectcontrols
