// The mixer memory's steps on its libraries (the scene memory is library 0).
#include <memory/element_table.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>
#include <memory/section_library.h>

namespace mem {

const uint16_t LibraryTable[12] = {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

namespace {

// The library marks of the factory state: bits 0, 3 and 4.
constexpr uint32_t kFactoryMarks = kDirtyLibraryMarks;

// The scene memory (told where the live scene lies before it is initialised) and the
// channel-section libraries by their types; the others are plain libraries without slots.
CLibraryBase* NewLibrary(uint16_t type, CMixerMemory& mixer) {
  switch (type) {
    case kLibraryScene: {
      auto* scene = new CSceneMemory(mixer);
      scene->SetMemoryBaseAddr(mixer.GetEditBufferBase());
      return scene;
    }
    case kLibraryChannel:
      return new CChLibrary(mixer);
    case kLibraryGate:
      return new CGateLibrary(mixer);
    case kLibraryComp:
      return new CCompLibrary(mixer);
    case kLibraryEQ:
      return new CEQLibrary(mixer);
    case kLibraryEffect:
      return new CEffectLibrary(mixer);
    case kLibraryInPatch:
      return new CInPatchLibrary(mixer);
    case kLibraryOutPatch:
      return new COutPatchLibrary(mixer);
    default:
      return new CLibraryBase(mixer);
  }
}

}  // namespace

// Creates the 11 libraries in type order, each initialised right after it is created; then the
// library count is 11.
void CMixerMemory::CreateLibraries() {
  for (uint32_t i = 1; i <= LibraryTable[0] && i <= kNumLibraries; ++i) {
    const uint16_t type = LibraryTable[i];
    CLibraryBase* library = NewLibrary(type, *this);
    libraries_[type] = library;
    library->Initialize();
  }
  libraryCount_ = kNumLibraries;
}

// The libraries own nothing outside the pools; each object is deleted in type order.
void CMixerMemory::DeleteLibraries() {
  for (CLibraryBase*& library : libraries_) {
    delete library;
    library = nullptr;
  }
  libraryCount_ = 0;
}

// The scene memory's library parameter of slot 0, marked with the library marks (25).
void CMixerMemory::MarkSceneLibraryParam() {
  if (CLibraryBase* scene = libraries_[kLibraryScene]) scene->SetLibParamDirty(0, kFactoryMarks);
}

// Every slot of every library cleared (all dirty flags), then its undo initialised.
void CMixerMemory::ClearLibrarySlots() {
  for (CLibraryBase* library : libraries_) {
    if (!library) continue;
    for (uint32_t slot = 0; slot < library->GetNumLibrary(); ++slot) {
      library->Clear(static_cast<uint16_t>(slot), kDirtyAll);
    }
    library->InitUndo();
  }
}

// The library parameter of slot 0 of the scene memory and the two patch libraries, marked
// with the library marks (25).
void CMixerMemory::MarkFactoryLibrariesDirty() {
  for (uint16_t type : {kLibraryScene, kLibraryInPatch, kLibraryOutPatch}) {
    if (CLibraryBase* library = libraries_[type]) library->SetLibParamDirty(0, kFactoryMarks);
  }
}

}  // namespace mem
