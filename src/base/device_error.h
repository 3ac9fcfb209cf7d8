#pragma once
// The numbered error that an errno of a failed read or write stands for.
#include "base/error_code.h"

ErrorCode device_error_for_errno(int errno_value);
