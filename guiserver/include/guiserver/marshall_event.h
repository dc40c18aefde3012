// Marshalled calls: work posted from any thread to run on the GUI thread.
//
//   QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(target, some_bridge, ...));
//
// The event carries a guarded pointer to the target, a free callback and up to three arguments.
// It is delivered to a one-shot CMarshallDispatcher that lives in the GUI thread; the dispatcher
// runs the call and deletes itself. A target destroyed before delivery reaches the callback as
// null, and so does the second object of a TypeObject call; the callback runs in every case.
#pragma once

#include <guiserver/guiserver_export.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

class GUISERVER_EXPORT TMarshallEvent : public QEvent {
 public:
  enum Kind {
    TypeVoid = 1256,    // fn(target)
    TypeInt = 1257,     // fn(target, int)
    TypeULong = 1258,   // fn(target, unsigned long)
    TypeObject = 1259,  // fn(target, second object or null)
    TypeInt3 = 1260,    // fn(target, int, int, int)
    TypeString = 1261,  // fn(target, string); the event owns the string
  };

  TMarshallEvent(QObject* target, void (*fn)(QObject*));
  TMarshallEvent(QObject* target, void (*fn)(QObject*, int), int a);
  TMarshallEvent(QObject* target, void (*fn)(QObject*, unsigned long), unsigned long a);
  TMarshallEvent(QObject* target, void (*fn)(QObject*, QObject*), QObject* other);
  TMarshallEvent(QObject* target, void (*fn)(QObject*, int, int, int), int a, int b, int c);
  TMarshallEvent(QObject* target, void (*fn)(QObject*, QString*), QString* s);
  ~TMarshallEvent() override;

  TMarshallEvent(const TMarshallEvent&) = delete;
  TMarshallEvent& operator=(const TMarshallEvent&) = delete;

  // Runs the call; on the GUI thread, from the dispatcher.
  void process();

  static bool isMarshallType(int type) { return type >= TypeVoid && type <= TypeString; }

 private:
  QPointer<QObject> m_target;
  union {
    void (*v)(QObject*);
    void (*i)(QObject*, int);
    void (*ul)(QObject*, unsigned long);
    void (*obj)(QObject*, QObject*);
    void (*i3)(QObject*, int, int, int);
    void (*str)(QObject*, QString*);
  } m_fn;
  union {
    int i;
    unsigned long ul;
    QPointer<QObject>* obj;
    QString* str;
  } m_arg1;
  int m_arg2 = 0;
  int m_arg3 = 0;
};

class GUISERVER_EXPORT CMarshallDispatcher : public QObject {
  Q_OBJECT
 public:
  explicit CMarshallDispatcher(QObject* parent) : QObject(parent) {}
  ~CMarshallDispatcher() override;

  // Runs a marshalled call, then deletes itself: each dispatcher serves exactly one event.
  bool event(QEvent* e) override;
};
