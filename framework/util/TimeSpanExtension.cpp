/*
 * Turns a duration into clock text from its separate day, hour, minute and second parts. Three
 * forms test the total seconds first and return fixed zero text, while the timer and short forms
 * format negative parts as they come.
 */
#include "framework/util/TimeSpanExtension.h"

#include "runtime/StringFormat.h"

namespace {

bool NotPositive(const Runtime::TimeSpan& span) {
    return span.TotalSeconds() <= 0.0;
}

} // namespace

std::string TimeSpanExtension::ToHHMMSS(const Runtime::TimeSpan& span) {
    if (NotPositive(span)) {
        return "00:00:00";
    }
    // A span of 1 day, 1 hour gives 01:00:00, the same as 1 hour.
    return Runtime::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToHHMM(const Runtime::TimeSpan& span) {
    if (NotPositive(span)) {
        return "00:00";
    }
    return Runtime::Format("{0:D2}:{1:D2}", span.Hours(), span.Minutes());
}

std::string TimeSpanExtension::ToMMSS(const Runtime::TimeSpan& span) {
    if (NotPositive(span)) {
        return "00:00";
    }
    return Runtime::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToTimerString(const Runtime::TimeSpan& span) {
    // For 1 hour, 2 minutes, 3 seconds this gives 62:03, where ToMMSS gives 02:03.
    return Runtime::Format("{0:D2}:{1:D2}", span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToShortTimeString(const Runtime::TimeSpan& span) {
    // In 64 bits: days * 24 of the longest span does not fit 32 bits.
    const long long hours = static_cast<long long>(span.Days()) * 24 + span.Hours();
    return Runtime::Format("{0}:{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds());
}
