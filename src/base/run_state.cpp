/*
 * Holds the one run record and builds it in place; start_run_record must come before any use of
 * run().
 */
#include "base/run_state.h"

#include <memory>
#include <type_traits>

static_assert(std::is_trivially_destructible_v<Run>,
              "a new record is built over the last one without destroying it");

RunStorage run_storage;

void start_run_record(const Devices& run_devices) {
  std::construct_at(&run_storage.record, run_devices);
}
