/*
 * Registers the event type on the first call and returns that same value afterwards.
 */
#include "effect_change_event.h"

namespace effectunit {

QEvent::Type effectChangeEventType() {
  static const auto type = QEvent::Type(QEvent::registerEventType(kEffectChangeEvent));
  return type;
}

}  // namespace effectunit
