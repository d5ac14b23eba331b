/*
 * Checks how a report made by Java code travels through a callback proxy to a C++ delegate. The
 * proxy's time decides the route: negative or NaN runs the delegate at once on the reporting
 * thread, zero queues it for the next frame on the main thread, and a positive time waits that
 * many unscaled seconds. Tests make the report on the plug-in's thread, then run frames and look
 * at the recorded values, threads and logged exceptions. The argument shapes, null values and the
 * helper object behind the proxies are covered too.
 */
#include "bridge/QxAndroidJavaCallback.h"

#include "BridgeFixture.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Platform::Java::JavaStringArray;
using Platform::Java::JavaValue;

class QxAndroidJavaCallbackTest : public BridgeTest {
protected:
    // A proxy of shape (int) that notes each value and the thread it ran on.
    std::shared_ptr<JavaProxyCallback> IntProxy(float time) {
        // The two vectors have no lock. That works because a test reads them after the plug-in's
        // work has finished, or after a frame that ran the delegate on the main thread.
        return QxAndroidJavaCallback::ProxyCallback(Runtime::Delegate<void(std::int32_t)>([this](std::int32_t value) {
                                                        values.push_back(value);
                                                        threads.push_back(std::this_thread::get_id());
                                                    }),
                                                    time);
    }
    // The plug-in reports `value` through `proxy` on its thread.
    void Report(const std::shared_ptr<JavaProxyCallback>& proxy, std::int32_t value) {
        // The lambda refers to this function's parameters, so OnPluginThread has to finish the
        // call before it returns.
        OnPluginThread([&] { proxy->CallFromJava("OnCallback", {value}); });
    }

    std::vector<std::string> Exceptions() const { return log->Messages(Engine::LogType::Exception); }

    std::vector<std::int32_t> values;
    std::vector<std::thread::id> threads;
};

TEST_F(QxAndroidJavaCallbackTest, ANegativeOrNaNTimeDeliversAtOnceOnThePluginThread) {
    // NaN gets its own pass because every ordered comparison with it is false: a test for "less
    // than zero" and one for "zero or more" would both miss it.
    for (const float time : {-1.0F, std::numeric_limits<float>::quiet_NaN()}) {
        values.clear();
        threads.clear();
        auto proxy = IntProxy(time);
        EXPECT_EQ(proxy->InterfaceName(), "com.tarnkit.QxActivity.ITarnkitCallback");
        Report(proxy, 5);
        // Before OnCallback returned, and on the plug-in's thread.
        ASSERT_EQ(values, std::vector<std::int32_t>{5}) << time;
        EXPECT_EQ(threads.at(0), pluginThread.Id());
    }
}

TEST_F(QxAndroidJavaCallbackTest, TimeZeroDeliversAtTheNextFrameOnTheMainThreadAlsoAtTimeScaleZero) {
    Engine::Time::SetTimeScale(0.0F);
    auto proxy = IntProxy(0.0F);
    Report(proxy, 1);
    Report(proxy, 2);
    // Both reports have arrived, but nothing may run before a frame does.
    EXPECT_TRUE(values.empty());
    Frame();
    // In the order of arrival, each once, on the main thread.
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
    Frame();
    // A second frame adds nothing, so a delivered report has left the queue.
    EXPECT_EQ(values.size(), 2U);
}

TEST_F(QxAndroidJavaCallbackTest, ADelayCountsUnscaledTime) {
    Engine::Time::SetTimeScale(0.0F);
    auto proxy = IntProxy(2.5F);
    Report(proxy, 9);
    // 24 frames of 0.1 s make 2.4 s, just short of the 2.5 s delay. The time scale is zero, so
    // scaled time has not moved at all.
    for (int i = 0; i < 24; ++i) {
        Frame(0.1);
    }
    EXPECT_TRUE(values.empty()) << "after 2.4 s";
    Frame(0.1);
    // The 25th frame reaches 2.5 s on paper, but 0.1 has no exact binary form and the sum can fall
    // slightly short. One more frame makes the check independent of that rounding, and the value
    // must still arrive just once.
    Frame(0.1);
    EXPECT_EQ(values, std::vector<std::int32_t>{9});
    EXPECT_EQ(threads.at(0), std::this_thread::get_id());
}

TEST_F(QxAndroidJavaCallbackTest, ShapesCarryTheirArgumentsNullsIncluded) {
    std::vector<std::string> seen;
    auto strings = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(std::int32_t, std::int32_t, QxJavaString)>(
            [&](std::int32_t a, std::int32_t b, const QxJavaString& text) {
                seen.push_back(std::to_string(a) + "," + std::to_string(b) + "," + text.value_or("null"));
            }),
        -1.0F);
    auto array = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(QxJavaStringArray)>([&](const QxJavaStringArray& items) {
            std::string line = "[";
            // Both the array and its items can be null. This report sends a real array, so value()
            // succeeds, and a null item is written as "null".
            for (const auto& item : items.value()) {
                line += item.value_or("null") + ";";
            }
            seen.push_back(line + "]");
        }),
        -1.0F);
    auto none =
        QxAndroidJavaCallback::ProxyCallback(Runtime::Delegate<void()>([&] { seen.emplace_back("()"); }), -1.0F);
    OnPluginThread([&] {
        strings->CallFromJava("OnCallback", {std::int32_t{1}, std::int32_t{2}, std::string("x")});
        // An empty JavaValue stands for Java's null and has to reach the delegate as an empty
        // optional, not as an empty string.
        strings->CallFromJava("OnCallback", {std::int32_t{3}, std::int32_t{4}, JavaValue()});
        array->CallFromJava("OnCallback", {JavaStringArray{std::string("a"), std::nullopt, std::string("c")}});
        none->CallFromJava("OnCallback", {});
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1,2,x", "3,4,null", "[a;null;c;]", "()"}));
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(QxAndroidJavaCallbackTest, ANullDelegateTakesReportsAndDoesNothing) {
    auto proxy = QxAndroidJavaCallback::ProxyCallback(Runtime::Delegate<void(bool)>(), 0.0F);
    // A proxy is made even for an empty delegate, so Java always has an object to call. The flag
    // tells that there is nothing behind it.
    EXPECT_FALSE(proxy->proxyCallback()->HasProxyCallback());
    // The report counts as accepted, and since the time is zero the frame below also has to pass
    // over the empty delegate without an error.
    OnPluginThread([&] { EXPECT_TRUE(proxy->CallFromJava("OnCallback", {true}).has_value()); });
    Frame();
    EXPECT_TRUE(Errors().empty());
}

// A report of another shape than the delegate's fails where it is delivered: on the plug-in's thread (logged at
// the Java entry point) or on the main thread (logged by the scheduler's guard). A call that fits no shape fails
// at once.
TEST_F(QxAndroidJavaCallbackTest, MismatchedReportsFailWhereTheyAreDelivered) {
    // The delayed mismatch throws while Frame() runs. With rethrowing off in this scope the guard
    // logs it, and the test can go on to count it.
    const Engine::Guard::ScopedRethrow logOnly(false);
    auto immediate = IntProxy(-1.0F);
    auto delayed = IntProxy(0.0F);
    OnPluginThread([&] {
        EXPECT_FALSE(immediate->CallFromJava("OnCallback", {true}).has_value());
        // A string is a known kind of report, so it is accepted and queued. It is compared with
        // the delegate's int when the frame delivers it, not before.
        EXPECT_TRUE(delayed->CallFromJava("OnCallback", {std::string("text")}).has_value());
        EXPECT_FALSE(immediate->CallFromJava("OnCallback", {1.5}).has_value());
        EXPECT_FALSE(immediate->CallFromJava("onComplete", {std::int32_t{1}}).has_value());
    });
    // Three of the four calls have failed by now: the boolean, the 1.5 and the unknown method
    // name. The queued string becomes the fourth entry after the frame.
    ASSERT_EQ(Exceptions().size(), 3U);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(Exceptions()[0].rfind("ArgumentError: A report's argument 1 of kind 'boolean'", 0), 0U)
        << Exceptions()[0];
    EXPECT_EQ(Exceptions()[1].rfind("NotSupportedError: No such proxy method:", 0), 0U) << Exceptions()[1];
    Frame();
    ASSERT_EQ(Exceptions().size(), 4U);
    EXPECT_EQ(Exceptions()[3].rfind("ArgumentError: A report's argument 1 of kind 'java.lang.String'", 0), 0U)
        << Exceptions()[3];
    EXPECT_TRUE(values.empty());
}

TEST_F(QxAndroidJavaCallbackTest, TheDummyObjectIsRemadeAndQueuedDeliveriesSurviveIt) {
    auto first = IntProxy(0.0F);
    Engine::GameObject* dummy = JavaProxyCallback::dummyObject();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->name(), "AndroidCallbacksDummy");
    auto second = IntProxy(0.0F);
    // Proxies share one dummy object: the second proxy finds the first one's object alive and
    // makes no other.
    EXPECT_EQ(JavaProxyCallback::dummyObject(), dummy);

    Report(first, 3);
    // Destroyed while a report is still queued, so the delivery below shows that the queue does
    // not depend on this object.
    Engine::Object::DestroyImmediate(dummy);
    EXPECT_EQ(JavaProxyCallback::dummyObject(), nullptr);
    auto third = IntProxy(0.0F);
    // Compared with null and not with the old pointer, because the new object may be given the
    // same address.
    EXPECT_NE(JavaProxyCallback::dummyObject(), nullptr);
    Frame();
    EXPECT_EQ(values, std::vector<std::int32_t>{3});
}

} // namespace
