// Invariant-culture text of DateTime: the standard one-letter formats, custom patterns and parsing.

#include "runtime/DateTime.h"

#include "runtime/Errors.h"
#include "runtime/InvariantText.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

namespace Runtime {
namespace {

// Turns DateTime values into invariant-culture text and back. When formatting, a one-letter format
// is first looked up as a standard pattern, and that pattern or the caller's custom one is walked
// from left to right, appending to a single output string. Parsing moves one cursor forward
// through the trimmed text: date, then optional time, then optional zone, with range checks and
// the conversion to ticks only after the syntax has matched. Parse failures travel upward as
// false, and only the public Parse turns them into an exception, while a bad format string throws
// directly from the formatter.
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed by the numeric value of DayOfWeek, so Sunday must stay first.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr const char* BadFormat = "Input string was not in a correct format.";

// Pads with leading zeros up to minDigits but never cuts: 7 with 2 gives "07", 2024 with 2 gives
// "2024".
void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
    fmt::format_to(std::back_inserter(out), "{:0{}}", value, minDigits);
}

// Writes the offset for z, zz, zzz and K. For -3 h 30 min the lengths 1, 2 and 3 give "-3", "-03"
// and "-03:30"; lengths above 3 look like 3.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int tokenLength) {
    // The sign is written apart from the digits because an offset such as -00:30 has an hour part
    // of 0, which could not carry it. Zero gets '+'.
    out += offsetTicks < 0 ? '-' : '+';
    const std::int64_t minutes = std::llabs(offsetTicks) / TimeSpan::TicksPerMinute;
    if (tokenLength <= 1) {
        AppendDigits(out, minutes / 60, 1);
    } else {
        AppendDigits(out, minutes / 60, 2);
        if (tokenLength >= 3) {
            out += ':';
            AppendDigits(out, minutes % 60, 2);
        }
    }
}

// Length of the run of equal characters starting at pos, which must lie inside format. The run
// length selects the form of a specifier, as in d, dd, ddd and dddd.
int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

// Appends value to out as the pattern directs. Specifier letters consume their whole run, while
// characters without a meaning of their own are copied. It may throw after part of the text has
// been appended, so out is only usable when it returns normally.
void FormatCustom(std::string& out, const DateTime& value, std::string_view format) {
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    const int hour = value.Hour();
    // Ticks within the current second, 0 to 9,999,999, which is a seven-digit decimal fraction.
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        // Number of pattern characters this round consumes. Each case that takes more than one
        // must set it, since the loop advances by nothing else.
        int length = 1;
        switch (ch) {
        case 'g':
            length = RepeatCount(format, i);
            out += "A.D.";
            break;
        case 'h':
            length = RepeatCount(format, i);
            // The 12-hour clock has no zero: hours 0 and 12 both show as 12, and 13 shows as 1.
            AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, length > 1 ? 2 : 1);
            break;
        case 'H':
            length = RepeatCount(format, i);
            AppendDigits(out, hour, length > 1 ? 2 : 1);
            break;
        case 'm':
            length = RepeatCount(format, i);
            AppendDigits(out, value.Minute(), length > 1 ? 2 : 1);
            break;
        case 's':
            length = RepeatCount(format, i);
            AppendDigits(out, value.Second(), length > 1 ? 2 : 1);
            break;
        case 'f':
        case 'F': {
            length = RepeatCount(format, i);
            // A tick is the seventh decimal place, so there are no further digits to show.
            if (length > 7) {
                throw FormatError(BadFormat);
            }
            std::int64_t digits = fraction;
            // Cuts the fraction to the requested digits without rounding: 1,234,567 with "fff" is
            // divided four times and gives 123. Rounding up could carry into seconds that have
            // already been written.
            for (int k = length; k < 7; ++k) {
                digits /= 10;
            }
            if (ch == 'f') {
                AppendDigits(out, digits, length);
                break;
            }
            // "F" drops trailing zeros, and with them a decimal point that would be left alone.
            int shown = length;
            // With "FFF", a fraction of 0.05 s starts as 050 and ends as 5 with shown = 2, so the
            // padding still yields "05". A zero fraction brings shown to 0, and "ss.FFF" then
            // prints the seconds alone.
            while (shown > 0 && digits % 10 == 0) {
                digits /= 10;
                --shown;
            }
            if (shown > 0) {
                AppendDigits(out, digits, shown);
            } else if (!out.empty() && out.back() == '.') {
                out.pop_back();
            }
            break;
        }
        case 't':
            length = RepeatCount(format, i);
            out += length == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'd':
            length = RepeatCount(format, i);
            if (length <= 2) {
                AppendDigits(out, day, length);
            } else {
                const auto dayOfWeek = static_cast<std::size_t>(value.DayOfWeek());
                out += length == 3 ? DayAbbreviations[dayOfWeek] : DayNames[dayOfWeek];
            }
            break;
        case 'M':
            length = RepeatCount(format, i);
            if (length <= 2) {
                AppendDigits(out, month, length);
            } else {
                out += length == 3 ? MonthAbbreviations[static_cast<std::size_t>(month - 1)]
                                   : MonthNames[static_cast<std::size_t>(month - 1)];
            }
            break;
        case 'y':
            length = RepeatCount(format, i);
            if (length <= 2) {
                // One or two letters show the year within its century: 2005 gives "5" for y and
                // "05" for yy. Longer runs show the full year, padded to the run length.
                AppendDigits(out, year % 100, length);
            } else {
                AppendDigits(out, year, length);
            }
            break;
        case 'z':
            length = RepeatCount(format, i);
            AppendOffset(out, value.UtcOffset().Ticks(), length);
            break;
        case 'K':
            // Unspecified values write nothing here, so the text makes no statement about a zone.
            // K takes no run length; each K is handled by itself.
            if (value.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (value.Kind() == DateTimeKind::Local) {
                AppendOffset(out, value.UtcOffset().Ticks(), 3);
            }
            break;
        case ':':
        case '/':
            out += ch;
            break;
        case '\'':
        case '"': {
            std::size_t end = i + 1;
            while (end < format.size() && format[end] != ch) {
                // A backslash inside quotes makes the next character literal, which lets the quote
                // character itself appear in the text.
                if (format[end] == '\\' && end + 1 < format.size()) {
                    ++end;
                }
                out += format[end];
                ++end;
            }
            if (end >= format.size()) {
                throw FormatError(fmt::format("Cannot find a matching quote character for the character '{}'.", ch));
            }
            // Counts both quote characters along with everything between them.
            length = static_cast<int>(end - i + 1);
            break;
        }
        case '%':
            // "%x" is the one-letter custom pattern x.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                throw FormatError(BadFormat);
            }
            // The recursion sees exactly one character and "%%" has been rejected above, so it
            // goes no deeper than one level. This is how a lone specifier is reached through
            // ToString: "d" is the standard short date, "%d" the day number.
            FormatCustom(out, value, format.substr(i + 1, 1));
            length = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                throw FormatError(BadFormat);
            }
            out += format[i + 1];
            length = 2;
            break;
        default:
            out += ch;
            break;
        }
        i += static_cast<std::size_t>(length);
    }
}

// The invariant culture's pattern for a one-letter format, or empty when the letter is no standard format.
std::string_view StandardPattern(char letter) {
    // U shares F's pattern; its conversion to UTC happens in ToString, since a pattern can only
    // describe layout.
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // GMT has to be quoted, because a bare M would be read as the month.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

// A small cursor over the text being parsed.
struct Scanner {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Returns NUL at the end, which matches no character the parser asks for, so callers can peek
    // or accept without a separate end test.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Accept(char ch) {
        if (Peek() == ch) {
            ++pos;
            return true;
        }
        return false;
    }
    // minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Stops at maxDigits even if more digits follow; the next expected separator or the final
        // end check then rejects the surplus. Callers ask for at most four digits, so value cannot
        // overflow.
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count >= minDigits;
    }
};

// hh:mm[:ss[.fraction]]; fraction digits past the seventh round the ticks half to even.
bool ParseTime(Scanner& s, int& hour, int& minute, int& second, std::int64_t& fractionTicks) {
    if (!s.Number(1, 2, hour) || !s.Accept(':') || !s.Number(2, 2, minute)) {
        return false;
    }
    second = 0;
    fractionTicks = 0;
    if (!s.Accept(':')) {
        return true;
    }
    if (!s.Number(2, 2, second)) {
        return false;
    }
    if (!s.Accept('.')) {
        return true;
    }
    int digits = 0;
    // The two flags describe the digits after the seventh: above half a tick, or exactly half so
    // far. An eighth digit of 5 counts as exactly half until a later nonzero digit tips it over.
    bool beyondHalf = false;
    bool exactHalf = false;
    bool sawDigit = false;
    while (!s.AtEnd() && s.Peek() >= '0' && s.Peek() <= '9') {
        const int digit = s.Peek() - '0';
        if (digits < 7) {
            fractionTicks = fractionTicks * 10 + digit;
        } else if (digits == 7) {
            beyondHalf = digit > 5;
            exactHalf = digit == 5;
        } else if (digit != 0 && exactHalf) {
            exactHalf = false;
            beyondHalf = true;
        }
        ++digits;
        ++s.pos;
        sawDigit = true;
    }
    if (!sawDigit) {
        return false;
    }
    // Scales a short fraction up to ticks: ".25" is read as 25 and multiplied by ten five times,
    // giving 2,500,000.
    for (int k = digits; k < 7; ++k) {
        fractionTicks *= 10;
    }
    // Ties go to the even tick: ".00000005" stays 0, while ".00000015" becomes 2. Rounding
    // ".99999995" yields 10,000,000, a whole second, which carries correctly because the caller
    // adds the fraction to a tick count.
    if (beyondHalf || (exactHalf && fractionTicks % 2 == 1)) {
        ++fractionTicks;
    }
    return true;
}

// Z, +hh, +hhmm or +hh:mm (and the same with '-'); offsetTicks is local minus UTC.
bool ParseZone(Scanner& s, bool& hasZone, std::int64_t& offsetTicks) {
    hasZone = false;
    offsetTicks = 0;
    if (s.Accept('Z') || s.Accept('z')) {
        hasZone = true;
        return true;
    }
    const char sign = s.Peek();
    // A missing zone is a success with hasZone false. Any other leftover character is caught by
    // the caller's end check.
    if (sign != '+' && sign != '-') {
        return true;
    }
    ++s.pos;
    int hours = 0;
    int minutes = 0;
    if (!s.Number(2, 2, hours)) {
        return false;
    }
    if (s.Accept(':')) {
        if (!s.Number(2, 2, minutes)) {
            return false;
        }
    } else if (s.Peek() >= '0' && s.Peek() <= '9' && !s.Number(2, 2, minutes)) {
        return false;
    }
    if (hours > 14 || minutes > 59) {
        return false;
    }
    hasZone = true;
    // The sign applies to hours and minutes together: "-05:30" is -330 minutes, and "-00:30" keeps
    // its sign.
    offsetTicks = (hours * 60 + minutes) * TimeSpan::TicksPerMinute * (sign == '-' ? -1 : 1);
    return true;
}

// Writes result only on success and reports malformed or out-of-range text as false.
bool ParseDateTime(std::string_view text, DateTime& result) {
    Scanner s{Detail::TrimWhite(text)};
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
    bool hasTime = false;
    int first = 0;
    if (!s.Number(1, 4, first)) {
        return false;
    }
    // The cursor started at 0, so pos equals the number of digits read. It tells a four-digit year
    // from a month of one or two digits before the separator is tried.
    if (s.pos == 4 && s.Accept('-')) {
        // yyyy-MM-dd[(T| )time][zone]
        year = first;
        if (!s.Number(1, 2, month) || !s.Accept('-') || !s.Number(1, 2, day)) {
            return false;
        }
        if (s.Accept('T') || s.Accept(' ')) {
            if (!ParseTime(s, hour, minute, second, fractionTicks)) {
                return false;
            }
            hasTime = true;
        }
    } else if (s.pos <= 2 && s.Accept('/')) {
        // MM/dd/yyyy[ time[ AM| PM]][zone]
        month = first;
        if (!s.Number(1, 2, day) || !s.Accept('/') || !s.Number(4, 4, year)) {
            return false;
        }
        if (s.Accept(' ')) {
            if (!ParseTime(s, hour, minute, second, fractionTicks)) {
                return false;
            }
            hasTime = true;
            // Remembers the place before the space, since a space not followed by A or P must be
            // given back. It then stays unread and the end check rejects the text.
            const std::size_t mark = s.pos;
            if (s.Accept(' ') && (s.Accept('A') || s.Accept('P'))) {
                const bool pm = s.text[s.pos - 1] == 'P';
                if (!s.Accept('M') || hour < 1 || hour > 12) {
                    return false;
                }
                // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
                hour = hour % 12 + (pm ? 12 : 0);
            } else {
                s.pos = mark;
            }
        }
    } else {
        return false;
    }
    bool hasZone = false;
    std::int64_t offsetTicks = 0;
    // A zone is only looked for after a time; "2024-05-01Z" fails at the end check.
    if (hasTime && !ParseZone(s, hasZone, offsetTicks)) {
        return false;
    }
    if (!s.AtEnd()) {
        return false;
    }
    // The order matters: year and month are checked before DaysInMonth receives them. These tests
    // also keep the constructor below from throwing on a date or time that does not exist.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return false;
    }
    const std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fractionTicks;
    // Only the rounded fraction can push the value past the end, as in 9999-12-31
    // 23:59:59.99999995.
    if (ticks > DateTime::MaxTicks) {
        return false;
    }
    if (!hasZone) {
        result = DateTime(ticks);
        return true;
    }
    // The offset is local minus UTC, so 12:00+02:00 is 10:00 UTC. Near either end of the calendar
    // the shift can leave the valid range: 0001-01-01T00:00+01:00 is rejected.
    const std::int64_t utcTicks = ticks - offsetTicks;
    if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
        return false;
    }
    // Going through UTC lets the conversion choose the system zone's offset for that instant,
    // whatever offset the text was written with.
    result = DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
    return true;
}

} // namespace

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    if (format.empty()) {
        format = "G";
    }
    // A single character is always taken as a standard format, never as a custom pattern, so an
    // unknown letter throws instead of being copied.
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) {
            throw FormatError(BadFormat);
        }
        DateTime value = *this;
        // "R" shows a local value in UTC; "U" shows any non-UTC value in UTC.
        if (((format[0] == 'r' || format[0] == 'R') && Kind() == DateTimeKind::Local) || format[0] == 'U') {
            // The patterns hold GMT as fixed text for R and no zone for U, so the value itself has
            // to be shifted before formatting.
            value = ToUniversalTime();
        }
        FormatCustom(out, value, pattern);
        return out;
    }
    FormatCustom(out, *this, format);
    return out;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    if (ParseDateTime(text, result)) {
        return true;
    }
    // A failed parse leaves MinValue, never a half-read or earlier value.
    result = DateTime();
    return false;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!ParseDateTime(text, result)) {
        throw FormatError(fmt::format("String '{}' was not recognized as a valid DateTime.", text));
    }
    return result;
}

} // namespace Runtime
