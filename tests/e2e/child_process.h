#pragma once
// Runs build/vez (or any program) as a child process with its standard handles redirected as a
// test needs, bounded in time: a child still running at its limit is killed and the test fails.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

struct ChildOptions {
  enum class Input { pipe, terminal, file, closed };  // file: input_file, opened for reading
  // closed_pipe: a pipe whose reader has gone; closed: no standard output at all.
  enum class Output { pipe, terminal, device_full, closed_pipe, closed };
  Input input = Input::pipe;
  Output output = Output::pipe;
  std::string input_file{};
  std::vector<std::pair<std::string, std::string>> set_environment{};
  std::vector<std::string> unset_environment{};
  // With a terminal: the program runs as an interactive shell's job does, in a process group
  // of its own in the terminal's foreground, its parent (a stand-in for the shell) in the same
  // session. Only such a job is stopped by SIGTSTP.
  bool shell_job = false;
  // With shell_job: the job goes on in the background, as a shell's & leaves it, and the
  // terminal's foreground stays the stand-in shell's.
  bool in_background = false;
  // With a terminal on standard input: keys typed before the program starts, waiting there.
  std::string typed_ahead{};
  // Signals the program starts with ignored, as nohup or a script's background job starts it.
  std::vector<int> ignored_signals{};
};

struct ChildEnd {
  bool timed_out = false;
  bool exited = false;  // false: killed by a signal
  int exit_status = -1;
  int signal = 0;
  std::string output;  // standard output, or what the terminal showed
  std::string errors;  // standard error
  // With a terminal: its settings (`stty -a`) before the program started and after it ended.
  std::string terminal_before;
  std::string terminal_after;
};

class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& command, const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The master side of the child's terminal, when it has one: its settings are the child's.
  int terminal() const { return output_is_terminal_ || input_is_terminal_ ? input_ : -1; }
  // The settings of the child's terminal now, as `stty -a` shows them.
  std::string terminal_settings() const;
  void send(std::string_view bytes);
  void close_input();
  // Collects output until it holds the text; false when the time runs out first.
  bool await_output(std::string_view text, std::chrono::milliseconds limit);
  const std::string& output_so_far() const { return end_.output; }
  // Collects output until the child ends; false when the time runs out first, and it runs on.
  bool await_end(std::chrono::milliseconds limit);
  // Collects output until the child ends; kills it when the time runs out.
  ChildEnd finish(std::chrono::milliseconds limit);
  // Asks the child to end (SIGTERM), then finishes it.
  ChildEnd terminate(std::chrono::milliseconds limit);
  // Once the child has ended: what was typed at its terminal and is still there to be read,
  // as the shell would read it next, a line begun but not ended included.
  std::string terminal_input_left();

 private:
  bool collect(std::chrono::steady_clock::time_point deadline, bool until_exit);

  pid_t pid_ = -1;       // the program
  pid_t waited_ = -1;    // the process we wait for: the program, or the shell stand-in
  int job_status_ = -1;  // from the shell stand-in: the program's pid, then its wait status
  std::string terminal_name_;
  int terminal_held_ = -1;
  int input_ = -1;   // pipe or terminal master we write to
  int output_ = -1;  // pipe or terminal master we read from
  int errors_ = -1;
  bool output_is_terminal_ = false;
  bool input_is_terminal_ = false;
  ChildEnd end_;
  bool ended_ = false;
};

// Keys typed before a closing wait begins, or in its short delay, are discarded: a test types
// at the terminal once the program waits for the key, the terminal raw and the program asleep
// in its wait for input, not in the delay. False when the program ends first.
bool await_raw_terminal(const ChildProcess& child);

// Runs a helper program to its end and returns its standard output. The limit only guards
// against a hang: a busy machine may take long to run a tool.
std::string run_tool(const std::vector<std::string>& command, const ChildOptions& options,
                     std::chrono::milliseconds limit = 60s);

// The transcript of a run of build/vez on the given bytes of redirected standard input.
ChildEnd run_vez(std::string_view input, std::chrono::milliseconds limit = 20s);
