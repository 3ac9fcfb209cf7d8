#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CommandLineTest, ArgumentsAreTakenInOrderAndTheFirstAnswerOrUnknownOneDecides) {
  const struct {
    std::vector<const char*> arguments;
    CommandLine expected;
  } cases[] = {
      {{}, {Request::run, ""}},
      {{"--window"}, {Request::run_in_window, ""}},
      {{"--window", "--window"}, {Request::run_in_window, ""}},
      {{"--help"}, {Request::show_help, ""}},
      {{"--version"}, {Request::show_version, ""}},
      {{"--version", "--help"}, {Request::show_version, ""}},
      {{"--help", "--bogus"}, {Request::show_help, ""}},
      {{"--window", "--help"}, {Request::show_help, ""}},
      {{"--bogus", "--help"}, {Request::refuse, "--bogus"}},
      {{"--window", "-x"}, {Request::refuse, "-x"}},
      {{"15300"}, {Request::refuse, "15300"}},
      {{""}, {Request::refuse, ""}},
      {{"--"}, {Request::refuse, "--"}},
      {{"-h"}, {Request::refuse, "-h"}},      // long options only
      {{"--he"}, {Request::refuse, "--he"}},  // no abbreviations
      {{"--Window"}, {Request::refuse, "--Window"}},
      {{"--window="}, {Request::refuse, "--window="}},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" '") + argument + "'";
    EXPECT_EQ(parse_command_line(c.arguments), c.expected) << shown;
  }
}

TEST(CommandLineTest, TheRefusalIsOneLineNamingTheArgumentAndPointingAtHelp) {
  const struct {
    std::string argument, expected;
  } cases[] = {
      {"--foo", "vez: unrecognized option '--foo'; try 'vez --help' for more information\n"},
      {"-x", "vez: unrecognized option '-x'; try 'vez --help' for more information\n"},
      {"15300", "vez: extra operand '15300'; try 'vez --help' for more information\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal_text(c.argument), c.expected);
}

TEST(CommandLineTest, UsageTellsTheOptionsTheRedirectedInputAndTheExitStatuses) {
  const std::string usage = usage_text();
  EXPECT_EQ(usage.rfind("Usage: vez [OPTION]\n", 0), 0u);
  for (const char* needed :
       {"  --window ", "  --help ", "  --version ", "Enter is a carriage return",
        "tr '\\n' '\\r' < frequencies.txt | vez", "Exit status:\n", "  0 ", "  2 "})
    EXPECT_NE(usage.find(needed), std::string::npos) << needed;
  // Lines fit a terminal of 80 columns.
  std::size_t start = 0;
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  EXPECT_EQ(start, usage.size()) << "ends with a line end";
}

}  // namespace
