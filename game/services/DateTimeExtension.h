#pragma once
// DateTimeExtension: date-times and Unix seconds. ToUnixTimestamp gives the whole seconds since
// 1970-01-01 00:00:00 UTC, the fraction cut toward zero; FromUnixTimestamp gives the epoch plus the seconds (as a UTC
// time; seconds beyond the date-time range fail with Runtime::ArgumentOutOfRangeError "seconds").
//
// Thread: any.

#include "runtime/DateTime.h"

#include <cstdint>

namespace Gx::HelperClasses::DateTimeExtension {

std::int64_t ToUnixTimestamp(const Runtime::DateTime& dateTime);
Runtime::DateTime FromUnixTimestamp(std::int64_t seconds);

} // namespace Gx::HelperClasses::DateTimeExtension
