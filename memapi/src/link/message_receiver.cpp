// Everything the console sends arrives in TMemAPI::read: the message is checked whole by the
// codec's parser (frame, device number, exact length of its kind, checksum of a dump) before
// anything is read from it, and dispatched by kind. The ping keeps the console present even
// while the module is offline; everything else is taken only while online. Requests, pairing
// and effect-key messages are the editor's own kinds and are ignored.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/sysex_parse.h>

#include "core/observer_proxy.h"
#include "link/reply_handler.h"

#include <memory/automix_library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <QMutexLocker>

#include <variant>

namespace {

template <class... F>
struct Dispatch : F... {
  using F::operator()...;
};
template <class... F>
Dispatch(F...) -> Dispatch<F...>;

}  // namespace

int TMemAPI::read(int length, const void* bytes) {
  if (length <= 0 || !bytes || terminating()) return length;
  const auto device = static_cast<uint8_t>(midiCommunicationChannel());
  const std::optional<memapi::ParsedSysex> message =
      memapi::parseSysex(static_cast<const uint8_t*>(bytes), size_t(length), device);
  if (!message) return length;
  if (std::holds_alternative<memapi::PingMsg>(*message)) {
    setHardOnline();
    return length;
  }
  if (!online()) return length;
  std::visit(Dispatch{
                 [this](const memapi::ParamChangeMsg& m) { (void)processParamChngMsg(m); },
                 [this](const memapi::LibraryFunctionMsg& m) { (void)processParamChngMsg(m); },
                 [this](const memapi::IndexTableMsg& m) { receiveIndexTable(m); },
                 [this](const memapi::BulkDumpMsg& m) { receiveBulkDump(m); },
                 [this, bytes, length](const memapi::MeterDataMsg& m) {
                   receiveMeterData(m, bytes, size_t(length));
                 },
                 [this](const memapi::TimeCodeMsg& m) { receiveTimeCode(m); },
                 [](const auto&) {},
             },
             *message);
  return length;
}

void TMemAPI::receiveIndexTable(const memapi::IndexTableMsg& message) {
  bool installed = false;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    // The size is checked before anything is decoded: a table of another size is refused.
    if (message.lib == memapi::kLibScene && m_mixer) {
      mem::CSceneMemory* scene = m_mixer->GetSceneMemory();
      if (message.decodedSize() == scene->GetLibIndexTableSize()) {
        std::vector<uint8_t> table;
        memapi::decodeIndexTable(message, table);
        installed = scene->SetLibIndexTable(table.data()) == mem::kOk;
      }
    } else if (message.lib == memapi::kLibAutomix && m_automix) {
      if (message.decodedSize() == m_automix->GetLibIndexTableSize()) {
        std::vector<uint8_t> table;
        memapi::decodeIndexTable(message, table);
        installed = m_automix->SetLibIndexTable(table.data(), uint32_t(table.size())) == mem::kOk;
      }
    }
    // The request waiting for the table is answered either way: a table that was not installed
    // (of another size, of a library without one, refused by the model) fails it at once.
    (void)releaseReply(TParamChangeResponeHandler::kIndexTable,
                       TParamChangeResponeHandler::kIndexTableKey, message.wireLibrary, 0,
                       installed ? memapi::kResultOk : memapi::kResultFailure);
    if (!installed) return;
    setDocumentDirty(true);
  }
  ForceRecursiveUpdate(*this, nullptr);
}

void TMemAPI::receiveMeterData(const memapi::MeterDataMsg& message, const void* bytes,
                               size_t length) {
  // No reading of a message that starts beyond the last slot can be shown.
  if (message.firstSlot >= memapi::kNumMeterSlots) return;
  // The meters take the whole message with its length, on this thread, and drop it unless
  // meters are in use and active.
  meterData(static_cast<const UINT8*>(bytes), length);
}

void TMemAPI::receiveTimeCode(const memapi::TimeCodeMsg& message) {
  // Looked up for every message: each time-code request replaces the proxy.
  QMutexLocker guard(&m_d->m_modelLock);
  if (TObserverProxy* proxy = findObserver(memapi::kTimeCodeObserverKey))
    proxy->activate(message.whole.data());
}
