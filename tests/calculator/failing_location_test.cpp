// The failing location of a report names the calculator's own call that failed: each call site
// of an operation that can fail has its address, the same in every run.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "base/error_code.h"
#include "base/run_state.h"
#include "calculator/calculator.h"
#include "frame/start_up.h"
#include "refusing_presenter.h"
#include "run_test.h"

namespace {

// Standard output that fails once, at the write that completes the given text, as a device
// that fills up right there would; the report after it is taken again.
class OutputFailingAt : public CapturedOutput {
 public:
  int write(std::string_view bytes) override {
    bytes_written.append(bytes);
    if (failed || fail_at.empty() || !bytes_written.ends_with(fail_at)) return 0;
    failed = true;
    return ENOSPC;
  }
  std::string fail_at;
  bool failed = false;
};

struct CallSite {
  std::string call;
  std::string typed;
  std::string fail_at;  // the text whose writing fails, or "" for output that never fails
  bool refuse_mode;
  ErrorCode error;
  std::string same_call_as;  // another row that fails at the same call site, or ""
};

// Each run fails at one call: its input ends, its entry cannot be taken, its mode is refused,
// or its output fails while that call writes. The table is shared with the web build's tests.
std::vector<CallSite> read_call_sites() {
  std::ifstream file(VEZ_SOURCE_DIR "/tests/support/call_sites.tsv");
  std::vector<CallSite> sites;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    if (fields.size() != 6) {
      ADD_FAILURE() << "call_sites.tsv: not six fields in: " << line;
      continue;
    }
    std::string typed = std::regex_replace(fields[1], std::regex(R"(\\r)"), "\r");
    sites.push_back({fields[0], typed, fields[2], fields[3] == "refused",
                     static_cast<ErrorCode>(std::stoi(fields[4])), fields[5]});
  }
  return sites;
}

class FailingLocationTest : public RunTest {
 protected:
  // The location the run's report names, or "" when the run did not end with the site's error.
  std::string location_of_run(const CallSite& site) {
    OutputFailingAt output;
    output.fail_at = site.fail_at;
    RefusingPresenter refusing;
    Devices run_devices = test.devices();
    run_devices.output = &output;
    if (site.refuse_mode) run_devices.presenter = &refusing;
    test.keyboard.queue.clear();
    test.keyboard.type(site.typed);
    EXPECT_EQ(run_program(run_devices, run_calculator), 0) << site.call;
    EXPECT_EQ(run_state().error_code, site.error) << site.call;
    static const std::regex report(" in module VEZ      at address ([0-9A-F]{4}:[0-9A-F]{4})\r\n$");
    std::smatch match;
    if (!std::regex_search(output.bytes_written, match, report)) {
      ADD_FAILURE() << site.call << ": no full report in\n" << output.bytes_written;
      return "";
    }
    return match[1].str();
  }
};

TEST_F(FailingLocationTest, EachCallSiteHasItsOwnLocationTheSameInEveryRun) {
  std::map<std::string, std::string> location_of_call;  // call site -> location
  std::map<std::string, std::string> call_at_location;  // location -> call site
  const std::vector<CallSite> call_sites = read_call_sites();
  ASSERT_GE(call_sites.size(), 10u);
  for (const CallSite& site : call_sites) {
    const std::string location = location_of_run(site);
    EXPECT_EQ(location_of_run(site), location) << site.call << ": the same in a second run";
    EXPECT_NE(location.substr(5), "0000") << site.call << ": found inside the calculator";
    const std::string call = site.same_call_as.empty() ? site.call : site.same_call_as;
    if (!site.same_call_as.empty()) {
      EXPECT_EQ(location, location_of_call[call]) << site.call << " and " << call;
    } else {
      location_of_call[call] = location;
      const auto [other, fresh] = call_at_location.emplace(location, call);
      EXPECT_TRUE(fresh) << site.call << " reports " << location << " as " << other->second
                         << " does";
    }
  }
}

}  // namespace
