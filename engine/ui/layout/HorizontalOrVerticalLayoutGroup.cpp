/*
 * Measures and places children in a line, with one body of code for rows and columns.
 * CalcAlongAxis sums or maximises the child sizes and stores the totals in LayoutGroup;
 * SetChildrenAlongAxis later reads those totals to share out the element's real size, so it needs
 * a CalcAlongAxis on the same axis first. Both get their figures from ChildSizes, which keeps
 * measuring and placing consistent.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child has equal minimum and preferred sizes, so it neither shrinks nor
        // grows by interpolation. Force expand can still make its cell flexible below, which
        // widens the cell and not the child.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0F;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (forceExpand) {
        flexible = std::max(flexible, 1.0F);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const auto combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0F;
    // False on the axis the children follow, true across it: a row gives false for axis 0 and true
    // for axis 1, a column the reverse.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        float min = 0.0F;
        float preferred = 0.0F;
        float flexible = 0.0F;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides: with padding 10 and minimums 30 and 50
            // the total is 60.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing too many. Padding 10, minimums 30 and 50 and spacing 5 give 100,
    // then 95. Without children no spacing was added, so none is taken off.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = ownRect();
    if (own == nullptr) {
        return;
    }
    const float size = own->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min = 0.0F;
            float preferred = 0.0F;
            float flexible = 0.0F;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // The inner max keeps the upper bound from falling below min, which std::clamp
            // requires. With size 100, inner size 80, min 20 and preferred 50, a rigid child gets
            // 50 and a flexible one 80.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0F ? size : preferred));
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0F;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.0F) {
        if (totalFlexibleSize(axis) == 0.0F) {
            // StartOffset adds the padding itself, so it is taken out of the total here.
            position = StartOffset(axis, totalPreferredSize(axis) - combinedPadding);
        } else if (totalFlexibleSize(axis) > 0.0F) {
            // For size 300, preferred total 200 and flexible total 4 this is 25, so a child with
            // flexible 3 gains 75.
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0F;
    // Equal totals would divide by zero; the factor then stays 0. Otherwise size 150 between 100
    // and 200 gives 0.5, and a size below the minimum total gives 0, so children may overrun the
    // element.
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        float min = 0.0F;
        float preferred = 0.0F;
        float flexible = 0.0F;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            // Aligns the child inside its cell: a 50 wide child in an 80 wide cell at alignment
            // 0.5 moves by 15.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children don't upset
        // the shares.
        position += childSize + spacing_;
    }
}

} // namespace Engine
