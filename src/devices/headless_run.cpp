/*
 * Builds the presenter and keyboard on the stack and hands run_program their addresses, so both
 * outlive that call but not this function.
 */
#include "devices/headless_run.h"

#include "calculator/calculator.h"
#include "devices/offscreen_presenter.h"
#include "frame/start_up.h"

int run_headless(ByteStream& input, StandardOutput& output, StandardOutput& error_output,
                 Bell& bell, SystemServices& system) {
  OffscreenPresenter presenter;
  ByteStreamKeys keyboard(input);
  return run_program({&presenter, &keyboard, &output, &bell, &system, &error_output},
                     run_calculator);
}
