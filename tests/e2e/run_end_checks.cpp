/*
 * Judges how a run ended from its captured output, errors and exit state. Reports are recognised
 * by their fixed wording around an address of two four-digit hex groups, whose value is left open.
 */
#include "run_end_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

bool holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

std::string reported_message(const std::string& transcript) {
  // The final $ ties the match to the transcript's end, so a report with more output after it
  // gives "".
  static const std::regex report(
      "\r\n([^\r\n]+) in module VEZ      at address [0-9A-F]{4}:[0-9A-F]{4}\r\n$");
  // The report is one line: the regex, which recurses per character, sees only the tail.
  const std::string tail =
      transcript.substr(transcript.size() - std::min<std::size_t>(transcript.size(), 200));
  std::smatch match;
  return std::regex_search(tail, match, report) ? match[1].str() : "";
}

// The message becomes part of the pattern, so it must hold no regex metacharacters; the whole text
// must match, so a second line fails.
bool is_report_line(const std::string& text, std::string_view message) {
  return std::regex_match(text, std::regex(std::string(message) + " in module VEZ      at address "
                                                                  "[0-9A-F]{4}:[0-9A-F]{4}\n"));
}

// EXPECT rather than ASSERT: one bad run shows all its failures together.
void expect_ended_in_order(const ChildEnd& end, const std::string& what) {
  EXPECT_FALSE(end.timed_out) << what;
  EXPECT_TRUE(end.exited) << what << ": killed by signal " << end.signal;
  EXPECT_EQ(end.exit_status, 0) << what;
  EXPECT_EQ(end.errors, "") << what;
  EXPECT_FALSE(holds(end.output, "Hit any key to return to system")) << what;
}

std::vector<UnwritableOutput> unwritable_outputs() {
  return {
      {"/dev/full", ChildOptions::Output::device_full, "Device fault"},
      {"a pipe whose reader has gone", ChildOptions::Output::closed_pipe, "Device fault"},
      {"closed", ChildOptions::Output::closed, "Device I/O error"},
  };
}
