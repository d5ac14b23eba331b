#pragma once
// KnownServiceTypes: the closed set of types that the start-up queue's configuration asset may name.
//
// A configuration names its services by type name (the type's full name, "Modules.Analytics.AnalyticsManager");
// the queue makes one only when a type of that name was registered here from code. A data file therefore
// cannot make the program create anything its code did not offer. A type registers with
// BRINDLE_QUEUE_SERVICE(Type) at namespace scope next to its class, or KnownServiceTypes::Register<Type>(); it
// needs a registered type identity (BRINDLE_TYPE) and derives from Runtime::Object. A type with a public
// parameterless constructor can be made from its name alone; any other type only from an object template.
// (The note on static libraries in engine/assets/ComponentRegistry.h applies: the registering file must be
// linked.)
//
// Thread: registration during static initialisation or on the main thread; lookups on the main thread.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Modules::General::InitializationQueue {

class KnownServiceTypes {
public:
    // Makes an instance with the type's parameterless constructor.
    using CreateFunction = std::shared_ptr<Runtime::Object> (*)();

    struct Entry {
        const Runtime::TypeInfo* type = nullptr;
        // None for a type without a public parameterless constructor.
        CreateFunction create = nullptr;
    };

    template <class T> static const Entry& Register() {
        static_assert(std::is_base_of_v<Runtime::Object, T>, "a queued service derives from Runtime::Object");
        static const Entry& registered = Add(Entry{&Runtime::TypeOf<T>(), CreateFunctionOf<T>()});
        return registered;
    }

    // The entry registered under exactly that name, or nullptr.
    static const Entry* Find(std::string_view name);
    // The name by which a configuration names the type: its full name.
    static std::string NameOf(const Runtime::TypeInfo& type) { return type.FullName(); }

    // How a type is made from its parameterless constructor, or none when it has none.
    template <class T> static CreateFunction CreateFunctionOf() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            return []() -> std::shared_ptr<Runtime::Object> { return std::make_shared<T>(); };
        } else {
            return nullptr;
        }
    }

private:
    // Keeps the first entry of a name; a second type of the same full name is a programming error that
    // cannot replace it.
    static const Entry& Add(const Entry& entry);
};

} // namespace Modules::General::InitializationQueue

#define BRINDLE_DETAIL_QUEUE_SERVICE_CONCAT2(a, b) a##b
#define BRINDLE_DETAIL_QUEUE_SERVICE_CONCAT(a, b) BRINDLE_DETAIL_QUEUE_SERVICE_CONCAT2(a, b)

// Lets the start-up queue's configuration name the type; at namespace scope.
#define BRINDLE_QUEUE_SERVICE(Type)                                                                                    \
    [[maybe_unused]] static const ::Modules::General::InitializationQueue::KnownServiceTypes::Entry&                   \
    BRINDLE_DETAIL_QUEUE_SERVICE_CONCAT(brindleQueueService_, __COUNTER__) =                                           \
        ::Modules::General::InitializationQueue::KnownServiceTypes::Register<Type>()
