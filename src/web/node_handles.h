#pragma once
// Standard input and output under node, read and written synchronously: the headless run as
// the desktop program makes it with redirected handles.
#include <cstddef>

#include "devices/byte_stream_keys.h"

// Before the first read or write: node names a failure (EPIPE...), the program knows errno
// values, so the script learns each value once.
void name_node_errnos();

// Standard input; a read blocks until input comes, as a terminal-less run may.
class NodeStandardInput : public ByteStream {
 public:
  long read(unsigned char* bytes, std::size_t size) override;
};

// The write call of standard output and standard error.
long node_write(int descriptor, const char* bytes, std::size_t count);
