#pragma once
// OverrideAttribute: a plain marker on a member, with no further data and no drawing of its own (it is not a
// PropertyAttribute).

#include "runtime/Reflection.h"

class OverrideAttribute final : public Runtime::FieldMarker {
public:
    OverrideAttribute() = default;
};
