/*
 * Turns a host keyboard event into a Qt key press and delivers it at once to a widget.
 * SendKeyEvent unwraps a text-input event to the keyboard event inside it, and translateKey then
 * picks the key from the character first and from the key code last. Modifiers are translated
 * separately by modifiersOf and travel with the key. The tables are constant and end with a row of
 * zeros, which the loops rely on instead of a length.
 */
#include "components/key_translation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace keys {

// clang-format off
const KeyPair modifier_syms[] = {
    {platform::shiftKey,                     Qt::ShiftModifier},
    {platform::rightShiftKey,                Qt::ShiftModifier},
    {platform::controlKey,                   Qt::MetaModifier},
    {platform::rightControlKey,              Qt::MetaModifier},
    {platform::cmdKey,                       Qt::ControlModifier},
    {platform::optionKey,                    Qt::AltModifier},
    {platform::rightOptionKey,               Qt::AltModifier},
    {platform::kEventKeyModifierNumLockMask, Qt::KeypadModifier},
    {0, 0},
};

// Consulted only after the character has matched nothing, so a key whose character is in key_syms
// never reaches these codes.
const KeyPair keyscan_syms[] = {
    {0x7A, Qt::Key_F1}, {0x78, Qt::Key_F2},  {0x63, Qt::Key_F3},  {0x76, Qt::Key_F4},
    {0x60, Qt::Key_F5}, {0x61, Qt::Key_F6},  {0x62, Qt::Key_F7},  {0x64, Qt::Key_F8},
    {0x65, Qt::Key_F9}, {0x6D, Qt::Key_F10}, {0x67, Qt::Key_F11}, {0x6F, Qt::Key_F12},
    {0, 0},
};

#define SELF(c) {c, c}
// Digits and letters have no rows here because translateKey handles them by range before it looks
// in this table.
const KeyPair key_syms[] = {
    {0x01, Qt::Key_Home},     {0x03, Qt::Key_Enter},    {0x04, Qt::Key_End},
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0B, Qt::Key_PageUp},
    {0x0C, Qt::Key_PageDown}, {0x0D, Qt::Key_Return},   {0x1B, Qt::Key_Escape},
    {0x1C, Qt::Key_Left},     {0x1D, Qt::Key_Right},    {0x1E, Qt::Key_Up},
    {0x1F, Qt::Key_Down},     {0x05, Qt::Key_Help},     {0x7F, Qt::Key_Delete},
    SELF(0x20), SELF(0x21), SELF(0x22), SELF(0x23), SELF(0x24), SELF(0x25), SELF(0x26), SELF(0x27),
    SELF(0x28), SELF(0x29), SELF(0x2A), SELF(0x2B), SELF(0x2C), SELF(0x2D), SELF(0x2E), SELF(0x2F),
    SELF(0x3A), SELF(0x3B), SELF(0x3C), SELF(0x3D), SELF(0x3E), SELF(0x3F), SELF(0x40),
    SELF(0x5B), SELF(0x5C), SELF(0x5D), SELF(0x5E), SELF(0x5F), SELF(0x60),
    SELF(0x7B), SELF(0x7C), SELF(0x7D), SELF(0x7E),
    {0, 0},
};
#undef SELF
// clang-format on

namespace {

// Answers the first row that matches. The end row stops the loop before it is compared, so looking
// up 0 finds nothing.
std::optional<int> lookup(const KeyPair* table, std::uint32_t from) {
  for (; table->from != 0 || table->to != 0; ++table)
    if (table->from == from) return table->to;
  return std::nullopt;
}

// The keypad's clear key: the escape character with this key code.
constexpr std::uint8_t kEscapeCharacter = 27;
constexpr std::uint32_t kKeypadClearCode = 71;

}  // namespace

Qt::KeyboardModifiers modifiersOf(std::uint32_t hostModifiers) {
  Qt::KeyboardModifiers state;
  // Left and right masks of one modifier lead to the same Qt bit, so holding both gives the same
  // state as holding one. Control becomes Meta and Command becomes Control, as Qt has it on macOS.
  for (const KeyPair* row = modifier_syms; row->from != 0; ++row)
    if (hostModifiers & row->from) state |= Qt::KeyboardModifiers(row->to);
  return state;
}

std::optional<TranslatedKey> translateKey(const platform::HostKeyParameters& p) {
  const Qt::KeyboardModifiers state = modifiersOf(p.modifiers);
  const std::uint8_t c = p.character;
  int key;
  // This test has to come first: character 27 is also the Escape row of key_syms, and only the key
  // code tells the two keys apart.
  if (c == kEscapeCharacter && p.keyCode == kKeypadClearCode) {
    key = Qt::Key_Clear;
  } else if (c >= '0' && c <= '9') {
    key = c;
  } else if (c >= 'A' && c <= 'Z') {
    key = c;
  } else if (c >= 'a' && c <= 'z') {
    // Qt's letter keys have the codes of the capitals: 'q' (0x71) becomes 0x71 - 0x61 + 0x41 =
    // 0x51, Qt::Key_Q.
    key = c - 'a' + 'A';
  } else if (auto k = lookup(key_syms, c)) {
    key = *k;
  } else if (auto f = lookup(keyscan_syms, p.keyCode)) {
    key = *f;
  } else {
    return std::nullopt;
  }
  // Qt has a key of its own for Shift+Tab, which its widgets use to move the focus backwards.
  if (key == Qt::Key_Tab && (state & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  if (key == Qt::Key_unknown || key == 0xFFFF) return std::nullopt;
  return TranslatedKey{key, state, static_cast<char>(c)};
}

}  // namespace keys

bool SendKeyEvent(platform::EventRef event, QWidget* target) {
  if (!target || !qApp) return false;
  if (platform::GetEventClass(event) == platform::kEventClassTextInput) {
    if (platform::GetEventKind(event) != platform::kEventTextInputUnicodeForKeyEvent) return false;
    event = platform::GetKeyboardEventParameter(event);
    if (!event) return false;  // no keyboard event inside
  }
  const platform::HostKeyParameters* params = platform::GetKeyParameters(event);
  if (!params) return false;
  const std::optional<keys::TranslatedKey> key = keys::translateKey(*params);
  if (!key) return false;
  // The text keeps the host's character, so 'a' arrives as key 0x41 with the text "a" and the case
  // is not lost.
  QKeyEvent press(QEvent::KeyPress, key->key, key->modifiers,
                  QString(QLatin1Char(key->character)), false, 1);
  // Qt creates events as accepted; with the flag cleared, a handler has to accept the press
  // explicitly.
  press.setAccepted(false);
  return QApplication::instance()->notify(target, &press);
}
