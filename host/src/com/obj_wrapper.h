// TObjWrapper<T>: a toolkit object that carries a component object through a call posted to the
// GUI thread. It holds a counted reference on the object until the wrapper is deleted, so the
// object lives until the posted call ran, whatever the host releases meanwhile.
#pragma once

#include "com/com_ptr.h"

#include <QObject>

template <class T>
class TObjWrapper : public QObject {
 public:
  explicit TObjWrapper(T* object) : m_object(object) {}
  T* object() const { return m_object.get(); }

 private:
  TCOMPtr<T> m_object;
};
