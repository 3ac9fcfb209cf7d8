#include "web/page_keys.h"

#include <emscripten/emscripten.h>

#include "base/bell.h"
#include "web/dom_keys.h"

namespace {

PageKeys* page_keys = nullptr;  // the one keyboard the page's script hands its keys to

EM_JS(void, name_keys, (const char* names, int size),
      { vezPage.nameKeys(UTF8ToString(names, size)); });

EM_JS(void, take_key_flags,
      (int shift, int ctrl, int left_alt, int any_alt, int num_lock, int repeat),
      { vezPage.takeKeyFlags(shift, ctrl, left_alt, any_alt, num_lock, repeat); });

// The program is suspended until the page's script has handed over a key and resumes it.
EM_JS(void, wait_for_key, (),
      { return Asyncify.handleSleep((resume) => vezPage.nextKey(resume)); });

EM_JS(void, wake_key_wait, (), { vezPage.wakeKeyWait(); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int vez_key_down(int key, int symbol, int flags) {
  return page_keys != nullptr && page_keys->key_down(dom_key_description(key, symbol, flags));
}

EMSCRIPTEN_KEEPALIVE void vez_key_up(int key, int symbol, int flags) {
  if (page_keys != nullptr) page_keys->key_up(dom_key_description(key, symbol, flags));
}

// 0 when the character was dropped, the type-ahead being full: the rest of the same text would
// be dropped too, since the program cannot read a key before the script has handed them all.
EMSCRIPTEN_KEEPALIVE int vez_text(int code_point) {
  if (page_keys == nullptr || code_point <= 0) return 1;
  return page_keys->text_input(static_cast<char32_t>(code_point)) ? 1 : 0;
}
}

PageKeys::PageKeys(Bell& bell) : bell_(bell) {
  const std::string_view names = dom_key_names();
  name_keys(names.data(), static_cast<int>(names.size()));
  take_key_flags(dom_flag::shift, dom_flag::ctrl, dom_flag::left_alt, dom_flag::any_alt,
                 dom_flag::num_lock, dom_flag::repeat);
  page_keys = this;
}

PageKeys::~PageKeys() {
  page_keys = nullptr;
}

KeySource::Take PageKeys::take(bool wait, KeyEvent& event) {
  std::optional<KeyEvent> next = type_ahead_.pop();
  while (!next) {
    if (!wait) return Take::none;
    wait_for_key();
    next = type_ahead_.pop();
  }
  event = *next;
  return Take::event;
}

void PageKeys::discard_waiting() {
  type_ahead_.clear();
}

// The program is woken in a statement of its own, once the events and the text they came from
// are gone: a call made while an object to be destroyed is alive goes out to the page's script
// and back, for the build's exceptions, a cost a key pays in some engines.
bool PageKeys::key_down(const KeyDescription& press) {
  // Alt+Enter, with either Alt, only switches full screen, as in the window.
  if (is_full_screen_toggle(press)) return true;
  const Queued queued = queue(translator_.key_down(press));
  wake(queued);
  return false;
}

void PageKeys::key_up(const KeyDescription& release) {
  const Queued queued = queue(translator_.key_up(release));
  wake(queued);
}

bool PageKeys::text_input(char32_t character) {
  const Queued queued = queue(translator_.text_input(utf8_of(character)));
  wake(queued);
  return queued.all_taken;
}

PageKeys::Queued PageKeys::queue(const std::vector<KeyEvent>& events) {
  Queued queued{!events.empty(), true};
  for (const KeyEvent key : events) queued.all_taken = type_ahead_.push(key) && queued.all_taken;
  if (!queued.all_taken) bell_.ring();
  return queued;
}

void PageKeys::wake(Queued queued) {
  if (queued.any) wake_key_wait();
}
