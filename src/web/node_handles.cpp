#include "web/node_handles.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <utility>

namespace {

// A read or a write returns the count of bytes moved or the negated errno.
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

}  // namespace

void name_node_errnos() {
  const std::pair<const char*, int> errnos[] = {
      {"EAGAIN", EAGAIN}, {"EINTR", EINTR},   {"EPIPE", EPIPE},   {"ENOSPC", ENOSPC},
      {"EFBIG", EFBIG},   {"EDQUOT", EDQUOT}, {"EACCES", EACCES}, {"EPERM", EPERM},
      {"ENXIO", ENXIO},   {"ENODEV", ENODEV}, {"EISDIR", EISDIR}, {"EBADF", EBADF},
  };
  for (const auto& [name, value] : errnos) name_errno(name, value);
}

long NodeStandardInput::read(unsigned char* bytes, std::size_t size) {
  return read_standard_input(bytes, static_cast<int>(size), EIO);
}

long node_write(int descriptor, const char* bytes, std::size_t count) {
  // node may find a pipe full and say so; the write is tried again until the pipe takes it.
  for (;;) {
    const int n = write_bytes(descriptor, bytes, static_cast<int>(count), EIO);
    if (n != -EAGAIN) return n;
  }
}
