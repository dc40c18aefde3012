// Parameter changes and library functions from the console. Values are stored under the model
// lock without the send mark, so nothing goes back to the console, and with the element procs
// off: the console has already linked, paired and grouped what it sends. A request waiting for
// the value is released before anything is stored, even when the preferences then keep the
// value out of the model.
#include <memapi/mem_api.h>

#include <memapi/library_functions.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_api_task.h>
#include <memapi/sysex_parse.h>

#include "core/gui_thread.h"
#include "link/reply_handler.h"

#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QMutexLocker>

namespace {

// Switches the procs of the mixer memory off (or leaves them) for one write and puts the
// previous state back on every way out.
class TGroupPairSwitch {
 public:
  TGroupPairSwitch(mem::CMixerMemory& mixer, bool procsOn)
      : m_mixer(mixer), m_old(mixer.GetGroupPairEnable()) {
    m_mixer.SetGroupPairEnable(procsOn && m_old);
  }
  ~TGroupPairSwitch() { m_mixer.SetGroupPairEnable(m_old); }
  TGroupPairSwitch(const TGroupPairSwitch&) = delete;
  TGroupPairSwitch& operator=(const TGroupPairSwitch&) = delete;

 private:
  mem::CMixerMemory& m_mixer;
  bool m_old;
};

bool isChannelSelection(int global, int param) {
  return global == mem::kBackupKeySelect && param >= int(mem::kKeySelectSelCh) &&
         param <= int(mem::kKeySelectSelRmt4);
}

// The automix store cannot take a slot's data from a library function: the slot the console
// stored is fetched by a selective synchronisation, on the GUI thread.
void automixLibSync_bridge(QObject* target, int library, int index, int) {
  auto* api = qobject_cast<TMemAPI*>(target);
  if (!api || api->terminating()) return;
  auto selection = std::make_unique<TSyncSelection>();
  (*selection)[QChar(api->getBulkCategoryID(library))][index] = true;
  // A fetch that fails leaves the model as it was; the console keeps the slot it stored.
  (void)api->selectiveSync(false, std::move(selection));
  TMemAPI::ForceRecursiveUpdate(*api, nullptr);
}

}  // namespace

int TMemAPI::processParamChngMsg(const memapi::ParamChangeMsg& message) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_mixer) return 0;
  const int global = message.global;
  const uint8_t param = message.address.param, channel = message.address.channel;
  (void)releaseReply(TParamChangeResponeHandler::kParamChange, global, param, channel);
  // The automix status has no channel in the model: the console's report is kept apart.
  if (global == mem::kAutomixInfo && param == mem::kAutomixSeqStatus && message.valueCount() > 0)
    setAutomixSeqStatus(message.value(0));
  const memapi::ValueRange range =
      memapi::valueRangeOf(param, channel, getNumParams(global), getNumChannels(global));
  // Every parameter of every channel at once is never applied.
  if (range.allParams && range.allChannels) return 1;
  memapi::forEachValue(message, range, [this, global](int p, int c, int32_t value) {
    storeConsoleValue(global, p, c, value);
  });
  return 1;
}

void TMemAPI::storeConsoleValue(int global, int param, int channel, long value) {
  const TSystemPreferences& prefs = m_d->m_preferences;
  if (global == mem::kBackupKeySelect) {
    if (param == int(mem::kKeySelectLayer) && !prefs.flag(TSystemPreferences::kFlagFollowLayer))
      return;
    if (isChannelSelection(global, param) && !prefs.flag(TSystemPreferences::kFlagFollowChannel))
      return;
  }
  if (global == mem::kWexlWindow &&
      (!prefs.flag(TSystemPreferences::kFlagWindowControl) || sessionCommandCount() != 0))
    return;
  {
    // Scene auto mode (preference channel 17) is the one console value whose proc runs too.
    const bool procs = global == mem::kSetupPreference && param == 0 && channel == 17;
    TGroupPairSwitch procsSwitch(*m_mixer, procs);
    (void)setIndParamAndDirty(static_cast<unsigned long>(global), static_cast<unsigned long>(param),
                              ~channel, value, dirtyAllFlags() & ~mdFlags());
  }
  if (isChannelSelection(global, param)) emitChannelChanged();
}

int TMemAPI::processParamChngMsg(const memapi::LibraryFunctionMsg& message) {
  const uint32_t flags = static_cast<uint32_t>(dirtyAllFlags());
  const uint16_t index = message.index;
  int result = mem::kNotAvailable;
  bool recalled = false;  // the recall's own changes reach the windows through the dispatch
  bool deferred = false;  // the slot is fetched later
  bool groupStore = false;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (!m_mixer) return 0;
    using Outcome = memapi::LibraryFunctionOutcome;
    const memapi::LibraryFunctionResult applied =
        memapi::applyLibraryFunction(message, {m_mixer.get(), m_automix.get(), flags});
    switch (applied.outcome) {
      case Outcome::kRefused:
      case Outcome::kNoTarget:
        return 0;
      case Outcome::kRecalled:
        result = applied.code;
        recalled = true;
        break;
      case Outcome::kStore:
        // The stored slot is fetched from the console; a group store with the others.
        deferred = true;
        groupStore = message.groupStore;
        break;
      case Outcome::kDone:
        result = applied.code;
        break;
    }
    if (result == mem::kOk || deferred) setDocumentDirty(true);
  }
  if (recalled && result == mem::kOk && message.lib != memapi::kLibAutomix) {
    // The library's current data changed under the history.
    killUndo();
    if (message.lib == memapi::kLibEffect) activateEffectUnitEditor(true, message.number);
  }
  if (groupStore) {
    pushSelectiveGroupElement(message.lib, index);
  } else if (deferred) {
    memapi::postToGuiThread(new TMarshallEvent(this, automixLibSync_bridge, message.lib, index, 0));
  }
  if (!recalled && !deferred) ForceRecursiveUpdate(*this, nullptr);
  if (MemAPITask* task = memApiTask()) task->wake();
  return 0;
}
