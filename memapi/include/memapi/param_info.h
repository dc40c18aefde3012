// One parameter value as a stream record: what undo, the clipboard and the controls' copy and
// paste keep of a parameter. The record is twelve bytes on a data stream, big-endian: channel
// (i32), element type (i8), type-local element (i16), parameter (i8), value (i32).
#pragma once

#include <cstdint>

class QDataStream;
class TMemProxy;

struct TParamInfo {
  int16_t element = 0;  // type-local
  uint8_t param = 0;
  uint8_t type = 0;
  int32_t channel = 0;
  int32_t value = 0;

  // Whether a record of this element applies to (element, param): the same parameter, or any
  // two of the AUX sends of an input (element 34, parameters 2-35) or of the graphic EQ gains
  // (element 86, parameters 4-34). The type is not compared.
  bool identicalElements(int element, int param) const;
};

// Writes one record: in the constructor when a stream is given, or later with write().
class TParamInfoWriter : public TParamInfo {
 public:
  // The proxy's resolved element, type and channel with value; param (its low 8 bits) when it
  // is 0 or more, else the proxy's own parameter.
  TParamInfoWriter(const TMemProxy& proxy, long value, QDataStream* stream, int param);
  TParamInfoWriter(const TParamInfo& info, QDataStream* stream);
  void write(QDataStream& stream) const;
};

// Reads one record: in the constructor when a stream is given, or later with read(). A record
// that the stream could not supply whole is not valid and applies to nothing.
class TParamInfoReader : public TParamInfo {
 public:
  explicit TParamInfoReader(QDataStream* stream);
  // Answers valid().
  bool read(QDataStream& stream);
  bool valid() const { return m_valid; }

 private:
  bool m_valid = false;
};
