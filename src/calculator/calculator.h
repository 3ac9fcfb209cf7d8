#pragma once
// The main loop and the four screen operations it is written against.
#include "base/failing_location.h"
#include "base/text_value.h"

class Screens {
 public:
  virtual ~Screens() = default;
  virtual Text show_main_screen() = 0;
  virtual void show_result_screen(float frequency, float wire_length) = 0;
  virtual void show_help_screen() = 0;
  virtual void show_farewell_screen() = 0;
};

// The loop; returns after the farewell screen.
VEZ_CALCULATOR_CODE void run_calculator(Screens& screens);
// The loop over the real screens.
VEZ_CALCULATOR_CODE void run_calculator();

// 468000 over the frequency, formed with a 64-bit significand and rounded once to a single.
float wire_length_for(float frequency);
