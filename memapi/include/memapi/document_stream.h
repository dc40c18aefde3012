// The data stream of the module's documents: session documents (the host's session and session
// files), console files and library files, and the UI state inside them. Every stream that
// writes or reads them is pinned to one stream version and to big-endian order, the form the
// console editor's documents have always had, so that files move between versions unchanged.
//
// Reading takes outside bytes: readDocumentVariant accepts only the value kinds documents carry
// (texts, numbers, rectangles, byte arrays, lists and maps of them, nested at most
// kMaxVariantDepth deep), checks every count against the bytes left, and marks the stream
// corrupt on anything else; it never decodes images or other heavy kinds a file could name.
#pragma once

#include <QDataStream>

class QByteArray;
class QVariant;

namespace memapi {

// The stream version of every document (the Qt 3.3 form).
inline constexpr int kDocumentStreamVersion = QDataStream::Qt_3_3;
inline constexpr int kMaxVariantDepth = 16;

// Sets the version and byte order of a document stream.
void pinDocumentStream(QDataStream& stream);

// Bytes left on the stream's device; -1 when the device cannot tell (a sequential device).
qint64 bytesLeft(const QDataStream& stream);

// Reads one value in the document form. False (and the stream's status ReadCorruptData or
// ReadPastEnd) for a kind documents do not carry, a count beyond the bytes left, nesting deeper
// than kMaxVariantDepth, or too few bytes; value is then left invalid.
bool readDocumentVariant(QDataStream& stream, QVariant& value);

// A byte block as QDataStream::writeBytes writes it (a 32-bit length, then the bytes). False
// when the length runs past the bytes left or the stream fails.
bool readByteBlock(QDataStream& stream, QByteArray& bytes);

}  // namespace memapi
