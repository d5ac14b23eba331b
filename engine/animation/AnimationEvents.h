#pragma once
// AnimationEvents: the handlers that animation events call by name (AnimationClip.h), per component type. An
// event sends its function name to every component of the animator's object that has a handler of that name,
// in component order, each call inside the engine's guard with the component as context.
//
// A type names its handlers in its .cpp file, one registration per handler, at namespace scope:
//
//     BRINDLE_ANIMATION_EVENT(CannonAnimation, ShotStart);
//     BRINDLE_ANIMATION_EVENT(CannonAnimation, ShotEnd);
//
// The handler is a public member function without arguments. A component's handler is its own type's, else the
// nearest registered base's along its type identity's bases (BRINDLE_TYPE Bases<...>), else any registered
// type's that the component is (in the order of registration). An event that finds no handler on the object
// is logged as a warning.
//
// Thread: registration during static initialisation or on the main thread; sending on the main thread.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class GameObject;
class Object;

class AnimationEvents {
public:
    using Handler = std::function<void(Component&)>;

    template <class T> static bool Register(std::string name, void (*call)(T&)) {
        Add(
            std::type_index(typeid(T)), std::move(name),
            [call](Component& component) { call(dynamic_cast<T&>(component)); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        return true;
    }

    // The handler of that name for the component, or nullptr.
    static const Handler* Find(const Component& component, std::string_view name);
    // Calls the handlers of that name on the object's components; how many were called. `sender` is the
    // context of the warning when none was found.
    static int Send(GameObject& object, std::string_view name, const Object* sender);

private:
    static void Add(std::type_index type, std::string name, Handler call, bool (*isA)(const Component&));
};

} // namespace Engine

#define BRINDLE_DETAIL_ANIMATION_EVENT_CONCAT2(a, b) a##b
#define BRINDLE_DETAIL_ANIMATION_EVENT_CONCAT(a, b) BRINDLE_DETAIL_ANIMATION_EVENT_CONCAT2(a, b)

// Makes Type::Method the handler of the animation event "Method"; at namespace scope in the type's .cpp file.
#define BRINDLE_ANIMATION_EVENT(Type, Method)                                                                          \
    static_assert(__INCLUDE_LEVEL__ == 0, "BRINDLE_ANIMATION_EVENT belongs in a .cpp file, not in a header "           \
                                          "(engine/animation/AnimationEvents.h)");                                     \
    [[maybe_unused]] static const bool BRINDLE_DETAIL_ANIMATION_EVENT_CONCAT(brindleAnimationEvent_, __COUNTER__) =    \
        ::Engine::AnimationEvents::Register<Type>(#Method, [](Type& component) { component.Method(); })
