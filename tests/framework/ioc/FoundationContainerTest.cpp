// The container test suites, run over the game's container.

#include "framework/ioc/Ioc.h"
#include "tests/framework/ioc/core/BindingSuite.h"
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
INSTANTIATE_TYPED_TEST_SUITE_P(Foundation, ServiceBindingTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(Foundation, ServiceResolutionTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(Foundation, ServiceScopeTest, UnderTest);
INSTANTIATE_TYPED_TEST_SUITE_P(Foundation, ServiceContainerThreadedTest, UnderTest);
} // namespace IocTests
