// The browser's key events through the key table, as the web page hands them over: a key by its
// KeyboardEvent.code, the character its KeyboardEvent.key names, and the modifier flags.
#include "web/dom_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "key_event_codes.h"
#include "keys/cp437.h"
#include "keys/key_translation.h"

namespace {

using Events = std::vector<KeyEvent>;

constexpr int shift = dom_flag::shift;
constexpr int ctrl = dom_flag::ctrl;
constexpr int alt = dom_flag::left_alt | dom_flag::any_alt;
constexpr int alt_graph = dom_flag::any_alt;  // the right Alt: neither Ctrl nor the left Alt
constexpr int num_lock = dom_flag::num_lock;

// The key's number as the page's script looks it up: by code, else by its key name.
int key_number(const std::string& code, const std::string& key) {
  for (const DomKeyCode& known : dom_key_codes())
    if (known.code == code) return static_cast<int>(known.key);
  for (const DomKeyCode& known : dom_key_codes())
    if (known.code == key) return static_cast<int>(known.key);
  return 0;
}

// The one character a key name stands for, or 0 for a named key such as "Enter".
int character_of(const std::string& key) {
  const std::vector<char32_t> characters = decode_utf8(key);
  return characters.size() == 1 ? static_cast<int>(characters[0]) : 0;
}

struct Press {
  std::string code;
  std::string key;
  int flags = 0;
};

// A key press as the page hands it over: the press, then the character it types.
Events press(KeyTranslator& table, const Press& p) {
  const KeyDescription description =
      dom_key_description(key_number(p.code, p.key), character_of(p.key), p.flags);
  if (is_full_screen_toggle(description)) return {};
  Events events = table.key_down(description);
  if (const int character = character_of(p.key); character != 0)
    for (const KeyEvent e : table.text_input(utf8_of(static_cast<char32_t>(character))))
      events.push_back(e);
  return events;
}

Events release(KeyTranslator& table, const Press& p) {
  return table.key_up(dom_key_description(key_number(p.code, p.key), character_of(p.key), p.flags));
}

TEST(DomKeysTest, BrowserKeyPressesGiveThePcKeyboardsEvents) {
  const struct {
    const char* what;
    Press press;
    Events expected;
  } cases[] = {
      {"F1", {"F1", "F1"}, {ext(59)}},
      {"Shift+F12", {"F12", "F12", shift}, {ext(136)}},
      {"Alt+F4", {"F4", "F4", alt}, {ext(107)}},
      {"Ctrl+Left", {"ArrowLeft", "ArrowLeft", ctrl}, {ext(115)}},
      {"Ctrl+PgUp", {"PageUp", "PageUp", ctrl}, {ext(132)}},
      {"Insert", {"Insert", "Insert"}, {ext(82)}},
      {"Delete", {"Delete", "Delete"}, {ext(83)}},
      {"keypad Home without Num Lock", {"Numpad7", "Home"}, {ext(71)}},
      {"keypad Del without Num Lock", {"NumpadDecimal", "Delete"}, {ext(83)}},
      {"keypad 7 with Num Lock types the digit", {"Numpad7", "7", num_lock}, {chr('7')}},
      {"Shift+keypad 3 with Num Lock is PgDn",
       {"Numpad3", "PageDown", shift | num_lock},
       {ext(81)}},
      {"keypad Enter", {"NumpadEnter", "Enter", num_lock}, {chr(13)}},
      {"Enter", {"Enter", "Enter"}, {chr(13)}},
      {"Tab", {"Tab", "Tab"}, {chr(9)}},
      {"Shift+Tab", {"Tab", "Tab", shift}, {ext(15)}},
      {"Backspace", {"Backspace", "Backspace"}, {chr(8)}},
      {"Esc", {"Escape", "Escape"}, {chr(27)}},
      {"Ctrl+C is the break character", {"KeyC", "c", ctrl}, {chr(3)}},
      {"Ctrl+Shift+C", {"KeyC", "C", ctrl | shift}, {chr(3)}},
      // Caps Lock or Shift make the key name a capital; Ctrl gives the same character.
      {"Ctrl+Shift+A", {"KeyA", "A", ctrl | shift}, {chr(1)}},
      {"Ctrl+Shift+Z", {"KeyZ", "Z", ctrl | shift}, {chr(26)}},
      {"Ctrl+Z with Caps Lock", {"KeyZ", "Z", ctrl}, {chr(26)}},
      {"Ctrl+Pause", {"Pause", "Pause", ctrl}, {KeyEvent::break_key()}},
      {"Ctrl+Pause named Cancel", {"Pause", "Cancel", ctrl}, {KeyEvent::break_key()}},
      {"Pause alone", {"Pause", "Pause"}, {}},
      {"Ctrl+PrtSc", {"PrintScreen", "PrintScreen", ctrl}, {ext(114)}},
      {"Ctrl+2", {"Digit2", "2", ctrl}, {ext(3)}},
      {"Ctrl+6", {"Digit6", "6", ctrl}, {chr(30)}},
      {"Ctrl+minus", {"Minus", "-", ctrl}, {chr(31)}},
      {"Ctrl+backslash", {"Backslash", "\\", ctrl}, {chr(28)}},
      {"Ctrl+]", {"BracketRight", "]", ctrl}, {chr(29)}},
      {"Ctrl+Backspace", {"Backspace", "Backspace", ctrl}, {chr(127)}},
      {"Alt+Q", {"KeyQ", "q", alt}, {ext(16)}},
      {"Alt+1", {"Digit1", "1", alt}, {ext(120)}},
      {"Alt+equals", {"Equal", "=", alt}, {ext(131)}},
      // The letter as the layout names it: Q's place holds A on a French keyboard.
      {"Ctrl+A on a French keyboard", {"KeyQ", "a", ctrl}, {chr(1)}},
      {"Alt+A on a French keyboard", {"KeyQ", "a", alt}, {ext(30)}},
      // M stands where the semicolon stands elsewhere, a key the table has no name for.
      {"Ctrl+M on a French keyboard", {"Semicolon", "m", ctrl}, {chr(13)}},
      {"Alt+M on a French keyboard", {"Semicolon", "m", alt}, {ext(50)}},
      // On a layout without Latin letters, the key's place.
      {"Ctrl+C on a Russian keyboard", {"KeyC", "\xD1\x81", ctrl}, {chr(3)}},
      {"Alt+Q on a Greek keyboard", {"KeyQ", ";", alt}, {}},
      {"a letter", {"KeyQ", "q"}, {chr('q')}},
      {"a capital", {"KeyQ", "Q", shift}, {chr('Q')}},
      {"a blank", {"Space", " "}, {chr(' ')}},
      {"an accented letter", {"KeyE", "\xC3\xA9"}, {chr(130)}},
      {"AltGr types its character", {"KeyQ", "@", alt_graph}, {chr('@')}},
      {"a character without a form in code page 437", {"KeyE", "\xE2\x82\xAC", alt_graph}, {}},
      {"Shift alone", {"ShiftLeft", "Shift", shift}, {}},
      {"Alt alone", {"AltLeft", "Alt", alt}, {}},
      {"a key the table does not know", {"F13", "F13"}, {}},
      {"a dead key", {"BracketLeft", "Dead"}, {}},
      {"Alt+Enter only switches full screen", {"Enter", "Enter", alt}, {}},
      {"AltGr+Enter too", {"Enter", "Enter", alt_graph}, {}},
      // A touch keyboard may give no code; the key's name stands in for it.
      {"Enter from a touch keyboard", {"", "Enter"}, {chr(13)}},
      {"Backspace from a touch keyboard", {"", "Backspace"}, {chr(8)}},
  };
  for (const auto& c : cases) {
    KeyTranslator fresh;
    EXPECT_EQ(press(fresh, c.press), c.expected) << c.what;
  }
}

// The touch keyboard's editing commands reach the page as its Backspace, Delete or Enter
// pressed and let go, with no text; what the touch keyboard types after them comes as text
// alone, character by character, and every character of it counts.
TEST(DomKeysTest, ATouchKeyboardsTypingAfterItsEditingKeysIsKept) {
  const struct {
    const char* code;
    KeyEvent event;
  } cases[] = {
      {"Backspace", chr(8)},
      {"Delete", ext(83)},
      {"Enter", chr(13)},
  };
  for (const auto& c : cases) {
    KeyTranslator table;
    const KeyDescription key = dom_key_description(key_number(c.code, ""), 0, 0);
    Events events = table.key_down(key);
    for (const KeyEvent e : table.key_up(key)) events.push_back(e);
    for (const char* typed : {"9", "5"})
      for (const KeyEvent e : table.text_input(typed)) events.push_back(e);
    EXPECT_EQ(events, (Events{c.event, chr('9'), chr('5')})) << c.code;
  }
}

// On a layout without Latin letters the key's place names the letter: every letter key by its
// place, with Ctrl and with Alt (the letters' scan codes on the PC keyboard).
TEST(DomKeysTest, EveryLetterKeyGivesItsCtrlAndAltKeysByItsPlace) {
  const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int alt_codes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const std::string cyrillic = "\xD0\xB6";  // on no key of a Latin layout
  for (int i = 0; i < 26; ++i) {
    const std::string code = std::string("Key") + letters[i];
    KeyTranslator table;
    EXPECT_EQ(press(table, {code, cyrillic, ctrl}), Events{chr(i + 1)}) << code;
    EXPECT_EQ(press(table, {code, cyrillic, alt}), Events{ext(alt_codes[i])}) << code;
  }
}

TEST(DomKeysTest, AltWithKeypadDigitsGivesTheCodeWhenTheLeftAltIsReleased) {
  KeyTranslator table;
  const Press left_alt{"AltLeft", "Alt", alt};
  EXPECT_EQ(press(table, left_alt), Events{});
  for (const char* digit : {"1", "3", "0"}) {
    const Press key{std::string("Numpad") + digit, digit, alt | num_lock};
    EXPECT_EQ(press(table, key), Events{}) << digit;
    EXPECT_EQ(release(table, key), Events{}) << digit;
  }
  EXPECT_EQ(release(table, {"AltLeft", "Alt", num_lock}), Events{chr(130)});
  // Held down, the left Alt repeats without losing the code.
  EXPECT_EQ(press(table, left_alt), Events{});
  EXPECT_EQ(press(table, {"Numpad6", "6", alt | num_lock}), Events{});
  EXPECT_EQ(press(table, {"AltLeft", "Alt", alt | dom_flag::repeat}), Events{});
  EXPECT_EQ(press(table, {"Numpad5", "5", alt | num_lock}), Events{});
  EXPECT_EQ(release(table, {"AltLeft", "Alt", num_lock}), Events{chr(65)});
  // Another key while Alt is held ends the code; the digits after it begin a new one.
  EXPECT_EQ(press(table, left_alt), Events{});
  EXPECT_EQ(press(table, {"Numpad6", "6", alt | num_lock}), Events{});
  EXPECT_EQ(press(table, {"KeyX", "x", alt}), Events{ext(45)});
  EXPECT_EQ(press(table, {"Numpad6", "6", alt | num_lock}), Events{});
  EXPECT_EQ(press(table, {"Numpad6", "6", alt | num_lock}), Events{});
  EXPECT_EQ(release(table, {"AltLeft", "Alt", num_lock}), Events{chr(66)});
}

TEST(DomKeysTest, EveryKeyOfTheTableHasOneBrowserName) {
  std::set<std::string_view> codes;
  std::set<Key> keys;
  for (const DomKeyCode& known : dom_key_codes()) {
    EXPECT_TRUE(codes.insert(known.code).second) << known.code << " stands twice";
    keys.insert(known.key);
  }
  for (int k = static_cast<int>(Key::f1); k <= static_cast<int>(Key::left_alt); ++k)
    EXPECT_TRUE(keys.count(static_cast<Key>(k)) == 1) << "key " << k << " has no browser name";
  EXPECT_EQ(keys.count(Key::other), 0u);
}

// The page's script reads the table from this text alone: every name with its key's number, in
// the table's order, one "code number" line each.
TEST(DomKeysTest, TheNamesTextListsEveryNameWithItsKeysNumber) {
  const std::string_view text = dom_key_names();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    ASSERT_NE(end, std::string_view::npos) << "a line without its line feed";
    lines.emplace_back(text.substr(start, end - start));
  }
  std::vector<std::string> expected;
  for (const DomKeyCode& known : dom_key_codes())
    expected.push_back(std::string(known.code) + ' ' +
                       std::to_string(static_cast<int>(known.key)));
  EXPECT_EQ(lines, expected);
}

TEST(DomKeysTest, KeyNumbersOutsideTheTableAndUnknownFlagsMeanNothing) {
  for (const int number : {-1, 0, static_cast<int>(Key::left_alt) + 1, 255, 1000}) {
    const KeyDescription description = dom_key_description(number, 0, 0);
    EXPECT_EQ(description.key, Key::other) << number;
  }
  const KeyDescription all = dom_key_description(static_cast<int>(Key::f1), 'A', 63);
  EXPECT_EQ(all.symbol, U'a');
  EXPECT_TRUE(all.modifiers.shift && all.modifiers.ctrl && all.modifiers.left_alt &&
              all.modifiers.any_alt && all.modifiers.num_lock && all.repeat);
}

TEST(DomKeysTest, TypedCharactersBecomeUtf8) {
  const struct {
    char32_t character;
    const char* utf8;
  } cases[] = {
      {U'q', "q"},
      {U'\u00E9', "\xC3\xA9"},
      {U'\u2588', "\xE2\x96\x88"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
      {static_cast<char32_t>(0x110000), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_of(c.character), c.utf8) << static_cast<unsigned>(c.character);
    if (*c.utf8 != '\0') {
      EXPECT_EQ(decode_utf8(utf8_of(c.character)), std::vector{c.character});
    }
  }
}

}  // namespace
