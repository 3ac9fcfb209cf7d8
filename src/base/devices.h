#pragma once
// The platform devices one run talks to. The process entry plugs in the real ones; tests plug in
// an off-screen display and a scripted keyboard. Every pointer is always valid: the defaults are
// an off-screen display, a keyboard whose input has ended, a discarding standard output, a
// silent bell and a system whose handles are redirected.
class Presenter;
class KeySource;
class StandardOutput;
class Bell;
class SystemServices;

struct Devices {
  Presenter* presenter;
  KeySource* keyboard;
  StandardOutput* output;
  Bell* bell;
  SystemServices* system;
};

Devices& devices();
Devices default_devices();
