/*
 * Packs a plain callback and its arguments into a Qt event and unpacks them on delivery. Each
 * constructor sets the event type that matches the union members it fills; process() and the
 * destructor pick members by that type alone, so a new signature needs a change in all three.
 * CMarshallDispatcher::event() runs process() and then ends the dispatcher, and Qt deletes the
 * posted event afterwards, which frees what it owns.
 */
#include <guiserver/marshall_event.h>

#include <memory>

namespace {

// Reserve the marshalled-call types so that no other user event takes their numbers.
const bool s_typesRegistered = [] {
  for (int t = TMarshallEvent::TypeVoid; t <= TMarshallEvent::TypeString; ++t)
    QEvent::registerEventType(t);
  return true;
}();

}  // namespace

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*))
    : QEvent(static_cast<QEvent::Type>(TypeVoid)), m_target(target) {
  m_fn.v = fn;
  m_arg1.ul = 0;
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*, int), int a)
    : QEvent(static_cast<QEvent::Type>(TypeInt)), m_target(target) {
  m_fn.i = fn;
  m_arg1.i = a;
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*, unsigned long),
                               unsigned long a)
    : QEvent(static_cast<QEvent::Type>(TypeULong)), m_target(target) {
  m_fn.ul = fn;
  m_arg1.ul = a;
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*, QObject*), QObject* other)
    : QEvent(static_cast<QEvent::Type>(TypeObject)), m_target(target) {
  m_fn.obj = fn;
  // The guarded pointer sits on the heap because its constructor keeps it from being a plain union
  // member.
  m_arg1.obj = new QPointer<QObject>(other);
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*, int, int, int), int a, int b,
                               int c)
    : QEvent(static_cast<QEvent::Type>(TypeInt3)), m_target(target), m_arg2(b), m_arg3(c) {
  m_fn.i3 = fn;
  m_arg1.i = a;
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*fn)(QObject*, QString*), QString* s)
    : QEvent(static_cast<QEvent::Type>(TypeString)), m_target(target) {
  m_fn.str = fn;
  m_arg1.str = s;
}

TMarshallEvent::~TMarshallEvent() {
  // The type must be tested first: for the other kinds the same union bytes hold a number, not a
  // pointer.
  if (type() == static_cast<QEvent::Type>(TypeObject)) delete m_arg1.obj;
  if (type() == static_cast<QEvent::Type>(TypeString)) delete m_arg1.str;
}

void TMarshallEvent::process() {
  QObject* target = m_target.data();
  switch (static_cast<int>(type())) {
    case TypeVoid:
      if (m_fn.v) m_fn.v(target);
      break;
    case TypeInt:
      if (m_fn.i) m_fn.i(target, m_arg1.i);
      break;
    case TypeULong:
      if (m_fn.ul) m_fn.ul(target, m_arg1.ul);
      break;
    case TypeObject:
      if (m_fn.obj) m_fn.obj(target, m_arg1.obj ? m_arg1.obj->data() : nullptr);
      break;
    case TypeInt3:
      if (m_fn.i3) m_fn.i3(target, m_arg1.i, m_arg2, m_arg3);
      break;
    case TypeString:
      if (m_fn.str) m_fn.str(target, m_arg1.str);
      break;
    default:
      break;
  }
}

CMarshallDispatcher::~CMarshallDispatcher() = default;

// Without the early exit for ThreadChange, the moveToThread() in CAppServer::ms() would delete a
// worker's dispatcher before anything was posted to it.
bool CMarshallDispatcher::event(QEvent* e) {
  // Moving to the GUI thread is the toolkit's own business, not the call this dispatcher serves.
  if (e && e->type() == QEvent::ThreadChange) return QObject::event(e);
  bool result = e != nullptr;
  if (e && TMarshallEvent::isMarshallType(e->type())) {
    static_cast<TMarshallEvent*>(e)->process();
    result = false;
  }
  // Must come last, since no member exists afterwards; events still queued for this dispatcher are
  // dropped with it.
  delete this;
  return result;
}
