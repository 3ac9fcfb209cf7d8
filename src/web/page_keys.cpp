#include "web/page_keys.h"

#include <emscripten/emscripten.h>

#include "web/dom_keys.h"

namespace {

PageKeys* page_keys = nullptr;  // the one keyboard the page's script hands its keys to

EM_JS(void, name_key, (const char* code, int key), { vezPage.nameKey(UTF8ToString(code), key); });

// Resolves when the page's script has handed over a key; until then the program is suspended.
EM_ASYNC_JS(void, wait_for_key, (), { await vezPage.nextKey(); });

EM_JS(void, wake_key_wait, (), { vezPage.wakeKeyWait(); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int vez_key_down(int key, int symbol, int flags) {
  return page_keys != nullptr && page_keys->key_down(dom_key_description(key, symbol, flags));
}

EMSCRIPTEN_KEEPALIVE void vez_key_up(int key, int symbol, int flags) {
  if (page_keys != nullptr) page_keys->key_up(dom_key_description(key, symbol, flags));
}

EMSCRIPTEN_KEEPALIVE void vez_text(int code_point) {
  if (page_keys != nullptr && code_point > 0)
    page_keys->text_input(static_cast<char32_t>(code_point));
}
}

PageKeys::PageKeys() {
  for (const DomKeyCode& code : dom_key_codes())
    name_key(std::string(code.code).c_str(), static_cast<int>(code.key));
  page_keys = this;
}

PageKeys::~PageKeys() {
  page_keys = nullptr;
}

KeySource::Take PageKeys::take(bool wait, KeyEvent& event) {
  while (type_ahead_.empty()) {
    if (!wait) return Take::none;
    wait_for_key();
  }
  event = type_ahead_.front();
  type_ahead_.pop_front();
  return Take::event;
}

void PageKeys::discard_waiting() {
  type_ahead_.clear();
}

bool PageKeys::key_down(const KeyDescription& press) {
  // Alt+Enter, with either Alt, only switches full screen, as in the window.
  if (is_full_screen_toggle(press)) return true;
  queue(translator_.key_down(press));
  return false;
}

void PageKeys::key_up(const KeyDescription& release) {
  queue(translator_.key_up(release));
}

void PageKeys::text_input(char32_t character) {
  queue(translator_.text_input(utf8_of(character)));
}

void PageKeys::queue(const std::vector<KeyEvent>& events) {
  if (events.empty()) return;
  for (const KeyEvent key : events) type_ahead_.push_back(key);
  wake_key_wait();
}
