#pragma once
// For tests whose second thread must act while the first is blocked in a wait.
#include <sys/types.h>

// Waits until the thread of this process sleeps (blocked in a wait, not merely preempted);
// false when it has not slept after a minute.
bool await_thread_asleep(pid_t thread);
