// The meter value tables the meter widgets light their segments by: per table kind an ascending
// array of 16-bit thresholds on the console's meter scale (0-4,095, 8,191 the overload step),
// ended by 0xFFFF (-1 as a 16-bit word). A widget lights one segment per threshold a reading
// reaches. The segment meters of the widget library take their three scales from here (kinds
// 11, 12 and 32), the image meters any kind by its table id; the tables never change.
#pragma once

#include <QtGlobal>

#include <span>

namespace memapi::meters {

struct TMeterTable {
  int kind;
  const quint16* values;
  int count;  // the entries including the ending 0xFFFF
};

// Every table, by ascending kind.
std::span<const TMeterTable> meterTables();

// The table of a kind with last = its count - 1 (the index of the ending 0xFFFF); null and
// last = 0 for a kind without a table.
const quint16* meterTable(int kind, int& last);

}  // namespace memapi::meters
