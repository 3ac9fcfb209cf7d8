#include "frame/fatal_report.h"

#include <cfenv>
#include <string>

#include "base/message_catalogue.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "entry/key_read.h"
#include "entry/line_entry.h"
#include "frame/full_report.h"
#include "frame/report_channel.h"
#include "frame/run_teardown.h"

namespace {

constexpr std::uint8_t error_class(ErrorCode code) {
  return static_cast<std::uint8_t>(code >> 8);
}

}  // namespace

void report_fatal_error(ErrorCode code, FailingLocation location) {
  RunState& state = run_state();
  if (code >= error::low_level_failures) {
    make_report(std::string(message_text(message::low_level_prefix)) +
                std::string(message_text(code)));
    finish_run(255);
  }
  // A report is made at most once: a failure while ending simply ends the run.
  if (state.error_code != 0) end_run();

  state.error_code = code;
  // What was typed stands before the report, as the break report follows it.
  leave_line_entry_in_progress();
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);

  if (error_class(code) == 0) {
    make_report(FullReport(code, location).text());
  } else {
    make_report(std::string(line_end) + std::string(message_text(code)));
  }
  end_run();
}

void report_break_key() {
  RunState& state = run_state();
  discard_waiting_keys();
  state.error_code = error::break_key;
  make_report(message_text(message::break_text));
  end_run();
}
