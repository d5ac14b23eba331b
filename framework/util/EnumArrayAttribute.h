#pragma once
// EnumArrayAttribute: marks an array field whose entries are labelled by the values of an enum type (one entry
// per value), with the property that takes the field's edits.

#include "framework/util/PropertyAttribute.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>

class EnumArrayAttribute final : public PropertyAttribute {
public:
    EnumArrayAttribute(std::string propertyName, const Runtime::TypeInfo& enumType)
        : propertyName_(std::move(propertyName)), enumType_(&enumType) {}

    const std::string& PropertyName() const noexcept { return propertyName_; }
    const Runtime::TypeInfo& EnumType() const noexcept { return *enumType_; }

private:
    std::string propertyName_;
    const Runtime::TypeInfo* enumType_;
};
