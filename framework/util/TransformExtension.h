#pragma once
// TransformExtension: one coordinate of a transform's local or world position at a time, and the hierarchy name
// of a transform ("/Root/Child").
//
// Thread: the main thread only.

#include "engine/core/Transform.h"

#include <string>

class TransformExtension {
public:
    // Replace one component of the local position, keeping the other two.
    static void SetLocalPositionX(Engine::Transform* t, float value);
    static void SetLocalPositionY(Engine::Transform* t, float value);
    static void SetLocalPositionZ(Engine::Transform* t, float value);
    // The same on the world position.
    static void SetGlobalPositionX(Engine::Transform* t, float value);
    static void SetGlobalPositionY(Engine::Transform* t, float value);
    static void SetGlobalPositionZ(Engine::Transform* t, float value);

    // "/" + root name + "/" + ... + "/" + own name; "" for a missing transform.
    static std::string FullTransformName(const Engine::Transform* t);
};
