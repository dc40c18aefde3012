/*
 * Fills a library entry with a copy of the caller's bytes or with a placeholder title, and keeps
 * the valid flag in step.
 */
#include "disk/lib_item_data.h"

#include <memory/library.h>

#include <algorithm>
#include <cstring>

LibItemData::LibItemData(const void* data, uint32_t size) {
  setData(data, size);
}

LibItemData::LibItemData(bool automix) : m_automix(automix) {
  makePlaceholder();
}

void LibItemData::setData(const void* data, uint32_t size) {
  if (!data || size == 0) {
    makePlaceholder();
    return;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_data.assign(bytes, bytes + size);
  m_valid = true;
}

void LibItemData::makePlaceholder() {
  m_valid = false;
  const auto* title = reinterpret_cast<const uint8_t*>(mem::kNoDataTitle);
  if (m_automix) {
    m_data.assign(kAutomixPlaceholderSize, 0);
    // With the 17-byte title buffer, 16 bytes go to offsets 40 to 55 and the closing zero to 56.
    std::copy(title, title + mem::kTitleBufferSize - 1, m_data.begin() + kAutomixTitleOffset);
    m_data[kAutomixTitleEnd] = 0;
  } else {
    m_data.assign(title, title + mem::kTitleBufferSize);
  }
}
