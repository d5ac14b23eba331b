#pragma once
// EnumFlagsAttribute: marks an enum field edited as a set of flags. It carries no data.

#include "framework/util/PropertyAttribute.h"

class EnumFlagsAttribute final : public PropertyAttribute {
public:
    EnumFlagsAttribute() = default;
};
