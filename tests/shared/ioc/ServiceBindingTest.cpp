// Registrations and bindings: the container's own registrations, adding (duplicates, exclusive bindings,
// all-or-nothing), removing by field-wise equality, options and disposal. Run over every container configuration
// (ContainerFixtures.h).

#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace IocTests {

using Runtime::TypeOf;

// Count starts at 3 because the container registers its engine under these types itself. Later
// counts in these tests are therefore 3 plus the test's own registrations, for example 4 after one
// AddService.
TEST_P(ServiceBindingTest, NewContainerHoldsItsThreeOwnRegistrations) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    EXPECT_EQ(container.Count(), 3);

    // Held as a pointer to Runtime::Object so that the comparisons below test object identity: all
    // three lookups must give this one engine, not equal copies.
    const std::shared_ptr<Runtime::Object> engine = container.GetEngine();
    EXPECT_EQ(container.GetService(TypeOf<IocCore::IServiceProvider>()), engine);
    EXPECT_EQ(container.GetService(ContainerType()), engine);
    EXPECT_EQ(container.GetService(ScopeFactoryType()), engine);

    // Their names carry the container's namespace.
    const std::string ns(GetParam()->containerNamespace);
    // The expected names are put together from the configuration's namespace, because the same
    // assertions run for each configuration and the prefix may differ between them.
    EXPECT_EQ(IocCore::TypeNameFormatter::GetTypeDisplayName(ContainerType()), ns + ".IServiceContainer");
    EXPECT_EQ(IocCore::TypeNameFormatter::GetTypeDisplayName(engine->GetType()), ns + ".ServiceProviderEngine");
    EXPECT_EQ(IocCore::TypeNameFormatter::GetTypeDisplayName(container.GetType()), ns + ".ServiceContainer");

    // A plain binding to one of them is accepted and, registered last, answers it.
    container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IocCore::IServiceProvider>()}));
    EXPECT_EQ(container.Count(), 4);
    // This works only while the container's own binding to IServiceProvider is plain. Were it
    // exclusive, the AddService above would be refused, as in the "one exclusive, plain" row of
    // the table below.
    EXPECT_NE(std::dynamic_pointer_cast<X1>(container.GetService(TypeOf<IocCore::IServiceProvider>())), nullptr);
}

// The binding table: what the abstraction IX already holds × the new binding's options.
TEST_P(ServiceBindingTest, ExclusiveBindingTable) {
    const ServiceBindingOptions none = ServiceBindingOptions::None;
    const ServiceBindingOptions exclusive = ServiceBindingOptions::Exclusive;
    // Expected when the new binding asks for exclusivity but IX already has a plain holder, no
    // matter whether it is one or two.
    const std::string apply = "Unable to make an exclusive binding between a service of type 'IocTests.X3' and a "
                              "service abstraction of type 'IocTests.IX' because the abstraction is already "
                              "reserved by other services.";
    // Expected when the holder already on IX is exclusive. The last row shows that this wording
    // wins even if the new binding is exclusive too.
    const std::string override = "Unable to make a binding between a service of type 'IocTests.X3' and a service "
                                 "abstraction of type 'IocTests.IX' because the abstraction is already reserved by "
                                 "another service and marked as exclusive.";
    struct Case {
        const char* what;
        // Options of the bindings placed on IX beforehand, in order: entry 0 goes to X1 and entry
        // 1 to X2. The loop reads no further entries, so a row with three would need another
        // seeding step.
        std::vector<ServiceBindingOptions> existing;
        ServiceBindingOptions added;
        std::string error; // empty: accepted
    };
    const std::vector<Case> cases = {
        {"empty, plain", {}, none, ""},
        {"empty, exclusive", {}, exclusive, ""},
        {"one plain, plain", {none}, none, ""},
        {"one plain, exclusive", {none}, exclusive, apply},
        {"two plain, plain", {none, none}, none, ""},
        {"two plain, exclusive", {none, none}, exclusive, apply},
        {"one exclusive, plain", {exclusive}, none, override},
        {"one exclusive, exclusive", {exclusive}, exclusive, override},
    };
    // Each row gets a new container, because an exclusive holder left by one row would change the
    // outcome of the next.
    for (const Case& c : cases) {
        const auto containerOwner = NewContainer();
        auto& container = *containerOwner;
        if (!c.existing.empty()) {
            container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>(c.existing[0])}));
        }
        // The second holder has to be another class: a second registration of X1 would be refused
        // for its implementation type before the binding options mattered.
        if (c.existing.size() > 1) {
            container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>(c.existing[1])}));
        }
        // Taken after seeding, so the checks below hold for rows with zero, one or two holders,
        // where it is 3, 4 or 5.
        const int count = container.Count();
        // Null for the rows with nothing on IX, otherwise the newest holder's singleton. Being a
        // singleton, it can be compared by pointer after a refused registration.
        const std::shared_ptr<Runtime::Object> before = container.GetService(TypeOf<IX>());

        const auto error =
            ErrorOf([&] { container.AddService(Descriptor<X3>(ServiceLifetime::Singleton, {Bind<IX>(c.added)})); });
        if (c.error.empty()) {
            // The streamed text is evaluated only if the expectation fails, which means error has
            // a value, so the dereference never meets an empty optional.
            EXPECT_FALSE(error.has_value()) << c.what << ": " << error->second;
            EXPECT_EQ(container.Count(), count + 1) << c.what;
            // X3 was added last, so it must answer IX even where X1 and X2 are bound already.
            EXPECT_NE(std::dynamic_pointer_cast<X3>(container.GetService(TypeOf<IX>())), nullptr) << c.what;
        } else {
            ASSERT_TRUE(error.has_value()) << c.what;
            EXPECT_EQ(error->first, "InvalidOperationError") << c.what;
            EXPECT_EQ(error->second, c.error) << c.what;
            // A refusal must leave both the count and the answer for IX as they were before the
            // call.
            EXPECT_EQ(container.Count(), count) << c.what;
            EXPECT_EQ(container.GetService(TypeOf<IX>()), before) << c.what;
            EXPECT_EQ(container.GetService(TypeOf<X3>()), nullptr) << c.what;
        }
    }
}

// The implementation type alone decides what counts as a duplicate. The second descriptor differs
// in lifetime and in abstraction and is refused all the same.
TEST_P(ServiceBindingTest, DuplicateImplementationTypeIsRefusedAndTheFirstStays) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>()}));
    // Resolved before the refused call, so that the later comparison shows the very same singleton
    // is still in place.
    const std::shared_ptr<Runtime::Object> first = container.GetService(TypeOf<IX>());

    const auto error = ErrorOf([&] { container.AddService(Descriptor<X1>(ServiceLifetime::Transient, {Bind<IY>()})); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->first, "InvalidOperationError");
    EXPECT_EQ(error->second, "Unable to add a new service of type 'IocTests.X1'. The service container already "
                             "contains a service with the same type.");
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(container.GetService(TypeOf<IX>()), first);
    // The refused descriptor was the only one to name IY, so an answer here would mean its binding
    // had been recorded in spite of the error.
    EXPECT_EQ(container.GetService(TypeOf<IY>()), nullptr);
}

TEST_P(ServiceBindingTest, RefusedRegistrationRecordsNothing) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // X1 holds both abstractions with plain bindings, so a later plain binding to IX is acceptable
    // while an exclusive one to IY is not.
    container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>(), Bind<IY>()}));
    const std::shared_ptr<Runtime::Object> x1 = container.GetService(TypeOf<IX>());

    // IX is accepted first, then IY refuses the exclusive binding: IX must not keep X2.
    const auto error = ErrorOf([&] {
        container.AddService(
            Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>(), Bind<IY>(ServiceBindingOptions::Exclusive)}));
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "Unable to make an exclusive binding between a service of type 'IocTests.X2' and a "
                             "service abstraction of type 'IocTests.IY' because the abstraction is already reserved "
                             "by other services.");
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(container.GetService(TypeOf<IX>()), x1);
    EXPECT_EQ(container.GetService(TypeOf<X2>()), nullptr);
    // The collection lookup would reveal a leftover entry: if X2 had stayed on IX, the count would
    // be 2 instead of 1.
    const auto all = IocCore::GetServices<IX>(container);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Count(), 1);

    // The implementation type is free: a valid registration of it is accepted.
    container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()}));
    EXPECT_NE(std::dynamic_pointer_cast<X2>(container.GetService(TypeOf<IX>())), nullptr);
}

// Two bindings to one abstraction in a single descriptor do not conflict with each other, not even
// when the second is exclusive. They merge into one entry that carries the second one's options.
TEST_P(ServiceBindingTest, AbstractionListedTwiceIsBoundOnceWithTheLaterOptions) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(
        Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>(), Bind<IX>(ServiceBindingOptions::Exclusive)}));
    const auto all = IocCore::GetServices<IX>(container);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Count(), 1);
    // A plain binding is refused only by an exclusive holder, so this error proves that Exclusive
    // replaced the plain options listed first.
    const auto error = ErrorOf([&] { container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()})); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "Unable to make a binding between a service of type 'IocTests.X2' and a service "
                             "abstraction of type 'IocTests.IX' because the abstraction is already reserved by another "
                             "service and marked as exclusive.");
}

TEST_P(ServiceBindingTest, DescriptorWithoutImplementationTypeIsRefused) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // HandDescriptor lets a test fill the descriptor's fields one by one; here the implementation
    // type is left unset.
    HandDescriptor descriptor;
    descriptor.bindings = {Bind<IX>()};
    // A ready instance does not make up for the missing type: the container does not derive it
    // from the object.
    descriptor.instance = std::make_shared<X1>();
    try {
        container.AddService(descriptor);
        FAIL() << "accepted a descriptor without implementation type";
    } catch (const Runtime::ArgumentError& error) {
        // The error names the descriptor's property that was missing, not the argument of
        // AddService.
        EXPECT_EQ(error.ParamName(), "ImplementationType");
    }
    EXPECT_EQ(container.Count(), 3);
    EXPECT_EQ(container.GetService(TypeOf<IX>()), nullptr);
}

// Lookup goes through bindings alone. The implementation type is not bound implicitly, so X1
// cannot be found even by its own type.
TEST_P(ServiceBindingTest, RegistrationWithoutBindingsIsCountedButNotFound) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {}));
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(container.GetService(TypeOf<X1>()), nullptr);
    EXPECT_EQ(container.GetService(TypeOf<IX>()), nullptr);
    // The registration without bindings still occupies its implementation type, so X1 cannot be
    // registered again, even with a binding that would make it reachable.
    EXPECT_TRUE(
        ErrorOf([&] { container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<X1>()})); }).has_value());
}

// Removal compares the descriptor field by field with the registration.
TEST_P(ServiceBindingTest, RemoveMatchesFieldByField) {
    // Registered by type identity: its constructors must be recorded.
    IocCore::ConstructorTable::Register<X1>();
    // Builds a new descriptor on each call, so the registered one and the probe are distinct
    // objects and only their fields can make them match.
    const auto registered = [] {
        HandDescriptor d;
        d.lifetime = ServiceLifetime::Scoped;
        d.implementationType = &TypeOf<X1>();
        d.bindings = {Bind<IX>(), Bind<IY>(ServiceBindingOptions::Exclusive)};
        return d;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything.
        void (*change)(HandDescriptor&);
        bool removed;
    };
    // Only the first row leaves the probe alone. Each other row alters one field, so a row that
    // fails names the field whose comparison was lost. Bindings are compared by position, so the
    // same two in swapped order do not match.
    const std::vector<Case> cases = {
        {"equal fields, another object", [](HandDescriptor&) {}, true},
        {"another lifetime", [](HandDescriptor& d) { d.lifetime = ServiceLifetime::Transient; }, false},
        {"another implementation type", [](HandDescriptor& d) { d.implementationType = &TypeOf<X2>(); }, false},
        {"one binding's options", [](HandDescriptor& d) { d.bindings[1].Options = ServiceBindingOptions::None; },
         false},
        {"bindings in another order", [](HandDescriptor& d) { std::swap(d.bindings[0], d.bindings[1]); }, false},
        {"one binding fewer", [](HandDescriptor& d) { d.bindings.pop_back(); }, false},
        {"an instance", [](HandDescriptor& d) { d.instance = std::make_shared<X1>(); }, false},
        {"a factory",
         [](HandDescriptor& d) { d.factory = [](IocCore::IServiceProvider&) { return std::make_shared<X1>(); }; },
         false},
    };
    for (const Case& c : cases) {
        const auto containerOwner = NewContainer();
        auto& container = *containerOwner;
        container.AddService(registered());
        HandDescriptor probe = registered();
        c.change(probe);
        EXPECT_EQ(container.RemoveService(probe), c.removed) << c.what;
        // One registration was added to the initial 3, so a match brings the count back to 3 and a
        // mismatch leaves it at 4.
        EXPECT_EQ(container.Count(), c.removed ? 3 : 4) << c.what;
        if (!c.removed) {
            // A mismatch must also leave the binding intact. Resolving it builds X1 from its type
            // identity, which is why the constructors were recorded at the top.
            EXPECT_NE(container.GetService(TypeOf<IX>()), nullptr) << c.what;
        }
    }
}

TEST_P(ServiceBindingTest, RemoveComparesInstancesAndFactoriesByIdentity) {
    const auto instance = std::make_shared<X1>();
    // Kept in a variable so that the registration and the later removal use copies of one factory;
    // writing the lambda out again would create a different one.
    const IocCore::TypedFactory<X2> lambda = [](IocCore::IServiceProvider&) { return std::make_shared<X2>(); };
    // Supplies a factory made of an object and a member function. The factory keeps the address of
    // maker, which is declared before the container and so outlives it.
    struct Maker {
        std::shared_ptr<X3> Make(IocCore::IServiceProvider&) { return std::make_shared<X3>(); }
    } maker;

    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<X1>(instance, {Bind<IX>()}));
    container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()}, lambda));
    container.AddService(
        Descriptor<X3>(ServiceLifetime::Transient, {Bind<IX>()}, IocCore::TypedFactory<X3>(&maker, &Maker::Make)));

    // Another object, another lambda: not the registration.
    EXPECT_FALSE(container.RemoveService(Descriptor<X1>(std::make_shared<X1>(), {Bind<IX>()})));
    // The lambda has the same body as the registered one but is a separate closure, so it does not
    // identify the registration.
    EXPECT_FALSE(container.RemoveService(Descriptor<X2>(
        ServiceLifetime::Singleton, {Bind<IX>()}, [](IocCore::IServiceProvider&) { return std::make_shared<X2>(); })));
    // The 3 initial registrations plus X1, X2 and X3: both failed removals took nothing away.
    EXPECT_EQ(container.Count(), 6);

    // The same object, a copy of the lambda, the same member function on the same object: removed.
    EXPECT_TRUE(container.RemoveService(Descriptor<X1>(instance, {Bind<IX>()})));
    EXPECT_TRUE(container.RemoveService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()}, lambda)));
    EXPECT_TRUE(container.RemoveService(
        Descriptor<X3>(ServiceLifetime::Transient, {Bind<IX>()}, IocCore::TypedFactory<X3>(&maker, &Maker::Make))));
    EXPECT_EQ(container.Count(), 3);
    EXPECT_EQ(container.GetService(TypeOf<IX>()), nullptr);
}

TEST_P(ServiceBindingTest, RemovingTheExclusiveHolderFreesTheAbstraction) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    const Descriptor<X1> holder(ServiceLifetime::Singleton, {Bind<IX>(ServiceBindingOptions::Exclusive)});
    container.AddService(holder);
    // Confirms that the reservation is in force before it is lifted; otherwise the success further
    // down would prove nothing.
    EXPECT_TRUE(ErrorOf([&] { container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()})); }));

    EXPECT_TRUE(container.RemoveService(
        Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>(ServiceBindingOptions::Exclusive)})));
    // Asks for exclusivity on purpose: that is accepted only on an abstraction with no holder at
    // all, so success shows that X1 left nothing behind.
    container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>(ServiceBindingOptions::Exclusive)}));
    EXPECT_NE(std::dynamic_pointer_cast<X2>(container.GetService(TypeOf<IX>())), nullptr);
}

TEST_P(ServiceBindingTest, RemovalUpdatesAndDropsCollections) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    auto& engine = *container.GetEngine();
    container.AddService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>()}));
    container.AddService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()}));

    // One of two removed: the other one is the single, newest entry.
    EXPECT_TRUE(container.RemoveService(Descriptor<X2>(ServiceLifetime::Singleton, {Bind<IX>()})));
    // Taken by value while X1 is the only entry; the checks after the second removal use it again.
    auto collection = engine.GetServiceEntityCollection(TypeOf<IX>());
    ASSERT_EQ(collection.Count(), 1);
    // Type identities are compared by address.
    EXPECT_EQ(collection.Last()->ImplementationType(), &TypeOf<X1>());
    EXPECT_EQ(collection.Item(0), collection.Last());
    // With one entry the only valid index is 0; index 1 throws instead of giving null.
    EXPECT_THROW(collection.Item(1), Runtime::ArgumentOutOfRangeError);

    // The last one removed: nothing is bound any more, and a collection handed out before is unchanged.
    EXPECT_TRUE(container.RemoveService(Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>()})));
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_TRUE(engine.GetServiceEntityCollection(TypeOf<IX>()).Empty());
    EXPECT_EQ(container.GetService(TypeOf<IX>()), nullptr);

    // A type looked up while unbound binds normally later.
    EXPECT_EQ(container.GetService(TypeOf<IY>()), nullptr);
    // The lookup of IY that gave null just above must not be remembered as a lasting answer, or
    // this registration would stay invisible.
    container.AddService(Descriptor<X3>(ServiceLifetime::Singleton, {Bind<IY>()}));
    EXPECT_NE(std::dynamic_pointer_cast<X3>(container.GetService(TypeOf<IY>())), nullptr);
}

TEST_P(ServiceBindingTest, ModeOtherThanMultiThreadIsNotSupported) {
    auto options = std::make_shared<IocCore::ServiceContainerOptions>();
    // The cast produces a mode other than the supported one without needing a named enumerator for
    // it.
    options->Mode = static_cast<IocCore::ServiceContainerMode>(1);
    try {
        const auto refused = NewContainer(options);
        FAIL() << "accepted mode 1";
    } catch (const Runtime::NotSupportedError& error) {
        // The message consists of the option's name alone.
        EXPECT_EQ(error.Message(), "Mode");
    }
    // No options are the defaults: a missing parameter rules its constructor out.
    const auto containerOwner = NewContainer(nullptr);
    auto& container = *containerOwner;
    // NeedsA takes an IA and none is registered. Were defaults allowed, it would be built with an
    // empty pointer, so the error below shows that null options leave them switched off.
    container.AddService(Descriptor<NeedsA>(ServiceLifetime::Transient, {Bind<NeedsA>()}));
    EXPECT_TRUE(ErrorOf([&] { container.GetService(TypeOf<NeedsA>()); }).has_value());
}

TEST_P(ServiceBindingTest, DisposedContainerRefusesEverythingButCount) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<DisposableOne>(ServiceLifetime::Singleton, {Bind<IX>()}));
    // Resolving first is essential: the singleton has to exist for Dispose to have an object to
    // dispose of.
    ASSERT_NE(container.GetService(TypeOf<IX>()), nullptr);
    container.Dispose();
    EXPECT_EQ(Disposals(), std::vector<std::string>{"DisposableOne"});

    const Descriptor<X2> descriptor(ServiceLifetime::Singleton, {Bind<IY>()});
    // The lambdas capture by reference, so the container and the descriptor have to stay in scope
    // until the loop has run them.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"AddService", [&] { container.AddService(descriptor); }},
        {"RemoveService", [&] { container.RemoveService(descriptor); }},
        {"GetService", [&] { container.GetService(TypeOf<IX>()); }},
        {"CreateScope", [&] { container.CreateScope(); }},
    };
    for (const auto& [what, operation] : operations) {
        try {
            operation();
            // ADD_FAILURE records the failure and goes on, unlike FAIL, so the remaining
            // operations are still tried.
            ADD_FAILURE() << what << " worked on a disposed container";
        } catch (const Runtime::ObjectDisposedError& error) {
            EXPECT_EQ(error.ObjectName(), "IServiceContainer") << what;
        }
    }
    // Count still answers after disposal and includes the registration: 3 plus DisposableOne.
    EXPECT_EQ(container.Count(), 4);
    container.Dispose();
    // The second Dispose must not reach the singleton again, so the record keeps its single entry.
    EXPECT_EQ(Disposals().size(), 1U);
}

} // namespace IocTests
