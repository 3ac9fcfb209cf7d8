#pragma once
// Standard output over file descriptor 1, buffered; write errors come back as errno values.
#include <string>

#include "base/standard_output.h"

class PosixStandardOutput : public StandardOutput {
 public:
  int write(std::string_view bytes) override;
  int flush() override;

 private:
  std::string buffer_;
};
