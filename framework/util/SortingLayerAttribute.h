#pragma once
// SortingLayerAttribute: marks an integer field chosen from the engine's sorting layers; like
// PropertyValueAttribute it names the property that takes the field's edits.

#include "framework/util/PropertyValueAttribute.h"

#include <string>
#include <utility>

class SortingLayerAttribute final : public PropertyValueAttribute {
public:
    explicit SortingLayerAttribute(std::string propertySetter) : PropertyValueAttribute(std::move(propertySetter)) {}
};
