#pragma once
// Sets the process's time zone (TZ) for the life of the object and restores the previous one afterwards, so
// tests that convert between local time and UTC are deterministic. Use POSIX zone strings such as
// "CET-1CEST,M3.5.0,M10.5.0/3": they need no zone database on the machine.
//
// Thread safety: main test thread only; nothing else may convert times while the zone changes.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace TestSupport {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        Set(zone);
    }
    ~ScopedTimeZone() {
        if (previous_) {
            Set(previous_->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Switches to another zone while the object lives.
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Central Europe: UTC+1, daylight time UTC+2 from the last Sunday of March 02:00 to the last Sunday of
// October 03:00.
inline constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// US Eastern: UTC-5, daylight time UTC-4 from the second Sunday of March to the first Sunday of November.
inline constexpr const char* UsEastern = "EST5EDT,M3.2.0,M11.1.0";

} // namespace TestSupport
