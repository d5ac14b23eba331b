// Resolution: constructor choice, cycles, the guards for factories and vanished services, collection forms
// and the typed lookups. Run over every container configuration (ContainerFixtures.h).

#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace IocTests {

using Runtime::TypeOf;

// Registers T as a transient bound to itself.
template <class Container, class T> void AddSelfTransient(Container& container) {
    // Binding T to itself lets the test ask for the client by its own type. The container type is
    // a template parameter, so each instantiation is a plain function that fits Case::addClient.
    container.AddService(Descriptor<T>(ServiceLifetime::Transient, {Bind<T>()}));
}

// Constructors × registered services × AllowToInjectDefaults → the constructor used, or the exact error.
TEST_P(ServiceResolutionTest, ConstructorChoiceTable) {
    using Container = IocCore::ServiceContainer;
    // Powers of two, so that a row can combine them: ServiceA | ServiceC is 5 and leaves out only
    // IB.
    enum Service { ServiceA = 1, ServiceB = 2, ServiceC = 4 };
    struct Case {
        const char* what;
        // A function rather than a type, so that the last row can register its client in another
        // way than the others.
        std::function<void(Container&)> addClient;
        // Being a reference, this member allows rows to be copied into the vector but not assigned
        // to one another.
        const Runtime::TypeInfo& client;
        int services;
        bool allowDefaults;
        std::string chosen; // the constructor used, or empty when `error` is expected
        std::string error;
    };
    // The rows show the rule. A constructor qualifies if its parameters can be served, or if
    // defaults may fill the gaps. Among the qualifying ones a longer constructor wins when it
    // includes the shorter one's parameters, as (IA, IB) does over (IA). If neither includes the
    // other, as with (IA, IB) and (IA, IC), the choice is ambiguous and is reported instead of
    // going by order.
    const std::vector<Case> cases = {
        {"no list, default-constructible", &AddSelfTransient<Container, Parameterless>, TypeOf<Parameterless>(), 0,
         false, "()", ""},
        {"no public constructor", &AddSelfTransient<Container, Hidden>, TypeOf<Hidden>(), ServiceA, false, "",
         "A suitable constructor for type 'IocTests.Hidden' could not be located. Ensure the type is concrete and "
         "services are registered for all parameters of a public constructor."},
        {"(IA, IB) and (IA), both served", &AddSelfTransient<Container, PairOrSingle>, TypeOf<PairOrSingle>(),
         ServiceA | ServiceB, false, "(IA, IB)", ""},
        {"(IA, IB) and (IA), only IA", &AddSelfTransient<Container, PairOrSingle>, TypeOf<PairOrSingle>(), ServiceA,
         false, "(IA)", ""},
        {"(IA, IB) and (IA), only IA, defaults", &AddSelfTransient<Container, PairOrSingle>, TypeOf<PairOrSingle>(),
         ServiceA, true, "(IA, IB)", ""},
        {"(IA) and (IB), both served", &AddSelfTransient<Container, EitherOne>, TypeOf<EitherOne>(),
         ServiceA | ServiceB, false, "",
         "Unable to activate type 'IocTests.EitherOne'. The following constructors are ambiguous:\n"
         "EitherOne(IocTests.IA)\nEitherOne(IocTests.IB)"},
        {"(IA) and (IB), only IB", &AddSelfTransient<Container, EitherOne>, TypeOf<EitherOne>(), ServiceB, false,
         "(IB)", ""},
        {"(IA, IB) and (IA, IC), all served", &AddSelfTransient<Container, TwoPairs>, TypeOf<TwoPairs>(),
         ServiceA | ServiceB | ServiceC, false, "",
         "Unable to activate type 'IocTests.TwoPairs'. The following constructors are ambiguous:\n"
         "TwoPairs(IocTests.IA, IocTests.IB)\nTwoPairs(IocTests.IA, IocTests.IC)"},
        {"(IA, IB) and (IA, IC), IB missing", &AddSelfTransient<Container, TwoPairs>, TypeOf<TwoPairs>(),
         ServiceA | ServiceC, false, "(IA, IC)", ""},
        {"(IA, IB, IC) and (), all served", &AddSelfTransient<Container, AllOrNothing>, TypeOf<AllOrNothing>(),
         ServiceA | ServiceB | ServiceC, false, "(IA, IB, IC)", ""},
        {"(IA, IB, IC) and (), IC missing", &AddSelfTransient<Container, AllOrNothing>, TypeOf<AllOrNothing>(),
         ServiceA | ServiceB, false, "()", ""},
        {"single (IA), unserved", &AddSelfTransient<Container, NeedsA>, TypeOf<NeedsA>(), ServiceB, false, "",
         "No constructor for type 'IocTests.NeedsA' can be instantiated using services from the service container "
         "and default values."},
        {"single (IA), unserved, defaults", &AddSelfTransient<Container, NeedsA>, TypeOf<NeedsA>(), 0, true, "(IA)",
         ""},
        {"(IA, int) and (IA): a value is never served", &AddSelfTransient<Container, WithNumber>, TypeOf<WithNumber>(),
         ServiceA, false, "(IA)", ""},
        {"(IA, int) and (IA), defaults: zero value", &AddSelfTransient<Container, WithNumber>, TypeOf<WithNumber>(),
         ServiceA, true, "(IA, int)", ""},
        {"registered by type identity only, constructors recorded",
         [](Container& c) {
             // ServiceDescriptor<> below receives only a TypeInfo, so the constructor list of the
             // class has to be put in the table separately, before the client is resolved.
             IocCore::ConstructorTable::Register<PairOrSingle>();
             c.AddService(IocCore::ServiceDescriptor<>(ServiceLifetime::Transient, TypeOf<PairOrSingle>(),
                                                       {Bind<PairOrSingle>()}));
         },
         TypeOf<PairOrSingle>(), ServiceA, false, "(IA)", ""},
    };
    // A new container for each row, since both the registered services and the defaults setting
    // vary between rows.
    for (const Case& c : cases) {
        const auto container = MakeContainer(c.allowDefaults);
        // Each bit adds one service. With services equal to 3, IA and IB are registered and IC
        // stays unbound.
        if ((c.services & ServiceA) != 0) {
            container->AddService(Descriptor<A>(ServiceLifetime::Singleton, {Bind<IA>()}));
        }
        if ((c.services & ServiceB) != 0) {
            container->AddService(Descriptor<B>(ServiceLifetime::Singleton, {Bind<IB>()}));
        }
        if ((c.services & ServiceC) != 0) {
            container->AddService(Descriptor<C>(ServiceLifetime::Singleton, {Bind<IC>()}));
        }
        c.addClient(*container);

        // Declared outside the lambda so that the resolved object is still available after ErrorOf
        // returns.
        std::shared_ptr<Runtime::Object> client;
        const auto error = ErrorOf([&] { client = container->GetService(c.client); });
        // A row with an error text expects a refusal and yields no client, so the checks on the
        // chosen constructor are skipped.
        if (!c.error.empty()) {
            ASSERT_TRUE(error.has_value()) << c.what;
            EXPECT_EQ(error->first, "InvalidOperationError") << c.what;
            EXPECT_EQ(error->second, c.error) << c.what;
            continue;
        }
        // The message is streamed only when the assertion fails, that is, when error holds a
        // value.
        ASSERT_FALSE(error.has_value()) << c.what << ": " << error->second;
        // The client classes share the base Chooser, which exposes the constructor that ran and
        // the arguments it received.
        const auto chooser = std::dynamic_pointer_cast<Chooser>(client);
        ASSERT_NE(chooser, nullptr) << c.what;
        EXPECT_EQ(chooser->chosen, c.chosen) << c.what;
        // Whatever was registered is passed; under defaults the rest is none (a value parameter gets zero).
        const bool takesA = c.chosen.find("IA") != std::string::npos;
        // Both conditions matter. For "(IB)" no IA was taken, so a must be null; for "(IA)" under
        // defaults with no services it was taken but could not be served, so a must be null as
        // well.
        EXPECT_EQ(chooser->a != nullptr, takesA && (c.services & ServiceA) != 0) << c.what;
        if (c.chosen.find("IB") != std::string::npos) {
            // In the row with only IA and defaults allowed, "(IA, IB)" is chosen while services is
            // 1, so a is set and b must be null.
            EXPECT_EQ(chooser->b != nullptr, (c.services & ServiceB) != 0) << c.what;
        }
        if (c.chosen.find("int") != std::string::npos) {
            // No registration can serve an int, so the parameter exists only under defaults and
            // must arrive as 0.
            EXPECT_EQ(chooser->number, 0) << c.what;
        }
    }
}

TEST_P(ServiceResolutionTest, ConstructorCycleReportsItsPath) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<CycleA>(ServiceLifetime::Singleton, {Bind<CycleA>()}));
    container.AddService(Descriptor<CycleB>(ServiceLifetime::Singleton, {Bind<CycleB>()}));
    // The path begins and ends with the type that was asked for and lists what was being built in
    // between: CycleA needs CycleB, which needs CycleA again.
    const std::string expected = "A circular dependency was detected for the service of type 'IocTests.CycleA'.\n"
                                 "IocTests.CycleA ->\n"
                                 "IocTests.CycleB ->\n"
                                 "IocTests.CycleA";
    // The second pass must give the same text. State left over from the first failure would show
    // up as a different path or as a half-built answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A failed build caches nothing, so the second attempt meets the same cycle.
        const auto error = ErrorOf([&] { container.GetService(TypeOf<CycleA>()); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->first, "InvalidOperationError");
        EXPECT_EQ(error->second, expected);
    }
}

// A factory that resolves its own service, directly or through a constructor, fails instead of recursing.
TEST_P(ServiceResolutionTest, FactoryThatResolvesItselfReportsACycle) {
    // The same messages are expected for each lifetime, so the cycle guard must not depend on
    // whether a built object would be kept.
    const std::vector<ServiceLifetime> lifetimes = {ServiceLifetime::Singleton, ServiceLifetime::Scoped,
                                                    ServiceLifetime::Transient};
    for (ServiceLifetime lifetime : lifetimes) {
        const auto directOwner = NewContainer();
        auto& direct = *directOwner;
        // The factory asks for IA, the very abstraction it is registered for, which re-enters its
        // own build. The nested call throws, so the return statement is not reached.
        direct.AddService(Descriptor<FactoryMade>(lifetime, {Bind<IA>()}, [](IocCore::IServiceProvider& provider) {
            IocCore::GetService<IA>(provider);
            return std::make_shared<FactoryMade>();
        }));
        const auto directError = ErrorOf([&] { direct.GetService(TypeOf<IA>()); });
        ASSERT_TRUE(directError.has_value());
        // The path names implementation types, not the abstraction asked for, so FactoryMade
        // appears twice and IA does not appear.
        EXPECT_EQ(directError->second, "A circular dependency was detected for the service of type "
                                       "'IocTests.FactoryMade'.\nIocTests.FactoryMade ->\nIocTests.FactoryMade");

        const auto indirectOwner = NewContainer();
        auto& indirect = *indirectOwner;
        // Closes the longer loop: IA runs the factory, the factory asks for IB, IB is NeedsIa, and
        // its constructor needs IA again.
        indirect.AddService(Descriptor<NeedsIa>(lifetime, {Bind<IB>()}));
        indirect.AddService(Descriptor<FactoryMade>(lifetime, {Bind<IA>()}, [](IocCore::IServiceProvider& provider) {
            IocCore::GetService<IB>(provider);
            return std::make_shared<FactoryMade>();
        }));
        const auto indirectError = ErrorOf([&] { indirect.GetService(TypeOf<IA>()); });
        ASSERT_TRUE(indirectError.has_value());
        // The constructor step appears between the two factory entries, so factories and
        // constructors are tracked in one common path.
        EXPECT_EQ(indirectError->second,
                  "A circular dependency was detected for the service of type 'IocTests.FactoryMade'.\n"
                  "IocTests.FactoryMade ->\nIocTests.NeedsIa ->\nIocTests.FactoryMade");
        // The guard is per build: after the failure the thread builds normally again.
        indirect.AddService(Descriptor<A>(ServiceLifetime::Transient, {Bind<IA>()}));
        // A was bound to IA last and so answers it; the failing factory is not run again.
        EXPECT_NE(std::dynamic_pointer_cast<A>(indirect.GetService(TypeOf<IA>())), nullptr);
    }
}

// A registration removed after its dependant's constructor was chosen: the constructor is not called with none.
TEST_P(ServiceResolutionTest, VanishedDependencyFailsFastUnlessDefaultsAreAllowed) {
    // The container is built anew for each setting, because the constructor choice made in one
    // pass must not carry over to the next.
    for (const bool allowDefaults : {false, true}) {
        const auto container = MakeContainer(allowDefaults);
        // Kept in a variable so that the same descriptor can be used for the removal.
        const Descriptor<A> dependency(ServiceLifetime::Transient, {Bind<IA>()});
        container->AddService(dependency);
        container->AddService(Descriptor<NeedsA>(ServiceLifetime::Transient, {Bind<NeedsA>()}));
        // This first resolution is needed to have the constructor chosen while IA is still bound.
        // Without it the later failure would be the one about no usable constructor, as in the
        // choice table.
        ASSERT_NE(IocCore::GetRequiredService<NeedsA>(*container)->a, nullptr);

        // An assertion rather than an expectation: with IA still bound, neither outcome below
        // would mean anything.
        ASSERT_TRUE(container->RemoveService(dependency));
        std::shared_ptr<NeedsA> client;
        const auto error = ErrorOf([&] { client = IocCore::GetService<NeedsA>(*container); });
        if (allowDefaults) {
            ASSERT_FALSE(error.has_value()) << error->second;
            // With defaults allowed, the constructor chosen earlier is still called and receives
            // an empty pointer for the service that is gone.
            EXPECT_EQ(client->a, nullptr);
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->first, "InvalidOperationError");
            // This text names the missing parameter type. It comes from filling the arguments, not
            // from choosing a constructor.
            EXPECT_EQ(error->second, "Unable to activate type 'IocTests.NeedsA'. There is no service of type "
                                     "'IocTests.IA' for its constructor.");
        }
    }
}

// A registration bound to an abstraction its object does not implement.
TEST_P(ServiceResolutionTest, ObjectOfAnotherClassIsNotTheService) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // B does not implement IA. Registration does not check this, so the mismatch shows only when
    // the service is resolved.
    container.AddService(Descriptor<B>(ServiceLifetime::Singleton, {Bind<IA>()}));
    container.AddService(Descriptor<NeedsA>(ServiceLifetime::Transient, {Bind<NeedsA>()}));

    // The untyped lookup hands out whatever object the binding leads to, while the typed one below
    // turns a failed conversion into null.
    EXPECT_NE(container.GetService(TypeOf<IA>()), nullptr);
    EXPECT_EQ(IocCore::GetService<IA>(container), nullptr);
    // The required form reports the mismatch in the same words as a missing registration, since it
    // sees only that the typed lookup gave nothing.
    const auto required = ErrorOf([&] { IocCore::GetRequiredService<IA>(container); });
    ASSERT_TRUE(required.has_value());
    EXPECT_EQ(required->first, "InvalidOperationError");
    EXPECT_EQ(required->second, "There is no service of type 'IocTests.IA'.");
    // The untyped required form does not check the class.
    EXPECT_NE(std::dynamic_pointer_cast<B>(IocCore::GetRequiredService(container, TypeOf<IA>())), nullptr);

    // Injection is stricter than the typed lookup: a service of the wrong class raises an error
    // instead of passing null to the constructor.
    const auto injected = ErrorOf([&] { container.GetService(TypeOf<NeedsA>()); });
    ASSERT_TRUE(injected.has_value());
    EXPECT_EQ(injected->first, "InvalidCastError");
    EXPECT_EQ(injected->second, "A service of type 'IocTests.B' cannot be resolved by type 'IocTests.IA'. Ensure the "
                                "service of type 'IocTests.B' inherits all required abstractions.");
}

TEST_P(ServiceResolutionTest, AbstractionLookupOfAnUnboundTypeIsAnInvalidCast) {
    // The entity is built directly from a descriptor, without a container, so only its own table
    // of bindings is tested.
    IocCore::ServiceEntity entity(
        Descriptor<X1>(ServiceLifetime::Singleton, {Bind<IX>(), Bind<IY>(ServiceBindingOptions::Exclusive)}));
    EXPECT_TRUE(entity.ContainsServiceAbstraction(TypeOf<IY>()));
    // Each binding keeps its own options: IY is exclusive although IX, bound by the same
    // descriptor, is plain.
    EXPECT_EQ(entity.GetServiceAbstraction(TypeOf<IY>()).Options, ServiceBindingOptions::Exclusive);
    EXPECT_FALSE(entity.ContainsServiceAbstraction(TypeOf<IA>()));
    try {
        // Asking for an abstraction that was not bound throws rather than giving an empty binding,
        // so callers that are unsure should ask ContainsServiceAbstraction first.
        entity.GetServiceAbstraction(TypeOf<IA>());
        FAIL() << "found a binding to IA";
    } catch (const Runtime::InvalidCastError& error) {
        EXPECT_EQ(error.Message(), "A service of type 'IocTests.X1' cannot be resolved by type 'IocTests.IA'. Ensure "
                                   "the service of type 'IocTests.X1' inherits all required abstractions.");
    }
}

TEST_P(ServiceResolutionTest, LastRegistrationWinsAndCollectionsGiveAllInOrder) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<PluginOne>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));
    container.AddService(Descriptor<PluginTwo>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));

    // Kept for the comparison inside the loop: PluginTwo is a singleton, so the second element of
    // each collection must be this same object.
    const auto last = container.GetService(TypeOf<IPlugin>());
    EXPECT_NE(std::dynamic_pointer_cast<PluginTwo>(last), nullptr);

    // The three collection interfaces over the element type. None of them is registered here, so
    // each answer has to be assembled from the registrations of IPlugin.
    const std::vector<const Runtime::TypeInfo*> forms = {&TypeOf<IocCore::IEnumerable<IPlugin>>(),
                                                         &TypeOf<IocCore::IReadOnlyCollection<IPlugin>>(),
                                                         &TypeOf<IocCore::IReadOnlyList<IPlugin>>()};
    for (const Runtime::TypeInfo* form : forms) {
        const auto answer = container.GetService(*form);
        ASSERT_NE(answer, nullptr) << form->Name();
        // Whichever form was asked for, the object is an array of the element type, and its
        // display name says so.
        EXPECT_EQ(IocCore::TypeNameFormatter::GetTypeDisplayName(answer->GetType()), "IocTests.IPlugin[]");
        // The cast must succeed for IEnumerable too, because one array object implements all the
        // forms.
        const auto list = std::dynamic_pointer_cast<IocCore::IReadOnlyList<IPlugin>>(answer);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), 2);
        // Elements follow the order of registration: PluginOne at index 0 and PluginTwo at index
        // 1. The single lookup thus corresponds to the last element.
        EXPECT_NE(std::dynamic_pointer_cast<PluginOne>((*list)[0]), nullptr);
        EXPECT_EQ((*list)[1], last);
        EXPECT_THROW((*list)[2], Runtime::ArgumentOutOfRangeError);
    }
    EXPECT_NE(IocCore::GetService<IocCore::IEnumerable<IPlugin>>(container), nullptr);
    const auto typed = IocCore::GetServices<IPlugin>(container);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Count(), 2);
    // The untyped form is given the element type, not a collection type, and answers with an
    // object whose type is the array type made from it.
    EXPECT_EQ(IocCore::GetServices(container, TypeOf<IPlugin>())->GetType(), TypeOf<IPlugin>().MakeArrayType(1));
}

// A constructor parameter of a collection form gets the array; choosing the constructor builds the call site of
// every element's registration.
TEST_P(ServiceResolutionTest, CollectionParameterGetsEveryRegistration) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<PluginOne>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));
    // The two plugins have different lifetimes on purpose, so that the end of the test can tell a
    // shared element from a new one.
    container.AddService(Descriptor<PluginTwo>(ServiceLifetime::Transient, {Bind<IPlugin>()}));
    container.AddService(Descriptor<PluginHost>(ServiceLifetime::Transient, {Bind<PluginHost>()}));
    // Taken before anything is resolved. Its items are the container's own entities, so call sites
    // built later become visible through it.
    const auto plugins = container.GetEngine()->GetServiceEntityCollection(TypeOf<IPlugin>());
    // Registering alone builds no call site; that waits until a resolution needs it.
    EXPECT_EQ(plugins.Item(0)->CallSite(), nullptr);
    EXPECT_EQ(plugins.Item(1)->CallSite(), nullptr);

    const auto host = IocCore::GetRequiredService<PluginHost>(container);
    // Only the host was asked for, yet both plugin entities now have their call sites, because the
    // collection parameter had to be checked for each element.
    EXPECT_NE(plugins.Item(0)->CallSite(), nullptr);
    EXPECT_NE(plugins.Item(1)->CallSite(), nullptr);
    ASSERT_NE(host->plugins, nullptr);
    // Copied into a vector, which allows the size check and access by index below.
    std::vector<std::shared_ptr<IPlugin>> received(host->plugins->begin(), host->plugins->end());
    ASSERT_EQ(received.size(), 2U);
    // Each element keeps its own lifetime: the singleton is shared, the transient is new.
    const auto again = IocCore::GetServices<IPlugin>(container);
    EXPECT_NE(std::dynamic_pointer_cast<PluginOne>(received[0]), nullptr);
    // The singleton in the host's collection is the object a second, separate lookup returns,
    // whereas the transient at index 1 must differ between the two.
    EXPECT_EQ(received[0], (*again)[0]);
    EXPECT_NE(std::dynamic_pointer_cast<PluginTwo>(received[1]), nullptr);
    EXPECT_NE(received[1], (*again)[1]);
}

TEST_P(ServiceResolutionTest, CollectionFormsWithNothingBound) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    EXPECT_EQ(container.GetService(TypeOf<IPlugin>()), nullptr);
    // With nothing bound, a collection lookup gives null and not an empty collection, so callers
    // have to test the pointer before they iterate.
    EXPECT_EQ(container.GetService(TypeOf<IocCore::IEnumerable<IPlugin>>()), nullptr);
    EXPECT_EQ(IocCore::GetServices<IPlugin>(container), nullptr);
    EXPECT_EQ(IocCore::GetServices(container, TypeOf<IPlugin>()), nullptr);
    // The four required forms, typed and untyped, single and plural, must fail in the same way.
    // The message names the element type even for the plural forms.
    for (const auto& attempt :
         std::vector<std::function<void()>>{[&] { IocCore::GetRequiredServices<IPlugin>(container); },
                                            [&] { IocCore::GetRequiredServices(container, TypeOf<IPlugin>()); },
                                            [&] { IocCore::GetRequiredService<IPlugin>(container); },
                                            [&] { IocCore::GetRequiredService(container, TypeOf<IPlugin>()); }}) {
        const auto error = ErrorOf(attempt);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->first, "InvalidOperationError");
        EXPECT_EQ(error->second, "There is no service of type 'IocTests.IPlugin'.");
    }

    // A parameter of a collection form with nothing bound leaves its constructor unusable.
    container.AddService(Descriptor<PluginHost>(ServiceLifetime::Transient, {Bind<PluginHost>()}));
    // The constructor of PluginHost counts as unserved here, just like one with a missing single
    // service; it is not given an empty array.
    const auto error = ErrorOf([&] { container.GetService(TypeOf<PluginHost>()); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "No constructor for type 'IocTests.PluginHost' can be instantiated using services from "
                             "the service container and default values.");
}

TEST_P(ServiceResolutionTest, RegistrationOfTheFormItselfAnswersFirst) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<PluginOne>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));
    // Deliberately empty, so that it cannot be confused with a collection assembled from the
    // registrations, which would hold PluginOne.
    const auto own =
        std::make_shared<IocCore::ServiceArray<IPlugin>>(TypeOf<IPlugin>(), std::vector<std::shared_ptr<IPlugin>>{});
    // Registered as a ready object bound only to the IEnumerable form, which leaves the other two
    // forms unbound.
    container.AddService(
        IocCore::ServiceDescriptor<>(std::shared_ptr<Runtime::Object>(own), {Bind<IocCore::IEnumerable<IPlugin>>()}));
    // The same object must come back: a binding to the form itself takes precedence over
    // collecting the element's registrations.
    EXPECT_EQ(container.GetService(TypeOf<IocCore::IEnumerable<IPlugin>>()), own);
    // The other forms still collect the element's registrations.
    EXPECT_EQ(IocCore::GetServices<IPlugin>(container)->Count(), 1);
}

// A registration of the collection form itself whose factory gives none: the configuration's collection rule says
// whether the element type's registrations answer instead.
TEST_P(ServiceResolutionTest, CollectionFormWhoseOwnRegistrationGivesNone) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<PluginOne>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));
    container.AddService(Descriptor<PluginTwo>(ServiceLifetime::Singleton, {Bind<IPlugin>()}));
    int calls = 0;
    // Transient, and counted through calls, so the test can tell that the form's own registration
    // was tried before any other answer was given.
    container.AddService(Descriptor<IocCore::ServiceArray<IPlugin>>(
        ServiceLifetime::Transient, {Bind<IocCore::IEnumerable<IPlugin>>()}, [&calls](IocCore::IServiceProvider&) {
            ++calls;
            // A typed but empty pointer: the factory ran and offered nothing, which is a different
            // case from having no registration at all.
            return std::shared_ptr<IocCore::ServiceArray<IPlugin>>();
        }));

    const auto answer = container.GetService(TypeOf<IocCore::IEnumerable<IPlugin>>());
    // Under either rule the factory runs exactly once; falling back to the elements must not call
    // it again.
    EXPECT_EQ(calls, 1);
    // Under WhenUnbound the existing binding is enough to rule out the fallback, so the null
    // stands. Under the other rule a null result leads on to the two plugins registered for the
    // element type.
    if (Fallback() == IocCore::CollectionFallback::WhenUnbound) {
        EXPECT_EQ(answer, nullptr);
    } else {
        const auto plugins = std::dynamic_pointer_cast<IocCore::IEnumerable<IPlugin>>(answer);
        ASSERT_NE(plugins, nullptr);
        const auto list = std::dynamic_pointer_cast<IocCore::IReadOnlyList<IPlugin>>(answer);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), 2);
        EXPECT_NE(std::dynamic_pointer_cast<PluginOne>((*list)[0]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<PluginTwo>((*list)[1]), nullptr);
    }
    // The other forms are not bound themselves: they answer from the element type under either rule.
    EXPECT_EQ(IocCore::GetServices<IPlugin>(container)->Count(), 2);
}

TEST_P(ServiceResolutionTest, FactoryGetsTheResolvingScopeAndMayGiveNone) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    // Keeps only the address of the provider the factory was given; it is compared below and not
    // dereferenced.
    IocCore::IServiceProvider* seen = nullptr;
    container.AddService(
        Descriptor<FactoryMade>(ServiceLifetime::Scoped, {Bind<IA>()}, [&seen](IocCore::IServiceProvider& provider) {
            seen = &provider;
            return std::shared_ptr<FactoryMade>();
        }));
    container.AddService(Descriptor<NeedsProvider>(ServiceLifetime::Scoped, {Bind<NeedsProvider>()}));
    const auto scope = container.CreateScope();

    // A factory may return none, and the plain lookup passes this on as null without an error.
    EXPECT_EQ(scope->GetService(TypeOf<IA>()), nullptr);
    // The cast turns the scope pointer into the interface type that the factory stored, so that
    // both sides compare as the same kind of pointer.
    EXPECT_EQ(seen, static_cast<IocCore::IServiceProvider*>(scope.get()));
    // The required form turns the factory's empty result into an error, with the same text as for
    // a type that has no registration.
    const auto error = ErrorOf([&] { IocCore::GetRequiredService<IA>(*scope); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->second, "There is no service of type 'IocTests.IA'.");

    // A constructor parameter of IServiceProvider gets the engine, also inside a scope.
    const auto client = IocCore::GetRequiredService<NeedsProvider>(*scope);
    // This differs from what a factory receives: the factory above was given the scope itself,
    // while the constructor parameter is given the engine.
    EXPECT_EQ(client->provider, container.GetEngine());
    EXPECT_EQ(scope->ServiceContainer(), container.GetEngine());
}

TEST_P(ServiceResolutionTest, InvalidLifetimeIsOutOfRange) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    HandDescriptor descriptor;
    // The value 7 matches none of the lifetimes used in these tests; the cast gets it past the
    // compiler.
    descriptor.lifetime = static_cast<ServiceLifetime>(7);
    descriptor.implementationType = &TypeOf<Parameterless>();
    descriptor.bindings = {Bind<Parameterless>()};
    IocCore::ConstructorTable::Register<Parameterless>();
    // Registration accepts the lifetime unchecked; the error appears only when the service is
    // first resolved.
    container.AddService(descriptor);
    try {
        container.GetService(TypeOf<Parameterless>());
        FAIL() << "resolved a registration of lifetime 7";
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        // The parameter name belongs to the container's inner resolution step, not to the
        // GetService call made here.
        EXPECT_EQ(error.ParamName(), "descriptorLifetime");
    }
    // A ready instance is used whatever the lifetime says.
    HandDescriptor ready = descriptor;
    // The copy still carries lifetime 7. A different implementation type is needed as well,
    // because Parameterless is already registered and a second one would be refused.
    ready.implementationType = &TypeOf<A>();
    ready.instance = std::make_shared<A>();
    ready.bindings = {Bind<IA>()};
    container.AddService(ready);
    // The very object that was supplied comes back, so nothing was built and the lifetime was not
    // consulted.
    EXPECT_EQ(container.GetService(TypeOf<IA>()), ready.instance);
}

} // namespace IocTests
