/*
 * Turns one UI element into world-space triangles for a camera. The UI pass first hands in its
 * findings through SetSource, SetLocalRect and Assign; BuildGeometry then decides whether this
 * camera draws the element, and takes the triangles from the graphic or else from the text.
 * Pictures go through a kept copy: the setters raise source_ when a finding that shapes the
 * triangles changes, and BuildPicture compares it, along with versions and the rectangle, against
 * the values stored at the last build.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiMesh.h"
#include "engine/ui/detail/UiSystem.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace Engine {

BRINDLE_COMPONENT(CanvasRenderer);

namespace {

const std::shared_ptr<Material>& DefaultUiMaterial() {
    static const auto material = std::make_shared<Material>("UI/Default", "Default UI Material");
    return material;
}

const std::shared_ptr<Material>& DefaultTextMaterial() {
    static const auto material = std::make_shared<Material>("GUI/Text Shader", "Default UI Text Material");
    return material;
}

// Turns the vertices' normals by a matrix: a UI mesh's vertices share one normal as a rule, so each distinct run
// is turned and normalised once.
void TurnNormals(std::vector<RenderVertex>& vertices, const Matrix4x4& toWorld) {
    // The flag sends the first vertex through the matrix whatever its normal is. Normals A, A, B
    // cost two turns, but A, B, A cost three, as only the last one is remembered.
    Vector3 from;
    Vector3 to;
    bool known = false;
    for (RenderVertex& vertex : vertices) {
        if (!known || vertex.normal.x != from.x || vertex.normal.y != from.y || vertex.normal.z != from.z) {
            from = vertex.normal;
            to = toWorld.MultiplyVector(from).normalized();
            known = true;
        }
        vertex.normal = to;
    }
}

// Copies a list of plain values in one block (a vector's own copy goes element by element).
template <class T> void CopyInto(const std::vector<T>& from, std::vector<T>& to) {
    static_assert(std::is_trivially_copyable_v<T>);
    to.resize(from.size());
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (!from.empty()) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(T));
    }
}

} // namespace

void CanvasRenderer::Assign(Canvas* root, int order, float alpha, const std::optional<Rect>& clip, bool hidden,
                            std::uint64_t epoch) {
    // Compared before the fields are overwritten. The order and the epoch are left out because
    // they do not shape the triangles, so an element that only changes its place in the order
    // keeps its copy.
    if (root_.Get() != root || alpha_ != alpha || clip_ != clip || hidden_ != hidden) {
        ++source_;
    }
    root_ = root;
    SetSortingLayerID(0);
    SetSortingOrder(order);
    alpha_ = alpha;
    clip_ = clip;
    hidden_ = hidden;
    epoch_ = epoch;
}

void CanvasRenderer::SetSource(RectTransform* rect, Graphic* graphic, Text* text) {
    // BuildPicture does not compare the graphic itself, so a swapped graphic is noticed only
    // through this count.
    if (rect_.Get() != rect || graphic_.Get() != graphic || text_.Get() != text) {
        ++source_;
    }
    rect_ = rect;
    graphic_ = graphic;
    text_ = text;
}

bool CanvasRenderer::BuildGeometry(const Camera& camera, RenderGeometry& geometry) {
    Canvas* root = root_.Get();
    // The early exits return true and leave geometry as it was given: drawing nothing is not
    // reported as a failure.
    if (hidden_ || !Detail::UiSystem::Draws(epoch_) || root == nullptr || !root->isActiveAndEnabled()) {
        return true;
    }
    // The canvas's effective mode (Canvas::effectiveRenderMode) from one look at its drawing camera.
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceCamera:
        // A live camera settles the matter here, drawn or skipped; without one, control falls into
        // the overlay case.
        if (const Camera* drawing = root->drawingCamera(); drawing != nullptr) {
            if (drawing != &camera) {
                return true;
            }
            break;
        }
        [[fallthrough]];
    case RenderMode::ScreenSpaceOverlay:
        if (Detail::UiSystem::OverlayCamera() != &camera) {
            return true;
        }
        break;
    case RenderMode::WorldSpace:
        break;
    }
    if (rect_.Get() == nullptr) {
        return true;
    }
    const Rect& local = local_;
    const Graphic* graphic = graphic_.Get();
    // An enabled graphic wins over a text; the text is reached only when the graphic is absent or
    // disabled.
    if (graphic != nullptr && graphic->isActiveAndEnabled()) {
        BuildPicture(*root, *graphic, local, geometry);
        return true;
    }
    // No picture is drawn on this path, so the kept triangles are dropped and the next picture is
    // built afresh.
    built_.valid = false;
    if (const Text* text = text_.Get(); text != nullptr && text->isActiveAndEnabled()) {
        text->Populate(local, geometry);
        geometry.material = DefaultTextMaterial();
        ToWorld(geometry);
    }
    return true;
}

void CanvasRenderer::BuildPicture(const Canvas& root, const Graphic& graphic, const Rect& local,
                                  RenderGeometry& geometry) {
    // A graphic that does not report its draw changes is rebuilt at every call, as its version
    // cannot prove that nothing changed.
    const bool keyed = graphic.reportsDrawChanges();
    const std::uint64_t drawn = graphic.drawVersion();
    // The root's tree version bounds every pose stamp below the root (Transform.h): while it and the root's own
    // world pose stay, the element's world pose stays, and its chain is not walked.
    const Transform* rootTransform = root.transform();
    const std::uint64_t tree = rootTransform->treeVersion();
    const std::uint64_t rootPose = rootTransform->worldPoseVersion();
    const bool poseKept = built_.valid && built_.tree == tree && built_.rootPose == rootPose;
    const std::uint64_t pose = poseKept ? built_.pose : transform()->worldPoseVersion();
    // The root's pose counts only with a clip, because the cut is made in the root's space.
    // Without one, the element's own pose settles where the triangles lie.
    if (keyed && built_.valid && built_.source == source_ && built_.pose == pose &&
        (built_.rootPose == rootPose || !clip_.has_value()) && built_.local == local && built_.drawn == drawn) {
        // The tree version also rises when another element below the root moves. Storing the new
        // values lets the next call skip the chain again.
        built_.tree = tree;
        built_.rootPose = rootPose;
        CopyInto(built_.geometry.vertices, geometry.vertices);
        CopyInto(built_.geometry.indices, geometry.indices);
        // Shared pointers are copied only when they differ: a copy is an atomic count change.
        if (geometry.texture != built_.geometry.texture) {
            geometry.texture = built_.geometry.texture;
        }
        if (geometry.material != built_.geometry.material) {
            geometry.material = built_.geometry.material;
        }
        return;
    }
    graphic.PopulateMesh(local, geometry);
    geometry.texture = graphic.mainTexture();
    geometry.material = graphic.material() != nullptr ? graphic.material() : DefaultUiMaterial();
    ToWorld(geometry);
    built_.valid = keyed;
    if (keyed) {
        built_.source = source_;
        built_.pose = pose;
        built_.tree = tree;
        built_.rootPose = rootPose;
        built_.local = local;
        built_.drawn = drawn;
        // Kept after ToWorld, so the copy already holds world positions, the group alpha and the
        // cut. This is why a change of alpha or clip in Assign has to raise source_.
        CopyInto(geometry.vertices, built_.geometry.vertices);
        CopyInto(geometry.indices, built_.geometry.indices);
        built_.geometry.texture = geometry.texture;
        built_.geometry.material = geometry.material;
    }
}

void CanvasRenderer::ToWorld(RenderGeometry& geometry) const {
    if (alpha_ < 1.0F) {
        for (RenderVertex& vertex : geometry.vertices) {
            vertex.color.a *= alpha_;
        }
    }
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    if (clip_.has_value()) {
        const Matrix4x4 rootToWorld = root_.Get()->transform()->localToWorldMatrix();
        // The clip rectangle lies in the root's space, so vertices go from element to root, are
        // cut, and then go to the world. With a root at the origin scaled by 0.5, a vertex at
        // world x 100 is at root x 200; a clip ending at 150 cuts the edge there, which is world x
        // 75. The root is not null here, since BuildGeometry returned early without one.
        const Matrix4x4 toRoot = rootToWorld.inverse() * toWorld;
        for (RenderVertex& vertex : geometry.vertices) {
            vertex.position = toRoot.MultiplyPoint3x4(vertex.position);
        }
        Detail::ClipTriangles(geometry, 0, 0, *clip_);
        for (RenderVertex& vertex : geometry.vertices) {
            vertex.position = rootToWorld.MultiplyPoint3x4(vertex.position);
        }
        TurnNormals(geometry.vertices, rootToWorld);
        return;
    }
    for (RenderVertex& vertex : geometry.vertices) {
        vertex.position = toWorld.MultiplyPoint3x4(vertex.position);
    }
    TurnNormals(geometry.vertices, toWorld);
}

Bounds CanvasRenderer::bounds() const {
    const RectTransform* rect = rect_.Get();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    if (rect == nullptr) {
        return Bounds(toWorld.GetPosition(), Vector3::zero);
    }
    Vector3 corners[4];
    rect->GetLocalCorners(corners);
    // Starts from a real corner, so the world origin is not drawn into the box. The box is aligned
    // to the axes: a 100 by 100 element turned by 45 degrees in its plane gets one about 141 wide.
    Bounds box(toWorld.MultiplyPoint3x4(corners[0]), Vector3::zero);
    for (int index = 1; index < 4; ++index) {
        box.Encapsulate(toWorld.MultiplyPoint3x4(corners[index]));
    }
    return box;
}

} // namespace Engine
