#include "base/devices.h"

#include <string_view>

#include "base/standard_output.h"

namespace {

class DiscardingOutput : public StandardOutput {
 public:
  int write(std::string_view) override { return 0; }
  int flush() override { return 0; }
};

}  // namespace

StandardOutput* discarding_output() {
  static DiscardingOutput output;
  return &output;
}
