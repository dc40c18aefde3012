/*
 * Decides, value by value, whether a scene recall or a global paste may write a parameter. Each
 * filter finds the parameter's row through an index by element, then asks TableElementIsSelected
 * with its own set of selection elements. The recall filter also looks at the paired channel and
 * may write a group assignment into the elements itself, so it is not a pure query. Settings whose
 * element is absent read as 0, which means off or not selected.
 */
#include "scenes/recall_safe.h"

#include <array>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/param_ids.h>

namespace mem {
namespace {

// Setup preference channel 43: the global recall-safe settings decide instead of the scene's.
constexpr uint32_t kPrefGlobalRecallSafe = 43;

// An element number beyond the table and an empty entry both read as 0, so callers need no check
// of their own.
int32_t Read(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  const CElement* e = element < kNumElementDesc ? elements[element] : nullptr;
  return e ? e->GetIndParam(channel, param) : 0;
}

bool Paired(CElement** elements, uint32_t channel) {
  return Read(elements, kInputPair, channel, kPair) != 0;
}

bool PairedOrLinked(CElement** elements, uint32_t pairElement, uint32_t linkElement,
                    uint32_t linkParam, uint32_t channel) {
  // Only the value 1 counts here, for the pair and for the link, while Paired takes any nonzero
  // value.
  return Read(elements, pairElement, channel, kPair) == 1 ||
         Read(elements, linkElement, channel, linkParam) == 1;
}

// The rows of each element, in table order.
const std::array<std::vector<uint8_t>, kNumElementDesc>& RowsByElement() {
  static const auto rows = [] {
    std::array<std::vector<uint8_t>, kNumElementDesc> byElement;
    for (uint32_t i = 0; i < kNumClassifiedScenePrm; ++i) {
      const uint16_t element = classifiedScenePrmTable[i].element;
      // The row index is kept in one byte, which holds the present 161 rows; a table of more than
      // 256 rows needs a wider type here and in the lookup.
      if (element < kNumElementDesc) byElement[element].push_back(static_cast<uint8_t>(i));
    }
    return byElement;
  }();
  return rows;
}

uint32_t MappedChannel(const ParamClassificationTable& row, uint32_t channel) {
  // The high four bits choose the mapping. With kMapHalf, channels 4 and 5 both read channel 2 of
  // the class element, so one setting serves two channels.
  switch (row.classInfo >> 4) {
    case kMapFirst:
      return 0;
    case kMapHalf:
      return channel / 2;
    default:
      return channel;
  }
}

bool IsGroupRow(uint32_t element) {
  return element == kInputGroup || element == kBusOutGroup || element == kAUXOutGroup;
}

// The channel count a row's channels are counted in; the dynamics-group assignments of the
// inputs exist only where the inputs have a compressor.
uint32_t RowChannels(CElement** elements, const ParamClassificationTable& row) {
  const uint32_t element =
      row.element == kInputGroup && row.firstParam == 16 ? uint32_t{kInputComp} : row.element;
  const CElement* e = element < kNumElementDesc ? elements[element] : nullptr;
  return e ? e->GetNumChannels() : 0;
}

}  // namespace

bool checkPairDefault(CElement** /*elements*/, uint32_t /*channel*/) {
  return false;
}
bool checkPairInput(CElement** elements, uint32_t channel) {
  return Paired(elements, channel);
}
bool checkPairInputGate(CElement** elements, uint32_t channel) {
  return PairedOrLinked(elements, kInputPair, kInputGate, kGateLink, channel);
}
bool checkPairInputComp(CElement** elements, uint32_t channel) {
  return PairedOrLinked(elements, kInputPair, kInputComp, kCompLink, channel);
}
bool checkPairInputSurr(CElement** elements, uint32_t channel) {
  return PairedOrLinked(elements, kInputPair, kInputSurround, kSurroundLink, channel);
}
bool checkPairBus(CElement** elements, uint32_t channel) {
  return Read(elements, kBusPair, channel, kPair) != 0;
}
bool checkPairBusComp(CElement** elements, uint32_t channel) {
  return PairedOrLinked(elements, kBusPair, kBusComp, kCompLink, channel);
}
bool checkPairAUX(CElement** elements, uint32_t channel) {
  return Read(elements, kAUXPair, channel, kPair) != 0;
}
bool checkPairAUXComp(CElement** elements, uint32_t channel) {
  return PairedOrLinked(elements, kAUXPair, kAUXComp, kCompLink, channel);
}

const ParamClassificationTable* mem_FindParamClassification(uint32_t element, uint32_t param) {
  if (element >= kNumElementDesc) return nullptr;
  // Rows are tried in table order, so the first one would win if two ranges of an element
  // overlapped.
  for (uint8_t i : RowsByElement()[element]) {
    const ParamClassificationTable& row = classifiedScenePrmTable[i];
    if (param >= row.firstParam && param <= row.lastParam) return &row;
  }
  return nullptr;
}

bool TableElementIsSelected(CElement** elements, const TargetSelectParam& set,
                            const ParamClassificationTable& row, uint32_t channel) {
  // A selection byte of 0 goes straight to the class test. With 0x24 the row follows the mode and
  // has part 4: a nonzero mode skips the mask, while mode 0 requires bit 3 of it. A row with a
  // part but without kSelFollowsMode is always held to the mask.
  if (row.selection != 0) {
    const bool followsMode = (row.selection & kSelFollowsMode) != 0;
    const bool allParts = followsMode && Read(elements, set.modeElement, 0, set.modeParam) != 0;
    if (!allParts) {
      const uint32_t part = row.selection & kSelIndBitMask;
      if (part == kPartNone) return false;
      const auto mask = static_cast<uint32_t>(Read(elements, set.maskElement, 0, set.maskParam));
      if (((mask >> (part - 1)) & 1) == 0) return false;
    }
  }
  // The class nibble can hold 0 to 15 but the array has 14 entries, so a row's class must stay
  // below kNumSceneParamClasses.
  const uint16_t classElement = set.classElements[row.classInfo & kClassMask];
  return Read(elements, classElement, MappedChannel(row, channel), set.classParam) != 0;
}

int mem_SceneRecallSafe(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                        int32_t /*value*/, uint32_t flags) {
  const TargetSelectParam& set =
      Read(elements, kSetupPreference, kPrefGlobalRecallSafe, kPreference) != 0
          ? globalRecallSafeTargetSelectPrm
          : sceneRecallSafeTargetSelectPrm;
  if (Read(elements, set.modeElement, 0, kRecallSafeEnable) == 0) return 1;
  const ParamClassificationTable* row = mem_FindParamClassification(element, param);
  if (!row) return 1;
  const bool paired = row->pairCheck && row->pairCheck(elements, channel);
  // Flipping the lowest bit gives the partner from either side: 6 gives 7 and 7 gives 6.
  const uint32_t neighbour = channel ^ 1u;
  // A row was found, so the element number is known to be within the table; the entry itself may
  // still be null.
  CElement* e = elements[element];
  if (TableElementIsSelected(elements, set, *row, channel)) {
    // A safe channel keeps its value; a group assignment is kept equal across the pair.
    if (paired && IsGroupRow(element) && e) {
      e->SetIndParam(neighbour, param, e->GetIndParam(channel, param), flags);
    }
    return 0;
  }
  // Reached only when this channel is not selected, so if both sides are selected each one's own
  // value is pushed to the other by the branch above.
  if (paired && TableElementIsSelected(elements, set, *row, neighbour)) {
    if (IsGroupRow(element) && e) {
      e->SetIndParam(channel, param, e->GetIndParam(neighbour, param), flags);
    }
    return 0;
  }
  return 1;
}

int mem_GlobalPasteFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                          int32_t /*value*/, uint32_t /*flags*/) {
  // Pairing plays no part here: each channel is judged by its own selection alone.
  const ParamClassificationTable* row = mem_FindParamClassification(element, param);
  if (!row) return 0;
  return TableElementIsSelected(elements, globalCopyPasteTargetSelectParam, *row, channel) ? 1 : 0;
}

bool mem_CheckPasteSettingValidity(CElement** elements) {
  for (const ParamClassificationTable& row : classifiedScenePrmTable) {
    // A row whose element is absent counts 0 channels and cannot make the settings valid.
    const uint32_t channels = RowChannels(elements, row);
    for (uint32_t channel = 0; channel < channels; ++channel) {
      if (TableElementIsSelected(elements, globalCopyPasteTargetSelectParam, row, channel)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace mem
