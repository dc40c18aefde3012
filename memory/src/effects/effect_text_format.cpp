// The display kinds of the effect parameter texts: the decimal point, the text and number tables
// and the formatters, including the dynamics times that follow the sampling rate.
#include <cmath>
#include <cstdlib>

#include "effects/effect_text.h"
#include "effects/effect_text_field.h"
#include "effects/effect_text_tables.h"

namespace mem {

using fxtext::putDecimal;
using fxtext::putNumber;
using fxtext::putSign;
using fxtext::putUnit;
using fxtext::putWhole;

namespace {

constexpr char kOffText[9] = "   OFF  ";
constexpr char kThruText[9] = "  Thru  ";
constexpr char kSyncText[9] = "  SYNC  ";
constexpr char kCenterText[9] = "CENTER  ";

// Reference room sizes of the branded reverbs: the size at which the reverb time is the table's.
constexpr int kBrandedHall = 58;
constexpr int kBrandedPlate = 60;
constexpr int kBrandedRoomSize[3] = {30, 19, 15};
constexpr int kRoomSizeWord = 5;

bool inTable(int index, int count) {
  return index >= 0 && index < count;
}

// The row of the hold and decay tables for the current sampling rate; 48 kHz for a rate the
// console does not report.
int dynRow(const FxDispEnv& env) {
  return inTable(env.currentFs, 4) ? fx_FsToDim[env.currentFs] : fx_FsToDim[kFs48k];
}

// Blank + the five characters of a frequency text + the unit.
int putFrequency(FxDispText text, const char (*table)[6], int count, int index,
                 const FX_PRMCTL& row) {
  if (!inTable(index, count)) return kFxNotAvailable;
  text[0] = ' ';
  std::memcpy(text.data() + 1, table[index], 5);
  putUnit(text, row);
  return kFxSuccess;
}

// A number of the kind's own table with the given decimals + the unit.
int putTableNumber(FxDispText text, int kind, int index, int decimals, const FX_PRMCTL& row) {
  const FxKindResource& resource = fxPrmTable[kind];
  if (!inTable(index, resource.count)) return kFxNotAvailable;
  putDecimal(text, resource.numbers[index], decimals);
  putUnit(text, row);
  return kFxSuccess;
}

// "SYNC" at 0 (the speed follows the tempo), else a speed of the kind's table in thousandths.
int putSpeed(FxDispText text, int kind, int index, const FX_PRMCTL& row) {
  if (index == 0) {
    putWhole(text, kSyncText);
    return kFxSuccess;
  }
  return putTableNumber(text, kind, index, 3, row);
}

// The influence position of the doppler: one decimal, with the side letter.
void putInfluence(FxDispText text, int v, char below, char above) {
  const int d = v - 3200;
  const int magnitude = std::min(std::abs(d), 9999);
  const int whole = magnitude / 10;
  const int tenth = magnitude % 10;
  const char side = d < 0 ? below : above;
  char field[32];
  if (whole < 10)
    std::snprintf(field, sizeof field, "  %c%d.%d", side, whole, tenth);
  else if (whole < 100)
    std::snprintf(field, sizeof field, " %c%2d.%d", side, whole, tenth);
  else
    std::snprintf(field, sizeof field, "%c%3d.%d", side, whole, tenth);
  std::memcpy(text.data(), field, fxtext::kValueWidth);
}

// Time code: seconds and frames, "%03d.%02d".
int putTimecode(FxDispText text, int v, const FxDispEnv& env, const FX_PRMCTL& row) {
  if (v < 0) return kFxNotAvailable;
  const int fps = env.timeRefFrames == 4 ? 25 : env.timeRefFrames == 5 ? 24 : 30;
  const int seconds = std::min(v / fps, 999);
  char field[32];
  std::snprintf(field, sizeof field, "%03d.%02d", seconds, v % fps);
  std::memcpy(text.data(), field, fxtext::kValueWidth);
  putUnit(text, row);
  return kFxSuccess;
}

// Samples as tenths of a millisecond at the current rate, rounded.
int putSamplesAsMsec(FxDispText text, int v, const FxDispEnv& env, const FX_PRMCTL& row) {
  const double rate = env.currentFs == kFs44k1   ? 44100.0
                      : env.currentFs == kFs88k2 ? 88200.0
                      : env.currentFs == kFs96k  ? 96000.0
                                                 : 48000.0;
  putDecimal(text, static_cast<int64_t>(v * 10000.0 / rate + 0.5), row.decimalCount());
  putUnit(text, row);
  return kFxSuccess;
}

// The last decimal digit of n (n >= 0), from the digit table.
char digit(int n) {
  return fx_DEC_D.text[n % 10][2];
}

// "%3d" of n, 0-999.
void put3(char* field, int n) {
  field[0] = n >= 100 ? digit(n / 100) : ' ';
  field[1] = n >= 10 ? digit(n / 10) : ' ';
  field[2] = digit(n);
}

}  // namespace

void y_decimal(int width, int decimals, std::span<char> text) {
  const int w = std::min<int>(width, static_cast<int>(text.size()));
  if (w <= 0) return;
  if (decimals <= 0) {
    for (int i = 0; i < w; ++i)
      if (text[i] == '-') text[i] = ' ';
    return;
  }
  const int point = w - decimals - 1;
  if (point < 0) return;  // no room for a point in the field
  // A minus sign counts as a blank throughout, so it never survives behind the point either.
  auto blank = [](char c) { return c == '-' ? ' ' : c; };
  for (int i = 0; i < point; ++i) text[i] = blank(text[i + 1]);
  text[point] = '.';
  if (point > 0 && text[point - 1] == ' ') text[point - 1] = '0';
  for (int i = point + 1; i < w; ++i) {
    text[i] = blank(text[i]);
    if (text[i] == ' ' && i < point + decimals) text[i] = '0';
  }
}

int fx_setHold(std::span<char, 5> field, int index, const FxDispEnv& env) {
  if (!inTable(index, kFxHoldSteps)) return kFxNotAvailable;
  const int r = dynRow(env);
  int h;  // hundredths of a millisecond
  if (index < 52)
    h = fx_dyn_hld_dt[r][index];
  else if (index < 180)
    h = fx_dyn_hld_dt2[r][index - 52];
  else
    h = fx_dyn_hld_dt3[r][index - 180] * 10;
  if (h <= 999) {  // 0.02m
    field[0] = digit(h / 100);
    field[1] = '.';
    field[2] = digit(h % 100 / 10);
    field[3] = digit(h % 10);
    field[4] = 'm';
  } else if (h <= 9999) {  // 12.3m
    field[0] = digit(h / 1000);
    field[1] = digit(h / 100);
    field[2] = '.';
    field[3] = digit(h % 100 / 10);
    field[4] = 'm';
  } else if (h <= 99999) {  // " 123m"
    field[0] = ' ';
    put3(field.data() + 1, h / 100);
    field[4] = 'm';
  } else {  // " 1.23", seconds
    field[0] = ' ';
    field[1] = digit(h / 100000);
    field[2] = '.';
    field[3] = digit(h / 10000);
    field[4] = digit(h / 1000);
  }
  return kFxSuccess;
}

int fx_setDecay(std::span<char, 4> field, int index, const FxDispEnv& env) {
  if (!inTable(index, kFxDecaySteps)) return kFxNotAvailable;
  const int t = fx_dyn_decay[dynRow(env)][index];  // milliseconds
  if (t <= 999) {                                  // "456m"
    put3(field.data(), t);
    field[3] = 'm';
  } else if (t <= 9999) {  // "4.56", seconds
    field[0] = digit(t / 1000);
    field[1] = '.';
    field[2] = digit(t / 100);
    field[3] = digit(t / 10);
  } else {  // "45.6"
    field[0] = digit(t / 10000);
    field[1] = digit(t / 1000);
    field[2] = '.';
    field[3] = digit(t / 100);
  }
  return kFxSuccess;
}

int fx_sprevRT(int index, FxDispText text, const FX_PRMCTL& row, const FX_PRM& prm) {
  if (prm.type < kBrandedHall || prm.type > kBrandedPlate) return kFxTypeOutOfRange;
  if (!inTable(index, static_cast<int>(std::size(revtim)))) return kFxNotAvailable;
  const int roomSize = prm.prm[kRoomSizeWord] & 0xFF;
  const int d = kBrandedRoomSize[prm.type - kBrandedHall] - roomSize;
  // Each step of room size below the reference shortens the time by 3.5 %, each step above
  // lengthens it by 3.5 %.
  const double seconds10 = d > 0 ? revtim[index] * std::pow(0.965, d)  // tenths of a second
                                 : revtim[index] * std::pow(1.035, -d);
  putDecimal(text, static_cast<int64_t>(seconds10 * 10 + 0.5), row.decimalCount());
  putUnit(text, row);
  return kFxSuccess;
}

int fxPrmFunc(int index, FxDispText text, const FX_PRMCTL& row, const FxDispEnv& env) {
  const int kind = row.kind;
  if (kind >= kFxKindCount) return kFxNotAvailable;
  const FxKindResource& resource = fxPrmTable[kind];
  if (resource.source == FxKindSource::kTextTable) {
    if (!inTable(index, resource.count)) return kFxNotAvailable;
    std::memcpy(text.data(), resource.texts[index], fxtext::kValueWidth);
    text[6] = '\0';
    return kFxSuccess;
  }
  if (resource.source != FxKindSource::kFormatter) return kFxNotAvailable;

  const int v = index;
  const int decimals = row.decimalCount();
  switch (kind) {
    case 1: {  // gate_lvl
      if (v == 0) {
        putWhole(text, kOffText);
        return kFxSuccess;
      }
      const int n = v - 61;
      putDecimal(text, n, 0);
      if (n < 0) text[0] = '-';
      putUnit(text, row);
      return kFxSuccess;
    }
    case 2:  // eff_lpf
      if (v == row.max) {
        putWhole(text, kThruText);
        return kFxSuccess;
      }
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 20 + v, row);
    case 3:  // eff_hpf
      if (v == 0) {
        putWhole(text, kThruText);
        return kFxSuccess;
      }
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 4 + v, row);
    case 4:  // eff_hld
      if (fx_setHold(text.subspan<1, 5>(), v, env) != kFxSuccess) return kFxNotAvailable;
      text[0] = ' ';
      putUnit(text, row);
      return kFxSuccess;
    case 5:  // eff_dcy
      if (fx_setDecay(text.subspan<2, 4>(), v, env) != kFxSuccess) return kFxNotAvailable;
      text[0] = ' ';
      text[1] = ' ';
      putUnit(text, row);
      return kFxSuccess;
    case 8:  // modfreq: steps of 0.05 Hz
      putDecimal(text, 5LL * v, decimals);
      putUnit(text, row);
      return kFxSuccess;
    case 10:  // eff_eqf
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 32 + v, row);
    case 11:  // eff_eqg: steps of 0.5 dB
      putDecimal(text, 5LL * v, decimals);
      putSign(text, v);
      putUnit(text, row);
      return kFxSuccess;
    case 12:  // eff_eqq
      if (!inTable(v, kFxQCount)) return kFxNotAvailable;
      std::memcpy(text.data(), fx_q_str_tbl[v] + 1, fxtext::kValueWidth);
      putUnit(text, row);
      return kFxSuccess;
    case 13:  // eff_lsf
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 5 + v, row);
    case 14:  // eff_hsf
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 20 + v, row);
    case 15:  // modphase: steps of 5.625 degrees
      putDecimal(text, (5625LL * v + 5) / 10, decimals);
      putUnit(text, row);
      return kFxSuccess;
    case 27:  // multifrq
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 10 + v, row);
    case 28:  // sampleToMsec
      return putSamplesAsMsec(text, v, env, row);
    case 39:  // xoverf
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, 5 + v, row);
    case 41:  // ceiling: -6.0 dB to 0.0 dB, then off
      if (v == 1) {
        putWhole(text, kOffText);
        return kFxSuccess;
      }
      putDecimal(text, v, decimals);
      putSign(text, v);
      putUnit(text, row);
      return kFxSuccess;
    case 42:  // eff_srhpf
      if (v == 0) {
        putWhole(text, kThruText);
        return kFxSuccess;
      }
      return putFrequency(text, fx_sreq_freq_str, kFxSrEqFreqCount, v, row);
    case 43:  // eff_srlpf
      if (v == 60) {
        putWhole(text, kThruText);
        return kFxSuccess;
      }
      return putFrequency(text, fx_sreq_freq_str, kFxSrEqFreqCount, v, row);
    case 44:  // eff_srlofrq
      return putFrequency(text, fx_sreq_freq_str, kFxSrEqFreqCount, v, row);
    case 46:  // level: decibels below full level, 0 at the top
      if (!inTable(v, resource.count)) return kFxNotAvailable;
      putNumber(text, resource.numbers[v]);
      if (v < 200) {
        y_decimal(fxtext::kValueWidth, v < 5 ? 1 : 2, text);
        text[0] = '-';
      }
      putUnit(text, row);
      return kFxSuccess;
    case 48:  // fx_sscmpSetAttackStr
      return putTableNumber(text, kind, v, v < 105 ? 3 : 2, row);
    case 51: {  // bias
      const int64_t n = 5LL * v;
      putDecimal(text, std::llabs(n), decimals);
      putSign(text, n);
      putUnit(text, row);
      return kFxSuccess;
    }
    case 56:  // swteq_frq
      return putFrequency(text, fx_eq_freq_str, kFxEqFreqCount, v, row);
    case 58:    // fx_grnqSetThreStr: -60.0 dB upwards in steps of 0.2 dB
    case 63: {  // fx_grnqSetOLvlStr: -20.0 dB upwards in steps of 0.2 dB
      const int64_t n = 2LL * v - (kind == 58 ? 600 : 200);
      putDecimal(text, n, decimals);
      if (n < 0) text[0] = '-';
      putUnit(text, row);
      return kFxSuccess;
    }
    case 60:  // fx_grnqSetAttackStr
      return putTableNumber(text, kind, v, v < 214 ? 3 : 2, row);
    case 62:  // fx_grnqSetRatStr
      if (!inTable(v, resource.count)) return kFxNotAvailable;
      if (resource.numbers[v] == 3000) return kFxTextInfinite;
      return putTableNumber(text, kind, v, v < 86 ? 2 : v < 115 ? 1 : 0, row);
    case 69:  // exTime
      return putTimecode(text, v, env, row);
    case 71:  // adFadetime
      putDecimal(text, v, decimals);
      putUnit(text, row);
      return kFxSuccess;
    case 72:  // adInfllr
    case 73:  // adInflfr
      if (v == 3200) {
        putWhole(text, kCenterText);
        return kFxSuccess;
      }
      putInfluence(text, v, kind == 72 ? 'L' : 'R', kind == 72 ? 'R' : 'F');
      putUnit(text, row);
      return kFxSuccess;
    case 82:  // fx_PelmarSetSpdStr
    case 83:  // fx_VPhaSetSpdStr
    case 89:  // fx_DPhaSetRate1Str
    case 91:  // fx_DPhaSetRate2Str
      return putSpeed(text, kind, v, row);
    case 84:  // fx_VPhaSetManuStr
    case 85:  // fx_VPhaSetDepStr
    case 86:  // fx_VPhaSetFBStr
    case 87:  // fx_VPhaSetClrStr
    case 92:  // fx_DPhaSetDepStr
    case 93:  // fx_DPhaSetFBStr
      return putTableNumber(text, kind, v, 2, row);
    case 88:  // fx_VPhaSetStgStr: 4 to 10 stages
      putNumber(text, 2LL * v + 4);
      putUnit(text, row);
      return kFxSuccess;
    default:
      return kFxNotAvailable;
  }
}

int fxPrmFunc2(int index, FxDispText text, const FX_PRMCTL& row, const FX_PRM& prm,
               const FxDispEnv& /*env*/) {
  if (row.kind != 45) return kFxNotAvailable;
  return fx_sprevRT(index, text, row, prm);
}

}  // namespace mem
