#pragma once
// Call sites: the recipe, built once per registration, for obtaining its instance: a ready object, a factory,
// a parameterless constructor or a chosen constructor with its parameter types, wrapped by the lifetime. The
// resolver (CallSiteResolver) walks them as a visitor.
//
// Thread safety: call sites are immutable once built and shared by every thread that resolves.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConstructorInfo.h"
#include "runtime/ioc/ServiceFactory.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace IocCore {

class ServiceProviderEngineScope;

enum class CallSiteKind : std::int32_t {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6,
};

class ConstantCallSite;
class FactoryCallSite;
class ActivatorCallSite;
class ConstructorCallSite;
class ScopedCallSite;
class SingletonCallSite;
class TransientCallSite;

class ICallSiteVisitor {
public:
    using Scope = ServiceProviderEngineScope;
    using Result = std::shared_ptr<Runtime::Object>;

    virtual Result VisitTransientCallSite(const TransientCallSite& site, Scope& scope) = 0;
    virtual Result VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) = 0;
    virtual Result VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) = 0;
    virtual Result VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) = 0;
    virtual Result VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) = 0;
    virtual Result VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) = 0;
    virtual Result VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) = 0;

protected:
    ICallSiteVisitor() = default;
    ICallSiteVisitor(const ICallSiteVisitor&) = default;
    ICallSiteVisitor& operator=(const ICallSiteVisitor&) = default;
    ~ICallSiteVisitor() = default;
};

class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const noexcept = 0;
    // Hands the site to the visitor's operation for its kind.
    virtual std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                                    ServiceProviderEngineScope& scope) const = 0;

protected:
    ICallSite() = default;
    ICallSite(const ICallSite&) = default;
    ICallSite& operator=(const ICallSite&) = default;
};

// A ready instance. The container's own registrations hold the engine weakly, because the engine owns them.
class ConstantCallSite final : public ICallSite {
public:
    explicit ConstantCallSite(std::shared_ptr<Runtime::Object> instance) : instance_(std::move(instance)) {}
    explicit ConstantCallSite(std::weak_ptr<Runtime::Object> instance) : weak_(std::move(instance)) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Constant; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    std::shared_ptr<Runtime::Object> ImplementationInstance() const {
        return instance_ != nullptr ? instance_ : weak_.lock();
    }

private:
    std::shared_ptr<Runtime::Object> instance_;
    std::weak_ptr<Runtime::Object> weak_;
};

class FactoryCallSite final : public ICallSite {
public:
    FactoryCallSite(ServiceFactory factory, const Runtime::TypeInfo& implementationType)
        : factory_(std::move(factory)), implementationType_(&implementationType) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Factory; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    const ServiceFactory& ImplementationFactory() const noexcept { return factory_; }
    // The registration's implementation type, named when the factory re-enters its own build.
    const Runtime::TypeInfo& ImplementationType() const noexcept { return *implementationType_; }

private:
    ServiceFactory factory_;
    const Runtime::TypeInfo* implementationType_;
};

// The type's one public constructor, which takes no parameters.
class ActivatorCallSite final : public ICallSite {
public:
    explicit ActivatorCallSite(const ConstructorInfo& constructor) : constructor_(&constructor) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Activator; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    const Runtime::TypeInfo& ImplementationType() const noexcept { return constructor_->DeclaringType(); }
    const ConstructorInfo& Constructor() const noexcept { return *constructor_; }

private:
    const ConstructorInfo* constructor_;
};

// The chosen constructor and its parameter types, resolved anew for every instance.
class ConstructorCallSite final : public ICallSite {
public:
    ConstructorCallSite(const ConstructorInfo& constructor, std::vector<const Runtime::TypeInfo*> serviceTypes)
        : constructor_(&constructor), serviceTypes_(std::move(serviceTypes)) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Constructor; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    const ConstructorInfo& Constructor() const noexcept { return *constructor_; }
    const std::vector<const Runtime::TypeInfo*>& ServiceTypes() const noexcept { return serviceTypes_; }

private:
    const ConstructorInfo* constructor_;
    std::vector<const Runtime::TypeInfo*> serviceTypes_;
};

// One instance per scope, cached under the registration's implementation type.
class ScopedCallSite : public ICallSite {
public:
    ScopedCallSite(std::shared_ptr<const ICallSite> callSite, const Runtime::TypeInfo& cacheKey)
        : callSite_(std::move(callSite)), cacheKey_(&cacheKey) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Scope; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    const ICallSite& CallSite() const noexcept { return *callSite_; }
    const Runtime::TypeInfo& CacheKey() const noexcept { return *cacheKey_; }

private:
    std::shared_ptr<const ICallSite> callSite_;
    const Runtime::TypeInfo* cacheKey_;
};

// A scoped site that always caches in the container's root scope.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Singleton; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;
};

// A new instance on every resolution.
class TransientCallSite final : public ICallSite {
public:
    explicit TransientCallSite(std::shared_ptr<const ICallSite> callSite) : callSite_(std::move(callSite)) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Transient; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor& visitor,
                                            ServiceProviderEngineScope& scope) const override;

    const ICallSite& CallSite() const noexcept { return *callSite_; }

private:
    std::shared_ptr<const ICallSite> callSite_;
};

} // namespace IocCore
