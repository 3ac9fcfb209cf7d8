#pragma once
// Redirected standard input as the byte stream of the keyboard: read in blocks, watched
// together with the signal notes, so that Ctrl+C in the terminal (SIGINT) still arrives as the
// break key.
#include "devices/byte_stream_keys.h"

class StandardInput : public ByteStream {
 public:
  std::optional<KeySource::Take> take_note(KeyEvent& event) override;
  Ready await(bool wait) override;
  long read(unsigned char* bytes, std::size_t size) override;
};
