#include "desktop/window/window_event_pump.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "desktop/process/posix_system.h"
#include "desktop/process/signal_notes.h"
#include "desktop/window/sdl_presenter.h"
#include "sdl_events.h"
#include "terminal_input.h"
#include "thread_wait.h"

namespace {

// A window on SDL's dummy video driver: events are pushed into SDL's queue as the window
// system would deliver them.
class WindowEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    while (take_signal_note()) {
    }
    ASSERT_TRUE(window.open()) << SDL_GetError();
  }
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  KeySource::Take take(bool wait) { return keys.take(wait, event); }

  SdlWindow window;
  WindowEventPump keys{window};
  KeyEvent event{};
};

TEST_F(WindowEventPumpTest, KeysWaitInTheTypeAheadQueueInOrder) {
  EXPECT_EQ(take(false), KeySource::Take::none);
  push(key_press(SDL_SCANCODE_1));
  push(text_typed("1"));
  push(key_press(SDL_SCANCODE_KP_5));  // gives nothing on the way
  push(key_press(SDL_SCANCODE_F1));
  push(key_press(SDL_SCANCODE_RETURN));
  for (const KeyEvent expected :
       {KeyEvent::character('1'), KeyEvent::extended(59), KeyEvent::character(13)}) {
    ASSERT_EQ(take(true), KeySource::Take::event);
    EXPECT_EQ(event, expected);
  }
  EXPECT_EQ(take(false), KeySource::Take::none);
}

TEST_F(WindowEventPumpTest, AltEnterWithEitherAltIsNoKeyPress) {
  for (const Uint16 alt : {Uint16{KMOD_LALT}, Uint16{KMOD_RALT}}) {
    push(key_press(SDL_SCANCODE_RETURN, alt));
    push(key_release(SDL_SCANCODE_RETURN, alt));
    EXPECT_EQ(take(false), KeySource::Take::none) << "Alt modifier " << alt;
  }
  push(key_press(SDL_SCANCODE_RETURN));
  ASSERT_EQ(take(false), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character(13));
}

TEST_F(WindowEventPumpTest, DiscardingDropsWhatWasTypedAhead) {
  push(key_press(SDL_SCANCODE_ESCAPE));
  push(text_typed("ab"));
  keys.discard_waiting();
  EXPECT_EQ(take(false), KeySource::Take::none);
}

TEST_F(WindowEventPumpTest, ClosingTheWindowEndsTheWaitEvenWithKeysWaiting) {
  push(text_typed("q"));
  push(window_event(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(take(true), KeySource::Take::quit);
}

// Uncovered or resized, the window is drawn again once; any other event leaves it as it is, so
// that moving the mouse over the window or typing costs no drawing of the whole window.
TEST_F(WindowEventPumpTest, TheWindowIsDrawnAgainWhenUncoveredOrResizedOnly) {
  SDL_Window* const shown = program_window();
  ASSERT_NE(shown, nullptr);
  const auto state = std::make_unique<DisplayState>();
  std::fill(state->pages[0].begin(), state->pages[0].end(), std::uint8_t{1});
  window.show(*state);
  const auto mark = [shown] {
    SDL_Surface* surface = SDL_GetWindowSurface(shown);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0, 0xFF));
  };
  const auto marked = [shown] {
    const SDL_Surface* surface = SDL_GetWindowSurface(shown);
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) +
                            surface->h / 2 * surface->pitch + surface->w / 2 * 4, 4);
    return pixel == SDL_MapRGB(surface->format, 0xFF, 0, 0xFF);
  };
  for (const SDL_WindowEventID drawn_again : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    mark();
    push(window_event(drawn_again));
    push(text_typed("a"));
    ASSERT_EQ(take(true), KeySource::Take::event);
    EXPECT_FALSE(marked()) << "window event " << drawn_again;
    mark();
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    push(moved);
    push(window_event(SDL_WINDOWEVENT_ENTER));
    push(key_press(SDL_SCANCODE_B));
    push(text_typed("b"));
    ASSERT_EQ(take(true), KeySource::Take::event);
    EXPECT_EQ(take(false), KeySource::Take::none);
    EXPECT_TRUE(marked()) << "after window event " << drawn_again;
  }
}

TEST_F(WindowEventPumpTest, SignalsArriveThroughTheEventWait) {
  PosixSystem system;
  system.take_over_signals();
  system.take_over_break();
  push(text_typed("x"));
  ASSERT_EQ(take(true), KeySource::Take::event);  // the watcher runs from the first take
  const pid_t self = getpid();
  const pid_t waiter = gettid();
  bool blocked = false;
  std::thread later([self, waiter, &blocked] {
    blocked = await_thread_asleep(waiter);
    kill(self, SIGINT);
  });
  const KeySource::Take taken = take(true);
  later.join();
  EXPECT_TRUE(blocked) << "the signal came before the wait blocked";
  ASSERT_EQ(taken, KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::break_key());
  kill(self, SIGTERM);
  EXPECT_EQ(take(true), KeySource::Take::quit);
  system.restore_break();
  system.restore_signals();
}

// A pseudo-terminal on standard input while it lives, as when the run was started from a
// terminal; `type` writes what a person types at it.
class TerminalOnStandardInput {
 public:
  TerminalOnStandardInput() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    saved_input_ = dup(STDIN_FILENO);
    dup2(slave, STDIN_FILENO);
    close(slave);
  }
  ~TerminalOnStandardInput() {
    if (saved_input_ >= 0) dup2(saved_input_, STDIN_FILENO);
    if (saved_input_ >= 0) close(saved_input_);
    if (master_ >= 0) close(master_);
  }
  bool ready() const { return saved_input_ >= 0 && isatty(STDIN_FILENO) == 1; }
  void type(std::string_view bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What is still there to read, a line begun and not ended included.
  static std::string left_to_read() { return read_terminal_input_left(STDIN_FILENO); }

 private:
  int master_ = -1;
  int saved_input_ = -1;
};

// The closing wait of a run started from a terminal takes its key from the window or the
// terminal; what either held before the wait is discarded, and the terminal's key is taken
// whole, in raw mode, with the terminal given back as it was.
TEST_F(WindowEventPumpTest, TheClosingWaitTakesAKeyFromTheWindowOrTheTerminal) {
  const TerminalOnStandardInput terminal;
  ASSERT_TRUE(terminal.ready());
  termios before{};
  ASSERT_EQ(tcgetattr(STDIN_FILENO, &before), 0);

  terminal.type("typed early");
  push(text_typed("e"));
  keys.discard_waiting();
  EXPECT_EQ(TerminalOnStandardInput::left_to_read(), "") << "the terminal's type-ahead";
  push(text_typed("w"));
  ASSERT_EQ(keys.take_any_key(event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('w'));

  terminal.type("\x1b[B");  // the Down key: three bytes, one key
  ASSERT_EQ(keys.take_any_key(event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character(27));
  EXPECT_EQ(TerminalOnStandardInput::left_to_read(), "");
  termios after{};
  ASSERT_EQ(tcgetattr(STDIN_FILENO, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST_F(WindowEventPumpTest, WithTheWindowAsTheOnlyConsoleTheTerminalIsNeverRead) {
  const TerminalOnStandardInput terminal;
  ASSERT_TRUE(terminal.ready());
  WindowEventPump window_only(window, false);  // the fixture's pump is never used here
  terminal.type("t");
  window_only.discard_waiting();
  push(text_typed("v"));
  ASSERT_EQ(window_only.take_any_key(event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('v'));
  EXPECT_EQ(TerminalOnStandardInput::left_to_read(), "t");
}

TEST(SdlPresenterTest, WithoutADisplayModeNineIsRefusedAndStandardErrorSaysSo) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  SdlWindow window;
  SdlPresenter presenter(window);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(presenter.can_show_graphics());
  EXPECT_FALSE(presenter.can_show_graphics());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("vez: no graphics display was found", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SdlPresenterTest, TheWindowOpensOnceAndClosesAtTheEnd) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlWindow window;
  SdlPresenter presenter(window);
  ASSERT_TRUE(presenter.can_show_graphics()) << SDL_GetError();
  EXPECT_TRUE(window.is_open());
  EXPECT_TRUE(presenter.can_show_graphics());
  presenter.restore_start_display();
  EXPECT_FALSE(window.is_open());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
