// The host's keyboard events as the toolkit's key presses: the tables and the rule that picks
// the key, and the delivery to a widget.
#include "components/key_translation.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::HostKeyParameters;

// One key-down and the key press it should become. The key's fields are the character, the key
// code and the modifier mask, in that order. Where expectedKey is 0, expectedModifiers is not
// looked at.
struct KeyCase {
  const char* what;
  HostKeyParameters key;
  int expectedKey;  // 0: no key
  Qt::KeyboardModifiers expectedModifiers;
};

TEST(KeyTranslation, KeysAndModifiersFromAKeyDownEvent) {
  using platform::cmdKey, platform::optionKey, platform::shiftKey, platform::controlKey;
  // The rows pair up inputs that one field alone cannot tell apart. F5 and F12 share the character
  // 0x10 and differ by key code, 0x60 against 0x6F; keypad clear and escape share character 27 and
  // differ by 71 against 53. Letters of either case give the same Qt key. Shift turns tab into
  // Key_Backtab and still stays in the modifiers. Command becomes Qt's ControlModifier and control
  // its MetaModifier, as Qt has it on the Mac.
  const KeyCase cases[] = {
      {"a with command", {'a', 0x00, cmdKey}, Qt::Key_A, Qt::ControlModifier},
      {"upper-case letter", {'Q', 0x0C, shiftKey}, Qt::Key_Q, Qt::ShiftModifier},
      {"digit", {'7', 0x1A, 0}, Qt::Key_7, Qt::NoModifier},
      {"option with F5", {0x10, 0x60, optionKey}, Qt::Key_F5, Qt::AltModifier},
      {"F12 by its key code", {0x10, 0x6F, 0}, Qt::Key_F12, Qt::NoModifier},
      {"shift with tab", {0x09, 0x30, shiftKey}, Qt::Key_Backtab, Qt::ShiftModifier},
      {"tab", {0x09, 0x30, 0}, Qt::Key_Tab, Qt::NoModifier},
      {"keypad clear", {27, 71, 0}, Qt::Key_Clear, Qt::NoModifier},
      {"escape", {27, 53, 0}, Qt::Key_Escape, Qt::NoModifier},
      {"return", {0x0D, 0x24, 0}, Qt::Key_Return, Qt::NoModifier},
      {"enter", {0x03, 0x4C, 0}, Qt::Key_Enter, Qt::NoModifier},
      {"arrows", {0x1E, 0x7E, 0}, Qt::Key_Up, Qt::NoModifier},
      {"forward delete", {0x7F, 0x75, 0}, Qt::Key_Delete, Qt::NoModifier},
      {"help", {0x05, 0x72, 0}, Qt::Key_Help, Qt::NoModifier},
      {"punctuation is itself", {'/', 0x2C, 0}, Qt::Key_Slash, Qt::NoModifier},
      {"bracket is itself", {'[', 0x21, 0}, Qt::Key_BracketLeft, Qt::NoModifier},
      {"tilde is itself", {'~', 0x32, shiftKey}, Qt::Key_AsciiTilde, Qt::ShiftModifier},
      {"control is meta", {'x', 0x07, controlKey}, Qt::Key_X, Qt::MetaModifier},
      {"a character no table knows", {0x80, 0x01, 0}, 0, Qt::NoModifier},
      {"a function key code no table knows", {0x10, 0x69, 0}, 0, Qt::NoModifier},
  };
  for (const KeyCase& c : cases) {
    const auto key = keys::translateKey(c.key);
    if (c.expectedKey == 0) {
      EXPECT_FALSE(key.has_value()) << c.what;
      continue;
    }
    // Reading an empty optional below would be undefined, so a missing key ends the test here and
    // the rows after it do not run.
    ASSERT_TRUE(key.has_value()) << c.what;
    EXPECT_EQ(key->key, c.expectedKey) << c.what;
    EXPECT_EQ(key->modifiers, c.expectedModifiers) << c.what;
  }
}

TEST(KeyTranslation, EveryModifierRowAddsItsBit) {
  struct Row {
    std::uint32_t mask;
    Qt::KeyboardModifiers state;
  };
  // The left and right keys of a pair fold into one Qt modifier. Caps lock gives none, so it is
  // not mistaken for shift. The last row shows that the bits of a combined mask add up.
  const Row rows[] = {
      {platform::shiftKey, Qt::ShiftModifier},
      {platform::rightShiftKey, Qt::ShiftModifier},
      {platform::controlKey, Qt::MetaModifier},
      {platform::rightControlKey, Qt::MetaModifier},
      {platform::cmdKey, Qt::ControlModifier},
      {platform::optionKey, Qt::AltModifier},
      {platform::rightOptionKey, Qt::AltModifier},
      {platform::kEventKeyModifierNumLockMask, Qt::KeypadModifier},
      {platform::alphaLock, Qt::NoModifier},
      {platform::shiftKey | platform::cmdKey | platform::optionKey,
       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
  };
  for (const Row& r : rows)
    EXPECT_EQ(keys::modifiersOf(r.mask), r.state) << std::hex << "mask 0x" << r.mask;
}

TEST(KeyTranslation, TheCharacterTableMapsEveryPrintableCharacterThatIsNoLetterOrDigit) {
  // Covers 0x20 to 0x7E, the printable ASCII range. 0x7F is a control character, and the test
  // above expects it to give Key_Delete.
  for (int c = 0x20; c < 0x7F; ++c) {
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                               (c >= 'a' && c <= 'z');
    int found = 0;
    // The table ends with a row whose from is 0; without that row this loop would run past the
    // end. The loop does not stop at a match, so if a character had two rows the later one would
    // count.
    for (const keys::KeyPair* row = keys::key_syms; row->from != 0; ++row)
      if (row->from == std::uint32_t(c)) found = row->to;
    // Qt's key values for these characters equal the character codes, so each row maps to itself.
    // That would not do for lower-case letters: 'a' is 0x61 but Qt::Key_A is 0x41.
    if (letterOrDigit)
      EXPECT_EQ(found, 0) << "letters and digits have their own rule: " << char(c);
    else
      EXPECT_EQ(found, c) << "character 0x" << std::hex << c;
  }
}

// A widget that keeps the key presses it gets.
class KeyRecorder : public QWidget {
 public:
  // The values are copied out because the event is not the widget's to keep once the handler has
  // returned.
  struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    int count;
  };
  std::vector<Press> presses;
  bool take = true;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    presses.push_back({e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count()});
    // Qt offers an ignored key press to the parent widget, and accepting it ends the matter here.
    // The base class handler is not called, so nothing but this flag decides.
    e->setAccepted(take);
  }
};

TEST(SendKeyEvent, AKeyDownAndATextInputCarryingOneArriveAsOneKeyPress) {
  // A QWidget can be made only while a QApplication exists, so the test program has to create one
  // first.
  KeyRecorder target;
  const HostKeyParameters a{'a', 0x00, platform::cmdKey};
  const platform::HostEvent keyDown{platform::kEventClassKeyboard, platform::kEventRawKeyDown, &a};
  // Has no key parameters of its own (null); the key is reached only through the keyboard event it
  // points to.
  const platform::HostEvent textInput{platform::kEventClassTextInput,
                                      platform::kEventTextInputUnicodeForKeyEvent, nullptr,
                                      &keyDown};
  EXPECT_TRUE(SendKeyEvent(&keyDown, &target));
  EXPECT_TRUE(SendKeyEvent(&textInput, &target));
  // One press for each call. A text input delivered both as itself and as its inner key-down would
  // make three.
  ASSERT_EQ(target.presses.size(), 2u);
  for (const KeyRecorder::Press& p : target.presses) {
    EXPECT_EQ(p.key, Qt::Key_A);
    EXPECT_EQ(p.modifiers, Qt::ControlModifier);
    // The text keeps the character as typed, in lower case, although the key is Key_A and command
    // is held.
    EXPECT_EQ(p.text, "a");
    EXPECT_FALSE(p.autoRepeat);
    EXPECT_EQ(p.count, 1);
  }
}

TEST(SendKeyEvent, EventsThatCarryNoKnownKeyGiveFalse) {
  KeyRecorder target;
  // The class and kind are those of a real key-down, so only the key itself can be the reason for
  // false.
  const HostKeyParameters unknown{0x80, 0x01, 0};
  const platform::HostEvent unknownKey{platform::kEventClassKeyboard, platform::kEventRawKeyDown,
                                       &unknown};
  const HostKeyParameters a{'a', 0x00, 0};
  // Carries the same good key as the key-down at the end, so here only the event's kind can be the
  // reason for false.
  const platform::HostEvent keyUp{platform::kEventClassKeyboard, 3, &a};
  const platform::HostEvent emptyTextInput{platform::kEventClassTextInput,
                                           platform::kEventTextInputUnicodeForKeyEvent};
  const platform::HostEvent mouse{platform::kEventClassMouse, 1};
  struct Case {
    const char* what;
    platform::EventRef event;
  };
  const Case cases[] = {{"unknown key", &unknownKey},
                        {"a key-up", &keyUp},
                        {"a text input without its keyboard event", &emptyTextInput},
                        {"a mouse event", &mouse},
                        {"no event", nullptr}};
  for (const Case& c : cases) EXPECT_FALSE(SendKeyEvent(c.event, &target)) << c.what;
  // False must also mean that nothing was delivered; a press sent before the refusal would show
  // here.
  EXPECT_TRUE(target.presses.empty());

  // An event with a known key, so the missing target alone has to give false.
  const platform::HostEvent keyDown{platform::kEventClassKeyboard, platform::kEventRawKeyDown, &a};
  EXPECT_FALSE(SendKeyEvent(&keyDown, nullptr)) << "no target";
}

}  // namespace
