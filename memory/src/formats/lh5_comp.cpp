// LH5 coder: a sliding-dictionary tree finds the longest match at every position, a one-step lazy
// evaluation chooses between literal and match, and the symbols of each block are sent with
// static Huffman codes built for that block.
//
// Every step is fixed (tree shape, tie rules of the heap, block boundaries), so the same input
// always gives the same bytes: stored scenes compare equal byte for byte with what the console
// itself produces.
#include <cstring>
#include <memory>

#include <memory/lh5.h>

#include "formats/lh5_format.h"
#include "formats/mem_util.h"

namespace mem {

using namespace lh5;

namespace {

constexpr unsigned kNil = 0;
constexpr unsigned kTextSize = kDicSize * 2 + kMaxMatch;  // 2,303: two dictionaries and a match
constexpr unsigned kStart = kDicSize + kMaxMatch;         // where input enters the window: 1,279
constexpr unsigned kMaxHashVal = 3 * kDicSize + (kDicSize / 512 + 1) * 255;  // 3,837
constexpr unsigned kRootCount = kDicSize + 256;  // inner nodes, then one root per byte value
constexpr unsigned kBlockBufferSize = 2048;
constexpr unsigned kBlockFull = kBlockBufferSize - 3 * 8;  // room for 8 matches and a flag byte

struct MEM_LH5_COMP_WORK {
  const uint8_t* source;
  uint32_t unread;  // input bytes not yet copied into the window

  // Dictionary tree. Nodes 1 to 1,023 are inner nodes, 1,024 to 2,047 leaves (window positions),
  // 1,024 + c the root of byte c; next[] holds the heads of the hash buckets above 2,047.
  uint8_t text[kTextSize];
  uint16_t parent[kDicSize * 2];
  uint16_t prev[kDicSize * 2];
  uint16_t next[kMaxHashVal + 1];
  uint8_t level[kRootCount];
  uint16_t childcount[kRootCount];
  uint16_t position[kRootCount];
  uint16_t pos;
  uint16_t matchpos;
  uint16_t avail;
  uint16_t remainder;  // input bytes in the window not yet coded
  int matchlen;

  // Block buffer: a flag byte before every eight symbols; a literal is one byte, a match three.
  uint8_t buf[kBlockBufferSize];
  unsigned outputPos;
  unsigned outputMask;
  unsigned cpos;

  uint16_t cFreq[2 * kNC - 1];
  uint16_t pFreq[2 * kNP - 1];
  uint16_t tFreq[2 * kNT - 1];
  uint8_t cLen[kNC];
  uint16_t cCode[kNC];
  uint8_t ptLen[kNPT];
  uint16_t ptCode[kNPT];

  // Huffman working set.
  uint16_t heap[kNC + 1];
  uint16_t left[2 * kNC - 1];
  uint16_t right[2 * kNC - 1];
  uint16_t lenCnt[17];
  int depth;

  // Bit writer.
  uint32_t bitBuf;  // pending bits, right-aligned
  unsigned bitCount;
  uint8_t* out;
  uint32_t outCount;
  uint32_t capacity;
  bool overflow;
};

class Lh5Coder {
 public:
  explicit Lh5Coder(MEM_LH5_COMP_WORK& w) : w_(w) {}

  void encode();

 private:
  // Bit writer: n bits (up to 16) of x, most significant first.
  void putbits(unsigned n, unsigned x);

  // Dictionary tree.
  void initSlide();
  unsigned hash(unsigned p, unsigned c) const { return p + (c << (kDicBit - 9)) + kDicSize * 2; }
  unsigned child(unsigned q, unsigned c);
  void makechild(unsigned q, unsigned c, unsigned r);
  void split(unsigned old);
  void insertNode();
  void deleteNode();
  void getNextMatch();

  // Blocks and codes.
  void output(unsigned c, unsigned p);
  void sendBlock();
  unsigned cLenCount() const;
  template <typename Emit>
  void walkCLen(unsigned n, Emit&& emit) const;
  void countTFreq();
  void writePtLen(int n, unsigned nbit, int special);
  void writeCLen();
  void encodeC(unsigned c) { putbits(w_.cLen[c], w_.cCode[c]); }
  void encodeP(unsigned p);
  unsigned makeTree(unsigned n, uint16_t* freq, uint8_t* len, uint16_t* code);
  void downheap(unsigned i, unsigned heapsize, const uint16_t* freq);
  void countLen(unsigned i, unsigned n);
  void makeLen(unsigned root, unsigned n, uint8_t* len, const uint16_t* sort);
  void makeCode(unsigned n, const uint8_t* len, uint16_t* code);

  MEM_LH5_COMP_WORK& w_;
};

void Lh5Coder::putbits(unsigned n, unsigned x) {
  w_.bitBuf = (w_.bitBuf << n) | (x & ((1u << n) - 1u));
  w_.bitCount += n;
  while (w_.bitCount >= 8) {
    w_.bitCount -= 8;
    if (w_.outCount >= w_.capacity) {
      w_.overflow = true;
    } else {
      w_.out[w_.outCount++] = static_cast<uint8_t>(w_.bitBuf >> w_.bitCount);
    }
  }
  w_.bitBuf &= (1u << w_.bitCount) - 1u;
}

void Lh5Coder::initSlide() {
  for (unsigned i = kDicSize; i < kRootCount; ++i) w_.level[i] = 1;
  for (unsigned i = kDicSize; i < kDicSize * 2; ++i) w_.parent[i] = kNil;
  w_.avail = 1;
  for (unsigned i = 1; i < kDicSize - 1; ++i) w_.next[i] = static_cast<uint16_t>(i + 1);
  w_.next[kDicSize - 1] = kNil;
  for (unsigned i = kDicSize * 2; i <= kMaxHashVal; ++i) w_.next[i] = kNil;
}

// q's child for byte c, or kNil.
unsigned Lh5Coder::child(unsigned q, unsigned c) {
  unsigned r = w_.next[hash(q, c)];
  w_.parent[kNil] = static_cast<uint16_t>(q);  // sentinel ends the chain walk
  while (w_.parent[r] != q) r = w_.next[r];
  return r;
}

// Makes r q's child for byte c.
void Lh5Coder::makechild(unsigned q, unsigned c, unsigned r) {
  const unsigned h = hash(q, c);
  const unsigned t = w_.next[h];
  w_.next[h] = static_cast<uint16_t>(r);
  w_.next[r] = static_cast<uint16_t>(t);
  w_.prev[t] = static_cast<uint16_t>(r);
  w_.prev[r] = static_cast<uint16_t>(h);
  w_.parent[r] = static_cast<uint16_t>(q);
  ++w_.childcount[q];
}

// Splits the edge above old with a new inner node at the mismatch depth.
void Lh5Coder::split(unsigned old) {
  const unsigned fresh = w_.avail;
  w_.avail = w_.next[fresh];
  w_.childcount[fresh] = 0;
  unsigned t = w_.prev[old];
  w_.prev[fresh] = static_cast<uint16_t>(t);
  w_.next[t] = static_cast<uint16_t>(fresh);
  t = w_.next[old];
  w_.next[fresh] = static_cast<uint16_t>(t);
  w_.prev[t] = static_cast<uint16_t>(fresh);
  w_.parent[fresh] = w_.parent[old];
  w_.level[fresh] = static_cast<uint8_t>(w_.matchlen);
  w_.position[fresh] = w_.pos;
  makechild(fresh, w_.text[w_.matchpos + w_.matchlen], old);
  makechild(fresh, w_.text[w_.pos + w_.matchlen], w_.pos);
}

void Lh5Coder::insertNode() {
  unsigned q;
  unsigned r;
  if (w_.matchlen >= 4) {
    // The previous position matched matchlen bytes at matchpos, so this one shares at least
    // matchlen - 1 bytes with matchpos + 1: start from that leaf instead of the root.
    --w_.matchlen;
    r = (w_.matchpos + 1u) | kDicSize;
    while ((q = w_.parent[r]) == kNil) r = w_.next[r];  // replaced leaf: follow its successor
    while (w_.level[q] >= w_.matchlen) {
      r = q;
      q = w_.parent[q];
    }
    for (unsigned t = q; t < kDicSize; t = w_.parent[t]) w_.position[t] = w_.pos;
  } else {
    q = w_.text[w_.pos] + kDicSize;
    const unsigned c = w_.text[w_.pos + 1];
    if ((r = child(q, c)) == kNil) {
      makechild(q, c, w_.pos);
      w_.matchlen = 1;
      return;
    }
    w_.matchlen = 2;
  }
  for (;;) {
    unsigned j;
    unsigned mp;
    if (r >= kDicSize) {
      j = kMaxMatch;
      mp = r;
    } else {
      j = w_.level[r];
      mp = w_.position[r];
    }
    if (mp >= w_.pos) mp -= kDicSize;
    w_.matchpos = static_cast<uint16_t>(mp);
    const uint8_t* t1 = &w_.text[w_.pos + w_.matchlen];
    const uint8_t* t2 = &w_.text[mp + w_.matchlen];
    while (static_cast<unsigned>(w_.matchlen) < j) {
      if (*t1 != *t2) {
        split(r);
        return;
      }
      ++w_.matchlen;
      ++t1;
      ++t2;
    }
    if (static_cast<unsigned>(w_.matchlen) >= kMaxMatch) break;
    w_.position[r] = w_.pos;
    q = r;
    if ((r = child(q, *t1)) == kNil) {
      makechild(q, *t1, w_.pos);
      return;
    }
    ++w_.matchlen;
  }
  // A full-length match: the new position replaces the old leaf, whose next link names it.
  unsigned t = w_.prev[r];
  w_.prev[w_.pos] = static_cast<uint16_t>(t);
  w_.next[t] = w_.pos;
  t = w_.next[r];
  w_.next[w_.pos] = static_cast<uint16_t>(t);
  w_.prev[t] = w_.pos;
  w_.parent[w_.pos] = static_cast<uint16_t>(q);
  w_.parent[r] = kNil;
  w_.next[r] = w_.pos;
}

// Removes the position that leaves the dictionary.
void Lh5Coder::deleteNode() {
  if (w_.parent[w_.pos] == kNil) return;
  unsigned r = w_.prev[w_.pos];
  unsigned s = w_.next[w_.pos];
  w_.next[r] = static_cast<uint16_t>(s);
  w_.prev[s] = static_cast<uint16_t>(r);
  r = w_.parent[w_.pos];
  w_.parent[w_.pos] = kNil;
  if (r >= kDicSize || --w_.childcount[r] > 1) return;
  // The inner node r has one child left: that child takes r's place.
  unsigned t = w_.position[r];
  if (t >= w_.pos) t -= kDicSize;
  s = child(r, w_.text[t + w_.level[r]]);
  t = w_.prev[s];
  unsigned u = w_.next[s];
  w_.next[t] = static_cast<uint16_t>(u);
  w_.prev[u] = static_cast<uint16_t>(t);
  t = w_.prev[r];
  w_.next[t] = static_cast<uint16_t>(s);
  w_.prev[s] = static_cast<uint16_t>(t);
  t = w_.next[r];
  w_.prev[t] = static_cast<uint16_t>(s);
  w_.next[s] = static_cast<uint16_t>(t);
  w_.parent[s] = w_.parent[r];
  w_.parent[r] = kNil;
  w_.next[r] = w_.avail;
  w_.avail = static_cast<uint16_t>(r);
}

void Lh5Coder::getNextMatch() {
  --w_.remainder;
  if (++w_.pos == kDicSize * 2) {
    // Slide: the second dictionary and the look-ahead move to the front, and up to one
    // dictionary of input follows them. Bytes behind the new input keep what was there.
    mem_copy_byte(&w_.text[kDicSize], &w_.text[0], kDicSize + kMaxMatch);
    const uint32_t n = w_.unread < kDicSize ? w_.unread : kDicSize;
    mem_copy_byte(w_.source, &w_.text[kStart], n);
    w_.source += n;
    w_.unread -= n;
    w_.remainder = static_cast<uint16_t>(w_.remainder + n);
    w_.pos = kDicSize;
  }
  deleteNode();
  insertNode();
}

void Lh5Coder::output(unsigned c, unsigned p) {
  if ((w_.outputMask >>= 1) == 0) {
    w_.outputMask = 1u << 7;
    if (w_.outputPos >= kBlockFull) {
      sendBlock();
      w_.outputPos = 0;
    }
    w_.cpos = w_.outputPos++;
    w_.buf[w_.cpos] = 0;
  }
  w_.buf[w_.outputPos++] = static_cast<uint8_t>(c);
  ++w_.cFreq[c];
  if (c >= 256) {
    w_.buf[w_.cpos] = static_cast<uint8_t>(w_.buf[w_.cpos] | w_.outputMask);
    w_.buf[w_.outputPos++] = static_cast<uint8_t>(p >> 8);
    w_.buf[w_.outputPos++] = static_cast<uint8_t>(p);
    unsigned bits = 0;
    while (p != 0) {
      p >>= 1;
      ++bits;
    }
    ++w_.pFreq[bits];
  }
}

unsigned Lh5Coder::cLenCount() const {
  unsigned n = kNC;
  while (n > 0 && w_.cLen[n - 1] == 0) --n;
  return n;
}

// Calls emit(k, 1) for each non-zero C length k and emit(0, run) for each run of zero lengths,
// up to the last non-zero length.
template <typename Emit>
void Lh5Coder::walkCLen(unsigned n, Emit&& emit) const {
  unsigned i = 0;
  while (i < n) {
    const unsigned k = w_.cLen[i++];
    unsigned count = 1;
    if (k == 0) {
      while (i < n && w_.cLen[i] == 0) {
        ++i;
        ++count;
      }
    }
    emit(k, count);
  }
}

void Lh5Coder::countTFreq() {
  for (unsigned i = 0; i < kNT; ++i) w_.tFreq[i] = 0;
  walkCLen(cLenCount(), [this](unsigned k, unsigned count) {
    if (k != 0) {
      ++w_.tFreq[k + 2];
    } else if (count <= 2) {
      w_.tFreq[0] = static_cast<uint16_t>(w_.tFreq[0] + count);
    } else if (count <= 18) {
      ++w_.tFreq[1];
    } else if (count == 19) {
      ++w_.tFreq[0];
      ++w_.tFreq[1];
    } else {
      ++w_.tFreq[2];
    }
  });
}

void Lh5Coder::writePtLen(int n, unsigned nbit, int special) {
  while (n > 0 && w_.ptLen[n - 1] == 0) --n;
  putbits(nbit, static_cast<unsigned>(n));
  int i = 0;
  while (i < n) {
    const unsigned k = w_.ptLen[i++];
    if (k <= 6) {
      putbits(3, k);
    } else {
      putbits(k - 3, (1u << (k - 3)) - 2);  // k - 4 one bits and a zero
    }
    if (i == special) {
      while (i < 6 && w_.ptLen[i] == 0) ++i;
      putbits(2, static_cast<unsigned>(i - 3) & 3u);
    }
  }
}

void Lh5Coder::writeCLen() {
  const unsigned n = cLenCount();
  putbits(kCBit, n);
  walkCLen(n, [this](unsigned k, unsigned count) {
    if (k != 0) {
      putbits(w_.ptLen[k + 2], w_.ptCode[k + 2]);
    } else if (count <= 2) {
      for (unsigned z = 0; z < count; ++z) putbits(w_.ptLen[0], w_.ptCode[0]);
    } else if (count <= 18) {
      putbits(w_.ptLen[1], w_.ptCode[1]);
      putbits(4, count - 3);
    } else if (count == 19) {
      putbits(w_.ptLen[0], w_.ptCode[0]);
      putbits(w_.ptLen[1], w_.ptCode[1]);
      putbits(4, 15);
    } else {
      putbits(w_.ptLen[2], w_.ptCode[2]);
      putbits(kCBit, count - 20);
    }
  });
}

void Lh5Coder::encodeP(unsigned p) {
  unsigned c = 0;
  for (unsigned q = p; q != 0; q >>= 1) ++c;
  putbits(w_.ptLen[c], w_.ptCode[c]);
  if (c > 1) putbits(c - 1, p & (0xFFFFu >> (17 - c)));
}

void Lh5Coder::sendBlock() {
  unsigned root = makeTree(kNC, w_.cFreq, w_.cLen, w_.cCode);
  const unsigned size = w_.cFreq[root];
  putbits(16, size);
  if (root >= kNC) {
    countTFreq();
    root = makeTree(kNT, w_.tFreq, w_.ptLen, w_.ptCode);
    if (root >= kNT) {
      writePtLen(kNT, kTBit, 3);
    } else {
      putbits(kTBit, 0);
      putbits(kTBit, root);
    }
    writeCLen();
  } else {
    putbits(kTBit, 0);
    putbits(kTBit, 0);
    putbits(kCBit, 0);
    putbits(kCBit, root);
  }
  root = makeTree(kNP, w_.pFreq, w_.ptLen, w_.ptCode);
  if (root >= kNP) {
    writePtLen(kNP, kPBit, -1);
  } else {
    putbits(kPBit, 0);
    putbits(kPBit, root);
  }
  unsigned pos = 0;
  unsigned flags = 0;
  for (unsigned i = 0; i < size && !w_.overflow; ++i) {
    if (i % 8 == 0) {
      flags = w_.buf[pos++];
    } else {
      flags <<= 1;
    }
    if (flags & 0x80u) {
      encodeC(w_.buf[pos++] + 256u);
      unsigned k = static_cast<unsigned>(w_.buf[pos++]) << 8;
      k += w_.buf[pos++];
      encodeP(k);
    } else {
      encodeC(w_.buf[pos++]);
    }
  }
  for (unsigned i = 0; i < kNC; ++i) w_.cFreq[i] = 0;
  for (unsigned i = 0; i < kNP; ++i) w_.pFreq[i] = 0;
}

// Sinks heap slot i; of two children equally frequent the left one is taken.
void Lh5Coder::downheap(unsigned i, unsigned heapsize, const uint16_t* freq) {
  const unsigned k = w_.heap[i];
  unsigned j;
  while ((j = 2 * i) <= heapsize) {
    if (j < heapsize && freq[w_.heap[j]] > freq[w_.heap[j + 1]]) ++j;
    if (freq[k] <= freq[w_.heap[j]]) break;
    w_.heap[i] = w_.heap[j];
    i = j;
  }
  w_.heap[i] = static_cast<uint16_t>(k);
}

void Lh5Coder::countLen(unsigned i, unsigned n) {
  if (i < n) {
    ++w_.lenCnt[w_.depth < 16 ? w_.depth : 16];
  } else {
    ++w_.depth;
    countLen(w_.left[i], n);
    countLen(w_.right[i], n);
    --w_.depth;
  }
}

void Lh5Coder::makeLen(unsigned root, unsigned n, uint8_t* len, const uint16_t* sort) {
  for (unsigned i = 0; i <= 16; ++i) w_.lenCnt[i] = 0;
  w_.depth = 0;
  countLen(root, n);
  // Blocks of at most 1,800 symbols never need codes above 16 bits; should a tree ever be that
  // deep, the lengths are moved up until they fill the code space again.
  uint32_t cum = 0;
  for (unsigned i = 16; i > 0; --i) cum += static_cast<uint32_t>(w_.lenCnt[i]) << (16 - i);
  while (cum != (1u << 16)) {
    --w_.lenCnt[16];
    for (unsigned i = 15; i > 0; --i) {
      if (w_.lenCnt[i] != 0) {
        --w_.lenCnt[i];
        w_.lenCnt[i + 1] = static_cast<uint16_t>(w_.lenCnt[i + 1] + 2);
        break;
      }
    }
    --cum;
  }
  // Lengths from 16 down, the least frequent symbols first.
  for (unsigned i = 16; i > 0; --i) {
    for (unsigned k = w_.lenCnt[i]; k > 0; --k) len[*sort++] = static_cast<uint8_t>(i);
  }
}

void Lh5Coder::makeCode(unsigned n, const uint8_t* len, uint16_t* code) {
  uint16_t start[18];
  start[1] = 0;
  for (unsigned i = 1; i <= 16; ++i)
    start[i + 1] = static_cast<uint16_t>((start[i] + w_.lenCnt[i]) << 1);
  for (unsigned i = 0; i < n; ++i) code[i] = start[len[i]]++;
}

// Builds the Huffman code of n symbols; answers the root, which is below n when the code has a
// single symbol (its length then stays 0).
unsigned Lh5Coder::makeTree(unsigned n, uint16_t* freq, uint8_t* len, uint16_t* code) {
  unsigned avail = n;
  unsigned heapsize = 0;
  w_.heap[1] = 0;
  for (unsigned i = 0; i < n; ++i) {
    len[i] = 0;
    if (freq[i] != 0) w_.heap[++heapsize] = static_cast<uint16_t>(i);
  }
  if (heapsize < 2) {
    code[w_.heap[1]] = 0;
    return w_.heap[1];
  }
  for (unsigned i = heapsize / 2; i >= 1; --i) downheap(i, heapsize, freq);
  uint16_t* sort = code;  // the code table doubles as the list of symbols in taking order
  unsigned k;
  do {
    const unsigned i = w_.heap[1];
    if (i < n) *sort++ = static_cast<uint16_t>(i);
    w_.heap[1] = w_.heap[heapsize--];
    downheap(1, heapsize, freq);
    const unsigned j = w_.heap[1];
    if (j < n) *sort++ = static_cast<uint16_t>(j);
    k = avail++;
    freq[k] = static_cast<uint16_t>(freq[i] + freq[j]);
    w_.heap[1] = static_cast<uint16_t>(k);
    downheap(1, heapsize, freq);
    w_.left[k] = static_cast<uint16_t>(i);
    w_.right[k] = static_cast<uint16_t>(j);
  } while (heapsize > 1);
  makeLen(k, n, len, code);
  makeCode(n, len, code);
  return k;
}

void Lh5Coder::encode() {
  initSlide();
  for (unsigned i = 0; i < kNC; ++i) w_.cFreq[i] = 0;
  for (unsigned i = 0; i < kNP; ++i) w_.pFreq[i] = 0;
  w_.outputPos = w_.outputMask = 0;
  w_.buf[0] = 0;

  mem_fill_byte(&w_.text[kStart], kTextSize - kStart, 0x20);
  const uint32_t first = w_.unread < kDicSize ? w_.unread : kDicSize;
  mem_copy_byte(w_.source, &w_.text[kStart], first);
  w_.source += first;
  w_.unread -= first;
  w_.remainder = static_cast<uint16_t>(first);
  w_.matchlen = 0;
  w_.pos = kStart;
  insertNode();

  while (w_.remainder > 0 && !w_.overflow) {
    const int lastmatchlen = w_.matchlen;
    const unsigned lastmatchpos = w_.matchpos;
    getNextMatch();
    if (w_.matchlen > w_.remainder) w_.matchlen = w_.remainder;
    if (w_.matchlen > lastmatchlen || lastmatchlen < static_cast<int>(kThreshold)) {
      output(w_.text[w_.pos - 1], 0);
    } else {
      output(static_cast<unsigned>(lastmatchlen) + (256 - kThreshold),
             (w_.pos - lastmatchpos - 2) & (kDicSize - 1));
      for (int n = lastmatchlen - 1; n > 0; --n) getNextMatch();
      if (w_.matchlen > w_.remainder) w_.matchlen = w_.remainder;
    }
  }
  if (w_.overflow) return;
  sendBlock();
  putbits(16, 0);  // zero tail; only whole bytes are written
}

}  // namespace

uint32_t mem_Lh5Comp(const void* source, uint32_t length, void* destination, uint32_t capacity) {
  if (destination == nullptr || capacity < kPrefixSize) return kLh5NoRoom;
  auto* out = static_cast<uint8_t*>(destination);
  mem_PutBE32(out, length);
  if (length == 0) return kPrefixSize;
  if (source == nullptr) return kLh5NoRoom;

  auto work = std::make_unique<MEM_LH5_COMP_WORK>();  // zero-filled
  work->source = static_cast<const uint8_t*>(source);
  work->unread = length;
  work->out = out;
  work->outCount = kPrefixSize;
  work->capacity = capacity;
  Lh5Coder(*work).encode();
  return work->overflow ? kLh5NoRoom : work->outCount;
}

}  // namespace mem
