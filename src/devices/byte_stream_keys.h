#pragma once
// A byte stream as the keyboard: redirected standard input, one byte per key event, the
// character of that code, read in blocks. The front end hands in how its stream is read; a
// stream that also carries signals (Ctrl+C in the terminal) gives them between the blocks.
#include <array>
#include <cstddef>
#include <optional>

#include "base/key_source.h"

class ByteStream {
 public:
  enum class Ready { nothing, note, input };
  virtual ~ByteStream() = default;
  // A signal that reached the run as a key: the break key in `event`, or the end of the run.
  // Nothing when none waits.
  virtual std::optional<KeySource::Take> take_note(KeyEvent&) { return std::nullopt; }
  // Waits (or, without the wait flag, only looks) until input or a note is ready; input at its
  // end or failing counts as ready, the read tells which. A stream that cannot be watched is
  // always ready, and its read blocks.
  virtual Ready await(bool) { return Ready::input; }
  // Reads up to `size` bytes: the count read, 0 at the end, or the negated errno.
  virtual long read(unsigned char* bytes, std::size_t size) = 0;
};

class ByteStreamKeys : public KeySource {
 public:
  explicit ByteStreamKeys(ByteStream& stream) : stream_(stream) {}
  Take take(bool wait, KeyEvent& event) override;
  // The bytes of a file or pipe are not typed ahead: nothing is dropped.
  void discard_waiting() override {}
  int read_errno() const override { return read_errno_; }

 private:
  ByteStream& stream_;
  std::array<unsigned char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int read_errno_ = 0;
};
