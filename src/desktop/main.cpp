#include <unistd.h>

#include "base/presenter.h"
#include "calculator/calculator.h"
#include "desktop/command_line.h"
#include "desktop/input/standard_input.h"
#include "desktop/process/posix_system.h"
#include "desktop/process/posix_write.h"
#include "desktop/process/standard_handles.h"
#include "desktop/sound/sdl_bell.h"
#include "desktop/window/sdl_presenter.h"
#include "desktop/window/sdl_window.h"
#include "desktop/window/window_event_pump.h"
#include "devices/buffered_output.h"
#include "devices/headless_run.h"
#include "devices/null_devices.h"
#include "frame/start_up.h"

// A terminal on standard input means a user at the keyboard: the page is shown in a window and
// the window's keys are read. Redirected input runs the calculator headless, its pages in
// memory only, so that it works in a pipe. With --window the window is the console whatever
// the standard handles are, and they are left alone.
int main(int argc, char** argv) {
  const CommandLine command_line =
      parse_command_line({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  if (const std::optional<int> answered = answer_command_line(command_line)) return *answered;
  const bool window_is_console = command_line.request == Request::run_in_window;
  hold_closed_standard_handles();
  PosixSystem system(window_is_console);
  BufferedOutput standard_output(posix_write, STDOUT_FILENO);
  BufferedOutput standard_error(posix_write, STDERR_FILENO);
  UnusedOutput unused_output;
  StandardOutput& output =
      window_is_console ? static_cast<StandardOutput&>(unused_output) : standard_output;
  // Headless, the transcript already carries each bell's BEL to a terminal.
  SdlBell bell(output, system.is_console(1) && system.is_console(0));
  if (!system.is_console(0)) {
    StandardInput input;
    TranscriptBell transcript_bell;
    Bell& headless_bell = system.is_console(1) ? static_cast<Bell&>(transcript_bell) : bell;
    return run_headless(input, output, standard_error, headless_bell, system);
  }
  SdlWindow window;
  SdlPresenter presenter(window);
  WindowEventPump keyboard(window, !window_is_console);
  return run_program({&presenter, &keyboard, &output, &bell, &system, &standard_error},
                     run_calculator);
}
