/*
 * Carries one parameter value with its address through a QDataStream, as copy and paste need it.
 * The writer fills the record from a proxy or another record, the reader restores it in the same
 * field order, and identicalElements() decides whether it fits a target.
 */
#include <memapi/param_info.h>

#include <memapi/mem_proxy.h>

#include <QDataStream>

namespace {

// The parameter groups whose members stand for each other in a paste.
constexpr int kInputAUXElement = 34;
constexpr int kFirstAUXParam = 2, kLastAUXParam = 35;
constexpr int kGEQElement = 86;
constexpr int kFirstGEQGain = 4, kLastGEQGain = 34;

}  // namespace

bool TParamInfo::identicalElements(int otherElement, int otherParam) const {
  if (otherElement != element) return false;
  if (otherParam == param) return true;
  // A record of element 34, parameter 2 thus also fits parameter 5, but not 36.
  if (element == kInputAUXElement)
    return otherParam >= kFirstAUXParam && otherParam <= kLastAUXParam;
  if (element == kGEQElement) return otherParam >= kFirstGEQGain && otherParam <= kLastGEQGain;
  return false;
}

TParamInfoWriter::TParamInfoWriter(const TMemProxy& proxy, long v, QDataStream* stream,
                                   int p) {
  element = proxy.element();
  type = proxy.elementType();
  channel = proxy.channel();
  param = static_cast<uint8_t>(p >= 0 ? p : proxy.param());
  value = static_cast<int32_t>(v);
  if (stream) write(*stream);
}

TParamInfoWriter::TParamInfoWriter(const TParamInfo& info, QDataStream* stream)
    : TParamInfo(info) {
  if (stream) write(*stream);
}

// Twelve bytes: 4, 1, 2, 1 and 4. A parameter of 200 goes out as -56, and the reader's cast to
// uint8_t restores 200.
void TParamInfoWriter::write(QDataStream& stream) const {
  stream << static_cast<qint32>(channel) << static_cast<qint8>(type) << static_cast<qint16>(element)
         << static_cast<qint8>(param) << static_cast<qint32>(value);
}

TParamInfoReader::TParamInfoReader(QDataStream* stream) {
  if (stream) read(*stream);
}

bool TParamInfoReader::read(QDataStream& stream) {
  qint32 c = 0, v = 0;
  qint8 t = 0, p = 0;
  qint16 e = 0;
  stream >> c >> t >> e >> p >> v;
  m_valid = stream.status() == QDataStream::Ok;
  // A short stream resets every field, so no half-read record remains.
  if (!m_valid) {
    *static_cast<TParamInfo*>(this) = TParamInfo{};
    return false;
  }
  channel = c;
  type = static_cast<uint8_t>(t);
  element = e;
  param = static_cast<uint8_t>(p);
  value = v;
  return true;
}
