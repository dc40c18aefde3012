// The documents' stream form: the pinned version's bytes, the checked reader of values (what it
// takes back as written, what it refuses), and byte blocks.
#include <memapi/document_stream.h>

#include "pipe_device.h"

#include <QBuffer>
#include <QDataStream>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

QByteArray written(const QVariant& value) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  s << value;
  return bytes;
}

// Reads one value back with the checked reader; answers whether it was taken.
bool readBack(const QByteArray& bytes, QVariant& value, QDataStream::Status* status = nullptr) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  const bool ok = memapi::readDocumentVariant(s, value);
  if (status) *status = s.status();
  return ok;
}

TEST(DocumentStream, TheDocumentFormOfValues) {
  // The bytes the console editor's documents have always carried: a 32-bit kind, the value; an
  // invalid value is followed by a null text.
  struct Case {
    QVariant value;
    const char* hex;
  };
  const Case cases[] = {
      {QVariant(), "00000000ffffffff"},
      {QVariant(QStringLiteral("Ab")), "000000030000000400410062"},
      {QVariant(5), "0000001000000005"},
      {QVariant(QRect(1, 2, 3, 4)), "0000000800000001000000020000000300000005"},
      {QVariant(QByteArray("xy")), "0000001d000000027879"},
      {QVariant(true), "0000001201"},
  };
  for (const auto& c : cases) EXPECT_EQ(written(c.value).toHex(), c.hex) << c.hex;
}

TEST(DocumentStream, TheKindsDocumentsCarryComeBackAsWritten) {
  const QVariantList values = {
      QVariant(),
      QVariant(QString()),
      QVariant(QStringLiteral("Sorvik;23")),
      QVariant(-7),
      QVariant(4000000000u),
      QVariant(false),
      QVariant(2.5),
      QVariant(qlonglong(-1) << 40),
      QVariant(qulonglong(1) << 63),
      QVariant(QRect(10, 20, 300, 400)),
      QVariant(QSize(3, 4)),
      QVariant(QPoint(-5, 6)),
      QVariant(QByteArray()),
      QVariant(QByteArray("\0\1\2", 3)),
      QVariant(QStringList{"a", "", "c"}),
      QVariant(QVariantList{1, QStringLiteral("two"), QVariantList{QRect(0, 0, 1, 1)}}),
      QVariant(QVariantMap{{"layer", 2}, {"hidden", QVariantList{1, 3}}}),
  };
  for (const QVariant& v : values) {
    QVariant back;
    ASSERT_TRUE(readBack(written(v), back)) << v.typeName();
    EXPECT_EQ(back, v) << v.typeName();
    EXPECT_EQ(back.typeId(), v.typeId()) << v.typeName();
    EXPECT_EQ(written(back), written(v)) << v.typeName();
  }
  // A map of one item smaller than eight bytes' worth of key and value.
  QVariant small;
  ASSERT_TRUE(readBack(written(QVariantMap{{QString(""), QVariant(false)}}), small));
  EXPECT_EQ(small, (QVariantMap{{QString(""), QVariant(false)}}));
  // A truth value is true for any byte but 0.
  QVariant flag;
  ASSERT_TRUE(readBack(QByteArray::fromHex("0000001202"), flag));
  EXPECT_EQ(flag, QVariant(true));
  // A plain byte text (kind 20) reads as its bytes.
  QVariant text;
  ASSERT_TRUE(readBack(QByteArray::fromHex("00000014"
                                           "00000003"
                                           "616263"),
                       text));
  EXPECT_EQ(text.toByteArray(), "abc");
}

TEST(DocumentStream, WhatDocumentsDoNotCarryIsRefused) {
  // The stream says why: a value cut short reads past the end, one of no document kind is
  // corrupt. A count larger than what is left is found before its items are read.
  struct Case {
    const char* what;
    QByteArray bytes;
    QDataStream::Status status;
  };
  const auto hex = [](const char* h) { return QByteArray::fromHex(h); };
  constexpr auto cut = QDataStream::ReadPastEnd;
  constexpr auto corrupt = QDataStream::ReadCorruptData;
  const Case cases[] = {
      {"a colour", hex("0000000a"
                       "ffff0000"),
       corrupt},
      {"an image kind", hex("0000000f00000000"), corrupt},
      {"an unknown kind", hex("000000ff"), corrupt},
      {"a text longer than what is left", hex("00000003"
                                              "7ffffffe"
                                              "0041"),
       cut},
      {"a text of an odd length", hex("00000003"
                                      "00000003"
                                      "004100"),
       corrupt},
      {"a list of four billion values", hex("00000002"
                                            "fffffff0"
                                            "00000010"),
       cut},
      {"a list of more values than four bytes each leave room for", hex("00000002"
                                                                        "00000004"
                                                                        "000000ff"
                                                                        "00000000"),
       cut},
      {"a text list of more texts than what is left", hex("00000004"
                                                          "00000003"
                                                          "00000000"
                                                          "00000000"),
       cut},
      {"a map larger than what is left", hex("00000001"
                                             "00001000"),
       cut},
      {"a list cut short", hex("00000002"
                               "00000002"
                               "0000001000000001"),
       cut},
      {"an integer cut short", hex("00000010"
                                   "0000"),
       cut},
      {"an unsigned integer cut short", hex("00000011"
                                            "000000"),
       cut},
      {"a real number cut short", hex("00000013"
                                      "3ff00000"),
       cut},
      {"a 64-bit number cut short", hex("00000021"
                                        "00000000"),
       cut},
      {"a truth value without its byte", hex("00000012"), cut},
      {"a rectangle cut short", hex("00000008"
                                    "000000010000000200000003"),
       cut},
      {"nothing", QByteArray(), cut},
  };
  for (const auto& c : cases) {
    QVariant value = 3;
    QDataStream::Status status = QDataStream::Ok;
    EXPECT_FALSE(readBack(c.bytes, value, &status)) << c.what;
    EXPECT_FALSE(value.isValid()) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
  // Nesting: as deep as allowed reads, one deeper is refused.
  QVariant nested = 1;
  for (int i = 0; i < memapi::kMaxVariantDepth; ++i) nested = QVariantList{nested};
  QVariant back;
  EXPECT_TRUE(readBack(written(nested), back));
  EXPECT_FALSE(readBack(written(QVariantList{nested}), back));
}

TEST(DocumentStream, ByteBlocks) {
  QByteArray bytes;
  {
    QDataStream s(&bytes, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    s.writeBytes("abc", 3);
    s.writeBytes(nullptr, 0);
  }
  EXPECT_EQ(bytes.toHex(), "0000000361626300000000");
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  QByteArray block;
  EXPECT_TRUE(memapi::readByteBlock(s, block));
  EXPECT_EQ(block, "abc");
  EXPECT_TRUE(memapi::readByteBlock(s, block));
  EXPECT_TRUE(block.isEmpty());
  EXPECT_FALSE(memapi::readByteBlock(s, block));  // nothing left

  // A null block (length FFFFFFFF) is an empty one, and what follows it still reads.
  QByteArray withNull;
  {
    QDataStream w(&withNull, QIODevice::WriteOnly);
    memapi::pinDocumentStream(w);
    w << QByteArray();
    w.writeBytes("xyz", 3);
  }
  ASSERT_EQ(withNull.left(4).toHex(), "ffffffff");
  QBuffer nullBuffer(&withNull);
  nullBuffer.open(QIODevice::ReadOnly);
  QDataStream n(&nullBuffer);
  memapi::pinDocumentStream(n);
  block = "old";
  EXPECT_TRUE(memapi::readByteBlock(n, block));
  EXPECT_TRUE(block.isEmpty());
  EXPECT_TRUE(memapi::readByteBlock(n, block));
  EXPECT_EQ(block, "xyz");

  QByteArray longer = QByteArray::fromHex("00100000") + "short";
  QBuffer b2(&longer);
  b2.open(QIODevice::ReadOnly);
  QDataStream s2(&b2);
  memapi::pinDocumentStream(s2);
  EXPECT_FALSE(memapi::readByteBlock(s2, block));
  EXPECT_TRUE(block.isEmpty());

  // A device that cannot tell what is left (a pipe): the block cut short is found by the read
  // itself, and still leaves nothing.
  hubtest::TPipeDevice pipe(longer);
  QDataStream s3(&pipe);
  memapi::pinDocumentStream(s3);
  block = "old";
  EXPECT_FALSE(memapi::readByteBlock(s3, block));
  EXPECT_TRUE(block.isEmpty());
}

TEST(DocumentStream, AStreamThatHasFailedReadsNothingMore) {
  // After an earlier read failed, the bytes that follow are not taken for a value or a block,
  // even when they would read well.
  QByteArray bytes = written(QVariant(5));
  {
    QDataStream w(&bytes, QIODevice::Append);
    memapi::pinDocumentStream(w);
    w.writeBytes("abc", 3);
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  s.setStatus(QDataStream::ReadCorruptData);
  QVariant value;
  EXPECT_FALSE(memapi::readDocumentVariant(s, value));
  EXPECT_FALSE(value.isValid());
  QByteArray block = "old";
  EXPECT_FALSE(memapi::readByteBlock(s, block));
  EXPECT_TRUE(block.isEmpty());
  EXPECT_EQ(s.status(), QDataStream::ReadCorruptData);
}

}  // namespace
