/*
 * Draws ImGui's finished draw lists with OpenGL 3.3. The constructor builds the shader program,
 * the vertex layout and the font texture once; Draw then sets the blend state and projection,
 * uploads each list into the same two buffers and issues one clipped draw call per visible
 * command. Construction, drawing and destruction all need the OpenGL context current, and
 * construction also needs an ImGui context.
 */
#include "engine/gui/detail/GuiRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine::Detail {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Text and plain shapes share this shader: the atlas holds white texels, so a filled shape samples
// one of them and keeps its vertex colour.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

GuiRenderer::GuiRenderer() {
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertex);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The linked program keeps the attached shaders alive; deleting them here only lets them go
    // together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    projection_ = glGetUniformLocation(program_, "uProjection");
    texture_ = glGetUniformLocation(program_, "uTexture");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array must be bound before the steps below, as it records the attribute layout
    // and the index buffer. Draw then only binds it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // The colour is four packed bytes; GL_TRUE normalizes them, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The atlas owns these pixels, so they are not freed here.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &font_);
    glBindTexture(GL_TEXTURE_2D, font_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows are read tightly packed, whatever alignment earlier uploads have set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // ImGui puts this id into the draw commands, where Draw reads it back as the texture to bind.
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(font_)));
}

GuiRenderer::~GuiRenderer() {
    glDeleteProgram(program_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteTextures(1, &font_);
}

void GuiRenderer::Draw(const ImDrawData& data, int framebufferWidth, int framebufferHeight) {
    // A minimized window can have a framebuffer of size 0, which leaves nothing to draw on.
    if (data.CmdListsCount == 0 || framebufferWidth <= 0 || framebufferHeight <= 0) {
        return;
    }
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: a half-transparent shape
    // over alpha 1 gives 0.5 * 1 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The GUI lies over the scene in submission order, so it neither tests nor writes depth.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // Top-left origin with y down, onto OpenGL's bottom-left clip space.
    const std::array<float, 16> projection{2.0F / (right - left),
                                           0,
                                           0,
                                           0,
                                           0,
                                           2.0F / (top - bottom),
                                           0,
                                           0,
                                           0,
                                           0,
                                           -1,
                                           0,
                                           (right + left) / (left - right),
                                           (top + bottom) / (bottom - top),
                                           0,
                                           1};
    // The array is in column order, with the translation in its last four values, so no transpose
    // is asked for. For a display 1920 wide starting at 0, x = 0 maps to -1 and x = 1920 to 2 - 1
    // = 1; y = 0 maps to 1, the top edge.
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
    // The sampler reads texture unit 0, the unit made active on the next line and used by the
    // binds in the loop.
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Framebuffer pixels per GUI unit: a display 1280 wide on a framebuffer of 2560 gives 2.
    // Vertices need no such factor, because the projection and viewport scale them, but scissor
    // rectangles are given in framebuffer pixels.
    const float scaleX = static_cast<float>(framebufferWidth) / data.DisplaySize.x;
    const float scaleY = static_cast<float>(framebufferHeight) / data.DisplaySize.y;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        // Each list has its own vertices and indices counted from its own start, so both buffers
        // are refilled before its commands are drawn.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands.VtxBuffer.Size * sizeof(ImDrawVert)),
                     commands.VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     commands.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // Commands that carry a callback are skipped, and the callback is not run.
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            const float clipLeft = (command.ClipRect.x - left) * scaleX;
            const float clipTop = (command.ClipRect.y - top) * scaleY;
            const float clipRight = (command.ClipRect.z - left) * scaleX;
            const float clipBottom = (command.ClipRect.w - top) * scaleY;
            // An empty rectangle shows nothing, and glScissor rejects negative sizes.
            if (clipRight <= clipLeft || clipBottom <= clipTop) {
                continue;
            }
            // OpenGL measures the scissor box from the bottom-left corner, so its y is the height
            // minus the lower edge. On a framebuffer 1080 high, a clip from 100 to 300 gives y =
            // 1080 - 300 = 780 and height 200.
            glScissor(static_cast<GLint>(clipLeft),
                      static_cast<GLint>(static_cast<float>(framebufferHeight) - clipBottom),
                      static_cast<GLsizei>(clipRight - clipLeft), static_cast<GLsizei>(clipBottom - clipTop));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.GetTexID())));
            // The index type follows the size ImGui was built with, and the last argument is a
            // byte offset into the bound index buffer, not a pointer to memory.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // Left on, the last command's scissor box would also clip later drawing and clears; with depth
    // writes left off, a later depth clear would do nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace Engine::Detail
