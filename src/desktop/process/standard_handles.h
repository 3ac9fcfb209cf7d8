#pragma once
// The standard handles as the process found them, kept apart from every file it opens later.

// A handle 0, 1 or 2 that is closed would be taken by the next file the process opens (the
// signal pipe, a library's file), and standard input or output would silently become that
// file. Each closed one is held by /dev/null opened the other way round, so that it still
// fails as a closed handle does: reading handle 0, or writing handle 1 or 2, gives EBADF.
void hold_closed_standard_handles();
