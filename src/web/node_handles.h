#pragma once
// Standard input and output under node, read and written synchronously: the headless run as
// the desktop program makes it with redirected handles, one byte of input for each key.
#include <array>
#include <cstddef>
#include <string>

#include "base/key_source.h"
#include "base/standard_output.h"

class NodeStandardInput : public KeySource {
 public:
  Take take(bool wait, KeyEvent& event) override;
  // A file is no type-ahead: its bytes are kept.
  void discard_waiting() override {}
  int read_errno() const override { return read_errno_; }

 private:
  std::array<unsigned char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int read_errno_ = 0;
};

// Standard output, or standard error over descriptor 2.
class NodeStandardOutput : public StandardOutput {
 public:
  explicit NodeStandardOutput(int descriptor = 1) : descriptor_(descriptor) {}
  int write(std::string_view bytes) override;
  int flush() override;

 private:
  int descriptor_;
  std::string buffer_;
};
