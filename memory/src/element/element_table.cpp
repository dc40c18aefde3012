/*
 * Indexes a packed table of variable-length records once, so that finding a record needs no walk
 * through the table.
 */
#include <memory/element_table.h>

namespace mem {

const MixerTables MixerTableGlobal = {gElementDescData, gParamDesc};

CElementDescParser::CElementDescParser(const uint32_t* table)
    : table_(table), count_(table[0]), position_(new uint32_t[table[0] ? table[0] : 1]) {
  position_[0] = 1;
  for (uint32_t i = 1; i < count_; ++i) {
    const uint32_t prev = position_[i - 1];
    // With prev at 1 and a low half of 4 in its third word, the next record starts at 8.
    position_[i] = prev + 3 + (table_[prev + 2] & 0xFFFF);
  }
}

const uint32_t* CElementDescParser::GetIndElementDescPtr(uint32_t i) const {
  if (i >= count_) i = 0;
  return table_ + position_[i];
}

}  // namespace mem
