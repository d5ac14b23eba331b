// The fluent registrations and the one-call forms. Run over every container configuration (ContainerFixtures.h).

#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace IocTests {

using Runtime::TypeOf;

// A class derived from X1, to give typed registrations an instance of a subclass.
class X1Derived : public X1 {
public:
    // The untyped instance form in this suite reads the type from the object itself, so this class
    // needs a run-time type of its own, distinct from X1's.
    BRINDLE_OBJECT(X1Derived)
};
BRINDLE_TYPE(X1Derived, "IocTests", "X1Derived", Bases<X1>);

// Each one-call form → the registration it makes and how its instances behave.
TEST_P(FluentRegistrationTest, OneCallFormsTable) {
    using IContainer = IocCore::IServiceContainer;
    // Shared by reference with the table's lambdas, as are `factory` and `exclusive`, so all three
    // must outlive `cases`. Keeping the pointer here also lets the instance row be checked for
    // identity, not just for type.
    const auto ready = std::make_shared<X1>();
    // Builds a new X1 on every call, so when a singleton or scoped factory row yields the same
    // object twice, that comes from the container keeping the first result and not from the
    // factory.
    const IocCore::TypedFactory<X1> factory = [](IocCore::IServiceProvider&) { return std::make_shared<X1>(); };
    const auto exclusive = ServiceBindingOptions::Exclusive;
    struct Case {
        const char* what;
        std::function<void(IContainer&)> add;
        ServiceLifetime lifetime;
        bool hasInstance;
        bool hasFactory;
        ServiceBindingOptions options;
        bool sameTwice; // two resolutions from one scope
    };
    // In the template arguments the implementation comes first and the abstraction second: `<X1,
    // IX>` registers X1 and binds it to IX.
    const std::vector<Case> cases = {
        {"singleton", [](IContainer& c) { IocCore::AddSingletonService<X1, IX>(c); }, ServiceLifetime::Singleton, false,
         false, ServiceBindingOptions::None, true},
        {"singleton, exclusive", [&](IContainer& c) { IocCore::AddSingletonService<X1, IX>(c, exclusive); },
         ServiceLifetime::Singleton, false, false, exclusive, true},
        {"singleton instance", [&](IContainer& c) { IocCore::AddSingletonService<X1, IX>(c, ready); },
         ServiceLifetime::Singleton, true, false, ServiceBindingOptions::None, true},
        {"singleton factory", [&](IContainer& c) { IocCore::AddSingletonService<X1, IX>(c, factory, exclusive); },
         ServiceLifetime::Singleton, false, true, exclusive, true},
        {"scoped", [](IContainer& c) { IocCore::AddScopedService<X1, IX>(c); }, ServiceLifetime::Scoped, false, false,
         ServiceBindingOptions::None, true},
        {"scoped factory", [&](IContainer& c) { IocCore::AddScopedService<X1, IX>(c, factory); },
         ServiceLifetime::Scoped, false, true, ServiceBindingOptions::None, true},
        {"transient", [](IContainer& c) { IocCore::AddTransientService<X1, IX>(c); }, ServiceLifetime::Transient, false,
         false, ServiceBindingOptions::None, false},
        {"transient factory", [&](IContainer& c) { IocCore::AddTransientService<X1, IX>(c, factory, exclusive); },
         ServiceLifetime::Transient, false, true, exclusive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh container per row is required, because every row registers X1 and a second
        // registration of the same implementation type is refused.
        const auto containerOwner = NewContainer();
        auto& container = *containerOwner;
        c.add(container);
        const auto collection = container.GetEngine()->GetServiceEntityCollection(TypeOf<IX>());
        // Stops the test before `Last()` is dereferenced below if the registration did not arrive.
        ASSERT_EQ(collection.Count(), 1);
        const auto& entity = *collection.Last();
        EXPECT_EQ(entity.Lifetime(), c.lifetime);
        EXPECT_EQ(entity.ImplementationType(), &TypeOf<X1>());
        EXPECT_EQ(entity.Bindings(), (std::vector<ServiceBinding>{Bind<IX>(c.options)}));
        EXPECT_EQ(entity.ImplementationInstance() != nullptr, c.hasInstance);
        EXPECT_EQ(static_cast<bool>(entity.ImplementationFactory()), c.hasFactory);

        const auto scope = container.CreateScope();
        const auto first = IocCore::GetRequiredService<IX>(*scope);
        EXPECT_NE(std::dynamic_pointer_cast<X1>(first), nullptr);
        // `first` stays alive during the second resolution, so a transient cannot pass for the
        // same object by reusing a freed address. For the "transient" row the two pointers differ,
        // giving false == false; for "scoped" they match, giving true == true.
        EXPECT_EQ(first == IocCore::GetRequiredService<IX>(*scope), c.sameTwice);
        if (c.hasInstance) {
            EXPECT_EQ(first, ready);
        }

        // The implementation type is the key: a second one-call form of X1 is a duplicate.
        const auto error = ErrorOf([&] { IocCore::AddTransientService<X1, IY>(container); });
        // IY has no binding yet, even in the exclusive rows, which reserve IX alone. The refusal
        // can therefore come only from the repeated implementation type, not from a clash of
        // bindings.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->second, "Unable to add a new service of type 'IocTests.X1'. The service container already "
                                 "contains a service with the same type.");
    }
}

TEST_P(FluentRegistrationTest, OneCallFormsRaiseTheBindingRefusals) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // The exclusive binding comes first here, so the later plain one is the one refused. X2 is a
    // different implementation type, which keeps the duplicate-type error out of the way.
    IocCore::AddSingletonService<X1, IX>(container, ServiceBindingOptions::Exclusive);
    const auto error = ErrorOf([&] { IocCore::AddScopedService<X2, IX>(container); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "Unable to make a binding between a service of type 'IocTests.X2' and a service "
                             "abstraction of type 'IocTests.IX' because the abstraction is already reserved by another "
                             "service and marked as exclusive.");
}

TEST_P(FluentRegistrationTest, OneDescriptorBoundTwiceGivesOneSingleton) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // The two `BindTo` forms, by template argument and by type identity, add to the same
    // descriptor, and `AsSingleton` ends the chain by registering it.
    IocCore::CreateService<X1>(container).BindTo<IX>().BindTo(TypeOf<IY>()).AsSingleton();
    const auto x = container.GetService(TypeOf<IX>());
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(container.GetService(TypeOf<IY>()), x);
    // Looking up the collection by IY still yields the entity with both bindings, in the order
    // they were added.
    EXPECT_EQ(container.GetEngine()->GetServiceEntityCollection(TypeOf<IY>()).Last()->Bindings(),
              (std::vector<ServiceBinding>{Bind<IX>(), Bind<IY>()}));
}

// The way the framework's services register themselves: their own instance, bound to each of their interfaces.
TEST_P(FluentRegistrationTest, InstanceBoundToEachInterface) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // Deliberately a subclass of the X1 named in the registration, so that the two candidate
    // implementation types can be told apart below.
    const auto self = std::make_shared<X1Derived>();
    IocCore::CreateService<X1>(container)
        .SetImplementationInstance(self)
        .BindTo<IX>(ServiceBindingOptions::None)
        .BindTo<IY>(ServiceBindingOptions::None)
        .AsSingleton();
    EXPECT_EQ(container.GetService(TypeOf<IX>()), self);
    EXPECT_EQ(container.GetService(TypeOf<IY>()), self);
    // The typed form registers T, not the instance's class; so does its instance form.
    const auto entity = container.GetEngine()->GetServiceEntityCollection(TypeOf<IX>()).Last();
    EXPECT_EQ(entity->ImplementationType(), &TypeOf<X1>());

    const auto otherOwner = NewContainer();
    auto& other = *otherOwner;
    // Here the instance goes straight into `CreateService<X1>` instead of through
    // `SetImplementationInstance`; a second container is needed because X1 is already registered
    // in the first.
    IocCore::CreateService<X1>(other, std::make_shared<X1Derived>()).BindTo<IX>().AsSingleton();
    EXPECT_EQ(other.GetEngine()->GetServiceEntityCollection(TypeOf<IX>()).Last()->ImplementationType(), &TypeOf<X1>());
}

TEST_P(FluentRegistrationTest, UntypedFormsTakeTheirTypeFromWhatIsGiven) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // The instance's own run-time type.
    IocCore::CreateService(container, std::shared_ptr<Runtime::Object>(std::make_shared<X1Derived>()))
        .BindTo<IX>()
        .AsSingleton();
    // The instance was passed as a pointer to Object, so X1Derived can only have been learned from
    // the object at run time.
    EXPECT_EQ(container.GetEngine()->GetServiceEntityCollection(TypeOf<IX>()).Last()->ImplementationType(),
              &TypeOf<X1Derived>());

    // A type given by identity, built anew on every resolution.
    IocCore::ConstructorTable::Register<A>();
    // A type identity gives the compiler no class to take constructors from, which is why A is
    // entered in the constructor table beforehand.
    IocCore::CreateService(container, TypeOf<A>()).BindTo<IA>().AsTransient();
    const auto a = container.GetService(TypeOf<IA>());
    EXPECT_NE(std::dynamic_pointer_cast<A>(a), nullptr);
    // Holding `a` keeps the first object's address occupied, so unequal pointers really mean two
    // instances.
    EXPECT_NE(container.GetService(TypeOf<IA>()), a);

    // The typed implementation step records the type's constructors itself.
    IocCore::CreateService(container).SetImplementationType<NeedsIa>().BindTo<IB>().AsScoped();
    // Building NeedsIa takes an IA, which the transient registration of A above supplies. The
    // scoped service is resolved from the container itself, without creating a scope.
    EXPECT_NE(IocCore::GetRequiredService<IB>(container), nullptr);

    // Only a factory: there is no implementation type to register under.
    auto factoryOnly = IocCore::CreateService(container);
    factoryOnly.SetImplementationFactory([](IocCore::IServiceProvider&) { return std::make_shared<C>(); }).BindTo<IC>();
    try {
        // Expected to throw, so reaching the next line is the failure. An error of another kind is
        // not caught here and also fails the test.
        factoryOnly.AsSingleton();
        FAIL() << "applied a registration without implementation type";
    } catch (const Runtime::ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "ImplementationType");
    }
    // The refused registration left nothing behind in the container.
    EXPECT_EQ(container.GetService(TypeOf<IC>()), nullptr);
    // The same descriptor is completed and applied again, still holding its factory and its IC
    // binding, so just the missing type has to be added.
    factoryOnly.SetImplementationType(TypeOf<C>()).Apply();
    EXPECT_NE(std::dynamic_pointer_cast<C>(container.GetService(TypeOf<IC>())), nullptr);
}

TEST_P(FluentRegistrationTest, ApplyCopiesTheDescriptorOnce) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    auto descriptor = IocCore::CreateService<X1>(container);
    descriptor.SetImplementationFactory([](IocCore::IServiceProvider&) { return std::make_shared<X1>(); })
        .BindTo<IX>()
        .SetLifetime(ServiceLifetime::Transient);
    // `SetLifetime` merely records the value; unlike the `As...` calls, it leaves registering to
    // the explicit `Apply` below.
    EXPECT_EQ(descriptor.Lifetime(), ServiceLifetime::Transient);
    // Bindings() is a new array on every read.
    auto bindings = descriptor.Bindings();
    bindings.push_back(Bind<IA>());
    // The local copy now holds two bindings while the descriptor still has its one, IX.
    EXPECT_EQ(descriptor.Bindings().size(), 1U);

    descriptor.Apply();
    const auto first = container.GetService(TypeOf<IX>());
    EXPECT_NE(container.GetService(TypeOf<IX>()), first);

    // Later changes stay with the descriptor; applying again is a duplicate.
    descriptor.BindTo<IY>().SetLifetime(ServiceLifetime::Singleton);
    // The container works from what it took at `Apply`, so a binding added to the descriptor
    // afterwards is not resolvable.
    EXPECT_EQ(container.GetService(TypeOf<IY>()), nullptr);
    const auto error = ErrorOf([&] { descriptor.Apply(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "Unable to add a new service of type 'IocTests.X1'. The service container already "
                             "contains a service with the same type.");
    // X1 is the one service this test adds, so the other three entries are not its own. The total
    // also shows that the refused second `Apply` added nothing.
    EXPECT_EQ(container.Count(), 4);
}

TEST_P(FluentRegistrationTest, FluentApplyRaisesTheBindingRefusals) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // The reverse order of OneCallFormsRaiseTheBindingRefusals: a plain binding exists first and
    // the exclusive request comes second. It is refused too, with a different message, since
    // exclusivity cannot be claimed over an abstraction already in use.
    IocCore::CreateService<X1>(container).BindTo<IX>().AsSingleton();
    const auto error =
        ErrorOf([&] { IocCore::CreateService<X2>(container).BindTo<IX>(ServiceBindingOptions::Exclusive).AsScoped(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "Unable to make an exclusive binding between a service of type 'IocTests.X2' and a "
                             "service abstraction of type 'IocTests.IX' because the abstraction is already reserved "
                             "by other services.");
}

} // namespace IocTests
