/*
 * Joins the main loop's abstract screen interface to the free functions that draw the real
 * screens, keeping no state of its own.
 */
#pragma once
// The calculator's four screens as the main loop sees them.
#include "calculator/calculator.h"
#include "calculator/farewell_screen.h"
#include "calculator/help_screen.h"
#include "calculator/main_screen.h"
#include "calculator/result_screen.h"

class RealScreens : public Screens {
 public:
  // The leading :: selects the free function; without it the method would call itself without end.
  Text show_main_screen() override { return ::show_main_screen(); }
  void show_result_screen(float frequency, float wire_length) override {
    ::show_result_screen(frequency, wire_length);
  }
  void show_help_screen() override { ::show_help_screen(); }
  void show_farewell_screen() override { ::show_farewell_screen(); }
};
