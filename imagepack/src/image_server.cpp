/*
 * Ties the registration of the library's image source to a counted server object: construction
 * sees that the source is registered, and the release that brings the count to zero deletes the
 * server, whose destructor removes the source.
 */
#include <imagepack/console_fonts.h>
#include <imagepack/image_server.h>

#include <QGuiApplication>
#include <QRecursiveMutex>

#include "mime_source_factory.h"

CImageServer* CImageServer::s_singleton = nullptr;
QRecursiveMutex* CImageServer::s_lock = nullptr;

CImageServer* CImageServer::Instance() {
  if (s_singleton != nullptr) {
    s_singleton->use();
  } else {
    s_singleton = new CImageServer;  // the constructor stores itself
  }
  return s_singleton;
}

CImageServer::CImageServer() : m_refCount(1) {
  s_lock = new QRecursiveMutex;
  s_lock->lock();
  s_singleton = this;
  // Does nothing when a source is still registered; after an earlier last release it makes a new,
  // empty one.
  qInitImages_imagepack();
  s_lock->unlock();
  // The forms' font families must resolve on every machine the same way.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    imagepack::registerConsoleFonts();
  }
}

CImageServer::~CImageServer() {
  s_singleton = nullptr;
  s_lock->lock();
  qCleanupImages_imagepack();
  s_lock->unlock();
  delete s_lock;
  s_lock = nullptr;
}

void CImageServer::use() {
  s_lock->lock();
  ++m_refCount;
  s_lock->unlock();
}

void CImageServer::release() {
  s_lock->lock();
  const int left = --m_refCount;
  s_lock->unlock();
  // The lock is given up before this, because the destructor takes the same mutex and then deletes
  // it.
  if (left == 0) delete this;
}

int CImageServer::usageCount() const {
  s_lock->lock();
  const int n = m_refCount;
  s_lock->unlock();
  return n;
}
