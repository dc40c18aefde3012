// TObjWrapper<T>: a toolkit object that carries a plain pointer to a component object, so that
// a call for the component can be posted to the GUI thread as a marshalled call. It counts no
// reference: whoever posts it keeps the component alive until the call ran.
#pragma once

#include <QObject>

template <class T>
class TObjWrapper : public QObject {
 public:
  explicit TObjWrapper(T* object) : m_object(object) {}
  T* object() const { return m_object; }

 private:
  T* m_object;
};
