// The GUI server: the one toolkit application object of the process, the GUI thread, and the
// dispatchers through which other threads post calls into it.
//
// Users take one reference with Instance() (or use()) and give it back with release(); the last
// release destroys the server and, when the server created the application object, that object
// too. Between those, MS() hands out one-shot dispatchers for marshalled calls and
// PrepareForBusyAction() shows a wait cursor until the GUI thread is idle again.
#pragma once

#include <guiserver/guiserver_export.h>

#include <QtCore/qnamespace.h>

class QApplication;
class QObject;
class QRecursiveMutex;
class QThread;
class CMarshallDispatcher;

class GUISERVER_EXPORT CAppServer {
 public:
  static CAppServer* Instance();
  // The server while one exists, without taking a use; null otherwise.
  static CAppServer* CurrentInstance() { return s_singleton; }
  static CMarshallDispatcher* MS();
  static void PrepareForBusyAction(QObject* receiver);

  void use();
  void release();
  int usageCount() const;

  // The thread that constructed the server, as QThread::currentThreadId() reports it.
  Qt::HANDLE guiThread() const { return m_guiThread; }
  // The same thread as a QThread: the thread every dispatcher is moved to.
  QThread* guiQThread() const { return m_guiQThread; }
  // The toolkit's application object, whoever created it.
  QApplication* app() const;
  // A new dispatcher that lives in the GUI thread, for exactly one posted call.
  CMarshallDispatcher* ms() const;
  void waitForTermination() {}

  CAppServer();
  ~CAppServer();
  CAppServer(const CAppServer&) = delete;
  CAppServer& operator=(const CAppServer&) = delete;

 private:
  static CAppServer* s_singleton;

  int m_refCount = 1;
  QApplication* m_ownApp = nullptr;
  Qt::HANDLE m_guiThread = nullptr;
  QThread* m_guiQThread = nullptr;
  QRecursiveMutex* m_lock = nullptr;
  int m_reserved = 0;
};
