#include "display/presenter.h"
#include "frame/start_up.h"
#include "desktop/posix_standard_output.h"
#include "desktop/posix_system.h"
#include "desktop/sdl_bell.h"
#include "desktop/sdl_key_source.h"
#include "desktop/sdl_presenter.h"
#include "desktop/sdl_window.h"
#include "desktop/standard_handles.h"
#include "desktop/stdin_key_source.h"

// A terminal on standard input means a user at the keyboard: the page is shown in a window and
// the window's keys are read. Redirected input runs the calculator headless, its pages in
// memory only, so that it works in a pipe.
int main() {
  hold_closed_standard_handles();
  PosixSystem system;
  PosixStandardOutput output;
  SdlBell bell(output, system.is_console(1));
  if (!system.is_console(0)) {
    OffscreenPresenter presenter;
    StdinKeySource keyboard;
    return run_program({&presenter, &keyboard, &output, &bell, &system});
  }
  SdlWindow window;
  SdlPresenter presenter(window);
  SdlKeySource keyboard(window);
  return run_program({&presenter, &keyboard, &output, &bell, &system});
}
