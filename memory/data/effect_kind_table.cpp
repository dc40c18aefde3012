// The resource of every display kind: the text table it copies, the number table that display
// class 0 prints for it, or the formatter that builds its text (with the number table that
// formatter prints, where it prints one).
#include <iterator>

#include "effects/effect_text_tables.h"

namespace mem {

namespace {

template <size_t N>
constexpr FxKindResource texts(const char (&table)[N][kFxTextEntry]) {
  return {FxKindSource::kTextTable, table, nullptr, static_cast<uint16_t>(N)};
}
template <size_t N>
constexpr FxKindResource numbers(const uint16_t (&table)[N]) {
  return {FxKindSource::kNumberTable, nullptr, table, static_cast<uint16_t>(N)};
}
template <size_t N>
constexpr FxKindResource formats(const uint16_t (&table)[N]) {
  return {FxKindSource::kFormatter, nullptr, table, static_cast<uint16_t>(N)};
}
constexpr FxKindResource kFormats{FxKindSource::kFormatter, nullptr, nullptr, 0};

}  // namespace

// clang-format off
const FxKindResource fxPrmTable[kFxKindCount] = {
    numbers(revtim),                // 0  reverb time
    kFormats,                       // 1  gate level
    kFormats,                       // 2  low-pass frequency
    kFormats,                       // 3  high-pass frequency
    kFormats,                       // 4  hold
    kFormats,                       // 5  decay
    texts(erstr),                   // 6
    texts(eff_onoff),               // 7
    kFormats,                       // 8  modulation frequency
    texts(eff_wave),                // 9
    kFormats,                       // 10 EQ frequency
    kFormats,                       // 11 EQ gain
    kFormats,                       // 12 EQ Q
    kFormats,                       // 13 low-shelf frequency
    kFormats,                       // 14 high-shelf frequency
    kFormats,                       // 15 modulation phase
    texts(stgstr),                  // 16
    texts(dirstr1),                 // 17
    texts(dirstr2),                 // 18
    texts(panstrLR),                // 19
    texts(rotstr),                  // 20
    texts(spdstr),                  // 21
    texts(srcstr1),                 // 22
    texts(srcstr2),                 // 23
    texts(filtstr),                 // 24
    texts(dststr),                  // 25
    texts(ampstr),                  // 26
    kFormats,                       // 27 multi-filter frequency
    kFormats,                       // 28 samples as milliseconds
    texts(recmd),                   // 29
    texts(plymd),                   // 30
    texts(miditrg),                 // 31
    texts(revtype),                 // 32
    texts(panstrFR),                // 33
    texts(joystick),                // 34
    texts(srcstr3),                 // 35
    texts(ratiostr),                // 36
    texts(keystr),                  // 37
    texts(slopestr),                // 38
    kFormats,                       // 39 crossover frequency
    texts(cmpdstr),                 // 40
    kFormats,                       // 41 ceiling
    kFormats,                       // 42 branded reverb high-pass
    kFormats,                       // 43 branded reverb low-pass
    kFormats,                       // 44 branded reverb low frequency
    {FxKindSource::kBufferRule, nullptr, revtim, static_cast<uint16_t>(std::size(revtim))},  // 45
    formats(fx_sscmpLvlStr),        // 46 level
    texts(fx_sscmpRatioStr),        // 47
    formats(fx_sscmpAtckTimeStr),   // 48 attack
    numbers(fx_sscmpRlsTimeStr),    // 49 release
    texts(deckstr),                 // 50
    kFormats,                       // 51 tape bias
    texts(tpspeedstr),              // 52
    texts(tpkindstr),               // 53
    texts(swteq_typestr1),          // 54
    texts(swteq_typestr2),          // 55
    kFormats,                       // 56 vintage EQ frequency
    texts(swteq_qstr),              // 57
    kFormats,                       // 58 threshold
    texts(fx_grnqKneeStr),          // 59
    formats(fx_grnqAtkTimeStr),     // 60 attack
    numbers(fx_grnqRlsTimeStr),     // 61 release
    formats(fx_grnqRatioStr),       // 62 ratio
    kFormats,                       // 63 output level
    texts(exAspectStr),             // 64
    texts(exDctypeStr),             // 65
    texts(exSrcmodeStr),            // 66
    texts(exLismodeStr),            // 67
    texts(exPosctrlStr),            // 68
    kFormats,                       // 69 time code
    texts(adSpeedStr),              // 70
    kFormats,                       // 71 fade time
    kFormats,                       // 72 influence left/right
    kFormats,                       // 73 influence front/rear
    texts(frDegstepStr),            // 74
    texts(frRratioStr),             // 75
    texts(frDistanceStr),           // 76
    texts(frOfsipStr),              // 77
    texts(panstrRF),                // 78
    texts(autostaStr),              // 79
    texts(pbmode1Str),              // 80
    texts(pbmode2Str),              // 81
    formats(fx_PelmarSpdStr),       // 82 speed
    formats(fx_PelmarSpdStr),       // 83 speed (fx_VPhaSpdStr)
    formats(fx_VPhaManuStr),        // 84 manual
    formats(fx_VPhaManuStr),        // 85 depth (fx_VPhaDepStr)
    formats(fx_VPhaManuStr),        // 86 feedback (fx_VPhaFBStr)
    formats(fx_VPhaManuStr),        // 87 colour (fx_VPhaClrStr)
    kFormats,                       // 88 stages
    formats(fx_DPhaRate1Str),       // 89 rate 1
    texts(fx_DPhaShpStr),           // 90
    formats(fx_DPhaRate2Str),       // 91 rate 2
    formats(fx_DPhaDepStr),         // 92 depth
    formats(fx_VPhaManuStr),        // 93 feedback (fx_DPhaFBStr)
    texts(fx_DPhaSwpStr),           // 94
    texts(fx_DPhaSyncStr),          // 95
};
// clang-format on

}  // namespace mem
