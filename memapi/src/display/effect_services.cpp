// TMemAPI: effect parameters by element address. A window names an effect parameter by element
// and parameter; the effect engine serves it at the display position that the address has for the
// type loaded in the unit.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include <memory/effect_disp.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QMutexLocker>

#include <cstring>

// Takes no lock here; effectPosition and otherEffectWord call it with the model lock already held,
// so the type they read is the one they convert with.
int TMemAPI::effectType(int unit) const {
  return static_cast<int>(storedValue(mem::kEffect, mem::kEffectType, unit));
}

// The range includes both ends, kEffectParam1 and kEffectParam32, and only element kEffect counts.
bool TMemAPI::isEffectWord(unsigned long global, unsigned long param) {
  return global == mem::kEffect && param >= mem::kEffectParam1 && param <= mem::kEffectParam32;
}

// Asks for the display positions of the address under the unit's current type. The conversion can
// give two; no position comes back when it does not return 1.
std::optional<int> TMemAPI::effectPosition(unsigned long global, unsigned long param,
                                           int unit) const {
  QMutexLocker guard(&m_d->m_modelLock);
  const int type = effectType(unit);
  const mem::FX_MEMAPI_ADR address{static_cast<uint32_t>(global), static_cast<uint32_t>(param)};
  mem::FX_ADR2POS positions{mem::kFxNoPos, mem::kFxNoPos};
  if (mem::fx_cnvAdrToDispPos(type, &address, &positions) != 1) return std::nullopt;
  // With no first position, there is no start address to compare, so the second is the answer.
  if (positions.first == mem::kFxNoPos) return positions.second;
  mem::FX_MEMAPI_ADR start{};
  (void)mem::fx_cnvDispToAdrOfs(type, positions.first, &start);
  // A value shown twice (the samples of a "FREEZE" time) is reached through its second
  // position by the parameter the first one does not start at.
  if (positions.second != mem::kFxNoPos && start.param != param) return positions.second;
  return positions.first;
}

// Finds the partner of a two-word value by comparing the positions of neighbouring words. If words
// 5 and 6 share a position, 5 gives 6 and 6 gives 5; a word without a partner gives -1.
int TMemAPI::otherEffectWord(unsigned long param, int unit) const {
  if (!isEffectWord(mem::kEffect, param)) return -1;
  QMutexLocker guard(&m_d->m_modelLock);
  const int type = effectType(unit);
  const auto positionOf = [type](unsigned long word) {
    const mem::FX_MEMAPI_ADR address{mem::kEffect, static_cast<uint32_t>(word)};
    mem::FX_ADR2POS positions{mem::kFxNoPos, mem::kFxNoPos};
    return mem::fx_cnvAdrToDispPos(type, &address, &positions) == 1 ? positions.first
                                                                     : mem::kFxNoPos;
  };
  const uint8_t own = positionOf(param);
  // Needed before the comparisons: two neighbours without a position would both yield kFxNoPos and
  // pass for a pair.
  if (own == mem::kFxNoPos) return -1;
  // The two words of a value lead back to the same position.
  if (param < mem::kEffectParam32 && positionOf(param + 1) == own) return int(param) + 1;
  if (param > mem::kEffectParam1 && positionOf(param - 1) == own) return int(param) - 1;
  return -1;
}

bool TMemAPI::getFxParam(mem::FX_PRMINFO& info, unsigned long global, unsigned long param,
                         int unit, int mask) const {
  // effectPosition locks m_modelLock again on this thread, so the mutex has to be recursive.
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_effectDisp) return false;
  // The position is looked up on each call, because it changes with the type loaded in the unit.
  const std::optional<int> position = effectPosition(global, param, unit);
  if (!position) return false;
  (void)m_effectDisp->GetParam(unit, *position, &info, static_cast<uint32_t>(mask));
  return true;
}

bool TMemAPI::setFxParam(unsigned long global, unsigned long param, int unit, long value,
                         unsigned long flags) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_effectDisp) return false;
  const std::optional<int> position = effectPosition(global, param, unit);
  if (!position) return false;
  // Reached only once the address has a position, so a refused write does not mark the document as
  // changed.
  setDocumentDirty(true);
  (void)m_effectDisp->SetParam(unit, *position, static_cast<int32_t>(value),
                               static_cast<uint32_t>(flags));
  return true;
}

// Without an effect engine every parameter counts as hidden.
bool TMemAPI::isHiddenFxParam(int unit, int position) const {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_effectDisp) return true;
  mem::FX_PRMINFO record;
  (void)m_effectDisp->GetParam(unit, position, &record, mem::kFxInfoExists);
  return record.exists == 0;
}

int TMemAPI::getFxConfirm(int a, int b, int c, int d, signed char* out) {
  return mem::fx_getConf(a, b, c, d, reinterpret_cast<char*>(out));
}

// Gives an empty name without a mixer, for a unit outside 0 to 3, or when the lookup does not
// return 1.
QString TMemAPI::effectTypeName(int unit) const {
  if (!m_mixer || unit < 0 || unit > 3) return QString();
  QMutexLocker guard(&m_d->m_modelLock);
  char text[16] = {};
  if (mem::fx_getTypeName2(m_mixer->GetElementArray(), unit, text) != 1) return QString();
  return QString::fromLatin1(text);
}

QString TMemAPI::effectIOType(int type) const {
  if (!m_mixer) return QString();
  QMutexLocker guard(&m_d->m_modelLock);
  char text[16] = {};
  if (mem::fx_getIOType(m_mixer->GetElementArray(), type, text) != 1) return QString();
  // Reads at most 8 characters, so the text needs no null within them.
  return QString::fromLatin1(text, int(strnlen(text, 8)));
}

// A missing mixer gives the same result as a bad unit, and channels is then left untouched.
int TMemAPI::effectChannelInfo(int unit, mem::FX_CHN& channels) const {
  if (!m_mixer || unit < 0 || unit > 3) return mem::kFxTypeOutOfRange;
  QMutexLocker guard(&m_d->m_modelLock);
  return mem::fx_getFxChInfo(m_mixer->GetElementArray(), unit, &channels);
}

void TMemAPI::clipFreezeSamples(int unit) {
  if (!m_mixer || unit < 0 || unit > 3) return;
  QMutexLocker guard(&m_d->m_modelLock);
  mem::fx_frzClipSample(m_mixer->GetElementArray(), unit);
}

// Without a mixer the answer is 1.
int TMemAPI::chkHugeFxType(unsigned char unit, unsigned char type) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_mixer) return 1;
  return mem::fx_chkHugeFxType(unit, type, m_mixer->GetElementArray());
}
