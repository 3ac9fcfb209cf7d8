#pragma once
// The run of a program whose standard input is redirected (the desktop program in a pipe, the
// core under node): its pages in memory only, one key event for each byte of the input. The
// front end hands in its stream, outputs, bell and system.
#include "base/bell.h"
#include "base/standard_output.h"
#include "base/system_services.h"
#include "devices/byte_stream_keys.h"

// The run's exit status.
int run_headless(ByteStream& input, StandardOutput& output, StandardOutput& error_output,
                 Bell& bell, SystemServices& system);
