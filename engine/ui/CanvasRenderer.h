#pragma once
// CanvasRenderer: draws its UI element for the camera pass: the triangles of the element's Graphic (or of its
// Text) in the element's rectangle, cut by the masks above it, with the alpha of the canvas groups above it, in
// the place the UI pass gave it among its canvas's elements (Canvas.h has the order). Graphics add one when they
// wake; a Text needs one on its object to be drawn.
//
// The pass draws an element only in the frame's UI pass it was found in (an element made after the pass draws
// from the next frame), in the rectangle that pass left it, only for the camera of its canvas (a camera canvas's
// camera; for world space every camera that draws its layer; for an overlay the UI's overlay camera) and only while its
// graphic is enabled. The renderer's sorting order is set by the UI pass; setting it by hand has no lasting effect.
//
// A picture's triangles are kept from one build to the next: they are built again only when the picture's drawing
// inputs (Graphic::drawVersion), the element's rectangle or world pose (the pose stamps up its chain, and the
// root's when a mask cuts it; while the root canvas's tree version and pose stay, nothing below it moved and the
// chain is not read) or the UI pass's findings changed, so a still element costs a copy. Texts are built every
// time (their font's atlas may change under them).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Renderer.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;
class Text;

class CanvasRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(CanvasRenderer)

    CanvasRenderer() = default;

    // The alpha of the canvas groups above the element at the last UI pass.
    float inheritedAlpha() const noexcept { return alpha_; }
    // The clipping rectangle in the root canvas's local space at the last UI pass, if any mask cuts the element.
    const std::optional<Rect>& clipRect() const noexcept { return clip_; }

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;

    // [Internal] The element's rectangle and what it draws, as the UI pass found them this frame; SetLocalRect: the
    // rectangle in the element's local space as the pass left it (drawn in until the pass gives another).
    void SetSource(RectTransform* rect, Graphic* graphic, Text* text);
    void SetLocalRect(const Rect& local) noexcept { local_ = local; }
    // [Internal] The UI pass's findings, given under the pass's drawing epoch (UiSystem::Draws): they hold for every
    // frame whose pass keeps that epoch.
    void Assign(Canvas* root, int order, float alpha, const std::optional<Rect>& clip, bool hidden,
                std::uint64_t epoch);

private:
    // Copies the kept triangles into geometry when nothing they were built from changed; else builds them.
    void BuildPicture(const Canvas& root, const Graphic& graphic, const Rect& local, RenderGeometry& geometry);
    void ToWorld(RenderGeometry& geometry) const;

    // The picture's triangles in world space as last built, with what they were built from.
    struct Built {
        bool valid = false;
        std::uint64_t source = 0;
        std::uint64_t pose = 0;
        // The root's tree version and world pose version when the pose was last read.
        std::uint64_t tree = 0;
        std::uint64_t rootPose = 0;
        Rect local;
        // The graphic's draw version.
        std::uint64_t drawn = 0;
        RenderGeometry geometry;
    };

    Ref<Canvas> root_;
    Ref<RectTransform> rect_;
    Ref<Graphic> graphic_;
    Ref<Text> text_;
    float alpha_ = 1.0F;
    Rect local_;
    std::optional<Rect> clip_;
    bool hidden_ = false;
    std::uint64_t epoch_ = 0;
    // Counts the changes of the UI pass's findings (Assign, SetSource) that the kept triangles depend on.
    std::uint64_t source_ = 0;
    Built built_;

    BRINDLE_DERIVED_FIELDS(CanvasRenderer, Renderer)
};
BRINDLE_TYPE(CanvasRenderer, "Engine", "CanvasRenderer", Bases<Renderer>);

} // namespace Engine
