// The patch-view descriptor tables: rows of fields separated by ";" (\t stands for a tab) that
// the patch windows read through the string tables to draw their grids. Data, in key order.
#pragma once

#include "display/string_tables.h"

#include <span>

namespace memapi::display {

// Each table's rows, then the null and an empty label.
std::span<const TStringTableRef> patchViewTables();

}  // namespace memapi::display
