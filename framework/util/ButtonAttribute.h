#pragma once
// ButtonAttribute: marks a member shown as a button that runs it. It carries no data.

#include "framework/util/PropertyAttribute.h"

class ButtonAttribute final : public PropertyAttribute {
public:
    ButtonAttribute() = default;
};
