#pragma once
// Delegates, events and ordered containers: the callables, multicast events and insertion-ordered maps and
// sets the game's code builds on.
//
// Main types: Delegate<R(Args...)> (this file), Event<Args...> and ConcurrentEvent<Args...> (Event.h,
// ConcurrentEvent.h), SubscriptionSet (SubscriptionSet.h), OrderedMap<K, V> and OrderedSet<T>
// (OrderedMap.h, OrderedSet.h).
//
// A Delegate is a callable with an identity, so that a handler added to an event can be removed again by
// building an equal delegate:
//   - bound to an object and a member function, Delegate(this, &Foo::OnBar), it equals every delegate bound
//     to the same object and the same member function;
//   - made from a free function, Delegate(&OnBar), it equals every delegate of the same function;
//   - made from a lambda or another function object, it gets a token of its own: it equals only its copies.
//     Copies share the one stored function object, and so a mutable lambda's state: a delegate is a
//     handle to its function, not a container of it.
// The object is kept and compared as the member function's own class sees it, so binding one object through a
// pointer to its most derived class or to the base that declares the member gives equal delegates (a base class
// may subscribe `this` and a derived class unsubscribe its own `this`). A delegate never owns its bound object;
// whoever subscribes it must remove it before the object dies (SubscriptionSet does that for components).
//
// Thread safety: a Delegate is an immutable value; copies may be made, compared and invoked on any thread.
// Invoking is as thread-safe as the function it calls.

#include "runtime/Errors.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Runtime {

template <typename Signature> class Delegate;

template <typename R, typename... Args> class Delegate<R(Args...)> {
public:
    // The empty delegate: compares equal only to other empty delegates, and invoking it throws.
    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    // Calls `function`. Throws ArgumentNullError("method") when it is null.
    Delegate(R (*function)(Args...)) : ops_(&kFreeOps) {
        if (function == nullptr) {
            throw ArgumentNullError("method");
        }
        StoreMethod(function);
    }

    // Calls `member` on `*target`. `member` may be any member function of `target`'s class or a base of it
    // that can be called with Args... and returns something convertible to R (const members too).
    // Throws ArgumentNullError("target") or ArgumentNullError("method") for null arguments.
    template <typename T, typename C, typename Fn>
    requires std::is_function_v<Fn> && std::is_base_of_v<C, std::remove_const_t<T>> &&
        std::is_invocable_r_v<R, Fn C::*, T*, Args...>
        Delegate(T* target, Fn C::*member) : ops_(&kMemberOps<C, Fn C::*>) {
        if (target == nullptr) {
            throw ArgumentNullError("target");
        }
        if (member == nullptr) {
            throw ArgumentNullError("method");
        }
        // The member's class's view of the object: the same address whichever derived pointer it came through.
        const C* asDeclaringClass = target;
        target_ = const_cast<void*>(static_cast<const void*>(asDeclaringClass));
        StoreMethod(member);
    }

    // Stores a copy of `callable` (a lambda or another function object) under a token of its own.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_member_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        Delegate(F&& callable) // NOLINT(bugprone-forwarding-reference-overload): constrained to exclude Delegate.
        : ops_(&kCallableOps<std::decay_t<F>>) {
        auto stored = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        // The stored object's address is the token: it is unique while any copy of this delegate lives.
        target_ = stored.get();
        callable_ = std::move(stored);
    }

    // Calls the bound function. Throws InvalidOperationError when the delegate is empty; whatever the
    // function throws passes through.
    R operator()(Args... args) const {
        if (ops_ == nullptr) {
            throw InvalidOperationError("The delegate is empty.");
        }
        return ops_->invoke(*this, std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    // A hash that agrees with ==: equal delegates hash alike. It mixes the binding and the target, so
    // delegates of different free functions of one signature share a hash (they still compare unequal).
    std::size_t HashCode() const noexcept {
        const std::size_t ops = std::hash<const void*>{}(static_cast<const void*>(ops_));
        const std::size_t target = std::hash<const void*>{}(target_);
        return ops ^ (target + 0x9e3779b97f4a7c15ULL + (ops << 6) + (ops >> 2));
    }

    bool IsEmpty() const noexcept { return ops_ == nullptr; }
    explicit operator bool() const noexcept { return ops_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.ops_ == b.ops_ && a.target_ == b.target_ && (a.ops_ == nullptr || a.ops_->sameMethod(a, b));
    }

private:
    // One table per way of binding (per function object type, per class and member type, one for free
    // functions). Equal tables mean both delegates store the same kind of method, so sameMethod may read
    // both method slots as that kind.
    struct Ops {
        R (*invoke)(const Delegate& self, Args&&... args);
        bool (*sameMethod)(const Delegate& a, const Delegate& b) noexcept;
    };

    // Big enough for any member function pointer of the compilers we build with (two words).
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);

    template <typename M> void StoreMethod(M method) noexcept {
        static_assert(sizeof(M) <= kMethodSize && std::is_trivially_copyable_v<M>);
        std::memcpy(method_, &method, sizeof(M));
    }
    template <typename M> M LoadMethod() const noexcept {
        M method;
        std::memcpy(&method, method_, sizeof(M));
        return method;
    }

    static R InvokeFree(const Delegate& self, Args&&... args) {
        return self.LoadMethod<R (*)(Args...)>()(std::forward<Args>(args)...);
    }
    static bool SameFree(const Delegate& a, const Delegate& b) noexcept {
        return a.LoadMethod<R (*)(Args...)>() == b.LoadMethod<R (*)(Args...)>();
    }
    static constexpr Ops kFreeOps{&InvokeFree, &SameFree};

    // C is the member's class. The constructor only takes a const target for a const member, so calling
    // through a non-const C* never changes a const object.
    template <typename C, typename M> static R InvokeMember(const Delegate& self, Args&&... args) {
        auto* target = static_cast<C*>(self.target_);
        if constexpr (std::is_void_v<R>) {
            std::invoke(self.LoadMethod<M>(), target, std::forward<Args>(args)...);
        } else {
            return std::invoke(self.LoadMethod<M>(), target, std::forward<Args>(args)...);
        }
    }
    template <typename M> static bool SameMember(const Delegate& a, const Delegate& b) noexcept {
        return a.LoadMethod<M>() == b.LoadMethod<M>();
    }
    template <typename C, typename M> static constexpr Ops kMemberOps{&InvokeMember<C, M>, &SameMember<M>};

    template <typename F> static R InvokeCallable(const Delegate& self, Args&&... args) {
        auto& callable = *static_cast<F*>(self.target_);
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, std::forward<Args>(args)...);
        } else {
            return std::invoke(callable, std::forward<Args>(args)...);
        }
    }
    // The token (the stored object's address, in target_) is the whole identity.
    static bool SameCallable(const Delegate&, const Delegate&) noexcept { return true; }
    template <typename F> static constexpr Ops kCallableOps{&InvokeCallable<F>, &SameCallable};

    const Ops* ops_ = nullptr;
    void* target_ = nullptr;
    alignas(void*) unsigned char method_[kMethodSize] = {};
    std::shared_ptr<void> callable_;
};

} // namespace Runtime
