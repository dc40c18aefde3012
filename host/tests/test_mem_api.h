// The memory API the host tests put behind the main component (CompIMPInitialise's factory
// seam): the console's memory API, with what reaches its reader kept for the test, its online
// switch open to the test, and on request a session document and a synchronisation of the
// test's own in place of its own, so that the host's side of Save, Load and MPRecall can be
// shown on its own.
#pragma once

#include "components/comp_initialise.h"

#include <memapi/mem_api.h>
#include <memapi/mem_api_basic_state.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class TestMemAPI : public TMemAPI {
 public:
  explicit TestMemAPI(IMIDIPortAccessor* ports) : TMemAPI(ports) {}

  // The factory the tests install: the memory API made last is last().
  static TMemAPIBasic* make(IMIDIPortAccessor* ports) {
    auto* api = new TestMemAPI(ports);
    api->setDocumentDirty(false);
    s_last = api;
    return api;
  }
  static TestMemAPI* last() { return s_last.load(); }

  // ---- The reader
  int read(int length, const void* bytes) override {
    {
      QMutexLocker guard(&m_readLock);
      const auto* b = static_cast<const std::uint8_t*>(bytes);
      m_received.emplace_back(b, b + length);
    }
    return TMemAPI::read(length, bytes);
  }
  std::vector<std::vector<std::uint8_t>> received() const {
    QMutexLocker guard(&m_readLock);
    return m_received;
  }
  void clearReceived() {
    QMutexLocker guard(&m_readLock);
    m_received.clear();
  }

  void setOnlineForTest(bool on) { m_d->m_online = on; }

  // ---- A document of the test's: saved as its bytes, loaded whole into loadedDocument.
  bool fakeDocument = false;
  QByteArray document;
  long saveResult = 0;
  long loadResult = 0;
  QByteArray loadedDocument;
  int loads = 0;
  int saves = 0;

  long saveViaStream(QDataStream& stream, int mode) override {
    if (!fakeDocument) return TMemAPI::saveViaStream(stream, mode);
    ++saves;
    if (saveResult != 0) return saveResult;
    stream.writeRawData(document.constData(), static_cast<int>(document.size()));
    return 0;
  }
  long checkViaStream(QDataStream& stream, int mode, QString& reason) override {
    if (!fakeDocument) return TMemAPI::checkViaStream(stream, mode, reason);
    return loadResult;
  }
  long loadViaStream(QDataStream& stream, int mode) override {
    if (!fakeDocument) return TMemAPI::loadViaStream(stream, mode);
    ++loads;
    loadedDocument = stream.device()->readAll();
    return loadResult;
  }

  // ---- A synchronisation of the test's: reports two steps to the handler, then runs until
  // terminateBulkTask or finishSync, and answers the code it was ended with.
  struct SyncCall {
    bool toConsole;
    bool all;
    IMPClientProgressHandler* handler;
    bool withSelection;
  };
  bool fakeSync = false;
  long syncConsoleWithPc(bool all, IMPClientProgressHandler* handler,
                         TSyncSelection* selection) override {
    if (!fakeSync) return TMemAPI::syncConsoleWithPc(all, handler, selection);
    return runFakeSync({true, all, handler, selection != nullptr}, selection);
  }
  long syncPcWithConsole(bool all, IMPClientProgressHandler* handler,
                         TSyncSelection* selection) override {
    if (!fakeSync) return TMemAPI::syncPcWithConsole(all, handler, selection);
    return runFakeSync({false, all, handler, selection != nullptr}, selection);
  }
  void terminateBulkTask(long code) override {
    if (!fakeSync) return TMemAPI::terminateBulkTask(code);
    finishSync(code);
  }
  void finishSync(long code) {
    std::lock_guard<std::mutex> lock(m_syncLock);
    m_syncEnd = code;
    m_syncEnded = true;
    m_syncWake.notify_all();
  }
  bool syncRunning() const { return m_syncRunning.load(); }
  std::vector<SyncCall> syncCalls() const {
    std::lock_guard<std::mutex> lock(m_syncLock);
    return m_syncCalls;
  }

 private:
  long runFakeSync(const SyncCall& call, TSyncSelection* selection) {
    delete selection;
    {
      std::lock_guard<std::mutex> lock(m_syncLock);
      m_syncCalls.push_back(call);
    }
    if (call.handler) {
      call.handler->MPProgress(nullptr, 1, 2, nullptr);
      call.handler->MPProgress(nullptr, 2, 2, nullptr);
    }
    m_syncRunning = true;
    std::unique_lock<std::mutex> lock(m_syncLock);
    m_syncWake.wait(lock, [this] { return m_syncEnded; });
    m_syncEnded = false;
    m_syncRunning = false;
    return m_syncEnd;
  }

  mutable QMutex m_readLock;
  std::vector<std::vector<std::uint8_t>> m_received;
  mutable std::mutex m_syncLock;
  std::condition_variable m_syncWake;
  std::vector<SyncCall> m_syncCalls;
  bool m_syncEnded = false;
  long m_syncEnd = 0;
  std::atomic<bool> m_syncRunning{false};
  static inline std::atomic<TestMemAPI*> s_last{nullptr};
};

// Puts TestMemAPI behind every main component connected while it lives.
class UseTestMemAPI {
 public:
  UseTestMemAPI() { CompIMPInitialise::setMemAPIFactory(&TestMemAPI::make); }
  ~UseTestMemAPI() { CompIMPInitialise::setMemAPIFactory(nullptr); }
  UseTestMemAPI(const UseTestMemAPI&) = delete;
  UseTestMemAPI& operator=(const UseTestMemAPI&) = delete;
};
