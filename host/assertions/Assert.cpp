/*
 * Each check tests the compile-time switch first, then its condition, and sends a failure to one
 * throwing helper along with a default text that is built only on failure.
 */
#include "host/assertions/Assert.h"

namespace Modules::Zellum::Assertions {
namespace {

// Only an absent message selects the fallback; a message that is present but empty is thrown as it
// is.
[[noreturn]] void Fail(const Assert::Message& message, const std::string& fallback) {
    throw AssertionException(message ? *message : fallback);
}

} // namespace

void Assert::IsTrue(bool condition, const Message& message) {
    if (kEnabled && !condition) {
        Fail(message, "Assertion exception.\nExpected: 'true'\nBut was: 'false'");
    }
}

void Assert::IsNull(const Runtime::Object* object, const Message& message) {
    if (kEnabled && object != nullptr) {
        Fail(message, "Assertion exception.\nExpected: 'null'\nBut was: '" + object->ToString() + "'");
    }
}

void Assert::IsNotNull(const Runtime::Object* object, const Message& message) {
    if (kEnabled && object == nullptr) {
        Fail(message, "Assertion exception.\nExpected: 'not null'\nBut was: 'null'");
    }
}

void Assert::AreEquals(int actual, int expected, const Message& message) {
    if (kEnabled && actual != expected) {
        // The text names the second argument first: AreEquals(3, 5) reports Expected '5', But was
        // '3'.
        Fail(message, "Assertion exception.\nExpected: '" + std::to_string(expected) + "'\nBut was: '" +
                          std::to_string(actual) + "'");
    }
}

void Assert::Throw(const Message& message) {
    if (kEnabled) {
        Fail(message, "Assertion exception was thrown explicitly.");
    }
}

} // namespace Modules::Zellum::Assertions
