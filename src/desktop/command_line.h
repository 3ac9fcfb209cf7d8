#pragma once
// The program's arguments: none for the usual run, --window to run in the window whatever the
// standard handles are, --help (-h) and --version (-V) to answer and exit.
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Request { run, run_in_window, show_help, show_version, refuse };

struct CommandLine {
  Request request = Request::run;
  std::string refused;  // the argument that was not understood, for Request::refuse
  bool operator==(const CommandLine&) const = default;
};

// Taken in order, as GNU programs do: the first --help, --version or unknown argument decides.
CommandLine parse_command_line(std::span<const char* const> arguments);

std::string usage_text();
std::string version_text();
// The text in single quotes, as a shell would take it back: control bytes, C1 controls and
// bytes of no valid UTF-8 character are escaped in $'...' runs (octal, or the shell's \n, \t
// ...), so that a refusal cannot move the cursor or clear the terminal it is shown on.
std::string shell_quoted(std::string_view text);
// One line for standard error, naming the argument and pointing at --help.
std::string refusal_text(std::string_view argument);

// Writes the answer to --help, --version or an unknown argument and gives the exit status;
// nothing for a run.
std::optional<int> answer_command_line(const CommandLine& command_line);
