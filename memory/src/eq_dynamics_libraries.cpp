/*
 * Sets up the EQ, compressor and gate libraries on top of CSectionLibrary. Each constructor fills
 * a Geometry and hands it over with SetGeometry, and Initialize then opens the collection on a
 * version table. EQ and compressor share CModuleSectionLibrary, which picks a version table and an
 * element by module number; the gate has a single table and derives from CSectionLibrary directly.
 * Targets are checked against the channel count of the element concerned, and recalls are reported
 * to the automix under an id offset by the module.
 */
#include <memory/eq_dynamics_libraries.h>

#include <memory/element_ids.h>
#include <memory/library_tables.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

namespace mem {
namespace {

constexpr uint16_t kSectionVersion = 0;

using ModuleTable = CModuleSectionLibrary::ModuleTable;

// Indexed by module number, so the row order matters. The array reaches the base class as a bare
// pointer, which is why module is checked against kNumLibraryModules before a row is read.
const ModuleTable kEQTables[kNumLibraryModules] = {
    {&EQChVerTable, kInputEQ},      {&EQBusVerTable, kBusEQ},   {&EQAUXVerTable, kAUXEQ},
    {&EQMatrixVerTable, kMatrixEQ}, {&EQStVerTable, kStereoEQ},
};
const ModuleTable kCompTables[kNumLibraryModules] = {
    {&CompChVerTable, kInputComp},  {&CompBusVerTable, kBusComp},
    {&CompAUXVerTable, kAUXComp},   {&CompMatrixVerTable, kMatrixComp},
    {&CompStVerTable, kStereoComp},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sections with a table per module

CModuleSectionLibrary::CModuleSectionLibrary(CMixerMemory& mixer, const ModuleTable* tables,
                                             uint32_t automixParam)
    : CSectionLibrary(mixer), tables_(tables), automixParam_(automixParam) {
  ++sNumAllocatedForClass;
}

CModuleSectionLibrary::~CModuleSectionLibrary() {
  --sNumAllocatedForClass;
}

// A module counts as having a table only if its first version entry points to one; the version
// count is tested first so that an empty list is not read.
bool CModuleSectionLibrary::HasTable(uint16_t module) const {
  if (module >= kNumLibraryModules) return false;
  const VersionTable& t = *tables_[module].table;
  return t.numVersions > 0 && t.versions[0].table != nullptr;
}

int CModuleSectionLibrary::CheckTarget(uint16_t module, uint16_t channel) {
  if (!HasTable(module)) return kOutOfRange;
  return channel < ChannelsOf(tables_[module].element) ? kOk : kOutOfRange;
}

// On kOutOfRange the version table selected before stays in force.
int CModuleSectionLibrary::SwitchElementTable(uint16_t module) {
  if (!HasTable(module)) return kOutOfRange;
  SetVersionTable(tables_[module].table);
  return kOk;
}

// Slots are read through the input module's table, so an element of another module is first
// replaced by its input counterpart: kStereoEQ is looked up as kInputEQ. An element not in the
// rows passes unchanged. The input table remains selected afterwards.
int CModuleSectionLibrary::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                           uint32_t chIndex, int32_t& value) {
  SwitchElementTable(kModuleInput);
  uint32_t read = element;
  for (uint16_t module = 0; module < kNumLibraryModules; ++module) {
    if (tables_[module].element == element) read = tables_[kModuleInput].element;
  }
  return CSectionLibrary::ExtractIndParam(slot, read, param, chIndex, value);
}

void CModuleSectionLibrary::AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) {
  if (module >= kNumLibraryModules) return;
  NotifyAutomix(kAutomixInputLib + module, channel, automixParam_, slot);
}

// ---------------------------------------------------------------------------------------------
// EQ

CEQLibrary::CEQLibrary(CMixerMemory& mixer)
    : CModuleSectionLibrary(mixer, kEQTables, kAutomixEQLibLast) {
  Geometry g;
  g.slots = 201;
  g.presets = kEQLibPresets;
  g.presetTable = EQDefault.data();
  g.keyElement = kInputEQ;
  // The preset constant sets both the preset count and the end of the read-only range, so changing
  // it moves both.
  g.readOnlyFirst = 0;
  g.readOnlyLast = kEQLibPresets;
  g.numberOfSlot1 = 1;
  g.memoryElement = kBackupMemoryEQLibrary;
  g.titleElement = kBackupEQLibraryTitle;
  SetGeometry(g);
  ++sNumAllocatedForClass;
}

CEQLibrary::~CEQLibrary() {
  --sNumAllocatedForClass;
}

int CEQLibrary::Initialize() {
  // Starts on the input channel table, the same one as in the first row of kEQTables.
  return InitializeCollection(EQChVerTable, kSectionVersion, kSectionVersion, 0);
}

// ---------------------------------------------------------------------------------------------
// Compressor

CCompLibrary::CCompLibrary(CMixerMemory& mixer)
    : CModuleSectionLibrary(mixer, kCompTables, kAutomixCoLibLast) {
  Geometry g;
  g.slots = 129;
  g.presets = kCompLibPresets;
  g.presetTable = CompDefault.data();
  g.keyElement = kInputComp;
  g.readOnlyFirst = 0;
  g.readOnlyLast = kCompLibPresets;
  g.numberOfSlot1 = 1;
  g.memoryElement = kBackupMemoryCoLibrary;
  g.titleElement = kBackupCoLibraryTitle;
  SetGeometry(g);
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
  Geometry g;
  g.slots = 129;
  g.presets = kGateLibPresets;
  g.presetTable = GateDefault.data();
  g.keyElement = kInputGate;
  g.readOnlyFirst = 0;
  g.readOnlyLast = kGateLibPresets;
  g.numberOfSlot1 = 1;
  g.memoryElement = kBackupMemoryGtLibrary;
  g.titleElement = kBackupGtLibraryTitle;
  SetGeometry(g);
  ++sNumAllocatedForClass;
}

CGateLibrary::~CGateLibrary() {
  --sNumAllocatedForClass;
}

int CGateLibrary::Initialize() {
  return InitializeCollection(GateVerTable, kSectionVersion, kSectionVersion, 0);
}

// The module is ignored: with one gate element, only the channel decides.
int CGateLibrary::CheckTarget(uint16_t /*module*/, uint16_t channel) {
  return channel < ChannelsOf(kInputGate) ? kOk : kOutOfRange;
}

void CGateLibrary::AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) {
  // The module still needs its bound here, because it is added to the automix id.
  if (module >= kNumLibraryModules) return;
  NotifyAutomix(kAutomixInputLib + module, channel, kAutomixGtLibLast, slot);
}

}  // namespace mem
