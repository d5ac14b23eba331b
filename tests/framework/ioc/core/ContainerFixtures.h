#pragma once
// Services, descriptors and the fixture shared by the container test suites. The suites are typed over a
// "container under test": a struct naming the traits class of a container built on the core and the namespace
// its own types print with, so that every container built on the core runs the same tables:
//
//     struct FoundationContainerUnderTest {
//         using Traits = Foundation::Ioc::FoundationIocTraits;
//         static constexpr std::string_view ContainerNamespace = "Foundation.Ioc";
//     };
//
// and instantiate every suite for it (BindingSuite.h, ResolutionSuite.h, ScopeSuite.h, FluentSuite.h,
// ThreadedSuite.h) with INSTANTIATE_TYPED_TEST_SUITE_P. ctest drops the suite name of typed tests, so each
// instantiation's prefix names the container and the suite, and the threaded suite's prefix contains "Threaded"
// for the ThreadSanitizer run (see tests/framework/ioc/FoundationContainerTest.cpp).
//
// The services live in the namespace "IocTests".

#include "framework/ioc/core/Container.h"
#include "runtime/Errors.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace IocTests {

using IocCore::Constructor;
using IocCore::Constructors;
using IocCore::ServiceBinding;
using IocCore::ServiceBindingOptions;
using IocCore::ServiceLifetime;

// [SECTION] A log of disposals, in order

inline std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
inline std::vector<std::string>& DisposalLog() {
    static std::vector<std::string> log;
    return log;
}
inline void ClearDisposals() {
    std::lock_guard lock(LogMutex());
    DisposalLog().clear();
}
inline std::vector<std::string> Disposals() {
    std::lock_guard lock(LogMutex());
    return DisposalLog();
}

// A disposable service that logs "<name>" when disposed (once per Dispose call).
class Tracked : public virtual Runtime::Object, public Runtime::IDisposable {
public:
    explicit Tracked(std::string name) : name_(std::move(name)) {}
    void Dispose() override {
        std::lock_guard lock(LogMutex());
        DisposalLog().push_back(name_);
    }
    const std::string& Name() const noexcept { return name_; }

private:
    std::string name_;
};
BRINDLE_TYPE(Tracked, "IocTests", "Tracked", Bases<Runtime::IDisposable>);

// [SECTION] Abstractions and plain services

class IA : public virtual Runtime::Object {};
BRINDLE_TYPE(IA, "IocTests", "IA", Interface);
class IB : public virtual Runtime::Object {};
BRINDLE_TYPE(IB, "IocTests", "IB", Interface);
class IC : public virtual Runtime::Object {};
BRINDLE_TYPE(IC, "IocTests", "IC", Interface);
class IX : public virtual Runtime::Object {};
BRINDLE_TYPE(IX, "IocTests", "IX", Interface);
class IY : public virtual Runtime::Object {};
BRINDLE_TYPE(IY, "IocTests", "IY", Interface);

class A : public IA {
public:
    BRINDLE_OBJECT(A)
};
BRINDLE_TYPE(A, "IocTests", "A", Bases<IA>);
class B : public IB {
public:
    BRINDLE_OBJECT(B)
};
BRINDLE_TYPE(B, "IocTests", "B", Bases<IB>);
class C : public IC {
public:
    BRINDLE_OBJECT(C)
};
BRINDLE_TYPE(C, "IocTests", "C", Bases<IC>);

// Implementations of IX and IY for the binding tables.
class X1 : public IX, public IY {
public:
    BRINDLE_OBJECT(X1)
};
BRINDLE_TYPE(X1, "IocTests", "X1", Bases<IX, IY>);
class X2 : public IX, public IY {
public:
    BRINDLE_OBJECT(X2)
};
BRINDLE_TYPE(X2, "IocTests", "X2", Bases<IX, IY>);
class X3 : public IX, public IY {
public:
    BRINDLE_OBJECT(X3)
};
BRINDLE_TYPE(X3, "IocTests", "X3", Bases<IX, IY>);

// Disposable services, each logging its class name.
class DisposableOne : public IX, public Tracked {
public:
    BRINDLE_OBJECT(DisposableOne)
    DisposableOne() : Tracked("DisposableOne") {}
};
BRINDLE_TYPE(DisposableOne, "IocTests", "DisposableOne", Bases<IX, Tracked>);
class DisposableTwo : public IY, public Tracked {
public:
    BRINDLE_OBJECT(DisposableTwo)
    DisposableTwo() : Tracked("DisposableTwo") {}
};
BRINDLE_TYPE(DisposableTwo, "IocTests", "DisposableTwo", Bases<IY, Tracked>);
class DisposableThree : public IA, public Tracked {
public:
    BRINDLE_OBJECT(DisposableThree)
    DisposableThree() : Tracked("DisposableThree") {}
};
BRINDLE_TYPE(DisposableThree, "IocTests", "DisposableThree", Bases<IA, Tracked>);

// A disposable whose Dispose fails.
class FailingDisposable : public IB, public Runtime::IDisposable {
public:
    BRINDLE_OBJECT(FailingDisposable)
    void Dispose() override {
        {
            std::lock_guard lock(LogMutex());
            DisposalLog().emplace_back("FailingDisposable");
        }
        throw Runtime::InvalidOperationError("disposal failed");
    }
};
BRINDLE_TYPE(FailingDisposable, "IocTests", "FailingDisposable", Bases<IB, Runtime::IDisposable>);

// [SECTION] Constructor choice: each class records which constructor built it and what it received.

class Chooser : public virtual Runtime::Object {
public:
    std::string chosen;
    std::shared_ptr<IA> a;
    std::shared_ptr<IB> b;
    std::shared_ptr<IC> c;
    int number = -1;
};
BRINDLE_TYPE(Chooser, "IocTests", "Chooser");

// Constructors (IA, IB) and (IA).
class PairOrSingle : public Chooser {
public:
    BRINDLE_OBJECT(PairOrSingle)
    using InjectionConstructors = Constructors<Constructor<IA, IB>, Constructor<IA>>;
    PairOrSingle(std::shared_ptr<IA> a_, std::shared_ptr<IB> b_) {
        chosen = "(IA, IB)";
        a = std::move(a_);
        b = std::move(b_);
    }
    explicit PairOrSingle(std::shared_ptr<IA> a_) {
        chosen = "(IA)";
        a = std::move(a_);
    }
};
BRINDLE_TYPE(PairOrSingle, "IocTests", "PairOrSingle", Bases<Chooser>);

// Constructors (IA) and (IB).
class EitherOne : public Chooser {
public:
    BRINDLE_OBJECT(EitherOne)
    using InjectionConstructors = Constructors<Constructor<IA>, Constructor<IB>>;
    explicit EitherOne(std::shared_ptr<IA> a_) {
        chosen = "(IA)";
        a = std::move(a_);
    }
    explicit EitherOne(std::shared_ptr<IB> b_) {
        chosen = "(IB)";
        b = std::move(b_);
    }
};
BRINDLE_TYPE(EitherOne, "IocTests", "EitherOne", Bases<Chooser>);

// One constructor (IA).
class NeedsA : public Chooser {
public:
    BRINDLE_OBJECT(NeedsA)
    using InjectionConstructors = Constructors<Constructor<IA>>;
    explicit NeedsA(std::shared_ptr<IA> a_) {
        chosen = "(IA)";
        a = std::move(a_);
    }
};
BRINDLE_TYPE(NeedsA, "IocTests", "NeedsA", Bases<Chooser>);

// Constructors (IA, IB) and (IA, IC): equal counts, tried in the order listed.
class TwoPairs : public Chooser {
public:
    BRINDLE_OBJECT(TwoPairs)
    using InjectionConstructors = Constructors<Constructor<IA, IB>, Constructor<IA, IC>>;
    TwoPairs(std::shared_ptr<IA> a_, std::shared_ptr<IB> b_) {
        chosen = "(IA, IB)";
        a = std::move(a_);
        b = std::move(b_);
    }
    TwoPairs(std::shared_ptr<IA> a_, std::shared_ptr<IC> c_) {
        chosen = "(IA, IC)";
        a = std::move(a_);
        c = std::move(c_);
    }
};
BRINDLE_TYPE(TwoPairs, "IocTests", "TwoPairs", Bases<Chooser>);

// Constructors (IA, IB, IC), then () listed first: the parameterless one is tried last.
class AllOrNothing : public Chooser {
public:
    BRINDLE_OBJECT(AllOrNothing)
    using InjectionConstructors = Constructors<Constructor<>, Constructor<IA, IB, IC>>;
    AllOrNothing() { chosen = "()"; }
    AllOrNothing(std::shared_ptr<IA> a_, std::shared_ptr<IB> b_, std::shared_ptr<IC> c_) {
        chosen = "(IA, IB, IC)";
        a = std::move(a_);
        b = std::move(b_);
        c = std::move(c_);
    }
};
BRINDLE_TYPE(AllOrNothing, "IocTests", "AllOrNothing", Bases<Chooser>);

// Constructors (IA, int) and (IA): a plain value parameter is never served by the container.
class WithNumber : public Chooser {
public:
    BRINDLE_OBJECT(WithNumber)
    using InjectionConstructors = Constructors<Constructor<IA, int>, Constructor<IA>>;
    WithNumber(std::shared_ptr<IA> a_, int number_) {
        chosen = "(IA, int)";
        a = std::move(a_);
        number = number_;
    }
    explicit WithNumber(std::shared_ptr<IA> a_) {
        chosen = "(IA)";
        a = std::move(a_);
    }
};
BRINDLE_TYPE(WithNumber, "IocTests", "WithNumber", Bases<Chooser>);

// No list: the parameterless constructor.
class Parameterless : public Chooser {
public:
    BRINDLE_OBJECT(Parameterless)
    Parameterless() { chosen = "()"; }
};
BRINDLE_TYPE(Parameterless, "IocTests", "Parameterless", Bases<Chooser>);

// No public constructor the container may call.
class Hidden : public Chooser {
public:
    BRINDLE_OBJECT(Hidden)
    static std::shared_ptr<Hidden> Make() { return std::shared_ptr<Hidden>(new Hidden()); }

private:
    Hidden() = default;
};
BRINDLE_TYPE(Hidden, "IocTests", "Hidden", Bases<Chooser>);

// [SECTION] Cycles

class CycleB;
class CycleA : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(CycleA)
    using InjectionConstructors = Constructors<Constructor<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB> /*b*/) {}
};
BRINDLE_TYPE(CycleA, "IocTests", "CycleA");
class CycleB : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(CycleB)
    using InjectionConstructors = Constructors<Constructor<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA> /*a*/) {}
};
BRINDLE_TYPE(CycleB, "IocTests", "CycleB");

// Made by a factory (which may resolve anything).
class FactoryMade : public IA {
public:
    BRINDLE_OBJECT(FactoryMade)
};
BRINDLE_TYPE(FactoryMade, "IocTests", "FactoryMade", Bases<IA>);

// Needs IA through its constructor.
class NeedsIa : public IB {
public:
    BRINDLE_OBJECT(NeedsIa)
    using InjectionConstructors = Constructors<Constructor<IA>>;
    explicit NeedsIa(std::shared_ptr<IA> a_) : a(std::move(a_)) {}
    std::shared_ptr<IA> a;
};
BRINDLE_TYPE(NeedsIa, "IocTests", "NeedsIa", Bases<IB>);

// [SECTION] Collections

class IPlugin : public virtual Runtime::Object {};
BRINDLE_TYPE(IPlugin, "IocTests", "IPlugin", Interface);
class PluginOne : public IPlugin {
public:
    BRINDLE_OBJECT(PluginOne)
};
BRINDLE_TYPE(PluginOne, "IocTests", "PluginOne", Bases<IPlugin>);
class PluginTwo : public IPlugin {
public:
    BRINDLE_OBJECT(PluginTwo)
};
BRINDLE_TYPE(PluginTwo, "IocTests", "PluginTwo", Bases<IPlugin>);

class PluginHost : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(PluginHost)
    using InjectionConstructors = Constructors<Constructor<IocCore::IEnumerable<IPlugin>>>;
    explicit PluginHost(std::shared_ptr<IocCore::IEnumerable<IPlugin>> plugins_) : plugins(std::move(plugins_)) {}
    std::shared_ptr<IocCore::IEnumerable<IPlugin>> plugins;
};
BRINDLE_TYPE(PluginHost, "IocTests", "PluginHost");

// [SECTION] Providers as parameters

class NeedsProvider : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(NeedsProvider)
    using InjectionConstructors = Constructors<Constructor<IocCore::IServiceProvider>>;
    explicit NeedsProvider(std::shared_ptr<IocCore::IServiceProvider> provider_) : provider(std::move(provider_)) {}
    std::shared_ptr<IocCore::IServiceProvider> provider;
};
BRINDLE_TYPE(NeedsProvider, "IocTests", "NeedsProvider");

// [SECTION] Descriptors

// A descriptor whose every field the test sets, also to values the library's descriptors never hold.
class HandDescriptor final : public IocCore::IServiceDescriptor {
public:
    ServiceLifetime lifetime = ServiceLifetime::Singleton;
    const Runtime::TypeInfo* implementationType = nullptr;
    std::vector<ServiceBinding> bindings;
    std::shared_ptr<Runtime::Object> instance;
    IocCore::ServiceFactory factory;

    ServiceLifetime Lifetime() const override { return lifetime; }
    const Runtime::TypeInfo* ImplementationType() const override { return implementationType; }
    std::vector<ServiceBinding> Bindings() const override { return bindings; }
    std::shared_ptr<Runtime::Object> ImplementationInstance() const override { return instance; }
    IocCore::ServiceFactory ImplementationFactory() const override { return factory; }
};

template <class T> ServiceBinding Bind(ServiceBindingOptions options = ServiceBindingOptions::None) {
    return ServiceBinding{&Runtime::TypeOf<T>(), options};
}

template <class T> using Descriptor = IocCore::ServiceDescriptor<T>;

// [SECTION] Checks

// Runs `action` and returns the error it throws as (kind, text), or none when it throws nothing.
template <class F> std::optional<std::pair<std::string, std::string>> ErrorOf(F&& action) {
    try {
        std::forward<F>(action)();
    } catch (const Runtime::Error& error) {
        return std::make_pair(std::string(error.KindName()), error.Message());
    }
    return std::nullopt;
}

// [SECTION] The fixture

template <class UnderTest> class ContainerTest : public ::testing::Test {
public:
    using Traits = typename UnderTest::Traits;
    using Container = IocCore::ServiceContainer<Traits>;
    using IServiceContainer = IocCore::IServiceContainer<Traits>;
    using IServiceScopeFactory = IocCore::IServiceScopeFactory<Traits>;
    using IServiceScope = IocCore::IServiceScope<Traits>;
    using Options = IocCore::ServiceContainerOptions;

protected:
    void SetUp() override { ClearDisposals(); }

    static std::shared_ptr<Container> MakeContainer(bool allowDefaults = false, bool captureTransients = false) {
        auto options = std::make_shared<Options>();
        options->AllowToInjectDefaults = allowDefaults;
        options->CaptureDisposableTransientServices = captureTransients;
        return std::make_shared<Container>(options);
    }
};

} // namespace IocTests
