// The library window's category tabs: what each tab shows on the file side and on the console
// side, and which library kind both lists then serve.
#pragma once

#include <array>

namespace librarywindow {

struct TLibraryTab {
  const char* title;
  int fileFirst;     // the number of the file side's first row (the category's first record)
  int fileRows;
  int consoleFirst;  // the number of the console side's first row, as the console shows it
  int consoleRows;
  bool protectAndLinks;  // the PROTECT and patch link headers and columns
  int kind;              // the library kind of both lists
};

// The Effect tab shows 84 file rows (45-128) for the category's 72 entries (45-116): its last
// rows stay empty and take no writes.
//                                                      file      console   links  kind
inline constexpr std::array<TLibraryTab, 8> kLibraryTabs = {{
    {"Scene", 1, 99, 0, 100, true, 0},
    {"Channel", 2, 127, 0, 129, false, 1},
    {"Gate", 5, 124, 1, 128, false, 2},
    {"Compressor", 37, 92, 1, 128, false, 3},
    {"Equalizer", 41, 160, 1, 200, false, 4},
    {"Input Patch", 1, 32, 0, 33, false, 7},
    {"Output Patch", 1, 32, 0, 33, false, 8},
    {"Effect", 45, 84, 1, 128, false, 6},
}};

}  // namespace librarywindow
