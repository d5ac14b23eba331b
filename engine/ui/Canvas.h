#pragma once
// Canvas: the root of a tree of UI elements, and how that tree meets the screen.
//
// Render modes:
// - ScreenSpaceCamera: the tree is drawn by worldCamera, on a plane planeDistance in front of it that fills the
//   camera's viewport; the canvas follows the viewport (a square view makes the canvas square). Without a live
//   camera the canvas behaves as an overlay.
// - ScreenSpaceOverlay: the tree covers the whole screen above every camera's drawing; its world space is screen
//   pixels.
// - WorldSpace: the tree stands in the scene where its RectTransform puts it (health bars over targets), drawn
//   by every camera that draws its layer.
// In both screen-space modes the root's rectangle is the pixel size ÷ scaleFactor (canvas units), with its pivot
// in the middle; its scale factor comes from a CanvasScaler on the same object (1 without one). The root's
// Transform is placed by the canvas at the frame's UI pass and whenever its scaler changes.
//
// Order. Elements draw in hierarchy order (a later sibling above an earlier one, children above their parent).
// Root canvases draw in ascending sortingLayerID, then ascending sortingOrder, and for equal keys in the order
// they were enabled (the same sorting-layer rule as renderers); a canvas below another canvas draws in its parent
// canvas's place unless overrideSorting gives it a sortingLayerID and sortingOrder of its own. Pointer hits follow the
// same order from the top down (EventSystem.h).
//
// Content fields: "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"), "worldCamera",
// "planeDistance", "sortingLayerID", "sortingOrder", "overrideSorting", "referencePixelsPerUnit".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
BRINDLE_ENUM(RenderMode, "Engine", "RenderMode", ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

class Canvas final : public Behaviour {
public:
    BRINDLE_OBJECT(Canvas)

    Canvas() = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0F;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0F;

    // The mode in force: ScreenSpaceCamera without a live camera is an overlay.
    RenderMode effectiveRenderMode() const;
    // The camera that draws this canvas's tree in ScreenSpaceCamera mode (nullptr otherwise).
    Camera* drawingCamera() const;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The sorting order this canvas draws at: its own when it is a root or overrides, else its parent canvas's.
    int effectiveSortingOrder();

    // Canvas units per screen pixel's inverse: screen pixels per canvas unit. Screen-space roots only.
    float scaleFactor() const noexcept { return scaleFactor_; }
    // Greater than 0 and finite, else Runtime::ArgumentOutOfRangeError ("value"). A CanvasScaler sets it at each
    // UI pass.
    void SetScaleFactor(float value);

    // The screen pixels the canvas covers: the whole screen for an overlay, the camera's viewport for a camera
    // canvas, and for world space the screen.
    Rect pixelRect() const;

    // Places the root's Transform and sizes its rectangle for the current screen (nothing for world space and
    // for nested canvases). The UI pass calls it; so do the scaler's setters.
    void UpdatePlacement();

    // The screen point as a point of the element's local plane; false when the point's ray misses the plane.
    bool ScreenPointToLocal(RectTransform& element, const Vector2& screenPoint, Vector2& local);
    // [Internal] The two halves of ScreenPointToLocal, for a test of many elements against one point: the
    // point's ray into this canvas, and where a ray meets an element's local plane.
    Ray ScreenPointRay(const Vector2& screenPoint) const;
    static bool RayToLocal(const RectTransform& element, const Ray& ray, Vector2& local);
    // The camera through which screen points meet this canvas's plane (nullptr for an overlay: screen pixels
    // are its world units). For world space: worldCamera, else the main camera.
    Camera* eventCamera() const;

    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled() noexcept;
    // Increases with every enabling, so that later canvases sort above earlier ones.
    std::uint64_t enableSequence() const noexcept { return enableSequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0F;
    std::uint64_t enableSequence_ = 0;
    // The place UpdatePlacement last gave the root's Transform, and its pose stamp after.
    Vector3 placedScale_;
    Quaternion placedRotation_;
    Vector3 placedPosition_;
    std::uint64_t placedVersion_ = 0;

    BRINDLE_FIELDS(Canvas, BRINDLE_FIELD(renderMode), BRINDLE_FIELD(worldCamera), BRINDLE_FIELD(planeDistance),
                   BRINDLE_FIELD(sortingLayerID), BRINDLE_FIELD(sortingOrder), BRINDLE_FIELD(overrideSorting),
                   BRINDLE_FIELD(referencePixelsPerUnit))
};
BRINDLE_TYPE(Canvas, "Engine", "Canvas");

} // namespace Engine
