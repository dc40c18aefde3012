#pragma once

#include <imagepack/imagepack_export.h>

class QRecursiveMutex;

// The image library's reference-counted singleton. The module's framework initialisation takes
// one use (after the GUI server) and gives it back at termination; while any use is held, every
// embedded image can be fetched by name from the default image source (image_source.h). The last
// release takes the library's image source away again and frees every decoded image.
//
// Instance() and the last release() read and set s_singleton without a lock: they must not race
// with another Instance() or release(). The module calls them from its framework start and stop.
class IMAGEPACK_EXPORT CImageServer {
 public:
  // The server; the first call creates it (one use), every later call adds a use.
  static CImageServer* Instance();
  // The server while one exists, without taking a use; null otherwise. The lock exists exactly
  // as long as the server.
  static CImageServer* CurrentInstance() { return s_singleton; }
  static const QRecursiveMutex* CurrentLock() { return s_lock; }

  void use();              // one more use, under s_lock
  void release();          // one use less, under s_lock; the last one destroys the server
  int usageCount() const;  // under s_lock

  CImageServer();
  ~CImageServer();
  CImageServer(const CImageServer&) = delete;
  CImageServer& operator=(const CImageServer&) = delete;

 private:
  static CImageServer* s_singleton;  // the one server, or null
  static QRecursiveMutex* s_lock;    // exists while a server exists

  int m_refCount;
};
