// Redirected standard input as the keyboard, through the real descriptor 0 and the signal notes.
#include "desktop/input/standard_input.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <thread>

#include "base/error_code.h"
#include "base/run_state.h"
#include "desktop/process/posix_system.h"
#include "desktop/process/signal_notes.h"
#include "entry/key_read.h"
#include "run_test.h"
#include "thread_wait.h"

namespace {

// Puts a file descriptor in place of standard input for as long as it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(int fd) : saved_(dup(STDIN_FILENO)) {
    dup2(fd, STDIN_FILENO);
    close(fd);
  }
  ~StandardInputFrom() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  int saved_;
};

struct Pipe {
  int read_end = -1, write_end = -1;
  Pipe() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    read_end = ends[0];
    write_end = ends[1];
  }
  void send(std::string_view bytes) const {
    EXPECT_EQ(write(write_end, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void close_writing() {
    close(write_end);
    write_end = -1;
  }
  ~Pipe() {
    if (write_end >= 0) close(write_end);
  }
};

class StandardInputTest : public RunTest {
 protected:
  // Drops notes that an earlier test may have left.
  void SetUp() override {
    RunTest::SetUp();
    while (take_signal_note()) {
    }
  }
  KeySource::Take take(bool wait) { return keys.take(wait, event); }
  StandardInput standard_input;
  ByteStreamKeys keys{standard_input};
  KeyEvent event{};
};

TEST_F(StandardInputTest, EachByteIsTheCharacterOfItsCodeThenTheInputEnds) {
  Pipe input;
  const StandardInputFrom redirected(input.read_end);
  input.send(std::string_view("15\r\x03\xff", 5));
  input.close_writing();
  for (const int code : {int{'1'}, int{'5'}, 13, 3, 255}) {
    ASSERT_EQ(take(true), KeySource::Take::event);
    EXPECT_EQ(event, KeyEvent::character(static_cast<std::uint8_t>(code)));
  }
  EXPECT_EQ(take(false), KeySource::Take::end_of_input);
  EXPECT_EQ(take(true), KeySource::Take::end_of_input);
}

TEST_F(StandardInputTest, LookingReturnsAByteOnlyWhenOneIsThere) {
  Pipe input;
  const StandardInputFrom redirected(input.read_end);
  EXPECT_EQ(take(false), KeySource::Take::none);
  input.send("7");
  ASSERT_EQ(take(false), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('7'));
  EXPECT_EQ(take(false), KeySource::Take::none);
}

TEST_F(StandardInputTest, DiscardingKeepsTheBytesOfTheInput) {
  Pipe input;
  const StandardInputFrom redirected(input.read_end);
  input.send("ab");
  ASSERT_EQ(take(true), KeySource::Take::event);
  keys.discard_waiting();
  ASSERT_EQ(take(true), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('b'));
}

TEST_F(StandardInputTest, SignalsWakeAWaitingRead) {
  Pipe input;
  const StandardInputFrom redirected(input.read_end);
  PosixSystem system;
  system.take_over_signals();
  system.take_over_break();
  input.send("x");
  // The signal comes first: Ctrl+C interrupts what was typed ahead.
  raise(SIGINT);
  ASSERT_EQ(take(true), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::break_key());
  ASSERT_EQ(take(true), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('x'));

  // A second thread's signal while the read blocks on an empty pipe.
  const pid_t self = getpid();
  const pid_t reader = gettid();
  bool blocked = false;
  std::thread later([self, reader, &blocked] {
    blocked = await_thread_asleep(reader);
    kill(self, SIGTERM);
  });
  EXPECT_EQ(take(true), KeySource::Take::quit);
  later.join();
  EXPECT_TRUE(blocked) << "the signal came before the read blocked";
  raise(SIGHUP);
  EXPECT_EQ(take(true), KeySource::Take::quit);
  system.restore_break();
  system.restore_signals();
}

// The source only says that the read failed and why; the key read ends the run with the
// errno's device error.
TEST_F(StandardInputTest, AReadErrorEndsTheRunWithItsDeviceError) {
  const StandardInputFrom redirected(open("/", O_RDONLY | O_DIRECTORY));  // read: EISDIR
  EXPECT_EQ(take(true), KeySource::Take::read_error);
  EXPECT_EQ(keys.read_errno(), EISDIR);
  devices().keyboard = &keys;
  const RunEnded ended = expect_run_end([&] { read_key(true); });
  EXPECT_EQ(ended.error_code, error::device_io_error);
  EXPECT_NE(test.output.bytes_written.find("Device I/O error"), std::string::npos);
}

}  // namespace
