// The factory user-defined key banks: title, the key assignment codes of keys 1-8 and the key
// values of the first keys, in the console's own codes. Keys without an entry keep 0.
#include "element/factory_default_tables.h"

namespace mem {

// clang-format off
const std::array<UserDefineBankDefault, kNumUserDefineBanks> UserDefineBankDefaultTable = {{
    {"Scene Recall    ", {3, 3, 3, 3, 3, 3, 3, 3},              {2, 3, 4, 5, 6, 7, 8, 9}, 8},
    {"Group Enable    ", {38, 46, 39, 47, 40, 48, 41, 49},      {0, 0, 0, 0, 0, 0, 0, 0}, 8},
    {"DAW 1           ", {74, 151, 163, 162, 119, 120, 116, 115}, {3, 0, 0, 0, 0, 0, 0, 0}, 8},
    {"DAW 2           ", {74, 159, 138, 139, 140, 141, 142, 143}, {2, 0, 0, 0, 0, 0, 0, 0}, 8},
    {"Machine Control ", {83, 84, 87, 78, 80, 79, 82, 81},      {0, 1, 2, 3, 0, 0, 0, 0}, 8},
    {"Program Change  ", {76, 76, 76, 76, 76, 76, 76, 76},      {0, 1, 2, 3, 4, 5, 6, 7}, 8},
    {"Special Function", {70, 71, 68, 69, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12},
    {"No Assign       ", {0, 0, 0, 0, 0, 0, 0, 0},              {0, 0, 0, 0, 0, 0, 0, 0}, 8},
}};
// clang-format on

}  // namespace mem
