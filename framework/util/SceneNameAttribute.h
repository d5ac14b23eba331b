#pragma once
// SceneNameAttribute: marks a text field chosen from the names of the game's scenes. It carries no data.

#include "framework/util/PropertyAttribute.h"

class SceneNameAttribute final : public PropertyAttribute {
public:
    SceneNameAttribute() = default;
};
