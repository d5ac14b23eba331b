#include "runtime/StringFormat.h"

#include "runtime/Errors.h"

namespace Runtime::FormatDetail {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Indices and alignments stop being read at this size, as in the original.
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

} // namespace

std::string FormatComposite(std::string_view format, const Argument* arguments, std::size_t count) {
    std::string out;
    out.reserve(format.size() + count * 8);
    const std::size_t len = format.size();
    std::size_t pos = 0;
    while (true) {
        // Literal text up to the next format item.
        while (pos < len) {
            const char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}') {
                    ++pos;
                } else {
                    Fail();
                }
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) {
            break;
        }
        ++pos; // the '{'
        if (pos == len || format[pos] < '0' || format[pos] > '9') {
            Fail();
        }
        int index = 0;
        char ch = format[pos];
        do {
            index = index * 10 + (ch - '0');
            if (++pos == len) {
                Fail();
            }
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < Limit);
        if (static_cast<std::size_t>(index) >= count) {
            throw FormatError(BadIndex);
        }
        while (pos < len && (ch = format[pos]) == ' ') {
            ++pos;
        }
        bool leftJustify = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') {
                ++pos;
            }
            if (pos == len) {
                Fail();
            }
            ch = format[pos];
            if (ch == '-') {
                leftJustify = true;
                if (++pos == len) {
                    Fail();
                }
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') {
                Fail();
            }
            do {
                width = width * 10 + (ch - '0');
                if (++pos == len) {
                    Fail();
                }
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < Limit);
        }
        while (pos < len && (ch = format[pos]) == ' ') {
            ++pos;
        }
        std::string itemFormat;
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == len) {
                    Fail();
                }
                ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{') {
                        ++pos;
                    } else {
                        Fail();
                    }
                } else if (ch == '}') {
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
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
