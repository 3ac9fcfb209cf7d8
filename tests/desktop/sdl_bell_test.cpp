#include "desktop/sdl_bell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class RecordedOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override {
    written.append(bytes);
    return 0;
  }
  int flush() override { return 0; }
  std::string written;
};

TEST(SdlBellTest, WithoutAudioTheBellCharacterGoesToATerminalOnly) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  for (const bool terminal : {true, false}) {
    RecordedOutput output;
    {
      SdlBell bell(output, terminal);
      bell.ring();
      bell.ring();
    }
    EXPECT_EQ(output.written, terminal ? "\a\a" : "") << "terminal " << terminal;
  }
}

TEST(SdlBellTest, WithAudioTheToneSoundsInsteadOfTheBellCharacter) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordedOutput output;
  {
    SdlBell bell(output, true);
    bell.ring();
    bell.ring();
  }
  EXPECT_EQ(output.written, "");
}

// ALSA reports every sound card it cannot find on standard error; on a machine without one
// that chatter must not reach the user's terminal.
TEST(SdlBellTest, LookingForAnAudioDeviceWritesNothingOnStandardError) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  {
    RecordedOutput output;
    SdlBell bell(output, false);
    bell.ring();
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(capture);
  std::string said;
  for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture))
    said.push_back(static_cast<char>(c));
  std::fclose(capture);
  EXPECT_EQ(said, "");
}

}  // namespace
