#pragma once
// The write call of standard output and standard error: write(2) on the descriptor.
#include <cstddef>

// Writes up to `count` bytes: the count written, or the negated errno.
long posix_write(int descriptor, const char* bytes, std::size_t count);
