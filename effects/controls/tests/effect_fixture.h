// The effect controls' tests: the live memory API of the widget library's control tests, with
// every parameter write recorded (what a control wrote, not only what reached the console), and
// the effect units' parameters the controls bind to.
#pragma once

#include <testsupport/control_fixture.h>

#include <memapi/mem_api.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>

#include <vector>

namespace effecttest {

// The memory API with a record of every write through the parameter road.
class TRecordingMemAPI : public TMemAPI {
 public:
  struct TWrite {
    int global;
    int param;
    int channel;
    long value;
    bool operator==(const TWrite&) const = default;
  };

  TRecordingMemAPI() : TMemAPI(nullptr) {
    // As MemAPIBasicInstance leaves it: 48 kHz, a clean document.
    (void)TMemAPI::setIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 1, dirtyAllWOmdFlags(),
                               EPostAction::kPostNone);
    setDocumentDirty(false);
  }

  int setIndParam(int global, int param, int channel, long value, unsigned long flags,
                  EPostAction post) override {
    {
      QMutexLocker guard(&m_writesLock);
      m_writes.push_back({global, param, channel, value});
    }
    return TMemAPI::setIndParam(global, param, channel, value, flags, post);
  }
  using TMemAPI::setIndParam;

  std::vector<TWrite> writes() const {
    QMutexLocker guard(&m_writesLock);
    return m_writes;
  }
  void clearWrites() {
    QMutexLocker guard(&m_writesLock);
    m_writes.clear();
  }

 private:
  mutable QMutex m_writesLock;
  std::vector<TWrite> m_writes;
};

inline std::ostream& operator<<(std::ostream& os, const TRecordingMemAPI::TWrite& w) {
  return os << "{" << w.global << "/" << w.param << " ch " << w.channel << " = " << w.value << "}";
}

// An effect unit's parameter N (kEffectParamN) by its index.
constexpr int effectParam(int n) {
  return mem::kEffectParam1 + n - 1;
}

class EffectFixture : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    api.reset(new TRecordingMemAPI);
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    ASSERT_TRUE(controltest::runUntil([&] { return api->memApiTask() != nullptr; }));
    settle();
    transport->clear();
    recorder()->clearWrites();
  }

  TRecordingMemAPI* recorder() const { return static_cast<TRecordingMemAPI*>(api.get()); }
  std::vector<TRecordingMemAPI::TWrite> writes() const { return recorder()->writes(); }
  void clearWrites() { recorder()->clearWrites(); }

  // The unit's parameter as the editor stores it, then the writes forgotten.
  void effectStores(int unit, int param, long value) {
    editorStores(mem::kEffect, param, unit, value);
    settle();
    clearWrites();
  }
  long effectValue(int unit, int param) const { return stored(mem::kEffect, param, unit); }

  static QString lastText(const QSignalSpy& spy) {
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
  }
};

}  // namespace effecttest
