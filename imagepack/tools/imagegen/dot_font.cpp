/*
 * Turns a text table of dot patterns into a bitmap font file. readDotFont parses and checks the
 * table, then sorts the glyphs behind the .notdef one. The writing half depends on that order:
 * dotFontFile uses a glyph's position in the list as its glyph number in EBLC, hmtx and cmap
 * alike, and takes glyphs[1] as the lowest code. It builds the tables as separate byte strings
 * keyed by tag, lays them out behind a directory, and patches the whole-file checksum in last.
 */
#include "dot_font.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// At the single size of 7 + 2 = 9 pixels the em is 900 units, so metrics fall on whole pixels: a
// glyph 5 dots wide advances 6 pixels, or 600 units.
constexpr int kUnitsPerPixel = 100;
constexpr int kPpem = kDotAscent + kDotDescent;

// Big-endian writer of one table.
class Table {
 public:
  void u8(int v) { m_bytes.append(char(v & 0xFF)); }
  // Negative values come out in two's complement because u8 keeps just the low byte: -200 is
  // written as FF 38.
  void u16(int v) {
    u8(v >> 8);
    u8(v);
  }
  void u32(quint32 v) {
    u16(int(v >> 16));
    u16(int(v & 0xFFFF));
  }
  void bytes(const QByteArray& b) { m_bytes += b; }
  void zeros(int n) { m_bytes.append(n, '\0'); }
  // Overwrites four bytes in place, so the field must already have been written as a placeholder.
  void putU32(int at, quint32 v) {
    for (int i = 0; i < 4; ++i) m_bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
  }
  int size() const { return int(m_bytes.size()); }
  const QByteArray& data() const { return m_bytes; }

 private:
  QByteArray m_bytes;
};

// Adds the bytes up as big-endian 32-bit words, wrapping on overflow. A short last word is filled
// with zeros, so padding a table does not change its sum: 01 02 03 04 05 gives 0x01020304 +
// 0x05000000 = 0x06020304.
quint32 checksum(const QByteArray& b) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < b.size(); i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < b.size() ? quint8(b[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// The inked rows of a glyph (first, last; -1 when blank).
std::pair<int, int> inkRows(const DotGlyph& g) {
  int first = -1, last = -1;
  for (int r = 0; r < int(g.rows.size()); ++r) {
    if (g.rows[r].contains(QLatin1Char('#'))) {
      if (first < 0) first = r;
      last = r;
    }
  }
  return {first, last};
}

// EBDT image format 1: small metrics, then byte-aligned rows of the inked rows only; a blank
// glyph keeps one blank row on the baseline.
QByteArray glyphImage(const DotGlyph& g) {
  auto [first, last] = inkRows(g);
  // Row 6 is the one just above the baseline, giving height 1 and bearingY 7 - 6 = 1.
  if (first < 0) first = last = kDotAscent - 1;
  Table t;
  t.u8(last - first + 1);    // height
  t.u8(g.width);             // width
  t.u8(0);                   // bearingX
  t.u8(kDotAscent - first);  // bearingY: rows above the baseline
  t.u8(g.width + 1);         // advance: one blank column after the glyph
  for (int r = first; r <= last; ++r) {
    const QString row = r < g.rows.size() ? g.rows[r] : QString();
    // The leftmost dot goes into the top bit: "#...#" becomes 0x80 | 0x08 = 0x88. A glyph 9 dots
    // wide takes two bytes a row, with the spare low bits left 0.
    for (int byte = 0; byte < (g.width + 7) / 8; ++byte) {
      int bits = 0;
      for (int b = 0; b < 8; ++b) {
        const int x = byte * 8 + b;
        if (x < row.size() && row[x] == QLatin1Char('#')) bits |= 0x80 >> b;
      }
      t.u8(bits);
    }
  }
  return t.data();
}

// Big-endian UTF-16, the encoding the Windows entries of the name table use.
QByteArray nameString(const QString& s) {
  QByteArray out;
  for (QChar c : s) {
    out.append(char(c.unicode() >> 8));
    out.append(char(c.unicode() & 0xFF));
  }
  return out;
}

}  // namespace

// Appends to *font, so pass an empty one; after a failure it may hold part of the table.
bool readDotFont(const QString& path, DotFont* font, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  QTextStream in(&f);
  int lineNo = 0;
  bool haveNotdef = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    ++lineNo;
    if (line.isEmpty() || line.startsWith(QLatin1String("//"))) continue;
    if (line.startsWith(QLatin1String("family "))) {
      font->families << line.mid(7).trimmed();
      continue;
    }
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    DotGlyph g;
    // A label and its rows from the top down: 8 words when nothing hangs below the baseline, 10
    // with both descent rows. Nine words are refused.
    bool ok = words.size() == 1 + kDotAscent || words.size() == 1 + kDotAscent + kDotDescent;
    if (ok && words[0] == QLatin1String("notdef")) {
      ok = !haveNotdef;
      haveNotdef = true;
    } else if (ok && words[0].startsWith(QLatin1String("U+"))) {
      g.code = char32_t(words[0].mid(2).toUInt(&ok, 16));
      // Code 0 marks the .notdef glyph, so U+0000 cannot be declared.
      ok = ok && g.code > 0;
    } else {
      ok = false;
    }
    if (ok) {
      g.rows = words.mid(1);
      g.width = int(g.rows[0].size());
      for (const QString& row : g.rows)
        ok = ok && row.size() == g.width &&
             std::all_of(row.begin(), row.end(),
                         [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('.'); });
      ok = ok && g.width > 0 && g.width < 16;
    }
    if (!ok) {
      *error = QStringLiteral("%1:%2: not a glyph line").arg(path).arg(lineNo);
      return false;
    }
    // The notdef line may stand anywhere in the file, but its glyph must become number 0.
    if (g.code == 0)
      font->glyphs.prepend(g);
    else
      font->glyphs.append(g);
  }
  // Two glyphs at least, so that dotFontFile can rely on glyphs[1].
  if (!haveNotdef || font->families.isEmpty() || font->glyphs.size() < 2) {
    *error = QStringLiteral("%1: needs a family, a notdef glyph and glyphs").arg(path);
    return false;
  }
  // Leaves .notdef in front and puts the rest in code order, which the cmap segments and the first
  // and last codes in OS/2 need.
  std::sort(font->glyphs.begin() + 1, font->glyphs.end(),
            [](const DotGlyph& a, const DotGlyph& b) { return a.code < b.code; });
  // Duplicates are neighbours after the sort. Index 1 is skipped because only .notdef stands
  // before it.
  for (qsizetype i = 2; i < font->glyphs.size(); ++i) {
    if (font->glyphs[i].code == font->glyphs[i - 1].code) {
      *error = QStringLiteral("%1: U+%2 twice").arg(path).arg(uint(font->glyphs[i].code), 4, 16);
      return false;
    }
  }
  return true;
}

// Writes one font under the given name; font.families is not read here. The glyphs must be as
// readDotFont leaves them: .notdef first, then at least one more, with codes rising and unique.
QByteArray dotFontFile(const DotFont& font, const QString& family) {
  const QList<DotGlyph>& glyphs = font.glyphs;
  const int count = int(glyphs.size());
  int widest = 0;
  for (const DotGlyph& g : glyphs) widest = std::max(widest, g.width + 1);
  std::map<QByteArray, QByteArray> tables;

  // EBDT and EBLC: one strike of kPpem pixels, one index subtable (format 1, 4-byte offsets).
  Table ebdt;
  ebdt.u32(0x00020000);
  // Offsets count from behind the 4-byte version, matching the image data offset of 4 in EBLC. One
  // extra entry closes the list, because a glyph's length is the gap to the next offset: 5 dots
  // wide with 7 inked rows takes 5 + 7 = 12 bytes.
  std::vector<quint32> offsets;
  for (const DotGlyph& g : glyphs) {
    offsets.push_back(quint32(ebdt.size() - 4));
    ebdt.bytes(glyphImage(g));
  }
  offsets.push_back(quint32(ebdt.size() - 4));
  tables["EBDT"] = ebdt.data();

  Table eblc;
  eblc.u32(0x00020000);
  eblc.u32(1);
  // The 8-byte header and one 48-byte strike record come first; adding a strike or a field to the
  // record moves this offset.
  const int arrayOffset = 8 + 48;
  // An 8-byte subtable header, then count + 1 offsets.
  const int subtableSize = 8 + 4 * (count + 1);
  eblc.u32(quint32(arrayOffset));
  eblc.u32(quint32(8 + subtableSize));  // the array and its subtable
  eblc.u32(1);
  eblc.u32(0);
  for (int direction = 0; direction < 2; ++direction) {  // horizontal, vertical line metrics
    eblc.u8(kDotAscent);
    eblc.u8(-kDotDescent);
    eblc.u8(widest);
    eblc.u8(1);  // caret slope: upright
    eblc.u8(0);
    eblc.u8(0);
    eblc.u8(0);  // min origin side bearing
    eblc.u8(1);  // min advance side bearing
    eblc.u8(kDotAscent);
    eblc.u8(-kDotDescent);
    eblc.u8(0);
    eblc.u8(0);
  }
  eblc.u16(0);
  eblc.u16(count - 1);
  eblc.u8(kPpem);
  eblc.u8(kPpem);
  eblc.u8(1);  // bit depth
  eblc.u8(1);  // horizontal metrics
  eblc.u16(0);  // index subtable array: first, last glyph, offset from the array
  eblc.u16(count - 1);
  eblc.u32(8);
  eblc.u16(1);  // index format 1
  eblc.u16(1);  // image format 1
  eblc.u32(4);  // image data offset in EBDT
  for (quint32 o : offsets) eblc.u32(o);
  tables["EBLC"] = eblc.data();

  const int ascent = kDotAscent * kUnitsPerPixel, descent = kDotDescent * kUnitsPerPixel;
  Table head;
  head.u32(0x00010000);
  head.u32(0x00010000);
  head.u32(0);  // checksum adjustment, set below
  head.u32(0x5F0F3CF5);
  head.u16(0x000B);
  head.u16(kPpem * kUnitsPerPixel);
  head.zeros(16);  // created, modified
  head.u16(0);
  head.u16(-descent);
  head.u16(widest * kUnitsPerPixel);
  head.u16(ascent);
  head.u16(0);   // mac style
  head.u16(kPpem);
  head.u16(2);
  head.u16(0);  // short offsets
  head.u16(0);
  tables["head"] = head.data();

  Table hhea;
  hhea.u32(0x00010000);
  hhea.u16(ascent);
  hhea.u16(-descent);
  hhea.u16(0);
  hhea.u16(widest * kUnitsPerPixel);
  hhea.u16(0);
  hhea.u16(0);
  hhea.u16(widest * kUnitsPerPixel);
  hhea.u16(1);
  hhea.u16(0);
  hhea.u16(0);
  hhea.zeros(8);
  hhea.u16(0);
  hhea.u16(count);
  tables["hhea"] = hhea.data();

  Table hmtx;
  // One entry per glyph, .notdef included, as the metric count at the end of hhea promises.
  for (const DotGlyph& g : glyphs) {
    hmtx.u16((g.width + 1) * kUnitsPerPixel);
    hmtx.u16(0);
  }
  tables["hmtx"] = hmtx.data();

  Table maxp;
  maxp.u32(0x00005000);
  maxp.u16(count);
  tables["maxp"] = maxp.data();

  // cmap: one format 4 subtable (Windows Unicode BMP), a segment per run of consecutive codes.
  struct Segment {
    int start, end, delta;
  };
  // A glyph number is code plus delta, modulo 65536. With U+0041 as glyph 1 the delta is 1 - 65 =
  // 0xFFC0, and U+0042 as glyph 2 gives the same, so both share a segment. A gap in the codes
  // changes the delta and starts a new one.
  std::vector<Segment> segments;
  for (int i = 1; i < count; ++i) {
    const int code = int(glyphs[i].code);
    if (!segments.empty() && segments.back().end + 1 == code &&
        segments.back().delta == ((i - code) & 0xFFFF))
      segments.back().end = code;
    else
      segments.push_back({code, code, (i - code) & 0xFFFF});
  }
  // Format 4 must end with a segment for 0xFFFF; delta 1 wraps that code round to glyph 0.
  segments.push_back({0xFFFF, 0xFFFF, 1});
  const int segCount = int(segments.size());
  // Twice the largest power of two not above segCount, and its exponent: 3 segments give 4 and 1,
  // and the remainder written below is 6 - 4 = 2.
  int searchRange = 2, selector = 0;
  while (searchRange * 2 <= segCount * 2) {
    searchRange *= 2;
    ++selector;
  }
  Table sub;
  sub.u16(4);
  sub.u16(16 + 8 * segCount);
  sub.u16(0);
  sub.u16(segCount * 2);
  sub.u16(searchRange);
  sub.u16(selector);
  sub.u16(segCount * 2 - searchRange);
  for (const Segment& s : segments) sub.u16(s.end);
  sub.u16(0);
  for (const Segment& s : segments) sub.u16(s.start);
  for (const Segment& s : segments) sub.u16(s.delta);
  // Zero range offsets make the lookup use the delta alone, so no glyph array follows.
  for (int i = 0; i < segCount; ++i) sub.u16(0);
  Table cmap;
  cmap.u16(0);
  cmap.u16(1);
  cmap.u16(3);
  cmap.u16(1);
  cmap.u32(12);
  cmap.bytes(sub.data());
  tables["cmap"] = cmap.data();

  // name: family, style, unique, full and PostScript names (Windows, US English).
  QString postscript = family;
  postscript.remove(QLatin1Char(' '));
  const std::pair<int, QString> names[] = {{1, family},
                                            {2, QStringLiteral("Regular")},
                                            {3, postscript + QLatin1String("-Regular")},
                                            {4, family},
                                            {5, QStringLiteral("Version 1.0")},
                                            {6, postscript}};
  Table name;
  const int nameCount = int(std::size(names));
  name.u16(0);
  name.u16(nameCount);
  // Where the strings begin: 6 + 12 * 6 = 78. The offset in each record counts from there, so it
  // is the length of strings before its own text is added.
  name.u16(6 + 12 * nameCount);
  QByteArray strings;
  for (const auto& [id, text] : names) {
    const QByteArray s = nameString(text);
    name.u16(3);
    name.u16(1);
    name.u16(0x0409);
    name.u16(id);
    name.u16(int(s.size()));
    name.u16(int(strings.size()));
    strings += s;
  }
  name.bytes(strings);
  tables["name"] = name.data();

  Table os2;
  os2.u16(4);
  os2.u16(5 * kUnitsPerPixel);  // average width
  os2.u16(400);
  os2.u16(5);
  os2.u16(0);
  for (int i = 0; i < 10; ++i) os2.u16(0);  // sub- and superscript, strikeout
  os2.u16(0);                               // family class
  os2.zeros(10);                            // panose
  os2.u32(1);                               // Basic Latin
  os2.u32(0);
  os2.u32(0);
  os2.u32(0);
  os2.bytes("    ");
  os2.u16(0x0040);  // regular
  os2.u16(int(glyphs[1].code));
  os2.u16(std::min(0xFFFF, int(glyphs.back().code)));
  os2.u16(ascent);
  os2.u16(-descent);
  os2.u16(0);
  os2.u16(ascent);
  os2.u16(descent);
  os2.u32(1);  // Latin 1
  os2.u32(0);
  os2.u16(5 * kUnitsPerPixel);
  os2.u16(ascent);
  os2.u16(0);
  os2.u16(0x20);
  os2.u16(1);
  tables["OS/2"] = os2.data();

  Table post;
  post.u32(0x00030000);
  post.u32(0);
  post.u16(-kUnitsPerPixel);
  post.u16(kUnitsPerPixel);
  post.zeros(20);
  tables["post"] = post.data();

  // The font: the table directory, then every table 4-byte aligned, in tag order.
  const int n = int(tables.size());
  int range = 1, log = 0;
  while (range * 2 <= n) {
    range *= 2;
    ++log;
  }
  Table file;
  file.u32(0x00010000);
  file.u16(n);
  file.u16(range * 16);
  file.u16(log);
  file.u16(n * 16 - range * 16);
  // Table data starts right behind the directory, at 12 + 160 = 172, which is itself a multiple of
  // 4.
  int offset = 12 + 16 * n;
  int headAt = 0;
  QByteArray body;
  for (const auto& [tag, data] : tables) {
    file.bytes(tag);
    file.u32(checksum(data));
    file.u32(quint32(offset));
    // The directory records the length without padding, while offset advances by the padded size.
    file.u32(quint32(data.size()));
    if (tag == "head") headAt = offset;
    QByteArray padded = data;
    while (padded.size() % 4) padded.append('\0');
    body += padded;
    offset += int(padded.size());
  }
  file.bytes(body);
  // Must come last: the sum covers the complete file with the adjustment field, 8 bytes into head,
  // still zero. The directory's checksum for head was also taken with that zero and stays as it
  // is.
  file.putU32(headAt + 8, 0xB1B0AFBAu - checksum(file.data()));
  return file.data();
}
