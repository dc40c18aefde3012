#include "procs/procs_patch.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/mem_hooks.h"
#include "procs/patch_codes.h"
#include "procs/proc_access.h"

namespace mem {
namespace {

using proc::Read;
using proc::Recalling;
using proc::Store;

constexpr uint32_t kNumInputChannels = 40;
// With this preference on, giving an input a direct out also routes the input to it.
constexpr uint32_t kDirectOutRoutingPreference = 20;
constexpr uint32_t kShortNameLength = 4;
constexpr uint32_t kLongNameLength = 16;
constexpr uint32_t kNameShortFirst = 0;
constexpr uint32_t kNameLongFirst = 4;
constexpr int32_t kSpace = 32;

// The cascade inputs in the order they are searched.
constexpr uint32_t kCascadeInputs[] = {kBusCascadeInput, kAUXCascadeInput, kStereoCascadeInput,
                                       kSoloCascadeInput};
// The input patches that a cascade input competes with for a physical source.
constexpr uint32_t kInputPatches[] = {kChannelInput, kChannelInsertInput, kBusInsertInput,
                                      kAUXInsertInput, kStereoInsertInput};

uint32_t Channels(CElement** elements, uint32_t element) {
  return elements[element]->GetNumChannels();
}

bool DirectOutRoutesInput(CElement** elements) {
  return Read(elements, kSetupPreference, kDirectOutRoutingPreference, kPreference) != 0;
}

void SetDirectRouting(CElement** elements, uint32_t input, int32_t on, uint32_t flags) {
  Store(elements, kInputRouting, input, kRoutingDirect, on, flags);
}

// The output patch of an output port took a direct-out source: the input whose direct out was
// that port loses it (and its direct routing when direct outs route inputs).
bool OutputPortProc(CElement** elements, ElementParams* params, uint32_t flags, int32_t first,
                    int32_t last) {
  if (!DataLimitProc(elements, params, flags)) return false;
  const int32_t code = *params->value;
  if (code < first || code > last) return true;
  // An output the element does not have is no port: its number could wrap onto a real one.
  const CElement* output = elements[*params->element];
  if (*params->channel >= output->GetNumChannels() || *params->param >= output->GetNumParams()) {
    return true;
  }
  const int32_t port = DirectOutPortOf(*params->element, *params->channel, *params->param);
  for (uint32_t c = 0; c < Channels(elements, kDirectOut); ++c) {
    if (Read(elements, kDirectOut, c, kDirectOutIndex) != port) continue;
    Store(elements, kDirectOut, c, kDirectOutIndex, 0, flags);
    if (DirectOutRoutesInput(elements)) SetDirectRouting(elements, c, 0, flags);
    break;
  }
  return true;
}

// Keeps the short name (parameters 0-3) and the first characters of the long name (4-19) of a
// channel, module or port in step while the element's auto-copy switch is on.
bool ShortLongNameCopy(CElement** elements, ElementParams* params, uint32_t autoCopySwitch,
                       uint32_t element, uint32_t shortFirst, uint32_t longFirst, uint32_t flags) {
  const uint32_t p = *params->param, c = *params->channel;
  const int32_t v = *params->value;
  if (p < shortFirst || p >= longFirst + kShortNameLength) return true;
  if (Recalling(elements, params)) return true;
  if (Read(elements, kSetupNameAutoCopy, 0, autoCopySwitch) != 1) return true;
  if (p >= longFirst) {
    // One of the first four long-name characters: the short name becomes those four.
    for (uint32_t i = 0; i < kShortNameLength; ++i) {
      const uint32_t from = longFirst + i;
      Store(elements, element, c, shortFirst + i, from == p ? v : Read(elements, element, c, from),
            flags);
    }
  } else if (p < shortFirst + kShortNameLength) {
    // A short-name character: the long name becomes the short name padded with spaces.
    for (uint32_t i = 0; i < kShortNameLength; ++i) {
      const uint32_t from = shortFirst + i;
      Store(elements, element, c, longFirst + i, from == p ? v : Read(elements, element, c, from),
            flags);
    }
    for (uint32_t i = kShortNameLength; i < kLongNameLength; ++i) {
      Store(elements, element, c, longFirst + i, kSpace, flags);
    }
  }
  return true;
}

bool NameCopy(CElement** elements, ElementParams* params, uint32_t autoCopySwitch, uint32_t flags) {
  return ShortLongNameCopy(elements, params, autoCopySwitch, *params->element, kNameShortFirst,
                           kNameLongFirst, flags);
}

}  // namespace

bool DataLimitProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  const uint32_t element = *params->element, param = *params->param;
  const int32_t code = *params->value;
  if (!PatchCodeAllowed(element, param, code)) return false;
  if (element == kEffectInput) {
    return mem_FxInPatchValidity(param, code) != 0;
  }
  return true;
}

bool InputPatchProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (!DataLimitProc(elements, params, flags)) return false;
  const int32_t code = *params->value;
  if (code == 0) return true;
  // A physical source that feeds a cascade input cannot feed a channel as well.
  const int32_t cascade = InputPatchToCascadeCode(code);
  if (cascade == 0) return true;
  for (uint32_t element : kCascadeInputs) {
    for (uint32_t c = 0; c < Channels(elements, element); ++c) {
      if (Read(elements, element, c, 0) == cascade) return false;
    }
  }
  return true;
}

bool CascadeInProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (!DataLimitProc(elements, params, flags)) return false;
  const int32_t code = *params->value;
  if (code == 0) return true;
  // A source moves from one cascade input to another...
  for (uint32_t element : kCascadeInputs) {
    for (uint32_t c = 0; c < Channels(elements, element); ++c) {
      if (element == *params->element && c == *params->channel) continue;
      if (Read(elements, element, c, 0) == code) {
        Store(elements, element, c, 0, 0, flags);
        return true;
      }
    }
  }
  // ...or is taken away from the channels it fed.
  const int32_t input = CascadeToInputPatchCode(code);
  if (input == 0) return true;
  for (uint32_t element : kInputPatches) {
    for (uint32_t c = 0; c < Channels(elements, element); ++c) {
      if (Read(elements, element, c, 0) == input) Store(elements, element, c, 0, 0, flags);
    }
  }
  return true;
}

bool DirectOutProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (!DataLimitProc(elements, params, flags)) return false;
  const uint32_t c = *params->channel;
  const int32_t port = *params->value;
  DirectOutPort output;
  if (OutputPatchOfDirectOut(port, &output)) {
    const int32_t source = Read(elements, output.element, output.channel, output.param);
    if (source >= output.sourceFirst && source <= output.sourceLast) return false;
  }
  const bool autoRouting = !Recalling(elements, params) && DirectOutRoutesInput(elements);
  if (port == 0) {
    if (autoRouting) SetDirectRouting(elements, c, 0, flags);
    return true;
  }
  // A port takes the direct out of one input only.
  for (uint32_t other = 0; other < kNumInputChannels; ++other) {
    if (other == c || Read(elements, kDirectOut, other, kDirectOutIndex) != port) continue;
    Store(elements, kDirectOut, other, kDirectOutIndex, 0, flags);
    if (autoRouting) SetDirectRouting(elements, other, 0, flags);
    break;
  }
  if (autoRouting && Read(elements, kDirectOut, c, kDirectOutIndex) == 0) {
    SetDirectRouting(elements, c, 1, flags);
  }
  return true;
}

bool SlotOutProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutputPortProc(elements, params, flags, kDirectOutSourceFirst, kDirectOutSourceLast);
}

bool OmniOutProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutputPortProc(elements, params, flags, kDirectOutSourceFirst, kDirectOutSourceLast);
}

bool D2TrOutProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutputPortProc(elements, params, flags, kD2TrDirectOutSourceFirst,
                        kD2TrDirectOutSourceLast);
}

// kGEQInsertion has no channels in this console; its proc never runs.
bool GEQInsertProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return false;
}

bool ChNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameInputAutoCopy, flags);
}

bool StereoInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameInputAutoCopy, flags);
}

bool BusNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameOutputAutoCopy, flags);
}

bool AUXNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameOutputAutoCopy, flags);
}

// kMatrixModuleName has no channels in this console; its proc never runs.
bool MatrixNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameOutputAutoCopy, flags);
}

bool StereoNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kChNameOutputAutoCopy, flags);
}

bool ADNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameInputAutoCopy, flags);
}

bool SlotInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameInputAutoCopy, flags);
}

bool D2TrInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameInputAutoCopy, flags);
}

// kSetupPortNameA2Tr has no channels in this console; its proc never runs.
bool A2TrNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameInputAutoCopy, flags);
}

bool SlotOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameOutputAutoCopy, flags);
}

bool OmniOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameOutputAutoCopy, flags);
}

bool D2TrOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return NameCopy(elements, params, kNameOutputAutoCopy, flags);
}

}  // namespace mem
