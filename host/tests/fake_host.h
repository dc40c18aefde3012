// The host's side of the plug-in boundary, in process, for the module's tests: host objects that
// count their references the way the host's do and remember on which thread they were released.
#pragma once

#include <platform/module_interfaces.h>

#include <atomic>
#include <mutex>
#include <thread>

// A host object answering IUnknown and the one interface I (with the id given), with a count of
// its own that starts at 1; the last Release deletes it.
template <class I>
class FakeObject : public I {
 public:
  explicit FakeObject(const CFUUIDBytes& iid) : m_iid(iid) { s_live.fetch_add(1); }
  virtual ~FakeObject() { s_live.fetch_sub(1); }
  FakeObject(const FakeObject&) = delete;
  FakeObject& operator=(const FakeObject&) = delete;

  HRESULT QueryInterface(REFIID iid, LPVOID* out) override {
    if (!out) return E_INVALIDARG;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, m_iid)) {
      AddRef();
      *out = static_cast<I*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return static_cast<ULONG>(m_count.fetch_add(1) + 1); }
  ULONG Release() override {
    {
      std::lock_guard<std::mutex> lock(m_threadLock);
      m_releaseThread = std::this_thread::get_id();
    }
    const int count = m_count.fetch_sub(1) - 1;
    if (count == 0) delete this;
    return static_cast<ULONG>(count);
  }

  int count() const { return m_count.load(); }
  // The thread of the latest Release.
  std::thread::id releaseThread() const {
    std::lock_guard<std::mutex> lock(m_threadLock);
    return m_releaseThread;
  }
  // Objects of this kind alive now.
  static int liveObjects() { return s_live.load(); }

 private:
  CFUUIDBytes m_iid;
  std::atomic<int> m_count{1};
  mutable std::mutex m_threadLock;
  std::thread::id m_releaseThread;
  static inline std::atomic<int> s_live{0};
};

// The host object a host hands to MPConnect.
class FakeHost : public FakeObject<IUnknown> {
 public:
  FakeHost() : FakeObject<IUnknown>(IID_IUnknown) {}
};

// The host's output interface; it takes every record and sends none.
class FakeOutput : public FakeObject<IMPAsyncOutput> {
 public:
  FakeOutput() : FakeObject<IMPAsyncOutput>(IID_IUnknown) {}
  HRESULT MPSendEvents(const tagMPQEVENT*, ULONG) override { return S_OK; }
};
