#pragma once
// Redirected standard input as the keyboard: one byte per key event, the character of that
// code. Ctrl+C in the terminal (SIGINT) still arrives as the break key.
#include <array>
#include <cstddef>

#include "base/key_source.h"

class StdinKeySource : public KeySource {
 public:
  Take take(bool wait, KeyEvent& event) override;
  // The bytes of a file or pipe are not typed ahead: nothing is dropped.
  void discard_waiting() override {}
  int read_errno() const override { return read_errno_; }

 private:
  std::array<unsigned char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int read_errno_ = 0;
};
