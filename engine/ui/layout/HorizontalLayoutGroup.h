#pragma once
// HorizontalLayoutGroup: the children in a row (HorizontalOrVerticalLayoutGroup.h has the rules).
//
// Thread: the main thread only.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    BRINDLE_OBJECT(HorizontalLayoutGroup)

    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    BRINDLE_DERIVED_FIELDS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};
BRINDLE_TYPE(HorizontalLayoutGroup, "Engine.UI", "HorizontalLayoutGroup", Bases<HorizontalOrVerticalLayoutGroup>);

} // namespace Engine
