#pragma once
// ContentSizeFitter: sizes its own element, on each axis whose fit is not Unconstrained, to the minimum or
// preferred size its components state (a layout group's children, a text, an image), keeping the anchors. It runs
// with the layout (LayoutRebuilder.h), before the group on the same object places the children in the new size.
//
// Content fields: "horizontalFit", "verticalFit" ("Unconstrained", "MinSize", "PreferredSize").
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
BRINDLE_ENUM(FitMode, "Engine.UI", "FitMode", Unconstrained, MinSize, PreferredSize);

class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    BRINDLE_OBJECT(ContentSizeFitter)

    ContentSizeFitter() = default;

    FitMode horizontalFit() const noexcept { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) noexcept;
    FitMode verticalFit() const noexcept { return verticalFit_; }
    void SetVerticalFit(FitMode value) noexcept;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    std::uint32_t version() const noexcept { return version_; }

private:
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    std::uint32_t version_ = 0;

    BRINDLE_FIELDS(ContentSizeFitter, BRINDLE_STORED_FIELD("horizontalFit", horizontalFit_),
                   BRINDLE_STORED_FIELD("verticalFit", verticalFit_))
};
BRINDLE_TYPE(ContentSizeFitter, "Engine.UI", "ContentSizeFitter");

} // namespace Engine
