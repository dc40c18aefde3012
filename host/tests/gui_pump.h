// Running the GUI thread's posted calls, timers and deferred deletions from a test.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <chrono>
#include <thread>

// Delivers what is due on the calling (GUI) thread once.
inline void pumpOnce() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pumps until done() holds; false when it still does not after the timeout.
template <class Done>
bool pumpUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pumpOnce();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
