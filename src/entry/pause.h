#pragma once
// The pause: a prompt like line entry's, then one key taken without echo.
#include <string_view>

void pause_for_key(std::string_view prompt);
