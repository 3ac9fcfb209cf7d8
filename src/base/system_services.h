#pragma once
// What the run frame asks of the operating system besides the console and the display.

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Handle 0 or 1 is the console (a terminal) rather than redirected.
  virtual bool is_console(int handle) = 0;
  // The stand-in for the Ctrl-Break checking state: save the SIGINT disposition and deliver
  // Ctrl+C as the break key from now on; restore_break puts the saved disposition back.
  virtual void take_over_break() = 0;
  virtual void restore_break() = 0;
  // The stand-in for the fault entries: arithmetic fault signals and the orderly-end signals.
  virtual void take_over_fault_entries() = 0;
  virtual void restore_fault_entries() = 0;
};
