// The name of a channel, module or effect as text: a non-visual observer of a name element's
// character parameters that keeps a short and a long name and writes an edited name back, one
// character per parameter.
//
// With last param 19 the element holds a four-character short name (params 0-3) and a
// sixteen-character long name (params 4-19); otherwise there is one name, the long one, from the
// resolved parameter on. Changes of the model reach the GUI thread as one marshalled call however
// many arrived before it ran, and end in nameChange(shortName, text) for each name kind.
//
// Threads: process() on any thread that changed the model; everything else on the GUI thread.
// The observer's own lock is taken before the model lock.
#pragma once

#include <memapi/mem_proxy.h>

#include <QObject>
#include <QRecursiveMutex>
#include <QString>

class TNameObserver : public QObject, public TMemProxy {
  Q_OBJECT
 public:
  // The last param that marks an element with a short and a long name.
  static constexpr int kShortAndLong = 19;

  TNameObserver(QObject* parent, const QString& address, int first, int last);
  ~TNameObserver() override;

  // Registers under the key of each param from first to last, with the resolved element and
  // channel, when ready.
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  // Reloads the names on the GUI thread (the marshalled call); the pending mark goes.
  void emitChanges();
  // Reads both names from the model and emits nameChange for each; countUp marks a reload
  // pending first.
  void doReloadValues(bool countUp);
  bool reloadPending() const;

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 extra) override;
  void setLongName(const QString& name) { setName(false, name); }
  void setShortName(const QString& name) { setName(true, name); }
  // Stores the name and writes it into the model: the characters of the name (codes of 256 and
  // above as 0), blanks behind its end. A short name on an observer without one is ignored.
  void setName(bool shortName, const QString& name);
  QString getName() { return getName(false); }
  QString getName(bool shortName);

 Q_SIGNALS:
  void nameChange(bool shortName, const QString& name);

 private:
  bool hasShortName() const { return m_last == kShortAndLong; }
  // The first param and the character count of a name kind.
  int nameBase(bool shortName) const;
  int nameLength(bool shortName) const;

  uint8_t m_first;
  uint8_t m_last;
  uint16_t m_pending = 0;
  QString m_shortName;
  QString m_longName;
  mutable QRecursiveMutex m_lock;
};

// The marshalled reload of a name observer (nothing for a target gone meanwhile).
void emitChanges_bridge(QObject* target);
