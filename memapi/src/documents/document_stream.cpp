// The documents' stream form and the checked reader of its values.
#include <memapi/document_stream.h>

#include <QByteArray>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace memapi {

namespace {

// The value kinds of the stream version's variants that documents carry.
enum DocumentKind : quint32 {
  // These numbers are read straight from the stream, so changing one changes which files can be
  // read. A kind not listed here is refused by readValue.
  kKindInvalid = 0,
  kKindMap = 1,
  kKindList = 2,
  kKindString = 3,
  kKindStringList = 4,
  kKindRect = 8,
  kKindSize = 9,
  kKindPoint = 14,
  kKindInt = 16,
  kKindUInt = 17,
  kKindBool = 18,
  kKindDouble = 19,
  kKindCString = 20,
  kKindByteArray = 29,
  kKindLongLong = 33,
  kKindULongLong = 34,
};

// Stands in the length field for a null text or byte array. It has to be tested before the length
// is used: as a plain number it is odd and would be refused by readString as corrupt.
constexpr quint32 kNullLength = 0xFFFFFFFFu;

// The first failure stays on the stream, since a later one does not replace its status. The
// constant false lets a reader set the status and return in one statement.
bool fail(QDataStream& s, QDataStream::Status status) {
  if (s.status() == QDataStream::Ok) s.setStatus(status);
  return false;
}

// Whether count items of at least itemSize bytes each can still follow.
bool fits(QDataStream& s, quint64 count, quint64 itemSize) {
  const qint64 left = bytesLeft(s);
  if (left < 0) return true;  // a sequential device: the reads themselves stop at its end
  // The product is formed in 64 bits, so a 32-bit count times an item size of at most 8 cannot
  // wrap. With 10 bytes left, 3 items of 4 bytes need 12 and do not fit.
  return count * itemSize <= quint64(left);
}

bool readLength(QDataStream& s, quint32& length) {
  s >> length;
  return s.status() == QDataStream::Ok;
}

bool readBytes(QDataStream& s, quint32 length, QByteArray& out) {
  // Checked before the resize, so that on a random-access device a damaged length cannot ask for
  // memory far beyond what the file holds.
  if (!fits(s, length, 1)) return fail(s, QDataStream::ReadPastEnd);
  out.resize(qsizetype(length));
  if (length != 0 && s.readRawData(out.data(), int(length)) != int(length)) {
    out.clear();
    return fail(s, QDataStream::ReadPastEnd);
  }
  return true;
}

bool readString(QDataStream& s, QString& out) {
  quint32 length = 0;
  if (!readLength(s, length)) return false;
  if (length == kNullLength) {
    out = QString();
    return true;
  }
  // The length counts bytes while the text is made of two-byte units, so an odd length cannot be a
  // text.
  if (length % 2 != 0) return fail(s, QDataStream::ReadCorruptData);
  QByteArray raw;
  if (!readBytes(s, length, raw)) return false;
  out.resize(qsizetype(length / 2));
  const auto* bytes = reinterpret_cast<const uchar*>(raw.constData());
  const bool big = s.byteOrder() == QDataStream::BigEndian;
  for (quint32 i = 0; i < length / 2; ++i) {
    const uchar a = bytes[2 * i], b = bytes[2 * i + 1];
    // The units are put together by hand, so the stream's byte order has to be applied here: the
    // bytes 00 41 in big-endian order and 41 00 in little-endian order both give 0x0041, the
    // letter A.
    out[qsizetype(i)] = QChar(big ? char16_t(a << 8 | b) : char16_t(b << 8 | a));
  }
  return true;
}

bool readByteArray(QDataStream& s, QByteArray& out) {
  quint32 length = 0;
  if (!readLength(s, length)) return false;
  if (length == kNullLength) {
    out = QByteArray();
    return true;
  }
  return readBytes(s, length, out);
}

template <typename T>
bool readPlain(QDataStream& s, QVariant& value) {
  T v{};
  s >> v;
  if (s.status() != QDataStream::Ok) return false;
  value = QVariant::fromValue(v);
  return true;
}

bool readInts(QDataStream& s, qint32* out, int count) {
  for (int i = 0; i < count; ++i) s >> out[i];
  return s.status() == QDataStream::Ok;
}

// Reads the kind, then the payload that belongs to it; lists and maps call back in here with depth
// + 1. The depth limit bounds that recursion, so a file of deeply nested containers ends as
// corrupt data instead of exhausting the stack.
bool readValue(QDataStream& s, QVariant& value, int depth) {
  value = QVariant();
  if (depth > kMaxVariantDepth) return fail(s, QDataStream::ReadCorruptData);
  quint32 kind = 0;
  s >> kind;
  if (s.status() != QDataStream::Ok) return false;
  switch (kind) {
    case kKindInvalid: {
      QString ignored;  // an invalid value carries an empty text behind its kind
      return readString(s, ignored);
    }
    case kKindString: {
      QString text;
      if (!readString(s, text)) return false;
      value = text;
      return true;
    }
    case kKindCString:
    case kKindByteArray: {
      QByteArray bytes;
      if (!readByteArray(s, bytes)) return false;
      value = bytes;
      return true;
    }
    case kKindInt:
      return readPlain<qint32>(s, value);
    case kKindUInt:
      return readPlain<quint32>(s, value);
    case kKindBool: {
      qint8 b = 0;
      s >> b;
      if (s.status() != QDataStream::Ok) return false;
      value = b != 0;
      return true;
    }
    case kKindDouble:
      return readPlain<double>(s, value);
    case kKindLongLong:
      return readPlain<qint64>(s, value);
    case kKindULongLong:
      return readPlain<quint64>(s, value);
    case kKindRect: {
      qint32 v[4];
      if (!readInts(s, v, 4)) return false;
      // The four numbers are two corners, not a corner and a size: 0, 0, 9, 4 gives a rectangle 10
      // wide and 5 high.
      value = QRect(QPoint(v[0], v[1]), QPoint(v[2], v[3]));
      return true;
    }
    case kKindSize: {
      qint32 v[2];
      if (!readInts(s, v, 2)) return false;
      value = QSize(v[0], v[1]);
      return true;
    }
    case kKindPoint: {
      qint32 v[2];
      if (!readInts(s, v, 2)) return false;
      value = QPoint(v[0], v[1]);
      return true;
    }
    case kKindStringList: {
      quint32 count = 0;
      if (!readLength(s, count)) return false;
      // Every text takes at least its 4-byte length field, which bounds a believable count before
      // the loop starts.
      if (!fits(s, count, 4)) return fail(s, QDataStream::ReadPastEnd);
      QStringList list;
      for (quint32 i = 0; i < count; ++i) {
        QString text;
        if (!readString(s, text)) return false;
        list.append(text);
      }
      value = list;
      return true;
    }
    case kKindList: {
      quint32 count = 0;
      if (!readLength(s, count)) return false;
      if (!fits(s, count, 4)) return fail(s, QDataStream::ReadPastEnd);
      QVariantList list;
      for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readValue(s, item, depth + 1)) return false;
        list.append(item);
      }
      value = list;
      return true;
    }
    case kKindMap: {
      quint32 count = 0;
      if (!readLength(s, count)) return false;
      // The smallest entry is 8 bytes, 4 for the key's length and 4 for the value's kind, so 5
      // entries need at least 40 bytes.
      if (!fits(s, count, 8)) return fail(s, QDataStream::ReadPastEnd);
      QVariantMap map;
      for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant item;
        if (!readString(s, key) || !readValue(s, item, depth + 1)) return false;
        // A key that occurs twice keeps the later value.
        map.insert(key, item);
      }
      value = map;
      return true;
    }
    default:
      // The size of an unknown kind's payload cannot be told, so it cannot be skipped and the
      // whole read ends here.
      return fail(s, QDataStream::ReadCorruptData);
  }
}

}  // namespace

// Writer and reader both have to call this before the first value, or the same bytes would be read
// differently.
void pinDocumentStream(QDataStream& stream) {
  stream.setVersion(kDocumentStreamVersion);
  stream.setByteOrder(QDataStream::BigEndian);
}

qint64 bytesLeft(const QDataStream& stream) {
  const QIODevice* device = stream.device();
  if (!device) return 0;
  // The -1 means unknown and makes fits accept any count, whereas the 0 of a missing device
  // refuses all but empty data.
  if (device->isSequential()) return -1;
  return device->bytesAvailable();
}

bool readDocumentVariant(QDataStream& stream, QVariant& value) {
  if (stream.status() != QDataStream::Ok) return false;
  if (readValue(stream, value, 0)) return true;
  value = QVariant();
  return false;
}

// Takes the form QDataStream::writeBytes produces, a 32-bit length followed by the raw bytes.
// After a failure bytes is empty.
bool readByteBlock(QDataStream& stream, QByteArray& bytes) {
  bytes.clear();
  if (stream.status() != QDataStream::Ok) return false;
  quint32 length = 0;
  if (!readLength(stream, length)) return false;
  if (length == kNullLength) return true;  // a null block reads as no bytes
  return readBytes(stream, length, bytes);
}

}  // namespace memapi
