// One console memory for a fuzz target, built once and brought back before every input to the
// state it was prepared in, so that each input starts from the same memory as if it had been
// built for it alone (building takes milliseconds, bringing it back tens of microseconds).
//
// What an input can change is copied back (the sixteen pools: every value, dirty and edit
// bitmap, play buffer, library slot and the scene file system), set back (the shared switches,
// the scene base, the module counts of every library and collection) or cleared: the dirty
// summaries that the elements keep beside their bitmaps, since the prepared memory holds no dirty
// marks (as the memory API leaves it after start-up). What operations switch for their span only
// (the delivery settings of libraries and collections, the scene memory's shadow switch, storage
// beyond the pools) is checked instead: a difference stops the run.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <memory/collection.h>
#include <memory/element.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

namespace fuzz_memory {

class PreparedMemory {
 public:
  // Initialises the memory, runs prepare on it (a power-on reset, say) and keeps the result.
  template <class Prepare>
  explicit PreparedMemory(Prepare&& prepare)
      : own_(std::make_unique<mem::CMixerMemory>()), m_(*own_) {
    m_.Initialize();
    prepare(m_);
    KeepAsPrepared();
  }
  PreparedMemory() : PreparedMemory([](mem::CMixerMemory&) {}) {}
  // A memory of the caller's, initialised and prepared by its owner (the memory API builds its
  // own), kept as it is now; it must outlive this object.
  explicit PreparedMemory(mem::CMixerMemory& memory) : m_(memory) { KeepAsPrepared(); }

  // Brings a caller's own collection on this memory back with the memory's own (its buffer is
  // in the pools; its module counts and delivery settings are treated as theirs are).
  void Watch(mem::CCollectionBase& collection) { watched_.push_back(&collection); }

  // Clears every dirty mark and keeps the memory as it is now as the state to come back to (for
  // a caller that prepares more after construction, such as objects of its own on the memory).
  void KeepAsPrepared() {
    CheckDirtyClears();
    for (uint32_t p = 0; p < mem::kNumPools; ++p) {
      const uint8_t* base = m_.GetPoolBase(Kind(p));
      pools_[p].assign(base, base + mem::CMixerMemory::kPoolCapacity[p]);
    }
    switches_ = Switches::Of(m_);
    deliveries_.clear();
    for (mem::CCollectionBase* c : Deliverers()) {
      for (uint32_t k = 0; k < mem::CCollectionBase::kNumModuleKinds; ++k) {
        if (c->GetModuleNum(k) != mem::CCollectionBase::kModuleNumDefault[k]) std::abort();
      }
      deliveries_.push_back(Delivery::Of(*c));
    }
    heap_ = m_.GetHeapMemoryTotal();
  }

  // The memory as it was prepared.
  mem::CMixerMemory& Restore() {
    if (m_.GetHeapMemoryTotal() != heap_) std::abort();  // storage beyond the pools
    if (mem::CSceneMemory* scene = m_.GetSceneMemory(); scene && scene->GetUseShadow()) {
      std::abort();  // a recall left its shadow switch on
    }
    for (uint32_t p = 0; p < mem::kNumPools; ++p)
      std::memcpy(m_.GetPoolBase(Kind(p)), pools_[p].data(), pools_[p].size());
    ClearDirty();
    switches_.SetOn(m_);
    const std::vector<mem::CCollectionBase*> deliverers = Deliverers();
    for (size_t i = 0; i < deliverers.size(); ++i) {
      if (!(Delivery::Of(*deliverers[i]) == deliveries_[i])) std::abort();  // left switched
      deliverers[i]->RestoreModuleNum();
    }
    return m_;
  }

  mem::CMixerMemory& memory() { return m_; }

  // Whether every pool holds what it held when prepared and no element carries a dirty mark.
  bool Unchanged() {
    for (uint32_t p = 0; p < mem::kNumPools; ++p) {
      if (std::memcmp(m_.GetPoolBase(Kind(p)), pools_[p].data(), pools_[p].size()) != 0)
        return false;
    }
    for (uint32_t e = 0; e < mem::kNumElementDesc; ++e) {
      const mem::CElement* element = m_.GetElement(e);
      if (element && element->GetElementDirty(mem::kDirtyAll) != 0) return false;
    }
    return true;
  }

 private:
  static uint32_t Kind(uint32_t pool) { return pool << 28; }

  // The bitmaps come back cleared with the pools; the summaries follow them here.
  void ClearDirty() {
    for (uint32_t e = 0; e < mem::kNumElementDesc; ++e)
      if (mem::CElement* element = m_.GetElement(e)) element->ResetAllParamDirty(mem::kDirtyAll);
  }

  // Every mark an element can take must be one that ClearDirty clears: each element marked
  // whole, cleared and asked bit by bit.
  void CheckDirtyClears() {
    for (uint32_t e = 0; e < mem::kNumElementDesc; ++e) {
      mem::CElement* element = m_.GetElement(e);
      if (!element) continue;
      element->SetElementDirty(mem::kDirtyAll);
      element->ResetAllParamDirty(mem::kDirtyAll);
      for (uint32_t bit = 0; bit < 13; ++bit) {
        if (element->GetElementDirty(1u << bit) != 0) std::abort();
      }
    }
  }

  std::vector<mem::CCollectionBase*> Deliverers() {
    std::vector<mem::CCollectionBase*> all;
    for (uint32_t i = 0; i < m_.GetNumLibraries(); ++i)
      if (mem::CLibraryBase* l = m_.GetLibraryArray()[i]) all.push_back(l);
    for (uint32_t i = 0; i < m_.GetNumCollections(); ++i)
      if (mem::CCollectionBase* c = m_.GetCollectionArray()[i]) all.push_back(c);
    all.insert(all.end(), watched_.begin(), watched_.end());
    return all;
  }

  // The switches the mixer memory shares with every element.
  struct Switches {
    bool libCallback, flipBalance, elmCallback, groupPair, faderGroup, faderPair, soloPair;
    bool editFlagMask, dirtyMarking, pairCopying, rawRead, recalling, sceneRecalling;
    bool storedByProc;
    uint32_t currentFlags;
    uint8_t* sceneBase;
    mem::PairCallbackProc chPair, busPair, auxPair;
    mem::AmxChannelOnProc amxChannelOn;

    static Switches Of(const mem::CMixerMemory& m) {
      return {m.GetLibCallbackEnable(),
              m.GetColFlipBalanceCh(),
              m.GetElmCallbackEnable(),
              m.GetGroupPairEnable(),
              m.GetFaderGroupEnable(),
              m.GetFaderPairEnable(),
              m.GetSoloPairEnable(),
              m.GetEditFlagMask(),
              m.GetDirtyMarking(),
              m.GetPairCopying(),
              m.GetRawRead(),
              m.GetRecalling(),
              m.GetSceneRecalling(),
              m.GetStoredByProc(),
              m.GetCurrentFlags(),
              m.GetCurrentSceneBase(),
              m.GetChPairCallbackProc(),
              m.GetBusPairCallbackProc(),
              m.GetAUXPairCallbackProc(),
              m.GetAmxChannelOnProc()};
    }
    void SetOn(mem::CMixerMemory& m) const {
      m.SetLibCallbackEnable(libCallback);
      m.SetColFlipBalanceCh(flipBalance);
      m.SetElmCallbackEnable(elmCallback);
      m.SetGroupPairEnable(groupPair);
      m.SetFaderGroupEnable(faderGroup);
      m.SetFaderPairEnable(faderPair);
      m.SetSoloPairEnable(soloPair);
      m.SetEditFlagMask(editFlagMask);
      m.SetDirtyMarking(dirtyMarking);
      m.SetPairCopying(pairCopying);
      m.SetRawRead(rawRead);
      m.SetRecalling(recalling);
      m.SetSceneRecalling(sceneRecalling);
      m.SetStoredByProc(storedByProc);
      m.SetCurrentFlags(currentFlags);
      m.SetCurrentSceneBase(sceneBase);
      m.SetChPairCallbackProc(chPair);
      m.SetBusPairCallbackProc(busPair);
      m.SetAUXPairCallbackProc(auxPair);
      m.SetAmxChannelOnProc(amxChannelOn);
    }
  };

  // How a library or collection delivers its blocks. Operations set these for their span only,
  // so they are compared, not set back.
  struct Delivery {
    bool sceneMode, directWrite, groupProcForced, forceWrite;
    mem::DeliverFilterProc filter;

    static Delivery Of(const mem::CCollectionBase& c) {
      const auto* library = dynamic_cast<const mem::CLibraryBase*>(&c);
      return {c.IsSceneMode(), c.IsDirectWrite(), c.IsGroupProcForced(),
              library && library->GetForceWrite(), c.GetDeliverFilter()};
    }
    bool operator==(const Delivery&) const = default;
  };

  std::unique_ptr<mem::CMixerMemory> own_;
  mem::CMixerMemory& m_;
  std::array<std::vector<uint8_t>, mem::kNumPools> pools_;
  Switches switches_{};
  std::vector<Delivery> deliveries_;
  std::vector<mem::CCollectionBase*> watched_;
  uint32_t heap_ = 0;
};

}  // namespace fuzz_memory
