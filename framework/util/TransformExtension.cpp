/*
 * Changes one coordinate by reading the whole local or world position, swapping that component
 * through VectorExtension and setting the result back, and builds a path text from the parent
 * chain. The setters need a non-null transform; FullTransformName also takes null.
 */
#include "framework/util/TransformExtension.h"

#include "framework/util/VectorExtension.h"

void TransformExtension::SetLocalPositionX(Engine::Transform* t, float value) {
    t->SetLocalPosition(VectorExtension::SetX(t->localPosition(), value));
}

void TransformExtension::SetLocalPositionY(Engine::Transform* t, float value) {
    t->SetLocalPosition(VectorExtension::SetY(t->localPosition(), value));
}

void TransformExtension::SetLocalPositionZ(Engine::Transform* t, float value) {
    t->SetLocalPosition(VectorExtension::SetZ(t->localPosition(), value));
}

void TransformExtension::SetGlobalPositionX(Engine::Transform* t, float value) {
    t->SetPosition(VectorExtension::SetX(t->position(), value));
}

void TransformExtension::SetGlobalPositionY(Engine::Transform* t, float value) {
    t->SetPosition(VectorExtension::SetY(t->position(), value));
}

void TransformExtension::SetGlobalPositionZ(Engine::Transform* t, float value) {
    t->SetPosition(VectorExtension::SetZ(t->position(), value));
}

std::string TransformExtension::FullTransformName(const Engine::Transform* t) {
    if (t == nullptr) {
        return "";
    }
    std::string name = "/" + t->name();
    // Each ancestor goes in front of the text so far: C under B under A grows from /C to /B/C to
    // /A/B/C.
    for (const Engine::Transform* parent = t->parent(); parent != nullptr; parent = parent->parent()) {
        name.insert(0, "/" + parent->name());
    }
    return name;
}
