#pragma once
// LayoutUtility: what an element's components together say about its size on an axis (0 horizontal, 1 vertical),
// as the layout groups and fitters read it. Among the enabled layout elements of the kit on the object (a
// LayoutElement, a layout group, an Image) (a Text counts as one
// of priority 0: no minimum, its preferred width on one line and its preferred height at the element's width), the
// highest priority that gives a value of 0 or more wins, and equal priorities take the largest. Minimum and
// flexible sizes default to 0, the preferred size is at least the minimum.
//
// Thread: the main thread only.

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    LayoutUtility() = delete;

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // The three at once (the components are looked through once).
    static void GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible);
    // Whether the element stays out of its parent's layout (an enabled ignorer says so).
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine
