/*
 * Draws a model alone into a square off-screen image and returns its pixels. Render measures the
 * model's enabled renderers, places a temporary camera so that their bounding sphere fits the
 * view, moves the model to a layer of its own choosing and draws through Graphics::RenderCamera.
 * Scope-bound helpers put back the layers and the framebuffer binding and destroy the temporary
 * objects, also when an error is thrown. The mesh overload wraps the mesh in a temporary object
 * and goes the same way.
 */
#include "engine/render/ModelPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/files/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "runtime/Errors.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace Engine {

namespace {

// At this side length the RGBA pixels take 4096 × 4096 × 4 bytes, 64 MiB. The size check's error
// text repeats the number, so the two change together.
constexpr int kMaxSize = 4096;
// The colour of a mesh drawn without a material of its own: a light grey-blue that shows its shading.
constexpr Color kModelColor(0.72F, 0.76F, 0.84F, 1.0F);

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A framebuffer of its own with colour and depth, bound while it lives; the previous binding comes back after.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int size) {
        // Read before the new framebuffer is bound, or the destructor would have nothing to return
        // to.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        // One buffer serves depth and stencil together, matching the combined attachment point
        // below.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        // Only recorded here: a constructor that throws never gets its destructor run, which would
        // leave the binding changed and the buffers allocated. The caller tests complete()
        // instead.
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~OffscreenTarget() {
        // The old binding returns first, since deleting a framebuffer that is still bound switches
        // to the default one.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
        glDeleteRenderbuffers(2, buffers_);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    // A copy would delete the same GL names a second time.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const noexcept { return complete_; }

    // Reads whichever framebuffer is bound, so it is called while this target is alive and bound,
    // with the size it was made with. The bottom row comes first.
    std::vector<Color32> Read(int size) const {
        std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    GLint previous_ = 0;
    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {0, 0};
    bool complete_ = false;
};

// Puts every object of the tree on one layer while it lives, and back on its own afterwards.
class LayerSwap {
public:
    LayerSwap(GameObject& root, int layer) {
        for (Transform* transform : root.GetComponentsInChildren<Transform>(true)) {
            GameObject* object = transform->gameObject();
            saved_.emplace_back(object, object->layer());
            object->SetLayer(layer);
        }
    }
    ~LayerSwap() {
        for (auto& [object, layer] : saved_) {
            // A reference that no longer holds an object is skipped.
            if (object) {
                object->SetLayer(layer);
            }
        }
    }
    LayerSwap(const LayerSwap&) = delete;
    LayerSwap& operator=(const LayerSwap&) = delete;

private:
    std::vector<std::pair<Ref<GameObject>, int>> saved_;
};

// Objects made for the draw, destroyed with it.
struct Scratch {
    std::vector<GameObject*> objects;
    ~Scratch() {
        for (GameObject* object : objects) {
            Object::DestroyImmediate(object);
        }
    }
};

} // namespace

// Arguments and bounds are checked before anything in the scene or the screen size changes, so a
// rejected call has nothing to undo.
std::vector<Color32> ModelPicture::Render(GameObject& root, const PictureSettings& settings) {
    if (settings.size < 1 || settings.size > kMaxSize) {
        throw Runtime::ArgumentOutOfRangeError("size", "The picture's size must be from 1 to 4096 pixels.");
    }
    // The margin test is written as a negated range so that NaN, which fails both comparisons, is
    // rejected too. The upper limit of 0.45 leaves a tenth of the half angle, which keeps the sine
    // below from reaching zero.
    if (settings.layer < 0 || settings.layer > 31 || !(settings.margin >= 0.0F && settings.margin <= 0.45F) ||
        !Finite(settings.viewDirection) || settings.viewDirection.sqrMagnitude() < 1e-12F) {
        throw Runtime::ArgumentError("The picture's layer, margin or view direction is out of range.", "settings");
    }
    if (!Window::isOpen()) {
        throw Runtime::InvalidOperationError("A model's picture needs the window and its context.");
    }
    bool any = false;
    Bounds bounds;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) {
            continue;
        }
        const Bounds b = renderer->bounds();
        // The first box replaces the default one, which would otherwise count as part of the
        // model.
        if (!any) {
            bounds = b;
            any = true;
        } else {
            bounds.Encapsulate(b.min());
            bounds.Encapsulate(b.max());
        }
    }
    // A sphere of this radius around the centre holds the box from whichever side it is viewed:
    // extents (1, 2, 2) give 3.
    const float radius = bounds.extents.magnitude();
    if (!any || !Finite(bounds.center) || !std::isfinite(radius) || radius <= 0.0F) {
        throw Runtime::ArgumentError("The model has no finite, non-empty bounds to frame.", "root");
    }

    const Vector3 forward = settings.viewDirection.normalized();
    // The sine is used, not the tangent, because the outermost sight lines touch the sphere
    // instead of passing through its centre plane. With a field of view of 60 degrees and no
    // margin, the half angle is 30 degrees and the distance 2 radii.
    const float halfAngle = settings.fieldOfView * 0.5F * std::numbers::pi_v<float> / 180.0F;
    // The sphere's silhouette fills (1 - 2 margin) of the view's height.
    const float distance = radius / std::sin(halfAngle * (1.0F - 2.0F * settings.margin));

    Scratch scratch;
    LayerSwap layers(root, settings.layer);
    GameObject* eye = GameObject::Create("ModelPictureCamera");
    // Listed straight after creation, so that an error in any later step still destroys it.
    scratch.objects.push_back(eye);
    eye->SetLayer(settings.layer);
    eye->transform()->SetPosition(bounds.center - forward * distance);
    // When the view is almost vertical, up would be nearly parallel to it and fix no roll, so the
    // world's forward axis stands in.
    eye->transform()->SetRotation(
        Quaternion::LookRotation(forward, std::fabs(forward.y) > 0.99F ? Vector3::forward : Vector3::up));
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(settings.background);
    // A mask with one bit set: layer 5 gives 32.
    camera->SetCullingMask(1 << settings.layer);
    camera->SetFieldOfView(settings.fieldOfView);
    // At a distance of 2 radii the planes lie at 0.5 and 3.5 radii. With a wide field of view the
    // first term can turn negative (120 degrees puts the camera at about 1.15 radii), and the
    // second keeps the near plane in front of the camera.
    camera->SetNearClipPlane(std::max(distance - radius * 1.5F, distance * 0.01F));
    camera->SetFarClipPlane(distance + radius * 1.5F);
    camera->SetRect(Rect(0, 0, 1, 1));
    // Kept out of the frame's own render phase: only this draw uses it.
    camera->SetDepth(-1e9F);
    // A directional light already enabled in the scene lights the picture; a temporary one is made
    // only when there is none.
    if (Light::FirstDirectional() == nullptr) {
        GameObject* sun = GameObject::Create("ModelPictureLight");
        scratch.objects.push_back(sun);
        // From above and to the side of the viewer, so that the model's faces shade apart.
        sun->transform()->SetRotation(Quaternion::LookRotation((forward + Vector3(-0.7F, -0.9F, 0.1F)).normalized()));
        sun->AddComponent<Light>()->SetType(LightType::Directional);
    }

    const int screenWidth = Screen::width();
    const int screenHeight = Screen::height();
    // The camera's pixel rectangle is clipped to the screen, so the screen takes the picture's
    // size for the draw, which also makes the aspect 1.
    Screen::SetSize(settings.size, settings.size);
    std::vector<Color32> pixels;
    {
        OffscreenTarget target(settings.size);
        if (!target.complete()) {
            // The throw skips the restoring call at the end, so the size is put back here first.
            Screen::SetSize(screenWidth, screenHeight);
            throw Runtime::InvalidOperationError("The off-screen framebuffer for a model's picture is incomplete.");
        }
        Graphics::RenderCamera(*camera);
        // Read inside this block, before the target's destructor frees the buffers.
        pixels = target.Read(settings.size);
    }
    Screen::SetSize(screenWidth, screenHeight);
    return pixels;
}

std::vector<Color32> ModelPicture::Render(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                          const PictureSettings& settings) {
    if (mesh == nullptr) {
        throw Runtime::ArgumentNullError("mesh");
    }
    if (material == nullptr) {
        material = std::make_shared<Material>("Standard");
        material->SetColor(kModelColor);
    }
    // Lives until the inner Render has returned its pixels, then destroys the model.
    Scratch scratch;
    GameObject* model = GameObject::Create("ModelPictureModel");
    scratch.objects.push_back(model);
    // Assigned as shared, so the caller's mesh is used without a copy and is not marked as this
    // filter's own.
    model->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return Render(*model, settings);
}

// Takes the pixels as Render returns them; the one size is both width and height.
void ModelPicture::WritePng(const std::string& path, const std::vector<Color32>& pixels, int size) {
    const std::vector<unsigned char> png = ScreenCapture::EncodePng(pixels, size, size);
    AtomicFile::Write(path, std::span<const std::uint8_t>(png.data(), png.size()));
}

} // namespace Engine
