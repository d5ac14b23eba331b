#pragma once
// Call sites: the recipe, built once per registration, for obtaining its instance: a ready object, a factory,
// a parameterless constructor or a chosen constructor with its parameter types, wrapped by the lifetime. The
// resolver (CallSiteResolver) walks them as a visitor.
//
// Thread safety: call sites are immutable once built and shared by every thread that resolves.

#include "framework/ioc/core/ConstructorInfo.h"
#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/ServiceFactory.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace IocCore {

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
template <class Traits> class ScopedCallSite;
template <class Traits> class SingletonCallSite;
template <class Traits> class TransientCallSite;

template <class Traits> class ICallSiteVisitor {
public:
    using Scope = ServiceProviderEngineScope<Traits>;
    using Result = std::shared_ptr<Runtime::Object>;

    virtual Result VisitTransientCallSite(const TransientCallSite<Traits>& site, Scope& scope) = 0;
    virtual Result VisitScopedCallSite(const ScopedCallSite<Traits>& site, Scope& scope) = 0;
    virtual Result VisitSingletonCallSite(const SingletonCallSite<Traits>& site, Scope& scope) = 0;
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

template <class Traits> class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const noexcept = 0;
    // Hands the site to the visitor's operation for its kind.
    virtual std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor<Traits>& visitor,
                                                    ServiceProviderEngineScope<Traits>& scope) const = 0;
};

// A ready instance. The container's own registrations hold the engine weakly, because the engine owns them.
class ConstantCallSite {
public:
    static constexpr CallSiteKind SiteKind = CallSiteKind::Constant;

    explicit ConstantCallSite(std::shared_ptr<Runtime::Object> instance) : instance_(std::move(instance)) {}
    static ConstantCallSite Weak(std::weak_ptr<Runtime::Object> instance) {
        ConstantCallSite site(nullptr);
        site.weak_ = std::move(instance);
        return site;
    }

    std::shared_ptr<Runtime::Object> ImplementationInstance() const {
        return instance_ != nullptr ? instance_ : weak_.lock();
    }

private:
    std::shared_ptr<Runtime::Object> instance_;
    std::weak_ptr<Runtime::Object> weak_;
};

class FactoryCallSite {
public:
    static constexpr CallSiteKind SiteKind = CallSiteKind::Factory;

    FactoryCallSite(ServiceFactory factory, const Runtime::TypeInfo& implementationType)
        : factory_(std::move(factory)), implementationType_(&implementationType) {}

    const ServiceFactory& ImplementationFactory() const noexcept { return factory_; }
    // The registration's implementation type, named when the factory re-enters its own build.
    const Runtime::TypeInfo& ImplementationType() const noexcept { return *implementationType_; }

private:
    ServiceFactory factory_;
    const Runtime::TypeInfo* implementationType_;
};

// The type's one public constructor, which takes no parameters.
class ActivatorCallSite {
public:
    static constexpr CallSiteKind SiteKind = CallSiteKind::Activator;

    explicit ActivatorCallSite(const ConstructorInfo& constructor) : constructor_(&constructor) {}

    const Runtime::TypeInfo& ImplementationType() const noexcept { return constructor_->DeclaringType(); }
    const ConstructorInfo& Constructor() const noexcept { return *constructor_; }

private:
    const ConstructorInfo* constructor_;
};

// The chosen constructor and its parameter types, resolved anew for every instance.
class ConstructorCallSite {
public:
    static constexpr CallSiteKind SiteKind = CallSiteKind::Constructor;

    ConstructorCallSite(const ConstructorInfo& constructor, std::vector<const Runtime::TypeInfo*> serviceTypes)
        : constructor_(&constructor), serviceTypes_(std::move(serviceTypes)) {}

    const ConstructorInfo& Constructor() const noexcept { return *constructor_; }
    const std::vector<const Runtime::TypeInfo*>& ServiceTypes() const noexcept { return serviceTypes_; }

private:
    const ConstructorInfo* constructor_;
    std::vector<const Runtime::TypeInfo*> serviceTypes_;
};

// The inner sites above do not depend on the container; this wraps one of them as a site of a container.
template <class Traits, class Site> class InnerCallSite final : public ICallSite<Traits> {
public:
    explicit InnerCallSite(Site site) : site_(std::move(site)) {}

    CallSiteKind Kind() const noexcept override { return Site::SiteKind; }
    const Site& Get() const noexcept { return site_; }

    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor<Traits>& visitor,
                                            ServiceProviderEngineScope<Traits>& scope) const override {
        if constexpr (std::is_same_v<Site, ConstantCallSite>) {
            return visitor.VisitConstantCallSite(site_, scope);
        } else if constexpr (std::is_same_v<Site, FactoryCallSite>) {
            return visitor.VisitFactoryCallSite(site_, scope);
        } else if constexpr (std::is_same_v<Site, ActivatorCallSite>) {
            return visitor.VisitActivatorCallSite(site_, scope);
        } else {
            static_assert(std::is_same_v<Site, ConstructorCallSite>);
            return visitor.VisitConstructorCallSite(site_, scope);
        }
    }

private:
    Site site_;
};

// One instance per scope, cached under the registration's implementation type.
template <class Traits> class ScopedCallSite : public ICallSite<Traits> {
public:
    ScopedCallSite(std::shared_ptr<const ICallSite<Traits>> callSite, const Runtime::TypeInfo& cacheKey)
        : callSite_(std::move(callSite)), cacheKey_(&cacheKey) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Scope; }
    const ICallSite<Traits>& CallSite() const noexcept { return *callSite_; }
    const Runtime::TypeInfo& CacheKey() const noexcept { return *cacheKey_; }

    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor<Traits>& visitor,
                                            ServiceProviderEngineScope<Traits>& scope) const override {
        return visitor.VisitScopedCallSite(*this, scope);
    }

private:
    std::shared_ptr<const ICallSite<Traits>> callSite_;
    const Runtime::TypeInfo* cacheKey_;
};

// A scoped site that always caches in the container's root scope.
template <class Traits> class SingletonCallSite final : public ScopedCallSite<Traits> {
public:
    using ScopedCallSite<Traits>::ScopedCallSite;

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Singleton; }
    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor<Traits>& visitor,
                                            ServiceProviderEngineScope<Traits>& scope) const override {
        return visitor.VisitSingletonCallSite(*this, scope);
    }
};

// A new instance on every resolution.
template <class Traits> class TransientCallSite final : public ICallSite<Traits> {
public:
    explicit TransientCallSite(std::shared_ptr<const ICallSite<Traits>> callSite) : callSite_(std::move(callSite)) {}

    CallSiteKind Kind() const noexcept override { return CallSiteKind::Transient; }
    const ICallSite<Traits>& CallSite() const noexcept { return *callSite_; }

    std::shared_ptr<Runtime::Object> Accept(ICallSiteVisitor<Traits>& visitor,
                                            ServiceProviderEngineScope<Traits>& scope) const override {
        return visitor.VisitTransientCallSite(*this, scope);
    }

private:
    std::shared_ptr<const ICallSite<Traits>> callSite_;
};

} // namespace IocCore
