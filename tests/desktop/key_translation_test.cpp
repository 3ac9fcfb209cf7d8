/*
 * Feeds made-up SDL key and text events to the translator and compares the key events that come
 * back. Single presses are listed in tables built by three functions and run through expect_cases,
 * each on a new translator. Sequences go through type, which keeps one translator, because a press
 * can decide what happens to the text after it and a held Alt collects a code over several events.
 * A character reaches the program either by its key press or by its text event, and many cases
 * here make sure it does not arrive by both.
 */
#include "desktop/input/sdl_key_translation.h"

#include <string>
#include <vector>

#include "key_event_codes.h"
#include "sdl_events.h"

namespace {

using Events = std::vector<KeyEvent>;

// One key press on its own, with the modifier state sent along with it. An empty expected list
// means that the press must give nothing; the name only labels a failure.
struct KeyCase {
  std::string name;
  SDL_Scancode scancode;
  Uint16 modifiers;
  Events expected;
};

// Presses that must give an extended code. The loops count up from SDL_SCANCODE_F1, SDL_SCANCODE_A
// and SDL_SCANCODE_1, which works because SDL numbers each of these groups without gaps.
std::vector<KeyCase> extended_key_table() {
  std::vector<KeyCase> cases;
  for (int n = 0; n < 10; ++n) {
    const auto f = static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + n);
    const std::string name = "F" + std::to_string(n + 1);
    // Each modifier moves the ten keys to a run of their own: F3 (n = 2) gives 61 alone, 86 with
    // Shift, 96 with Ctrl and 106 with Alt. F11 and F12 lie outside these runs, so they are listed
    // one by one below.
    cases.push_back({name, f, KMOD_NONE, {ext(59 + n)}});
    cases.push_back({"Shift+" + name, f, KMOD_LSHIFT, {ext(84 + n)}});
    cases.push_back({"Ctrl+" + name, f, KMOD_RCTRL, {ext(94 + n)}});
    cases.push_back({"Alt+" + name, f, KMOD_LALT, {ext(104 + n)}});
  }
  cases.push_back({"F11", SDL_SCANCODE_F11, KMOD_NONE, {ext(133)}});
  cases.push_back({"F12", SDL_SCANCODE_F12, KMOD_NONE, {ext(134)}});
  cases.push_back({"Shift+F11", SDL_SCANCODE_F11, KMOD_RSHIFT, {ext(135)}});
  cases.push_back({"Shift+F12", SDL_SCANCODE_F12, KMOD_LSHIFT, {ext(136)}});
  cases.push_back({"Ctrl+F11", SDL_SCANCODE_F11, KMOD_LCTRL, {ext(137)}});
  cases.push_back({"Ctrl+F12", SDL_SCANCODE_F12, KMOD_LCTRL, {ext(138)}});
  cases.push_back({"Alt+F11", SDL_SCANCODE_F11, KMOD_LALT, {ext(139)}});
  cases.push_back({"Alt+F12", SDL_SCANCODE_F12, KMOD_LALT, {ext(140)}});
  // With both held Alt wins: the code is 104, where Ctrl alone would give 94.
  cases.push_back(
      {"Ctrl+Alt+F1 counts as Alt", SDL_SCANCODE_F1, KMOD_LCTRL | KMOD_LALT, {ext(104)}});

  // Indexed by the alphabet, A first, but the codes follow the places of the keys on the keyboard:
  // Q, W and E are 16, 17 and 18. They can't be computed from the letter.
  const int letter_scan_codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  for (int i = 0; i < 26; ++i)
    cases.push_back({std::string("Alt+") + static_cast<char>('A' + i),
                     static_cast<SDL_Scancode>(SDL_SCANCODE_A + i),
                     KMOD_LALT,
                     {ext(letter_scan_codes[i])}});
  // SDL puts the 0 key after 9, so i = 9 is the 0 key, named "Alt+top row 10" in a failure, with
  // code 129. Minus and equals carry on with 130 and 131.
  for (int i = 0; i < 10; ++i)
    cases.push_back({"Alt+top row " + std::to_string(i + 1),
                     static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i),
                     KMOD_LALT,
                     {ext(120 + i)}});
  cases.push_back({"Alt+minus", SDL_SCANCODE_MINUS, KMOD_LALT, {ext(130)}});
  cases.push_back({"Alt+equals", SDL_SCANCODE_EQUALS, KMOD_LALT, {ext(131)}});

  // The separate cursor key and its keypad twin share one code. Keypad 5 has no twin and is
  // missing here; keys_that_give_nothing covers it.
  const struct {
    const char* name;
    SDL_Scancode block, keypad;
    int code;
  } cursor_keys[] = {
      {"Home", SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, 71},
      {"Up", SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, 72},
      {"PgUp", SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, 73},
      {"Left", SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, 75},
      {"Right", SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, 77},
      {"End", SDL_SCANCODE_END, SDL_SCANCODE_KP_1, 79},
      {"Down", SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, 80},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, 81},
      {"Ins", SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, 82},
      {"Del", SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, 83},
  };
  for (const auto& key : cursor_keys) {
    cases.push_back({key.name, key.block, KMOD_NONE, {ext(key.code)}});
    cases.push_back({std::string("Shift+") + key.name, key.block, KMOD_LSHIFT, {ext(key.code)}});
    cases.push_back({std::string("keypad ") + key.name, key.keypad, KMOD_NONE, {ext(key.code)}});
    // Shift reverses Num Lock, so with both on the keypad key is a cursor key again and gives the
    // same code as with neither.
    cases.push_back({std::string("Shift+keypad with Num Lock, ") + key.name,
                     key.keypad,
                     KMOD_NUM | KMOD_LSHIFT,
                     {ext(key.code)}});
  }
  // Ctrl gives these keys codes unrelated to their plain ones: Left is 75 alone and 115 with Ctrl.
  // Ctrl with Up, Down, Ins or Del has no code and must stay silent.
  cases.push_back({"Ctrl+PrtSc", SDL_SCANCODE_PRINTSCREEN, KMOD_LCTRL, {ext(114)}});
  cases.push_back({"Ctrl+Left", SDL_SCANCODE_LEFT, KMOD_LCTRL, {ext(115)}});
  cases.push_back({"Ctrl+Right", SDL_SCANCODE_RIGHT, KMOD_RCTRL, {ext(116)}});
  cases.push_back({"Ctrl+End", SDL_SCANCODE_END, KMOD_LCTRL, {ext(117)}});
  cases.push_back({"Ctrl+PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, {ext(118)}});
  cases.push_back({"Ctrl+Home", SDL_SCANCODE_HOME, KMOD_LCTRL, {ext(119)}});
  cases.push_back({"Ctrl+keypad Home", SDL_SCANCODE_KP_7, KMOD_LCTRL, {ext(119)}});
  cases.push_back({"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, KMOD_LCTRL, {ext(132)}});
  cases.push_back({"Shift+Tab", SDL_SCANCODE_TAB, KMOD_LSHIFT, {ext(15)}});
  cases.push_back({"Ctrl+2", SDL_SCANCODE_2, KMOD_LCTRL, {ext(3)}});
  return cases;
}

// Presses that must give their character from the key event alone; expect_cases sends no text
// event after them.
std::vector<KeyCase> characters_by_key() {
  std::vector<KeyCase> cases;
  // The control character is the letter's place in the alphabet: Ctrl+A gives 1, Ctrl+Z gives 26.
  // Adding Shift changes nothing, as Ctrl+Shift+C below shows.
  for (int i = 0; i < 26; ++i)
    cases.push_back({std::string("Ctrl+") + static_cast<char>('A' + i),
                     static_cast<SDL_Scancode>(SDL_SCANCODE_A + i),
                     KMOD_LCTRL,
                     {chr(1 + i)}});
  cases.push_back({"Ctrl+Shift+C", SDL_SCANCODE_C, KMOD_RCTRL | KMOD_LSHIFT, {chr(3)}});
  cases.push_back({"Ctrl+backslash", SDL_SCANCODE_BACKSLASH, KMOD_LCTRL, {chr(28)}});
  cases.push_back({"Ctrl+]", SDL_SCANCODE_RIGHTBRACKET, KMOD_LCTRL, {chr(29)}});
  cases.push_back({"Ctrl+6", SDL_SCANCODE_6, KMOD_LCTRL, {chr(30)}});
  cases.push_back({"Ctrl+minus", SDL_SCANCODE_MINUS, KMOD_LCTRL, {chr(31)}});
  cases.push_back({"Ctrl+Backspace", SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, {chr(127)}});
  cases.push_back({"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, {chr(13)}});
  // Num Lock is on here to show that keypad Enter still comes by key, unlike the keypad digits,
  // which are then left to their text.
  cases.push_back({"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, {chr(13)}});
  cases.push_back({"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, {chr(8)}});
  cases.push_back({"Tab", SDL_SCANCODE_TAB, KMOD_NONE, {chr(9)}});
  cases.push_back({"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, {chr(27)}});
  cases.push_back({"Ctrl+Pause", SDL_SCANCODE_PAUSE, KMOD_LCTRL, {KeyEvent::break_key()}});
  // Shift turns the keypad without Num Lock to its digits, for which the keymap types nothing.
  const char keypad_characters[] = "1234567890.";
  // The string follows SDL's keypad order, 1 to 9, then 0, then the period: i = 9 pairs
  // SDL_SCANCODE_KP_0 with '0'. A change to the order of one breaks the pairing.
  for (int i = 0; i < 11; ++i)
    cases.push_back({std::string("Shift+keypad without Num Lock, ") + keypad_characters[i],
                     static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i),
                     KMOD_RSHIFT,
                     {chr(keypad_characters[i])}});
  return cases;
}

// Two sorts of silence: presses without any meaning, and presses whose character is left to the
// text event. If one of the latter gave its character here as well, a single keystroke would count
// twice.
std::vector<KeyCase> keys_that_give_nothing() {
  return {
      {"keypad 5 without Num Lock", SDL_SCANCODE_KP_5, KMOD_NONE, {}},
      {"keypad 7 with Num Lock (its digit comes as text)", SDL_SCANCODE_KP_7, KMOD_NUM, {}},
      {"Alt+Tab", SDL_SCANCODE_TAB, KMOD_LALT, {}},
      {"Ctrl+Up", SDL_SCANCODE_UP, KMOD_LCTRL, {}},
      {"Ctrl+Down", SDL_SCANCODE_DOWN, KMOD_LCTRL, {}},
      {"Ctrl+Ins", SDL_SCANCODE_INSERT, KMOD_LCTRL, {}},
      {"Ctrl+Del", SDL_SCANCODE_DELETE, KMOD_LCTRL, {}},
      {"Alt+Left", SDL_SCANCODE_LEFT, KMOD_LALT, {}},
      {"Alt+keypad Up without Num Lock", SDL_SCANCODE_KP_8, KMOD_LALT, {}},
      {"Shift alone", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {}},
      {"Ctrl alone", SDL_SCANCODE_RCTRL, KMOD_RCTRL, {}},
      {"Alt alone", SDL_SCANCODE_LALT, KMOD_LALT, {}},
      {"Pause without Ctrl", SDL_SCANCODE_PAUSE, KMOD_NONE, {}},
      {"PrtSc without Ctrl", SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, {}},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, KMOD_LCTRL, {}},
      {"Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT, {}},
      {"Alt+Backspace", SDL_SCANCODE_BACKSPACE, KMOD_LALT, {}},
      {"Ctrl+[", SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, {}},
      {"Ctrl+comma", SDL_SCANCODE_COMMA, KMOD_LCTRL, {}},
      {"Alt+comma", SDL_SCANCODE_COMMA, KMOD_LALT, {}},
      {"Caps Lock", SDL_SCANCODE_CAPSLOCK, KMOD_NONE, {}},
      {"F13", SDL_SCANCODE_F13, KMOD_NONE, {}},
      {"a letter key by itself (its character comes as text)", SDL_SCANCODE_Q, KMOD_NONE, {}},
  };
}

class KeyTranslationTest : public DummyVideoTest {
 protected:
  // A new translator for each case keeps an Alt press or a combination waiting to drop its text
  // from affecting the next case, so the order of the tables doesn't matter.
  void expect_cases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
      SdlKeyTranslator fresh;
      EXPECT_EQ(fresh.translate(key_press(c.scancode, c.modifiers)), c.expected) << c.name;
    }
  }
  // Passes the events in order to the fixture's translator and joins what they give. State carries
  // over from one call to the next, so a test can split a sequence to see what has come so far.
  Events type(std::initializer_list<SDL_Event> events) {
    Events all;
    for (const SDL_Event& event : events)
      for (const KeyEvent key : translator.translate(event)) all.push_back(key);
    return all;
  }
  // Lives as long as one test, since the framework makes a new fixture for each. Only type uses
  // it.
  SdlKeyTranslator translator;
};

TEST_F(KeyTranslationTest, ExtendedKeysGiveTheirCodes) {
  expect_cases(extended_key_table());
}

TEST_F(KeyTranslationTest, ControlCharactersComeByKey) {
  expect_cases(characters_by_key());
}

TEST_F(KeyTranslationTest, MeaninglessKeysGiveNothing) {
  expect_cases(keys_that_give_nothing());
}

// One text event may hold several characters, each converted by itself. Those without a form in
// the code page vanish and the rest are kept: a, é, € and b give three keys.
TEST_F(KeyTranslationTest, TypedTextBecomesCodePage437Characters) {
  // Two of the strings below are written in two pieces because a hex escape takes in every hex
  // digit after it: a or b directly behind the escape would become part of it.
  const struct {
    const char* utf8;
    Events expected;
  } cases[] = {
      {"q", {chr('q')}},
      {" ", {chr(' ')}},
      {"~", {chr('~')}},
      {"\xC3\xA9", {chr(130)}},      // é
      {"\xC3\x9F", {chr(225)}},      // ß
      {"\xC2\xBD", {chr(171)}},      // ½
      {"\xE2\x96\x88", {chr(219)}},  // full block
      {"\xC2\xA0", {chr(255)}},      // no-break space
      {"\xE2\x82\xAC", {}},          // € has no form in code page 437
      {"\xE6\x97\xA5", {}},          // neither has 日
      {"\xF0\x9F\x98\x80", {}},      // nor an emoji
      {"a\xC3\xA9\xE2\x82\xAC"
       "b",
       {chr('a'), chr(130), chr('b')}},
      {"\xC3"
       "a",
       {chr('a')}},  // a broken sequence is skipped
  };
  for (const auto& c : cases) {
    SdlKeyTranslator fresh;
    EXPECT_EQ(fresh.translate(text_typed(c.utf8)), c.expected) << c.utf8;
  }
}

// The press gives nothing and its text gives the character, so each pair yields exactly one key.
TEST_F(KeyTranslationTest, TextOfAPlainKeyPressIsKept) {
  EXPECT_EQ(type({key_press(SDL_SCANCODE_Q, KMOD_LSHIFT), text_typed("Q")}), Events{chr('Q')});
  EXPECT_EQ(type({key_press(SDL_SCANCODE_KP_7, KMOD_NUM), text_typed("7")}), Events{chr('7')});
  EXPECT_EQ(type({key_press(SDL_SCANCODE_KP_DIVIDE, KMOD_NUM), text_typed("/")}), Events{chr('/')});
  // AltGr (the right Alt) types characters on most layouts.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_Q, KMOD_RALT), text_typed("@")}), Events{chr('@')});
}

// A combination settles its meaning at the press, and the text that follows must not add to it.
// Without the drop Alt+Q would give code 16 and then a q.
TEST_F(KeyTranslationTest, TextOfAKeyCombinationIsDropped) {
  EXPECT_EQ(type({key_press(SDL_SCANCODE_Q, KMOD_LALT), text_typed("q")}), Events{ext(16)});
  EXPECT_EQ(type({key_press(SDL_SCANCODE_COMMA, KMOD_LCTRL), text_typed(",")}), Events{});
  // Shift+keypad with Num Lock is a cursor key; its text, if any came, is not a digit.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_KP_7, KMOD_NUM | KMOD_LSHIFT), text_typed("7")}),
            Events{ext(71)});
  // Shift+keypad without Num Lock gives its digit by key, once even where the text comes too.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_KP_7, KMOD_LSHIFT), text_typed("7")}), Events{chr('7')});
  // The logo key's combinations are the system's: no key and no text.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_V, KMOD_LGUI), text_typed("v")}), Events{});
  // Alone these keys would give 59 and 75, so the logo key silences extended keys too, not just
  // characters.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_F1, KMOD_RGUI), key_press(SDL_SCANCODE_LEFT, KMOD_LGUI)}),
            Events{});
  // Only the text right after the combination is dropped.
  EXPECT_EQ(
      type({key_press(SDL_SCANCODE_Q, KMOD_LALT), key_press(SDL_SCANCODE_W), text_typed("w")}),
      (Events{ext(16), chr('w')}));
}

// The digits are collected as one decimal number while Alt is down, and nothing is given until Alt
// is let go.
TEST_F(KeyTranslationTest, AltWithKeypadDigitsGivesThatCodeWhenAltIsReleased) {
  const Uint16 alt = KMOD_LALT | KMOD_NUM;
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_press(SDL_SCANCODE_KP_6, alt),
                  text_typed("6"), key_press(SDL_SCANCODE_KP_5, alt), text_typed("5")}),
            Events{});
  // Released in a call of its own, so the check above proves that 6 and 5 gave nothing early.
  EXPECT_EQ(type({key_release(SDL_SCANCODE_LALT)}), Events{chr(65)});

  // Without Num Lock too; the code is taken modulo 256, and a held Alt repeats harmlessly.
  SDL_Event held = key_press(SDL_SCANCODE_LALT, KMOD_LALT);
  // Marks the press as a repeat of a key already held. If it began a new code, the digits 3, 8, 6
  // would end as 86 and not as 386.
  held.key.repeat = 1;
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_press(SDL_SCANCODE_KP_3, KMOD_LALT),
                  held, key_press(SDL_SCANCODE_KP_8, KMOD_LALT),
                  key_press(SDL_SCANCODE_KP_6, KMOD_LALT), key_release(SDL_SCANCODE_LALT)}),
            Events{chr(130)});  // 386 - 256

  // Code 0, another key in between, or Alt alone give no character.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_press(SDL_SCANCODE_KP_2, alt),
                  key_press(SDL_SCANCODE_KP_5, alt), key_press(SDL_SCANCODE_KP_6, alt),
                  key_release(SDL_SCANCODE_LALT)}),
            Events{});
  // Alt+X gives its own code at once and discards the 6 collected before it, so the release adds
  // nothing.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_press(SDL_SCANCODE_KP_6, alt),
                  key_press(SDL_SCANCODE_X, KMOD_LALT), key_release(SDL_SCANCODE_LALT)}),
            Events{ext(45)});
  // The digits after the other key begin a new code: 66, not 666 modulo 256.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_press(SDL_SCANCODE_KP_6, alt),
                  key_press(SDL_SCANCODE_X, KMOD_LALT), key_press(SDL_SCANCODE_KP_6, alt),
                  key_press(SDL_SCANCODE_KP_6, alt), key_release(SDL_SCANCODE_LALT)}),
            (Events{ext(45), chr(66)}));
  // Also shows that the 66 given just before is not left over for the next Alt.
  EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT), key_release(SDL_SCANCODE_LALT)}),
            Events{});
}

// The usual way to type a code: each keypad digit is pressed and released while Alt stays
// down. Nothing comes before Alt is let go, and the releases neither end nor reset the code.
TEST_F(KeyTranslationTest, AltKeypadCodeSurvivesTheDigitKeysReleasedBeforeAlt) {
  struct Case {
    const char* name;
    const char* digits;
    Uint16 lock;  // KMOD_NUM: the keypad's digits also come as text, which is dropped
    // What releasing Alt must give; every event before it in the case must give nothing.
    Events at_alt_release;
  };
  const Case cases[] = {
      {"65 with Num Lock", "65", KMOD_NUM, {chr(65)}},
      {"65 without Num Lock", "65", KMOD_NONE, {chr(65)}},
      {"a leading zero", "0130", KMOD_NUM, {chr(130)}},
      {"three digits", "255", KMOD_NONE, {chr(255)}},
      {"past 255, modulo 256", "321", KMOD_NUM, {chr(65)}},
      {"one digit", "7", KMOD_NUM, {chr(7)}},
  };
  const std::string keypad_digits = "0123456789";
  // Ordered by digit to match keypad_digits, so a digit's position in the string finds its key.
  // Adding the digit to SDL_SCANCODE_KP_0 would fail, as SDL places that key after 9.
  const SDL_Scancode keypad[] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2,
                                 SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5,
                                 SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8,
                                 SDL_SCANCODE_KP_9};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's translator through type, so each starts by replacing it.
    translator = SdlKeyTranslator{};
    const Uint16 held = KMOD_LALT | c.lock;
    EXPECT_EQ(type({key_press(SDL_SCANCODE_LALT, KMOD_LALT)}), Events{});
    for (const char* digit = c.digits; *digit != '\0'; ++digit) {
      const SDL_Scancode key = keypad[keypad_digits.find(*digit)];
      // Collects what the press, the text and the release of one digit give, so that a single
      // check covers all three.
      Events before_alt = type({key_press(key, held)});
      if (c.lock == KMOD_NUM) {
        for (const KeyEvent e : type({text_typed(std::string(1, *digit))})) before_alt.push_back(e);
      }
      for (const KeyEvent e : type({key_release(key, held)})) before_alt.push_back(e);
      EXPECT_EQ(before_alt, Events{}) << "digit " << *digit;
    }
    // Only the lock state is sent, since Alt is no longer down at its own release. For "0130" the
    // leading zero adds nothing and gives 130; "321" gives 321 - 256 = 65.
    EXPECT_EQ(type({key_release(SDL_SCANCODE_LALT, c.lock)}), c.at_alt_release);
    // The code is given once: the next key is a key of its own.
    EXPECT_EQ(type({key_press(SDL_SCANCODE_Q), text_typed("q")}), Events{chr('q')});
  }
}

// The other half of the rule is in keys_that_give_nothing, where the translator gives no key for
// Alt+Enter. Either Alt works here, although the right one leaves typed characters alone
// elsewhere.
TEST_F(KeyTranslationTest, AltEnterTogglesFullScreenAndIsNoKey) {
  EXPECT_TRUE(is_full_screen_toggle(key_press(SDL_SCANCODE_RETURN, KMOD_LALT)));
  EXPECT_TRUE(is_full_screen_toggle(key_press(SDL_SCANCODE_KP_ENTER, KMOD_RALT)));
  EXPECT_FALSE(is_full_screen_toggle(key_press(SDL_SCANCODE_RETURN)));
  EXPECT_FALSE(is_full_screen_toggle(key_press(SDL_SCANCODE_F, KMOD_LALT)));
  // A held Alt+Enter sends repeats; if they counted, the window would keep switching back and
  // forth.
  SDL_Event repeated = key_press(SDL_SCANCODE_RETURN, KMOD_LALT);
  repeated.key.repeat = 1;
  EXPECT_FALSE(is_full_screen_toggle(repeated));
}

}  // namespace
