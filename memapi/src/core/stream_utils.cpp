/*
 * Converts between the byte-array and QUuid forms of an identifier, creates new identifiers and
 * adds to a shared counter atomically.
 */
#include <memapi/stream_utils.h>

#include <atomic>

QUuid Guid2QUuid(const CFUUIDBytes& id) {
  const auto& b = id.bytes;
  // The first three fields are stored most significant byte first: 12 34 56 78 becomes 0x12345678.
  // The casts to uint come before the shifts because a promoted byte of 0x80 or more would reach
  // the sign bit of an int.
  const uint data1 = uint(b[0]) << 24 | uint(b[1]) << 16 | uint(b[2]) << 8 | uint(b[3]);
  const auto data2 = static_cast<ushort>(b[4] << 8 | b[5]);
  const auto data3 = static_cast<ushort>(b[6] << 8 | b[7]);
  return QUuid(data1, data2, data3, b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

CFUUIDBytes QUuid2Guid(const QUuid& id) {
  CFUUIDBytes out{};
  auto& b = out.bytes;
  b[0] = static_cast<std::uint8_t>(id.data1 >> 24);
  b[1] = static_cast<std::uint8_t>(id.data1 >> 16);
  b[2] = static_cast<std::uint8_t>(id.data1 >> 8);
  b[3] = static_cast<std::uint8_t>(id.data1);
  b[4] = static_cast<std::uint8_t>(id.data2 >> 8);
  b[5] = static_cast<std::uint8_t>(id.data2);
  b[6] = static_cast<std::uint8_t>(id.data3 >> 8);
  b[7] = static_cast<std::uint8_t>(id.data3);
  for (int i = 0; i < 8; ++i) b[8 + i] = id.data4[i];
  return out;
}

long CoCreateGuid(CFUUIDBytes* id) {
  if (!id) return memapi::kResultFailure;
  *id = QUuid2Guid(QUuid::createUuid());
  return memapi::kResultOk;
}

long InterlockedExchangeAdd(long* value, long delta) {
  return std::atomic_ref<long>(*value).fetch_add(delta) + delta;
}
