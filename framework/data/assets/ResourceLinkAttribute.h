#pragma once
// ResourceLinkAttribute: marks a field that links to an asset (an AssetLink), with the type of asset an editor
// offers for it, by default any engine object. A marker of the reflection tables (runtime/Reflection.h).

#include "engine/core/Object.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

class ResourceLinkAttribute final : public Runtime::FieldMarker {
public:
    explicit ResourceLinkAttribute(const Runtime::TypeInfo& resourceType = Runtime::TypeOf<Engine::Object>())
        : resourceType(&resourceType) {}

    const Runtime::TypeInfo& ResourceType() const noexcept { return *resourceType; }

private:
    const Runtime::TypeInfo* resourceType;
};
