/*
 * Starts a program with its standard handles redirected and gathers what it writes until it ends
 * or its time is up. The ChildProcess constructor makes the pipes and the pseudo-terminal before
 * the fork; the child's branch installs its ends and executes the program, the parent keeps the
 * others. Waiting goes through collect, which reads into end_ and reaps the child, so successive
 * waits build on one record. A shell job is a grandchild: signals go to pid_, while waitpid needs
 * waited_. One terminal master may be both input_ and output_, so closing compares the two.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include "terminal_input.h"
#include "thread_wait.h"

namespace {

int open_terminal_master(std::string& slave_name) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
    throw std::runtime_error("no pseudo-terminal");
  // ptsname returns a static buffer that a later call overwrites, so the name is copied at once.
  slave_name = ptsname(master);
  return master;
}

// Both ends close on exec. The copies dup2 makes do not, so the executed program keeps just the
// handles installed for it, and a stray copy cannot hold back an end of file.
std::array<int, 2> make_pipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  return ends;
}

// Goes on after partial writes and interruptions. Any other failure drops the rest without a word,
// and the reader notices it as a short read.
void write_fully(int fd, const void* bytes, std::size_t size) {
  const auto* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = write(fd, next, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    next += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool read_fully(int fd, void* bytes, std::size_t size) {
  auto* next = static_cast<char*>(bytes);
  while (size > 0) {
    const ssize_t n = read(fd, next, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    next += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// In the session leader that holds the terminal, as an interactive shell does: starts the
// program in a process group of its own, hands it the terminal's foreground (unless it goes on
// in the background), reports its pid and, once it has ended, its wait status.
[[noreturn]] void run_as_shell_job(char* const* arguments, int terminal, bool in_background,
                                   int report) {
  const std::array<int, 2> go = make_pipe();
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    char byte = 0;
    read_fully(go[0], &byte, 1);  // once the job owns the terminal's foreground
    execvp(arguments[0], arguments);
    _exit(127);
  }
  // The job makes the same call. Making it here too ensures that the group exists before tcsetpgrp
  // names it, whichever process runs first.
  setpgid(job, job);
  if (!in_background) tcsetpgrp(terminal, job);
  write_fully(go[1], "g", 1);
  // The constructor reads the pid first and collect the status later, so the order and sizes of
  // these two writes must match theirs.
  write_fully(report, &job, sizeof job);
  // Only the program holds the test's pipes and the terminal, so that their ends show its end.
  close_range(0, static_cast<unsigned>(report) - 1, 0);
  // With report at 9, the two calls close 0 to 8 and 10 upwards.
  close_range(static_cast<unsigned>(report) + 1, ~0U, 0);
  int status = 0;
  while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
  }
  // The raw wait status, not an exit code, so that collect can take it apart as if it had waited
  // for the program itself.
  write_fully(report, &status, sizeof status);
  _exit(0);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildOptions& options) {
  signal(SIGPIPE, SIG_IGN);  // writing to a child that has ended is no reason to die
  using Input = ChildOptions::Input;
  using Output = ChildOptions::Output;
  std::string slave_name;
  int master = -1;
  if (options.input == Input::terminal || options.output == Output::terminal)
    master = open_terminal_master(slave_name);
  if (master >= 0) {
    terminal_name_ = slave_name;
    // Held open on our side, so that the terminal never hangs up between the programs that
    // open it (`stty` before the child, then the child).
    terminal_held_ = open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // This runs stty as a ChildProcess of its own, on pipes and so without further recursion. It
    // needs terminal_name_ set, and comes before the fork so that the program cannot have changed
    // anything yet.
    end_.terminal_before = terminal_settings();
    if (options.input == Input::terminal)
      write_fully(master, options.typed_ahead.data(), options.typed_ahead.size());
  }
  std::array<int, 2> in_pipe{-1, -1};
  std::array<int, 2> out_pipe{-1, -1};
  if (options.input == Input::pipe) in_pipe = make_pipe();
  if (options.output == Output::pipe || options.output == Output::closed_pipe)
    out_pipe = make_pipe();
  const std::array<int, 2> err_pipe = make_pipe();
  // Without a terminal there is no foreground to hand over, so the request is dropped and the
  // program runs as a direct child.
  const bool shell_job = options.shell_job && master >= 0;
  const std::array<int, 2> job_pipe = shell_job ? make_pipe() : std::array<int, 2>{-1, -1};

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Only a session leader without a controlling terminal can acquire one, so this precedes
    // opening the slave, which is opened without O_NOCTTY for that purpose.
    setsid();
    const int slave = master >= 0 ? open(slave_name.c_str(), O_RDWR) : -1;
    switch (options.input) {
      case Input::terminal:
        dup2(slave, STDIN_FILENO);
        break;
      case Input::file:
        dup2(open(options.input_file.c_str(), O_RDONLY), STDIN_FILENO);
        break;
      case Input::closed:
        close(STDIN_FILENO);
        break;
      case Input::pipe:
        dup2(in_pipe[0], STDIN_FILENO);
        break;
    }
    switch (options.output) {
      case Output::terminal:
        dup2(slave, STDOUT_FILENO);
        break;
      // Each write to /dev/full fails with ENOSPC.
      case Output::device_full:
        dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
      case Output::closed:
        close(STDOUT_FILENO);
        break;
      default:
        dup2(out_pipe[1], STDOUT_FILENO);
        break;
    }
    dup2(err_pipe[1], STDERR_FILENO);
    if (options.output == Output::closed_pipe) close(out_pipe[0]);
    for (const auto& [name, value] : options.set_environment)
      setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : options.unset_environment) unsetenv(name.c_str());
    // Signals as a shell gives them to a job it starts: none ignored or blocked, whatever the
    // test runner was started with (a background job of a script ignores SIGINT and SIGQUIT).
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
      if (signal_number != SIGKILL && signal_number != SIGSTOP) signal(signal_number, SIG_DFL);
    // Must follow the reset above, which would undo it. Ignored signals, like the signal mask,
    // survive exec.
    for (const int signal_number : options.ignored_signals) signal(signal_number, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A program killed by a signal leaves no core file behind in the test's folder.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    std::vector<char*> arguments;
    for (const auto& a : command) arguments.push_back(const_cast<char*>(a.c_str()));
    arguments.push_back(nullptr);
    if (shell_job) run_as_shell_job(arguments.data(), slave, options.in_background, job_pipe[1]);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  // The child's ends must go from this process: while it held a write end itself, it would never
  // read an end of file.
  if (in_pipe[0] >= 0) close(in_pipe[0]);
  if (out_pipe[1] >= 0) close(out_pipe[1]);
  if (options.output == Output::closed_pipe) close(out_pipe[0]);
  close(err_pipe[1]);
  waited_ = pid_;
  if (shell_job) {
    close(job_pipe[1]);
    job_status_ = job_pipe[0];
    if (!read_fully(job_status_, &pid_, sizeof pid_)) throw std::runtime_error("no shell job");
  }
  input_ = options.input == Input::terminal ? master : in_pipe[1];
  output_is_terminal_ = options.output == Output::terminal;
  input_is_terminal_ = options.input == Input::terminal;
  // Stays -1 when there is nothing to read; poll skips negative descriptors.
  output_ = output_is_terminal_ ? master : options.output == Output::pipe ? out_pipe[0] : -1;
  errors_ = err_pipe[0];
  if (master >= 0 && input_ != master && output_ != master) close(master);
}

ChildProcess::~ChildProcess() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(waited_, nullptr, 0);
  }
  if (job_status_ >= 0) close(job_status_);
  if (terminal_held_ >= 0) close(terminal_held_);
  if (input_ >= 0) close(input_);
  if (output_ >= 0 && output_ != input_) close(output_);
  if (errors_ >= 0) close(errors_);
}

// Once the child has gone, the write fails instead of killing the test, as SIGPIPE is ignored, and
// the remaining bytes are dropped.
void ChildProcess::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(input_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Closing a pipe is the child's end of input. A master shared with output_ is only forgotten here,
// since output is still read from it, and the child sees no end of input.
void ChildProcess::close_input() {
  if (input_ >= 0 && input_ != output_) close(input_);
  input_ = -1;
}

// With until_exit false it makes a single round of poll and read and returns true even if nothing
// came. With until_exit true it goes on until the child is reaped and a further round brings
// nothing. Either way it returns false once less than a millisecond is left.
bool ChildProcess::collect(std::chrono::steady_clock::time_point deadline, bool until_exit) {
  for (;;) {
    if (until_exit && !ended_) {
      int status = 0;
      if (waitpid(waited_, &status, WNOHANG) == waited_) {
        ended_ = true;
        if (job_status_ >= 0 && !read_fully(job_status_, &status, sizeof status)) status = -1;
        // On Linux an exit with 2 arrives as 0x0200, giving true, 2 and 0; a death by SIGKILL
        // arrives as 9, giving false, -1 and 9.
        end_.exited = WIFEXITED(status);
        end_.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        end_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
      }
    }
    std::array<pollfd, 2> watched{{{output_, POLLIN, 0}, {errors_, POLLIN, 0}}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // While the child runs, wake now and then to see whether it has ended (its terminal, if it
    // has one, stays open on our side).
    const int ready = poll(watched.data(), watched.size(),
                           ended_ ? 0 : static_cast<int>(std::min<long>(left.count(), 20)));
    if (ready < 0 && errno == EINTR) continue;
    bool got = false;
    std::array<char, 4096> buffer{};
    for (std::size_t i = 0; i < watched.size(); ++i) {
      // A pipe whose writers have gone may report POLLHUP alone. It has to be read to reach the
      // closing branch, or poll would return at once for it in each round.
      if (watched[i].fd < 0 || (watched[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = read(watched[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        (i == 0 ? end_.output : end_.errors).append(buffer.data(), static_cast<std::size_t>(n));
        got = true;
      } else if (i == 0) {
        if (output_ != input_) close(output_);
        output_ = -1;
      } else {
        close(errors_);
        errors_ = -1;
      }
    }
    if (!until_exit) return true;
    // Reaping comes before reading, so output written just before the end is still fetched. With
    // 10000 bytes waiting, three rounds read 4096, 4096 and 1808, and the fourth finds nothing and
    // returns.
    if (ended_ && !got) return true;
  }
}

// Searches everything collected since the start, so text that came earlier counts at once. The
// child's end is not looked for: if it ends without the text, the whole limit passes.
bool ChildProcess::await_output(std::string_view text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (end_.output.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    collect(deadline, false);
  }
  return true;
}

bool ChildProcess::await_end(std::chrono::milliseconds limit) {
  return collect(std::chrono::steady_clock::now() + limit, true);
}

ChildEnd ChildProcess::finish(std::chrono::milliseconds limit) {
  if (!collect(std::chrono::steady_clock::now() + limit, true)) {
    end_.timed_out = true;
    // The status of this kill is not recorded; timed_out is what tells of it.
    kill(pid_, SIGKILL);
    waitpid(waited_, nullptr, 0);
    ended_ = true;
  }
  if (!terminal_name_.empty()) end_.terminal_after = terminal_settings();
  return end_;
}

ChildEnd ChildProcess::terminate(std::chrono::milliseconds limit) {
  // A reaped pid may already belong to another process, so it is not signalled.
  if (!ended_) kill(pid_, SIGTERM);
  return finish(limit);
}

std::string ChildProcess::terminal_settings() const {
  return run_tool({"stty", "-a", "-F", terminal_name_}, {});
}

std::string ChildProcess::terminal_input_left() {
  if (terminal_held_ < 0) return "(no terminal)";
  return read_terminal_input_left(terminal_held_);
}

// Gives up after 2000 tries 10 ms apart, at least 20 seconds. The master reports the slave's
// settings, and echo switched off is taken as raw.
bool await_raw_terminal(const ChildProcess& child) {
  const std::string stat_path = "/proc/" + std::to_string(child.pid()) + "/stat";
  for (int tries = 0; tries < 2000; ++tries) {
    const char state = scheduler_state(stat_path);
    if (state == '\0' || state == 'Z') return false;
    termios settings{};
    const bool raw =
        tcgetattr(child.terminal(), &settings) == 0 && (settings.c_lflag & ECHO) == 0;
    if (raw && blocked_in(child.pid()) == BlockedIn::poll && state == 'S') return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Input is closed at once, so a tool that reads it finds its end. The exit status is dropped, and
// a tool that was killed yields what it had written so far.
std::string run_tool(const std::vector<std::string>& command, const ChildOptions& options,
                     std::chrono::milliseconds limit) {
  ChildProcess tool(command, options);
  tool.close_input();
  return tool.finish(limit).output;
}

ChildEnd run_vez(std::string_view input, std::chrono::milliseconds limit) {
  ChildProcess vez({VEZ_BINARY}, {});
  vez.send(input);
  vez.close_input();
  return vez.finish(limit);
}
