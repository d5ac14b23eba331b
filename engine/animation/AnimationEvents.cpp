/*
 * Keeps the process's table of animation event handlers and runs them by name on an object's
 * components. Registration fills the table, and sending looks up each component in ever wider
 * searches. Entries are not removed, so a handler pointer once found stays valid.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::type_index type;
    std::string name;
    AnimationEvents::Handler call;
    bool (*isA)(const Component&);
};

struct Table {
    // In the order of registration, for the last resort of the lookup.
    std::vector<std::unique_ptr<Entry>> entries;
    // Points into entries. Each Entry has its own heap block, so the pointers hold while the
    // vector grows.
    std::map<std::pair<std::type_index, std::string>, const Entry*, std::less<>> byType;
};

Table& TheTable() {
    // Built on first use, because registrations run as static initialisers of other .cpp files, in
    // no fixed order.
    static Table table;
    return table;
}

const Entry* Exact(const Table& table, std::type_index type, std::string_view name) {
    const auto found = table.byType.find(std::make_pair(type, std::string(name)));
    return found != table.byType.end() ? found->second : nullptr;
}

} // namespace

void AnimationEvents::Add(std::type_index type, std::string name, Handler call, bool (*isA)(const Component&)) {
    Table& table = TheTable();
    // The first registration of a type and name wins; a repeat changes nothing.
    if (Exact(table, type, name) != nullptr) {
        return;
    }
    table.entries.push_back(std::make_unique<Entry>(Entry{type, std::move(name), std::move(call), isA}));
    const Entry* added = table.entries.back().get();
    table.byType.emplace(std::make_pair(added->type, added->name), added);
}

const AnimationEvents::Handler* AnimationEvents::Find(const Component& component, std::string_view name) {
    const Table& table = TheTable();
    if (const Entry* exact = Exact(table, std::type_index(typeid(component)), name)) {
        return &exact->call;
    }
    for (const Runtime::TypeInfo* type = component.GetType().BaseType(); type != nullptr; type = type->BaseType()) {
        if (const auto cppType = type->CppType()) {
            if (const Entry* base = Exact(table, *cppType, name)) {
                return &base->call;
            }
        }
    }
    // Catches a component whose C++ base has a handler but is not listed among its type identity's
    // bases.
    for (const auto& entry : table.entries) {
        if (entry->name == name && entry->isA(component)) {
            return &entry->call;
        }
    }
    return nullptr;
}

int AnimationEvents::Send(GameObject& object, std::string_view name, const Object* sender) {
    // Collected as handles first, because a handler may destroy components or change the object's
    // list; one destroyed meanwhile is skipped below.
    std::vector<Ref<Component>> components;
    for (Component* component : object.GetComponents<Component>()) {
        components.emplace_back(component);
    }
    int called = 0;
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        if (component == nullptr) {
            continue;
        }
        if (const Handler* handler = Find(*component, name)) {
            ++called;
            Guard::Call(component, [handler, component] { (*handler)(*component); });
        }
    }
    if (called == 0) {
        Debug::LogWarning(
            "The animation event '" + std::string(name) + "' found no handler on '" + object.name() + "'.", sender);
    }
    return called;
}

} // namespace Engine
