/*
 * Keeps the list of enabled canvases, places screen-space root canvases over their pixels, and
 * turns screen points into points on an element's plane. Placement runs on enabling and on
 * SetScaleFactor, and reads the mode, camera and scaler afresh each time. It works from the
 * effective mode, so a camera canvas whose camera is absent or disabled is placed as an overlay.
 * Pointer input runs the other way: eventCamera picks the camera, ScreenPointRay makes the ray and
 * RayToLocal meets it with the element.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiSystem.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(Canvas);

namespace {

std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}

std::uint64_t& NextSequence() {
    static std::uint64_t next = 0;
    return next;
}

} // namespace

const std::vector<Canvas*>& Canvas::Enabled() noexcept {
    return EnabledList();
}

void Canvas::OnEnable() {
    // Needed before UpdatePlacement, which returns without placing anything when there is no
    // RectTransform.
    if (GetComponent<RectTransform>() == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
    Detail::UiSystem::Current();
    // A canvas enabled again gets a new, higher number, just as it moves to the end of the list.
    enableSequence_ = ++NextSequence();
    EnabledList().push_back(this);
    UpdatePlacement();
}

void Canvas::OnDisable() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetDrivenByCanvas(false);
    }
}

RenderMode Canvas::effectiveRenderMode() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && drawingCamera() == nullptr) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return renderMode;
}

Camera* Canvas::drawingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    Camera* camera = worldCamera.Get();
    return camera != nullptr && camera->isActiveAndEnabled() ? camera : nullptr;
}

// Unlike drawingCamera, world space accepts the given camera even when it is disabled, and falls
// back to the main one. An overlay gives null, for which ScreenPointRay builds its own ray.
Camera* Canvas::eventCamera() const {
    switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceCamera:
        return drawingCamera();
    case RenderMode::WorldSpace: {
        Camera* camera = worldCamera.Get();
        return camera != nullptr ? camera : Camera::main();
    }
    case RenderMode::ScreenSpaceOverlay:
        break;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return true;
    }
    const Canvas* above = parent->gameObject()->GetComponentInParent<Canvas>();
    return above == nullptr || !above->isActiveAndEnabled();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top instead of stopping at the first hit, so the outermost enabled canvas
    // wins and disabled ones are passed over.
    for (Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->isActiveAndEnabled()) {
            root = canvas;
        }
    }
    return root;
}

int Canvas::effectiveSortingOrder() {
    for (Canvas* at = this;;) {
        if (at->overrideSorting || at->isRootCanvas()) {
            return at->sortingOrder;
        }
        // The parent is not null here: isRootCanvas is true for a Transform without one, and the
        // loop has then returned.
        Canvas* above = at->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
        if (above == nullptr) {
            return at->sortingOrder;
        }
        at = above;
    }
}

void Canvas::SetScaleFactor(float value) {
    // The negated comparison refuses NaN as well as zero and negatives; UpdatePlacement divides by
    // this factor.
    if (!(value > 0.0F) || !std::isfinite(value)) {
        throw Runtime::ArgumentOutOfRangeError("value");
    }
    scaleFactor_ = value;
    // On a screen-space root, an enabled CanvasScaler replaces the value just set if it computes a
    // usable factor.
    UpdatePlacement();
}

Rect Canvas::pixelRect() const {
    if (const Camera* camera = drawingCamera()) {
        return camera->pixelRect();
    }
    return Rect(0.0F, 0.0F, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdatePlacement() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const RenderMode mode = effectiveRenderMode();
    const bool root = isRootCanvas();
    rect->SetDrivenByCanvas(root && mode != RenderMode::WorldSpace);
    if (!root || mode == RenderMode::WorldSpace) {
        return;
    }
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
        const float factor = scaler->ComputeScaleFactor(pixelRect().size());
        // An unusable result leaves the last factor in place, as the size below is divided by it.
        if (factor > 0.0F && std::isfinite(factor)) {
            scaleFactor_ = factor;
        }
    }
    const Rect pixels = pixelRect();
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot(Vector2(0.5F, 0.5F));
    // The size is in canvas units: 1920 by 1080 pixels at factor 2 give 960 by 540, and the factor
    // in the scale below brings them back to full size.
    rect->SetSizeDelta(pixels.size() / scaleFactor_);
    Transform* own = transform();
    Vector3 position;
    Quaternion rotation;
    float unitsPerPixel = 1.0F;
    if (const Camera* camera = drawingCamera()) {
        const Transform* eye = camera->transform();
        position = eye->position() + eye->forward() * planeDistance;
        rotation = eye->rotation();
        // At least one pixel, so that an empty view does not divide by zero.
        const float height = std::max(pixels.height, 1.0F);
        if (camera->orthographic()) {
            // orthographicSize is half the view's height: size 5 over 1000 pixels gives 0.01 units
            // a pixel.
            unitsPerPixel = 2.0F * camera->orthographicSize() / height;
        } else {
            // The view's height at planeDistance: 90 degrees at distance 100 gives 200 units, or
            // 0.2 a pixel over 1000 pixels.
            unitsPerPixel = 2.0F * planeDistance * std::tan(camera->fieldOfView() * 0.5F * Mathf::Deg2Rad) / height;
        }
    } else {
        // An overlay has one world unit per pixel and sits at the screen's middle, to match the
        // centred pivot: 1920 by 1080 gives (960, 540, 0).
        position = Vector3(pixels.x + pixels.width * 0.5F, pixels.y + pixels.height * 0.5F, 0.0F);
    }
    const float scale = unitsPerPixel * scaleFactor_;
    Vector3 parentScale = Vector3::one;
    if (const Transform* parent = own->parent()) {
        parentScale = parent->lossyScale();
    }
    // Dividing by the parent's scale cancels it: a wanted scale of 1 under a parent of 2 becomes
    // 0.5. A zero axis divides by 1 instead, which keeps infinity out of the local scale.
    const auto safe = [](float value) { return value == 0.0F ? 1.0F : value; };
    // Placed again only when the place differs from the last one given or the Transform moved since, so that a
    // canvas that stays where it is keeps its pose stamp (Transform.h) and what is kept of its elements' drawing
    // stays valid.
    const Vector3 localScale(scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z));
    if (placedVersion_ == own->worldPoseVersion() && ExactlyEqual(placedScale_, localScale) &&
        ExactlyEqual(placedRotation_, rotation) && ExactlyEqual(placedPosition_, position)) {
        return;
    }
    own->SetLocalScale(localScale);
    own->SetRotation(rotation);
    own->SetPosition(position);
    placedScale_ = localScale;
    placedRotation_ = rotation;
    placedPosition_ = position;
    // Read after the setters, so that the moves made here do not look like someone else's on the
    // next call.
    placedVersion_ = own->worldPoseVersion();
}

bool Canvas::ScreenPointToLocal(RectTransform& element, const Vector2& screenPoint, Vector2& local) {
    return RayToLocal(element, ScreenPointRay(screenPoint), local);
}

Ray Canvas::ScreenPointRay(const Vector2& screenPoint) const {
    if (const Camera* camera = eventCamera()) {
        return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0F));
    }
    // Overlay pixels are world units around z = 0, so the ray starts far in front and runs
    // straight along z through the point.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -1.0e6F), Vector3(0.0F, 0.0F, 1.0F));
}

bool Canvas::RayToLocal(const RectTransform& element, const Ray& ray, Vector2& local) {
    // The ray in the element's local space, where its plane is z = 0: the ray's parameter at the plane is the same
    // in both spaces, so its sign says whether the plane lies ahead. One world matrix for the element and its
    // inverse, instead of one for each of its normal, its place and the way back.
    const Matrix4x4 toLocal = element.transform()->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin());
    const Vector3 direction = toLocal.MultiplyVector(ray.direction());
    // Measured against the direction's length, so the element's scale does not decide what counts
    // as parallel; a zero direction also ends here.
    if (std::fabs(direction.z) <= 1.0e-6F * direction.magnitude()) {
        return false;
    }
    // From z = -10 with a direction z of 2, the plane is met at 5. The direction is left
    // unnormalised, which keeps this parameter equal to the world one.
    const float distance = -origin.z / direction.z;
    // Negated so that NaN fails too; on every false return local stays unwritten.
    if (!(distance >= 0.0F)) {
        return false;
    }
    local = Vector2(origin.x + direction.x * distance, origin.y + direction.y * distance);
    return true;
}

} // namespace Engine
