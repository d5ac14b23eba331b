/*
 * Turns a failed check into an AssertionException. The public checks return silently when they
 * hold; each failure goes through one local helper that picks the message and throws, so control
 * never comes back to the failing check.
 */
#include "framework/runtime/Assert.h"

#include "runtime/StringFormat.h"

namespace Assertions {

namespace {

// An empty message selects defaultText, so a caller cannot ask for a blank message.
[[noreturn]] void Fail(std::string_view message, std::string defaultText) {
    throw AssertionException(message.empty() ? std::move(defaultText) : std::string(message));
}

} // namespace

void Assert::IsTrue(bool condition, std::string_view message) {
    if (!condition) {
        Fail(message, "Assertion exception.\nExpected: 'true'\nBut was: 'false'");
    }
}

void Assert::AreEquals(std::int32_t actual, std::int32_t expected, std::string_view message) {
    if (actual != expected) {
        // The expected value fills {0} although it is the second parameter: AreEquals(3, 5) reads
        // Expected: '5', But was: '3'.
        Fail(message, Runtime::Format("Assertion exception.\nExpected: '{0}'\nBut was: '{1}'", expected, actual));
    }
}

void Assert::Throw(std::string_view message) {
    Fail(message, "Assertion exception was thrown explicitly.");
}

void Assert::FailIsNull(std::string_view message, const std::string& objectText) {
    Fail(message, Runtime::Format("Assertion exception.\nExpected: 'null'\nBut was: '{0}'", objectText));
}

void Assert::FailIsNotNull(std::string_view message) {
    Fail(message, "Assertion exception.\nExpected: 'not null'\nBut was: 'null'");
}

} // namespace Assertions
