/*
 * Carries out a decoded library function message on the console model and reports what became of
 * it. The automix store is split off first, as its calls take no flags; the other libraries go
 * through their common base with the flags of the model. Some cases change nothing here and return
 * an outcome for the caller to act on. No lock is taken in this code.
 */
#include <memapi/library_functions.h>

#include <memapi/sysex.h>

#include <memory/automix_library.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <algorithm>
#include <array>

namespace memapi {

namespace {

using Outcome = LibraryFunctionOutcome;

// The title bytes of a message as a text ended by 0, whatever their number.
std::array<char, mem::kTitleBufferSize> titleOf(const LibraryFunctionMsg& m) {
  // The array starts zeroed and at most size - 1 bytes are copied, so the last byte stays 0 even
  // for an overlong title.
  std::array<char, mem::kTitleBufferSize> text{};
  std::copy_n(m.title.begin(), std::min(m.title.size(), text.size() - 1), text.begin());
  return text;
}

LibraryFunctionResult done(int code) {
  return {Outcome::kDone, code};
}

LibraryFunctionResult applyToAutomix(const LibraryFunctionMsg& m, mem::CAutomixLibrary& a) {
  switch (m.code) {
    case kFuncRecall:
      return {Outcome::kRecalled, a.Recall(m.index)};
    case kFuncStore:
      // Nothing is stored here; the caller learns from the outcome that a store was asked for.
      return {Outcome::kStore};
    case kFuncTitle:
      return done(a.SetTitle(m.index, titleOf(m).data()));
    case kFuncClear:
      return done(a.Clear(m.index));
    case kFuncProtect:
      return done(a.SetProtect(m.index, m.protect));
    case kFuncReorder:
      if (!m.reorderTarget) return {Outcome::kNoTarget};
      // Reordering goes by rawIndex, whereas the other functions address their slot by index.
      return done(a.SwapLibrary(m.rawIndex, *m.reorderTarget, 1));
    default:
      return {Outcome::kRefused};
  }
}

}  // namespace

LibraryFunctionResult applyLibraryFunction(const LibraryFunctionMsg& m,
                                           const LibraryFunctionModel& model) {
  if (!model.memory) return {Outcome::kRefused};
  if (m.lib == kLibAutomix)
    return model.automix ? applyToAutomix(m, *model.automix)
                         : LibraryFunctionResult{Outcome::kRefused};
  mem::CLibraryBase* lib = model.memory->GetLibrary(static_cast<uint32_t>(m.lib));
  if (!lib) return {Outcome::kRefused};
  // Stays null for every library but the scene memory, which is how patch links come to be refused
  // and a reorder to end in kNoTarget for the others.
  mem::CSceneMemory* scene = m.lib == kLibScene ? model.memory->GetSceneMemory() : nullptr;
  const uint32_t flags = model.flags;
  switch (m.code) {
    case kFuncRecall:
      return {Outcome::kRecalled, lib->Recall(m.moduleKind, m.number, m.index, flags)};
    case kFuncStore:
      // A group store is handed back to the caller undone; a single store is carried out at once.
      if (m.groupStore) return {Outcome::kStore};
      return done(lib->Store(m.moduleKind, m.number, m.index, flags));
    case kFuncTitle:
      return done(lib->SetTitle(m.index, titleOf(m).data(), flags));
    case kFuncClear:
      return done(lib->Clear(m.index, flags));
    case kFuncProtect:
      return done(lib->SetProtect(m.index, m.protect, flags));
    case kFuncPatchLinks: {
      if (!scene) return {Outcome::kRefused};
      // Input link first: if it fails, its code is returned and the output link is left as it was.
      // If the output link fails, the input link has already been set.
      const int in = scene->SetInPatch(m.index, m.inPatch, flags);
      return done(in != mem::kOk ? in : scene->SetOutPatch(m.index, m.outPatch, flags));
    }
    case kFuncReorder:
      // The editor sends the slot alone and then the new index table; a target comes from
      // another console's surface.
      if (!scene || !m.reorderTarget) return {Outcome::kNoTarget};
      return done(scene->SortScene(m.rawIndex, *m.reorderTarget, flags));
    default:
      return {Outcome::kRefused};
  }
}

}  // namespace memapi
