// Running what was posted to the GUI thread from a test: marshalled calls, observer events,
// deferred deletions and the timers that are due. The one pump of every folder's tests.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Delivers what was posted to the calling (GUI) thread so far, deferred deletions included, three
// times, so that what a delivery posts in its turn runs as well; each round passes over the
// pending events once, so a timer that falls due meanwhile waits for the next call.
inline void runPosted() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// One turn of a host's loop: what is due for up to 10 ms, then the deferred deletions.
inline void pumpOnce() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs posted work until done() holds; false when it still does not after the timeout.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    runPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
