#pragma once
// What the end of a run of the real binary says, as the end-to-end tests check it.
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"

bool holds(const std::string& text, std::string_view part);

// The message of the full report that ends the transcript, or "".
std::string reported_message(const std::string& transcript);

// True when the text is one full report of that message as standard error takes it: one line,
// ended by a line feed.
bool is_report_line(const std::string& text, std::string_view message);

// Ended by itself with exit status 0, nothing on standard error and no closing wait, as every
// run with input or output redirected does. What tells the case apart in a table of them.
void expect_ended_in_order(const ChildEnd& end, const std::string& what = "");

// A standard output that takes nothing, and the device error its first write gives.
struct UnwritableOutput {
  const char* output_is;
  ChildOptions::Output output;
  const char* message;
};

std::vector<UnwritableOutput> unwritable_outputs();
