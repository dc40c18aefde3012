// One entry of the library file document: the bytes of one console library record, or nothing.
// An empty entry still holds a placeholder that reads as "no data" (for an automix entry a
// 1,024-byte block whose title at offset 40 says so, for any other the 17-byte title text with
// its zero), so that a title read from an empty entry is never garbage; the placeholder is never
// written to a file. Copies are deep; the automix kind is fixed at creation and kept by copies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class LibItemData {
 public:
  // Size of an automix entry's placeholder, and where its title lies.
  static constexpr uint32_t kAutomixPlaceholderSize = 1024;
  static constexpr uint32_t kAutomixTitleOffset = 40;
  static constexpr uint32_t kAutomixTitleEnd = 56;

  // Not automix: a copy of size bytes, or empty when data is null or size 0.
  LibItemData(const void* data, uint32_t size);
  // Empty, of the given kind.
  explicit LibItemData(bool automix = false);
  LibItemData(const LibItemData& other) = default;
  LibItemData& operator=(const LibItemData& other) = default;
  LibItemData(LibItemData&&) noexcept = default;
  LibItemData& operator=(LibItemData&&) noexcept = default;

  // Replaces the content: a copy of size bytes, or empty when data is null or size 0.
  void setData(const void* data, uint32_t size);
  void init(const LibItemData& other) { *this = other; }
  std::unique_ptr<LibItemData> clone() const { return std::make_unique<LibItemData>(*this); }

  bool isValid() const { return m_valid; }
  bool isAutomix() const { return m_automix; }
  // The bytes (the placeholder for an empty entry) and their count.
  uint8_t* data() { return m_data.data(); }
  const uint8_t* data() const { return m_data.data(); }
  uint32_t size() const { return static_cast<uint32_t>(m_data.size()); }

 private:
  void makePlaceholder();

  std::vector<uint8_t> m_data;
  bool m_valid = false;
  bool m_automix = false;
};
