/*
 * Runs the Assert checks both ways and compares the exact text of the AssertionException, then
 * looks at the stack trace it carries. Each table entry wraps one call in a function, so the loop
 * can run it inside a try block and decide from the optional text whether the call had to throw.
 */
#include "framework/runtime/Assert.h"

#include "framework/runtime/ExceptionExtensions.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AssertCases {

// ToString supplies the word that IsNull prints for a pointer that is set: But was: 'widget'.
class Widget final : public Runtime::Object {
public:
    BRINDLE_OBJECT(Widget)
    std::string ToString() const override { return "widget"; }
};

} // namespace AssertCases

namespace {

using Assertions::Assert;
using Assertions::AssertionException;

struct Check {
    std::string name;
    std::function<void()> run;
    // The message of the AssertionException, or nullopt when the check passes.
    std::optional<std::string> failure;
};

// AreEquals takes the actual value first: AreEquals(2, 3) reports 3 as expected and 2 as found. A
// message given by the caller replaces the whole standard text. Another kind of exception is not
// caught here and fails the test.
TEST(AssertTest, ChecksPassOrThrowWithTheirTexts) {
    const auto widget = std::make_shared<AssertCases::Widget>();
    const std::shared_ptr<AssertCases::Widget> noWidget;
    // IsNull gets the address of this and prints the value behind it, 5, not the address.
    const int number = 5;
    const std::vector<Check> checks = {
        {"IsTrue true", [] { Assert::IsTrue(true, "x"); }, std::nullopt},
        {"IsTrue false", [] { Assert::IsTrue(false); }, "Assertion exception.\nExpected: 'true'\nBut was: 'false'"},
        {"IsTrue false with message", [] { Assert::IsTrue(false, "x"); }, "x"},
        {"IsNull null", [&] { Assert::IsNull(noWidget); }, std::nullopt},
        {"IsNull nullptr", [] { Assert::IsNull(nullptr); }, std::nullopt},
        {"IsNull set", [&] { Assert::IsNull(widget); }, "Assertion exception.\nExpected: 'null'\nBut was: 'widget'"},
        {"IsNull set number", [&] { Assert::IsNull(&number); }, "Assertion exception.\nExpected: 'null'\nBut was: '5'"},
        {"IsNull set with message", [&] { Assert::IsNull(widget, "gone"); }, "gone"},
        {"IsNotNull set", [&] { Assert::IsNotNull(widget.get()); }, std::nullopt},
        {"IsNotNull null", [&] { Assert::IsNotNull(noWidget); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"IsNotNull empty optional", [] { Assert::IsNotNull(std::optional<int>()); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"AreEquals equal", [] { Assert::AreEquals(3, 3); }, std::nullopt},
        {"AreEquals different", [] { Assert::AreEquals(2, 3); }, "Assertion exception.\nExpected: '3'\nBut was: '2'"},
        {"AreEquals different with message", [] { Assert::AreEquals(-1, 0, "count"); }, "count"},
        {"Throw", [] { Assert::Throw(); }, "Assertion exception was thrown explicitly."},
        {"Throw with message", [] { Assert::Throw("stop"); }, "stop"},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        try {
            check.run();
            // Reached only when the check did not throw, which is an error if a text was expected.
            EXPECT_FALSE(check.failure.has_value()) << "passed";
        } catch (const AssertionException& error) {
            // Must stop the test here, because the next line reads the optional and that is
            // undefined when it is empty.
            ASSERT_TRUE(check.failure.has_value()) << error.what();
            EXPECT_EQ(error.what(), *check.failure);
            EXPECT_EQ(error.KindName(), "AssertionException");
        }
    }
}

TEST(AssertTest, TheStackTraceIsWorkedOutOnceAndHasOneLinePerFrame) {
    try {
        Assert::Throw();
        FAIL() << "Throw returned";
    } catch (const AssertionException& error) {
        // Kept by reference, so the address comparison below tests the stored text and not a copy.
        const std::string& trace = error.StackTrace();
        EXPECT_FALSE(error.Frames().empty());
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), '\n');
        // Kept: the same text object on every request.
        EXPECT_EQ(&error.StackTrace(), &trace);
        EXPECT_EQ(ExceptionExtensions::GetStackTraceWithoutHiddenMethods(error), trace);
        // Frames of the Assertions namespace are left out of the text, so the trace does not show
        // the inside of Throw.
        EXPECT_EQ(trace.find("Assertions::"), std::string::npos);
    }
    // Errors that recorded no call stack give no text.
    EXPECT_EQ(ExceptionExtensions::GetStackTraceWithoutHiddenMethods(Runtime::InvalidOperationError("x")), "");
}

} // namespace
