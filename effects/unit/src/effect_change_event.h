// The custom event by which an effect editor that learns of an effect change on another thread
// tells itself on the GUI thread: posted to the window, it carries no data, and the window
// handles the change when the event arrives (the toolkit drops it when the window is gone
// first). One event type serves every editor of this folder.
#pragma once

#include <QEvent>

namespace effectunit {

// The type asked for.
inline constexpr int kEffectChangeEvent = 1500;
// The type registered: kEffectChangeEvent, unless another part of the program took it first.
QEvent::Type effectChangeEventType();

class TEffectChangeEvent : public QEvent {
 public:
  TEffectChangeEvent() : QEvent(effectChangeEventType()) {}
};

}  // namespace effectunit
