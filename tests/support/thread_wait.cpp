#include "thread_wait.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

bool await_thread_asleep(pid_t thread) {
  const std::string stat_path = "/proc/self/task/" + std::to_string(thread) + "/stat";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream stat(stat_path);
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which is in parentheses and may hold any character.
    const auto after_name = line.rfind(") ");
    if (after_name != std::string::npos && line.compare(after_name + 2, 1, "S") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}
