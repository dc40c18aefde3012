// Shared pieces of the bulk synchronisation's tests: the editor on a cable to a simulated
// console with every message it writes recorded, shortened durations, a progress handler that
// records its reports, and the entries of a category as the editor and the console hold them.
#pragma once

#include "link_fixture.h"

#include "bulk/library_info.h"

#include <console/console_fill.h>
#include <console/console_link.h>

#include <platform/host_interfaces.h>

#include <memapi/bulk_categories.h>
#include <memapi/sysex_parse.h>

#include <QMutexLocker>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace synctest {

using linktest::Bytes;
using linktest::LinkAPI;
using Clock = std::chrono::steady_clock;

// Durations of a test, restored afterwards.
class TShortDurations {
 public:
  explicit TShortDurations(int replyTimeout = 5000, int externStoreDelay = 3000)
      : m_saved(TMemAPIBasic::durations()) {
    TMemAPIBasic::TDurations d = m_saved;
    d.replyTimeout = replyTimeout;
    d.externStoreDelay = externStoreDelay;
    d.bulkRequestPauseUs = 0;
    d.sysexInterval = 0;
    TMemAPIBasic::setDurations(d);
  }
  ~TShortDurations() { TMemAPIBasic::setDurations(m_saved); }
  TShortDurations(const TShortDurations&) = delete;
  TShortDurations& operator=(const TShortDurations&) = delete;

 private:
  TMemAPIBasic::TDurations m_saved;
};

// The editor's transport to the cable, recording each message it writes, with the time.
class TRecordingLinkTransport : public TMIDIProxyInOut {
 public:
  struct Written {
    Bytes bytes;
    Clock::time_point at;
  };
  explicit TRecordingLinkTransport(console::CConsoleLink& link) : m_link(&link) {}

  bool write(int length, const void* bytes) override {
    if (length <= 0) return false;
    const auto* b = static_cast<const uint8_t*>(bytes);
    {
      std::lock_guard lock(m_mutex);
      m_written.push_back({Bytes(b, b + length), Clock::now()});
      if (!m_accepting) return false;
    }
    m_wrote.notify_all();
    if (m_hook) m_hook(Bytes(b, b + length));
    return m_link.load()->write(b, size_t(length));
  }

  unsigned wireBytesPerSecond() const override { return m_link.load()->wireRate(); }

  std::vector<Written> written() const {
    std::lock_guard lock(m_mutex);
    return m_written;
  }
  std::vector<Bytes> messages() const {
    std::vector<Bytes> out;
    for (const Written& w : written()) out.push_back(w.bytes);
    return out;
  }
  void clear() {
    std::lock_guard lock(m_mutex);
    m_written.clear();
  }
  // Waits until a message written satisfies pred; answers whether one did in time.
  bool waitFor(const std::function<bool(const Bytes&)>& pred, int ms = 5000) {
    std::unique_lock lock(m_mutex);
    return m_wrote.wait_for(lock, std::chrono::milliseconds(ms), [&] {
      for (const Written& w : m_written)
        if (pred(w.bytes)) return true;
      return false;
    });
  }
  void setAccepting(bool on) {
    std::lock_guard lock(m_mutex);
    m_accepting = on;
  }
  // Called on the writing thread with every accepted message, before it goes on the cable.
  void setHook(std::function<void(const Bytes&)> hook) { m_hook = std::move(hook); }
  void setLink(console::CConsoleLink& link) { m_link = &link; }

 private:
  std::atomic<console::CConsoleLink*> m_link;
  mutable std::mutex m_mutex;
  std::condition_variable m_wrote;
  std::vector<Written> m_written;
  bool m_accepting = true;
  std::function<void(const Bytes&)> m_hook;
};

// The editor at the end of a cable to a simulated console that sends no pings of its own.
struct EditorOnCable {
  EditorOnCable() : link(std::make_shared<console::CSteadyClock>(), quietConsole()) {
    api = std::make_unique<LinkAPI>();
    transport = new TRecordingLinkTransport(link);
    api->assignTransport(transport);
    api->setSysexInterval(0);
    attach(link);
  }
  ~EditorOnCable() {
    link.settle();
    link.setReceiver({});
    api.reset();
  }
  static console::CConsoleSim::Timing quietConsole() {
    console::CConsoleSim::Timing t;
    t.pingInterval = console::SimDuration::zero();
    return t;
  }
  // The console's messages reach the editor on that link's thread.
  void attach(console::CConsoleLink& to) {
    to.setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
    transport->setLink(to);
  }

  console::CConsoleLink link;
  std::unique_ptr<LinkAPI> api;
  TRecordingLinkTransport* transport;  // the memory API's
};

// A progress handler of the host that records what it is told.
class TRecordingProgress : public IMPClientProgressHandler {
 public:
  virtual ~TRecordingProgress() = default;
  HRESULT QueryInterface(REFIID, LPVOID* out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown*, int progress, int total, unsigned short* text) override {
    std::lock_guard lock(m_mutex);
    reports.push_back(
        {progress, total, QString::fromUtf16(reinterpret_cast<const char16_t*>(text))});
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t code) override {
    std::lock_guard lock(m_mutex);
    aborts.push_back(code);
    return S_OK;
  }
  struct Report {
    int progress;
    int total;
    QString text;
  };
  std::vector<Report> reports;
  std::vector<long> aborts;

 private:
  std::mutex m_mutex;
};

// The entry of a category as the editor's accessor reads it (the transfer form).
inline Bytes editorEntry(TMemAPI& api, char letter, int i) {
  TLibraryInfo* category = api.libMapper(false)->value(static_cast<unsigned char>(letter));
  const memapi::TIndexRange* range = category ? category->range(i) : nullptr;
  if (!range) return {};
  const bool current = range->offset > 255;
  const auto index = static_cast<unsigned short>(category->normalize(i));
  const auto first = static_cast<unsigned short>(range->first);
  unsigned long size =
      static_cast<unsigned long>(category->accessor()->getDataInfo(current, index, first));
  if (size == 0) return {};
  Bytes data(size);
  if (category->accessor()->getData(current, index, static_cast<unsigned short>(i - range->offset),
                                    data.data(), size, first, true) != 0)
    return {};
  data.resize(size);
  return data;
}

// Every entry of the ranges the session document holds, category by category.
inline void forEachDocumentEntry(const std::function<void(char, int)>& f) {
  for (const memapi::BulkCategory& c : memapi::bulkCategories())
    for (const memapi::TIndexRange& r : c.ranges) {
      if (r.last < 0) break;
      if (!(r.flags & memapi::kRangeInDocuments)) continue;
      for (int i = r.first; i <= r.last; ++i) f(c.letter, i);
    }
}

inline Bytes consoleEntry(console::CConsoleLink& link, char letter, int i) {
  return link.withConsole([&](console::CConsoleSim& c) { return c.entryData(letter, i); });
}

// What a written message is, as the console reads it.
inline std::optional<memapi::ParsedSysex> parse(const Bytes& m) {
  return memapi::parseSysex(m, 0);
}
inline bool isBulkRequest(const Bytes& m) {
  return m.size() == 16 && (m[2] & 0x70) == memapi::kClassBulkRequest;
}
inline bool isBulkDump(const Bytes& m) {
  const auto p = parse(m);
  return p && std::holds_alternative<memapi::BulkDumpMsg>(*p);
}
// The category and wire index of a bulk request.
inline std::pair<char, int> requested(const Bytes& m) {
  return {char(m[12]), int(m[13]) * 128 + int(m[14])};
}

// A written message in a few words: "request" and "change" (parameter messages), "bulk m 8192"
// (a bulk request with the entry it names), "dump m 2 0/1" (a block with its block and last
// block), "protect m 2" and "clear m 2" (library functions), "index table m", "index table
// request m"; "other" for anything else.
inline std::string describe(const Bytes& m) {
  const auto p = parse(m);
  if (!p) return "unreadable";
  auto letterOf = [](int lib) { return std::string(1, memapi::getBulkCategoryID(lib)); };
  return std::visit(
      [&](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, memapi::ParamRequestMsg>) return "request";
        if constexpr (std::is_same_v<T, memapi::ParamChangeMsg>) return "change";
        if constexpr (std::is_same_v<T, memapi::BulkRequestMsg>)
          return "bulk " + std::string(1, x.category) + " " + std::to_string(x.index);
        if constexpr (std::is_same_v<T, memapi::BulkDumpMsg>)
          return "dump " + std::string(1, x.category) + " " + std::to_string(x.index) + " " +
                 std::to_string(x.block) + "/" + std::to_string(x.lastBlock);
        if constexpr (std::is_same_v<T, memapi::LibraryFunctionMsg>) {
          const std::string slot = letterOf(x.lib) + " " + std::to_string(x.index);
          if (x.code == memapi::kFuncProtect) return "protect " + slot;
          if (x.code == memapi::kFuncClear) return "clear " + slot;
          return "function " + slot;
        }
        if constexpr (std::is_same_v<T, memapi::IndexTableMsg>) return "index table " + letterOf(x.lib);
        if constexpr (std::is_same_v<T, memapi::IndexTableRequestMsg>)
          return "index table request " + letterOf(x.lib);
        return "other";
      },
      *p);
}
inline std::vector<std::string> describeAll(const std::vector<Bytes>& messages) {
  std::vector<std::string> out;
  for (const Bytes& m : messages) out.push_back(describe(m));
  return out;
}

// Fills the editor's model as fillMemory fills a console's, with plug-in card data of that size.
inline void fillEditor(LinkAPI& api, unsigned seed, size_t cardBytes) {
  QMutexLocker guard(&api.modelLock());
  (void)console::fillMemory(*api.mixerMemory(), seed);
  const Bytes card = console::filledCardData(cardBytes, seed);
  api.pluginEffectCardData() = QByteArray(reinterpret_cast<const char*>(card.data()),
                                          qsizetype(card.size()));
}
inline void fillConsole(console::CConsoleLink& link, unsigned seed, size_t cardBytes) {
  link.withConsole([&](console::CConsoleSim& c) {
    (void)console::fillMemory(c.memory(), seed);
    c.pluginCardData() = console::filledCardData(cardBytes, seed);
  });
}

}  // namespace synctest
