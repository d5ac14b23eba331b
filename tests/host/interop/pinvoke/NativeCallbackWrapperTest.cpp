/*
 * Plays the native side of a callback: a record holds a function and an integer pointer, and
 * calling the function with that pointer looks up the registered wrapper and runs its lambda.
 * GetCallback, ToCallback and ToIntPtr register a wrapper that a shared_ptr owns. A transient
 * wrapper loses its registration with its first delivery, while one made with
 * CallbackWrapperOptions::None keeps it until Dispose. Errors raised during a delivery go to the
 * fixture's log sink and do not reach the native caller.
 */
#include "host/interop/pinvoke/CallbackWrapper.h"
#include "host/interop/pinvoke/FunctionCallbackWrapper.h"
#include "host/interop/pinvoke/JsonCallbackWrapper.h"
#include "host/interop/pinvoke/NativeCallback.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "runtime/Errors.h"

#include "runtime/Reflection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NativeCallbackTest {

struct Reward {
    std::string id;
    int amount = 0;

    // Makes the fields known to reflection, which the JSON wrapper needs to fill a Reward from the
    // keys "id" and "amount".
    BRINDLE_FIELDS(Reward, BRINDLE_FIELD(id), BRINDLE_FIELD(amount))
};

} // namespace NativeCallbackTest

namespace {

using namespace Modules::Zellum::InteropServices::PInvoke;
using NativeCallbackTest::Reward;

class NativeCallbackWrapperTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine::CaptureLogSink> sink_ = std::make_shared<Engine::CaptureLogSink>();
    // Takes sink_, so it has to be declared after it; being destroyed first, it ends the capture
    // while the sink still exists.
    Engine::ScopedLogSink capture_{sink_};
};

// What native code does: call the record's function with the record's pointer.
template <class Record, class... Args> void Deliver(const Record& record, Args... value) {
    // The pack may be empty, so the same helper serves VoidCallback, whose function takes the
    // pointer alone.
    record.callback(record.ptr, value...);
}

TEST_F(NativeCallbackWrapperTest, TransientWrapperDeliversOnceThroughItsPointer) {
    std::vector<bool> results;
    // No options are given, and the default makes the wrapper transient.
    auto wrapper = std::make_shared<BooleanCallbackWrapper>([&results](bool value) { results.push_back(value); });
    EXPECT_TRUE(wrapper->IsTransient());
    const BooleanCallback record = wrapper->GetCallback();
    EXPECT_EQ(wrapper->GetCallback().ptr, record.ptr) << "the same pointer while registered";
    EXPECT_TRUE(wrapper->IsRegistered());

    Deliver(record, true);
    // The first delivery has already ended the registration, so this one finds no wrapper and is
    // dropped: results keeps its single true.
    Deliver(record, false);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(wrapper->IsRegistered());
    EXPECT_EQ(CallbackWrapper::FromIntPtr<BooleanCallbackWrapperBase>(record.ptr), nullptr);

    // Registered anew, under another pointer.
    const BooleanCallback again = wrapper->GetCallback();
    // A fresh pointer keeps a late delivery through the old record from using up the new
    // registration.
    EXPECT_NE(again.ptr, record.ptr);
    Deliver(again, false);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(NativeCallbackWrapperTest, LastingWrapperDeliversUntilDisposed) {
    std::vector<std::string> results;
    auto wrapper = std::make_shared<StringCallbackWrapper>(
        [&results](const std::string& text) { results.push_back(text); }, CallbackWrapperOptions::None);
    // The static form takes the shared_ptr and yields the same kind of record as GetCallback.
    const StringCallback record = StringCallbackWrapperBase::ToCallback(wrapper);
    Deliver(record, "one");
    // A null C string arrives as an empty std::string, the second expected entry, and does not end
    // the registration.
    Deliver(record, static_cast<const char*>(nullptr));
    Deliver(record, "three");
    EXPECT_TRUE(wrapper->IsRegistered());
    wrapper->Dispose();
    // Disposing twice is allowed. The delivery after it finds no registration, which is why
    // "after" is missing from the results.
    wrapper->Dispose();
    Deliver(record, "after");
    EXPECT_EQ(results, (std::vector<std::string>{"one", "", "three"}));
    EXPECT_FALSE(wrapper->IsRegistered());
}

TEST_F(NativeCallbackWrapperTest, TheTableKeepsAnUnreferencedWrapperUntilItsDelivery) {
    int calls = 0;
    // Observes the wrapper without owning it, so expiry shows when the last owner lets go.
    std::weak_ptr<Int32CallbackWrapper> watch;
    Int32Callback record;
    {
        auto wrapper = std::make_shared<Int32CallbackWrapper>([&calls](std::int32_t value) { calls += value; });
        watch = wrapper;
        record = wrapper->GetCallback();
    }
    // The test's only shared_ptr went out of scope with the block, so the registration must be
    // what keeps the wrapper alive.
    EXPECT_FALSE(watch.expired());
    Deliver(record, 7);
    EXPECT_EQ(calls, 7);
    EXPECT_TRUE(watch.expired()) << "a transient wrapper's delivery lets it go";
}

TEST_F(NativeCallbackWrapperTest, DeliveriesWithoutAWrapperOfTheirShapeDoNothing) {
    int calls = 0;
    auto wrapper = std::make_shared<VoidCallbackWrapper>([&calls] { ++calls; });
    const VoidCallback record = wrapper->GetCallback();

    // A zero pointer, a pointer of another shape's wrapper, a wrapper without a function.
    BooleanCallbackWrapperBase::Invoke(0, true);
    VoidCallbackWrapperBase::Invoke(0);
    // The pointer is registered, but for a Void wrapper. The Boolean entry function must neither
    // run it nor consume its single delivery.
    BooleanCallbackWrapperBase::Invoke(record.ptr, true);
    EXPECT_TRUE(wrapper->IsRegistered()) << "another shape's delivery leaves the registration alone";
    auto silent = std::make_shared<VoidCallbackWrapper>(nullptr);
    Deliver(silent->GetCallback());
    EXPECT_EQ(calls, 0);

    // The registration survived the mismatched call, so the one real delivery still gets through
    // and calls goes from 0 to 1.
    Deliver(record);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sink_->Entries().empty());
}

void StaticMethod(std::intptr_t ptr, std::int32_t value);
// Kept outside the test because a plain function cannot capture a local variable.
std::vector<std::pair<std::intptr_t, std::int32_t>> staticCalls;
void StaticMethod(std::intptr_t ptr, std::int32_t value) {
    staticCalls.emplace_back(ptr, value);
}

TEST_F(NativeCallbackWrapperTest, RecordForAStaticMethodHasNoWrapper) {
    // The list outlives a single run of the test, so entries of an earlier run in the same process
    // must go first.
    staticCalls.clear();
    const Int32Callback record = Int32Callback::ForStaticMethod(&StaticMethod);
    EXPECT_EQ(record.ptr, 0);
    // With no wrapper to look up, the function itself receives the zero pointer and the value,
    // recorded as {0, 5}.
    Deliver(record, 5);
    EXPECT_EQ(staticCalls, (std::vector<std::pair<std::intptr_t, std::int32_t>>{{0, 5}}));
    EXPECT_THROW(BooleanCallbackWrapperBase::ToCallback(nullptr), Runtime::ArgumentNullError);
    // Written as try and catch because EXPECT_THROW checks the error's type but gives no access to
    // its ParamName.
    try {
        Int32CallbackWrapperBase::ToCallback(nullptr);
        ADD_FAILURE() << "none converted to a record";
    } catch (const Runtime::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "wrapper");
    }
    // Registration needs the wrapper's owner.
    BooleanCallbackWrapper unowned(nullptr);
    EXPECT_THROW(unowned.ToIntPtr(), Runtime::InvalidOperationError);
}

// An error inside a callback, or a text a JSON wrapper cannot read, stops at the entry function: logged, and the
// native caller goes on.
TEST_F(NativeCallbackWrapperTest, ErrorsStopAtTheEntryFunction) {
    auto failing = std::make_shared<BooleanCallbackWrapper>(
        [](bool) { throw Runtime::InvalidOperationError("callback failed"); }, CallbackWrapperOptions::None);
    const BooleanCallback record = failing->GetCallback();
    EXPECT_NO_THROW(Deliver(record, true));
    // With the None option, a callback that throws does not cost the wrapper its registration.
    EXPECT_TRUE(failing->IsRegistered());

    std::vector<Reward> rewards;
    auto json = std::make_shared<JsonCallbackWrapper<Reward>>([&rewards](Reward reward) { rewards.push_back(reward); },
                                                              CallbackWrapperOptions::None);
    const StringCallback jsonRecord = json->GetCallback();
    Deliver(jsonRecord, R"({"id": "gem", "amount": 3})");
    Deliver(jsonRecord, "{not json");
    // Well-formed JSON, but id is a number where Reward has a string. Like the broken text before
    // it, this is logged and adds no reward.
    Deliver(jsonRecord, R"({"id": 4})");
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].id, "gem");
    EXPECT_EQ(rewards[0].amount, 3);

    const auto entries = sink_->Entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].type, Engine::LogType::Exception);
    EXPECT_EQ(entries[0].message, "InvalidOperationError: callback failed");
    EXPECT_EQ(entries[0].contextName, "BooleanCallbackWrapperBase.Invoke");
    // A JSON wrapper is delivered through a StringCallback record, so its errors carry the string
    // shape's entry function as context.
    EXPECT_EQ(entries[1].contextName, "StringCallbackWrapperBase.Invoke");
    EXPECT_EQ(entries[2].contextName, "StringCallbackWrapperBase.Invoke");

    // Without a callback the text is not read, so nothing fails.
    auto unread = std::make_shared<JsonCallbackWrapper<Reward>>(nullptr);
    Deliver(unread->GetCallback(), "{not json");
    EXPECT_EQ(sink_->Entries().size(), 3U);
}

} // namespace
