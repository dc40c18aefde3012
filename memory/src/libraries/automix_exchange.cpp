// The automix store's two forms: compressing the uncompressed form into blocks of LH5 streams and
// expanding a compressed form from outside, every length checked against what is left of the
// source and of the destination before a byte is read or written.
#include <algorithm>
#include <cstring>
#include <new>

#include <memory/automix_library.h>
#include <memory/lh5.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"
#include "libraries/automix_form.h"

namespace mem {
namespace {

constexpr uint32_t kHeader = CAutomixLibrary::kHeaderSize;
constexpr uint32_t kPiece = CAutomixLibrary::kBlockDataSize;
constexpr uint32_t kLengthField = 4;
// The longest LH5 stream of one piece: incompressible data grows by well under an eighth, and
// the stream adds its prefix, its block headers and its tail.
constexpr uint32_t kMaxStream = kPiece + kPiece / 4 + 64;

constexpr char kSignature[CAutomixLibrary::kSignatureSize] = {'A', 'm', 'x', 'F', 'i',
                                                              'l', 'e', ' ', '\0'};

}  // namespace

bool amx_SignatureValid(const uint8_t* header) {
  return std::memcmp(header + CAutomixLibrary::kSignatureOffset, kSignature, sizeof kSignature) ==
         0;
}

uint32_t amx_HeaderDataSize(const uint8_t* header) {
  return mem_GetBE32(header + CAutomixLibrary::kDataSizeOffset);
}

int amx_CompressForm(const uint8_t* header, const uint8_t* data, uint32_t dataSize,
                     uint8_t* destination, uint32_t capacity, uint32_t& outSize) {
  outSize = 0;
  if (capacity < kHeader) return kDestinationTooSmall;
  std::memcpy(destination, header, kHeader);
  uint64_t at = kHeader;
  uint32_t pieces = 0;
  for (uint64_t from = 0; from < dataSize; from += kPiece) {
    const auto length = static_cast<uint32_t>(std::min<uint64_t>(kPiece, dataSize - from));
    if (capacity - at < kLengthField + 1) return kDestinationTooSmall;
    const auto room = static_cast<uint32_t>(capacity - at - kLengthField);
    const uint32_t stream = mem_Lh5Comp(data + from, length, destination + at + kLengthField, room);
    if (stream == kLh5NoRoom) return kDestinationTooSmall;
    mem_PutBE32(destination + at, stream);
    at += kLengthField + stream;
    ++pieces;
  }
  mem_PutBE32(destination + CAutomixLibrary::kBlockCountOffset, pieces);
  outSize = static_cast<uint32_t>(at);
  return kOk;
}

int amx_ExpandBlocks(const uint8_t* source, uint32_t size, uint8_t* data, uint32_t room) {
  const uint32_t count = mem_GetBE32(source + CAutomixLibrary::kBlockCountOffset);
  uint64_t at = kHeader;
  uint64_t filled = 0;
  // Every block takes at least eight bytes, so a count beyond the source ends at the source.
  for (uint32_t n = 0; n < count; ++n) {
    if (size - at < kLengthField) return kWrongDataSize;
    const uint32_t length = mem_GetBE32(source + at);
    at += kLengthField;
    if (length < kLengthField || length > size - at) return kWrongDataSize;
    const uint32_t pieceSize = mem_GetBE32(source + at);
    if (pieceSize > kPiece || pieceSize > room - filled) return kWrongDataSize;
    if (pieceSize > 0) {
      const int32_t got = mem_Lh5Decomp(source + at, length, data + filled, pieceSize);
      if (got != static_cast<int32_t>(pieceSize)) return kWrongDataSize;
    }
    filled += pieceSize;
    at += length;
  }
  return filled == room ? kOk : kWrongDataSize;
}

int amx_CheckCompressedHeader(const uint8_t* source, uint32_t size, uint32_t& dataSize) {
  dataSize = 0;
  if (!source || size == 0 || size <= kHeader) return kOutOfRange;
  if (!amx_SignatureValid(source)) return kInvalidCheckSum;
  dataSize = amx_HeaderDataSize(source);
  return kOk;
}

uint32_t CAutomixLibrary::GetMaxCompressedSize(uint32_t size) {
  if (size <= kHeader) return kHeader;
  const uint64_t pieces = (uint64_t{size} - kHeader + kPiece - 1) / kPiece;
  const uint64_t bound = kHeader + pieces * (kLengthField + kMaxStream);
  return static_cast<uint32_t>(std::min<uint64_t>(bound, UINT32_MAX));
}

int CAutomixLibrary::CompressData(const void* source, uint32_t size, void* destination,
                                  uint32_t capacity, uint32_t& outSize) {
  outSize = 0;
  if (!source || !destination || size == 0 || size <= kHeader) return kOutOfRange;
  const auto* form = static_cast<const uint8_t*>(source);
  return amx_CompressForm(form, form + kHeader, size - kHeader, static_cast<uint8_t*>(destination),
                          capacity, outSize);
}

int CAutomixLibrary::ExpandData(const void* source, uint32_t size, void* destination,
                                uint32_t capacity) {
  uint32_t dataSize = 0;
  const auto* form = static_cast<const uint8_t*>(source);
  const int checked = amx_CheckCompressedHeader(form, size, dataSize);
  if (checked != kOk) return checked;
  if (!destination) return kOutOfRange;
  if (uint64_t{dataSize} + kHeader > capacity) return kDestinationTooSmall;
  auto* out = static_cast<uint8_t*>(destination);
  std::memcpy(out, form, kHeader);
  return amx_ExpandBlocks(form, size, out + kHeader, dataSize);
}

}  // namespace mem
