/*
 * Defines the EQ, compressor and gate libraries on one common geometry. EQ and compressor share
 * CModuleSectionLibrary, where a row per module pairs a version table with an element: CheckTarget
 * tests module and channel against that row, and SwitchElementTable makes its version table the
 * current one. The gate library works with the input gate element alone and needs no switching.
 * After a recall, each reports the slot to automix under the module's own element.
 */
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "libraries/library_tables.h"

namespace mem {
namespace {

constexpr uint16_t kSectionVersion = 0;

using ModuleTable = CModuleSectionLibrary::ModuleTable;

// Indexed by module number, so the rows must keep the order of the module constants, with the
// input row at kModuleInput.
const ModuleTable kEQTables[kNumLibraryModules] = {
    {&EQChVerTable, kInputEQ},      {&EQBusVerTable, kBusEQ},   {&EQAUXVerTable, kAUXEQ},
    {&EQMatrixVerTable, kMatrixEQ}, {&EQStVerTable, kStereoEQ},
};
const ModuleTable kCompTables[kNumLibraryModules] = {
    {&CompChVerTable, kInputComp},  {&CompBusVerTable, kBusComp},
    {&CompAUXVerTable, kAUXComp},   {&CompMatrixVerTable, kMatrixComp},
    {&CompStVerTable, kStereoComp},
};

// The three libraries' common form: the presets follow the undo slot and are read-only with it,
// and slot n shows as number n.
CLibraryBase::Geometry SectionGeometry(uint32_t slots, uint32_t presets, const uint8_t* presetTable,
                                       uint16_t keyElement, uint32_t memoryElement,
                                       uint32_t titleElement) {
  CLibraryBase::Geometry g;
  g.slots = slots;
  g.presets = presets;
  g.presetTable = presetTable;
  g.keyElement = keyElement;
  g.readOnlyFirst = 0;
  // The last read-only slot itself: with 40 presets, slots 0 to 40 are protected and 41 is the
  // first that can be written.
  g.readOnlyLast = static_cast<uint16_t>(presets);
  g.numberOfSlot1 = 1;
  g.memoryElement = memoryElement;
  g.titleElement = titleElement;
  return g;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sections with a table per module

CModuleSectionLibrary::CModuleSectionLibrary(CMixerMemory& mixer, const ModuleTable* tables,
                                             uint32_t automixParam)
    : CSectionLibrary(mixer), tables_(tables), automixParam_(automixParam) {
  // The row array is held by pointer, not copied, so it must outlive the library; the constant
  // arrays above do.
  ++sNumAllocatedForClass;
}

CModuleSectionLibrary::~CModuleSectionLibrary() {
  --sNumAllocatedForClass;
}

// Guards every use of a row by module number: the bound is tested before the row is read, and a
// version table with no versions or no first layout counts as absent.
bool CModuleSectionLibrary::HasTable(uint16_t module) const {
  if (module >= kNumLibraryModules) return false;
  const VersionTable& t = *tables_[module].table;
  return t.numVersions > 0 && t.versions[0].table != nullptr;
}

int CModuleSectionLibrary::CheckTarget(uint16_t module, uint16_t channel) {
  if (!HasTable(module)) return kOutOfRange;
  // The limit is the channel count of the module's own element, so the same channel number may
  // pass for one module and fail for another.
  return channel < ChannelsOf(tables_[module].element) ? kOk : kOutOfRange;
}

// The chosen table stays current until the next switch; an unusable module leaves the previous one
// in place.
int CModuleSectionLibrary::SwitchElementTable(uint16_t module) {
  if (!HasTable(module)) return kOutOfRange;
  SetVersionTable(tables_[module].table);
  return kOk;
}

int CModuleSectionLibrary::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                           uint32_t chIndex, int32_t& value) {
  // Values are read through the input layout, so the input table stays current afterwards; work on
  // another module has to switch again.
  SwitchElementTable(kModuleInput);
  uint32_t read = element;
  for (uint16_t module = 0; module < kNumLibraryModules; ++module) {
    // The input layout names only the input element, so another module's element is translated to
    // it: kBusEQ is read as kInputEQ. An element in no row goes through unchanged.
    if (tables_[module].element == element) read = tables_[kModuleInput].element;
  }
  return CSectionLibrary::ExtractIndParam(slot, read, param, chIndex, value);
}

void CModuleSectionLibrary::AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) {
  if (module >= kNumLibraryModules) return;
  // The automix elements must follow kAutomixInputLib in module order, as the module number is
  // added to it. automixParam_ tells EQ recalls from compressor recalls.
  NotifyAutomix(kAutomixInputLib + module, channel, automixParam_, slot);
}

// ---------------------------------------------------------------------------------------------
// EQ

CEQLibrary::CEQLibrary(CMixerMemory& mixer)
    : CModuleSectionLibrary(mixer, kEQTables, kAutomixEQLibLast) {
  // The key element is the input one, the same that ExtractIndParam translates the other modules
  // to.
  SetGeometry(SectionGeometry(201, kEQLibPresets, EQDefault.data(), kInputEQ,
                              kBackupMemoryEQLibrary, kBackupEQLibraryTitle));
  ++sNumAllocatedForClass;
}

CEQLibrary::~CEQLibrary() {
  --sNumAllocatedForClass;
}

int CEQLibrary::Initialize() {
  // Starts on the input table; the other modules' tables come in through SwitchElementTable.
  return InitializeCollection(EQChVerTable, kSectionVersion, kSectionVersion, 0);
}

// ---------------------------------------------------------------------------------------------
// Compressor

CCompLibrary::CCompLibrary(CMixerMemory& mixer)
    : CModuleSectionLibrary(mixer, kCompTables, kAutomixCoLibLast) {
  SetGeometry(SectionGeometry(129, kCompLibPresets, CompDefault.data(), kInputComp,
                              kBackupMemoryCoLibrary, kBackupCoLibraryTitle));
  ++sNumAllocatedForClass;
}

CCompLibrary::~CCompLibrary() {
  --sNumAllocatedForClass;
}

int CCompLibrary::Initialize() {
  return InitializeCollection(CompChVerTable, kSectionVersion, kSectionVersion, 0);
}

// ---------------------------------------------------------------------------------------------
// Gate

CGateLibrary::CGateLibrary(CMixerMemory& mixer) : CSectionLibrary(mixer) {
  SetGeometry(SectionGeometry(129, kGateLibPresets, GateDefault.data(), kInputGate,
                              kBackupMemoryGtLibrary, kBackupGtLibraryTitle));
  ++sNumAllocatedForClass;
}

CGateLibrary::~CGateLibrary() {
  --sNumAllocatedForClass;
}

int CGateLibrary::Initialize() {
  return InitializeCollection(GateVerTable, kSectionVersion, kSectionVersion, 0);
}

int CGateLibrary::CheckTarget(uint16_t /*module*/, uint16_t channel) {
  // The module is ignored here: the input gate's channel count is the only limit.
  return channel < ChannelsOf(kInputGate) ? kOk : kOutOfRange;
}

void CGateLibrary::AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) {
  // Keeps the sum below within the automix elements of the library modules; any other module is
  // silently dropped.
  if (module >= kNumLibraryModules) return;
  NotifyAutomix(kAutomixInputLib + module, channel, kAutomixGtLibLast, slot);
}

}  // namespace mem
