#pragma once
// GlDevice: the OpenGL side of the renderer: the programs of the engine's shaders (one per variant of traits and
// keywords, compiled on first use), meshes and textures uploaded once and again when they change, one streaming
// buffer for the triangles made each frame, and the blend, depth and cull state of a shader.
//
// Meshes and textures are cached by instance id (never reused, so a cache entry can never stand for a later
// object); a mesh is uploaded again when one of its arrays was replaced (every Mesh setter replaces the array),
// a texture when its updateCount moved (Texture2D::Apply). Entries nobody drew for kEvictFrames frames are freed.
// Trilinear textures get mipmaps and anisotropic filtering; bilinear and point textures have one level and no
// anisotropy.
//
// Internal to the render module. Thread: the main thread, with the window's context current.

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/RenderGeometry.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Detail {

// Which parts of the engine's one shader source a program has.
enum ProgramFeature : unsigned {
    kFeatureLit = 1U << 0U,
    kFeatureVertexColor = 1U << 1U,
    kFeatureCoverage = 1U << 2U,
    kFeatureLimitZone = 1U << 3U,
    kFeatureUpperBlink = 1U << 4U,
    kFeatureSky = 1U << 5U,
};

struct GlProgram {
    unsigned id = 0;
    std::map<std::string, int, std::less<>> uniforms;
    // The uniforms of type float (the others that name parameters are 4-vectors).
    std::map<std::string, int, std::less<>> floats;
    int Location(std::string_view name) const;
};

struct GlMesh {
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    // The first index and the count of each sub-mesh in the index buffer.
    std::vector<std::pair<int, int>> subMeshes;
    // The arrays as last uploaded, to see a replacement.
    std::vector<const void*> arrays;
    std::vector<std::size_t> sizes;
    std::int64_t lastUse = 0;
};

struct GlTexture {
    unsigned id = 0;
    std::uint32_t updateCount = 0;
    int width = 0;
    int height = 0;
    std::int64_t lastUse = 0;
};

class GlDevice {
public:
    static constexpr std::int64_t kEvictFrames = 120;
    // The anisotropy of mipmapped textures (where the driver has the extension); others get none.
    static constexpr float kMaxAnisotropy = 8.0F;

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // The device of the open window's context (made on first use), or nullptr without a window.
    static GlDevice* Current();
    // Frees every GL object (the window is about to close).
    static void Release();

    void BeginFrame();
    const GlProgram& Program(unsigned features);
    // Binds the program with the shader's state and the material's values, the globals, the light and the
    // matrices; the texture replaces _MainTex when given.
    const GlProgram& Use(const Shader& shader, const Material& material, const Texture2D* texture,
                         const Matrix4x4& viewProjection);
    void SetModel(const GlProgram& program, const Matrix4x4& model);
    // Draws sub-mesh `subMesh` of the mesh with the program in use.
    void DrawMesh(const Mesh& mesh, int subMesh);
    // Draws triangles given in world space (the program's model matrix must be identity).
    void DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<std::uint32_t>& indices);
    // A full-viewport triangle (the sky).
    void DrawFullScreen();
    // Binds a texture to unit 0 (white when null).
    void BindTexture(const Texture2D* texture);
    unsigned TextureId(const Texture2D& texture);

    int drawCalls() const noexcept { return drawCalls_; }
    void ResetDrawCalls() noexcept { drawCalls_ = 0; }

private:
    GlMesh& Upload(const Mesh& mesh);
    static unsigned Features(const Shader& shader, const Material& material);

    std::unordered_map<unsigned, GlProgram> programs_;
    std::unordered_map<std::int32_t, GlMesh> meshes_;
    std::unordered_map<std::int32_t, GlTexture> textures_;
    unsigned white_ = 0;
    unsigned streamVao_ = 0;
    unsigned streamVertices_ = 0;
    unsigned streamIndices_ = 0;
    unsigned emptyVao_ = 0;
    std::int64_t frame_ = 0;
    int drawCalls_ = 0;
    bool anisotropy_ = false;
};

} // namespace Engine::Detail
