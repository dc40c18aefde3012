// TCOMPtr<T>: an interface pointer that owns one reference on its object.
#pragma once

#include <utility>

template <class T>
class TCOMPtr {
 public:
  TCOMPtr() = default;
  // Takes a reference of its own on p.
  explicit TCOMPtr(T* p) : m_p(p) {
    if (m_p) m_p->AddRef();
  }
  TCOMPtr(const TCOMPtr& other) : TCOMPtr(other.m_p) {}
  TCOMPtr(TCOMPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  ~TCOMPtr() { clear(); }

  // A reference on the new object first, then the old one released, then stored: assigning the
  // object already held can never destroy it.
  TCOMPtr& operator=(T* p) {
    if (p) p->AddRef();
    T* old = std::exchange(m_p, p);
    if (old) old->Release();
    return *this;
  }
  // The old object released first, then the other's stored with a reference of its own.
  TCOMPtr& operator=(const TCOMPtr& other) {
    if (this == &other) return *this;
    clear();
    m_p = other.m_p;
    if (m_p) m_p->AddRef();
    return *this;
  }
  TCOMPtr& operator=(TCOMPtr&& other) noexcept {
    if (this != &other) {
      clear();
      m_p = std::exchange(other.m_p, nullptr);
    }
    return *this;
  }

  // Takes over a reference the caller already holds (a new object's own, or one that a
  // QueryInterface handed out), releasing the old object.
  void attach(T* p) {
    T* old = std::exchange(m_p, p);
    if (old) old->Release();
  }
  // Gives the reference up to the caller without releasing it.
  [[nodiscard]] T* detach() { return std::exchange(m_p, nullptr); }
  // Releases the object and holds none.
  void clear() {
    if (T* old = std::exchange(m_p, nullptr)) old->Release();
  }

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  T* m_p = nullptr;
};
