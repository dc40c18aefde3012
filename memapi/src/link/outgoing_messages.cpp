// The messages the memory API sends to the console: parameter changes and requests, library
// functions, index tables, pairing and the time-code request, with the shared conversions. The
// bytes come from the codec's builders; what a message carries from the model is read under
// the model lock, and the message is written after the lock is released.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/sysex.h>
#include <memapi/sysex_messages.h>

#include <memory/automix_library.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <QMutexLocker>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace {

uint8_t deviceOf(const TMemAPIBasic& api) {
  return static_cast<uint8_t>(api.midiCommunicationChannel()) & memapi::kDeviceMask;
}

void send(const TMemAPIBasic& api, const std::optional<memapi::SysexMessage>& message) {
  if (message) (void)api.writeMessage(message->data(), message->size());
}

// The 16 title bytes of a slot as its library or the automix store holds them.
template <class Store>
std::array<uint8_t, 16> titleOf(Store& store, uint16_t slot) {
  char title[mem::kTitleBufferSize] = {};
  std::array<uint8_t, 16> out;
  out.fill(' ');
  if (store.GetTitle(slot, title) == mem::kOk) std::memcpy(out.data(), title, out.size());
  return out;
}

}  // namespace

unsigned char TMemAPIBasic::calcChecksum(const unsigned char* bytes, long count) const {
  if (!bytes || count <= 0) return memapi::calcChecksum(bytes, 0);
  return memapi::calcChecksum(bytes, static_cast<size_t>(count));
}

bool TMemAPIBasic::writeMessage(const unsigned char* bytes, size_t length) const {
  if (!bytes || length == 0 || length > size_t(INT_MAX)) return false;
  const std::shared_ptr<TMIDIProxyInOut> link = transport();
  return link && link->write(static_cast<int>(length), bytes);
}

void TMemAPIBasic::postParamRequestMIDImsg(unsigned long element, unsigned long param,
                                           int channel) const {
  if (element > unsigned(INT_MAX)) return;
  send(*this, memapi::buildParamRequestMsg(deviceOf(*this), static_cast<int>(element),
                                           static_cast<unsigned>(param), channel));
}

// ---- Conversions of library functions --------------------------------------------------------

int TMemAPI::convertChToParamChng(int library, unsigned short kind, unsigned short number) const {
  return memapi::convertChToParamChng(library, kind, number);
}

int TMemAPI::convertIndexToParamChng(int library, unsigned short index) const {
  return memapi::convertIndexToParamChng(library, index);
}

void TMemAPI::convertChFromParamChng(int library, unsigned short* kind,
                                     unsigned short* number) const {
  unsigned short k = 0, n = number ? *number : 0;
  (void)memapi::convertChFromParamChng(library, &k, &n);
  if (kind) *kind = k;
  if (number) *number = n;
}

int TMemAPI::convertIndexFromParamChng(int library, unsigned short index) const {
  return memapi::convertIndexFromParamChng(library, index);
}

char TMemAPI::getBulkCategoryID(int library) const {
  return memapi::getBulkCategoryID(library);
}

// ---- Library functions, index tables, pairing ----------------------------------------------

long TMemAPI::postFunctionRequest(int library, unsigned short kind, unsigned short number,
                                  unsigned short index, unsigned short code) const {
  memapi::FunctionExtra extra;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    // Title, protect and patch links carry the slot as the model holds it now.
    if (library == memapi::kLibAutomix && m_automix) {
      if (code == memapi::kFuncTitle) extra.title = titleOf(*m_automix, index);
      if (code == memapi::kFuncProtect) extra.protect = m_automix->GetProtect(index) == 1;
    } else if (mem::CLibraryBase* lib =
                   m_mixer && library >= 0 ? m_mixer->GetLibrary(uint32_t(library)) : nullptr) {
      if (code == memapi::kFuncTitle) extra.title = titleOf(*lib, index);
      if (code == memapi::kFuncProtect) extra.protect = lib->GetProtect(index) == 1;
      if (code == memapi::kFuncPatchLinks && library == memapi::kLibScene) {
        mem::CSceneMemory* scene = m_mixer->GetSceneMemory();
        (void)scene->GetInPatch(index, extra.inPatch);
        (void)scene->GetOutPatch(index, extra.outPatch);
      }
    }
  }
  send(*this,
       memapi::buildFunctionRequest(deviceOf(*this), library, kind, number, index, code, extra));
  return 0;
}

long TMemAPI::postSetLibIndexTable(int library) const {
  std::vector<uint8_t> table;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (library == memapi::kLibScene && m_mixer) {
      mem::CSceneMemory* scene = m_mixer->GetSceneMemory();
      table.resize(scene->GetLibIndexTableSize());
      scene->GetLibIndexTable(table.data());
    } else if (library == memapi::kLibAutomix && m_automix) {
      table.resize(m_automix->GetLibIndexTableSize());
      if (m_automix->GetLibIndexTable(table.data(), uint32_t(table.size())) != mem::kOk) return 0;
    } else {
      return 0;
    }
  }
  send(*this, memapi::buildSetLibIndexTable(deviceOf(*this), library, table));
  return 0;
}

long TMemAPI::postPairMessage(int element, unsigned short a, unsigned short b,
                              unsigned char flag) const {
  send(*this, memapi::buildPairMessage(deviceOf(*this), element, a, b, flag));
  return 0;
}

// ---- Time code -----------------------------------------------------------------------------

void TMemAPI::reqTimeCodeCounter(bool on, TMemProxyBasic* receiver) {
  const memapi::SysexMessage request = memapi::buildTimeCodeRequest(deviceOf(*this), on);
  (void)writeMessage(request.data(), request.size());
  if (!receiver) return;
  // Every request replaces the receiver of the console's time code.
  unregisterObserver(receiver, memapi::kTimeCodeObserverKey);
  if (on) registerObserver(receiver, memapi::kTimeCodeObserverKey, nullptr, true);
}
