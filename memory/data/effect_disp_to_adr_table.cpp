// Display position 0-31 of an effect page -> address offset (parameter = offset + 16) of the
// control shown there, one row per effect type; E marks an empty position.
#include <memory/effect_types.h>

namespace mem {

namespace {
// An empty position needs an explicit marker because 0 is a real offset: a value left out of a row
// would be zero-filled and show parameter 16 there. The marker must also stay clear of the offsets
// in use, which go up to 28 in row 64. In row 0, position 0 holds 1 and so shows parameter 17,
// while position 1 holds 0 and shows parameter 16. Rows are indexed by effect type, so their order
// must not change; row 61 is all markers and shows no control.
constexpr uint8_t E = kFxNoOffset;
}  // namespace

// clang-format off
const uint8_t fxDispToAdrOfsTbl[kFxTypeCount][kFxPrmWords] = {
  // 0 REVERB HALL
  { 1, 0, 2, 3, 4, 5, 8, 9, 6, 7, E, E,10,11,12,13,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 1 REVERB ROOM
  { 1, 0, 2, 3, 4, 5, 8, 9, 6, 7, E, E,10,11,12,13,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 2 REVERB STAGE
  { 1, 0, 2, 3, 4, 5, 8, 9, 6, 7, E, E,10,11,12,13,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 3 REVERB PLATE
  { 1, 0, 2, 3, 4, 5, 8, 9, 6, 7, E, E,10,11,12,13,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 4 EARLY REF.
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, 9,10, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 5 GATE REVERB
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, 9,10, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 6 REVERSE GATE
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, 9,10, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 7 MONO DELAY
  { 0, 2, 3, E, 4, 5, 6, 7, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 8 STEREO DELAY
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 9 MOD.DELAY
  { 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 10 DELAY LCR
  { 0, 2, 4, 6, 8, 9,10,11,12,13,14,15,16,17,18,19,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 11 ECHO
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 12 CHORUS
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 13 FLANGE
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 14 SYMPHONIC
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 15 PHASER
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 16 AUTO PAN
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 17 TREMOLO
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 18 HQ.PITCH
  { 0, 1, 2, 3, 4, E, 5, 6, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 19 DUAL PITCH
  { 0, 1, 6, 7, 2, 3, 8, 9, 4, 5,10,11,12,13,14,15,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 20 ROTARY
  { 0, 1, 2, 3, 4, 5, 6, 7, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 21 RING MOD.
  { 0, 1, 3, 4, 5, 6, E, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 22 MOD.FILTER
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 23 DISTORTION
  { 0, 1, 2, 3, 4, E, E, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 24 AMP SIMULATE
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 25 DYNA.FILTER
  { 0, 1, 2, 3, 4, 5, 6, 7, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 26 DYNA.FLANGE
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10, E,11,12, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 27 DYNA.PHASER
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, 9,10, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 28 REV+CHORUS
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 29 REV->CHORUS
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 30 REV+FLANGE
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 31 REV->FLANGE
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 32 REV+SYMPHO.
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 33 REV->SYMPHO.
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 34 REV->PAN
  { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 35 DELAY+ER.
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
   15,16,17,18, E, E, E, E, E, E, E, E, E, E, E, E},
  // 36 DELAY->ER.
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14, E,
   15,16,17,18, E, E, E, E, E, E, E, E, E, E, E, E},
  // 37 DELAY+REV
  { 0, 1, 2, 3, 4, 5, 6, 7, 9, 8,10,11,12, E, E, E,
   13,14,15,16, E, E, E, E, E, E, E, E, E, E, E, E},
  // 38 DELAY->REV
  { 0, 1, 2, 3, 4, 5, 6, 7, 9, 8,10,11,12, E, E, E,
   13,14,15,16, E, E, E, E, E, E, E, E, E, E, E, E},
  // 39 DIST->DELAY
  { 0, 1, 2, 3, 4, 5, 7, 8, 9,10,11, E,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 40 MULTI FILTER
  { 0, 1, 2, E, 3, 4, 5, E, 6, 7, 8, E, 9,10,11, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 41 FREEZE
  { 0, 1, 2, 3, 4, 5, 7, 9,11, 6, 8,10,12,13,14, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 42 ST REVERB
  { 0, 1, 2, 3, 4, 5, 6, 9, 7, 8, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 43 REVERB 5.1
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,
   16,17,18,19,20,21,22, E, E, E, E, E, E, E, E, E},
  // 44 OCTA REVERB
  { 0, 1, 2, 3, 4, 5, 6, 9, 7, 8, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 45 AUTO PAN 5.1
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 46 CHORUS 5.1
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 47 FLANGE 5.1
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 48 SYMPHO. 5.1
  { 0, 1, 2, 3, 4, 5, 6, 7, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 49 M.BAND DYNA.
  { 0, 1, 2, 3, 8, 9,11,10,12, E,19,13,20,21,22,23,
    4, 5, 6, 7,14,16,15,18,17, E, E, E, E, E, E, E},
  // 50 COMP 5.1
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, E, 9,14,11,12,13,10,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 51 COMPAND 5.1
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,15,12,13,14,11,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 52 DRUVAN
  { 0, 4, 2, 3, 1, 5, 6, E, 7,11, 9,10, 8,12,13, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 53 DRUVANS
  { 0, 4, 2, 3, 1, 5, 6, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 54 TRESK
  { 0, 5, 2, 3, 4, 1, E, E, 6,11, 8, 9,10, 7, E,12,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 55 TRESKS
  { 0, 5, 2, 3, 4, 1, E, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 56 PELLIX
  { 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,16,17,18,19,
    0, 1, 2, 3,20,21,22,23,24,25, E, E, E, E, E, E},
  // 57 RASKEL
  { 0, 4, 8, 9, 1, 5,10, E, 2, 6, E, E, 3, 7, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 58 ZENTHRA HALL
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 59 ZENTHRA ROOM
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 60 ZENTHRA PLATE
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 61 M.BAND COMP.
  { E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 62 ROOM ER
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,
   16,17,18,19,20,21,22,23,24,25,26, E, E, E, E, E},
  // 63 AUTO DOPPLER
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 64 FLD ROTATION
  { 0, 1, 2, 3, 4, 5, 6, 7, 8, E, 9,10,11,12,13,14,
   15,16,17,18,19,20,21,22,23,24, E,25,26,27,28, E},
  // 65 PELMAR
  { 0, 1, E, E, E, E, E, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 66 VNTG PHASER
  { 0, 1, 2, 3, 4, 5, 6, E, E, E, E, E, E, E, E, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
  // 67 DUAL PHASER
  { 0, 1, 2, 3, 4, 5, 6, E, 7, 8, 9, E,10,11,12, E,
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E},
};
// clang-format on

}  // namespace mem
