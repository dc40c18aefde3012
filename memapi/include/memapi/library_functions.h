// A library function message applied to a console memory model: the one switch both ends of the
// cable run, the editor's receiver and the simulated console.
//
// Every function runs here but a store the caller makes its own way: the automix store's stores
// and a group store (the editor fetches the slot from the console afterwards; the simulated
// console packs its own current automix data). Plain C++, no Qt; the caller holds whatever lock
// guards the model.
#pragma once

#include <memapi/sysex_parse.h>

#include <cstdint>

namespace mem {
class CAutomixLibrary;
class CMixerMemory;
}  // namespace mem

namespace memapi {

// The model a function applies to.
struct LibraryFunctionModel {
  mem::CMixerMemory* memory;      // its libraries and its scene memory
  mem::CAutomixLibrary* automix;  // the automix store (library kLibAutomix); null: none
  uint32_t flags;                 // the apply flags of the library operations
};

enum class LibraryFunctionOutcome {
  kDone,      // the function ran; code is its result
  kRecalled,  // a recall ran; code is its result
  kStore,     // a store the caller makes: the automix store's, or a group store
  kNoTarget,  // a reorder without its target, or outside the scene memory: nothing changed
  kRefused,   // no such library or function, or patch links outside the scene memory
};

struct LibraryFunctionResult {
  LibraryFunctionOutcome outcome;
  int code = 0;  // the model's result code of kDone and kRecalled
};

LibraryFunctionResult applyLibraryFunction(const LibraryFunctionMsg& message,
                                           const LibraryFunctionModel& model);

}  // namespace memapi
