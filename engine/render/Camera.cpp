/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and tracks the enabled cameras. World points go through the view and projection matrices
 * to viewport space, then through the pixel rectangle to the screen; the way back works from the
 * field of view or orthographic size instead of inverting the projection. In viewport and screen
 * points z is the distance along the camera's forward axis, which is what lets a point be turned
 * back.
 */
#include "engine/render/Camera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(Camera);

namespace {

// The enabled cameras in the order they were enabled (few exist, so removal may search).
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

bool Camera::DrawsLayer(int layer) const noexcept {
    // Shifting a 32-bit value by 32 or more is undefined, so layers outside the mask are turned
    // away first. With mask 5, layer 2 gives 5 >> 2 = 1 and is drawn; layer 1 gives 2, whose low
    // bit is 0.
    if (layer < 0 || layer > 31) {
        return false;
    }
    return ((static_cast<std::uint32_t>(cullingMask_.value) >> static_cast<unsigned>(layer)) & 1U) != 0;
}

void Camera::SetFieldOfView(float value) noexcept {
    // Keeps the half angle above 0 and below 90 degrees, where its tangent is positive and finite.
    fieldOfView_ = std::clamp(value, 0.00001F, 179.0F);
}

// Clamps the edges, not the size, so a rectangle partly off screen loses only its outer part: x
// -0.25 and width 0.5 on an 800 pixel screen give 0 to 200.
Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    const float xMin = Mathf::Clamp01(rect_.x) * width;
    const float yMin = Mathf::Clamp01(rect_.y) * height;
    const float xMax = Mathf::Clamp01(rect_.x + rect_.width) * width;
    const float yMax = Mathf::Clamp01(rect_.y + rect_.height) * height;
    return Rect(xMin, yMin, std::max(0.0F, xMax - xMin), std::max(0.0F, yMax - yMin));
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A set aspect wins over the rectangle's own; an empty rectangle counts as square to avoid
    // dividing by zero.
    if (aspect_) {
        return *aspect_;
    }
    const Rect pixels = pixelRect();
    return pixels.height > 0.0F ? pixels.width / pixels.height : 1.0F;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps the object's own scale from stretching the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float halfHeight = orthographicSize_;
        const float halfWidth = halfHeight * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0F);
    // A point in the camera's own plane has no projection; it is put at the view's centre.
    const float w = clip.w != 0.0F ? clip.w : 1.0F;
    // The depth returned is view.z, not the projected depth, because ViewportToWorldPoint expects
    // a distance.
    return Vector3((clip.x / w + 1.0F) * 0.5F, (clip.y / w + 1.0F) * 0.5F, view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float ndcX = position.x * 2.0F - 1.0F;
    const float ndcY = position.y * 2.0F - 1.0F;
    // Half the view's height at that depth: a 60 degree field at z 10 gives tan(30) * 10, about
    // 5.77. An orthographic view has the same height at any depth.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5F * Mathf::Deg2Rad) * position.z;
    const Vector3 view(ndcX * halfHeight * aspect(), ndcY * halfHeight, position.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return Vector3(pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    const float width = pixels.width > 0.0F ? pixels.width : 1.0F;
    const float height = pixels.height > 0.0F ? pixels.height : 1.0F;
    return Vector3((position.x - pixels.x) / width, (position.y - pixels.y) / height, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane and the given z is ignored. In perspective its direction
    // runs from the camera through that point, so the near distance must not be 0.
    const Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane_));
    const Vector3 direction = orthographic_ ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::CopyFrom(const Camera& other) {
    clearFlags_ = other.clearFlags_;
    backgroundColor_ = other.backgroundColor_;
    cullingMask_ = other.cullingMask_;
    orthographic_ = other.orthographic_;
    orthographicSize_ = other.orthographicSize_;
    fieldOfView_ = other.fieldOfView_;
    nearClipPlane_ = other.nearClipPlane_;
    farClipPlane_ = other.farClipPlane_;
    rect_ = other.rect_;
    depth_ = other.depth_;
    aspect_ = other.aspect_;
}

Camera* Camera::main() {
    // The first match in enabling order wins, so disabling and re-enabling a camera puts it behind
    // the others.
    for (Camera* camera : EnabledCameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Returns a copy, which stays unchanged when cameras are enabled or disabled while the caller
    // walks it.
    return EnabledCameras();
}

int Camera::allCamerasCount() {
    return static_cast<int>(EnabledCameras().size());
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    // Keeps the order of the remaining cameras, on which main() depends.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace Engine
