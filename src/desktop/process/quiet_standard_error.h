#pragma once
// Standard error to /dev/null for as long as a QuietStandardError lives. Window system and
// sound libraries tell standard error about every display or sound card they do not find;
// a missing one is no news to the user, who gets one line of ours instead.

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};
