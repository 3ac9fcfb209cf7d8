#pragma once
// For tests that must act while a thread of theirs, or a program they started, is blocked in a
// wait: what the scheduler says of it, read from /proc.
#include <sys/types.h>

#include <string>

// The state of a process or thread from its stat file (/proc/PID/stat, /proc/self/task/TID/
// stat): 'S' asleep in a wait, 'R' running, 'Z' ended and not yet waited for, and so on; '\0'
// when the file is gone.
char scheduler_state(const std::string& stat_path);

// What a process is blocked in, from /proc/PID/syscall: a wait for input on its descriptors
// (poll), a sleep for a span of time (nanosleep), another system call, or nothing (it runs, or
// it is gone).
enum class BlockedIn { nothing, poll, sleep, other };
BlockedIn blocked_in(pid_t process);

// Waits until the thread of this process sleeps (blocked in a wait, not merely preempted);
// false when it has not slept after a minute.
bool await_thread_asleep(pid_t thread);
