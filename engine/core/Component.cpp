/*
 * Ties a component to the game object being built up around it and answers name and tag calls from
 * that object, so an object's components share them.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "runtime/Errors.h"

namespace Engine {

// The base gets an empty name because name() reads the game object's.
Component::Component() : Object(std::string()), gameObject_(Detail::ComponentConstruction::Owner()) {
    if (gameObject_ == nullptr) {
        throw Runtime::InvalidOperationError("Components are created only by GameObject::AddComponent.");
    }
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

} // namespace Engine
