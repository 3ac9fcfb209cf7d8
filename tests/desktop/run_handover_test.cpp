// A whole run in-process on the real signal handling: what start-up takes over is in force
// while the run waits for keys, and every disposition is as found once the run has ended,
// whichever way it ended.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <string>

#include "base/bell.h"
#include "base/key_source.h"
#include "base/standard_output.h"
#include "calculator/calculator.h"
#include "desktop/process/posix_system.h"
#include "devices/null_devices.h"
#include "devices/offscreen_presenter.h"
#include "frame/start_up.h"
#include "scripted_keys.h"
#include "silent_bell.h"

namespace {

constexpr std::array handled_signals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGFPE};

struct Disposition {
  void (*handler)(int);
  int flags;
  bool operator==(const Disposition&) const = default;
};

Disposition disposition_of(int signal_number) {
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  return {current.sa_handler, current.sa_flags};
}

std::array<Disposition, handled_signals.size()> dispositions() {
  std::array<Disposition, handled_signals.size()> all{};
  for (std::size_t i = 0; i < handled_signals.size(); ++i)
    all[i] = disposition_of(handled_signals[i]);
  return all;
}

// Handlers of the test's own, so that "as found" cannot be mistaken for the defaults.
void found_handler(int) {}
void other_found_handler(int) {}

// Installs the test's handlers for as long as it lives, and puts the previous ones back.
class FoundDispositions {
 public:
  FoundDispositions() {
    for (std::size_t i = 0; i < handled_signals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = i % 2 == 0 ? found_handler : other_found_handler;
      sigemptyset(&action.sa_mask);
      action.sa_flags = i % 2 == 0 ? 0 : SA_NODEFER;
      sigaction(handled_signals[i], &action, &saved_[i]);
    }
  }
  ~FoundDispositions() {
    for (std::size_t i = 0; i < handled_signals.size(); ++i)
      sigaction(handled_signals[i], &saved_[i], nullptr);
  }
  FoundDispositions(const FoundDispositions&) = delete;
  FoundDispositions& operator=(const FoundDispositions&) = delete;

 private:
  std::array<struct sigaction, handled_signals.size()> saved_{};
};

// Scripted keys that note the dispositions at the first wait for a key.
class NotingKeys : public ScriptedKeys {
 public:
  using ScriptedKeys::ScriptedKeys;
  Take take(bool wait, KeyEvent& event) override {
    if (wait && !noted) {
      during_run = dispositions();
      noted = true;
    }
    return ScriptedKeys::take(wait, event);
  }
  bool noted = false;
  std::array<Disposition, handled_signals.size()> during_run{};
};

TEST(RunHandoverTest, SignalDispositionsAreTakenOverForTheRunAndGivenBackAtItsEnd) {
  const struct {
    const char* ending;
    const char* keys;
  } cases[] = {
      {"quit and the farewell's pause", "q\r "},
      {"a fatal error", "1E39\r"},
      {"the break key", "15\x03"},
      {"the end of the input", "15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    const FoundDispositions found;
    const auto before = dispositions();
    OffscreenPresenter presenter;
    NotingKeys keys(c.keys);
    DiscardingOutput output;
    SilentBell bell;
    PosixSystem system;
    EXPECT_EQ(run_program({&presenter, &keys, &output, &bell, &system, &output}, run_calculator),
              0);
    ASSERT_TRUE(keys.noted);
    for (std::size_t i = 0; i < handled_signals.size(); ++i) {
      EXPECT_NE(keys.during_run[i].handler, before[i].handler) << "signal " << handled_signals[i];
      EXPECT_EQ(dispositions()[i], before[i]) << "signal " << handled_signals[i];
    }
  }
}

}  // namespace
