// A second, test-only configuration of the container core with names of its own, run through every test table:
// the tables hold for any configuration, and the names are the only thing a configuration changes.

#include "runtime/ioc/ConfiguredEngine.h"
#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace IocTests {

struct OtherIoc {
    static constexpr IocCore::ContainerNames Names{"IocTests.Other.Ioc", "IocTests.Other", "OtherProviderUtils"};
};

namespace {
const ContainerUnderTest other = UnderTest<OtherIoc>();
} // namespace

BRINDLE_IOC_CONTAINER_TABLES(Other, other);

} // namespace IocTests

template class IocCore::Configured::ServiceContainer<IocTests::OtherIoc>;
template class IocCore::Configured::ServiceProviderEngine<IocTests::OtherIoc>;
template class IocCore::Configured::ServiceProviderEngineScope<IocTests::OtherIoc>;

namespace {

using IocTests::OtherIoc;
using Runtime::TypeOf;
namespace Configured = IocCore::Configured;

std::string Name(const Runtime::TypeInfo& type) {
    return IocCore::TypeNameFormatter::GetTypeDisplayName(type);
}

TEST(OtherContainerTest, OwnTypesPrintTheConfigurationsNames) {
    EXPECT_EQ(Name(TypeOf<Configured::IServiceContainer<OtherIoc>>()), "IocTests.Other.Ioc.IServiceContainer");
    EXPECT_EQ(Name(TypeOf<Configured::IServiceScopeFactory<OtherIoc>>()), "IocTests.Other.Ioc.IServiceScopeFactory");
    EXPECT_EQ(Name(TypeOf<Configured::IServiceScope<OtherIoc>>()), "IocTests.Other.Ioc.IServiceScope");
    EXPECT_EQ(Name(TypeOf<Configured::ServiceProviderUtils<OtherIoc>>()), "IocTests.Other.Ioc.OtherProviderUtils");
    EXPECT_EQ(Name(TypeOf<Configured::TypeNameHelper<OtherIoc>>()), "IocTests.Other.TypeNameHelper");

    // The shared types keep their platform names.
    EXPECT_EQ(Name(TypeOf<IocCore::IServiceProvider>()), "System.IServiceProvider");
    EXPECT_EQ(Name(TypeOf<IocCore::IReadOnlyList<IocTests::IPlugin>>()),
              "System.Collections.Generic.IReadOnlyList<IocTests.IPlugin>");
}

// A scope and the engine are objects of the configuration's own classes, so a cast to its forms reaches them.
TEST(OtherContainerTest, ScopesAndTheEngineAreTheConfigurationsOwnForms) {
    Configured::ServiceContainer<OtherIoc> container;
    const auto scope = container.CreateScope();
    EXPECT_NE(std::dynamic_pointer_cast<Configured::IServiceScope<OtherIoc>>(scope), nullptr);
    EXPECT_EQ(Name(scope->GetType()), "IocTests.Other.Ioc.ServiceProviderEngineScope");
    const auto engine = IocCore::GetRequiredService<Configured::IServiceContainer<OtherIoc>>(container);
    EXPECT_EQ(std::static_pointer_cast<IocCore::IServiceContainer>(engine), scope->ServiceContainer());
    EXPECT_EQ(IocCore::GetService<Configured::IServiceScopeFactory<OtherIoc>>(*scope), engine);
}

} // namespace
