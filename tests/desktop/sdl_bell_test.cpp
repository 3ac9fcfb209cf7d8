#include "desktop/sound/sdl_bell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "captured_output.h"

namespace {

TEST(SdlBellTest, WithoutAudioTheBellCharacterGoesToATerminalOnly) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  for (const bool terminal : {true, false}) {
    CapturedOutput output;
    {
      SdlBell bell(output, terminal);
      bell.ring();
      bell.ring();
    }
    EXPECT_EQ(output.bytes_written, terminal ? "\a\a" : "") << "terminal " << terminal;
  }
}

TEST(SdlBellTest, WithAudioTheToneSoundsInsteadOfTheBellCharacter) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CapturedOutput output;
  {
    SdlBell bell(output, true);
    bell.ring();
    bell.ring();
  }
  EXPECT_EQ(output.bytes_written, "");
}

// SDL's disk audio driver writes what the device plays to a file, in real time, silence where
// nothing is queued; it closes the file when the device closes.
class SdlBellSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "vez-bell-" + std::to_string(getpid()) + ".raw";
    std::remove(path_.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  void TearDown() override {
    std::remove(path_.c_str());
    unsetenv("SDL_DISKAUDIOFILE");
  }

  bool device_open() const {
    for (const auto& handle : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code failed;
      if (std::filesystem::read_symlink(handle.path(), failed) == path_) return true;
    }
    return false;
  }
  static std::size_t open_descriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& handle :
         std::filesystem::directory_iterator("/proc/self/fd"))
      ++count;
    return count;
  }
  // Waits until the bell has closed its device; false when it stays open.
  bool await_device_closed() const {
    for (int tries = 0; tries < 3000; ++tries) {
      if (std::filesystem::exists(path_) && !device_open()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The lengths in samples of the sounding stretches of what was played, in order, each
  // paired with the length of the silence before it.
  struct Beep {
    std::size_t silence_before;
    std::size_t length;
  };
  std::vector<Beep> beeps_played() const {
    std::ifstream file(path_, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    std::vector<Beep> beeps;
    std::size_t silence = 0;
    for (const std::int16_t s : samples) {
      if (s == 0) {
        ++silence;
        continue;
      }
      if (beeps.empty() || silence > 0) beeps.push_back({silence, 0});
      ++beeps.back().length;
      silence = 0;
    }
    return beeps;
  }

  std::string path_;
};

constexpr std::size_t tone_samples = 44100 / 10;  // 0.1 s at the rate the bell asks for

TEST_F(SdlBellSoundTest, BellsRungTogetherAreHeardOneByOneEachAFullToneAfterAGap) {
  CapturedOutput output;
  SdlBell bell(output, true);
  for (int i = 0; i < 3; ++i) bell.ring();
  ASSERT_TRUE(await_device_closed()) << "the device stays open after the last tone";
  const std::vector<Beep> beeps = beeps_played();
  ASSERT_EQ(beeps.size(), 3u);
  for (std::size_t i = 0; i < beeps.size(); ++i) {
    EXPECT_EQ(beeps[i].length, tone_samples) << "beep " << i;
    if (i > 0) {
      EXPECT_GE(beeps[i].silence_before, 44100u / 50) << "a gap before beep " << i;
    }
  }
  EXPECT_EQ(output.bytes_written, "");
}

// The device closes after each tone; a bell after that opens it again, sounds in full and
// closes it again, as often as the bell rings.
TEST_F(SdlBellSoundTest, ABellAfterTheDeviceHasClosedSoundsAgainAndClosesAgain) {
  CapturedOutput output;
  SdlBell bell(output, true);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::remove(path_.c_str());
    bell.ring();
    ASSERT_TRUE(await_device_closed()) << "the device stays open after the tone";
    const std::vector<Beep> beeps = beeps_played();
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_EQ(beeps[0].length, tone_samples);
  }
  EXPECT_EQ(output.bytes_written, "");
}

TEST_F(SdlBellSoundTest, ALongBurstOfBellsKeepsAFewSecondsOfBeeps) {
  CapturedOutput output;
  SdlBell bell(output, true);
  for (int i = 0; i < 1000; ++i) bell.ring();
  ASSERT_TRUE(await_device_closed()) << "the device stays open after the last tone";
  const std::vector<Beep> beeps = beeps_played();
  EXPECT_GT(beeps.size(), 3u);
  EXPECT_LE(beeps.size() * (tone_samples + 44100 / 50), 3u * 44100) << "at most 3 s of beeps";
  for (const Beep& beep : beeps) EXPECT_EQ(beep.length, tone_samples);
  // A bell after the burst has played out sounds again.
  std::remove(path_.c_str());
  bell.ring();
  ASSERT_TRUE(await_device_closed());
  EXPECT_EQ(beeps_played().size(), 1u);
}

// A bell that goes, while its tone plays or after its device has closed again, takes its
// device, its close timer, SDL's audio and every descriptor it opened with it, however often it
// opened the device: nothing of it plays, runs on or stays open after the program has let it go.
TEST_F(SdlBellSoundTest, ABellLetGoLeavesNoDeviceTimerOrAudioBehind) {
  const struct {
    const char* when;
    int rings;
    bool each_played_out;
  } cases[] = {
      {"while its tone plays", 1, false},
      {"after its device closed, opened three times", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_TIMER), 0u);
    const std::size_t descriptors_before = open_descriptors();
    CapturedOutput output;
    {
      SdlBell bell(output, true);
      for (int i = 0; i < c.rings; ++i) {
        bell.ring();
        ASSERT_TRUE(std::filesystem::exists(path_)) << "the bell opened no device";
        if (c.each_played_out) {
          ASSERT_TRUE(await_device_closed());
        }
      }
    }
    EXPECT_FALSE(device_open()) << "the device outlives the bell";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio outlives the bell";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u) << "SDL's timer outlives the bell";
    EXPECT_EQ(open_descriptors(), descriptors_before) << "descriptors outlive the bell";
    EXPECT_EQ(output.bytes_written, "");
  }
}

// A bell without a device to play on lets SDL's audio go at once, rather than leave it
// watching for devices while the prompt waits; the terminal's bell sounds instead.
TEST_F(SdlBellSoundTest, ABellWithoutADeviceLeavesNoAudioRunning) {
  setenv("SDL_DISKAUDIOFILE", (::testing::TempDir() + "no-such-folder/bell.raw").c_str(), 1);
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_TIMER), 0u);
  CapturedOutput output;
  SdlBell bell(output, true);
  bell.ring();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio runs on without a device";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u) << "SDL's timer runs on without a device";
  bell.ring();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a second bell started SDL's audio again";
  EXPECT_EQ(output.bytes_written, "\a\a");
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
    CapturedOutput output;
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
