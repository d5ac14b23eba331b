/*
 * Checks the text that Format builds from numbered items, and the errors it throws for items it
 * cannot read. The first test runs a table of calls and compares whole strings, covering widths,
 * number formats, escaped braces, empty values and user types. The second feeds malformed strings
 * with a single argument and compares the FormatError message, which separates bad syntax from an
 * index out of range.
 */
#include "runtime/StringFormat.h"

#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "runtime/Guid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Sample {

enum class Fruit { Apple, Pear };
// A free function beside its type: Format lives in another namespace and can reach it through the
// argument's own namespace.
inline std::string ToString(Fruit fruit) {
    return fruit == Fruit::Apple ? "Apple" : "Pear";
}

struct Point {
    int x = 0;
    int y = 0;
    // The other way for a type to supply its text, as a member; the same table row covers both.
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

} // namespace Sample

namespace Runtime {
namespace {

TEST(StringFormatTest, FillsItemsByIndexWithFormatsAndAlignment) {
    struct Case {
        // Each call has its own argument types, so it is wrapped in a callable with one common
        // signature and runs only in the loop.
        std::function<std::string()> format;
        std::string text;
    };
    // A width is a minimum: 42 in width 5 gets three spaces, on the left, or on the right when the
    // width is negative, while "longer" in width 2 stays whole. Width counts characters, not
    // bytes: the two-byte UTF-8 letter in width 3 gets two spaces. 2.25 with F1 gives 2.2, so the
    // tie is not rounded up.
    const Case cases[] = {
        {[] { return Format("text {0} and {1:F1}", 3, 2.25); }, "text 3 and 2.2"},
        {[] { return Format("{1}{0}{1}", "a", "b"); }, "bab"},
        {[] { return Format("[{0,5}]", 42); }, "[   42]"},
        {[] { return Format("[{0,-5}]", 42); }, "[42   ]"},
        {[] { return Format("[{0 , -5 :D3}]", 42); }, "[042  ]"},
        {[] { return Format("[{0,2}]", "longer"); }, "[longer]"},
        {[] { return Format("[{0,3}]", "\xC3\xA9"); }, "[  \xC3\xA9]"},
        {[] { return Format("{{0}} is {0}", 1); }, "{0} is 1"},
        {[] { return Format("}}{{"); }, "}{"},
        {[] { return Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3); }, "01:02:03"},
        {[] { return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", 255, 128, 0, 16); }, "#FF800010"},
        {[] { return Format("\\u{0:X4}", 0x41); }, "\\u0041"},
        {[] { return Format("{0:R} {0:G17} {0:F17}", 0.1); }, "0.1 0.10000000000000001 0.10000000000000001"},
        {[] { return Format("{0} {1}", 0.1f, 1e20); }, "0.1 1E+20"},
        {[] { return Format("{0} {1}", true, false); }, "True False"},
        {[] { return Format("{0}{1}", 'x', std::string("y")); }, "xy"},
        // Types without a formatted text ignore the item's format.
        {[] { return Format("{0:F2}|{1:X}", "text", true); }, "text|True"},
        {[] {
             return Format("{0} {1}", Sample::Fruit::Pear, Sample::Point{1, 2});
         },
         "Pear (1, 2)"},
        {[] { return Format("[{0}{1}{2}]", std::optional<int>(), std::shared_ptr<int>(), nullptr); }, "[]"},
        {[] { return Format("{0}", std::make_shared<int>(7)); }, "7"},
        {[] { return Format("{0:yyyy-MM-dd}", DateTime(2020, 1, 2)); }, "2020-01-02"},
        {[] { return Format("{0}", Guid::Empty); }, "00000000-0000-0000-0000-000000000000"},
        {[] { return Format("no items"); }, "no items"},
        {[] { return Format(""); }, ""},
        // Braces inside an item's format are escaped by doubling.
        {[] { return Format("{0:yyyy}}MM}", DateTime(2020, 1, 2)); }, "2020}01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format(), c.text);
    }
}

TEST(StringFormatTest, MalformedItemsAreFormatErrors) {
    const std::string badFormat = "Input string was not in a correct format.";
    const std::string badIndex =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    struct Case {
        const char* format;
        // Refers to one of the two strings above, which must outlive the table.
        const std::string& message;
    };
    // One argument is passed, so index 0 is the only valid one and {1} already fails with the
    // index message. Spaces may follow the index but not precede it, so "{ 0}" is bad syntax. A
    // huge index is reported as an index error, a huge width as a format error.
    const Case cases[] = {
        {"{", badFormat},       {"}", badFormat},     {"a } b", badFormat},    {"{0", badFormat},
        {"{0 ", badFormat},     {"{x}", badFormat},   {"{-1}", badFormat},     {"{ 0}", badFormat},
        {"{0,}", badFormat},    {"{0,-}", badFormat}, {"{0,x}", badFormat},    {"{0:F1", badFormat},
        {"{0:a{b}", badFormat}, {"{0}{", badFormat},  {"{0}}", badFormat},     {"{0,5 x}", badFormat},
        {"{1}", badIndex},      {"{2}", badIndex},    {"{1000000}", badIndex}, {"{0,10000000}", badFormat},
    };
    for (const Case& c : cases) {
        try {
            Format(c.format, 1);
            ADD_FAILURE() << c.format;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.format;
        }
    }
    // A number given a format it does not know.
    try {
        // The item itself is well formed; the refusal comes from formatting the number, hence a
        // different message.
        Format("{0:Z9}", 1.5);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Format specifier was invalid.");
    }
}

} // namespace
} // namespace Runtime
