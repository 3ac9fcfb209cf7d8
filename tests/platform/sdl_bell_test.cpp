/*
 * Checks when SdlBell writes the bell character and when it sounds a tone, by choosing SDL's audio
 * driver through the environment before each bell is made and recording the bytes it writes.
 */
#include "platform/sdl_bell.h"

#include <gtest/gtest.h>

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
      // The bell is destroyed before the output is compared, so anything written until then
      // counts.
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

}  // namespace
