// A device that cannot tell how much is left, as a pipe: the bytes given, read once in order.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <utility>

namespace hubtest {

class TPipeDevice : public QIODevice {
 public:
  explicit TPipeDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min(max, qint64(m_bytes.size()) - m_at);
    if (n <= 0) return 0;
    std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
    m_at += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray m_bytes;
  qint64 m_at = 0;
};

}  // namespace hubtest
