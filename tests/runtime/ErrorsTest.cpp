/*
 * Checks the error classes: the kind and text each one reports, the argument or object name some
 * carry, and the base classes they can be caught as. The main test throws each table entry and
 * catches it through the common base, so the kind must come from the thrown object itself.
 * DescribeError then joins kind and text into one line. The last test covers errors held as
 * exception pointers, including foreign ones and a null one.
 */
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace Runtime {
namespace {

// One way of throwing and what must be seen afterwards; raise is expected to throw and not to
// return.
struct ErrorCase {
    std::function<void()> raise;
    std::string_view kind;
    std::string text;
};

TEST(ErrorsTest, EachKindKeepsTheThrowersTextAndNamesItsKind) {
    // The rows pair the default text of a kind with a text given by the thrower. The text is kept
    // as written: "bad {0}" stays unfilled even with a second argument, and an empty text stays
    // empty. An aggregate may hold no errors.
    const std::vector<ErrorCase> cases = {
        {[] { throw InvalidOperationError("Sequence contains no elements"); }, "InvalidOperationError",
         "Sequence contains no elements"},
        {[] { throw InvalidCastError("cast"); }, "InvalidCastError", "cast"},
        {[] { throw KeyNotFoundError("missing 'a'"); }, "KeyNotFoundError", "missing 'a'"},
        {[] { throw FormatError("Input string was not in a correct format."); }, "FormatError",
         "Input string was not in a correct format."},
        {[] { throw OverflowError("Value was either too large or too small for an Int32."); }, "OverflowError",
         "Value was either too large or too small for an Int32."},
        {[] { throw NotSupportedError("no"); }, "NotSupportedError", "no"},
        {[] { throw NotImplementedError(""); }, "NotImplementedError", ""},
        {[] { throw OperationCanceledError("The operation was canceled."); }, "OperationCanceledError",
         "The operation was canceled."},
        {[] { throw IoError("disk"); }, "IoError", "disk"},
        {[] { throw FileNotFoundError("a.txt"); }, "FileNotFoundError", "a.txt"},
        {[] { throw ArgumentError("bad {0}", "x"); }, "ArgumentError", "bad {0}"},
        {[] { throw ArgumentNullError("service"); }, "ArgumentNullError", "Value cannot be null."},
        {[] { throw ArgumentNullError("service", "No service given."); }, "ArgumentNullError", "No service given."},
        {[] { throw ArgumentOutOfRangeError("index"); }, "ArgumentOutOfRangeError",
         "Specified argument was out of the range of valid values."},
        {[] { throw ArgumentOutOfRangeError("index", "Index was out of range."); }, "ArgumentOutOfRangeError",
         "Index was out of range."},
        {[] { throw ObjectDisposedError("ServiceScope"); }, "ObjectDisposedError", "Cannot access a disposed object."},
        {[] { throw ObjectDisposedError("ServiceScope", "The scope was disposed."); }, "ObjectDisposedError",
         "The scope was disposed."},
        {[] { throw AggregateError({}); }, "AggregateError", "One or more errors occurred."},
        {[] { throw AggregateError({}, "Several failed."); }, "AggregateError", "Several failed."},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            // Reached only if raise returns; it ends the whole test, so later rows are not run.
            FAIL() << "nothing thrown for " << c.kind;
        } catch (const Error& e) {
            // The catch is by reference to Error, so the object keeps its real type and can still
            // name its own kind.
            EXPECT_EQ(e.KindName(), c.kind);
            EXPECT_EQ(std::string(e.what()), c.text);
            // For the empty NotImplementedError text the result is "NotImplementedError: ", with
            // the separator kept.
            EXPECT_EQ(DescribeError(e), std::string(c.kind) + ": " + c.text);
        }
    }
}

TEST(ErrorsTest, ArgumentErrorsCarryTheArgumentName) {
    EXPECT_EQ(ArgumentNullError("factory").ParamName(), "factory");
    EXPECT_EQ(ArgumentOutOfRangeError("lifetime").ParamName(), "lifetime");
    // An error built from a text alone reports an empty name, not the text.
    EXPECT_EQ(ArgumentError("text").ParamName(), "");
    EXPECT_EQ(ObjectDisposedError("ServiceContainer").ObjectName(), "ServiceContainer");

    // The family relations callers catch by.
    EXPECT_THROW(throw ArgumentNullError("x"), ArgumentError);
    // EXPECT_THROW passes when the thrown object can be caught as the named type, so a derived
    // kind satisfies it. Changing a base class would break callers that catch the wider kind.
    EXPECT_THROW(throw ObjectDisposedError("x"), InvalidOperationError);
    EXPECT_THROW(throw FileNotFoundError("x"), IoError);
}

TEST(ErrorsTest, AggregateKeepsItsErrorsInOrder) {
    // The second entry is a standard library error outside the Error family, so the list must hold
    // mixed types.
    std::vector<std::exception_ptr> inner = {std::make_exception_ptr(FormatError("first")),
                                             std::make_exception_ptr(std::runtime_error("second"))};
    AggregateError all(inner);
    // Stops the test on a wrong size, because the next lines index both elements.
    ASSERT_EQ(all.InnerErrors().size(), 2u);
    EXPECT_EQ(DescribeError(all.InnerErrors()[0]), "FormatError: first");
    // An error that is not an Error has no kind of its own to report, so it is described under the
    // general name std::exception with its text kept.
    EXPECT_EQ(DescribeError(all.InnerErrors()[1]), "std::exception: second");
    // A null pointer holds nothing to rethrow and must be answered with a fixed text.
    EXPECT_EQ(DescribeError(std::exception_ptr{}), "no error");
}

} // namespace
} // namespace Runtime
