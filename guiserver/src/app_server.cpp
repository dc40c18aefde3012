#include <guiserver/app_server.h>

#include <guiserver/application.h>
#include <guiserver/marshall_event.h>

#include <QApplication>
#include <QCursor>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThread>

CAppServer* CAppServer::s_singleton = nullptr;

namespace {

// Serialises creation and destruction of the server; taken before the server's own lock.
QRecursiveMutex s_m;

void handle_busyCursorPop(QObject*) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace

CAppServer::CAppServer() {
  if (!QCoreApplication::instance()) {
    // The host's process is not ours: it keeps its desktop settings and its menu bar.
    QCoreApplication::setAttribute(Qt::AA_PluginApplication);
    QGuiApplication::setDesktopSettingsAware(false);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    new CApplication();
    m_ownApp = qobject_cast<QApplication*>(QCoreApplication::instance());
  }
  m_guiThread = QThread::currentThreadId();
  m_guiQThread = QThread::currentThread();
  m_lock = new QRecursiveMutex;
}

CAppServer::~CAppServer() {
  // Wait out any holder of the lock before it goes.
  m_lock->lock();
  m_lock->unlock();
  delete m_lock;
  m_lock = nullptr;
  if (m_ownApp) {
    delete m_ownApp;  // removes the pump's timer; the global application pointer becomes null
    m_ownApp = nullptr;
  }
}

CAppServer* CAppServer::Instance() {
  QMutexLocker guard(&s_m);
  if (!s_singleton) {
    s_singleton = new CAppServer;
  } else {
    s_singleton->use();
  }
  return s_singleton;
}

void CAppServer::use() {
  QMutexLocker guard(m_lock);
  ++m_refCount;
}

void CAppServer::release() {
  QMutexLocker guard(&s_m);
  m_lock->lock();
  const int left = --m_refCount;
  m_lock->unlock();
  if (left == 0) {
    s_singleton = nullptr;
    delete this;
  }
}

int CAppServer::usageCount() const {
  QMutexLocker guard(m_lock);
  return m_refCount;
}

QApplication* CAppServer::app() const {
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

CMarshallDispatcher* CAppServer::ms() const {
  // A posted event is delivered in its receiver's thread: a dispatcher made on a worker
  // thread moves to the GUI thread before anyone can post to it.
  auto* dispatcher = new CMarshallDispatcher(nullptr);
  if (dispatcher->thread() != m_guiQThread) dispatcher->moveToThread(m_guiQThread);
  return dispatcher;
}

CMarshallDispatcher* CAppServer::MS() {
  return s_singleton ? s_singleton->ms() : nullptr;
}

void CAppServer::PrepareForBusyAction(QObject* receiver) {
  if (QCoreApplication::closingDown()) return;
  if (!receiver) {
    if (!s_singleton) return;
    receiver = s_singleton->ms();
  }
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QCoreApplication::postEvent(receiver, new TMarshallEvent(nullptr, handle_busyCursorPop));
}
