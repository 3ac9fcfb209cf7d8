// Linked into every test program: before any test runs, the process is as an interactive
// shell starts a job, whatever started the test program (a CI runner with signals blocked, a
// background job of a script, which ignores SIGINT and SIGQUIT, standard input closed). A test
// that raises a signal in its own process then sees it arrive, waits see their children end,
// and no pipe a test makes lands on a standard handle.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>

namespace {

// Signals that a shell's job finds at their default action. SIGPIPE is left as found: the
// tests that write to a child set it themselves.
constexpr std::array job_signals = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGTSTP, SIGTTIN,
                                    SIGTTOU, SIGCONT, SIGCHLD, SIGUSR1, SIGUSR2, SIGALRM,
                                    SIGWINCH};

struct JobStart {
  JobStart() {
    // A closed standard handle is opened on /dev/null, so that the first descriptor a test
    // opens is not taken for it.
    for (int fd = open("/dev/null", O_RDWR); fd >= 0; fd = open("/dev/null", O_RDWR)) {
      if (fd > STDERR_FILENO) {
        close(fd);
        break;
      }
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal_number : job_signals) {
      struct sigaction found {};
      sigaction(signal_number, nullptr, &found);
      if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN)
        signal(signal_number, SIG_DFL);
    }
  }
};

const JobStart job_start;

}  // namespace
