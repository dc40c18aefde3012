// Small utilities at the host boundary: 32-bit integers on the host's streams (most significant
// byte first), the 16-byte port and class ids and their QUuid form, the atomic counter of the
// reference counts, and the delete-and-clear of owned pointers.
//
// The stream functions work on any stream object with the host's Read/Write calls:
//   long Read(void* buffer, uint32_t length, uint32_t* count)
//   long Write(const void* data, uint32_t length, uint32_t* count)
// (0 is success), so the memory API does not depend on the host interface's declarations.
#pragma once

#include <memapi/mem_api_types.h>

#include <platform/plugin_types.h>

#include <QUuid>

#include <cstdint>

// Ids cross the host boundary as CFUUIDBytes in standard order: data1 (4 bytes), data2 (2),
// data3 (2), each most significant byte first, then the eight bytes of data4.
QUuid Guid2QUuid(const CFUUIDBytes& id);
CFUUIDBytes QUuid2Guid(const QUuid& id);
// A new random id: kResultOk, or kResultFailure for a null pointer (nothing is made).
long CoCreateGuid(CFUUIDBytes* id);

// Adds delta to the counter atomically; answers the new value.
long InterlockedExchangeAdd(long* value, long delta);

// Clears the pointer, then deletes what it held; nothing for a null pointer.
template <typename T>
void safe_delete1(T*& pointer) {
  if (!pointer) return;
  T* doomed = pointer;
  pointer = nullptr;
  delete doomed;
}

namespace NS_Utilities {

// Writes the low 32 bits of value as 4 bytes, most significant first; answers the stream's
// result, or kResultFailure when the stream took fewer than 4 bytes.
template <typename T, typename Stream>
[[nodiscard]] long write_int4(Stream* stream, T value) {
  if (!stream) return memapi::kResultFailure;
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v >> 24),
                                 static_cast<std::uint8_t>(v >> 16),
                                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  std::uint32_t count = 0;
  const long result = stream->Write(bytes, 4, &count);
  if (result != 0) return result;
  return count == 4 ? memapi::kResultOk : memapi::kResultFailure;
}

// Reads 4 bytes, most significant first, into value. A failed read answers the stream's result;
// a read of fewer than 4 bytes answers kResultFailure. In both cases value is left as it was.
template <typename T, typename Stream>
[[nodiscard]] long read_int4(Stream* stream, T& value) {
  if (!stream) return memapi::kResultFailure;
  std::uint8_t bytes[4] = {};
  std::uint32_t count = 0;
  const long result = stream->Read(bytes, 4, &count);
  if (result != 0) return result;
  if (count < 4) return memapi::kResultFailure;
  value = static_cast<T>(std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                         std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]));
  return memapi::kResultOk;
}

}  // namespace NS_Utilities
