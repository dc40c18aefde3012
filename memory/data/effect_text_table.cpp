// The short value texts of the effect parameters, one table per display kind: six characters and
// a zero per entry, indexed by display offset + raw value.
#include "effects/effect_text_tables.h"

namespace mem {

// clang-format off
// Kind 6.
const char erstr[8][7] = {
    "S-Hall", "L-Hall", "Random", "Revers", " Plate", "Spring", "Type-A", "Type-B",
};

// Kind 7.
const char eff_onoff[2][7] = {
    "   OFF", "    ON",
};

// Kind 9.
const char eff_wave[3][7] = {
    "  Sine", "   Tri", "Square",
};

// Kind 16.
const char stgstr[8][7] = {
    "     2", "     4", "     6", "     8", "    10", "    12", "    14", "    16",
};

// Kind 17.
const char dirstr1[5][7] = {
    " L<->R", " L-->R", " L<--R", "Turn L", "Turn R",
};

// Kind 18.
const char dirstr2[2][7] = {
    "    UP", "  DOWN",
};

// Kind 20.
const char rotstr[2][7] = {
    "  STOP", " START",
};

// Kind 21.
const char spdstr[2][7] = {
    "  SLOW", "  FAST",
};

// Kind 22.
const char srcstr1[2][7] = {
    "   OSC", "  SELF",
};

// Kind 23.
const char srcstr2[2][7] = {
    " INPUT", "  MIDI",
};

// Kind 24.
const char filtstr[3][7] = {
    "   LPF", "   HPF", "   BPF",
};

// Kind 25.
const char dststr[5][7] = {
    "  DST1", "  DST2", "  OVD1", "  OVD2", "CRUNCH",
};

// Kind 26.
const char ampstr[10][7] = {
    "STK-M1", "STK-M2", "THRASH", "MIDBST", "CMB-PG", "CMB-VR", "CMB-DX", "CMB-TW", "  MINI",
    "  FLAT",
};

// Kind 29.
const char recmd[2][7] = {
    "MANUAL", " INPUT",
};

// Kind 30.
const char plymd[3][7] = {
    "MOMENT", "CONTI.", " INPUT",
};

// Kind 32.
const char revtype[4][7] = {
    "  Hall", "  Room", " Stage", " Plate",
};

// Kind 34.
const char joystick[3][7] = {
    "   OFF", "NORMAL", "INVERT",
};

// Kind 35.
const char srcstr3[9][7] = {
    "   OFF", "  HOLD", "INPUT1", "INPUT2", "INPUT3", "INPUT4", "INPUT5", "INPUT6", "  MIDI",
};

// Kind 36.
const char ratiostr[16][7] = {
    "   1:1", " 1.1:1", " 1.3:1", " 1.5:1", " 1.7:1", "   2:1", " 2.5:1", "   3:1", " 3.5:1",
    "   4:1", "   5:1", "   6:1", "   8:1", "  10:1", "  20:1", "  oo:1",
};

// Kind 37.
const char keystr[4][7] = {
    "   5.1", "   5.0", "   3+2", "   2+2",
};

// Kind 38.
const char slopestr[2][7] = {
    "-  6dB", "- 12dB",
};

// Kind 40.
const char cmpdstr[2][7] = {
    "  Soft", "  Hard",
};

// Kind 47.
const char fx_sscmpRatioStr[5][7] = {
    "   2:1", "   4:1", "   8:1", "  12:1", "  20:1",
};

// Kind 50.
const char deckstr[4][7] = {
    "Swss70", "Swss78", "Swss85", "Amer70",
};

// Kind 52.
const char tpspeedstr[2][7] = {
    "   15i", "   30i",
};

// Kind 53.
const char tpkindstr[2][7] = {
    "   Old", "   New",
};

// Kind 54.
const char swteq_typestr1[4][7] = {
    " HPF-2", " HPF-1", " LSH-1", " LSH-2",
};

// Kind 55.
const char swteq_typestr2[4][7] = {
    " LPF-2", " LPF-1", " HSH-1", " HSH-2",
};

// Kind 59.
const char fx_grnqKneeStr[3][7] = {
    "  SOFT", "MEDIUM", "  HARD",
};

// Kind 65.
const char exDctypeStr[3][7] = {
    "  OMNI", "  WIDE", "NARROW",
};

// Kind 66.
const char exSrcmodeStr[3][7] = {
    "MANUAL", "FORWRD", "   LIS",
};

// Kind 67.
const char exLismodeStr[3][7] = {
    "MANUAL", "FORWRD", "   SRC",
};

// Kind 68.
const char exPosctrlStr[3][7] = {
    "   SRC", "   OFF", "   LIS",
};

// Kind 74.
const char frDegstepStr[11][7] = {
    "     1", "     2", "     3", "     6", "    10", "    20", "    30", "    45", "    60",
    "    90", "   120",
};

// Kind 75.
const char frRratioStr[19][7] = {
    "  0.10", "  0.20", "  0.30", "  0.40", "  0.50", "  0.60", "  0.70", "  0.80", "  0.90",
    "  1.00", "  1.11", "  1.25", "  1.43", "  1.67", "  2.00", "  2.50", "  3.33", "  5.00",
    "  10.0",
};

// Kind 76.
const char frDistanceStr[11][7] = {
    "   OFF", "     1", "     2", "     3", "     4", "     5", "     6", "     7", "     8",
    "     9", "    10",
};

// Kind 77.
const char frOfsipStr[2][7] = {
    "LINEAR", "CIRCLE",
};

// Kind 79.
const char autostaStr[3][7] = {
    "  STOP", "  PLAY", "   RTZ",
};

// Kind 80.
const char pbmode1Str[3][7] = {
    "  ONCE", "GO&REV", "  LOOP",
};

// Kind 81.
const char pbmode2Str[2][7] = {
    "  ONCE", "GO&REV",
};

// Kind 90.
const char fx_DPhaShpStr[2][7] = {
    "  Sine", "Square",
};

// Kind 94.
const char fx_DPhaSwpStr[2][7] = {
    "  LFO1", "  LFO2",
};

// Kind 95.
const char fx_DPhaSyncStr[2][7] = {
    "  NORM", "   REV",
};
// clang-format on

}  // namespace mem
