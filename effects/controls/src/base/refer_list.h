// The refer list of a composite control (an edit field or a button whose editor computes its
// value from several effect parameters): the ";"-separated named addresses, and one notifier per
// address bound on the control's channel, so that the control's copy records those parameters.
// A rebuild replaces the notifiers of an earlier list (they stop observing). GUI thread only.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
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
  // The clipboard and default actions of the control (process actions, data their stream): a
  // paste of a record for the control's (element, param) hands the record's value to paste, a
  // copy writes the referred parameters' records, a default calls reset; the others do nothing.
  void act(const unsigned char* data, int action, int element, int param,
           const std::function<void(long)>& paste, const std::function<void()>& reset) const;

 private:
  QString m_text;
  std::vector<QPointer<CSimpleNotifier>> m_notifiers;
};

}  // namespace effectcontrols
