// The translation of the host's keyboard events into the toolkit's key presses: the three tables
// (modifier masks, virtual key codes of the function keys, character codes) and the rule that
// picks a key from a key-down event's character, key code and modifiers.
//
// Threads: any; the tables are constant.
#pragma once

#include <platform/host_events.h>

#include <Qt>

#include <cstdint>
#include <optional>

class QWidget;

namespace keys {

// One row of a table: a host value and the toolkit value it stands for. A table ends with a row
// of zeros.
struct KeyPair {
  std::uint32_t from;
  int to;
};

// Host modifier mask → toolkit modifier; every row whose mask meets the modifiers adds its bit.
extern const KeyPair modifier_syms[];
// Virtual key code → toolkit key (the function keys).
extern const KeyPair keyscan_syms[];
// Character code → toolkit key.
extern const KeyPair key_syms[];

// A key press as the toolkit gets it.
struct TranslatedKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  char character;
};

// The toolkit modifiers of a host modifier mask.
Qt::KeyboardModifiers modifiersOf(std::uint32_t hostModifiers);
// The toolkit key press of a key-down event's parameters; none when no table knows the key.
std::optional<TranslatedKey> translateKey(const platform::HostKeyParameters& key);

}  // namespace keys

// Delivers the host's keyboard event (a raw key-down, or a text input that carries one) to the
// target as a key press; false for any other event, a key that no table knows, or a press the
// target did not take. GUI thread.
bool SendKeyEvent(platform::EventRef event, QWidget* target);
