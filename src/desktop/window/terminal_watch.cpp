/*
 * A thread polls standard input together with a pipe, and the destructor writes a byte to that
 * pipe to end the wait; after one event the thread is finished, so a further key needs a new
 * object.
 */
#include "desktop/window/terminal_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// Signals are handled on the main thread; the watch only waits, without a timeout.
void watch_terminal(Uint32 ready_event, int stop) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  std::array<pollfd, 2> watched{{{STDIN_FILENO, POLLIN, 0}, {stop, POLLIN, 0}}};
  while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
  }
  // A stop wins over a key that is ready at the same moment.
  if (watched[1].revents != 0 || watched[0].revents == 0) return;
  SDL_Event event{};
  event.type = ready_event;
  SDL_PushEvent(&event);
}

}  // namespace

TerminalWatch::TerminalWatch(Uint32 ready_event) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  stop_read_ = ends[0];
  stop_write_ = ends[1];
  watcher_ = std::thread(watch_terminal, ready_event, stop_read_);
}

TerminalWatch::~TerminalWatch() {
  if (watcher_.joinable()) {
    const char stop = 's';
    while (write(stop_write_, &stop, 1) < 0 && errno == EINTR) {
    }
    // The thread may still poll stop_read_, so the pipe is closed after the join.
    watcher_.join();
  }
  if (stop_read_ >= 0) close(stop_read_);
  if (stop_write_ >= 0) close(stop_write_);
}
