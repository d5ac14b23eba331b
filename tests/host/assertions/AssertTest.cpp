// The host's assertions: each raises an AssertionException with its default message, naming what was expected
// and what was found, or with the caller's own message.

#include "host/assertions/Assert.h"
#include "host/assertions/AssertionException.h"
#include "runtime/Object.h"
#include "tests/host/lifecycle/RecordingHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace HostTests {
namespace {

// Each assertion is run through a helper that turns its outcome into text, so a passing and a
// failing one are checked in the same way.
TEST(AssertTest, AssertionsRaiseWithTheirDefaultMessages) {
    using Modules::Zellum::Assertions::Assert;
    using Modules::Zellum::Assertions::AssertionException;
    ASSERT_TRUE(Assert::kEnabled) << "development builds enable the assertions";
    // Only an AssertionException is turned into text. An exception of another type escapes and
    // fails the test.
    const auto message = [](const std::function<void()>& assertion) -> std::string {
        try {
            assertion();
        } catch (const AssertionException& error) {
            return error.what();
        }
        return "passed";
    };
    // The handler needs a list to write to, but nothing here makes it record.
    Lines unused;
    const auto object = std::make_shared<RecordingHandler>("x", unused);
    EXPECT_EQ(message([] { Assert::AreEquals(3, 3); }), "passed");
    // The actual value comes first and the expected one second, so (2, 3) reports 3 as expected
    // and 2 as found.
    EXPECT_EQ(message([] { Assert::AreEquals(2, 3); }), "Assertion exception.\nExpected: '3'\nBut was: '2'");
    EXPECT_EQ(message([] { Assert::IsTrue(false); }), "Assertion exception.\nExpected: 'true'\nBut was: 'false'");
    EXPECT_EQ(message([&] { Assert::IsNull(object); }),
              "Assertion exception.\nExpected: 'null'\nBut was: 'HostTests.RecordingHandler'");
    // The cast gives the null pointer a type for the call.
    EXPECT_EQ(message([] { Assert::IsNotNull(static_cast<const Runtime::Object*>(nullptr)); }),
              "Assertion exception.\nExpected: 'not null'\nBut was: 'null'");
    EXPECT_EQ(message([] { Assert::Throw(); }), "Assertion exception was thrown explicitly.");
    // The caller's message replaces the whole default text, its first line included.
    EXPECT_EQ(message([] { Assert::IsTrue(false, std::string("mine")); }), "mine");
}

} // namespace
} // namespace HostTests
