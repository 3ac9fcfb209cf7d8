#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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
      {{"-h"}, {Request::show_help, ""}},
      {{"--version"}, {Request::show_version, ""}},
      {{"-V"}, {Request::show_version, ""}},
      {{"-V", "--help"}, {Request::show_version, ""}},
      {{"--window", "-h", "-V"}, {Request::show_help, ""}},
      {{"--version", "--help"}, {Request::show_version, ""}},
      {{"--help", "--bogus"}, {Request::show_help, ""}},
      {{"--window", "--help"}, {Request::show_help, ""}},
      {{"--bogus", "--help"}, {Request::refuse, "--bogus"}},
      {{"--window", "-x"}, {Request::refuse, "-x"}},
      {{"15300"}, {Request::refuse, "15300"}},
      {{""}, {Request::refuse, ""}},
      {{"--"}, {Request::refuse, "--"}},
      {{"-"}, {Request::refuse, "-"}},
      {{"-H"}, {Request::refuse, "-H"}},
      {{"-v"}, {Request::refuse, "-v"}},
      {{"-hV"}, {Request::refuse, "-hV"}},    // no bundled short options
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
      {"-", "vez: extra operand '-'; try 'vez --help' for more information\n"},
      {"", "vez: extra operand ''; try 'vez --help' for more information\n"},
      {"--\x1b[2J",
       "vez: unrecognized option '--'$'\\033''[2J'; try 'vez --help' for more information\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal_text(c.argument), c.expected);
}

// What bash makes of a quoted text: its printf writes back the bytes it was given. popen's
// shell only hands bash the command, in single quotes of its own.
std::string as_bash_reads(const std::string& quoted) {
  std::string command = "exec bash -c '";
  for (const char c : "printf %s " + quoted)
    command += c == '\'' ? std::string("'\\''") : std::string(1, c);
  command += "'";
  FILE* shell = popen(command.c_str(), "r");
  if (shell == nullptr) return "(no shell)";
  std::string bytes;
  for (int c; (c = std::fgetc(shell)) != EOF;) bytes += static_cast<char>(c);
  return pclose(shell) == 0 ? bytes : "(bash refused it)";
}

// Control bytes and bytes of no UTF-8 character would act on the terminal that shows the
// refusal: they are escaped, and a shell reads the quoted text back as the same bytes.
TEST(CommandLineTest, AQuotedArgumentHasItsControlAndNonUtf8BytesEscapedAsTheShellReadsThem) {
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"15300", "'15300'"},
      {"", "''"},
      {"two words", "'two words'"},
      {"\x1b[2J", "''$'\\033''[2J'"},  // clears the terminal when shown raw
      {"a\nb", "'a'$'\\n''b'"},
      {"\a\b\t\v\f\r", "''$'\\a\\b\\t\\v\\f\\r'"},  // a run of them in one $'...'
      {"x\x01\x1f\x7f", "'x'$'\\001\\037\\177'"},
      {"it's", "'it'\\''s'"},
      {"$HOME `id` \\ \"", "'$HOME `id` \\ \"'"},  // nothing that the shell expands in quotes
      {"k\xc3\xa4se \xe2\x82\xac \xf0\x9f\x93\xbb", "'k\xc3\xa4se \xe2\x82\xac \xf0\x9f\x93\xbb'"},
      // The ends of each length of sequence (the C1 controls aside); Devanagari starts with E0
      {"\u00a0\u07ff \u0800\uffff \U00010000\U0010ffff", "'\u00a0\u07ff \u0800\uffff \U00010000\U0010ffff'"},
      {"\u092d\u093e\u0937\u093e", "'\u092d\u093e\u0937\u093e'"},
      // Each lead byte of four: F0 to F4
      {"\U00010000\U00040000\U00080000\U000c0000\U00100000",
       "'\U00010000\U00040000\U00080000\U000c0000\U00100000'"},
      {"\xe0\x9f\xbf", "''$'\\340\\237\\277'"},  // an overlong U+07FF
      {"\xf0\x8f\xbf\xbf", "''$'\\360\\217\\277\\277'"},  // an overlong U+FFFF
      {"\u009b2J", "''$'\\302\\233''2J'"},                // a C1 control: CSI to some terminals
      {"caf\xe9", "'caf'$'\\351'"},                       // Latin-1, no UTF-8
      {"\xc3", "''$'\\303'"},                             // a sequence cut short
      {"\xc3(", "''$'\\303''('"},                         // cut short by a character
      {"\xe2\x82x", "''$'\\342\\202''x'"},
      {"\xc0\xaf", "''$'\\300\\257'"},                    // an overlong slash
      {"\xed\xa0\x80", "''$'\\355\\240\\200'"},           // a surrogate half
      {"\xf4\x90\x80\x80", "''$'\\364\\220\\200\\200'"},  // beyond U+10FFFF
      {"\xff'", "''$'\\377'''\\'''"},
      // Bytes that start no sequence, though continuation bytes follow them
      {"\x84\x80\x80\x80", "''$'\\204\\200\\200\\200'"},
      {"\xfc\x80\x80\x80", "''$'\\374\\200\\200\\200'"},
  };
  for (const auto& c : cases) {
    const std::string quoted = shell_quoted(c.text);
    EXPECT_EQ(quoted, c.quoted);
    EXPECT_EQ(as_bash_reads(quoted), c.text) << quoted;
  }
}

TEST(CommandLineTest, UsageTellsTheOptionsTheRedirectedInputAndTheExitStatuses) {
  const std::string usage = usage_text();
  EXPECT_EQ(usage.rfind("Usage: vez [OPTION]\n", 0), 0u);
  for (const char* needed :
       {"  --window ", "  -h, --help ", "  -V, --version ", "Enter is a carriage return",
        "tr '\\n' '\\r' < frequencies.txt | vez", "Exit status:\n", "  0 ", "  2 "})
    EXPECT_NE(usage.find(needed), std::string::npos) << needed;
  // Lines fit a terminal of 80 columns.
  std::size_t start = 0;
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  EXPECT_EQ(start, usage.size()) << "ends with a line end";
}

}  // namespace
