#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace {

int open_terminal_master(std::string& slave_name) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
    throw std::runtime_error("no pseudo-terminal");
  slave_name = ptsname(master);
  return master;
}

std::array<int, 2> make_pipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  return ends;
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
  std::array<int, 2> in_pipe{-1, -1};
  std::array<int, 2> out_pipe{-1, -1};
  if (options.input == Input::pipe) in_pipe = make_pipe();
  if (options.output == Output::pipe || options.output == Output::closed_pipe)
    out_pipe = make_pipe();
  const std::array<int, 2> err_pipe = make_pipe();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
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
      case Output::device_full:
        dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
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
    std::vector<char*> arguments;
    for (const auto& a : command) arguments.push_back(const_cast<char*>(a.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  if (in_pipe[0] >= 0) close(in_pipe[0]);
  if (out_pipe[1] >= 0) close(out_pipe[1]);
  if (options.output == Output::closed_pipe) close(out_pipe[0]);
  close(err_pipe[1]);
  input_ = options.input == Input::terminal ? master : in_pipe[1];
  output_is_terminal_ = options.output == Output::terminal;
  input_is_terminal_ = options.input == Input::terminal;
  output_ = output_is_terminal_ ? master : options.output == Output::pipe ? out_pipe[0] : -1;
  errors_ = err_pipe[0];
  if (master >= 0 && input_ != master && output_ != master) close(master);
}

ChildProcess::~ChildProcess() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0 && output_ != input_) close(output_);
  if (errors_ >= 0) close(errors_);
}

void ChildProcess::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(input_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void ChildProcess::close_input() {
  if (input_ >= 0 && input_ != output_) close(input_);
  input_ = -1;
}

bool ChildProcess::collect(std::chrono::steady_clock::time_point deadline, bool until_exit) {
  for (;;) {
    if (until_exit && !ended_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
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
    if (ended_ && !got) return true;
  }
}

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
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    ended_ = true;
  }
  return end_;
}

ChildEnd ChildProcess::terminate(std::chrono::milliseconds limit) {
  if (!ended_) kill(pid_, SIGTERM);
  return finish(limit);
}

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
