// The component model of the host boundary: the head every component class begins with, the
// reference counting and query rules they share, and aggregation.
//
// A component is either free-standing (no outer unknown: the main component and the property
// page, which the factory creates) or an inner object of the main component. An inner object
// hands AddRef, Release and QueryInterface to the main component while the main component's count
// is not 0, so a reference the host takes on an inner interface is a reference on the main
// component; the inner object keeps the count 1 of its construction, which the main component
// holds and gives back when it is destroyed.
//
// QueryInterface, AddRef and Release may come on any thread: counts change only by atomic adds.
#pragma once

#include <platform/module_interfaces.h>

#include <atomic>
#include <cstdint>

// The trace hook of the host components; it prints nothing.
[[gnu::format(printf, 1, 2)]] inline void COMPRINTF(const char*, ...) {}

// Live main components and property pages in the module.
extern std::atomic<std::int32_t> g_cComponents;

// A class's own query, which answers for the object itself and never asks the outer unknown.
using NonDelegatingQueryFn = HRESULT (*)(IUnknown* self, REFIID iid, LPVOID* out);

// The fields every component class begins with.
struct TComponentHead {
  std::atomic<std::int32_t> m_refCount{1};  // changed only by atomic adds
  IUnknown* m_outer = nullptr;              // the aggregating object, not counted
  NonDelegatingQueryFn m_nonDelegatingQuery = nullptr;
};

// The head of an object known by one of its interfaces, or null when it is not a component of
// this module.
inline TComponentHead* componentHead(IUnknown* object) {
  return dynamic_cast<TComponentHead*>(object);
}

// Base of the component classes: Derived implements Interface. Derived names itself in
// kClassName (for the trace) and may define its own NonDelegatingQueryInterface; the default
// one answers IUnknown and Derived::kInterfaceId.
template <class Derived, class Interface>
class TComponent : public Interface, public TComponentHead {
 public:
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override {
    if (m_outer) return m_outer->QueryInterface(iid, out);
    return m_nonDelegatingQuery(this, iid, out);
  }

  ULONG AddRef() override {
    if (m_outer) return m_outer->AddRef();
    const std::int32_t count = m_refCount.fetch_add(1) + 1;
    COMPRINTF("%s:: AddRef() yields:%d", Derived::kClassName, count);
    return static_cast<ULONG>(count);
  }

  ULONG Release() override {
    if (m_outer) {
      TComponentHead* outer = componentHead(m_outer);
      if (!outer || outer->m_refCount.load() != 0) return m_outer->Release();
    }
    const std::int32_t count = m_refCount.fetch_add(-1) - 1;
    COMPRINTF("%s::Release() yields:%d", Derived::kClassName, count);
    if (count == 0) delete this;
    return static_cast<ULONG>(count);
  }

  static HRESULT NonDelegatingQueryInterface(IUnknown* self, REFIID iid, LPVOID* out) {
    if (!out) return E_INVALIDARG;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, Derived::kInterfaceId)) {
      self->AddRef();
      *out = self;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }

  // Objects of Derived alive now.
  static int liveObjects() { return s_live.load(); }

  virtual ~TComponent() { s_live.fetch_sub(1); }
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

 protected:
  // The head is set before Derived runs its set-up (Init_<class>) at the end of its constructor.
  explicit TComponent(IUnknown* outer) {
    m_outer = outer;
    m_nonDelegatingQuery = &Derived::NonDelegatingQueryInterface;
    s_live.fetch_add(1);
    COMPRINTF("%s::%s() Constructor called - useCount: %d", Derived::kClassName,
              Derived::kClassName, m_refCount.load());
  }

 private:
  static inline std::atomic<int> s_live{0};
};

// Asks an inner object for an interface with its own query: E_NOINTERFACE without the object.
template <class T>
HRESULT ProxyQueryInterface(T* inner, REFIID iid, LPVOID* out) {
  if (!inner) return E_NOINTERFACE;
  return inner->m_nonDelegatingQuery(inner, iid, out);
}
