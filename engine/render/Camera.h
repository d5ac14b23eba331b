#pragma once
// Camera: a view of the scene drawn into a rectangle of the screen.
//
// Settings: clearFlags (what the camera clears before it draws: Skybox draws the sky material of a Skybox
// component on the camera's object, else RenderSettings' sky, else the background colour; SolidColor the
// background colour; Depth only the depth buffer; Nothing nothing, so it draws over what earlier cameras drew),
// backgroundColor, cullingMask (the layers it draws), orthographic with orthographicSize (half the view's height
// in world units) or fieldOfView (the vertical angle in degrees), nearClipPlane and farClipPlane, rect (the
// viewport: the part of the screen it draws into, in viewport units, (0, 0) bottom-left to (1, 1) top-right) and
// depth (cameras draw in ascending depth; equal depths in the order they were enabled).
//
// Space conventions: the camera looks along its +z axis with +y up (the transform's forward and up); its scale is
// ignored. Screen points are pixels with the origin at the bottom-left corner (Screen); viewport points are
// (0, 0) to (1, 1) across the camera's pixel rectangle; in both, z is the distance in world units in front of the
// camera along its forward axis. A world point behind the camera gets a negative z (its x and y are then
// mirrored, as the projection makes them).
//
// aspect() is the pixel rectangle's width ÷ height unless SetAspect fixed it (ResetAspect returns to that).
// CopyFrom copies every setting of another camera (not its transform, its layer or its enabled flag).
//
// Content fields: "clearFlags" ("Skybox", "SolidColor", "Depth", "Nothing"), "backgroundColor", "cullingMask",
// "orthographic", "orthographicSize", "fieldOfView", "nearClipPlane", "farClipPlane", "rect", "depth".
//
// main() is the first enabled camera tagged "MainCamera"; allCameras() the enabled cameras active in the
// hierarchy, in the order they were enabled.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <vector>

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
BRINDLE_ENUM(CameraClearFlags, "Engine", "CameraClearFlags", Skybox, SolidColor, Depth, Nothing);

class Camera final : public Behaviour {
public:
    BRINDLE_OBJECT(Camera)

    Camera() = default;

    CameraClearFlags clearFlags() const noexcept { return clearFlags_; }
    void SetClearFlags(CameraClearFlags value) noexcept { clearFlags_ = value; }
    const Color& backgroundColor() const noexcept { return backgroundColor_; }
    void SetBackgroundColor(const Color& value) noexcept { backgroundColor_ = value; }
    int cullingMask() const noexcept { return cullingMask_.value; }
    void SetCullingMask(int value) noexcept { cullingMask_.value = value; }
    // Whether the camera draws objects of that layer (0 .. 31).
    bool DrawsLayer(int layer) const noexcept;

    bool orthographic() const noexcept { return orthographic_; }
    void SetOrthographic(bool value) noexcept { orthographic_ = value; }
    float orthographicSize() const noexcept { return orthographicSize_; }
    void SetOrthographicSize(float value) noexcept { orthographicSize_ = value; }
    float fieldOfView() const noexcept { return fieldOfView_; }
    // Clamped to 0.00001 .. 179 degrees.
    void SetFieldOfView(float value) noexcept;
    float nearClipPlane() const noexcept { return nearClipPlane_; }
    void SetNearClipPlane(float value) noexcept { nearClipPlane_ = value; }
    float farClipPlane() const noexcept { return farClipPlane_; }
    void SetFarClipPlane(float value) noexcept { farClipPlane_ = value; }
    const Rect& rect() const noexcept { return rect_; }
    void SetRect(const Rect& value) noexcept { rect_ = value; }
    float depth() const noexcept { return depth_; }
    void SetDepth(float value) noexcept { depth_ = value; }

    // The viewport rectangle clipped to the screen, in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    void SetAspect(float value) noexcept { aspect_ = value; }
    void ResetAspect() noexcept { aspect_.reset(); }

    // World to the camera's view space (+z forward) and view space to clip space (OpenGL's -1 .. 1 cube).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // The ray from the near plane through the point (its z is ignored).
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    void CopyFrom(const Camera& other);

    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192157F, 0.301961F, 0.474510F, 0.0F};
    LayerMask cullingMask_{-1};
    bool orthographic_ = false;
    float orthographicSize_ = 5.0F;
    float fieldOfView_ = 60.0F;
    float nearClipPlane_ = 0.3F;
    float farClipPlane_ = 1000.0F;
    Rect rect_{0.0F, 0.0F, 1.0F, 1.0F};
    float depth_ = 0.0F;
    std::optional<float> aspect_;

    BRINDLE_FIELDS(Camera, BRINDLE_STORED_FIELD("clearFlags", clearFlags_),
                   BRINDLE_STORED_FIELD("backgroundColor", backgroundColor_),
                   BRINDLE_STORED_FIELD("cullingMask", cullingMask_),
                   BRINDLE_STORED_FIELD("orthographic", orthographic_),
                   BRINDLE_STORED_FIELD("orthographicSize", orthographicSize_),
                   BRINDLE_STORED_FIELD("fieldOfView", fieldOfView_),
                   BRINDLE_STORED_FIELD("nearClipPlane", nearClipPlane_),
                   BRINDLE_STORED_FIELD("farClipPlane", farClipPlane_), BRINDLE_STORED_FIELD("rect", rect_),
                   BRINDLE_STORED_FIELD("depth", depth_))
};
BRINDLE_TYPE(Camera, "Engine", "Camera");

} // namespace Engine
