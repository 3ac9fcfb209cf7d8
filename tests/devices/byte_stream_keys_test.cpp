// The byte-stream keyboard over a stream whose reads the test scripts: how the bytes come in
// blocks, interrupted reads, the end and a failing read, and signals between the bytes.
#include "devices/byte_stream_keys.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Each read hands out the next scripted result: a block of bytes, or a negated errno; after
// the script, the end of the input. Notes, when scripted, wait before the next read.
class ScriptedStream : public ByteStream {
 public:
  struct Read {
    std::string bytes;
    long failure = 0;
  };
  std::optional<KeySource::Take> take_note(KeyEvent& event) override {
    if (notes.empty()) return std::nullopt;
    const KeySource::Take note = notes.front();
    notes.pop_front();
    if (note == KeySource::Take::event) event = KeyEvent::break_key();
    return note;
  }
  long read(unsigned char* bytes, std::size_t size) override {
    ++reads;
    if (script.empty()) return 0;
    Read next = script.front();
    script.pop_front();
    if (next.failure != 0) return next.failure;
    EXPECT_LE(next.bytes.size(), size);
    std::memcpy(bytes, next.bytes.data(), next.bytes.size());
    return static_cast<long>(next.bytes.size());
  }
  std::deque<Read> script;
  std::deque<KeySource::Take> notes;
  int reads = 0;
};

// Every key the stream gives until it ends or fails, as text; the last take's result.
struct Taken {
  std::string characters;
  KeySource::Take last;
};
Taken take_all(ByteStreamKeys& keys) {
  Taken taken{};
  KeyEvent event{};
  for (;;) {
    taken.last = keys.take(true, event);
    if (taken.last != KeySource::Take::event) return taken;
    EXPECT_EQ(event.kind, KeyKind::character);
    taken.characters += static_cast<char>(event.code);
  }
}

TEST(ByteStreamKeysTest, EveryByteIsOneKeyHoweverTheReadsCome) {
  const std::string big(5000, 'x');  // more than one block of the keyboard's buffer
  const struct {
    const char* name;
    std::vector<ScriptedStream::Read> reads;
    std::string keys;
  } cases[] = {
      {"one read", {{"15\r"}}, "15\r"},
      {"a byte a read", {{"1"}, {"5"}, {"\r"}}, "15\r"},
      {"interrupted and busy reads are tried again",
       {{"1"}, {"", -EINTR}, {"", -EAGAIN}, {"5"}},
       "15"},
      {"two full blocks and a rest", {{big.substr(0, 4096)}, {big.substr(4096)}}, big},
      {"every code of a byte",
       {{std::string("\x00\x1b\x7f\xff", 4)}},
       std::string("\x00\x1b\x7f\xff", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedStream stream;
    stream.script.assign(c.reads.begin(), c.reads.end());
    ByteStreamKeys keys(stream);
    const Taken taken = take_all(keys);
    EXPECT_TRUE(taken.characters == c.keys) << taken.characters.size() << " keys";
    EXPECT_EQ(taken.last, KeySource::Take::end_of_input);
  }
}

TEST(ByteStreamKeysTest, TheEndStaysTheEndWithoutReadingAgain) {
  ScriptedStream stream;
  stream.script = {{"a"}};
  ByteStreamKeys keys(stream);
  EXPECT_EQ(take_all(keys).last, KeySource::Take::end_of_input);
  const int reads = stream.reads;
  KeyEvent event{};
  EXPECT_EQ(keys.take(false, event), KeySource::Take::end_of_input);
  EXPECT_EQ(keys.take(true, event), KeySource::Take::end_of_input);
  EXPECT_EQ(stream.reads, reads);
}

TEST(ByteStreamKeysTest, AFailingReadGivesItsErrnoAfterTheBytesBeforeIt) {
  ScriptedStream stream;
  stream.script = {{"12"}, {"", -EISDIR}};
  ByteStreamKeys keys(stream);
  const Taken taken = take_all(keys);
  EXPECT_EQ(taken.characters, "12");
  EXPECT_EQ(taken.last, KeySource::Take::read_error);
  EXPECT_EQ(keys.read_errno(), EISDIR);
}

TEST(ByteStreamKeysTest, ASignalComesBeforeTheBytesAlreadyRead) {
  ScriptedStream stream;
  stream.script = {{"ab"}};
  ByteStreamKeys keys(stream);
  KeyEvent event{};
  ASSERT_EQ(keys.take(true, event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('a'));
  stream.notes = {KeySource::Take::event, KeySource::Take::quit};
  ASSERT_EQ(keys.take(true, event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::break_key());
  EXPECT_EQ(keys.take(true, event), KeySource::Take::quit);
  // Discarding keeps what a file still holds: it is no type-ahead.
  keys.discard_waiting();
  ASSERT_EQ(keys.take(true, event), KeySource::Take::event);
  EXPECT_EQ(event, KeyEvent::character('b'));
}

}  // namespace
