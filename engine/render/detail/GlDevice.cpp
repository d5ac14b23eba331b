/*
 * Draws with OpenGL: it builds shader programs on demand, copies textures and meshes to the device
 * and issues the draw calls. Current creates the one device; BeginFrame advances the frame number
 * stamped on cache entries and evicts those idle too long. For a draw, Use selects program, fixed
 * state, uniforms and texture, SetModel may then place a mesh, and DrawMesh, DrawTriangles or
 * DrawFullScreen issues it. All of this needs the window's context to be current.
 */
#include "engine/render/detail/GlDevice.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>

namespace Engine::Detail {

namespace {

// [SECTION] The engine's shader source: one program text, its parts switched by the features' defines.

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
#ifdef SKY
    // A triangle over the whole viewport, drawn behind everything.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner * 0.5;
    vWorld = vec3(0.0);
    vNormal = vec3(0.0);
    vColor = vec4(1.0);
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
#endif
}
)";

// The limit band is applied after the light, so its colour is not shaded. A normal of almost no
// length counts as fully lit, which covers meshes without normals. side is the signed distance
// from the plane: with _LimitZoneWidth 0.2 the band covers -0.1 to 0.1 and the blink starts above
// 0.1. The blink weight swings between 0 and 1. UPPER_BLINK is nested in LIMIT_ZONE because its
// else continues that if.
constexpr const char* kFragmentSource = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform float _Time;
#ifdef LIMIT_ZONE
uniform vec4 _LimitZoneOrigin;
uniform vec4 _LimitZoneNormal;
uniform vec4 _LimitZoneColor;
uniform float _LimitZoneWidth;
uniform vec4 _LimitZoneUpperBlinkColor;
uniform float _LimitZoneUpperBlinkSpeed;
#endif
#ifdef SKY
uniform vec4 _SkyColor;
uniform vec4 _GroundColor;
#endif
void main() {
#ifdef SKY
    fragColor = mix(_GroundColor, _SkyColor, clamp(vUv.y, 0.0, 1.0));
#else
    vec4 texel = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
#ifdef COVERAGE
    vec4 color = vec4(1.0, 1.0, 1.0, texel.r) * _Color;
#else
    vec4 color = texel * _Color;
#endif
#ifdef VERTEX_COLOR
    color *= vColor;
#endif
#ifdef LIT
    float lengthOfNormal = length(vNormal);
    float diffuse = lengthOfNormal > 0.0001 ? max(dot(vNormal / lengthOfNormal, -uLightDirection), 0.0) : 1.0;
    color.rgb *= uAmbient.rgb + uLightColor.rgb * diffuse;
#endif
#ifdef LIMIT_ZONE
    vec3 normal = length(_LimitZoneNormal.xyz) > 0.0 ? normalize(_LimitZoneNormal.xyz) : vec3(0.0, 1.0, 0.0);
    float side = dot(vWorld - _LimitZoneOrigin.xyz, normal);
    float halfWidth = _LimitZoneWidth * 0.5;
    if (abs(side) <= halfWidth) {
        color.rgb = mix(color.rgb, _LimitZoneColor.rgb, clamp(_LimitZoneColor.a, 0.0, 1.0));
    }
#ifdef UPPER_BLINK
    else if (side > halfWidth) {
        float blink = 0.5 + 0.5 * sin(_Time * _LimitZoneUpperBlinkSpeed);
        color.rgb = mix(color.rgb, _LimitZoneUpperBlinkColor.rgb, blink * clamp(_LimitZoneUpperBlinkColor.a, 0.0, 1.0));
    }
#endif
#endif
    fragColor = color;
#endif
}
)";

// GLSL wants #version ahead of any code, so it opens the text. kFeatureLit | kFeatureLimitZone
// adds LIT, then LIMIT_ZONE; 0 adds nothing.
std::string Defines(unsigned features) {
    std::string defines = "#version 330 core\n";
    const std::array<std::pair<unsigned, const char*>, 6> names{{{kFeatureLit, "LIT"},
                                                                 {kFeatureVertexColor, "VERTEX_COLOR"},
                                                                 {kFeatureCoverage, "COVERAGE"},
                                                                 {kFeatureLimitZone, "LIMIT_ZONE"},
                                                                 {kFeatureUpperBlink, "UPPER_BLINK"},
                                                                 {kFeatureSky, "SKY"}}};
    for (const auto& [bit, name] : names) {
        if ((features & bit) != 0) {
            defines += std::string("#define ") + name + "\n";
        }
    }
    return defines;
}

// OpenGL joins the defines and the body into one source. A failed compile is logged, and the
// shader's id is returned either way.
unsigned Compile(GLenum kind, const std::string& defines, const char* body) {
    const unsigned shader = glCreateShader(kind);
    const std::array<const char*, 2> parts{defines.c_str(), body};
    glShaderSource(shader, 2, parts.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Debug::LogError(std::string("A shader failed to compile: ") + log.data());
    }
    return shader;
}

// Describes RenderVertex to OpenGL: twelve floats, 48 bytes. The assertion in DrawTriangles
// compares sizes alone, so a change of member order has to be made in both.
struct StreamVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Records the layout in the bound vertex array for the buffer now bound to GL_ARRAY_BUFFER, so
// both must be bound beforehand. A negative colour offset means no colour data, and attribute 3
// then reads the constant from glVertexAttrib4f.
void SetVertexLayout(GLsizei stride, std::size_t normal, std::size_t uv, std::ptrdiff_t color) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(uv));
    if (color >= 0) {
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(color));
    } else {
        glDisableVertexAttribArray(3);
    }
}

std::unique_ptr<GlDevice>& Instance() {
    static std::unique_ptr<GlDevice> device;
    return device;
}

} // namespace

// Gives -1 for a uniform the program does not have. OpenGL ignores writes to location -1, so Use
// can set the light uniforms without asking whether this program is lit.
int GlProgram::Location(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found != uniforms.end() ? found->second : -1;
}

GlDevice::GlDevice() {
    anisotropy_ = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                  epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
    // One white texel stands in for a missing texture, since multiplying by white leaves _Color as
    // it is. The filter must be set: the default minifying filter expects mipmaps, and without
    // them the texture would count as incomplete.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::array<unsigned char, 4> white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVertices_);
    glGenBuffers(1, &streamIndices_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    SetVertexLayout(sizeof(StreamVertex), offsetof(StreamVertex, normal), offsetof(StreamVertex, uv),
                    offsetof(StreamVertex, color));
    // A core profile needs a vertex array bound to draw, even when the shader reads no attributes,
    // as in DrawFullScreen.
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
    // Meshes wind clockwise seen from the front.
    glFrontFace(GL_CW);
}

// The deletes need the context these objects were made in, so Window::Close runs Release before it
// deletes the context.
GlDevice::~GlDevice() {
    for (auto& [key, program] : programs_) {
        glDeleteProgram(program.id);
    }
    for (auto& [key, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [key, texture] : textures_) {
        glDeleteTextures(1, &texture.id);
    }
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &streamVertices_);
    glDeleteBuffers(1, &streamIndices_);
}

// Creation waits for an open window because the constructor already needs a context; nullptr means
// headless.
GlDevice* GlDevice::Current() {
    if (!Window::isOpen()) {
        return nullptr;
    }
    auto& device = Instance();
    if (device == nullptr) {
        device = std::make_unique<GlDevice>();
    }
    return device.get();
}

void GlDevice::Release() {
    Instance().reset();
}

// An entry last used in frame 10 goes in the first frame whose number exceeds 10 + kEvictFrames;
// an asset drawn again later is uploaded anew. Programs stay until the device goes.
void GlDevice::BeginFrame() {
    ++frame_;
    for (auto entry = meshes_.begin(); entry != meshes_.end();) {
        if (frame_ - entry->second.lastUse > kEvictFrames) {
            glDeleteVertexArrays(1, &entry->second.vao);
            glDeleteBuffers(1, &entry->second.vertexBuffer);
            glDeleteBuffers(1, &entry->second.indexBuffer);
            entry = meshes_.erase(entry);
        } else {
            ++entry;
        }
    }
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (frame_ - entry->second.lastUse > kEvictFrames) {
            glDeleteTextures(1, &entry->second.id);
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

const GlProgram& GlDevice::Program(unsigned features) {
    const auto found = programs_.find(features);
    if (found != programs_.end()) {
        return found->second;
    }
    const std::string defines = Defines(features);
    const unsigned vertex = Compile(GL_VERTEX_SHADER, defines, kVertexSource);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, defines, kFragmentSource);
    GlProgram program;
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glLinkProgram(program.id);
    // Deleting an attached shader only marks it: it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    // Lists the uniforms the linker kept, so an unused one is absent. Single floats are noted a
    // second time because Use must call glUniform1f for them and glUniform4f for the rest.
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.id, static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), nullptr, &size,
                           &type, name.data());
        const GLint location = glGetUniformLocation(program.id, name.data());
        program.uniforms.emplace(name.data(), location);
        if (type == GL_FLOAT) {
            program.floats.emplace(name.data(), location);
        }
    }
    return programs_.emplace(features, std::move(program)).first->second;
}

unsigned GlDevice::Features(const Shader& shader, const Material& material) {
    const Shader::Traits& traits = shader.traits();
    unsigned features = 0;
    features |= traits.lit ? kFeatureLit : 0U;
    features |= traits.vertexColor ? kFeatureVertexColor : 0U;
    features |= traits.coverageTexture ? kFeatureCoverage : 0U;
    features |= traits.sky ? kFeatureSky : 0U;
    // The band needs both the shader's trait and the material's keyword; the blink keyword without
    // the band's changes nothing.
    if (traits.limitZone && material.IsKeywordEnabled("F_LIMIT_ZONE")) {
        features |= kFeatureLimitZone;
        features |= material.IsKeywordEnabled("F_LIMIT_ZONE_UPPER_BLINK") ? kFeatureUpperBlink : 0U;
    }
    return features;
}

// Sets everything a draw depends on, since OpenGL keeps whatever the last draw left. Uniform
// writes go to the program in use, so glUseProgram comes first.
const GlProgram& GlDevice::Use(const Shader& shader, const Material& material, const Texture2D* texture,
                               const Matrix4x4& viewProjection) {
    const Shader::Traits& traits = shader.traits();
    const GlProgram& program = Program(Features(shader, material));
    glUseProgram(program.id);

    switch (traits.blend) {
    case ShaderBlend::Opaque:
        glDisable(GL_BLEND);
        break;
    case ShaderBlend::AlphaBlend:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
        // × 0.5 = 0.75. With the colour's factors it would give 0.5 × 0.5 + 0.5 × 0.5 = 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case ShaderBlend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
    glDepthMask(traits.zWrite ? GL_TRUE : GL_FALSE);
    if (traits.sky) {
        // With the depth test off no depth is written either, whatever zWrite says. The sky then
        // covers what is already there, so it has to be drawn before the scene.
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    if (traits.cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }

    // Every uniform the program has that names a material parameter or a global value gets it, the material's
    // own value first.
    for (const auto& [name, location] : program.uniforms) {
        // Names starting with u are the device's own and are set below, as is the sampler
        // _MainTex. A new material parameter must therefore not begin with u.
        if (name.empty() || name[0] == 'u' || location < 0 || name == "_MainTex") {
            continue;
        }
        Vector4 value;
        bool found = true;
        // A name present in several tables is taken as a colour first, then a vector, then a
        // float. A float uniform later reads x alone.
        if (const auto color = material.colors().find(name); color != material.colors().end()) {
            value = static_cast<Vector4>(color->second);
        } else if (const auto vector = material.vectors().find(name); vector != material.vectors().end()) {
            value = vector->second;
        } else if (const auto number = material.floats().find(name); number != material.floats().end()) {
            value = Vector4(number->second, number->second, number->second, number->second);
        } else {
            found = false;
        }
        if (!found) {
            value = Shader::GetGlobalVector(Shader::PropertyToID(name));
            // An unset tiling reads as zero, which would map the whole surface to one point of the
            // texture; full scale without shift replaces it.
            if (name == "_MainTex_ST" && value == Vector4(0.0F, 0.0F, 0.0F, 0.0F)) {
                value = Vector4(1.0F, 1.0F, 0.0F, 0.0F);
            }
        }
        if (program.floats.count(name) != 0) {
            glUniform1f(location, value.x);
        } else {
            glUniform4f(location, value.x, value.y, value.z, value.w);
        }
    }

    // Without a directional light the direction has no effect: the light's colour is black, so
    // ambient alone lights the surface.
    const Light* light = Light::FirstDirectional();
    const Vector3 direction = light != nullptr ? light->transform()->forward() : Vector3::down;
    const Color lightColor = light != nullptr ? light->color() * light->intensity() : Color(0, 0, 0, 0);
    const Color ambient = RenderSettings::ambientLight();
    glUniform3f(program.Location("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform4f(program.Location("uLightColor"), lightColor.r, lightColor.g, lightColor.b, lightColor.a);
    glUniform4f(program.Location("uAmbient"), ambient.r, ambient.g, ambient.b, ambient.a);
    glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, viewProjection.values.data());
    // Streamed vertices, such as a sprite's, are already in world space, so the model starts as
    // identity. SetModel must come after Use, which would overwrite its matrix.
    glUniformMatrix4fv(program.Location("uModel"), 1, GL_FALSE, Matrix4x4::identity.values.data());
    glUniform1i(program.Location("_MainTex"), 0);
    BindTexture(texture != nullptr ? texture : material.GetTexture("_MainTex").get());
    return program;
}

void GlDevice::SetModel(const GlProgram& program, const Matrix4x4& model) {
    glUniformMatrix4fv(program.Location("uModel"), 1, GL_FALSE, model.values.data());
}

// Uploads when the texture is new or its update count or size has changed. It also leaves the
// texture bound to the active unit, which BindTexture relies on.
unsigned GlDevice::TextureId(const Texture2D& texture) {
    GlTexture& entry = textures_[texture.GetInstanceID()];
    entry.lastUse = frame_;
    const bool fresh = entry.id == 0;
    if (fresh) {
        glGenTextures(1, &entry.id);
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (fresh || entry.updateCount != texture.updateCount() || entry.width != texture.width() ||
        entry.height != texture.height()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels32().data());
        entry.updateCount = texture.updateCount();
        entry.width = texture.width();
        entry.height = texture.height();
        // Mipmaps are made from level 0, so after its upload. A mipmap filter without them would
        // leave the texture incomplete, hence the shared flag.
        const bool mipmaps = texture.filterMode() == FilterMode::Trilinear;
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        const GLint magnify = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint minify = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        GLint wrap = GL_REPEAT;
        if (texture.wrapMode() == TextureWrapMode::Clamp) {
            wrap = GL_CLAMP_TO_EDGE;
        } else if (texture.wrapMode() == TextureWrapMode::Mirror) {
            wrap = GL_MIRRORED_REPEAT;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Anisotropic filtering only where there are mipmaps to take the footprint's samples from. Without them
        // every sample of a minified surface seen at a grazing angle reads the base level across the whole
        // footprint: on a software rasterizer (llvmpipe) one distant textured box then takes seconds to minutes
        // a frame, and on any device it buys nothing over plain bilinear filtering at that level.
        if (anisotropy_) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, mipmaps ? kMaxAnisotropy : 1.0F);
        }
    }
    return entry.id;
}

// Binds to unit 0, the one Use gives the _MainTex sampler. An existing cache entry wins over a
// texture's native handle.
void GlDevice::BindTexture(const Texture2D* texture) {
    glActiveTexture(GL_TEXTURE0);
    if (texture == nullptr) {
        glBindTexture(GL_TEXTURE_2D, white_);
    } else if (texture->nativeHandle() != 0 && textures_.count(texture->GetInstanceID()) == 0) {
        // A texture made over a texture of the device itself.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture->nativeHandle()));
    } else {
        TextureId(*texture);
    }
}

// The arrays' addresses and lengths mark what was uploaded: when all match the stored ones, the
// copy is reused. Each sub-mesh adds a pair, so a change in their number shows too.
GlMesh& GlDevice::Upload(const Mesh& mesh) {
    GlMesh& entry = meshes_[mesh.GetInstanceID()];
    entry.lastUse = frame_;
    std::vector<const void*> arrays{mesh.vertices().data(), mesh.normals().data(), mesh.uv().data()};
    std::vector<std::size_t> sizes{mesh.vertices().size(), mesh.normals().size(), mesh.uv().size()};
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        arrays.push_back(mesh.GetTriangles(subMesh).data());
        sizes.push_back(mesh.GetTriangles(subMesh).size());
    }
    if (entry.vao != 0 && arrays == entry.arrays && sizes == entry.sizes) {
        return entry;
    }
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const std::size_t count = mesh.vertices().size();
    // Eight floats a vertex: position, normal, texture coordinates. Missing or short normal and uv
    // arrays leave zeros.
    std::vector<float> interleaved(count * 8, 0.0F);
    for (std::size_t index = 0; index < count; ++index) {
        float* out = &interleaved[index * 8];
        const Vector3& position = mesh.vertices()[index];
        out[0] = position.x;
        out[1] = position.y;
        out[2] = position.z;
        if (index < mesh.normals().size()) {
            out[3] = mesh.normals()[index].x;
            out[4] = mesh.normals()[index].y;
            out[5] = mesh.normals()[index].z;
        }
        if (index < mesh.uv().size()) {
            out[6] = mesh.uv()[index].x;
            out[7] = mesh.uv()[index].y;
        }
    }
    std::vector<std::uint32_t> indices;
    entry.subMeshes.clear();
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        // Sub-meshes share one index buffer as (first index, count): counts of 36 and 6 give (0,
        // 36) and (36, 6), and DrawMesh starts the second at byte 36 × 4 = 144. The indices need
        // no shift, since all sub-meshes use the same vertices.
        entry.subMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(triangles.size()));
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    SetVertexLayout(8 * sizeof(float), 3 * sizeof(float), 6 * sizeof(float), -1);
    glVertexAttrib4f(3, 1.0F, 1.0F, 1.0F, 1.0F);
    // Unbinding keeps a later element buffer binding from changing this mesh's vertex array.
    glBindVertexArray(0);
    entry.arrays = std::move(arrays);
    entry.sizes = std::move(sizes);
    return entry;
}

// Draws one sub-mesh with the program and state of the last Use. An index out of range or an empty
// sub-mesh draws nothing and is not counted.
void GlDevice::DrawMesh(const Mesh& mesh, int subMesh) {
    GlMesh& entry = Upload(mesh);
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= entry.subMeshes.size()) {
        return;
    }
    const auto [first, count] = entry.subMeshes[static_cast<std::size_t>(subMesh)];
    if (count == 0) {
        return;
    }
    glBindVertexArray(entry.vao);
    // The constant colour belongs to the context, not the vertex array, so it is set for each
    // draw; white leaves vertex-colour shaders unchanged.
    glVertexAttrib4f(3, 1.0F, 1.0F, 1.0F, 1.0F);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    ++drawCalls_;
}

// Copies vertices and indices to the device at each call, so the caller may reuse its vectors on
// return. All streamed draws share these two buffers.
void GlDevice::DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (indices.empty()) {
        return;
    }
    static_assert(sizeof(RenderVertex) == sizeof(StreamVertex), "the stream layout is RenderVertex's");
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RenderVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// The SKY vertex shader turns gl_VertexID 0, 1 and 2 into (-1, -1), (3, -1) and (-1, 3), which
// cover the viewport. They run counter-clockwise while the front is clockwise, so the triangle
// shows only when the shader's cullBack is off.
void GlDevice::DrawFullScreen() {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

} // namespace Engine::Detail
