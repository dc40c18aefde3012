#include <memory/lh5.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lhasa_reference.h"

using namespace mem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes compress(const Bytes& input) {
  Bytes out(input.size() * 2 + 64);
  const uint32_t n = mem_Lh5Comp(input.data(), static_cast<uint32_t>(input.size()), out.data(),
                                 static_cast<uint32_t>(out.size()));
  out.resize(input.empty() ? 4 : n);
  return out;
}

// Expands with the exact capacity of the prefix, into a heap buffer of exactly that size.
int32_t expand(const Bytes& stream, Bytes& out) {
  const uint32_t length =
      stream.size() >= 4 ? uint32_t{stream[0]} << 24 | stream[1] << 16 | stream[2] << 8 | stream[3]
                         : 0;
  out.assign(length, 0xAB);
  return mem_Lh5Decomp(stream.data(), static_cast<uint32_t>(stream.size()), out.data(), length);
}

// The coder's output must expand to the input with this decoder and with liblhasa.
void expectRoundTrip(const Bytes& input, const std::string& what) {
  SCOPED_TRACE(what);
  const Bytes stream = compress(input);
  ASSERT_GE(stream.size(), 4u);
  Bytes out;
  ASSERT_EQ(expand(stream, out), static_cast<int32_t>(input.size()));
  EXPECT_EQ(out, input);
  const auto reference = lhasa_reference::decode(stream.data(), stream.size());
  ASSERT_TRUE(reference.has_value());
  EXPECT_EQ(*reference, input);
}

Bytes hex(const std::string& text) {
  Bytes out;
  for (size_t i = 0; i + 1 < text.size(); i += 3)
    out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

Bytes makeInput(const std::string& kind, size_t n, uint32_t seed) {
  Bytes b(n);
  std::mt19937 rng(seed);
  if (kind == "zeros") return b;
  if (kind == "runs") {
    for (size_t i = 0; i < n;) {
      const uint8_t v = static_cast<uint8_t>(rng() % 4 == 0 ? rng() : 0);
      for (size_t k = 1 + rng() % 300; k > 0 && i < n; --k) b[i++] = v;
    }
  } else if (kind == "text") {
    static const char* words[] = {"Ch",   "Fader ", "EQ ",        "Gate ",    "Comp ",    "Bus",
                                  "AUX ", "Scene ", "Init Data ", "-10.0dB ", "Pan L63 ", "\n"};
    std::string s;
    while (s.size() < n) s += words[rng() % std::size(words)] + std::to_string(rng() % 33) + " ";
    std::copy(s.begin(), s.begin() + static_cast<long>(n), b.begin());
  } else {
    for (auto& v : b) v = static_cast<uint8_t>(rng());
  }
  return b;
}

// Bytes in which no three consecutive bytes occur twice, so that the coder writes literals only.
Bytes literalsOnly(size_t n) {
  std::mt19937 rng(7);
  std::set<uint32_t> seen;
  Bytes b;
  while (b.size() < n) {
    const auto v = static_cast<uint8_t>(rng());
    if (b.size() >= 2) {
      const uint32_t triple = uint32_t{b[b.size() - 2]} << 16 | b[b.size() - 1] << 8 | v;
      if (!seen.insert(triple).second) continue;
    }
    b.push_back(v);
  }
  return b;
}

// Input the coder writes as these symbols: literals in which no three bytes occur twice, except
// that from symbol firstMatch on every eighth symbol is a match of three bytes, a copy of three
// bytes from about a hundred back that nothing before or after extends.
Bytes literalsThenShortRepeats(size_t symbols, size_t firstMatch) {
  std::mt19937 rng(11);
  std::set<uint32_t> seen;
  Bytes b;
  // Appends the bytes when every three-byte string they end is new; a copy's own may repeat.
  const auto append = [&](Bytes bytes, bool copy) {
    Bytes run(b.end() - static_cast<long>(std::min<size_t>(b.size(), 2)), b.end());
    run.insert(run.end(), bytes.begin(), bytes.end());
    std::vector<uint32_t> made;
    for (size_t i = 2; i < run.size(); ++i)
      made.push_back(uint32_t{run[i - 2]} << 16 | run[i - 1] << 8 | run[i]);
    for (size_t i = 0; i + (copy ? 1 : 0) < made.size(); ++i) {
      if (seen.count(made[i]) || std::count(made.begin(), made.end(), made[i]) > 1) return false;
    }
    seen.insert(made.begin(), made.end());
    b.insert(b.end(), bytes.begin(), bytes.end());
    return true;
  };
  for (size_t s = 0; s < symbols; ++s) {
    if (s >= firstMatch && (s - firstMatch) % 8 == 0) {
      for (size_t q = b.size() - 100; !append({b[q], b[q + 1], b[q + 2]}, true); --q) {
      }
    } else {
      while (!append({static_cast<uint8_t>(rng())}, false)) {
      }
    }
  }
  return b;
}

// Builds streams bit by bit for the damaged-input cases.
class Bits {
 public:
  explicit Bits(uint32_t length) {
    for (int s = 24; s >= 0; s -= 8) bytes_.push_back(static_cast<uint8_t>(length >> s));
  }
  Bits& put(unsigned n, unsigned v) {
    for (unsigned i = n; i > 0; --i) {
      if (fill_ == 0) bytes_.push_back(0);
      if ((v >> (i - 1)) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80u >> fill_);
      fill_ = (fill_ + 1) % 8;
    }
    return *this;
  }
  Bytes done() {
    put(16, 0);
    return bytes_;
  }

 private:
  Bytes bytes_;
  unsigned fill_ = 0;
};

// The T code the coder writes for "AAAA", T symbols 2 and 3 (a run of 20 or more zero lengths,
// and the length 1), as the first four of n T lengths; the caller writes the others.
Bits& tSymbols2And3(Bits& b, unsigned n) {
  return b.put(5, n).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);
}

// The C code the coder writes for "AAAA" in that T code: 'A' (code 0) and a match of three bytes
// (code 1).
Bits& cLiteralAndMatch(Bits& b) {
  return b.put(9, 257).put(1, 0).put(9, 45).put(1, 1).put(1, 0).put(9, 170).put(1, 1);
}

// A block of those tables whose P code is the single class p.
Bits twoSymbolBlock(uint32_t length, unsigned symbols, unsigned p) {
  Bits b(length);
  cLiteralAndMatch(tSymbols2And3(b.put(16, symbols), 4));
  b.put(4, 0).put(4, p);  // P: one class
  return b;
}

// A block whose C code is the single symbol c and whose P code is the single class p: neither
// takes any bits, so the block's symbols follow as nothing.
Bits& singleSymbolBlock(Bits& b, unsigned symbols, unsigned c, unsigned p) {
  b.put(16, symbols).put(5, 0).put(5, 0).put(9, 0).put(9, c).put(4, 0).put(4, p);
  return b;
}

// After the T lengths of a block of one symbol: the single C symbol 'A', the single P class 0,
// and the stream's end. The T code is not used.
Bytes tThenLiteral(Bits& b) {
  return b.put(9, 0).put(9, 'A').put(4, 0).put(4, 0).done();
}

// Zero lengths in the 3-bit form of the T and P lengths.
Bits& zeroLengths(Bits& b, unsigned n) {
  for (unsigned i = 0; i < n; ++i) b.put(3, 0);
  return b;
}

}  // namespace

TEST(Lh5, EmptyInputIsTheZeroPrefixOnly) {
  uint8_t out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(mem_Lh5Comp(nullptr, 0, out, sizeof out), 4u);
  EXPECT_EQ(Bytes(out, out + 5), (Bytes{0, 0, 0, 0, 9}));
  uint8_t dst = 0x55;
  EXPECT_EQ(mem_Lh5Decomp(out, 4, &dst, 0), 0);
  EXPECT_EQ(dst, 0x55);
}

TEST(Lh5, ExactStreams) {
  struct Case {
    std::string input;
    std::string stream;
  };
  const Case cases[] = {
      // One literal: one-symbol C code (T and C counts 0, the symbol in 9 bits), P symbol 0.
      {"A", "00 00 00 01 00 01 00 00 04 10 00 00"},
      // A literal and a three-byte match at distance 1 (position code 0).
      {"AAAA", "00 00 00 04 00 02 20 04 30 10 B6 55 40 10 00"},
  };
  for (const Case& c : cases) {
    const Bytes input(c.input.begin(), c.input.end());
    const Bytes stream = compress(input);
    EXPECT_EQ(stream, hex(c.stream)) << c.input;
    EXPECT_EQ(mem_Lh5Comp(input.data(), static_cast<uint32_t>(input.size()), Bytes(64).data(), 64),
              hex(c.stream).size());
    expectRoundTrip(input, c.input);
  }
}

TEST(Lh5, RoundTripAcrossWindowAndBlockEdges) {
  const size_t sizes[] = {0, 1, 2, 3, 254, 255, 256, 1023, 1024, 1025, 2047, 2048, 2049, 12010};
  for (const std::string kind : {"zeros", "runs", "text", "random"}) {
    for (size_t n : sizes) {
      expectRoundTrip(makeInput(kind, n, static_cast<uint32_t>(n)), kind + " " + std::to_string(n));
    }
  }
  // Longer inputs slide the window many times.
  expectRoundTrip(makeInput("text", 65536 + 333, 1), "text 65869");
  expectRoundTrip(makeInput("runs", 40000, 2), "runs 40000");
}

TEST(Lh5, LiteralBlockEndsAfter1800Symbols) {
  for (size_t n : {1799u, 1800u, 1801u, 3601u}) {
    const Bytes input = literalsOnly(n);
    const Bytes stream = compress(input);
    const unsigned firstBlock = stream[4] << 8 | stream[5];
    EXPECT_EQ(firstBlock, n < 1800 ? n : 1800u) << n;
    expectRoundTrip(input, "literals " + std::to_string(n));
  }
}

// A group of eight symbols takes a flag byte and a byte per literal or three per match, so the
// coder sends its 2,048-byte block buffer before the first group that would start at 2,024 bytes
// or more. 220 groups of literals and four groups of seven literals and a match end at exactly
// 2,024 bytes: the block holds their 1,792 symbols.
TEST(Lh5, BlockEndsAtTheFirstGroupFrom2024Bytes) {
  const Bytes input = literalsThenShortRepeats(2600, 220 * 8);
  const Bytes stream = compress(input);
  EXPECT_EQ(stream[4] << 8 | stream[5], 1792);
  expectRoundTrip(input, "literals, then literals and matches");
}

TEST(Lh5, EqualBytesBecomeOneLiteralAndMatchesOfAtMost255) {
  const Bytes input(1025, 0x11);
  const Bytes stream = compress(input);
  // 'x', then 255, 255, 255, 255 and the last match cut to the 4 bytes remaining.
  EXPECT_EQ(stream[4] << 8 | stream[5], 6);
  expectRoundTrip(input, "1025 equal bytes");
}

TEST(Lh5, StreamEndsWithTheZeroTail) {
  for (size_t n : {1u, 5u, 100u, 1000u, 5000u}) {
    const Bytes input = makeInput("text", n, 3);
    const Bytes stream = compress(input);
    ASSERT_GE(stream.size(), 7u);
    EXPECT_EQ(stream.back(), 0) << n;
    EXPECT_EQ(lhasa_reference::decode(stream.data(), stream.size()), input) << n;
    // Cutting into the coded bits (more than the tail) is an early end of the source.
    Bytes out;
    for (size_t cut = 4; cut + 2 < stream.size(); ++cut) {
      const Bytes shorter(stream.begin(), stream.begin() + static_cast<long>(cut));
      ASSERT_EQ(expand(shorter, out), kLh5Damaged) << n << " cut to " << cut;
    }
  }
}

TEST(Lh5, CoderStopsAtItsCapacity) {
  const Bytes input = makeInput("random", 2048, 11);
  const Bytes stream = compress(input);
  EXPECT_GT(stream.size(), 2048u);  // incompressible input grows
  EXPECT_LT(stream.size(), 2200u);
  EXPECT_EQ(lhasa_reference::decode(stream.data(), stream.size()), input);
  for (size_t capacity : {size_t{0}, size_t{3}, size_t{4}, size_t{100}, stream.size() - 1}) {
    Bytes exact(capacity);  // the sanitizer sees any write past its end
    EXPECT_EQ(mem_Lh5Comp(input.data(), 2048, exact.data(), static_cast<uint32_t>(capacity)), 0u)
        << capacity;
  }
  Bytes exact(stream.size());
  ASSERT_EQ(mem_Lh5Comp(input.data(), 2048, exact.data(), static_cast<uint32_t>(exact.size())),
            stream.size());
  EXPECT_EQ(exact, stream);
}

TEST(Lh5, HandBuiltStreamDecodesLikeTheReference) {
  const Bytes stream = twoSymbolBlock(4, 2, 0).put(1, 0).put(1, 1).done();
  Bytes out;
  ASSERT_EQ(expand(stream, out), 4);
  EXPECT_EQ(out, (Bytes{'A', 'A', 'A', 'A'}));
  EXPECT_EQ(lhasa_reference::decode(stream.data(), stream.size()), out);
}

// Each case is damaged in one way only: without the check named, the rest of the stream would
// expand (a complete code, a count or length just beyond its limit).
TEST(Lh5, DamagedStreamsFailAndLeaveTheDestinationAlone) {
  // Handed over without its last byte: the length prefix of an empty stream.
  const Bytes shortPrefix = {0, 0, 0, 0};
  // Whole tables for a symbol count of 0.
  Bits noSymbols(1);
  // T lengths of symbols 2 and 3 (a complete code), then zero lengths up to a count of 20.
  Bits twentyT(1);
  zeroLengths(tSymbols2And3(twentyT.put(16, 1), 20), 16);
  cLiteralAndMatch(twentyT).put(4, 0).put(4, 0).put(1, 0);
  // The same complete T code with a 17-bit length for T symbol 4, which no C length uses.
  Bits longT(1);
  tSymbols2And3(longT.put(16, 1), 5).put(3, 7).put(10, 0x3FF).put(1, 0);
  cLiteralAndMatch(longT).put(4, 0).put(4, 0).put(1, 0);
  // T lengths 1, 1 and 9: more codes than the code space holds. The 9-bit code lies beyond the
  // 8-bit look-up table, so that building the code writes nothing outside the table.
  Bits overfullT(1);
  overfullT.put(16, 1).put(5, 3).put(3, 1).put(3, 1).put(3, 7).put(2, 3).put(1, 0).put(2, 0);
  // P lengths of classes 0 and 1 (a complete code), then zero lengths up to a count of 12.
  Bits twelveP(1);
  cLiteralAndMatch(tSymbols2And3(twelveP.put(16, 1), 4)).put(4, 12).put(3, 1).put(3, 1);
  zeroLengths(twelveP, 10).put(1, 0);
  // A literal, then a block whose only C symbol is 509: a match of 256 bytes at distance 1.
  Bits c509(257);
  singleSymbolBlock(c509, 1, 'A', 0);
  singleSymbolBlock(c509, 1, 509, 0);
  // C lengths 1 for 'A' and 'B' (a complete code) at the end of a count of 68, then a run of
  // 20 zero lengths (T symbol 2, v = 0) from 67 on.
  Bits zeroRun(1);
  tSymbols2And3(zeroRun.put(16, 1), 4);
  zeroRun.put(9, 68).put(1, 0).put(9, 45).put(1, 1).put(1, 1).put(1, 0).put(9, 0);
  zeroRun.put(4, 0).put(4, 0).put(1, 0);

  struct Case {
    const char* what;
    Bytes stream;
    size_t handed;  // bytes of the stream handed to the decoder; 0 for all
  };
  const Case cases[] = {
      {"shorter than the prefix", shortPrefix, 3},
      {"block of no symbols", singleSymbolBlock(noSymbols, 0, 'A', 0).done(), 0},
      {"20 T lengths", twentyT.done(), 0},
      {"single T symbol 19", tThenLiteral(Bits(1).put(16, 1).put(5, 0).put(5, 19)), 0},
      {"T length of 17 bits", longT.done(), 0},
      {"over-full T code", tThenLiteral(overfullT), 0},
      {"incomplete T code", tThenLiteral(Bits(1).put(16, 1).put(5, 2).put(3, 1).put(3, 0)), 0},
      {"510 C lengths", Bits(1).put(16, 1).put(5, 0).put(5, 3).put(9, 510).done(), 0},
      {"single C symbol 509", c509.done(), 0},
      {"zero run past the C count", zeroRun.done(), 0},
      {"incomplete C code", Bits(1).put(16, 1).put(5, 0).put(5, 3).put(9, 1).done(), 0},
      {"12 P lengths", twelveP.done(), 0},
      {"single P symbol 11",
       Bits(1).put(16, 1).put(5, 0).put(5, 0).put(9, 0).put(9, 65).put(4, 0).put(4, 11).done(), 0},
      {"match past the length", twoSymbolBlock(3, 2, 0).put(1, 0).put(1, 1).done(), 0},
  };
  for (const Case& c : cases) {
    Bytes out(300, 0xAB);
    const auto handed = static_cast<uint32_t>(c.handed != 0 ? c.handed : c.stream.size());
    EXPECT_EQ(mem_Lh5Decomp(c.stream.data(), handed, out.data(), static_cast<uint32_t>(out.size())),
              kLh5Damaged)
        << c.what;
    EXPECT_EQ(out, Bytes(300, 0xAB)) << c.what;
  }

  // A length above the capacity, and a stream whose bits end before its data does.
  const Bytes text = makeInput("text", 3000, 5);
  const Bytes good = compress(text);
  ASSERT_EQ(lhasa_reference::decode(good.data(), good.size()), text);
  Bytes out(2999, 0xAB);
  EXPECT_EQ(mem_Lh5Decomp(good.data(), static_cast<uint32_t>(good.size()), out.data(), 2999),
            kLh5Damaged);
  EXPECT_EQ(out, Bytes(2999, 0xAB));
  out.assign(3000, 0xAB);
  EXPECT_EQ(mem_Lh5Decomp(good.data(), static_cast<uint32_t>(good.size() / 2), out.data(), 3000),
            kLh5Damaged);
  EXPECT_EQ(out, Bytes(3000, 0xAB));
}

// The window starts filled with blanks: a match that reaches back before the first byte copies
// 0x20 for each byte it finds there, as liblhasa does.
TEST(Lh5, MatchesBeforeTheFirstByteCopyBlanks) {
  // 1,021 bytes 'A', then 255 bytes from the whole dictionary back (class 10 with nine bits of
  // ones, position code 1,023): three blanks and 252 of the first bytes.
  Bits farBack(1021 + 255);
  singleSymbolBlock(farBack, 1, 'A', 0);
  singleSymbolBlock(farBack, 4, 508, 0);  // four matches of 255 bytes at distance 1
  singleSymbolBlock(farBack, 1, 508, 10).put(9, 0x1FF);
  struct Case {
    const char* what;
    Bytes stream;
    std::string expanded;
  };
  const Case cases[] = {
      {"a match as the first symbol", twoSymbolBlock(3, 1, 0).put(1, 1).done(), "   "},
      // Position code 3 at the second byte: three bytes before the start, then the 'A'.
      {"a match from before the start",
       twoSymbolBlock(4, 2, 2).put(1, 0).put(1, 1).put(1, 1).done(), "A   "},
      // Position code 1 at the second byte: a blank, the 'A', then the blank just made.
      {"a match across the start", twoSymbolBlock(4, 2, 1).put(1, 0).put(1, 1).done(), "A A "},
      {"a match from the whole dictionary back", farBack.done(),
       std::string(1021, 'A') + "   " + std::string(252, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes out;
    ASSERT_EQ(expand(c.stream, out), static_cast<int32_t>(c.expanded.size()));
    EXPECT_EQ(out, Bytes(c.expanded.begin(), c.expanded.end()));
    EXPECT_EQ(lhasa_reference::decode(c.stream.data(), c.stream.size()), out);
  }
}

// A flipped bit is refused with the destination untouched, or expands to what liblhasa makes of
// the same stream (a stream has no checksum, so a literal may simply change).
TEST(Lh5, CorruptedStreamsAreRefusedOrExpandLikeTheReference) {
  const Bytes text = makeInput("text", 1500, 9);
  const Bytes good = compress(text);
  ASSERT_EQ(lhasa_reference::decode(good.data(), good.size()), text);
  std::mt19937 rng(99);
  for (size_t at = 4; at < good.size(); ++at) {
    Bytes bad = good;
    bad[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
    Bytes out;
    const int32_t n = expand(bad, out);
    if (n == kLh5Damaged) {
      EXPECT_EQ(out, Bytes(1500, 0xAB)) << "byte " << at;
    } else {
      ASSERT_EQ(n, 1500) << "byte " << at;
      EXPECT_EQ(lhasa_reference::decode(bad.data(), bad.size()), out) << "byte " << at;
    }
  }
}
