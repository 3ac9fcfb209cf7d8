#include "desktop/command_line.h"

#include <cstdio>
#include <string_view>

#include "version.h"

CommandLine parse_command_line(std::span<const char* const> arguments) {
  CommandLine command_line;
  for (const std::string_view argument : arguments) {
    if (argument == "--help") return {Request::show_help, {}};
    if (argument == "--version") return {Request::show_version, {}};
    if (argument != "--window") return {Request::refuse, std::string(argument)};
    command_line.request = Request::run_in_window;
  }
  return command_line;
}

std::string usage_text() {
  return R"(Usage: vez [OPTION]
Tells how long a wire to cut for a half-wave receiving antenna: type the
transmit frequency of a station in kHz, and vez answers with the length in
feet, 468000 divided by the frequency.

With standard input at a terminal, vez shows its screens in a window and reads
the keys typed there. With standard input redirected it opens no window: each
byte of input is one key press, so Enter is a carriage return (byte 13), and
the text of the screens comes out on standard output as lines. A file with
Unix line ends is fed like this:
  tr '\n' '\r' < frequencies.txt | vez

Options:
  --window   run in the window whatever standard input and output are: keys
             come from the window, nothing is read from standard input and
             nothing is written to standard output
  --help     display this help and exit
  --version  output version information and exit

Exit status:
  0    the run reached the calculator, however it ended (quit, error report,
       break); --help and --version
  1    the answer to --help or --version could not be written
  2    an unknown option or argument
  255  the run could not set up its arithmetic
)";
}

std::string version_text() {
  return std::string("vez ") + vez_version +
         "\nLicence: MIT; the built-in EGA font: CC BY-SA 4.0.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string refusal_text(const std::string& argument) {
  const bool option = argument.starts_with('-');
  return std::string("vez: ") + (option ? "unrecognized option '" : "extra operand '") + argument +
         "'; try 'vez --help' for more information\n";
}

std::optional<int> answer_command_line(const CommandLine& command_line) {
  switch (command_line.request) {
    case Request::run:
    case Request::run_in_window:
      return std::nullopt;
    case Request::show_help:
      std::fputs(usage_text().c_str(), stdout);
      break;
    case Request::show_version:
      std::fputs(version_text().c_str(), stdout);
      break;
    case Request::refuse:
      std::fputs(refusal_text(command_line.refused).c_str(), stderr);
      return 2;
  }
  // A failed write of the answer is a failure of the program, as for any GNU program.
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
