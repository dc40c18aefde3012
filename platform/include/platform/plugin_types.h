// The system's plug-in types as the host and the module pass them across the plug-in boundary:
// 16-byte ids and the loader's id objects, the allocator reference, the scalar types of the
// component interfaces and their 32-bit result codes. These are plain C types in the global
// namespace, because the plug-in's entry is a C function that takes them.
#pragma once

#include <cstdint>
#include <cstring>

// A 16-byte id, its bytes in the order of the id's text, most significant first.
struct CFUUIDBytes {
  std::uint8_t bytes[16];
};
static_assert(sizeof(CFUUIDBytes) == 16);

// An id object as the plug-in loader hands it over. The loader owns it; a user reads its bytes.
struct CFUUID {
  CFUUIDBytes bytes;
};
using CFUUIDRef = const CFUUID*;

// The bytes of an id object; sixteen zero bytes for a null reference.
inline CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef id) {
  return id ? id->bytes : CFUUIDBytes{};
}

// The allocator a loader passes with each request; null stands for the default allocator.
struct CFAllocator;
using CFAllocatorRef = const CFAllocator*;
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

namespace platform {

constexpr int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// An id from its text "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; a malformed text does not compile.
consteval CFUUIDBytes uuidFromText(const char (&text)[37]) {
  CFUUIDBytes id{};
  int n = 0;
  for (int i = 0; i < 36;) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') throw "an id's groups are separated by '-'";
      ++i;
      continue;
    }
    const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) throw "an id is written in hexadecimal digits";
    id.bytes[n++] = static_cast<std::uint8_t>(hi << 4 | lo);
    i += 2;
  }
  return id;
}

}  // namespace platform

// Scalar types of the component interfaces.
using HRESULT = std::int32_t;  // a 32-bit result code, negative for failures
using ULONG = std::uint32_t;   // counts, flags and cookies: 32 bits on both sides
using LPVOID = void*;
using REFIID = CFUUIDBytes;  // interface ids are passed by value

// Result codes of the component interfaces.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;  // success with a negative answer
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80000001u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x80000002u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80000003u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80000004u);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80000007u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80000008u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);

// True when two ids have the same sixteen bytes.
inline bool IsEqualIID(const CFUUIDBytes& a, const CFUUIDBytes& b) {
  return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}
