#include "desktop/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "version.h"

CommandLine parse_command_line(std::span<const char* const> arguments) {
  CommandLine command_line;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") return {Request::show_help, {}};
    if (argument == "--version" || argument == "-V") return {Request::show_version, {}};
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
      --window   run in the window whatever standard input and output are:
                 keys come from the window, nothing is read from standard
                 input and nothing is written to standard output
  -h, --help     display this help and exit
  -V, --version  output version information and exit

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

namespace {

// The length of the UTF-8 sequence of a printable character that starts `text`, or 0 when the
// first byte is a control byte or starts no valid sequence. C1 controls (U+0080 to U+009F)
// count as control bytes: some terminals act on them.
std::size_t printable_character_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  if (first < 0x20 || first == 0x7F) return 0;
  if (first < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1Fu;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0Fu;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF) return 0;  // overlong or beyond Unicode
  if (code >= 0xD800 && code <= 0xDFFF) return 0;            // a surrogate half
  if (code <= 0x9F) return 0;                                // a C1 control
  return length;
}

// A control byte inside $'...': the shell's letter escapes where there is one, else octal.
void append_escaped(std::string& quoted, unsigned char byte) {
  static constexpr std::string_view letters = "abtnvfr";  // bytes 7 to 13
  quoted += '\\';
  if (byte >= 7 && byte <= 13) {
    quoted += letters[byte - 7];
    return;
  }
  quoted += static_cast<char>('0' + (byte >> 6));
  quoted += static_cast<char>('0' + ((byte >> 3) & 7));
  quoted += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string shell_quoted(std::string_view text) {
  std::string quoted = "'";
  bool escaping = false;  // inside a $'...' run of escaped bytes
  while (!text.empty()) {
    const std::size_t length = printable_character_length(text);
    if (length == 0) {
      if (!escaping) quoted += "'$'";
      escaping = true;
      append_escaped(quoted, static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (escaping) quoted += "''";
    escaping = false;
    if (text[0] == '\'') {
      quoted += "'\\''";
    } else {
      quoted.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  quoted += "'";
  return quoted;
}

std::string refusal_text(std::string_view argument) {
  // A lone '-' names standard input to most programs: an argument, not an option.
  const bool option = argument.size() > 1 && argument.starts_with('-');
  return std::string("vez: ") + (option ? "unrecognized option " : "extra operand ") +
         shell_quoted(argument) + "; try 'vez --help' for more information\n";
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
  // A failed write of the answer is a failure of the program, and said, as for any GNU program.
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  const int failure = errno;
  std::fprintf(stderr, "vez: write error%s%s\n", failure != 0 ? ": " : "",
               failure != 0 ? std::strerror(failure) : "");
  return 1;
}
