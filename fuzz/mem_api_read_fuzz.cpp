// The memory API's receiver under any bytes: the input is cut after every F7 into messages that
// reach TMemAPI::read one by one, each in a buffer of its own, as the host's MIDI input hands
// them over. After every input nothing outside the model may have changed: nothing was sent but
// the two requests of going online, nothing in the model carries the send mark, the preferences,
// the switch, the bulk interval and the transport are as they were, and an input whose every
// message is refused or of a kind that stores nothing leaves the model as it was, byte for byte.
//
// One memory API serves every input; its model is brought back before each one (pools, switches,
// dirty marks), with the automix store, the plug-in card data, the dumps under way, the presence
// and the document's dirty bit, so that no input sees what an earlier one did.
#include <memapi/mem_api.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>

#include <memory/automix_library.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

#include "prepared_memory.h"

namespace {

class FuzzedMemAPI : public TMemAPI {
 public:
  FuzzedMemAPI() : TMemAPI(nullptr) {}
  void comeBack() {
    if (m_d->m_hardOnlineTimer) m_d->m_hardOnlineTimer->stop();
    m_d->m_hardOnline = false;
    m_automix->SetToDefault();
    m_automix->SetOnLine(false);
    pluginEffectCardData().clear();
    (void)libMapper(true);
    setDocumentDirty(false);
  }
  size_t observers() const { return m_d->m_observers.size(); }
};

// What an accepted message of a kind that stores nothing may not change.
bool storesSomething(const memapi::ParsedSysex& m) {
  return std::holds_alternative<memapi::ParamChangeMsg>(m) ||
         std::holds_alternative<memapi::LibraryFunctionMsg>(m) ||
         std::holds_alternative<memapi::IndexTableMsg>(m) ||
         std::holds_alternative<memapi::BulkDumpMsg>(m);
}

struct Harness {
  Harness() {
    static int argc = 1;
    static char name[] = "mem_api_read_fuzz";
    static char* argv[] = {name, nullptr};
    app = new QCoreApplication(argc, argv);
    api = new FuzzedMemAPI;
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    prepared = new fuzz_memory::PreparedMemory(*api->mixerMemory());
    for (const auto& [element, param] : {std::pair{mem::kAutomixInfo, mem::kAutomixSeqStatus},
                                         std::pair{mem::kBackupCurrentFs, mem::kCurrentFs}}) {
      const memapi::SysexMessage m = memapi::buildParamRequestMsg(0, element, param, 0).value();
      goingOnline.emplace_back(reinterpret_cast<const char*>(m.data()), qsizetype(m.size()));
    }
    preferenceFlags = api->preferences().flags();
    interval = api->sysexInterval();
    observers = api->observers();
  }

  QCoreApplication* app;
  FuzzedMemAPI* api;
  TCapturingTransport* transport;
  fuzz_memory::PreparedMemory* prepared;
  std::vector<QByteArray> goingOnline;
  uint8_t preferenceFlags;
  int interval;
  size_t observers;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  static Harness* h = new Harness;
  FuzzedMemAPI& api = *h->api;
  h->prepared->Restore();
  api.comeBack();
  h->transport->clear();

  bool mayStore = false;
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != memapi::kSysexEnd && i + 1 != size) continue;
    const std::vector<uint8_t> message(data + start, data + i + 1);
    start = i + 1;
    if (const auto parsed = memapi::parseSysex(message.data(), message.size(), 0))
      mayStore = mayStore || storesSomething(*parsed);
    if (api.read(int(message.size()), message.data()) != int(message.size())) std::abort();
  }
  QCoreApplication::sendPostedEvents();

  for (const QByteArray& sent : h->transport->messages()) {
    bool expected = false;
    for (const QByteArray& request : h->goingOnline) expected = expected || sent == request;
    if (!expected) std::abort();  // the receiver sends nothing of its own
  }
  for (int g = 0; g < api.getNumElements(); ++g) {
    if (api.getElementDirty(unsigned(g), api.mdFlags())) std::abort();  // nothing is echoed
  }
  if (api.preferences().flags() != h->preferenceFlags || !api.online() ||
      api.sysexInterval() != h->interval || api.observers() != h->observers ||
      api.transport().get() != h->transport)
    std::abort();
  if (!mayStore && (!h->prepared->Unchanged() || api.documentDirty())) std::abort();
  return 0;
}
