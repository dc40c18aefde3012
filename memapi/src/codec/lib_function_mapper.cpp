// s_libFunctionMapper: which library a library function's wire kind names, per function block.
#include <memapi/sysex.h>

namespace memapi {

namespace {

constexpr int8_t N = kNoLibrary;
using Column = std::array<int8_t, 32>;

// Wire kind k (0-31) → library, one column per kind of function.
// Recall, store, title and clear.
constexpr Column kSlotFunctions = {0, 4, 2, 3, 6, 5, 1, 7, 8, 9, 10, 11, N, N, N, N,
                                   N, N, N, N, N, N, N, N, N, N, N,  N,  N, N, N, N};
// Protect; reorder and index table.
constexpr Column kSceneAndAutomix = {0, N, N, N, N, N, N, N, N, N, N, 11, N, N, N, N,
                                     N, N, N, N, N, N, N, N, N, N, N, N,  N, N, N, N};
// Scene patch links.
constexpr Column kSceneOnly = {0, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N,
                               N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N};
constexpr Column kNone = {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N,
                          N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N};

constexpr std::array<int8_t, 129> half(const Column& b0, const Column& b1, const Column& b2,
                                       const Column& b3) {
  std::array<int8_t, 129> h{};
  const Column* blocks[] = {&b0, &b1, &b2, &b3};
  for (int b = 0; b < 4; ++b)
    for (int k = 0; k < 32; ++k) h[b * 32 + k] = (*blocks[b])[k];
  h[128] = -1;
  return h;
}

}  // namespace

// Half 0: 0x1000 recall, 0x1020 store, 0x1040 title, 0x1060 clear.
// Half 1: 0x1400 protect, 0x1420 scene patch links, 0x1440 reorder and index table, 0x1460 none.
const std::array<std::array<int8_t, 129>, 2> s_libFunctionMapper = {
    half(kSlotFunctions, kSlotFunctions, kSlotFunctions, kSlotFunctions),
    half(kSceneAndAutomix, kSceneOnly, kSceneAndAutomix, kNone)};

}  // namespace memapi
