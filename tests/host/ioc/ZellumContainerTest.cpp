// The container's test tables (tests/shared/ioc/), run over the application host's container, and what only the
// host's container has: its names and the checks of ServiceEntity::Validate.

#include "host/ioc/Ioc.h"
#include "host/ioc/ServiceEntity.h"
#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace IocTests {
namespace {
// Ties the shared test tables to the host's container type. It has to be defined before the macro
// below, which takes it by name.
const ContainerUnderTest zellum = UnderTest<Modules::Zellum::Ioc::ZellumIoc>();
} // namespace

BRINDLE_IOC_CONTAINER_TABLES(Zellum, zellum);
} // namespace IocTests

namespace {

using namespace Modules::Zellum::Ioc;
using IocTests::Bind;
using IocTests::ErrorOf;
using IocTests::HandDescriptor;
using Runtime::TypeOf;

TEST(ZellumContainerTest, OwnTypesPrintTheHostNamespaces) {
    using Modules::Zellum::TypeNameHelper;
    // The printed names are the ones registered for reflection, with dots between the parts, and
    // not the C++ spelling of the namespaces.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<IServiceContainer>(), "Modules.Zellum.Ioc.IServiceContainer");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<IServiceScopeFactory>(), "Modules.Zellum.Ioc.IServiceScopeFactory");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<ServiceContainer>(), "Modules.Zellum.Ioc.ServiceContainer");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<ServiceProviderUtilities>(),
              "Modules.Zellum.Ioc.ServiceProviderUtilities");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<TypeNameHelper>(), "Modules.Zellum.TypeNameHelper");
    // Although it can be named here without a qualifier, this interface prints under System and
    // not under the host's namespace.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<IServiceProvider>(), "System.IServiceProvider");
}

// The host's two ways of registering: the host binds its own instance exclusively, a plug-in adds a singleton
// bound exclusively to its interface; a second registration of either abstraction is refused.
TEST(ZellumContainerTest, HostAndPluginRegistrationPatterns) {
    ServiceContainer container;
    const auto host = std::make_shared<IocTests::X1>();
    CreateService(container)
        .SetImplementationInstance(host)
        .BindTo<IocTests::IX>(ServiceBindingOptions::Exclusive)
        .AsSingleton();
    AddSingletonService<IocTests::A, IocTests::IA>(container, ServiceBindingOptions::Exclusive);

    // Compares pointers: the container must hand back the very object the host supplied, not
    // another X1.
    EXPECT_EQ(GetRequiredService<IocTests::IX>(container), host);
    // The service is requested by its interface, so the cast is needed to see that the object
    // behind it is an A.
    EXPECT_NE(std::dynamic_pointer_cast<IocTests::A>(GetRequiredService<IocTests::IA>(container)), nullptr);
    // A new container already counts 3, and the two registrations above make 5.
    EXPECT_EQ(container.Count(), 5);
    // This registration does not ask for exclusivity itself; it fails because A has already
    // reserved IA.
    const auto refused = ErrorOf([&] { AddSingletonService<IocTests::DisposableThree, IocTests::IA>(container); });
    // ASSERT, because the next check dereferences the optional.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->second, "Unable to make a binding between a service of type 'IocTests.DisposableThree' and a "
                               "service abstraction of type 'IocTests.IA' because the abstraction is already reserved "
                               "by another service and marked as exclusive.");
    // The refused registration leaves no trace in the count.
    EXPECT_EQ(container.Count(), 5);
}

// [SECTION] ServiceEntity::Validate

struct ValidateCase {
    // Printed when a case fails, since the loop below runs them all through the same check.
    std::string what;
    // Edits a descriptor that starts out valid, with type A bound to IA, so a case states only
    // what differs from it.
    std::function<void(HandDescriptor&)> change;
    // The error's kind and text, or none when the registration is valid.
    std::optional<std::pair<std::string, std::string>> error;
};

// An abstract class: no interface, but not instantiable either.
class AbstractService : public virtual Runtime::Object {
public:
    // Being pure virtual, this is what keeps the class from being instantiated.
    virtual void Run() = 0;
};
// Gives the class the name "IocTests.AbstractService", which the expected error text contains.
BRINDLE_TYPE(AbstractService, "IocTests", "AbstractService");

TEST(ZellumContainerTest, ValidateChecksInItsOrderWithItsTexts) {
    using Kind = std::pair<std::string, std::string>;
    // Builds the expected error for an abstraction that A does not implement; only that name
    // varies in the text.
    const auto notAssignable = [](const std::string& abstraction) {
        return Kind{"InvalidCastError", "A service of type 'IocTests.A' cannot be resolved by type '" + abstraction +
                                            "'. Ensure the service of type 'IocTests.A' inherits all required "
                                            "abstractions."};
    };
    // Declared to return Object, so its type does not say that it makes an A. It is used by the
    // cases that need a factory to be present.
    const auto factory = ServiceFactory(TypedFactory<Runtime::Object>(
        [](IServiceProvider&) { return std::shared_ptr<Runtime::Object>(std::make_shared<IocTests::A>()); }));
    const std::vector<ValidateCase> cases = {
        {"a type bound to its interface", [](HandDescriptor&) {}, std::nullopt},
        {"no implementation type",
         [](HandDescriptor& d) {
             d.implementationType = nullptr;
             // The bindings are emptied as well, which would be an error of its own. Getting the
             // ArgumentNullError shows that the type is checked before the bindings.
             d.bindings.clear();
         },
         Kind{"ArgumentNullError", "Value cannot be null."}},
        {"no binding", [](HandDescriptor& d) { d.bindings.clear(); },
         Kind{"ArgumentError", "Bindings is null or empty."}},
        {"an instance of the type", [](HandDescriptor& d) { d.instance = std::make_shared<IocTests::A>(); },
         std::nullopt},
        {"an instance of another class", [](HandDescriptor& d) { d.instance = std::make_shared<IocTests::B>(); },
         Kind{"InvalidCastError",
              "A service type 'IocTests.A' is not assignable from service implementation type 'IocTests.B'."}},
        {"an instance and a factory",
         [&](HandDescriptor& d) {
             // The instance alone would be valid, as an earlier case shows, so the error can only
             // come from having both sources.
             d.instance = std::make_shared<IocTests::A>();
             d.factory = factory;
         },
         Kind{"InvalidOperationError", "Ambiguous between ImplementationInstance and ImplementationFactory."}},
        {"a scoped instance",
         [](HandDescriptor& d) {
             d.instance = std::make_shared<IocTests::A>();
             // The instance fits the type; the lifetime alone makes the registration invalid.
             d.lifetime = ServiceLifetime::Scoped;
         },
         Kind{"InvalidOperationError",
              "A service implementation defined by ImplementationInstance can only be a singleton."}},
        {"an interface as the type", [](HandDescriptor& d) { d.implementationType = &TypeOf<IocTests::IA>(); },
         Kind{"ArgumentError", "Cannot instantiate implementation type 'IocTests.IA'."}},
        {"an abstract class as the type",
         [](HandDescriptor& d) {
             d.implementationType = &TypeOf<AbstractService>();
             // Bound to itself, so that the bindings are in order and only the abstract type
             // remains to be refused.
             d.bindings = {Bind<AbstractService>()};
         },
         Kind{"ArgumentError", "Cannot instantiate implementation type 'IocTests.AbstractService'."}},
        {"an open generic definition as the type",
         [](HandDescriptor& d) { d.implementationType = &Runtime::GenericDefinitionOf<IocCore::IEnumerable>(); },
         Kind{"ArgumentError", "Cannot instantiate implementation type 'System.Collections.Generic.IEnumerable`1'."}},
        {"an interface made by a factory",
         [&](HandDescriptor& d) {
             // The same type is refused above when nothing supplies the object. With a factory it
             // is valid, because the container does not have to construct it.
             d.implementationType = &TypeOf<IocTests::IA>();
             d.factory = factory;
         },
         std::nullopt},
        {"a binding the type does not implement", [](HandDescriptor& d) { d.bindings.push_back(Bind<IocTests::IB>()); },
         notAssignable("IocTests.IB")},
        {"a binding to the type itself and to Object",
         [](HandDescriptor& d) {
             // A type counts as assignable to itself and to its base Object, not only to the
             // interfaces it implements.
             d.bindings = {Bind<IocTests::A>(), Bind<Runtime::Object>()};
         },
         std::nullopt},
        // The instance is checked before the type's bindings.
        {"an instance of another class and a wrong binding",
         [](HandDescriptor& d) {
             d.instance = std::make_shared<IocTests::B>();
             // Both mistakes would give an InvalidCastError, so it is the text that tells which
             // check ran first.
             d.bindings.push_back(Bind<IocTests::IB>());
         },
         Kind{"InvalidCastError",
              "A service type 'IocTests.A' is not assignable from service implementation type 'IocTests.B'."}},
    };
    for (const auto& c : cases) {
        // Built anew in each round, so that one case's change does not carry over into the next.
        HandDescriptor descriptor;
        descriptor.implementationType = &TypeOf<IocTests::A>();
        descriptor.bindings = {Bind<IocTests::IA>()};
        c.change(descriptor);
        // Made after the change, because it takes its data from the descriptor.
        const ServiceEntity entity(descriptor);
        // ErrorOf turns a thrown error into a pair of kind and text, or none if nothing was
        // thrown, so valid and invalid cases share one comparison.
        const auto error = ErrorOf([&] { entity.Validate(); });
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// Adding does not validate: a registration Validate refuses is stored, and the error comes at resolution.
TEST(ZellumContainerTest, AddingDoesNotValidate) {
    ServiceContainer container;
    HandDescriptor descriptor;
    descriptor.implementationType = &TypeOf<IocTests::A>();
    // A does not implement IB, which is the fault that Validate reports.
    descriptor.bindings = {Bind<IocTests::IB>()};
    // Confirms first that the descriptor really is one that Validate refuses; otherwise the
    // accepted AddService below would prove nothing.
    EXPECT_TRUE(ErrorOf([&] { ServiceEntity(descriptor).Validate(); }).has_value());
    container.AddService(descriptor);
    // The 3 that a new container counts plus this one: the refused registration was stored all the
    // same.
    EXPECT_EQ(container.Count(), 4);
}

} // namespace
