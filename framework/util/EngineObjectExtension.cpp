/*
 * Writes fixed poses, world scales and parent-filling layouts into transforms through their
 * setters, keeping no state between calls. The resets and the world scale need a non-null
 * transform, while the layout fill accepts null. The world reset ends in the world scale routine,
 * which works out a local scale from what the parents contribute.
 */
#include "framework/util/EngineObjectExtension.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

void EngineObjectExtension::LocalReset(Engine::Transform* transform, float z) {
    transform->SetLocalPosition(Engine::Vector3(0.0F, 0.0F, z));
    transform->SetLocalRotation(Engine::Quaternion::identity);
    transform->SetLocalScale(Engine::Vector3::one);
}

void EngineObjectExtension::GlobalReset(Engine::Transform* transform, float z) {
    transform->SetPosition(Engine::Vector3(0.0F, 0.0F, z));
    transform->SetRotation(Engine::Quaternion::identity);
    SetGlobalScale(transform, Engine::Vector3::one);
}

void EngineObjectExtension::FillParent(Engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    auto* rect = transform->gameObject()->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    rect->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetAnchorMax(Engine::Vector2(1.0F, 1.0F));
    rect->SetOffsetMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetOffsetMax(Engine::Vector2(0.0F, 0.0F));
    transform->SetLocalScale(Engine::Vector3::one);
}

void EngineObjectExtension::SetGlobalScale(Engine::Transform* transform, const Engine::Vector3& scale) {
    const Engine::Vector3 before = transform->localScale();
    // With a local scale of one, lossyScale reads the parents' contribution alone, so this write
    // must come before that read and after the old scale is saved. Under a parent scale of 2, a
    // wanted 1 becomes a local 0.5; a parent scale near 0 keeps the saved component and avoids the
    // division.
    transform->SetLocalScale(Engine::Vector3::one);
    const Engine::Vector3 parentScale = transform->lossyScale();
    const auto axis = [](float wanted, float parent, float previous) {
        return Engine::Mathf::Approximately(parent, 0.0F) ? previous : wanted / parent;
    };
    transform->SetLocalScale(Engine::Vector3(axis(scale.x, parentScale.x, before.x),
                                             axis(scale.y, parentScale.y, before.y),
                                             axis(scale.z, parentScale.z, before.z)));
}
