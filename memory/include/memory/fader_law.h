// The console's two fader laws and their coarse 256-step companions.
//
// A fader parameter holds a position 0-1023; position 0 is the bottom, minus infinity. Input
// faders, sends and input group masters follow fad_p10dB (+10 dB at the top, 0 dB at position
// 823); bus, AUX, matrix and stereo faders follow fad_p00dB (0 dB at the top). Levels are in
// hundredths of a dB; -32768 stands for minus infinity.
//
// Each law has a scale of 256 steps (steps 0 and 1 are minus infinity) that older consoles kept
// and that clients of the memory API still use. The converter tables map a step to the position
// whose level is nearest to the step's level, and a position to the nearest step (of two equally
// near, the higher one in both directions). Every table is constant.
#pragma once

#include <array>
#include <cstdint>

namespace mem {

inline constexpr uint32_t kNumFaderPositions = 1024;
inline constexpr uint32_t kNumFaderSteps = 256;
inline constexpr int16_t kFaderMinusInfinity = -32768;

// Level of every fader position.
extern const std::array<int16_t, kNumFaderPositions> fad_p10dB;
extern const std::array<int16_t, kNumFaderPositions> fad_p00dB;

// Level of every step of the 256-step scales, rounded to a whole hundredth (a half downwards).
extern const std::array<int16_t, kNumFaderSteps> FaderStepLevel10dB;
extern const std::array<int16_t, kNumFaderSteps> FaderStepLevel00dB;

// Step → position and position → step.
extern const std::array<uint16_t, kNumFaderSteps> UpConvertFader10dB;
extern const std::array<uint16_t, kNumFaderSteps> UpConvertFader00dB;
extern const std::array<uint8_t, kNumFaderPositions> DownConvertFader10dB;
extern const std::array<uint8_t, kNumFaderPositions> DownConvertFader00dB;

// The converters in the shape of the stored-data conversion functions: a step 0-255 (a position
// 0-1023) gives its position (step) in `out` and 0; any other value answers kOutOfRange and leaves
// `out` untouched.
[[nodiscard]] int mem_upConvertFader10dB(int32_t step, int32_t& out);
[[nodiscard]] int mem_upConvertFader00dB(int32_t step, int32_t& out);
[[nodiscard]] int mem_downConvertFader10dB(int32_t position, int32_t& out);
[[nodiscard]] int mem_downConvertFader00dB(int32_t position, int32_t& out);

}  // namespace mem
