// Arbitrary bytes as redirected standard input to a whole run on the off-screen display, as
// `build/vez < input` would take them: every input file of the corpus can be replayed through
// the binary. The run must end in order, with exit status 0, either by quitting after the
// farewell screen or with one of the reports redirected input can reach, and the transcript
// must end with that report. On the way out the display is back on the start text screen.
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
#include "base/key_source.h"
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

[[noreturn]] void fail(const char* what, const std::string& tail) {
  std::fprintf(stderr, "whole run check failed: %s\ntranscript ends with:\n%s\n", what,
               tail.c_str());
  std::abort();
}

// Keeps the last bytes of the transcript only: a long input makes a long transcript, and its
// ending is what is checked.
class TranscriptTail : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    tail.append(bytes);
    if (tail.size() > 2 * kept) tail.erase(0, tail.size() - kept);
    return 0;
  }
  int flush() override { return 0; }
  static constexpr std::size_t kept = 512;
  std::string tail;
};

bool ends_with(const std::string& text, std::string_view ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The message of the full report the transcript ends with, or nothing.
std::string reported_message(const std::string& text) {
  static const std::regex report(
      "\r\n([^\r\n]+) in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}\r\n$");
  std::smatch match;
  return std::regex_search(text, match, report) ? match[1].str() : std::string();
}

void check_ending(ErrorCode code, const std::string& tail) {
  switch (code) {
    case 0:
      if (!ends_with(tail, "Press Any Key To Continue? \r\n"))
        fail("a quit that did not end at the farewell pause", tail);
      return;
    case error::overflow:
      if (reported_message(tail) != "Overflow") fail("no Overflow report", tail);
      return;
    case error::type_mismatch:
      if (reported_message(tail) != "Type mismatch") fail("no Type mismatch report", tail);
      return;
    case error::input_past_end_of_file:
      if (reported_message(tail) != "Input past end of file")
        fail("no Input past end of file report", tail);
      return;
    case error::break_key:
      if (!ends_with(tail, "*Break*")) fail("no *Break* at the end", tail);
      return;
    default:
      fail(("an error redirected input cannot reach: " + std::to_string(code)).c_str(), tail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CountingPresenter presenter;
  ScriptedKeys keys(std::string_view(reinterpret_cast<const char*>(data), size));
  TranscriptTail output;
  SilentBell bell;
  FakeSystem system;
  const int exit_status =
      run_program({&presenter, &keys, &output, &bell, &system, &output}, run_calculator);
  if (exit_status != 0) fail("exit status not 0", output.tail);
  if (system.break_taken != system.break_restored ||
      system.signals_taken != system.signals_restored)
    fail("the break or the fault entries were not put back", output.tail);
  if (display_state().mode != start_text_mode) fail("display not back in text mode", output.tail);
  if (presenter.restored != 1) fail("the start display was not put back once", output.tail);
  check_ending(run_state().error_code, output.tail);
  return 0;
}
