#pragma once
// The platform devices one run talks to. The process entry plugs in the real ones; tests plug in
// an off-screen display and a scripted keyboard. The run's record holds them (devices() in
// base/run_state.h).
class Presenter;
class KeySource;
class StandardOutput;
class Bell;
class SystemServices;
class AccessibleText;

// Tells no one (base/accessible_text.h).
AccessibleText* no_accessible_text();

struct Devices {
  Presenter* presenter;
  KeySource* keyboard;
  StandardOutput* output;
  Bell* bell;
  SystemServices* system;
  // Standard error: only a report that standard output could not take, or that nothing else
  // shows, goes there.
  StandardOutput* error_output;
  // The text of the screen for assistive technology, where the page is pixels only.
  AccessibleText* accessible_text = no_accessible_text();
};
