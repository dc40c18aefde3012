// TMemAPI: reading and writing the console model's parameters under the model lock, and handing
// changes to the change dispatch.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_api_task.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QMutexLocker>

#include <cstdlib>

namespace {

constexpr int kFxRequestValue = 0x001;

uint32_t magnitude(int channel) {
  return static_cast<uint32_t>(std::abs(channel));
}

// Changes of the selection and of the window commands are not part of the document, nor is the
// sampling rate: it is the console's state, not the user's (offline it is derived from the word
// clock, online the console reports it).
bool changesDocument(unsigned long global) {
  return global != mem::kBackupKeySelect && global != mem::kWexlWindow &&
         global != mem::kBackupCurrentFs;
}

bool isTransportFlag(unsigned long global, unsigned long param) {
  return global == mem::kBackupEffect &&
         (param == mem::kEffectPlayFlag || param == mem::kEffectRecFlag);
}

void triggerMemAPITask_bridge(QObject* target, int global, int param, int channel) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(target))
    api->trigerMemAPITask(global, param, channel);
}

}  // namespace

mem::CElement* TMemAPI::element(unsigned long global) const {
  return m_mixer ? m_mixer->GetElement(static_cast<uint32_t>(global)) : nullptr;
}

long TMemAPI::getIndParam(unsigned long global, unsigned long param, int channel,
                          unsigned char) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  if (!e) return 0;
  if (global == mem::kEffect) {
    // Effect parameters the effect engine knows come from the engine.
    mem::FX_PRMINFO info;
    if (getFxParam(info, global, param, static_cast<int>(magnitude(channel)), kFxRequestValue))
      return info.value;
  }
  return e->GetIndParam(magnitude(channel), static_cast<uint32_t>(param));
}

long TMemAPI::getIndParamDirectMemAPI(unsigned long global, unsigned long param, int channel,
                                      unsigned char) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  return e ? e->GetIndParam(magnitude(channel), static_cast<uint32_t>(param)) : 0;
}

bool TMemAPI::getIndParamDirty(unsigned long global, unsigned long param, int channel,
                               unsigned long mask, unsigned char reset) {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  return e && e->GetIndParamDirty(magnitude(channel), static_cast<uint32_t>(param),
                                  static_cast<uint32_t>(mask), reset != 0) > 0;
}

bool TMemAPI::getElementDirty(unsigned long global, unsigned long mask) {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  return e && e->GetElementDirty(static_cast<uint32_t>(mask)) > 0;
}

void TMemAPI::takeMarkedCells(unsigned long global, unsigned long show, unsigned long send,
                              std::vector<TMarkedCell>& cells) {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  if (!e || !e->GetElementDirty(static_cast<uint32_t>(show | send))) return;
  std::vector<mem::CElement::DirtyCell> sent, shown;
  (void)e->TakeDirtyCells(static_cast<uint32_t>(send), sent);
  (void)e->TakeDirtyCells(static_cast<uint32_t>(show), shown);
  // Both lists run in parameter order, channel order within: merged, a cell carrying both marks
  // is one entry.
  const auto before = [](const mem::CElement::DirtyCell& a, const mem::CElement::DirtyCell& b) {
    return a.param != b.param ? a.param < b.param : a.channel < b.channel;
  };
  size_t i = 0, j = 0;
  while (i < sent.size() || j < shown.size()) {
    const bool takeSent = j == shown.size() || (i < sent.size() && !before(shown[j], sent[i]));
    const bool takeShown = i == sent.size() || (j < shown.size() && !before(sent[i], shown[j]));
    const mem::CElement::DirtyCell cell = takeSent ? sent[i] : shown[j];
    cells.push_back({static_cast<int>(cell.param), static_cast<int>(cell.channel), takeSent,
                     takeShown, takeSent ? e->GetIndParam(cell.channel, cell.param) : 0});
    i += takeSent;
    j += takeShown;
  }
}

void TMemAPI::takeMarkedElements(std::vector<int>& elements) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_mixer) return;
  std::vector<uint32_t> marked;
  m_mixer->TakeMarkedElements(marked);
  elements.insert(elements.end(), marked.begin(), marked.end());
}

int TMemAPI::getNumElements() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_mixer ? static_cast<int>(m_mixer->GetNumElements()) : 0;
}

int TMemAPI::getNumParams(unsigned long global) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  return e ? static_cast<int>(e->GetNumParams()) : 0;
}

int TMemAPI::getNumChannels(unsigned long global) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  return e ? static_cast<int>(e->GetNumChannels()) : 0;
}

int TMemAPI::setIndParam(int global, int param, int channel, long value, unsigned long flags,
                         EPostAction post) {
  if (global < 0 || param < 0) return mem::kOutOfRange;
  const auto g = static_cast<unsigned long>(global);
  const auto p = static_cast<unsigned long>(param);
  const uint32_t c = magnitude(channel);
  const unsigned long f = flags & ~mdFlags();
  int result = 0;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    mem::CElement* e = element(g);
    if (!e) return mem::kOutOfRange;
    const long old = getIndParam(g, p, int(c), 0);
    if (old == value) return 0;
    if (changesDocument(g)) setDocumentDirty(true);
    if (isTransportFlag(g, p)) return 0;  // the tape transport flags are never stored from here
    if (g == mem::kEffect && setFxParam(g, p, int(c), value, mdFlags() | f)) {
      result = 0;
    } else {
      result = static_cast<int16_t>(e->SetIndParamAndDirty(
          c, static_cast<uint32_t>(p), static_cast<int32_t>(value), static_cast<uint32_t>(f)));
    }
    // A proc may refuse and still have stored a new value: what counts is whether the value
    // changed.
    const long now = getIndParam(g, p, int(c), 0);
    if (post == kPostToConsole && now != old) {
      const auto& prefs = m_d->m_preferences;
      const bool selection =
          g == mem::kBackupKeySelect && p >= mem::kKeySelectSelCh && p <= mem::kKeySelectSelRmt4;
      const bool layer = g == mem::kBackupKeySelect && p == mem::kKeySelectLayer;
      const bool held = (selection && !prefs.flag(TSystemPreferences::kFlagSendChannel)) ||
                        (layer && !prefs.flag(TSystemPreferences::kFlagSendLayer));
      if (!held)
        (void)e->SetIndParamDirty(c, static_cast<uint32_t>(p),
                                  static_cast<uint32_t>(f | mdFlags()));
    }
  }
  if (prohibited()) return result;  // the marks wait for the next scan
  if (suspended()) {
    memapi::postToGuiThread(
        new TMarshallEvent(this, triggerMemAPITask_bridge, global, param, int(c)));
  } else {
    trigerMemAPITask(global, param, int(c));
  }
  return result;
}

int TMemAPI::setIndParamAndDirty(unsigned long global, unsigned long param, int channel, long value,
                                 unsigned long flags) {
  const bool fromConsole = channel < 0;
  const int c = fromConsole ? ~channel : channel;
  // A value from the console changes the document only when it differs from the one stored:
  // the console repeats what the editor holds (answers to its requests, echoes), and an opened
  // session is no less saved for it.
  const bool marksDocument = changesDocument(global);
  if (marksDocument && !fromConsole) setDocumentDirty(true);
  int result;
  bool storedByProc = false;
  int otherWord = -1;  // the other word of a two-word effect parameter
  bool groupPair;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    mem::CElement* e = element(global);
    if (!e) return mem::kOutOfRange;
    if (!fromConsole && isEffectWord(global, param)) {
      // A word of the unit's parameters goes through the effect engine, at its display position
      // for the loaded type.
      const std::optional<int> position = effectPosition(global, param, c);
      if (!position || !m_effectDisp) return memapi::kNoEffectPosition;
      if (m_effectDisp->SetParam(c, *position, static_cast<int32_t>(value),
                                 static_cast<uint32_t>(flags)) == mem::kFxSuccess)
        (void)m_effectDisp->SetParamDirty(c, *position, static_cast<uint32_t>(flags));
      result = 0;
      otherWord = otherEffectWord(param, c);
    } else {
      result = static_cast<int16_t>(
          e->SetIndParamAndDirty(static_cast<uint32_t>(c), static_cast<uint32_t>(param),
                                 static_cast<int32_t>(value), static_cast<uint32_t>(flags)));
      // A proc that stored a new value and then refused answers "unchanged": the change is
      // told all the same.
      storedByProc = result == mem::kUnchanged && e->WasStoredByProc();
    }
    groupPair = m_mixer->GetGroupPairEnable();
  }
  if (marksDocument && fromConsole && (result == 0 || storedByProc)) setDocumentDirty(true);
  // A repeated window command must act again, so an unchanged one is still alerted.
  const bool repeatedCommand = result == mem::kUnchanged && global == mem::kWexlWindow;
  if (result != 0 && !storedByProc && !repeatedCommand) return result;
  if (!memApiTask()) return result;
  const int g = static_cast<int>(global);
  const int p = static_cast<int>(param);
  bool told = false;
  if (groupPair) {
    told = dispatchElement(g, true, p, c);
  } else if (getIndParamDirty(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0, lcdFlags(), 1)) {
    alertThroughTask(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0);
  }
  if (!told) alertThroughTask(g, p, c);
  if (otherWord >= 0) alertThroughTask(g, otherWord, c);
  return result;
}

int TMemAPI::pairCopy(unsigned long global, unsigned long source, unsigned long target,
                      unsigned char mode) {
  int result;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    mem::CElement* e = element(global);
    if (!e) return mem::kOutOfRange;
    result = static_cast<int16_t>(e->PairCopy(
        static_cast<uint32_t>(global), static_cast<uint32_t>(source), static_cast<uint32_t>(target),
        mode != 0, static_cast<uint32_t>(dirtyAllWOmdFlags())));
  }
  // The copy stands in the model whatever the message's outcome.
  (void)postPairMessage(static_cast<int>(global), static_cast<unsigned short>(source),
                        static_cast<unsigned short>(target), mode != 0);
  if (MemAPITask* task = memApiTask()) task->wake();
  return result;
}
