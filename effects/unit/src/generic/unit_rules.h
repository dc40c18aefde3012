// The small rules of the generic effect editor, apart from its widgets: the names of a unit's
// channels under its meters, the tempo of a tap and the length of the freeze progress bar.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace generic {

// The two-character name of each channel number the effect model gives a unit (0-7 the
// numbered channels "1 " to "8 ", 8 and 9 "L " and "R ", then the surround channels).
inline constexpr int kChannelNames = 27;
extern const char* const kChannelNameTable[kChannelNames];

// The names under the meters for a side's two channel numbers: each name followed by two
// blanks, up to the first number without a name (255: no channel).
QString channelNames(const uint8_t (&channels)[2]);

// The tempo in BPM of a tap ms milliseconds after the previous one: 60000 / ms, truncated;
// nothing for a gap of 0 or less (the first tap, or none elapsed) or above maxGap.
std::optional<int> tapTempoBPM(qint64 ms, qint64 maxGap);

// The freeze progress bar's total steps at a sampling-rate code (kCurrentFs): the samples of
// the longest recording at 88.2 and 96 kHz (codes 2 and 3), else at 44.1 and 48 kHz.
int freezeMaximum(int fs);

}  // namespace generic
