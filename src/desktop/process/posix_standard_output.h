#pragma once
// Standard output over file descriptor 1 (or standard error over 2), buffered; write errors
// come back as errno values.
#include <unistd.h>

#include <cstddef>
#include <string>

#include "base/standard_output.h"

class PosixStandardOutput : public StandardOutput {
 public:
  // The write(2) call; tests hand in one that takes part of what it is given, as a pipe or a
  // terminal may.
  using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);
  explicit PosixStandardOutput(WriteCall write_call = ::write) : write_call_(write_call) {}
  explicit PosixStandardOutput(int descriptor) : descriptor_(descriptor) {}

  int write(std::string_view bytes) override;
  int flush() override;

 private:
  WriteCall write_call_ = ::write;
  int descriptor_ = STDOUT_FILENO;
  std::string buffer_;
};
