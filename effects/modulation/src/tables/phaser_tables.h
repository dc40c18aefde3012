// The value texts of the phaser editors, as data (data/*.cpp, one table per file), and the lookup
// functions that read them for the editors' indicators. Every lookup function answers false and
// leaves the text as it was for a value outside its table; the dual and the vintage phaser put a
// blank before an entry of 4 characters, so that their numbers stand 5 characters wide.
#pragma once

#include <QString>

namespace modulation {

// The rate and speed tables: value 0 is the sync position ("SYNC ON"), 1..251 the rates in Hz.
inline constexpr int kRateTableSize = 252;
// The tables of the 0..250 knobs.
inline constexpr int kLevelTableSize = 251;

extern const char* const kLfo1RateTexts[kRateTableSize];   // the dual phaser's LFO 1
extern const char* const kLfo2RateTexts[kRateTableSize];   // the dual phaser's LFO 2
extern const char* const kDepthTexts[kLevelTableSize];     // the dual phaser's depth, 1..10
extern const char* const kZeroToTenTexts[kLevelTableSize]; // 0..10 in steps of 0.04
extern const char* const kSpeedTexts[kRateTableSize];      // the vintage and single phaser's

// The dual phaser's table reader and lookup functions.
bool GetDualPhaserTableValue(QString& text, int value, const char* const* table, int count);
bool Lfo1RateLookupFunc(QString& text, int value);
bool Lfo2RateLookupFunc(QString& text, int value);
bool DepthLookupFunc(QString& text, int value);
bool FeedbackLookupFunc(QString& text, int value);

// The vintage phaser's table reader and lookup functions.
bool GetVintagePhaserTableValue(QString& text, int value, const char* const* table, int count);
bool Speed_LookupFunc(QString& text, int value);
bool Manual_Depth_Feedback_Color_LookupFunc(QString& text, int value);

// The single phaser's speed: the entry as it stands (no blank put before it).
bool SpeedLookupFunc(QString& text, int value);

}  // namespace modulation
