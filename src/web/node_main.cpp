// The core under node: the headless run of the desktop program, with standard input and output
// redirected, so that both builds can be held to the same transcripts.
#include "devices/buffered_output.h"
#include "devices/headless_run.h"
#include "devices/null_devices.h"
#include "web/node_handles.h"

int main() {
  name_node_errnos();
  NodeStandardInput input;
  BufferedOutput output(node_write, 1);
  BufferedOutput error_output(node_write, 2);
  TranscriptBell bell;
  SignalFreeSystem system(false);  // both handles redirected; node keeps its signals
  return run_headless(input, output, error_output, bell, system);
}
