#pragma once
// The calculator's four screens, drawn through the display, line entry and the pause.
#include "calculator/calculator.h"

Text show_main_screen();
void show_result_screen(float frequency, float wire_length);
void show_help_screen();
void show_farewell_screen();

class RealScreens : public Screens {
 public:
  Text show_main_screen() override { return ::show_main_screen(); }
  void show_result_screen(float frequency, float wire_length) override {
    ::show_result_screen(frequency, wire_length);
  }
  void show_help_screen() override { ::show_help_screen(); }
  void show_farewell_screen() override { ::show_farewell_screen(); }
};
