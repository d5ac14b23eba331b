/*
 * Draws one camera's view in three steps: clear its rectangle, gather what the enabled renderers
 * show into a list of items, then sort that list and draw it. An item holds either a mesh with its
 * model matrix, or ranges into a staging buffer of world-space triangles, which lets neighbours
 * sharing material and texture go out in one draw. The item list and the staging buffers are
 * members refilled for every camera, so gathering must finish before drawing and nothing in them
 * carries over to the next pass. Items hold plain pointers to materials, textures and meshes,
 * which must stay alive until the pass ends.
 */
#include "engine/render/detail/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/detail/GlDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

// Queues from this value up are drawn back to front, lower ones grouped by material: 2499 is still
// sorted as opaque, 2500 as transparent.
constexpr int kTransparentFrom = 2500;

} // namespace

// Made on the first call and kept in the member, so the address that items store stays valid
// between passes.
const Material& SceneRenderer::DefaultSpriteMaterial() {
    if (spriteMaterial_ == nullptr) {
        spriteMaterial_ = std::make_shared<Material>("Sprites/Default", "Sprites-Default");
    }
    return *spriteMaterial_;
}

void SceneRenderer::Render(GlDevice& device, Camera& camera) {
    const Rect pixels = camera.pixelRect();
    // Both edges are rounded and the size is their difference, so adjoining views share an edge.
    // With x 0 and 400.5 and width 400.5 each, the views cover 0 to 401 and 401 to 801; rounding
    // the widths themselves would give 401 twice, one pixel too many.
    const auto x = static_cast<GLint>(std::lround(pixels.x));
    const auto y = static_cast<GLint>(std::lround(pixels.y));
    const auto width = static_cast<GLsizei>(std::lround(pixels.x + pixels.width)) - x;
    const auto height = static_cast<GLsizei>(std::lround(pixels.y + pixels.height)) - y;
    if (width <= 0 || height <= 0) {
        return;
    }
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box; without it, clearing for this camera
    // would wipe what others drew elsewhere in the window.
    glEnable(GL_SCISSOR_TEST);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(device, camera, viewProjection);
    Collect(camera);
    Draw(device, viewProjection);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Clear(GlDevice& device, Camera& camera, const Matrix4x4& viewProjection) {
    const Color background = camera.backgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    // A depth clear writes nothing while the depth mask is off, and a shader used earlier may have
    // left it off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox: {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const Skybox* own = camera.GetComponent<Skybox>();
        // The camera's own skybox wins only when it is enabled and has a material; otherwise the
        // scene-wide one is used.
        std::shared_ptr<Material> sky = own != nullptr && own->enabled() ? own->material() : nullptr;
        if (sky == nullptr) {
            sky = RenderSettings::skybox();
        }
        if (sky != nullptr) {
            const Shader& shader = Shader::FindOrStandard(sky->shaderName());
            // With no sky material, or one whose shader lacks the sky trait, the background colour
            // just cleared remains visible.
            if (shader.traits().sky) {
                device.Use(shader, *sky, nullptr, viewProjection);
                device.DrawFullScreen();
            }
        }
        break;
    }
    case CameraClearFlags::SolidColor:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

void SceneRenderer::Collect(Camera& camera) {
    items_.clear();
    staging_.Clear();
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!renderer->isDrawn() || !camera.DrawsLayer(renderer->gameObject()->layer())) {
            continue;
        }
        // Depth along the view direction, not straight-line distance: with the eye at the origin
        // looking along +z, a centre at (3, 0, 4) gives 4, not 5. It is negative behind the
        // camera.
        const float distance = Vector3::Dot(renderer->bounds().center - eye, forward);
        built_.Clear();
        // True means the renderer supplied its own triangles, so the mesh branches below are
        // skipped even if the result is empty.
        if (renderer->BuildGeometry(camera, built_)) {
            if (built_.indices.empty()) {
                continue;
            }
            // The renderer's own material comes first, then the one supplied with the geometry,
            // then the sprite default.
            const Material* material = renderer->sharedMaterial().get();
            if (material == nullptr) {
                material = built_.material != nullptr ? built_.material.get() : &DefaultSpriteMaterial();
            }
            Item item;
            if (!StartItem(*renderer, *material, distance, item)) {
                continue;
            }
            item.texture = built_.texture.get();
            // The starts are read before the append, while the buffer sizes still point at this
            // item's first element. Indices are copied unchanged, counting from the item's own
            // first vertex; Draw rebases them.
            item.vertexStart = static_cast<std::uint32_t>(staging_.vertices.size());
            item.vertexCount = static_cast<std::uint32_t>(built_.vertices.size());
            item.indexStart = static_cast<std::uint32_t>(staging_.indices.size());
            item.indexCount = static_cast<std::uint32_t>(built_.indices.size());
            staging_.vertices.insert(staging_.vertices.end(), built_.vertices.begin(), built_.vertices.end());
            staging_.indices.insert(staging_.indices.end(), built_.indices.begin(), built_.indices.end());
            // The texture must outlive the pass: the renderer keeps it (a sprite, a font atlas).
            items_.push_back(item);
            continue;
        }
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
            if (filter != nullptr && filter->sharedMesh() != nullptr) {
                AddMesh(*renderer, *filter->sharedMesh(), renderer->transform()->localToWorldMatrix(), distance);
            }
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (skinned->sharedMesh() != nullptr) {
                // The matrix comes from drawTransform() here, not from the renderer's own
                // transform as for plain meshes.
                AddMesh(*renderer, *skinned->sharedMesh(), skinned->drawTransform()->localToWorldMatrix(), distance);
            }
        }
    }
}

// Fills the fields common to all items, or returns false, leaving the item untouched, when the
// shader is marked to be skipped. The sequence number is the current list size, so an accepted
// item must be pushed before the next call or two would share a number.
bool SceneRenderer::StartItem(const Renderer& renderer, const Material& material, float distance, Item& item) const {
    const Shader& shader = Shader::FindOrStandard(material.shaderName());
    if (shader.traits().skip) {
        return false;
    }
    item.material = &material;
    item.shader = &shader;
    item.distance = distance;
    item.queue = shader.renderQueue();
    item.sortingLayer = renderer.sortingLayerID();
    item.sortingOrder = renderer.sortingOrder();
    item.sequence = static_cast<std::uint32_t>(items_.size());
    return true;
}

void SceneRenderer::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& model, float distance) {
    const auto& materials = renderer.sharedMaterials();
    // Materials and sub-meshes pair up by index and the surplus of either is not drawn: three
    // materials on two sub-meshes give two items.
    const int count = std::min(static_cast<int>(materials.size()), mesh.subMeshCount());
    for (int subMesh = 0; subMesh < count; ++subMesh) {
        const Material* material = materials[static_cast<std::size_t>(subMesh)].get();
        if (material == nullptr || mesh.GetTriangles(subMesh).empty()) {
            continue;
        }
        Item item;
        if (!StartItem(renderer, *material, distance, item)) {
            continue;
        }
        item.mesh = &mesh;
        item.subMesh = subMesh;
        item.model = model;
        // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does, which
        // reverses the triangles' winding.
        item.mirrored = model.determinant() < 0.0F;
        // Small meshes are transformed on the CPU so that they can merge with others; larger ones
        // keep their matrix and are drawn from their own buffers.
        if (mesh.vertexCount() <= Graphics::kBatchVertices) {
            AddBatchedMesh(item, mesh);
        } else {
            items_.push_back(item);
        }
    }
}

// Takes the item by value, since it is turned from a mesh item into a staged one. The mesh's whole
// vertex array is staged for each sub-mesh, so the triangle indices can be used without remapping.
void SceneRenderer::AddBatchedMesh(Item item, const Mesh& mesh) {
    const std::vector<int>& triangles = mesh.GetTriangles(item.subMesh);
    const Matrix4x4& model = item.model;
    item.vertexStart = static_cast<std::uint32_t>(staging_.vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(mesh.vertexCount());
    item.indexStart = static_cast<std::uint32_t>(staging_.indices.size());
    item.indexCount = static_cast<std::uint32_t>(triangles.size());
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        RenderVertex vertex;
        vertex.position = model.MultiplyPoint3x4(vertices[index]);
        // Normals and texture coordinates may be shorter than the positions; the missing ones
        // become zero.
        vertex.normal = index < normals.size() ? model.MultiplyVector(normals[index]) : Vector3::zero;
        vertex.uv = index < uv.size() ? uv[index] : Vector2(0.0F, 0.0F);
        staging_.vertices.push_back(vertex);
    }
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        // A mirroring matrix turns the winding round; the corners are swapped to keep the front in front.
        const auto a = static_cast<std::uint32_t>(triangles[corner]);
        const auto b = static_cast<std::uint32_t>(triangles[corner + 1]);
        const auto c = static_cast<std::uint32_t>(triangles[corner + 2]);
        // For a mirrored item (0, 1, 2) is stored as (0, 2, 1).
        staging_.indices.insert(staging_.indices.end(), {a, item.mirrored ? c : b, item.mirrored ? b : c});
    }
    // A null mesh is how Draw recognises staged triangles; the mirroring is already settled in the
    // index order, so the flag is cleared.
    item.mesh = nullptr;
    item.mirrored = false;
    items_.push_back(item);
}

void SceneRenderer::Draw(GlDevice& device, const Matrix4x4& viewProjection) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        // The queues are equal here, so testing one item decides for both.
        if (a.queue >= kTransparentFrom) {
            if (a.sortingLayer != b.sortingLayer) {
                return a.sortingLayer < b.sortingLayer;
            }
            if (a.sortingOrder != b.sortingOrder) {
                return a.sortingOrder < b.sortingOrder;
            }
            if (a.distance != b.distance) {
                // Farther items first, so that nearer ones blend over them.
                return a.distance > b.distance;
            }
            // std::sort isn't stable; the sequence keeps ties in gathering order, so equal items
            // don't swap between frames.
            return a.sequence < b.sequence;
        }
        // Opaque: by material, so that batches form, then front to back.
        if (a.material != b.material) {
            // The address order has no meaning of its own; it only brings items with the same
            // material together.
            return a.material < b.material;
        }
        if (a.texture != b.texture) {
            return a.texture < b.texture;
        }
        if (a.distance != b.distance) {
            // Nearer first, so the depth test can reject hidden pixels behind them.
            return a.distance < b.distance;
        }
        return a.sequence < b.sequence;
    });
    const GlProgram* program = nullptr;
    const Material* usedMaterial = nullptr;
    const Texture2D* usedTexture = nullptr;
    std::size_t index = 0;
    while (index < items_.size()) {
        const Item& item = items_[index];
        // The shader needs no check of its own, because it follows from the material.
        if (program == nullptr || item.material != usedMaterial || item.texture != usedTexture) {
            program = &device.Use(*item.shader, *item.material, item.texture, viewProjection);
            usedMaterial = item.material;
            usedTexture = item.texture;
        }
        if (item.mesh != nullptr) {
            device.SetModel(*program, item.model);
            if (item.mirrored) {
                // Clockwise is the front face otherwise; it is restored right after the draw,
                // since later items rely on it.
                glFrontFace(GL_CCW);
            }
            device.DrawMesh(*item.mesh, item.subMesh);
            if (item.mirrored) {
                glFrontFace(GL_CW);
            }
            ++index;
            continue;
        }
        // A run of world-space triangles with the same material and texture: one draw.
        runVertices_.clear();
        runIndices_.clear();
        std::size_t end = index;
        // The first test always accepts the item at index, so the run holds at least one and the
        // outer loop advances. Only neighbours in sorted order join, which keeps the transparent
        // order intact.
        while (end < items_.size() && items_[end].mesh == nullptr && items_[end].material == item.material &&
               items_[end].texture == item.texture) {
            const Item& part = items_[end];
            const auto base = static_cast<std::uint32_t>(runVertices_.size());
            runVertices_.insert(runVertices_.end(), staging_.vertices.begin() + part.vertexStart,
                                staging_.vertices.begin() + part.vertexStart + part.vertexCount);
            for (std::uint32_t corner = 0; corner < part.indexCount; ++corner) {
                // If the first part has 4 vertices, the second part's indices 0, 1, 2 become 4, 5,
                // 6.
                runIndices_.push_back(base + staging_.indices[part.indexStart + corner]);
            }
            ++end;
        }
        // The vertices are already in world space; a matrix left from an earlier mesh would move
        // them again.
        device.SetModel(*program, Matrix4x4::identity);
        device.DrawTriangles(runVertices_, runIndices_);
        index = end;
    }
}

} // namespace Engine::Detail
