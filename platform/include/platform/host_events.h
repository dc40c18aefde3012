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

struct HostEvent;
using EventRef = const HostEvent*;

// The parameters of a raw key-down event: its character code ('kchr'), the key's virtual code
// ('kcod') and the modifier mask ('kmod').
struct HostKeyParameters {
  std::uint8_t character = 0;
  std::uint32_t keyCode = 0;
  std::uint32_t modifiers = 0;
};

// One event of the host's event system. A keyboard event of kind kEventRawKeyDown carries key
// parameters; a text-input event of kind kEventTextInputUnicodeForKeyEvent carries the keyboard
// event it was made from ('tske'). Events of other kinds carry neither.
struct HostEvent {
  EventClass eventClass = 0;
  std::uint32_t kind = 0;
  const HostKeyParameters* key = nullptr;
  EventRef keyboardEvent = nullptr;
};

constexpr EventClass kEventClassTextInput = FourCharCode("text");
constexpr std::uint32_t kEventRawKeyDown = 1;
constexpr std::uint32_t kEventTextInputUnicodeForKeyEvent = 2;

// Modifier mask bits of the key parameters.
constexpr std::uint32_t cmdKey = 0x100;
constexpr std::uint32_t shiftKey = 0x200;
constexpr std::uint32_t alphaLock = 0x400;
constexpr std::uint32_t optionKey = 0x800;
constexpr std::uint32_t controlKey = 0x1000;
constexpr std::uint32_t rightShiftKey = 0x2000;
constexpr std::uint32_t rightOptionKey = 0x4000;
constexpr std::uint32_t rightControlKey = 0x8000;
constexpr std::uint32_t kEventKeyModifierNumLockMask = 0x10000;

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

// The key parameters of a raw key-down event; null for any other event.
inline const HostKeyParameters* GetKeyParameters(EventRef e) {
  if (!e || e->eventClass != kEventClassKeyboard || e->kind != kEventRawKeyDown) return nullptr;
  return e->key;
}
// The keyboard event inside a text-input event ('tske'); null when it carries none.
inline EventRef GetKeyboardEventParameter(EventRef e) {
  if (!e || e->eventClass != kEventClassTextInput || e->kind != kEventTextInputUnicodeForKeyEvent)
    return nullptr;
  return e->keyboardEvent;
}

// Passes the event to the next handler of the chain; eventNotHandledErr when there is none.
inline OSStatus CallNextEventHandler(EventHandlerCallRef chain, EventRef e) {
  if (!chain || !chain->next) return eventNotHandledErr;
  return chain->next(e);
}

}  // namespace platform
