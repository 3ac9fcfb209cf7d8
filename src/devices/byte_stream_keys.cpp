/*
 * Hands out one byte per call from a block, looking for a note before each, and reads again only
 * when next_ has reached end_.
 */
#include "devices/byte_stream_keys.h"

#include <cerrno>

KeySource::Take ByteStreamKeys::take(bool wait, KeyEvent& event) {
  for (;;) {
    if (const auto from_note = stream_.take_note(event)) return *from_note;
    if (next_ < end_) {
      event = KeyEvent::character(buffer_[next_++]);
      return Take::event;
    }
    if (at_end_) return Take::end_of_input;
    const ByteStream::Ready ready = stream_.await(wait);
    if (ready == ByteStream::Ready::nothing) return Take::none;
    if (ready == ByteStream::Ready::note) continue;
    const long n = stream_.read(buffer_.data(), buffer_.size());
    if (n > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(n);
    } else if (n == 0) {
      // Only noted here: the next round still takes a waiting note before it reports the end.
      at_end_ = true;
    } else if (-n != EINTR && -n != EAGAIN) {
      read_errno_ = static_cast<int>(-n);
      return Take::read_error;
    }
  }
}
