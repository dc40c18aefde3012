// A full disk for a scope: the process's file size limit makes every write beyond n bytes of
// any file fail (and the signal such a write raises is ignored meanwhile, or goes to the handler
// given, which may lift the limit). The system then names the cause "File too large" (EFBIG),
// where a full disk says "No space left on device".
#pragma once

#include <sys/resource.h>
#include <csignal>

namespace testsupport {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes, void (*onLimit)(int) = SIG_IGN) {
    m_oldHandler = std::signal(SIGXFSZ, onLimit);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
};

}  // namespace testsupport
