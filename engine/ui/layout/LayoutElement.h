#pragma once
// LayoutElement: sizes an element states for the layout groups and fitters above it, over what its other
// components say: minWidth / minHeight, preferredWidth / preferredHeight, flexibleWidth / flexibleHeight (-1:
// says nothing), at layoutPriority (1, above the pictures' and texts' 0). ignoreLayout takes the element out of its
// parent's layout group altogether. A change through a setter rebuilds the layout it is in at the next UI pass.
//
// Content fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
// "flexibleHeight", "layoutPriority".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/StoredField.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Engine {

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    BRINDLE_OBJECT(LayoutElement)

    LayoutElement() = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) noexcept { Change(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) noexcept { Change(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) noexcept { Change(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) noexcept { Change(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) noexcept { Change(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) noexcept { Change(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) noexcept { Change(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) noexcept { Change(layoutPriority_, value); }

    // Grows with every change, so that the layout can tell it changed; the change is also reported to the element's
    // tree (Transform::MarkTreeChanged).
    std::uint32_t version() const noexcept { return version_; }

private:
    template <class T> void Change(T& field, T value) noexcept {
        if (field != value) {
            field = value;
            ++version_;
            transform()->MarkTreeChanged();
        }
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0F;
    float minHeight_ = -1.0F;
    float preferredWidth_ = -1.0F;
    float preferredHeight_ = -1.0F;
    float flexibleWidth_ = -1.0F;
    float flexibleHeight_ = -1.0F;
    int layoutPriority_ = 1;
    std::uint32_t version_ = 0;

    BRINDLE_FIELDS(LayoutElement, BRINDLE_STORED_FIELD("ignoreLayout", ignoreLayout_),
                   BRINDLE_STORED_FIELD("minWidth", minWidth_), BRINDLE_STORED_FIELD("minHeight", minHeight_),
                   BRINDLE_STORED_FIELD("preferredWidth", preferredWidth_),
                   BRINDLE_STORED_FIELD("preferredHeight", preferredHeight_),
                   BRINDLE_STORED_FIELD("flexibleWidth", flexibleWidth_),
                   BRINDLE_STORED_FIELD("flexibleHeight", flexibleHeight_),
                   BRINDLE_STORED_FIELD("layoutPriority", layoutPriority_))
};
BRINDLE_TYPE(LayoutElement, "Engine.UI", "LayoutElement");

} // namespace Engine
