/*
 * Reads the text files under /proc to learn what a thread or process is doing. await_thread_asleep
 * asks scheduler_state again and again until a deadline, while blocked_in takes a single look at
 * the system call number.
 */
#include "thread_wait.h"

#include <sys/syscall.h>

#include <chrono>
#include <fstream>
#include <thread>

char scheduler_state(const std::string& stat_path) {
  std::ifstream stat(stat_path);
  std::string line;
  if (!std::getline(stat, line)) return '\0';
  // The state follows the name, which is in parentheses and may hold any character.
  const auto after_name = line.rfind(") ");
  // For "7 (a) b) S 1" the last ") " counts, so the answer is S and not b.
  return after_name == std::string::npos || after_name + 2 >= line.size() ? '\0'
                                                                          : line[after_name + 2];
}

BlockedIn blocked_in(pid_t process) {
  std::ifstream call("/proc/" + std::to_string(process) + "/syscall");
  long number = -1;
  if (!(call >> number)) return BlockedIn::nothing;  // "running", or no such file
#ifdef SYS_poll
  // Some architectures have no such call, only the newer one tested below, hence the guards.
  if (number == SYS_poll) return BlockedIn::poll;
#endif
#ifdef SYS_nanosleep
  if (number == SYS_nanosleep) return BlockedIn::sleep;
#endif
  if (number == SYS_ppoll) return BlockedIn::poll;
  if (number == SYS_clock_nanosleep) return BlockedIn::sleep;
  return BlockedIn::other;
}

bool await_thread_asleep(pid_t thread) {
  const std::string stat_path = "/proc/self/task/" + std::to_string(thread) + "/stat";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    // A thread that has ended gives '\0' or another state, so it is waited for until the deadline.
    if (scheduler_state(stat_path) == 'S') return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}
