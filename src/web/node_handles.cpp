#include "web/node_handles.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <utility>

namespace {

constexpr std::size_t output_limit = 64 * 1024;

// node names a failure (EPIPE...); the program knows errno values. The page learns each value
// once, then a read or a write returns the count of bytes moved or the negated errno.
EM_JS(void, name_errno, (const char* name, int value),
      { (Module.errnos = Module.errnos || {})[UTF8ToString(name)] = value; });

EM_JS(int, read_standard_input, (unsigned char* buffer, int size, int unknown), {
  try {
    return require('fs').readSync(0, HEAPU8, buffer, size, null);
  } catch (failure) {
    return -(Module.errnos[failure.code] || unknown);
  }
});

EM_JS(int, write_bytes, (int descriptor, const char* bytes, int size, int unknown), {
  try {
    return require('fs').writeSync(descriptor, HEAPU8, bytes, size);
  } catch (failure) {
    return -(Module.errnos[failure.code] || unknown);
  }
});

void name_errnos() {
  static bool named = false;
  if (named) return;
  named = true;
  const std::pair<const char*, int> errnos[] = {
      {"EAGAIN", EAGAIN}, {"EINTR", EINTR},   {"EPIPE", EPIPE},   {"ENOSPC", ENOSPC},
      {"EFBIG", EFBIG},   {"EDQUOT", EDQUOT}, {"EACCES", EACCES}, {"EPERM", EPERM},
      {"ENXIO", ENXIO},   {"ENODEV", ENODEV}, {"EISDIR", EISDIR}, {"EBADF", EBADF},
  };
  for (const auto& [name, value] : errnos) name_errno(name, value);
}

}  // namespace

KeySource::Take NodeStandardInput::take(bool, KeyEvent& event) {
  name_errnos();
  for (;;) {
    if (next_ < end_) {
      event = KeyEvent::character(buffer_[next_++]);
      return Take::event;
    }
    if (at_end_) return Take::end_of_input;
    // A read blocks until input comes, as a terminal-less run may.
    const int n = read_standard_input(buffer_.data(), static_cast<int>(buffer_.size()), EIO);
    if (n > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(n);
    } else if (n == 0) {
      at_end_ = true;
    } else if (-n != EINTR && -n != EAGAIN) {
      read_errno_ = -n;
      return Take::read_error;
    }
  }
}

int NodeStandardOutput::write(std::string_view bytes) {
  buffer_.append(bytes);
  return buffer_.size() >= output_limit ? flush() : 0;
}

int NodeStandardOutput::flush() {
  name_errnos();
  std::size_t done = 0;
  int failure = 0;
  while (done < buffer_.size()) {
    const int n = write_bytes(descriptor_, buffer_.data() + done,
                              static_cast<int>(buffer_.size() - done), EIO);
    if (n == -EINTR || n == -EAGAIN) continue;
    if (n <= 0) {
      failure = n < 0 ? -n : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();  // what could not be written is lost, as on a failing device
  return failure;
}
