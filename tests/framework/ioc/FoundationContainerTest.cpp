// The container's test tables (tests/shared/ioc/), run over the game's container, and the game's own
// registration patterns and names.

#include "framework/ioc/Ioc.h"
#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

namespace IocTests {
namespace {
const ContainerUnderTest foundation = UnderTest<Foundation::Ioc::FoundationIoc>();
} // namespace

BRINDLE_IOC_CONTAINER_TABLES(Foundation, foundation);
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
