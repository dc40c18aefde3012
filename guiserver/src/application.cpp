#include <guiserver/application.h>

#include <QThread>
#include <QWidget>

int CApplication::s_argc = 0;

CApplication::CApplication() : QApplication(s_argc, nullptr) {
  m_timerProc = platform::NewEventLoopTimerUPP(&CApplication::TimerAction);
  if (platform::InstallEventLoopTimer(platform::GetMainEventLoop(), 0, 0.001, m_timerProc, nullptr,
                                      &m_timer) != platform::kNoErr)
    m_timer = nullptr;
}

CApplication::~CApplication() {
  if (m_timer) {
    platform::RemoveEventLoopTimer(m_timer);
    m_timer = nullptr;
  }
  platform::DisposeEventLoopTimerUPP(m_timerProc);
}

void CApplication::TimerAction(platform::EventLoopTimerRef, void*) {
  if (!QCoreApplication::instance() || !QThread::currentThread()->eventDispatcher()) return;
  // Posted events (marshalled calls among them), then the deferred deletions that a top-level
  // event loop would run, then the due timers.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool CApplication::macEventFilter(platform::EventHandlerCallRef next, platform::EventRef event) {
  using namespace platform;
  const EventClass cls = GetEventClass(event);
  switch (cls) {
    case kEventClassMenu:
      while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close()) break;  // a pop-up that refuses to close would loop for ever
      }
      [[fallthrough]];
    case kEventClassApplication:
    case kEventClassAppearance:
    case kEventClassCommand:
    case kEventClassAppleEvent:
    case kEventClassHostInternal:
      return CallNextEventHandler(next, event) != eventNotHandledErr;
    default:
      return false;
  }
}
