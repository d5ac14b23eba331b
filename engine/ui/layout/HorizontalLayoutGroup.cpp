/*
 * Runs the shared row-or-column arithmetic as a row by passing false for isVertical on both axes.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call collects the children that CalcAlongAxis goes through, so it has to come
    // first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

} // namespace Engine
