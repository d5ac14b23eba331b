// The container test suites, run over the game's container.

#include "framework/ioc/Ioc.h"
#include "tests/framework/ioc/core/BindingSuite.h"
#include "tests/framework/ioc/core/FluentSuite.h"
#include "tests/framework/ioc/core/ResolutionSuite.h"
#include "tests/framework/ioc/core/ScopeSuite.h"
#include "tests/framework/ioc/core/ThreadedSuite.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct FoundationContainerUnderTest {
    using Traits = Foundation::Ioc::FoundationIocTraits;
    static constexpr std::string_view ContainerNamespace = "Foundation.Ioc";
};

using UnderTest = ::testing::Types<FoundationContainerUnderTest>;

} // namespace

namespace IocTests {
// The prefixes name the suites in ctest, which drops the suite name of typed tests; "Threaded" selects the
// threaded suite for the ThreadSanitizer run.
INSTANTIATE_TYPED_TEST_SUITE_P(FoundationBinding, ServiceBindingTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(FoundationResolution, ServiceResolutionTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(FoundationScope, ServiceScopeTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(FoundationThreaded, ServiceContainerThreadedTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(FoundationFluent, FluentRegistrationTest, UnderTest);
} // namespace IocTests

namespace {

using namespace Foundation::Ioc;
using Runtime::TypeOf;

// The game's two ways of registering, written as the service hub and the framework services write them.
TEST(FoundationContainerTest, HubAndSelfRegistrationPatterns) {
    ServiceContainer container;
    AddSingletonService<IocTests::A, IocTests::IA>(container);
    AddSingletonService<IocTests::NeedsIa, IocTests::IB>(container, [](IServiceProvider& provider) {
        return std::make_shared<IocTests::NeedsIa>(GetRequiredService<IocTests::IA>(provider));
    });
    const auto self = std::make_shared<IocTests::X1>();
    CreateService<IocTests::X1>(container, self).BindTo<IocTests::IX>().BindTo<IocTests::IY>().AsSingleton();

    const auto b = std::dynamic_pointer_cast<IocTests::NeedsIa>(GetRequiredService<IocTests::IB>(container));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->a, GetRequiredService<IocTests::IA>(container));
    EXPECT_EQ(GetService<IocTests::IY>(container), self);
    EXPECT_EQ(container.Count(), 6);
}

TEST(FoundationContainerTest, OwnTypesPrintTheGameNamespaces) {
    EXPECT_EQ(Foundation::TypeNameHelper::GetTypeDisplayName<ServiceProviderUtils>(),
              "Foundation.Ioc.ServiceProviderUtils");
    EXPECT_EQ(Foundation::TypeNameHelper::GetTypeDisplayName<IServiceScopeFactory>(),
              "Foundation.Ioc.IServiceScopeFactory");
    EXPECT_EQ(Foundation::TypeNameHelper::GetTypeDisplayName<IServiceProvider>(), "System.IServiceProvider");
    EXPECT_EQ(Foundation::TypeNameHelper::GetTypeDisplayName<IReadOnlyList<IocTests::IPlugin>>(),
              "System.Collections.Generic.IReadOnlyList<IocTests.IPlugin>");
}

} // namespace
