// The console's factory state where it differs from the defaults of the parameter records:
// preferences, port names, user-defined key banks, remote-layer banks, MIDI program and control
// change tables, surround bus assignment, library undo titles and the operation lock code.
//
// Every function acts on the element array of the mixer memory, indexed by global element
// number, and writes with all dirty flags (8191). "Set" writes mark nothing; the key banks, the
// remote-layer banks and the MIDI tables are written and marked dirty where they change. Writes
// to channels that an element does not have on this console are refused by the element and
// change nothing. The power-on reset runs these with the element procs off.
#pragma once

#include <cstdint>

namespace mem {

class CElement;

// --- Run at the end of every power-on reset
// kStereoToMatrixPan parameters 0-3: channel 0 its minimum, channel 1 its maximum.
void setDefault_StereoToMatrixPan(CElement** elements);
// kRemote's target := 2.
void setDefault_RemoteTarget(CElement** elements);
// Every factory value below in its fixed order, the scene-edited mark cleared last (each write
// of a scene value raises it). Answers the result of that last write.
int mem_SetDefault(CElement** elements);

// --- The steps of mem_SetDefault
void setDefault_Preference(CElement** elements);
void setDefault_InPortName(CElement** elements);
void setDefault_OutPortName(CElement** elements);
// Remote-layer bank 0-3: title, channel names, message templates, switch latch.
void setDefault_RemoteUDEFBank(CElement** elements, uint32_t bank);
void setDefault_UndoTitle(CElement** elements);
// User-defined key bank 0-7: title, key functions and key values.
void setDefault_SetupUserDefine(CElement** elements, uint32_t bank);
void setDefault_StereoOut(CElement** elements);
void setDefault_SetupEncoderFunc(CElement** elements);
void setDefault_SetupRemote(CElement** elements);
void setDefault_CursorPosition(CElement** elements);
// The code of the mixer memory's operation lock setting.
void setDefault_OpeLockPassword(CElement** elements);
void setDefault_SurrBusSetup(CElement** elements);
// Program n recalls scene n + 1 up to program 98; program 99 none (0); programs 100-127
// scene 100.
void setDefault_MidiPrgChng(CElement** elements);
// The control change assignments of MIDI channel 0-15.
void setDefault_MidiCntrlChngChannel(CElement** elements, uint32_t midiChannel);

// --- Run once by the power-on hook while the model is built
void initial_SpeakerOsc(CElement** elements);
// Every solo switch off.
void initial_Solo(CElement** elements);
// Every element of the non-backup memory kind to its defaults.
void initial_NonBackupParams(CElement** elements);
// Every parameter of every channel of one element to its default.
void initial_SetDefaultElement(CElement** elements, uint32_t element);

}  // namespace mem
