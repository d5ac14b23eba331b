/*
 * Turns the fit mode of each axis into a size for the element's own rectangle: the layout calls
 * one method per axis, and both end in Fit.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

BRINDLE_COMPONENT(ContentSizeFitter);

// Setting the same value again changes nothing, so neither the version nor the tree is marked
// without need.
void ContentSizeFitter::SetHorizontalFit(FitMode value) noexcept {
    if (horizontalFit_ != value) {
        horizontalFit_ = value;
        ++version_;
        transform()->MarkTreeChanged();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode value) noexcept {
    if (verticalFit_ != value) {
        verticalFit_ = value;
        ++version_;
        transform()->MarkTreeChanged();
    }
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1);
}

// Axis 0 is horizontal, 1 vertical. An unconstrained axis returns before any write, which leaves
// its size to whoever else sets it.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = Detail::UiComponents::RectOf(*gameObject());
    if (mode == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
