// Layout groups: for address offset 0-31 of an effect type in the group, the row of fx_prmCtl
// that describes the parameter; N where there is none (the second word of a two-word value, or
// nothing). Row 142 ("[SAMPLE]") follows each two-word START, END and LOOP of "FREEZE" to show the
// same value again as a sample count.
#include <memory/effect_types.h>

namespace mem {

namespace {
// Marks an offset that has no parameter row. It cannot be 0, because row 0 of fx_prmCtl is in use:
// group 0 has it at offset 1. For the same reason the unused tail of each row is written out,
// since initializers left off would become 0. The position in a row is the address offset, so an N
// in the middle holds a place: in group 3, offset 0 gives row 24, offset 1 gives N and offset 2
// gives row 19, and dropping the N would shift every later parameter by one. Group 55 is N
// throughout, so test for N before indexing.
constexpr uint16_t N = kFxNoRow;
}  // namespace

// clang-format off
const uint16_t fx_prmTypeNum[kFxLayoutGroupCount][kFxPrmWords] = {
  // 0: 0 REVERB HALL, 1 REVERB ROOM, 2 REVERB STAGE, 3 REVERB PLATE
  {  1,  0,  2,  3,  4,  5,  8,  9,  6,  7, 10, 11, 12, 13,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 1: 4 EARLY REF.
  { 14, 16, 17,  1,  4,  5, 18, 19,  2,  8,  9,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 2: 5 GATE REVERB, 6 REVERSE GATE
  { 15, 16, 17,  1,  4,  5, 18, 19,  2,  8,  9,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 3: 7 MONO DELAY
  { 24,  N, 19,  2,  8,  9, 39, 37,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 4: 8 STEREO DELAY
  { 30, 31, 20, 21,  2,  8,  9, 39,197,198,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 5: 9 MOD.DELAY
  { 25,  N, 19,  2, 48, 53, 54,  8,  9, 39, 43, 44,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 6: 10 DELAY LCR
  { 26,  N, 27,  N, 28,  N, 29,  N, 56, 57, 58, 19,  2,  8,  9, 39,
    40, 41, 42, 45,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 7: 11 ECHO
  { 30, 31, 32, 33, 20, 21, 22, 23,  2,  8,  9, 39,197,198, 46, 47,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 8: 12 CHORUS
  { 48, 67, 68, 59, 54, 60, 61, 62, 63, 64, 65, 66, 39, 38,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 9: 13 FLANGE
  { 48, 53, 59, 19, 54, 60, 61, 62, 63, 64, 65, 66, 39, 38,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 10: 14 SYMPHONIC
  { 48, 53, 59, 54, 60, 61, 62, 63, 64, 65, 66, 39, 38,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 11: 15 PHASER
  { 48, 53, 19, 69, 70, 71, 60, 61, 65, 66, 39, 38,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 12: 16 AUTO PAN
  { 48, 53, 72, 55, 60, 61, 62, 63, 64, 65, 66, 39, 38,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 13: 17 TREMOLO
  { 48, 53, 55, 60, 61, 62, 63, 64, 65, 66, 39, 38,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 14: 18 HQ.PITCH
  { 74, 77, 87, 19, 86, 39,200,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 15: 19 DUAL PITCH
  { 75, 78, 80, 90, 88, 82, 76, 79, 81, 91, 89, 83, 86, 39, 84, 85,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 16: 20 ROTARY
  { 92, 93, 49, 50, 97, 96, 94, 95,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 17: 21 RING MOD.
  { 98, 52,  N, 51,100, 39,101,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 18: 22 MOD.FILTER
  { 48, 53, 70,102, 69,103,104, 39, 38,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 19: 23 DISTORTION
  {105, 97,107,108,109,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 20: 24 AMP SIMULATE
  {106,105, 97,107,110,111,112,113, 62, 63, 64,109,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 21: 25 DYNA.FILTER
  { 99,114, 73, 13,102, 69,103,104,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 22: 26 DYNA.FLANGE
  { 99,114, 73, 13, 69, 19, 60, 61, 62, 63, 64, 65, 66,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 23: 27 DYNA.PHASER
  { 99,114, 73, 13, 69, 19, 71, 60, 61, 65, 66,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 24: 28 REV+CHORUS
  {  1,  0,  2,  4,  5,  8,  9,116, 48, 67, 68, 59, 54, 39, 38,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 25: 29 REV->CHORUS
  {  1,  0,  2,  4,  5,  8,  9,115, 48, 67, 68, 59, 54, 39, 38,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 26: 30 REV+FLANGE
  {  1,  0,  2,  4,  5,  8,  9,117, 48, 53, 59, 19, 54, 39, 38,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 27: 31 REV->FLANGE
  {  1,  0,  2,  4,  5,  8,  9,115, 48, 53, 59, 19, 54, 39, 38,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 28: 32 REV+SYMPHO.
  {  1,  0,  2,  4,  5,  8,  9,118, 48, 53, 59, 54, 39, 38,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 29: 33 REV->SYMPHO.
  {  1,  0,  2,  4,  5,  8,  9,115, 48, 53, 59, 54, 39, 38,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 30: 34 REV->PAN
  {  1,  0,  2,  4,  5,  8,  9,115, 48, 53, 72, 55, 39, 38,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 31: 35 DELAY+ER.
  { 34, 35, 36, 19,  2,  8,  9,120, 14, 16, 17,  1,  4,  5, 18, 39,
   197,198,199,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 32: 36 DELAY->ER.
  { 34, 35, 36, 19,  2,  8,  9,119, 14, 16, 17,  1,  4,  5, 18, 39,
   197,198,199,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 33: 37 DELAY+REV
  { 34, 35, 36, 19,201,  8,  9,121,  1,  0,202,  4,  5, 39,197,198,
   199,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 34: 38 DELAY->REV
  { 34, 35, 36, 19,201,  8,  9,119,  1,  0,202,  4,  5, 39,197,198,
   199,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 35: 39 DIST->DELAY
  {105, 97,107,108,109, 25,  N, 19,  2, 48, 53,119, 39, 43, 44,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 36: 40 MULTI FILTER
  {122,123,124,125,126,127,128,129,130,131,132,133,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 37: 41 FREEZE
  {134,135,136,137,138,139,142,140,142,141,142,143, 74, 77,144,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 38: 42 ST REVERB
  {  0,146,145,  2,  3,  4,  5,  8,  9,  7,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 39: 43 REVERB 5.1
  {  0,146,  2,  4,  5,  8,  9,147, 16,148,149,156,150,151,154,157,
   152,153,155,158,203,204,205,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 40: 44 OCTA REVERB
  {  0,146,145,  2,  3,  4,  5,  8,  9,  7,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 41: 45 AUTO PAN 5.1
  {159,136,137,160,161,162,163,  8,  9,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 42: 46 CHORUS 5.1
  { 48, 67, 68,195, 54,  8,  9, 39, 38,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 43: 47 FLANGE 5.1
  { 48, 53,195, 19, 54,  8,  9, 39, 38,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 44: 48 SYMPHO. 5.1
  { 48, 53,195, 54,  8,  9, 39, 38,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 45: 49 M.BAND DYNA.
  {164,165,166,167,168,171,173,180,169,172,174,176,178,181,170,175,
   177,179,182,183,185,186,187,188,  N,  N,  N,  N,  N,  N,  N,  N},
  // 46: 50 COMP 5.1
  {164,165,166,167,189,192, 11,190,191,183,188,185,186,187,184,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 47: 51 COMPAND 5.1
  {164,165,166,167,189,193, 11,190,196,194,183,188,185,186,187,184,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 48: 52 DRUVAN
  {221,222,223,224,225,226,227,228,229,230,231,232,233,234,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 49: 53 DRUVANS
  {214,215,216,217,218,219,220,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 50: 54 TRESK
  {278,279,280,281,282,283,284,285,286,287,288,289,290,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 51: 55 TRESKS
  {272,273,274,275,276,277,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 52: 56 PELLIX
  {245,246,247,248,249,250,251,252,253,254,255,256,257,258,259,260,
   261,262,263,264,265,266,267,268,269,270,271,  N,  N,  N,  N,  N},
  // 53: 57 RASKEL
  {235,236,237,238,239,240,241,242,243,244,219,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 54: 58 ZENTHRA HALL, 59 ZENTHRA ROOM, 60 ZENTHRA PLATE
  {206,208,  2,209,  4,207,210,213,211,212,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 55: 61 M.BAND COMP.
  {  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 56: 62 ROOM ER
  {299,300,301,302,303,304,305,306,307,308,309,310,311,312,313,356,
   357,314,315,316,317,318,319,320,358,359,360,  N,  N,  N,  N,  N},
  // 57: 63 AUTO DOPPLER
  {321,322,356,323,324,325,326,327,357,328,329,330,358,359,360,334,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 58: 64 FLD ROTATION
  {331,332,333,334,335,336,337,338,357,339,340,341,342,343,344,345,
   346,347,348,349,350,351,352,353,354,355,358,359,360,  N,  N,  N},
  // 59: 65 PELMAR
  {361,362,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 60: 66 VNTG PHASER
  {363,364,365,366,367,368,369,  N,  N,  N,  N,  N,  N,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
  // 61: 67 DUAL PHASER
  {370,371,372,373,374,375,376,377,378,379,380,381,382,  N,  N,  N,
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N},
};
// clang-format on

}  // namespace mem
