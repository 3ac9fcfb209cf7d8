// A whole run at the console: key events from the window, the report channel drawing on the
// graphics page wherever the cursor stands, and the closing wait. When the keys run out the
// window closes. The run must end with exit status 0, by quitting, by the closed window or with
// a report that typed keys can reach, and standard output must hold that report and the
// closing wait and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "base/bell.h"
#include "base/display_state.h"
#include "base/error_code.h"
#include "base/run_state.h"
#include "base/standard_output.h"
#include "calculator/calculator.h"
#include "counting_presenter.h"
#include "display/display_record.h"
#include "fake_system.h"
#include "frame/start_up.h"
#include "scripted_keys.h"
#include "silent_bell.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& output) {
  std::fprintf(stderr, "console run check failed: %s\nstandard output:\n%s\n", what.c_str(),
               output.c_str());
  std::abort();
}

// F1 c: the extended key c; F2: the break key; 00: a key that produces no event; any other
// byte: that character. A window that waits with nothing typed is closed.
void press_keys(const std::uint8_t* data, std::size_t size, ScriptedKeys& keys) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0xF1 && i + 1 < size) {
      keys.press(KeyEvent::extended(data[++i]));
    } else if (byte == 0xF2) {
      keys.press(KeyEvent::break_key());
    } else if (byte != 0x00) {
      keys.press(KeyEvent::character(byte));
    }
  }
  keys.pause();
  keys.close_window();
}

// Pages in memory that stand for the window the user looks at.
class WindowStandIn : public CountingPresenter {
 public:
  bool shows_page() override { return true; }
};

// At the console only reports reach standard output; a long run writes little.
class CapturedOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    if (written.size() < 4096) written.append(bytes);
    return 0;
  }
  int flush() override { return 0; }
  std::string written;
};

const std::string closing_wait = "\r\nHit any key to return to system\r\n";

void check_output(ErrorCode code, const std::string& output) {
  static const std::regex full_report(
      "\r\n([^\r\n]+) in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}\r\n" + closing_wait);
  std::smatch match;
  const bool reported = std::regex_match(output, match, full_report);
  switch (code) {
    case 0:
      if (!output.empty()) fail("output without a report", output);
      return;
    case error::overflow:
      if (!reported || match[1] != "Overflow") fail("no Overflow report", output);
      return;
    case error::type_mismatch:
      if (!reported || match[1] != "Type mismatch") fail("no Type mismatch report", output);
      return;
    case error::break_key:
      if (output != "*Break*" + closing_wait) fail("no *Break* and closing wait", output);
      return;
    default:
      fail("an error typed keys cannot reach: " + std::to_string(code), output);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WindowStandIn presenter;
  ScriptedKeys keys;
  press_keys(data, size, keys);
  CapturedOutput output;
  SilentBell bell;
  FakeSystem system;
  system.input_console = true;
  system.output_console = true;
  const int exit_status =
      run_program({&presenter, &keys, &output, &bell, &system, &output}, run_calculator);
  if (exit_status != 0) fail("exit status not 0", output.written);
  if (system.break_taken != system.break_restored ||
      system.signals_taken != system.signals_restored)
    fail("the break or the fault entries were not put back", output.written);
  if (display_state().mode != start_text_mode)
    fail("display not back in text mode", output.written);
  if (presenter.restored != 1) fail("the start display was not put back once", output.written);
  check_output(run_state().error_code, output.written);
  return 0;
}
