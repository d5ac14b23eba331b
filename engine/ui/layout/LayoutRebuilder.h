#pragma once
// LayoutRebuilder: when the layouts run.
//
// The layout components are the kit's: the groups, LayoutElement, ContentSizeFitter, and the pictures and texts
// as elements. A layout root is an element with an enabled layout controller (a layout group or a ContentSizeFitter)
// whose parent has no enabled layout group; its layout covers it and, through the groups below it, the children they
// place. A rebuild computes the layout inputs children first (horizontal, then vertical after the horizontal
// sizes are set) and sets sizes parents first: per axis, the inputs, then the fitters and groups.
//
// At the frame's UI pass (Detail::UiSystem) every layout root of every enabled canvas whose inputs changed since
// its last rebuild is rebuilt, once: the inputs are what the layout reads (the elements' anchors, sizes and places,
// which children are active and in what order, the settings of the layout elements, groups and fitters, the
// sprites of images and the texts with their font settings, the root's own size). MarkLayoutForRebuild asks for the
// rebuild of the layout an element belongs to at the next pass even when nothing changed; a caller that needs
// the result before that (a strip whose spacing it just set) calls ForceRebuildLayoutImmediate, which rebuilds
// from the given element down at once.
//
// Thread: the main thread only.

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // [Internal] The UI pass's steps. BeginPass starts the pass's count of rebuilt layouts. RebuildCanvasLayouts
    // finds the layout roots under a root canvas, rebuilds those that changed or were marked, and gives them;
    // RebuildIfChanged does it for one such root (the pass calls it for the roots it knows a change touched, and
    // says whether it rebuilt). anyMarked: whether a layout waits for its marked rebuild. EndPass drops the marks
    // and what is known of roots under canvases that are no longer among the given ones.
    static void BeginPass() noexcept;
    static std::vector<RectTransform*> RebuildCanvasLayouts(const Canvas& canvas);
    static bool RebuildIfChanged(RectTransform& root, const Canvas& canvas);
    static bool anyMarked() noexcept;
    static void EndPass(const std::vector<Canvas*>& canvases);
    // How many layouts the last UI pass rebuilt (tests and benchmarks).
    static int lastRebuildCount() noexcept;
};

} // namespace Engine
