// The console's operation lock code: four characters, each a decimal digit as its ASCII code.
// The code a factory reset gives the console is a setting of the mixer memory
// (CMixerMemory::SetOperationLockCode); it starts as kFactoryOperationLockCode.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mem {

inline constexpr size_t kOperationLockCodeLength = 4;
using OperationLockCode = std::array<char, kOperationLockCodeLength>;

inline constexpr OperationLockCode kFactoryOperationLockCode = {'1', '2', '3', '4'};

constexpr bool IsValidOperationLockCode(std::string_view code) {
  if (code.size() != kOperationLockCodeLength) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace mem
