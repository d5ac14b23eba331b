/*
 * Sends calls to callback proxies the way the Java side does, by method name and a list of values,
 * and checks what reaches the wrapped lambdas. CallFromJava finds the method, converts the
 * arguments and runs the callback; its result holds a value on success and is empty on failure.
 * Failures also land in the fixture's log sink, so an empty sink means that the calls went
 * through. Purchase is the type that the JSON wrapper builds from its text.
 */
#include "host/interop/androidjni/JavaCallbackWrapperBase.h"
#include "host/interop/androidjni/JavaFunctionCallbackWrapper.h"
#include "host/interop/androidjni/JsonCallbackWrapper.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaValue.h"
#include "runtime/Errors.h"

#include "runtime/Reflection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace JavaCallbackTest {

struct Purchase {
    std::string sku;
    bool restored = false;

    BRINDLE_FIELDS(Purchase, BRINDLE_FIELD(sku), BRINDLE_FIELD(restored))
};

} // namespace JavaCallbackTest

namespace {

using namespace Modules::Zellum::InteropServices::AndroidJni;
using JavaCallbackTest::Purchase;
using Platform::Java::JavaValue;

class JavaCallbackWrapperTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine::CaptureLogSink> sink_ = std::make_shared<Engine::CaptureLogSink>();
    // Must stay below sink_: members are initialised in declaration order, and this one takes
    // sink_. It is also destroyed first, so the sink outlives the capture.
    Engine::ScopedLogSink capture_{sink_};
};

TEST_F(JavaCallbackWrapperTest, EachShapeImplementsItsInterfaceAndPassesItsResult) {
    // One list shared by all five lambdas, so a single comparison checks values and call order. It
    // is declared before the wrappers because their lambdas refer to it.
    std::vector<std::string> calls;
    BooleanCallbackWrapper boolean([&calls](bool value) { calls.push_back(value ? "true" : "false"); });
    Int32CallbackWrapper number([&calls](std::int32_t value) { calls.push_back(std::to_string(value)); });
    StringCallbackWrapper text([&calls](const std::string& value) { calls.push_back("'" + value + "'"); });
    VoidCallbackWrapper done([&calls] { calls.emplace_back("done"); });
    JsonCallbackWrapper<Purchase> json(
        [&calls](const Purchase& purchase) { calls.push_back(purchase.sku + (purchase.restored ? "+" : "-")); });

    EXPECT_EQ(boolean.InterfaceName(), "org.zellum.foundation.callbacks.EngineBooleanCallback");
    EXPECT_EQ(number.InterfaceName(), "org.zellum.foundation.callbacks.EngineInt32Callback");
    EXPECT_EQ(text.InterfaceName(), "org.zellum.foundation.callbacks.EngineStringCallback");
    EXPECT_EQ(done.InterfaceName(), "org.zellum.foundation.callbacks.EngineVoidCallback");
    EXPECT_EQ(json.InterfaceName(), "org.zellum.foundation.callbacks.EngineJsonCallback");

    EXPECT_TRUE(boolean.CallFromJava("onComplete", {true}).has_value());
    number.CallFromJava("onComplete", {std::int32_t{-3}});
    text.CallFromJava("onComplete", {std::string("hi")});
    // A default-constructed JavaValue is accepted where a string is expected and reaches the
    // callback as an empty text, which gives the fourth entry.
    text.CallFromJava("onComplete", {JavaValue{}});
    done.CallFromJava("onComplete", {});
    // The text is parsed into a Purchase first; restored being true makes the entry "coins+"
    // instead of "coins-".
    json.CallFromJava("onComplete", {std::string(R"({"sku": "coins", "restored": true})")});
    EXPECT_EQ(calls, (std::vector<std::string>{"true", "-3", "'hi'", "''", "done", "coins+"}));
    // Covers the calls above whose results were not looked at, since a failed one would have left
    // an entry.
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(JavaCallbackWrapperTest, NamedInterfaceAndNoCallback) {
    bool called = false;
    BooleanCallbackWrapper named("com.example.ConsentCallback", [&called](bool) { called = true; });
    EXPECT_EQ(named.InterfaceName(), "com.example.ConsentCallback");
    // A direct call, without the lookup by method name that CallFromJava does.
    named.onComplete(true);
    EXPECT_TRUE(called);

    VoidCallbackWrapper silent;
    EXPECT_EQ(silent.InterfaceName(), "org.zellum.foundation.callbacks.EngineVoidCallback");
    EXPECT_TRUE(silent.CallFromJava("onComplete", {}).has_value());
    // Without a callback the JSON proxy does not read the text.
    JsonCallbackWrapper<Purchase> unread(nullptr);
    EXPECT_TRUE(unread.CallFromJava("onComplete", {std::string("{not json")}).has_value());
    EXPECT_TRUE(sink_->Entries().empty());
    // This error comes from construction, outside CallFromJava, so it reaches the caller instead
    // of the log.
    EXPECT_THROW(BooleanCallbackWrapper("", nullptr), Runtime::ArgumentError);
}

// Whatever fails inside a call from the Java side stops at the bridge's entry point: logged, and the call reports
// failure to the Java side.
TEST_F(JavaCallbackWrapperTest, ErrorsStopAtTheJavaEntryPoint) {
    BooleanCallbackWrapper failing([](bool) { throw Runtime::InvalidOperationError("callback failed"); });
    JsonCallbackWrapper<Purchase> json([](const Purchase&) {});
    Int32CallbackWrapper number([](std::int32_t) {});

    EXPECT_FALSE(failing.CallFromJava("onComplete", {true}).has_value());
    EXPECT_FALSE(json.CallFromJava("onComplete", {std::string("{not json")}).has_value());
    // The name and the number of arguments fit, but a bool is not converted to an Int32: this
    // gives the InvalidCastError entry below.
    EXPECT_FALSE(number.CallFromJava("onComplete", {true}).has_value());
    // The number of arguments takes part in the lookup, so onComplete with none counts as an
    // unknown method.
    EXPECT_FALSE(number.CallFromJava("onComplete", {}).has_value());
    EXPECT_FALSE(number.CallFromJava("onError", {std::int32_t{1}}).has_value());

    const auto entries = sink_->Entries();
    // One entry for each failed call, in call order. ASSERT ends the test here on a mismatch,
    // before the indexing below could run past the end.
    ASSERT_EQ(entries.size(), 5U);
    EXPECT_EQ(entries[0].message, "InvalidOperationError: callback failed");
    EXPECT_EQ(entries[0].contextName, "org.zellum.foundation.callbacks.EngineBooleanCallback.onComplete");
    EXPECT_EQ(entries[1].contextName, "org.zellum.foundation.callbacks.EngineJsonCallback.onComplete");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(entries[2].message.rfind("InvalidCastError: ", 0), 0U) << entries[2].message;
    EXPECT_EQ(entries[3].message, "NotSupportedError: No such proxy method: "
                                  "org.zellum.foundation.callbacks.EngineInt32Callback.onComplete(0 arguments)");
    EXPECT_EQ(entries[4].contextName, "org.zellum.foundation.callbacks.EngineInt32Callback.onError");
}

} // namespace
