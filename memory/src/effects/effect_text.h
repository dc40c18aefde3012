// The texts of the effect parameters as the console shows them: eight characters, a six-character
// value field (right-aligned) and a two-character unit, followed by a zero. A parameter's control
// row (FX_PRMCTL) names it, bounds it and says how its value is shown: by its display class, and
// for most classes by a display kind, which picks a text table, a number table or a formatter.
//
// Every function here is a pure function of the constant effect tables, the parameter buffer it is
// given and the two console values that some texts depend on (FxDispEnv). The effect parameter
// engine reads those from the console memory and calls these under the memory API's model lock.
// Every text buffer is sized by its type; nothing is written past it, and no caller's text ever
// reaches a format string.
//
// Results are bit-coded: bit 0 set is success; 0x20, 0x40 and 0x80 ask the caller to show picture
// 0, 100 or 200 plus the value in place of a text (a note value, a ratio); 0x201 is an infinite
// value; 2 a type outside 0-67; 4 an offset, index or kind without a text. A failing call writes
// no text.
#pragma once

#include <cstdint>
#include <span>

#include <memory/effect_types.h>

namespace mem {

// The console values that texts depend on.
struct FxDispEnv {
  int currentFs = kFs48k;  // kCurrentFs: 0 44.1, 1 48, 2 88.2, 3 96 kHz
  int timeRefFrames = 0;   // kTimeRefFrames: 4 is 25 frames/s, 5 is 24, anything else 30
};

// Inserts the decimal point into the number right-aligned in the first width characters of text:
// the characters before the point move one place left, a blank before the point and blanks among
// the digits behind it become "0". With no decimals only the minus signs are blanked. The minus
// sign is always removed; formats that show a sign put it into character 0 afterwards.
void y_decimal(int width, int decimals, std::span<char> text);

// The text of display offset + raw value (index) by the row's display kind. Text-table kinds fill
// characters 0-5 and end the text there; formatted kinds also write the row's unit (or a text
// that covers it). 1, kFxTextInfinite for an infinite ratio, 4 for kinds 0, 45, 49, 61, kinds
// above 95 and indexes outside the kind's table.
int fxPrmFunc(int index, FxDispText text, const FX_PRMCTL& row, const FxDispEnv& env);

// The texts that depend on another value of the same buffer: only kind 45, else 4.
int fxPrmFunc2(int index, FxDispText text, const FX_PRMCTL& row, const FX_PRM& prm,
               const FxDispEnv& env);

// The reverb time of the branded reverbs (types 58-60), which scales with the room size in word
// 5 of the buffer: 2 for another type, 4 for an index outside the reverb time table.
int fx_sprevRT(int index, FxDispText text, const FX_PRMCTL& row, const FX_PRM& prm);

// The five-character hold field and the four-character decay field of the dynamics texts at the
// current sampling rate; 1, or 4 (nothing written) for an index outside their tables.
int fx_setHold(std::span<char, 5> field, int index, const FxDispEnv& env);
int fx_setDecay(std::span<char, 4> field, int index, const FxDispEnv& env);

// The operations of the effect parameter engine, on an address offset 0 to count-1 of a type.
// 2 for a type outside 0-67; 4 for an offset outside the type's count or without a control row.

// The eight-character name of the offset's control row (the first word's row for the second word
// of a two-word value), terminated at 8.
int GetDispPrmName(int type, int offset, FxDispText name);

// The maximum raw value of the offset. The "FREEZE" times take 262000 samples at 88.2 and
// 96 kHz and 131000 at the other rates.
int GetDispPrmMax(int type, int offset, int32_t* max, const FxDispEnv& env);

// The raw value of the offset in the buffer: a two-word value composed from its 14-bit halves
// (also at its second word), else the low 14 bits of the word. "FREEZE" times are limited to
// 131000 at 44.1 and 48 kHz.
int GetDispPrmValue(int offset, const FX_PRM& prm, int32_t* value, const FxDispEnv& env);

// The text of the offset: its value limited to the row's maximum, formatted by the row's display
// class. Character 8 is zero.
int GetDispPrmData(int offset, const FX_PRM& prm, FxDispText text, const FxDispEnv& env);

}  // namespace mem
