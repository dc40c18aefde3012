// The automix store's forms, shared by its slot and exchange operations.
#pragma once

#include <cstdint>

namespace mem {

// Whether a header carries the signature; the caller keeps at least the header readable.
bool amx_SignatureValid(const uint8_t* header);
// The header's data size (bytes behind the header, uncompressed).
uint32_t amx_HeaderDataSize(const uint8_t* header);
// A compressed form of size bytes: -1 without a header and a byte behind it, -2 without the
// signature; else 0 and the header's data size.
int amx_CheckCompressedHeader(const uint8_t* source, uint32_t size, uint32_t& dataSize);
// The header and dataSize bytes of data compressed into destination: -16 when they do not fit
// into capacity.
int amx_CompressForm(const uint8_t* header, const uint8_t* data, uint32_t dataSize,
                     uint8_t* destination, uint32_t capacity, uint32_t& outSize);
// The blocks behind a compressed form's header (size bytes in all, checked by
// amx_CheckCompressedHeader) expanded into data: -6 unless they fill exactly room bytes.
int amx_ExpandBlocks(const uint8_t* source, uint32_t size, uint8_t* data, uint32_t room);

}  // namespace mem
