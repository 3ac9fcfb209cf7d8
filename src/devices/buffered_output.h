#pragma once
// Standard output (or standard error) through the front end's write call, buffered; write
// errors come back as errno values.
#include <cstddef>
#include <string>

#include "base/standard_output.h"

class BufferedOutput : public StandardOutput {
 public:
  // Writes up to `count` bytes to the descriptor: the count written, or the negated errno. It
  // may take less than it is given, as a pipe or a terminal may.
  using WriteCall = long (*)(int descriptor, const char* bytes, std::size_t count);
  explicit BufferedOutput(WriteCall write_call, int descriptor = 1)
      : write_call_(write_call), descriptor_(descriptor) {}

  int write(std::string_view bytes) override;
  int flush() override;

 private:
  WriteCall write_call_;
  int descriptor_;
  std::string buffer_;
};
