#include "runtime/StringFormat.h"

#include "runtime/Errors.h"

namespace Runtime::FormatDetail {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Indices and alignments stop being read at this size: a longer number is a malformed item, never an overflow.
constexpr int Limit = 1'000'000;

[[noreturn]] void Fail() {
    throw FormatError(BadFormat);
}

// Characters as the reader sees them: one per code point, not per byte.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Copies text from `pos` to `out`, a doubled brace as one, up to the first single `stop` brace. Returns true with
// `pos` on that brace, or false at the end of the text; a single brace of the other kind is an error.
bool CopyUpToBrace(std::string_view format, std::size_t& pos, char stop, std::string& out) {
    while (pos < format.size()) {
        const char ch = format[pos];
        if (ch == '{' || ch == '}') {
            if (pos + 1 == format.size() || format[pos + 1] != ch) {
                if (ch == stop) {
                    return true;
                }
                Fail();
            }
            ++pos;
        }
        out += ch;
        ++pos;
    }
    return false;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Decimal digits at `pos` (at least one), read until the value reaches Limit. The item must go on after them.
int ReadNumber(std::string_view format, std::size_t& pos) {
    if (pos == format.size() || !IsDigit(format[pos])) {
        Fail();
    }
    int value = 0;
    do {
        value = value * 10 + (format[pos] - '0');
        if (++pos == format.size()) {
            Fail();
        }
    } while (IsDigit(format[pos]) && value < Limit);
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') {
        ++pos;
    }
}

} // namespace

std::string FormatComposite(std::string_view format, const Argument* arguments, std::size_t count) {
    std::string out;
    out.reserve(format.size() + count * 8);
    const std::size_t len = format.size();
    std::size_t pos = 0;
    while (CopyUpToBrace(format, pos, '{', out)) {
        ++pos; // the '{'
        const int index = ReadNumber(format, pos);
        if (static_cast<std::size_t>(index) >= count) {
            throw FormatError(BadIndex);
        }
        SkipSpaces(format, pos);
        bool leftJustify = false;
        int width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < len && format[pos] == '-') {
                leftJustify = true;
                ++pos;
            }
            width = ReadNumber(format, pos);
        }
        SkipSpaces(format, pos);
        std::string itemFormat;
        if (pos < len && format[pos] == ':') {
            ++pos;
            if (!CopyUpToBrace(format, pos, '}', itemFormat)) {
                Fail();
            }
        }
        if (pos == len || format[pos] != '}') {
            Fail();
        }
        ++pos;

        const std::size_t start = out.size();
        const Argument& argument = arguments[index];
        argument.append(out, argument.value, itemFormat);
        const std::size_t written = CodePoints(std::string_view(out).substr(start));
        if (static_cast<std::size_t>(width) > written) {
            const std::size_t pad = static_cast<std::size_t>(width) - written;
            if (leftJustify) {
                out.append(pad, ' ');
            } else {
                out.insert(start, pad, ' ');
            }
        }
    }
    return out;
}

} // namespace Runtime::FormatDetail
