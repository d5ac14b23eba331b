#pragma once
// ServiceFactory: a registration's factory, a function of the resolving provider that makes the instance.
//
// Its identity is that of the delegate it was made from (Runtime::Delegate): the same member function on the
// same object, the same free function, or copies of one lambda. Removing a registration compares factories by
// this identity. A factory made from a typed delegate (one that returns shared_ptr<T>) keeps that delegate, so
// two factories made from equal typed delegates are equal too.
//
// Thread safety: an immutable value; invoking it is as thread-safe as the function.

#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/ioc/IServiceProvider.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace IocCore {

template <class T> using TypedFactory = Runtime::Delegate<std::shared_ptr<T>(IServiceProvider&)>;

class ServiceFactory {
public:
    // No factory.
    ServiceFactory() noexcept = default;
    ServiceFactory(std::nullptr_t) noexcept {}

    // A factory over a delegate; an empty delegate gives no factory.
    template <class T> ServiceFactory(TypedFactory<T> function) {
        if (!function.IsEmpty()) {
            holder_ = std::make_shared<const Holder<T>>(std::move(function));
        }
    }

    // A factory over a lambda or function object, which gets an identity of its own.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ServiceFactory> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<std::shared_ptr<Runtime::Object>, std::decay_t<F>&, IServiceProvider&>)
        ServiceFactory(F&& function) // NOLINT(bugprone-forwarding-reference-overload): constrained.
        : ServiceFactory(TypedFactory<Runtime::Object>(std::forward<F>(function))) {}

    explicit operator bool() const noexcept { return holder_ != nullptr; }
    bool IsEmpty() const noexcept { return holder_ == nullptr; }

    // Calls the function with `provider`. Must not be called on an empty factory.
    std::shared_ptr<Runtime::Object> operator()(IServiceProvider& provider) const { return holder_->Invoke(provider); }

    friend bool operator==(const ServiceFactory& a, const ServiceFactory& b) noexcept {
        if (a.holder_ == nullptr || b.holder_ == nullptr) {
            return a.holder_ == b.holder_;
        }
        return a.holder_->Equals(*b.holder_);
    }

private:
    class HolderBase {
    public:
        virtual ~HolderBase() = default;
        virtual std::shared_ptr<Runtime::Object> Invoke(IServiceProvider& provider) const = 0;
        virtual bool Equals(const HolderBase& other) const noexcept = 0;
    };

    template <class T> class Holder final : public HolderBase {
    public:
        explicit Holder(TypedFactory<T> function) : function_(std::move(function)) {}
        std::shared_ptr<Runtime::Object> Invoke(IServiceProvider& provider) const override {
            return function_(provider);
        }
        bool Equals(const HolderBase& other) const noexcept override {
            const auto* typed = dynamic_cast<const Holder*>(&other);
            return typed != nullptr && typed->function_ == function_;
        }

    private:
        TypedFactory<T> function_;
    };

    std::shared_ptr<const HolderBase> holder_;
};

} // namespace IocCore
