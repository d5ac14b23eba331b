#pragma once
// PropertyValueAttribute: marks a field whose edits are to be passed on to the named property (its setter), so
// that what the property does on a change also happens when the field is edited.

#include "framework/util/PropertyAttribute.h"

#include <string>
#include <utility>

class PropertyValueAttribute : public PropertyAttribute {
public:
    explicit PropertyValueAttribute(std::string propertySetter) : propertyName(std::move(propertySetter)) {}

    const std::string& PropertyName() const noexcept { return propertyName; }

private:
    std::string propertyName;
};
