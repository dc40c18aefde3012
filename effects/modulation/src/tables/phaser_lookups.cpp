/*
 * Turns a control's integer value into the text its indicator shows, by indexing fixed tables of
 * strings. The dual and vintage phaser functions pick a table with its entry count and go through
 * their own reader, which hands both on to the shared paddedTableText. The single phaser's
 * function checks the range and reads its table directly. No state is kept between calls.
 */
#include "phaser_tables.h"

#include <effectcontrols/editor_form.h>

namespace modulation {

bool GetDualPhaserTableValue(QString& text, int value, const char* const* table, int count) {
  return effectcontrols::paddedTableText(text, value, table, count);
}

bool Lfo1RateLookupFunc(QString& text, int value) {
  return GetDualPhaserTableValue(text, value, kLfo1RateTexts, kRateTableSize);
}

bool Lfo2RateLookupFunc(QString& text, int value) {
  return GetDualPhaserTableValue(text, value, kLfo2RateTexts, kRateTableSize);
}

bool DepthLookupFunc(QString& text, int value) {
  return GetDualPhaserTableValue(text, value, kDepthTexts, kLevelTableSize);
}

bool FeedbackLookupFunc(QString& text, int value) {
  return GetDualPhaserTableValue(text, value, kZeroToTenTexts, kLevelTableSize);
}

bool GetVintagePhaserTableValue(QString& text, int value, const char* const* table, int count) {
  return effectcontrols::paddedTableText(text, value, table, count);
}

bool Speed_LookupFunc(QString& text, int value) {
  return GetVintagePhaserTableValue(text, value, kSpeedTexts, kRateTableSize);
}

bool Manual_Depth_Feedback_Color_LookupFunc(QString& text, int value) {
  return GetVintagePhaserTableValue(text, value, kZeroToTenTexts, kLevelTableSize);
}

bool SpeedLookupFunc(QString& text, int value) {
  // Taken as unsigned: a negative value lies past the table too.
  if (static_cast<unsigned>(value) >= static_cast<unsigned>(kRateTableSize)) return false;
  // The index is 0..251 here: 252 fails the check, and -1 became 4294967295.
  text = QString::fromLatin1(kSpeedTexts[value]);
  return true;
}

}  // namespace modulation
