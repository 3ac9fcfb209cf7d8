#include "desktop/window/window_event_pump.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include "desktop/process/signal_notes.h"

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

void WindowEventPump::watch_signal_notes() {
  if (watcher_.joinable() || signal_note_fd() < 0) return;
  note_event_ = SDL_RegisterEvents(1);
  if (note_event_ == static_cast<Uint32>(-1)) return;
  watcher_ = std::thread(forward_signal_notes, note_event_);
}

KeySource::Take WindowEventPump::take(bool wait, KeyEvent& event) {
  if (!window_.is_open())
    return terminal_without_window_ ? terminal_.take(wait, event) : Take::quit;
  watch_signal_notes();
  take_pending_events();
  for (;;) {
    if (quit_) return Take::quit;
    if (!type_ahead_.empty()) {
      event = type_ahead_.front();
      type_ahead_.pop_front();
      return Take::event;
    }
    if (!wait) return Take::none;
    SDL_Event next{};
    if (SDL_WaitEvent(&next) == 0) return Take::quit;
    handle(next);
    take_pending_events();
  }
}

void WindowEventPump::discard_waiting() {
  if (!window_.is_open()) {
    if (terminal_without_window_) terminal_.discard_waiting();
    return;
  }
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
