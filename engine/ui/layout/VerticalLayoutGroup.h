#pragma once
// VerticalLayoutGroup: the children in a column (HorizontalOrVerticalLayoutGroup.h has the rules).
//
// Thread: the main thread only.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    BRINDLE_OBJECT(VerticalLayoutGroup)

    VerticalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    BRINDLE_DERIVED_FIELDS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};
BRINDLE_TYPE(VerticalLayoutGroup, "Engine.UI", "VerticalLayoutGroup", Bases<HorizontalOrVerticalLayoutGroup>);

} // namespace Engine
