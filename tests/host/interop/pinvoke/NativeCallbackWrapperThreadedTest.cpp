#include "host/interop/androidjni/JavaFunctionCallbackWrapper.h"
#include "host/interop/pinvoke/FunctionCallbackWrapper.h"
#include "host/interop/pinvoke/NativeCallback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace PInvoke = Modules::Zellum::InteropServices::PInvoke;
namespace AndroidJni = Modules::Zellum::InteropServices::AndroidJni;

// A plug-in's thread reports a result through the record it was given; the callback runs on that thread.
TEST(NativeCallbackWrapperThreadedTest, DeliveryFromAPluginThread) {
    std::atomic<int> received{-1};
    std::thread::id ranOn;
    auto wrapper = std::make_shared<PInvoke::Int32CallbackWrapper>([&](std::int32_t value) {
        ranOn = std::this_thread::get_id();
        received = value;
    });
    const PInvoke::Int32Callback record = wrapper->GetCallback();
    wrapper.reset();
    std::thread plugin([record] { record.callback(record.ptr, 42); });
    const std::thread::id pluginId = plugin.get_id();
    plugin.join();
    EXPECT_EQ(received.load(), 42);
    EXPECT_EQ(ranOn, pluginId);

    std::atomic<bool> granted{false};
    auto proxy = std::make_shared<AndroidJni::BooleanCallbackWrapper>([&granted](bool value) { granted = value; });
    std::thread java([proxy] { proxy->CallFromJava("onComplete", {true}); });
    java.join();
    EXPECT_TRUE(granted.load());
}

// Several threads deliver through the same pointer of a transient wrapper at once: exactly one reaches the
// callback, and the wrapper can be registered again afterwards while others still deliver the old pointer.
TEST(NativeCallbackWrapperThreadedTest, TransientWrapperIsReleasedOnceUnderARace) {
    constexpr int Rounds = 200;
    constexpr int Threads = 4;
    for (int round = 0; round < Rounds; ++round) {
        std::atomic<int> calls{0};
        auto wrapper = std::make_shared<PInvoke::BooleanCallbackWrapper>([&calls](bool) { ++calls; });
        const PInvoke::BooleanCallback record = wrapper->GetCallback();
        std::atomic<bool> go{false};
        std::vector<std::thread> deliverers;
        for (int t = 0; t < Threads; ++t) {
            deliverers.emplace_back([&go, record] {
                while (!go.load()) {
                    std::this_thread::yield();
                }
                record.callback(record.ptr, true);
            });
        }
        go = true;
        // The owner asks for the pointer meanwhile: before the delivery it is the same registration, after it a
        // new one, which the old pointer never reaches.
        const std::intptr_t again = wrapper->ToIntPtr();
        for (auto& deliverer : deliverers) {
            deliverer.join();
        }
        ASSERT_EQ(calls.load(), 1) << round;
        if (again != record.ptr) {
            PInvoke::BooleanCallbackWrapperBase::Invoke(again, true);
            ASSERT_EQ(calls.load(), 2) << round;
        }
        wrapper->Dispose();
        EXPECT_FALSE(wrapper->IsRegistered());
    }
}

} // namespace
