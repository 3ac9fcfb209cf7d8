// The real binary's answers to its arguments, before any run: no window, no calculator.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "child_process.h"

namespace {

// The one version, as CMakeLists.txt states it.
std::string project_version() {
  std::ifstream file(std::string(VEZ_SOURCE_DIR) + "/CMakeLists.txt");
  std::stringstream text;
  text << file.rdbuf();
  std::smatch found;
  const std::string contents = text.str();
  if (!std::regex_search(contents, found, std::regex(R"(project\(vez VERSION ([0-9.]+))")))
    return "";
  return found[1];
}

// At a terminal where a window could only be tried and refused: a run would say so on
// standard error, so an answer with nothing else there opened no window.
ChildOptions at_a_terminal() {
  ChildOptions options;
  options.input = ChildOptions::Input::terminal;
  options.set_environment = {{"SDL_VIDEODRIVER", "x11"}};
  options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
  return options;
}

// The answer to an option that answers at once: status 0, nothing on standard error and the
// terminal as it was.
ChildEnd answer_to(const char* option) {
  ChildProcess vez({VEZ_BINARY, option}, at_a_terminal());
  const ChildEnd end = vez.finish(20s);
  EXPECT_FALSE(end.timed_out) << option;
  EXPECT_EQ(end.exit_status, 0) << option;
  EXPECT_EQ(end.terminal_after, end.terminal_before) << option;
  EXPECT_EQ(end.errors, "") << option;
  return end;
}

TEST(CommandLineTest, HelpGoesToStandardOutputWithStatus0) {
  for (const char* option : {"--help", "-h"}) {
    const ChildEnd end = answer_to(option);
    EXPECT_EQ(end.output.rfind("Usage: vez [OPTION]\n", 0), 0u) << option << ": " << end.output;
    EXPECT_NE(end.output.find("--window"), std::string::npos);
    EXPECT_EQ(end.output.find("TRANSMIT"), std::string::npos) << "no run";
  }
}

TEST(CommandLineTest, VersionNamesTheProgramWithTheProjectsVersionAndItsLicence) {
  const std::string version = project_version();
  ASSERT_FALSE(version.empty());
  for (const char* option : {"--version", "-V"}) {
    const ChildEnd end = answer_to(option);
    EXPECT_EQ(end.output.substr(0, end.output.find('\n')), "vez " + version) << option;
    EXPECT_NE(end.output.find("MIT"), std::string::npos) << end.output;
  }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenIsSaidOnStandardErrorWithStatus1) {
  for (const char* option : {"--help", "--version"}) {
    ChildOptions options;
    options.output = ChildOptions::Output::device_full;
    ChildProcess vez({VEZ_BINARY, option}, options);
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_status, 1) << option;
    EXPECT_EQ(end.errors, "vez: write error: No space left on device\n") << option;
  }
}

TEST(CommandLineTest, AnUnknownArgumentIsNamedOnOneLineOfStandardErrorWithStatus2) {
  const struct {
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {{"--foo"}, "vez: unrecognized option '--foo'; try 'vez --help' for more information\n"},
      {{"--window", "-w"},
       "vez: unrecognized option '-w'; try 'vez --help' for more information\n"},
      {{"15300"}, "vez: extra operand '15300'; try 'vez --help' for more information\n"},
      {{"-"}, "vez: extra operand '-'; try 'vez --help' for more information\n"},
      // Shown raw, the argument would clear the terminal: it stands escaped, as bash takes it.
      {{"\x1b[2J"}, "vez: extra operand ''$'\\033''[2J'; try 'vez --help' for more information\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command{VEZ_BINARY};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    ChildProcess vez(command, at_a_terminal());
    const ChildEnd end = vez.finish(20s);
    EXPECT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_status, 2) << c.arguments.back();
    EXPECT_EQ(end.errors, c.expected);
    EXPECT_EQ(end.output, "") << "no run at the terminal";
  }
}

}  // namespace
