#include "desktop/window/window_event_pump.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <optional>

#include "desktop/process/signal_notes.h"
#include "desktop/process/terminal_raw_mode.h"
#include "desktop/window/terminal_watch.h"

namespace {

// Blocks until a signal note arrives and hands it to the event queue, which wakes the
// window's event wait. Signals themselves are handled on the main thread.
void forward_signal_notes(Uint32 note_event) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  pollfd watched{signal_note_fd(), POLLIN, 0};
  for (;;) {
    poll(&watched, 1, -1);
    while (const auto note = take_signal_note()) {
      if (*note == SignalNote::stop) return;
      SDL_Event event{};
      event.type = note_event;
      event.user.code = static_cast<Sint32>(*note);
      SDL_PushEvent(&event);
    }
  }
}

}  // namespace

WindowEventPump::~WindowEventPump() {
  if (!watcher_.joinable()) return;
  post_signal_note(SignalNote::stop);
  watcher_.join();
}

void WindowEventPump::register_events() {
  if (note_event_ != 0) return;
  const Uint32 first = SDL_RegisterEvents(2);
  if (first == static_cast<Uint32>(-1)) return;
  note_event_ = first;
  terminal_event_ = first + 1;
}

void WindowEventPump::watch_signal_notes() {
  register_events();
  if (watcher_.joinable() || signal_note_fd() < 0 || note_event_ == 0) return;
  watcher_ = std::thread(forward_signal_notes, note_event_);
}

KeySource::Take WindowEventPump::take(bool wait, KeyEvent& event) {
  if (!window_.is_open()) return terminal_is_console_ ? terminal_.take(wait, event) : Take::quit;
  watch_signal_notes();
  take_pending_events();
  for (;;) {
    if (quit_) return Take::quit;
    if (take_typed_ahead(event)) return Take::event;
    if (!wait) return Take::none;
    SDL_Event next{};
    if (SDL_WaitEvent(&next) == 0) return Take::quit;
    handle(next);
    take_pending_events();
  }
}

KeySource::Take WindowEventPump::take_any_key(KeyEvent& event) {
  // Beside the window, a terminal in whose background the run goes on is left to the jobs in
  // its foreground: the window alone takes the key.
  if (!window_.is_open() || !terminal_is_console_ || runs_in_terminal_background())
    return take(true, event);
  watch_signal_notes();
  if (terminal_event_ == 0) return take(true, event);
  // Raw for the whole wait, so that a key at the terminal needs no Enter, is not echoed, and
  // none of its bytes is left for the shell.
  const TerminalRawMode raw;
  std::optional<TerminalWatch> watch(std::in_place, terminal_event_);
  terminal_ready_ = false;
  take_pending_events();
  for (;;) {
    if (quit_) return Take::quit;
    if (take_typed_ahead(event)) return Take::event;
    if (terminal_ready_) {
      terminal_ready_ = false;
      const Take taken = TerminalKeys::read_waiting_key(event);
      if (taken == Take::event) return taken;
      // Nothing there after all, or an interrupted read: the terminal is watched again. At its
      // end the window alone is left.
      watch.reset();
      if (taken == Take::none) watch.emplace(terminal_event_);
    }
    SDL_Event next{};
    if (SDL_WaitEvent(&next) == 0) return Take::quit;
    handle(next);
    take_pending_events();
  }
}

bool WindowEventPump::take_typed_ahead(KeyEvent& event) {
  if (type_ahead_.empty()) return false;
  event = type_ahead_.front();
  type_ahead_.pop_front();
  return true;
}

void WindowEventPump::discard_waiting() {
  if (!window_.is_open()) {
    if (terminal_is_console_) terminal_.discard_waiting();
    return;
  }
  if (terminal_is_console_ && !runs_in_terminal_background()) terminal_.discard_waiting();
  take_pending_events();
  type_ahead_.clear();
}

void WindowEventPump::take_pending_events() {
  SDL_Event event{};
  while (SDL_PollEvent(&event) != 0) handle(event);
  // A resize brings several window events at once: the frame is shown again once for them all.
  if (show_again_) window_.show_again();
  show_again_ = false;
}

void WindowEventPump::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit_ = true;
  } else if (terminal_event_ != 0 && event.type == terminal_event_) {
    terminal_ready_ = true;
  } else if (note_event_ != 0 && event.type == note_event_) {
    const auto note = static_cast<SignalNote>(event.user.code);
    if (note == SignalNote::interrupt) type_ahead_.push_back(KeyEvent::break_key());
    if (note == SignalNote::terminate) quit_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        show_again_ = true;
        break;
      default:
        break;
    }
  } else {
    // Alt+Enter, with either Alt, only switches full screen: it is no key press for the program.
    if (is_full_screen_toggle(event)) {
      window_.toggle_full_screen();
      return;
    }
    for (const KeyEvent key : translator_.translate(event)) type_ahead_.push_back(key);
  }
}
