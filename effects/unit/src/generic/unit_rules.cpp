/*
 * Pure helper functions that turn raw numbers of a unit into what the generic editor shows; they
 * keep no state and touch no widget, so each result depends on the arguments alone.
 */
#include "unit_rules.h"

namespace generic {

const char* const kChannelNameTable[kChannelNames] = {
    "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "L ", "R ", "L ", "R ", "C ", "S ",
    "L ", "R ", "Ls", "Rs", "C ", "E ", "L ", "R ", "Ls", "Rs", "C ", "Bs", "E ",
};

QString channelNames(const uint8_t (&channels)[2]) {
  QString text;
  for (uint8_t channel : channels) {
    // Channels {255, 3} give an empty text, since nothing after a nameless number is looked at.
    if (channel >= kChannelNames) break;
    text += QLatin1String(kChannelNameTable[channel]) + QLatin1String("  ");
  }
  return text;
}

std::optional<int> tapTempoBPM(qint64 ms, qint64 maxGap) {
  if (ms <= 0 || ms > maxGap) return std::nullopt;
  return int(1000.0 / double(ms) * 60.0);
}

int freezeMaximum(int fs) {
  constexpr int kLowRateSamples = 0x1FFFF;   // 131071
  constexpr int kHighRateSamples = 0x3FFFF;  // 262143
  return fs == 2 || fs == 3 ? kHighRateSamples : kLowRateSamples;
}

}  // namespace generic
