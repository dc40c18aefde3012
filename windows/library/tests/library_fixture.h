// The library window's two sides for one library kind, as its lists have them: the console-side
// operator over a live memory API at one end of a cable to the simulated console, and the
// file-side operator over one library file document, each the other's partner. Every message
// the editor writes is recorded on its way to the console.
#pragma once

#include "disk/library_disk_data.h"
#include "operators/lib_operator_basic.h"

#include "library_records.h"

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memapi/mem_api.h>
#include <memapi/prompter.h>
#include <memapi/sysex.h>
#include <memapi/sysex_parse.h>
#include <memapi/transport.h>

#include <guiserver/app_server.h>

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <testsupport/gui_pump.h>
#include <testsupport/printers.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace librarytest {

using testsupport::runPosted;

// A list that names the operator of the list on the other side.
struct ListSide : TLibraryListSide {
  CLibOperatorBasic* partner = nullptr;
  CLibOperatorBasic* partnerOperator() const override { return partner; }
};

// The editor's transport on the cable, recording each message it writes; a hook sees each one
// on the writing thread before it goes on the cable.
class RecordingTransport : public TMIDIProxyInOut {
 public:
  explicit RecordingTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    if (length <= 0) return false;
    const auto* b = static_cast<const uint8_t*>(bytes);
    const Bytes message(b, b + length);
    {
      std::lock_guard lock(m_mutex);
      m_messages.push_back(message);
    }
    if (m_hook) m_hook(message);
    return m_link.write(b, size_t(length));
  }
  std::vector<Bytes> messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
  }
  void clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
  }
  void setHook(std::function<void(const Bytes&)> hook) { m_hook = std::move(hook); }

 private:
  console::CConsoleLink& m_link;
  mutable std::mutex m_mutex;
  std::vector<Bytes> m_messages;
  std::function<void(const Bytes&)> m_hook;
};

// A message in a few words: "function <code> <library> <slot>" (a library function, its code in
// hex and the slot as the editor numbers it), "index table <library>", "dump <category>
// <entry>", "change", "request", "other".
inline std::string describe(const Bytes& m) {
  const auto parsed = memapi::parseSysex(m, 0);
  if (!parsed) return "unreadable";
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        char text[64];
        if constexpr (std::is_same_v<T, memapi::LibraryFunctionMsg>) {
          std::snprintf(text, sizeof text, "function %04x %d %d", unsigned(x.code), x.lib,
                        int(x.index));
          return text;
        } else if constexpr (std::is_same_v<T, memapi::IndexTableMsg>) {
          return "index table " + std::to_string(x.lib);
        } else if constexpr (std::is_same_v<T, memapi::BulkDumpMsg>) {
          std::snprintf(text, sizeof text, "dump %c %d", x.category, int(x.index));
          return text;
        } else if constexpr (std::is_same_v<T, memapi::ParamChangeMsg>) {
          return "change";
        } else if constexpr (std::is_same_v<T, memapi::ParamRequestMsg>) {
          return "request";
        } else {
          return "other";
        }
      },
      *parsed);
}

class LibraryFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static CAppServer* server = CAppServer::Instance();
    (void)server;
  }

  void SetUp() override {
    m_savedDurations = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = m_savedDurations;
    quick.sysexInterval = 0;
    quick.bulkRequestPauseUs = 0;
    TMemAPIBasic::setDurations(quick);
    console::CConsoleSim::Timing quiet;
    quiet.pingInterval = console::SimDuration::zero();
    link =
        std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), quiet);
    api.reset(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
    auto scripted = std::make_unique<TScriptedPrompter>();
    prompter = scripted.get();
    api->setPrompter(std::move(scripted));
    transport = new RecordingTransport(*link);
    api->assignTransport(transport);
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }

  void TearDown() override {
    consoleOp.reset();
    fileOp.reset();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    runPosted();
    link.reset();
    TMemAPIBasic::setDurations(m_savedDurations);
  }

  // Both sides set to a library kind; the document shows its category.
  void use(unsigned long kind) {
    consoleOp = createLibOperator(&consoleSide, kind, false);
    fileOp = createLibOperator(&fileSide, kind, true);
    for (CLibOperatorBasic* op : {consoleOp.get(), fileOp.get()}) {
      op->setMemAPI(api.get());
      op->setDiskData(&document);
    }
    consoleSide.partner = fileOp.get();
    fileSide.partner = consoleOp.get();
    document.setCurrentDisk(int(kind));
  }

  // The store command of the console list on rows: the first number stored, the others
  // duplicated, all in one undo step.
  short storeRows(QVector<int> rows) {
    consoleOp->convertID(rows);
    consoleOp->startUndoMacroForReplaceRawData(nullptr);
    short r = consoleOp->storeLibrary(uint16_t(rows.front()));
    if (r == 0 && rows.size() > 1)
      r = consoleOp->duplicateLibrary(consoleOp.get(), rows.front(), rows);
    consoleOp->endUndoMacroForReplaceRawData(nullptr);
    return r;
  }

  // The console counts as present (as after its ping); what going online sent is forgotten.
  void consolePresent() {
    api->setHardOnline();
    link->settle();
    runPosted();
    transport->clear();
  }
  std::vector<std::string> sent() {
    link->settle();
    std::vector<std::string> out;
    for (const Bytes& m : transport->messages()) out.push_back(describe(m));
    return out;
  }

  mem::CLibraryBase& library(unsigned long kind) const {
    return *api->mixerMemory()->GetLibrary(uint32_t(kind));
  }
  mem::CSceneMemory& scene() const { return *api->mixerMemory()->GetSceneMemory(); }
  // A console library slot as the editor holds it (empty when it holds nothing).
  Bytes slot(unsigned long kind, unsigned short no) {
    if (!consoleOp || !consoleOp->hasValidData(no)) return {};
    Bytes bytes(consoleOp->getDataSize(no));
    EXPECT_EQ(consoleOp->getLibData(no, bytes.data(), bytes.size()), 0) << kind << "/" << no;
    return bytes;
  }
  // Puts a record into a console slot as the memory model stores it, with nothing recorded.
  void preset(unsigned long kind, unsigned short no, const Bytes& record) {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(library(kind).SetData(no, record.data(), uint32_t(record.size()), 8191, true), 0)
        << kind << "/" << no;
  }
  // The same into the simulated console's slot.
  void presetConsole(unsigned long kind, unsigned short no, const Bytes& record) {
    const int r = link->withConsole([&](console::CConsoleSim& c) {
      return c.memory()
          .GetLibrary(uint32_t(kind))
          ->SetData(no, record.data(), uint32_t(record.size()), 8191, true);
    });
    ASSERT_EQ(r, 0) << kind << "/" << no;
  }
  // A slot of the simulated console (empty when it holds nothing).
  Bytes consoleSlot(unsigned long kind, unsigned short no) {
    link->settle();
    return link->withConsole([&](console::CConsoleSim& c) {
      mem::CLibraryBase* lib = c.memory().GetLibrary(uint32_t(kind));
      const uint8_t* address = nullptr;
      uint32_t size = 0;
      if (!lib->HasValidData(no) || lib->GetDataInfo(no, address, size) != 0) return Bytes{};
      Bytes out(size);
      if (lib->GetData(no, out.data(), size) != 0) return Bytes{};
      return out;
    });
  }
  void presetFile(int entry, const Bytes& record) { presetEntry(document, entry, record); }
  Bytes fileEntry(int entry) const { return entryOf(document, entry); }
  // An entry of a file put there before the test, with no undo step; an entry as a file holds it.
  static void presetEntry(LibraryDiskData& file, int entry, const Bytes& record) {
    ASSERT_TRUE(file.setItemData(entry, record.data(), uint32_t(record.size())));
    file.flushUndos();
  }
  static Bytes entryOf(const LibraryDiskData& file, int entry) {
    const LibItemData* item = file.getItem(entry);
    if (!item || !item->isValid()) return {};
    return Bytes(item->data(), item->data() + item->size());
  }
  // The title of a console slot or file entry without its trailing blanks.
  static std::string trimmed(const QString& title) {
    std::string t = title.toStdString();
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }

  std::unique_ptr<console::CConsoleLink> link;
  std::unique_ptr<TMemAPI> api;
  TScriptedPrompter* prompter = nullptr;
  RecordingTransport* transport = nullptr;  // the memory API's
  LibraryDiskData document;
  ListSide consoleSide, fileSide;
  std::unique_ptr<CLibOperatorBasic> consoleOp, fileOp;

 private:
  TMemAPIBasic::TDurations m_savedDurations;
};

}  // namespace librarytest
