// Lifetimes, scopes and ownership: which instances are shared, who disposes them and in which order. Run over
// every container configuration (ContainerFixtures.h).

#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace IocTests {

using Runtime::TypeOf;

// Lifetimes × where they are resolved → which instances are one, and how many disposals each disposal makes.
TEST_P(ServiceScopeTest, LifetimeTable) {
    struct Case {
        const char* what;
        ServiceLifetime lifetime;
        // Takes the ready-instance path below, where the descriptor carries an object instead of a
        // type to build. Both such rows expect one shared object whatever the lifetime says, and
        // no disposal even with capture on.
        bool ready;             // registered as a ready instance
        bool captureTransients; // the option
        bool sameInContainer;   // two resolutions from the container
        bool sameInScope;       // two resolutions from one scope
        bool scopeIsContainer;  // scope's instance is the container's
        bool twoScopesShare;    // two scopes' instances are one
        // Disposals logged by disposing one scope after two resolutions from it. The next field
        // counts only what the container's own disposal adds, not the running total.
        std::size_t disposedWithScope;
        std::size_t disposedWithContainer;
    };
    // Reading the "scoped" row: the container acts as a scope of its own, so its two resolutions
    // give one object and the scope's two give another. Each of the two disposals then logs one
    // entry.
    const std::vector<Case> cases = {
        {"singleton", ServiceLifetime::Singleton, false, false, true, true, true, true, 0, 1},
        {"scoped", ServiceLifetime::Scoped, false, false, true, true, false, false, 1, 1},
        {"transient", ServiceLifetime::Transient, false, false, false, false, false, false, 0, 0},
        {"transient, captured", ServiceLifetime::Transient, false, true, false, false, false, false, 2, 2},
        {"ready instance, scoped", ServiceLifetime::Scoped, true, true, true, true, true, true, 0, 0},
        {"ready instance, transient", ServiceLifetime::Transient, true, true, true, true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The disposal log is shared by the rows and the checks below compare its absolute size,
        // so entries left by the previous row would break the counts.
        ClearDisposals();
        const auto container = MakeContainer(false, c.captureTransients);
        if (c.ready) {
            HandDescriptor ready;
            ready.lifetime = c.lifetime;
            ready.implementationType = &TypeOf<DisposableOne>();
            ready.bindings = {Bind<IX>()};
            ready.instance = std::make_shared<DisposableOne>();
            container->AddService(ready);
        } else {
            container->AddService(Descriptor<DisposableOne>(c.lifetime, {Bind<IX>()}));
        }
        // The results stay in locals until the end of the row, so no address can be reused and
        // make two distinct objects compare equal.
        const auto inContainer1 = container->GetService(TypeOf<IX>());
        const auto inContainer2 = container->GetService(TypeOf<IX>());
        const auto scope = container->CreateScope();
        const auto inScope1 = scope->GetService(TypeOf<IX>());
        const auto inScope2 = scope->GetService(TypeOf<IX>());
        const auto other = container->CreateScope();
        const auto inOther = other->GetService(TypeOf<IX>());
        // Two nulls compare equal, so without this check a container that resolves nothing would
        // satisfy the rows that expect sharing.
        ASSERT_NE(inContainer1, nullptr);

        EXPECT_EQ(inContainer1 == inContainer2, c.sameInContainer);
        EXPECT_EQ(inScope1 == inScope2, c.sameInScope);
        EXPECT_EQ(inScope1 == inContainer1, c.scopeIsContainer);
        EXPECT_EQ(inScope1 == inOther, c.twoScopesShare);

        // The scope goes first so that its share can be read apart from the container's.
        scope->Dispose();
        EXPECT_EQ(Disposals().size(), c.disposedWithScope);
        container->Dispose();
        // For captured transients this is 2 + 2 = 4. The object taken from the other scope would
        // be a fifth entry, but that scope is disposed only after this check.
        EXPECT_EQ(Disposals().size(), c.disposedWithScope + c.disposedWithContainer);
        // The other scope is not the container's to dispose.
        other->Dispose();
    }
}

TEST_P(ServiceScopeTest, DisposalRunsOnceInReverseOrderOfCapture) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<DisposableOne>(ServiceLifetime::Scoped, {Bind<IX>()}));
    container.AddService(Descriptor<DisposableTwo>(ServiceLifetime::Scoped, {Bind<IY>()}));
    container.AddService(Descriptor<DisposableThree>(ServiceLifetime::Scoped, {Bind<IA>()}));
    const auto scope = container.CreateScope();
    // The order of resolution differs from the order of registration on purpose: capture runs Two,
    // Three, One, so disposal must log One, Three, Two. Reversed registration would give Three,
    // Two, One instead. The repeated IY request returns the cached object and must not capture it
    // again.
    scope->GetService(TypeOf<IY>());
    scope->GetService(TypeOf<IA>());
    scope->GetService(TypeOf<IX>());
    scope->GetService(TypeOf<IY>());

    scope->Dispose();
    // The second call must add nothing; the exact comparison below would show any repeated name.
    scope->Dispose();
    EXPECT_EQ(Disposals(), (std::vector<std::string>{"DisposableOne", "DisposableThree", "DisposableTwo"}));
    // Caught by hand rather than with EXPECT_THROW, because the name inside the error is checked
    // too.
    try {
        scope->GetService(TypeOf<IX>());
        FAIL() << "a disposed scope resolved";
    } catch (const Runtime::ObjectDisposedError& error) {
        EXPECT_EQ(error.ObjectName(), "IServiceProvider");
    }
}

// A singleton's dependencies are built, and captured, before it: the root scope disposes it first.
TEST_P(ServiceScopeTest, SingletonsAreOwnedByTheRootScopeWhoeverAsks) {
    class Dependant : public IB, public Tracked {
    public:
        BRINDLE_OBJECT(Dependant)
        explicit Dependant(std::shared_ptr<IA>) : Tracked("Dependant") {}
    };
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<DisposableThree>(ServiceLifetime::Singleton, {Bind<IA>()}));
    container.AddService(
        Descriptor<Dependant>(ServiceLifetime::Singleton, {Bind<IB>()}, [](IocCore::IServiceProvider& provider) {
            // The IA argument is resolved before make_shared constructs Dependant, which is what
            // puts DisposableThree ahead of it in the capture order.
            return std::make_shared<Dependant>(IocCore::GetRequiredService<IA>(provider));
        }));
    const auto scope = container.CreateScope();
    // The first request comes through the child scope, so both singletons are created on its
    // behalf. Had that scope captured either one, its disposal would leave an entry in the log.
    const auto dependant = scope->GetService(TypeOf<IB>());
    scope->Dispose();
    EXPECT_TRUE(Disposals().empty());
    // Getting the same object back shows that the singleton outlived the scope that first asked
    // for it.
    EXPECT_EQ(container.GetService(TypeOf<IB>()), dependant);
    container.Dispose();
    EXPECT_EQ(Disposals(), (std::vector<std::string>{"Dependant", "DisposableThree"}));
}

TEST_P(ServiceScopeTest, DisposalStopsAtTheFirstError) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<DisposableOne>(ServiceLifetime::Scoped, {Bind<IX>()}));
    container.AddService(Descriptor<FailingDisposable>(ServiceLifetime::Scoped, {Bind<IB>()}));
    container.AddService(Descriptor<DisposableTwo>(ServiceLifetime::Scoped, {Bind<IY>()}));
    const auto scope = container.CreateScope();
    // Capture order is One, Failing, Two, so disposal reaches Two, then the failing service, which
    // logs its name before its error leaves Dispose. DisposableOne is never reached.
    scope->GetService(TypeOf<IX>());
    scope->GetService(TypeOf<IB>());
    scope->GetService(TypeOf<IY>());

    EXPECT_THROW(scope->Dispose(), Runtime::InvalidOperationError);
    EXPECT_EQ(Disposals(), (std::vector<std::string>{"DisposableTwo", "FailingDisposable"}));
    // The scope is disposed for good: the rest is not disposed later either.
    scope->Dispose();
    // The second Dispose returned without throwing and logged nothing, so a failed disposal still
    // counts as done.
    EXPECT_EQ(Disposals().size(), 2U);
    EXPECT_THROW(scope->GetService(TypeOf<IX>()), Runtime::ObjectDisposedError);
}

TEST_P(ServiceScopeTest, ScopeOutlivingItsContainerReportsTheContainerDisposed) {
    // Declared outside the block so that the scope outlives both the container's disposal and its
    // owner.
    std::shared_ptr<IocCore::IServiceScope> scope;
    {
        const auto containerOwner = NewContainer();
        auto& container = *containerOwner;
        container.AddService(Descriptor<A>(ServiceLifetime::Scoped, {Bind<IA>()}));
        scope = container.CreateScope();
        container.Dispose();
        try {
            scope->GetService(TypeOf<IA>());
            FAIL() << "resolved through a disposed container";
        } catch (const Runtime::ObjectDisposedError& error) {
            // The scope itself was never disposed, so the error names the container; a disposed
            // scope reports "IServiceProvider" instead.
            EXPECT_EQ(error.ObjectName(), "IServiceContainer");
        }
    }
    // Also once the container object is gone (destroyed without Dispose it would be the same).
    EXPECT_THROW(scope->GetService(TypeOf<IA>()), Runtime::ObjectDisposedError);
}

TEST_P(ServiceScopeTest, ContainerDestroyedWithoutDisposeDisposesNothing) {
    // A weak pointer observes the singleton without keeping it alive, so its expiry proves that
    // the object was really freed.
    std::weak_ptr<Runtime::Object> singleton;
    {
        const auto containerOwner = NewContainer();
        auto& container = *containerOwner;
        container.AddService(Descriptor<DisposableOne>(ServiceLifetime::Singleton, {Bind<IX>()}));
        // A service that keeps the container: a cycle through the root scope, which destruction must end.
        container.AddService(Descriptor<NeedsProvider>(ServiceLifetime::Singleton, {Bind<NeedsProvider>()}));
        singleton = container.GetService(TypeOf<IX>());
        // Registration alone builds nothing; the service has to be resolved once for the cycle to
        // exist.
        container.GetService(TypeOf<NeedsProvider>());
    }
    EXPECT_TRUE(Disposals().empty());
    // If the cycle survived, the root scope would still hold its singletons and this pointer would
    // not have expired.
    EXPECT_TRUE(singleton.expired());
}

TEST_P(ServiceScopeTest, RemovedSingletonStaysCachedUnderItsImplementationType) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    const Descriptor<A> first(ServiceLifetime::Singleton, {Bind<IA>()});
    container.AddService(first);
    const auto old = container.GetService(TypeOf<IA>());
    ASSERT_TRUE(container.RemoveService(first));
    // With its binding removed, the service resolves to null rather than throwing.
    EXPECT_EQ(container.GetService(TypeOf<IA>()), nullptr);

    container.AddService(Descriptor<A>(ServiceLifetime::Singleton, {Bind<IA>()}));
    // A new descriptor with the same implementation type brings back the earlier object, so
    // removing and adding again does not give a fresh singleton. Since `old` still holds that
    // object, equality cannot come from a reused address.
    EXPECT_EQ(container.GetService(TypeOf<IA>()), old);
}

} // namespace IocTests
