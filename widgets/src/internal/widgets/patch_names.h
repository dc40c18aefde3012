// The names of patch values, for the questions that guard a patch change: which source a value
// of an output, input or effect-input patch stands for, and which source is patched to an
// insert-out or effect-out destination. Every name is one of the console's fixed texts; a value
// that names nothing is "NONE", a destination that names nothing has no source (0).
#pragma once

#include <QString>

#include <array>

class TMemAPIBasic;

// One entry of the effect port table: an effect unit and one of its inputs (counted from 0).
struct TEffectPort {
  int unit;
  int port;
};
// The ports behind the effect values of the patches: units 0 and 1 with ports 0-7, units 2 to 7
// with ports 0 and 1.
inline constexpr int kEffectPorts = 28;
extern const std::array<TEffectPort, kEffectPorts> effectPortTable;

// The name of a source of a slot, omni or digital two-track output ("BUS3", "Ins_Out CH12",
// "SURR LS" …).
QString charSlotOmniOutPatch(int source);
// The name of a source of an input patch ("AD5", "SLOT2-IN3", "FX1-OUT2", "2TRD1-L" …).
QString charInputPatch(int source);
// The name of a source of an effect input ("AUX4", "Ins_Out MATRIX2-R", "FX3-1" …).
QString charEffectInPatch(int source);
// The name of a strip in a patch question ("CH1", "AUX3", "BUS8", "STEREO-L"; "Illegal" for
// any other server channel).
QString patchChannelName(int channel);

// The source patched to an insert-out destination (slot, omni and two-track outputs, effect
// inputs) or to an effect-out destination (input and insert-input patches, effect inputs), read
// from the model; its name goes to text. 0, text untouched, for destination 0 and for values
// that name no destination.
int checkInsOutPatch(int destination, const TMemAPIBasic& api, QString& text);
// The insert-out destination, as checkInsOutPatch numbers it, of a value of the insert-out
// selector's menu, which numbers the same destinations its own way (1-8 the outputs of slot 2,
// 9-24 those of slot 1, 25-28 omni, 29-30 two-track, then the effect inputs two per unit); 0 for
// 0 and for a value that names no destination.
int insertOutMenuDestination(int menuValue);
int checkFxOutPatch(int destination, const TMemAPIBasic& api, QString& text);
