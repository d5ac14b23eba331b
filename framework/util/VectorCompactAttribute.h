#pragma once
// VectorCompactAttribute: marks a vector field drawn on one line. It carries no data.

#include "framework/util/PropertyAttribute.h"

class VectorCompactAttribute final : public PropertyAttribute {
public:
    VectorCompactAttribute() = default;
};
