// LH5 decoder. Stored scenes and automix blocks arrive from files and from the console, so the
// stream is checked as it is read: table sizes, code lengths, completeness of every code, match
// lengths, and the end of the source. The output is built in a work buffer and handed to the
// caller only when the whole stream expanded cleanly.
//
// The window starts filled with blanks (0x20), as every -lh5- coder's does, so a match may reach
// back before the first byte; what it finds there is blanks. The work buffer therefore begins
// with one dictionary of blanks in front of the output, and every distance (at most the
// dictionary size) stays inside it. Each thread keeps its work buffer: the blanks are laid once,
// and no output byte is ever written over them.
#include <cstring>
#include <memory>
#include <vector>

#include <memory/lh5.h>

#include "formats/lh5_format.h"
#include "formats/mem_util.h"

namespace mem {

using namespace lh5;

namespace {

constexpr uint8_t kBlank = 0x20;  // what the window holds before the first byte
// The longest distance, 2^(kNP - 1) from the highest position class, is the dictionary size.
static_assert(1u << (kNP - 1) == kDicSize);

// A canonical Huffman code: codes up to kBits long resolve with one table look-up, longer ones
// by their first code per length.
template <unsigned kBits, unsigned kSymbols>
struct HuffTable {
  uint16_t entry[1u << kBits];  // symbol << 5 | length; 0 for a prefix of a longer code
  uint32_t first[kMaxCodeLength + 1];
  uint16_t count[kMaxCodeLength + 1];
  uint16_t offset[kMaxCodeLength + 1];
  uint16_t sorted[kSymbols];
  bool single;  // one symbol, which takes no bits
  uint16_t singleSymbol;

  void setSingle(unsigned symbol) {
    single = true;
    singleSymbol = static_cast<uint16_t>(symbol);
  }

  // Builds the code from n lengths (0 absent, 1 to 16); false unless the code fills the code
  // space exactly.
  bool build(const uint8_t* len, unsigned n) {
    single = false;
    for (auto& c : count) c = 0;
    for (unsigned s = 0; s < n; ++s) ++count[len[s]];
    count[0] = 0;
    uint32_t code = 0;
    uint16_t sum = 0;
    uint32_t nextCode[kMaxCodeLength + 1];
    for (unsigned l = 1; l <= kMaxCodeLength; ++l) {
      first[l] = code;
      nextCode[l] = code;
      offset[l] = sum;
      sum = static_cast<uint16_t>(sum + count[l]);
      code = (code + count[l]) << 1;
    }
    if (code != (1u << (kMaxCodeLength + 1))) return false;  // over-full or incomplete
    std::memset(entry, 0, sizeof entry);
    uint16_t place[kMaxCodeLength + 1];
    std::memcpy(place, offset, sizeof place);
    for (unsigned s = 0; s < n; ++s) {
      const unsigned l = len[s];
      if (l == 0) continue;
      sorted[place[l]++] = static_cast<uint16_t>(s);
      const uint32_t c = nextCode[l]++;
      if (l <= kBits) {
        const unsigned from = c << (kBits - l);
        const unsigned to = from + (1u << (kBits - l));
        const auto value = static_cast<uint16_t>(s << 5 | l);
        for (unsigned i = from; i < to; ++i) entry[i] = value;
      }
    }
    return true;
  }
};

struct MEM_LH5_DECOMP_WORK {
  // Bit reader: the next bits of the stream left-aligned in bitBuf; past the end of the source
  // it supplies zero bits, and what was taken from there is checked after every symbol.
  const uint8_t* src;
  uint32_t srcLen;
  uint64_t bytePos;  // bytes loaded, counted past the end too
  uint64_t bitBuf;
  unsigned bitCount;

  unsigned blockLeft;  // symbols left in the current block
  uint8_t cLen[kNC];
  uint8_t ptLen[kNPT];
  HuffTable<12, kNC> c;
  HuffTable<8, kNT> t;
  HuffTable<8, kNP> p;
};

// Room behind the output that a match copy may overrun: it copies whole eight-byte words.
constexpr uint32_t kCopySlack = 16;

// Copies a match of len bytes from distance bytes back, front to back, so that a distance
// shorter than the length repeats the bytes just made. Writes up to 7 bytes past len.
inline void CopyMatch(uint8_t* dst, uint32_t distance, uint32_t len) {
  const uint8_t* from = dst - distance;
  if (distance >= 8) {
    // Each word read lies wholly before the word written.
    for (uint32_t i = 0; i < len; i += 8) {
      uint64_t word;
      std::memcpy(&word, from + i, 8);
      std::memcpy(dst + i, &word, 8);
    }
    return;
  }
  if (distance == 1) {
    std::memset(dst, *from, len);
    return;
  }
  // A period of 2 to 7 bytes: one word of the repeating pattern, stored at steps of the largest
  // multiple of the period within a word.
  uint8_t pattern[8];
  for (uint32_t k = 0; k < 8; ++k) pattern[k] = from[k % distance];
  uint64_t word;
  std::memcpy(&word, pattern, 8);
  const uint32_t step = 8 - 8 % distance;
  for (uint32_t i = 0; i < len; i += step) std::memcpy(dst + i, &word, 8);
}

// The work buffer of one thread: kDicSize blanks, then the output and the copy slack. Kept up to
// kKeptBytes of output; a longer output takes a buffer of its own for the call.
class Lh5Window {
 public:
  static constexpr uint32_t kKeptBytes = 1u << 20;

  // The start of room for length output bytes, behind the blanks.
  uint8_t* output(uint32_t length) {
    std::vector<uint8_t>& buffer = length <= kKeptBytes ? kept_ : once_;
    const size_t need = size_t{kDicSize} + length + kCopySlack;
    if (buffer.size() < need) {
      const size_t had = buffer.size();
      buffer.resize(need);
      if (had < kDicSize) std::memset(buffer.data(), kBlank, kDicSize);
    }
    return buffer.data() + kDicSize;
  }
  void release() { std::vector<uint8_t>().swap(once_); }

 private:
  std::vector<uint8_t> kept_;
  std::vector<uint8_t> once_;
};

class Lh5Decoder {
 public:
  explicit Lh5Decoder(MEM_LH5_DECOMP_WORK& w) : w_(w) {}

  // Expands length bytes to out, which the caller has put behind kDicSize blanks and in front of
  // kCopySlack bytes of room.
  bool decode(uint8_t* out, uint32_t length);

 private:
  void refill();
  void need() {
    if (w_.bitCount < 32) refill();
  }
  unsigned peek(unsigned n) const { return static_cast<unsigned>(w_.bitBuf >> (64 - n)); }
  void consume(unsigned n) {
    w_.bitBuf <<= n;
    w_.bitCount -= n;
  }
  unsigned getbits(unsigned n) {  // n from 1 to 16
    need();
    const unsigned v = peek(n);
    consume(n);
    return v;
  }
  bool sourceOverrun() const { return w_.bytePos * 8 - w_.bitCount > uint64_t{w_.srcLen} * 8; }
  template <unsigned kBits, unsigned kSymbols>
  unsigned decodeSymbol(const HuffTable<kBits, kSymbols>& h);

  bool readBlockHeader();
  template <unsigned kSymbols>
  bool readPtLen(unsigned nbit, int special, HuffTable<8, kSymbols>& table);
  bool readCLen();

  MEM_LH5_DECOMP_WORK& w_;
};

void Lh5Decoder::refill() {
  if (w_.bytePos + 8 <= w_.srcLen) {
    uint64_t v = 0;
    for (unsigned i = 0; i < 8; ++i) v = v << 8 | w_.src[w_.bytePos + i];
    // Bits behind the whole bytes counted here are the stream's next bits as well, so a later
    // refill that adds them again changes nothing.
    w_.bitBuf |= v >> w_.bitCount;
    const unsigned take = (63 - w_.bitCount) >> 3;
    w_.bytePos += take;
    w_.bitCount += take * 8;
    return;
  }
  while (w_.bitCount <= 56) {
    const uint64_t b = w_.bytePos < w_.srcLen ? w_.src[w_.bytePos] : 0;
    ++w_.bytePos;
    w_.bitBuf |= b << (56 - w_.bitCount);
    w_.bitCount += 8;
  }
}

template <unsigned kBits, unsigned kSymbols>
unsigned Lh5Decoder::decodeSymbol(const HuffTable<kBits, kSymbols>& h) {
  if (h.single) return h.singleSymbol;
  const unsigned e = h.entry[peek(kBits)];
  if (e != 0) {
    consume(e & 31u);
    return e >> 5;
  }
  const uint32_t bits = peek(kMaxCodeLength);
  for (unsigned l = kBits + 1; l <= kMaxCodeLength; ++l) {
    const uint32_t c = (bits >> (kMaxCodeLength - l)) - h.first[l];
    if (c < h.count[l]) {
      consume(l);
      return h.sorted[h.offset[l] + c];
    }
  }
  return 0;  // not reached: build() accepts complete codes only
}

template <unsigned kSymbols>
bool Lh5Decoder::readPtLen(unsigned nbit, int special, HuffTable<8, kSymbols>& table) {
  const unsigned n = getbits(nbit);
  if (n == 0) {
    const unsigned symbol = getbits(nbit);
    if (symbol >= kSymbols) return false;
    for (unsigned i = 0; i < kSymbols; ++i) w_.ptLen[i] = 0;
    table.setSingle(symbol);
    return true;
  }
  if (n > kSymbols) return false;
  unsigned i = 0;
  while (i < n) {
    unsigned len = getbits(3);
    if (len == 7) {
      while (getbits(1) == 1) {
        if (++len > kMaxCodeLength) return false;
      }
    }
    w_.ptLen[i++] = static_cast<uint8_t>(len);
    if (static_cast<int>(i) == special) {
      for (unsigned z = getbits(2); z > 0 && i < kSymbols; --z) w_.ptLen[i++] = 0;
    }
  }
  while (i < kSymbols) w_.ptLen[i++] = 0;
  return table.build(w_.ptLen, kSymbols);
}

bool Lh5Decoder::readCLen() {
  const unsigned n = getbits(kCBit);
  if (n == 0) {
    const unsigned symbol = getbits(kCBit);
    if (symbol >= kNC) return false;
    w_.c.setSingle(symbol);
    return true;
  }
  if (n > kNC) return false;
  unsigned i = 0;
  while (i < n) {
    need();
    const unsigned t = decodeSymbol(w_.t);
    if (t <= 2) {
      unsigned run = 1;
      if (t == 1) run = getbits(4) + 3;
      if (t == 2) run = getbits(kCBit) + 20;
      if (run > n - i) return false;
      std::memset(w_.cLen + i, 0, run);
      i += run;
    } else {
      w_.cLen[i++] = static_cast<uint8_t>(t - 2);
    }
  }
  std::memset(w_.cLen + n, 0, kNC - n);
  return w_.c.build(w_.cLen, kNC);
}

bool Lh5Decoder::readBlockHeader() {
  w_.blockLeft = getbits(16);
  if (w_.blockLeft == 0) return false;
  if (!readPtLen(kTBit, 3, w_.t)) return false;
  if (!readCLen()) return false;
  if (!readPtLen(kPBit, -1, w_.p)) return false;
  return !sourceOverrun();
}

bool Lh5Decoder::decode(uint8_t* out, uint32_t length) {
  refill();
  uint32_t produced = 0;
  while (produced < length) {
    if (w_.blockLeft == 0 && !readBlockHeader()) return false;
    --w_.blockLeft;
    need();
    const unsigned c = decodeSymbol(w_.c);
    if (c < 256) {
      out[produced++] = static_cast<uint8_t>(c);
    } else {
      const uint32_t len = c - (256 - kThreshold);
      need();
      const unsigned j = decodeSymbol(w_.p);
      uint32_t code = j;
      if (j > 1) code = (1u << (j - 1)) | getbits(j - 1);
      const uint32_t distance = code + 1;  // 1 to kDicSize: never further back than the lead
      if (len > length - produced) return false;
      CopyMatch(out + produced, distance, len);
      produced += len;
    }
    if (sourceOverrun()) return false;
  }
  return true;
}

}  // namespace

int32_t mem_Lh5Decomp(const void* source, uint32_t sourceLength, void* destination,
                      uint32_t capacity) {
  if (source == nullptr || sourceLength < kPrefixSize) return kLh5Damaged;
  const auto* src = static_cast<const uint8_t*>(source);
  const uint32_t length = mem_GetBE32(src);
  if (length > capacity || length > 0x7FFFFFFFu) return kLh5Damaged;
  if (length == 0) return 0;
  if (destination == nullptr) return kLh5Damaged;

  // The tables are built from the stream before they are read; the reader starts empty.
  MEM_LH5_DECOMP_WORK work;
  work.src = src + kPrefixSize;
  work.srcLen = sourceLength - kPrefixSize;
  work.bytePos = 0;
  work.bitBuf = 0;
  work.bitCount = 0;
  work.blockLeft = 0;
  thread_local Lh5Window window;
  uint8_t* out = window.output(length);
  const bool expanded = Lh5Decoder(work).decode(out, length);
  // The destination gets the output only when the whole stream expanded.
  if (expanded) std::memcpy(destination, out, length);
  if (length > Lh5Window::kKeptBytes) window.release();
  return expanded ? static_cast<int32_t>(length) : kLh5Damaged;
}

}  // namespace mem
