// The console libraries an operator works on, found through the memory API when it is the
// console's, and the operator a library list gets for a kind.
#include "operators/lib_operator_basic.h"

#include "operators/lib_operator_file.h"
#include "operators/lib_operator_int.h"

#include <memapi/mem_api_basic.h>

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

namespace {

constexpr unsigned long kKindScene = 0;
constexpr unsigned long kKindAutomix = 11;

}  // namespace

// Automix has no library in the mixer memory and is reached through memAutomix instead. Callers
// must expect null, also when there is no console mixer memory.
mem::CLibraryBase* CLibOperatorBasic::memLibrary() const {
  if (m_kind == kKindAutomix) return nullptr;
  mem::CMixerMemory* mixer = consoleMixerMemory(m_api);
  return mixer ? mixer->GetLibrary(static_cast<uint32_t>(m_kind)) : nullptr;
}

// A dynamic_cast of null is null, so a missing mixer or scene library needs no test of its own.
mem::CSceneMemory* CLibOperatorBasic::memScene() const {
  return m_kind == kKindScene ? dynamic_cast<mem::CSceneMemory*>(memLibrary()) : nullptr;
}

mem::CAutomixLibrary* CLibOperatorBasic::memAutomix() const {
  return m_kind == kKindAutomix && m_api ? m_api->autoMixLibrary() : nullptr;
}

// Scenes and automix have operator classes of their own, and kinds 1 to 8 share one pair. Any
// other kind, such as 9 or 10, gives null, which the caller has to check.
std::unique_ptr<CLibOperatorBasic> createLibOperator(TLibraryListSide* list, unsigned long kind,
                                                     bool fileSide) {
  if (kind == kKindScene) {
    if (fileSide) return std::make_unique<CLibOperatorFileScene>(list, kind);
    return std::make_unique<CLibOperatorIntScene>(list, kind);
  }
  if (kind == kKindAutomix) {
    if (fileSide) return std::make_unique<CLibOperatorFileAmx>(list, kind);
    return std::make_unique<CLibOperatorIntAmx>(list, kind);
  }
  if (kind >= 1 && kind <= 8) {
    if (fileSide) return std::make_unique<CLibOperatorFileGen>(list, kind);
    return std::make_unique<CLibOperatorIntGen>(list, kind);
  }
  return nullptr;
}
