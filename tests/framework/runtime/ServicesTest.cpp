// The service locator: each typed getter reads its own contract and keeps the first answer that is not none.

#include "framework/runtime/Services.h"
#include "tests/framework/runtime/ContractFakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ServicesTests {
namespace {

using Foundation::Ioc::ServiceBindingOptions;
using Foundation::Ioc::ServiceDescriptor;
using Modules::General::Services;

// Wraps a ready object in a descriptor with exactly one contract, whatever else its class
// implements. Whether the object fits the contract is not checked here, and one test below depends
// on that.
template <class T>
ServiceDescriptor<T> InstanceDescriptor(const std::shared_ptr<T>& instance, const Runtime::TypeInfo& contract) {
    return ServiceDescriptor<T>(instance, {{&contract, ServiceBindingOptions::None}});
}

// Pairs a getter with the contract it is expected to read. The answer is widened to Object so that
// getters with different return types fit one table and can be compared with one expected pointer.
struct Getter {
    std::string name;
    const Runtime::TypeInfo* contract;
    std::function<std::shared_ptr<Runtime::Object>()> get;
};

// Both tests that loop over the getters take their rows from here. A getter without a row is not
// covered by them, and a row whose contract and getter do not match makes the second test fail.
std::vector<Getter> AllGetters() {
    return {
        {"AdvertisingManager", &Runtime::TypeOf<IAdvertisingManager>(), [] { return Services::AdvertisingManager(); }},
        {"SoundManager", &Runtime::TypeOf<ISoundManager>(), [] { return Services::SoundManager(); }},
        {"AbTestService", &Runtime::TypeOf<IAbTestService>(), [] { return Services::AbTestService(); }},
        {"AdvertisingManagerSettings", &Runtime::TypeOf<IAdvertisingManagerSettings>(),
         [] { return Services::AdvertisingManagerSettings(); }},
        {"StatisticsManager", &Runtime::TypeOf<IStatisticsManager>(), [] { return Services::StatisticsManager(); }},
        {"AnalyticsManager", &Runtime::TypeOf<IAnalyticsManager>(), [] { return Services::AnalyticsManager(); }},
        {"AnalyticsManagerSettings", &Runtime::TypeOf<IAnalyticsManagerSettings>(),
         [] { return Services::AnalyticsManagerSettings(); }},
        {"PrivacyManager", &Runtime::TypeOf<IPrivacyManager>(), [] { return Services::PrivacyManager(); }},
        {"SystemPopupService", &Runtime::TypeOf<ISystemPopupService>(), [] { return Services::SystemPopupService(); }},
        {"EventsSamplingService", &Runtime::TypeOf<IEventsSamplingService>(),
         [] { return Services::EventsSamplingService(); }},
    };
}

// Resets on both sides because the container and the getters' kept answers are static and would
// carry over from test to test.
class ServicesLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { Services::ResetForTests(); }
    void TearDown() override { Services::ResetForTests(); }
};

TEST_F(ServicesLocatorTest, AnEmptyLocatorAnswersNoneForEveryGetter) {
    for (const Getter& getter : AllGetters()) {
        EXPECT_EQ(getter.get(), nullptr) << getter.name;
    }
}

// One object bound to one contract at a time: only that contract's getter finds it, so no getter reads
// another's contract or cache.
TEST_F(ServicesLocatorTest, EachGetterAnswersItsOwnContractOnly) {
    const std::vector<Getter> getters = AllGetters();
    for (const Getter& registered : getters) {
        SCOPED_TRACE(registered.name);
        // Needed in each round: the getter of the round before has kept its answer and would go on
        // giving it, although a different contract is registered now.
        Services::ResetForTests();
        std::shared_ptr<Runtime::Object> service;
        // Compares the type infos themselves, not their addresses. Both branches leave their
        // object in `service`, so the loop below need not know which fake was used.
        if (*registered.contract == Runtime::TypeOf<IAnalyticsManager>()) {
            auto fake = std::make_shared<AnalyticsManagerFake>();
            Services::Container()->AddService(InstanceDescriptor(fake, *registered.contract));
            service = fake;
        } else {
            auto fake = std::make_shared<EveryContract>();
            Services::Container()->AddService(InstanceDescriptor(fake, *registered.contract));
            service = fake;
        }
        // With ten rows this makes 100 lookups over the test, of which the ten where both
        // contracts agree must give the object and the other 90 none.
        for (const Getter& getter : getters) {
            EXPECT_EQ(getter.get(), getter.contract == registered.contract ? service : nullptr) << getter.name;
        }
    }
}

TEST_F(ServicesLocatorTest, AGetterAsksAgainUntilTheServiceIsRegistered) {
    EXPECT_EQ(Services::SystemPopupService(), nullptr);
    // The second empty answer matters: had the first "none" been kept, the lookup after the
    // registration would still give none.
    EXPECT_EQ(Services::SystemPopupService(), nullptr);

    auto popups = std::make_shared<EveryContract>();
    Services::Container()->AddService(InstanceDescriptor(popups, Runtime::TypeOf<ISystemPopupService>()));

    EXPECT_EQ(Services::SystemPopupService(), popups);
}

TEST_F(ServicesLocatorTest, AGetterKeepsItsFirstAnswerWhenTheContainerLaterAnswersDifferently) {
    const auto first = std::make_shared<EveryContract>();
    // Kept in a variable because the same descriptor is needed again to remove the service.
    const auto firstDescriptor = InstanceDescriptor(first, Runtime::TypeOf<IEventsSamplingService>());
    const auto container = Services::Container();
    container->AddService(firstDescriptor);
    // This lookup is what fills the getter's kept answer; without it the last line would find
    // `second`.
    ASSERT_EQ(Services::EventsSamplingService(), first);

    ASSERT_TRUE(container->RemoveService(firstDescriptor));
    const auto second = std::make_shared<EveryContract>();
    container->AddService(InstanceDescriptor(second, Runtime::TypeOf<IEventsSamplingService>()));

    // The uncached lookup proves that the container has really changed over, so the old answer on
    // the next line can come from nowhere but the getter.
    EXPECT_EQ(Services::GetService<IEventsSamplingService>(), second);
    EXPECT_EQ(Services::EventsSamplingService(), first);
}

TEST_F(ServicesLocatorTest, GetServiceIsNotCachedAndGivesNoneForAnObjectOfAnotherClass) {
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    // A ready instance registered under a contract it does not implement: the container answers it, the typed
    // lookup refuses it.
    auto other = std::make_shared<AnalyticsManagerFake>();
    Services::Container()->AddService(InstanceDescriptor(other, Runtime::TypeOf<ISystemPopupService>()));
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    // The typed getter refuses the object as well, so a wrongly registered instance reads the same
    // as a missing one.
    EXPECT_EQ(Services::SystemPopupService(), nullptr);
}

TEST_F(ServicesLocatorTest, CreateServiceSingletonRegistersTheInstanceUnderTheServiceType) {
    const auto settings = std::make_shared<EveryContract>();
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, EveryContract>(settings);

    EXPECT_EQ(Services::AnalyticsManagerSettings(), settings);
    // Bound to the one contract only, and registered as its own type, so a second registration of the type is
    // refused.
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    // The contract is a new one, but the class EveryContract is already registered, and that is
    // enough to be refused. The extra parentheses keep the comma between the template arguments
    // from splitting the macro's argument.
    EXPECT_THROW((Services::CreateServiceSingleton<IAbTestService, EveryContract>(std::make_shared<EveryContract>())),
                 Runtime::InvalidOperationError);
}

TEST_F(ServicesLocatorTest, TheCastFormRegistersOnlyAnInstanceOfTheServiceType) {
    const auto container = Services::Container();
    // The checks compare with this count instead of fixed numbers, so they hold whatever the
    // container starts with.
    const int before = container->Count();
    // The variable has the contract's type while the object is a SamplingFake. The mismatch with
    // the EveryContract asked for below shows up at run time, not when compiling.
    const std::shared_ptr<IEventsSamplingService> other = std::make_shared<SamplingFake>();

    EXPECT_FALSE((Services::CreateService<IEventsSamplingService, EveryContract>(other)).has_value());
    // With an instance of the wrong class this form does nothing: no exception, no registration. A
    // caller learns of it by looking the service up, whereas CreateService answers with an empty
    // optional.
    Services::CreateServiceSingleton<IEventsSamplingService, EveryContract>(other);
    EXPECT_EQ(container->Count(), before);
    EXPECT_EQ(Services::EventsSamplingService(), nullptr);

    // The same static type as before, but now the object behind it is an EveryContract, so the
    // cast succeeds and the count goes up by one.
    const std::shared_ptr<IEventsSamplingService> sampling = std::make_shared<EveryContract>();
    Services::CreateServiceSingleton<IEventsSamplingService, EveryContract>(sampling);
    EXPECT_EQ(container->Count(), before + 1);
    EXPECT_EQ(Services::EventsSamplingService(), sampling);
}

TEST_F(ServicesLocatorTest, TheTypeFormsBuildTheServiceWithTheirLifetime) {
    // No instance is passed in these two calls; the container builds the objects itself when they
    // are asked for.
    Services::CreateServiceSingleton<ISystemPopupService, EveryContract>();
    Services::CreateServiceScoped<IEventsSamplingService, SamplingFake>();

    const auto popups = Services::SystemPopupService();
    ASSERT_NE(popups, nullptr);
    // GetService keeps no answer, so equal pointers mean that the container gives out one object,
    // not merely that the getter remembered it.
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), popups);

    // Two scopes are needed to tell the lifetimes apart: a scoped service is the same object
    // within one scope and a different one in the other.
    const auto first = Services::Container()->CreateScope();
    const auto second = Services::Container()->CreateScope();
    const auto inFirst = Foundation::Ioc::GetService<IEventsSamplingService>(*first);
    ASSERT_NE(inFirst, nullptr);
    EXPECT_EQ(Foundation::Ioc::GetService<IEventsSamplingService>(*first), inFirst);
    EXPECT_NE(Foundation::Ioc::GetService<IEventsSamplingService>(*second), inFirst);
}

TEST(ServicesLocatorThreadedTest, ConcurrentFirstLookupsAllAnswerTheSameObject) {
    // This test has no fixture, so it resets the static locator itself, here and at the end.
    Services::ResetForTests();
    auto abTests = std::make_shared<EveryContract>();
    Services::Container()->AddService(InstanceDescriptor(abTests, Runtime::TypeOf<IAbTestService>()));

    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    // Sized in advance with one slot per thread. Each thread writes to its own slot and the vector
    // does not grow, so no lock is needed.
    std::vector<std::shared_ptr<IAbTestService>> answers(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            // Holds the threads until all eight have arrived, so that their first lookups fall
            // together while no answer has been kept yet.
            while (ready.load() < kThreads) {
            }
            answers[static_cast<std::size_t>(i)] = Services::AbTestService();
        });
    }
    // The answers may be read once the threads that write them are joined.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& answer : answers) {
        EXPECT_EQ(answer, abTests);
    }
    Services::ResetForTests();
}

} // namespace
} // namespace ServicesTests
