#include "desktop/window/window_event_pump.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "desktop/process/posix_system.h"
#include "desktop/process/signal_notes.h"
#include "desktop/window/sdl_presenter.h"
#include "sdl_events.h"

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
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  push(close);
  EXPECT_EQ(take(true), KeySource::Take::quit);
}

TEST_F(WindowEventPumpTest, SignalsArriveThroughTheEventWait) {
  PosixSystem system;
  system.take_over_signals();
  system.take_over_break();
  push(text_typed("x"));
  ASSERT_EQ(take(true), KeySource::Take::event);  // the watcher runs from the first take
  const pid_t self = getpid();
  std::thread later([self] {
    usleep(50'000);
    kill(self, SIGINT);
  });
  ASSERT_EQ(take(true), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::break_key());
  later.join();
  kill(self, SIGTERM);
  EXPECT_EQ(take(true), KeySource::Take::quit);
  system.restore_break();
  system.restore_signals();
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
