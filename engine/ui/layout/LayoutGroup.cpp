/*
 * Supplies what concrete layout groups share: the list of children to lay out, the stored totals
 * per axis (index 0 horizontal, 1 vertical) and the alignment arithmetic. The horizontal input
 * step fills the child list, and later steps on both axes reuse it, so that step must run again
 * after children change.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

RectTransform* LayoutGroup::ownRect() const {
    return Detail::UiComponents::RectOf(*gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const Transform* node = transform();
    for (int index = 0; index < node->childCount(); ++index) {
        const Transform* child = node->GetChild(index);
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        RectTransform* rect = Detail::UiComponents::RectOf(*child->gameObject());
        if (rect != nullptr && !LayoutUtility::IgnoresLayout(*rect)) {
            rectChildren_.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // TextAnchor counts three per row: the column is the horizontal place, the row (from the top) the vertical.
    const auto anchor = static_cast<int>(childAlignment_);
    // A value of 5 is column 2 and row 1, giving 1.0 horizontally and 0.5 vertically.
    const int place = axis == 0 ? anchor % 3 : anchor / 3;
    return static_cast<float>(place) * 0.5F;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = ownRect();
    const float available = rect != nullptr ? rect->rect().size()[axis] : 0.0F;
    const auto paddingTotal = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // Negative when the block doesn't fit. With 100 available, padding 10 on both sides and centre
    // alignment, a block of 40 starts at 30, while one of 120 starts at -10 and overruns both
    // sides equally.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingTotal);
    const auto start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Passing the present sizeDelta back as the size changes the place alone.
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

} // namespace Engine
