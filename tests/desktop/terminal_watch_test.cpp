#include "desktop/window/terminal_watch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// The watch ends when its owner is done with it, whatever an earlier interrupted call left in
// errno: the closing wait's watch ends so after a signal. Run in a child process, so that a
// watch that never ends fails the test instead of hanging it.
TEST(TerminalWatchTest, EndsWhateverErrnoHoldsAtItsEnd) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int input[2];
    if (pipe(input) != 0 || dup2(input[0], STDIN_FILENO) < 0) _exit(2);
    {
      const TerminalWatch watch(SDL_USEREVENT);
      errno = EINTR;
    }
    _exit(0);
  }
  int status = 0;
  pid_t ended = 0;
  for (int tries = 0; tries < 2000 && ended == 0; ++tries) {
    ended = waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  EXPECT_EQ(ended, child) << "the watch did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
