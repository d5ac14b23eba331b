#pragma once
// GuiRenderer: Dear ImGui's draw lists drawn with OpenGL 3.3 into the window: one program, the font atlas
// texture, scissor rectangles per command, alpha blending, no depth (the GUI leaves the scene's depth untouched).
//
// Internal to the GUI module. Thread: the main thread, with the window's context current.

struct ImDrawData;

namespace Engine::Detail {

class GuiRenderer {
public:
    GuiRenderer();
    ~GuiRenderer();
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;

    void Draw(const ImDrawData& data, int framebufferWidth, int framebufferHeight);

private:
    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned font_ = 0;
    int projection_ = -1;
    int texture_ = -1;
};

} // namespace Engine::Detail
