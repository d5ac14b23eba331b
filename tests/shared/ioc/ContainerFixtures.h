#pragma once
// Services, descriptors and the fixture shared by the container's test tables (ServiceBindingTest.cpp,
// ServiceResolutionTest.cpp, ServiceScopeTest.cpp, FluentRegistrationTest.cpp, ServiceContainerThreadedTest.cpp).
// The tables are value-parameterized over a container configuration (runtime/ioc/Configured.h), described by a
// ContainerUnderTest, so that every container built on the core runs the same tables. They live in tests/shared/ioc/,
// which every room that configures the core compiles into its tests (SHARED_TESTS ioc in CMakeLists.txt); each such
// room instantiates every table for its configurations once, in namespace IocTests:
//
//     const ContainerUnderTest foundation = UnderTest<Foundation::Ioc::FoundationIoc>();
//     BRINDLE_IOC_CONTAINER_TABLES(Foundation, foundation);
//
// The threaded table's suite is ServiceContainerThreadedTest, so that ctest names its cases
// "Foundation/ServiceContainerThreadedTest.*" and the ThreadSanitizer run (ctest -R Threaded) picks them. The game's
// configuration is instantiated in tests/framework/ioc/FoundationContainerTest.cpp, a test-only one with other
// names in tests/runtime/ioc/OtherContainerTest.cpp, the application host's in
// tests/host/ioc/ZellumContainerTest.cpp.
//
// The services live in the namespace "IocTests".

#include "runtime/Errors.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/Configured.h"
#include "runtime/ioc/ConstructorInfo.h"
#include "runtime/ioc/ConstructorTable.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceCollectionTypes.h"
#include "runtime/ioc/ServiceContainer.h"
#include "runtime/ioc/ServiceContainerOptions.h"
#include "runtime/ioc/ServiceDescriptor.h"
#include "runtime/ioc/ServiceDescriptorExtensions.h"
#include "runtime/ioc/ServiceEntity.h"
#include "runtime/ioc/ServiceEntityCollection.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceFluentDescriptorExtensions.h"
#include "runtime/ioc/ServiceLifetime.h"
#include "runtime/ioc/ServiceProviderEngine.h"
#include "runtime/ioc/ServiceProviderExtension.h"
#include "runtime/ioc/TypeNameFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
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

// [SECTION] The configuration under test

// One container configuration, as the tables see it: the namespace its own types print, its own interface types,
// how to make one of its containers, and its collection rule (the one resolution rule configurations differ in).
struct ContainerUnderTest {
    std::string_view containerNamespace;
    const Runtime::TypeInfo& (*containerType)();
    const Runtime::TypeInfo& (*scopeFactoryType)();
    std::shared_ptr<IocCore::ServiceContainer> (*make)(std::shared_ptr<const IocCore::ServiceContainerOptions>);
    IocCore::CollectionFallback fallback;
};

namespace Detail {
template <class C>
std::shared_ptr<IocCore::ServiceContainer>
MakeConfigured(std::shared_ptr<const IocCore::ServiceContainerOptions> options) {
    return std::make_shared<IocCore::Configured::ServiceContainer<C>>(std::move(options));
}
} // namespace Detail

// Test names show the configuration by its namespace ("Foundation/ServiceBindingTest.Case/Foundation.Ioc" in
// ctest), not by the description's address.
inline void PrintTo(const ContainerUnderTest* underTest, std::ostream* os) {
    *os << underTest->containerNamespace;
}

// The description of configuration C.
template <class C> ContainerUnderTest UnderTest() {
    return ContainerUnderTest{C::Names.ContainerNamespace, &Runtime::TypeOf<IocCore::Configured::IServiceContainer<C>>,
                              &Runtime::TypeOf<IocCore::Configured::IServiceScopeFactory<C>>,
                              &Detail::MakeConfigured<C>, IocCore::CollectionFallbackOf<C>()};
}

// [SECTION] The fixture

class ContainerTest : public ::testing::TestWithParam<const ContainerUnderTest*> {
protected:
    void SetUp() override { ClearDisposals(); }

    // A container of the configuration under test; no options means the defaults.
    static std::shared_ptr<IocCore::ServiceContainer>
    NewContainer(std::shared_ptr<const IocCore::ServiceContainerOptions> options = nullptr) {
        return GetParam()->make(std::move(options));
    }
    static std::shared_ptr<IocCore::ServiceContainer> MakeContainer(bool allowDefaults = false,
                                                                    bool captureTransients = false) {
        auto options = std::make_shared<IocCore::ServiceContainerOptions>();
        options->AllowToInjectDefaults = allowDefaults;
        options->CaptureDisposableTransientServices = captureTransients;
        return NewContainer(options);
    }
    // The configuration's own IServiceContainer and IServiceScopeFactory forms.
    static const Runtime::TypeInfo& ContainerType() { return GetParam()->containerType(); }
    static const Runtime::TypeInfo& ScopeFactoryType() { return GetParam()->scopeFactoryType(); }
    static IocCore::CollectionFallback Fallback() { return GetParam()->fallback; }
};

// The test tables, one fixture each (the tests are in the .cpp file of the same name).
class ServiceBindingTest : public ContainerTest {};
class ServiceResolutionTest : public ContainerTest {};
class ServiceScopeTest : public ContainerTest {};
class FluentRegistrationTest : public ContainerTest {};
class ServiceContainerThreadedTest : public ContainerTest {};

} // namespace IocTests

// Instantiates every test table for the ContainerUnderTest `underTest`, the cases named "Prefix/<table>.<case>".
#define BRINDLE_IOC_CONTAINER_TABLES(Prefix, underTest)                                                                \
    INSTANTIATE_TEST_SUITE_P(Prefix, ServiceBindingTest, ::testing::Values(&(underTest)));                             \
    INSTANTIATE_TEST_SUITE_P(Prefix, ServiceResolutionTest, ::testing::Values(&(underTest)));                          \
    INSTANTIATE_TEST_SUITE_P(Prefix, ServiceScopeTest, ::testing::Values(&(underTest)));                               \
    INSTANTIATE_TEST_SUITE_P(Prefix, ServiceContainerThreadedTest, ::testing::Values(&(underTest)));                   \
    INSTANTIATE_TEST_SUITE_P(Prefix, FluentRegistrationTest, ::testing::Values(&(underTest)))
