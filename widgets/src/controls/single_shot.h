// The single-shot delays of the buttons (the pressed image after a release): the owner's timer,
// made on first use.
#pragma once

#include <QObject>
#include <QTimer>

namespace widgets {

// Starts timer for ms, after creating it as a single-shot child of owner connected to done when
// it does not exist yet; a running timer starts again.
template <class Owner>
void startSingleShot(QTimer*& timer, Owner* owner, void (Owner::*done)(), int ms) {
  if (!timer) {
    timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, done);
  }
  timer->start(ms);
}

}  // namespace widgets
