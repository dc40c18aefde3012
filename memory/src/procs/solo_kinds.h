// The console's four kinds of solo and the operations on a whole kind.
//
// Kinds: 0 input channels, 1 output channels (buses and AUX), 2 all off, 3 input fader-group
// masters, 4 output fader-group masters. Only one kind is active at a time (kSoloInOutLocal).
// Switching from an output kind to an input kind stacks the output solos (kSoloMasterOnBK) so
// that switching back can restore them.
#pragma once

#include <cstdint>

namespace mem {

class CElement;

struct SoloAtrbtTable;
// Stores one channel's solo (elements, record, channel, value, flags); answers the result of the
// first write.
using SoloSetter = int (*)(CElement** elements, const SoloAtrbtTable* record, uint32_t channel,
                           int32_t value, uint32_t flags);

enum SoloKind : uint32_t {
  kSoloKindInputChannel = 0,
  kSoloKindOutputChannel = 1,
  kSoloKindAllOff = 2,
  kSoloKindInputGroup = 3,
  kSoloKindOutputGroup = 4,
};

inline constexpr uint32_t kNoSoloElement = 0xFFFFFFFFu;  // the all-off kind has no element

struct SoloAtrbtTable {
  uint32_t element;  // kNoSoloElement for the all-off kind
  uint32_t onParam;
  uint32_t totalParam;
  uint32_t kind;
  uint8_t input;
  uint8_t output;
  SoloSetter setter;
};

extern const SoloAtrbtTable InputChannelSolo;
extern const SoloAtrbtTable OutputChannelSolo;
extern const SoloAtrbtTable AllOffSolo;
extern const SoloAtrbtTable InputGroupSolo;
extern const SoloAtrbtTable OutputGroupSolo;

// The record of a kind number; any number that is no other kind stands for the input channels.
const SoloAtrbtTable& SoloAtrbtOfKind(int32_t kind);

// --- Setters (all writes are plain proc writes with the caller's flags)
// The channel's own solo, and when that stored, its total solo.
int SetChannelSolo(CElement** elements, const SoloAtrbtTable* record, uint32_t channel,
                   int32_t value, uint32_t flags);
// An input fader-group master's solo, and when that stored, the total solo of every input
// assigned to it.
int SetInGrpSolo(CElement** elements, const SoloAtrbtTable* record, uint32_t group, int32_t value,
                 uint32_t flags);
// An output fader-group master's solo, and when that stored, the total solo of every bus and AUX
// assigned to it.
int SetOutGrpSolo(CElement** elements, const SoloAtrbtTable* record, uint32_t group, int32_t value,
                  uint32_t flags);
// The all-off kind: nothing.
int SetSoloDummy(CElement** elements, const SoloAtrbtTable* record, uint32_t channel, int32_t value,
                 uint32_t flags);

// Every channel of the kind soloed off.
void ClearAllSolo(CElement** elements, const SoloAtrbtTable& record, uint32_t flags);
// The stacked solos of an output kind cleared; nothing for the other kinds.
void ClearSoloStack(CElement** elements, const SoloAtrbtTable& record, uint32_t flags);
// Whether no channel of the element has `param` at 1 (true for kNoSoloElement).
bool SoloIsAllOff(CElement** elements, uint32_t element, uint32_t param);
// Whether an output channel or output group master solo is still stacked.
bool SoloStackHolds(CElement** elements);

// Leaves kind `from` for kind `to`: stacks the output solos when going from an output kind to an
// input kind, clears the solos of `from`, and when entering an output kind from all off with
// `restore`, brings the stacked output solos back; the stack of `to` is then cleared.
void SoloSwitchInOutMode(CElement** elements, const SoloAtrbtTable& from, const SoloAtrbtTable& to,
                         uint32_t flags, bool restore);

}  // namespace mem
