// Events of the host's own event system that reach the module's toolkit before the host's
// handlers. A host hands each one to the module's filter together with the rest of its handler
// chain (EventHandlerCallRef); the filter either passes it on or leaves it to the toolkit.
#pragma once

#include <cstdint>
#include <functional>

#include <platform/event_loop.h>

namespace platform {

using EventClass = std::uint32_t;

constexpr EventClass FourCharCode(const char (&c)[5]) {
  return (EventClass(std::uint8_t(c[0])) << 24) | (EventClass(std::uint8_t(c[1])) << 16) |
         (EventClass(std::uint8_t(c[2])) << 8) | EventClass(std::uint8_t(c[3]));
}

constexpr EventClass kEventClassApplication = FourCharCode("appl");
constexpr EventClass kEventClassAppearance = FourCharCode("appr");
constexpr EventClass kEventClassCommand = FourCharCode("cmds");
constexpr EventClass kEventClassAppleEvent = FourCharCode("eppc");
constexpr EventClass kEventClassMenu = FourCharCode("menu");
constexpr EventClass kEventClassHostInternal = 1;
constexpr EventClass kEventClassKeyboard = FourCharCode("keyb");
constexpr EventClass kEventClassMouse = FourCharCode("mous");
constexpr EventClass kEventClassWindow = FourCharCode("wind");

constexpr OSStatus eventNotHandledErr = -9874;

struct HostEvent {
  EventClass eventClass = 0;
  std::uint32_t kind = 0;
};
using EventRef = const HostEvent*;

// The rest of the host's handler chain for one event.
struct EventHandlerCall {
  std::function<OSStatus(EventRef)> next;
};
using EventHandlerCallRef = EventHandlerCall*;

inline EventClass GetEventClass(EventRef e) {
  return e ? e->eventClass : 0;
}
inline std::uint32_t GetEventKind(EventRef e) {
  return e ? e->kind : 0;
}

// Passes the event to the next handler of the chain; eventNotHandledErr when there is none.
inline OSStatus CallNextEventHandler(EventHandlerCallRef chain, EventRef e) {
  if (!chain || !chain->next) return eventNotHandledErr;
  return chain->next(e);
}

}  // namespace platform
