// Constants of the LH5 block coding shared by the coder and the decoder.
#pragma once

#include <cstdint>

namespace mem::lh5 {

constexpr unsigned kDicBit = 10;
constexpr unsigned kDicSize = 1u << kDicBit;                // 1,024-byte dictionary
constexpr unsigned kMaxMatch = 255;                         // longest match
constexpr unsigned kThreshold = 3;                          // shortest match
constexpr unsigned kNC = 256 + kMaxMatch + 1 - kThreshold;  // 509 characters and lengths
constexpr unsigned kNP = kDicBit + 1;                       // 11 position classes
constexpr unsigned kNT = 16 + 3;                            // 19 code-length symbols
constexpr unsigned kNPT = kNT > kNP ? kNT : kNP;
constexpr unsigned kCBit = 9;  // width of the C length count
constexpr unsigned kPBit = 4;  // width of the P length count
constexpr unsigned kTBit = 5;  // width of the T length count
constexpr unsigned kMaxCodeLength = 16;
constexpr unsigned kMaxBlockSymbols = 1800;  // what the coder's block buffer can hold
constexpr uint32_t kPrefixSize = 4;

}  // namespace mem::lh5
