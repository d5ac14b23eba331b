#pragma once
// ImmediateGui: the frame's immediate-mode GUI pass over Dear ImGui.
//
// RegisterHooks adds the pass to the GUI phase: the GUI's display is the screen (Screen), its pointer the primary
// pointer of Input (mouse button 0, or the first touch, which Input turns into button 0) with y flipped to the
// GUI's top-left origin, its time the frame's unscaled time; every GuiBehaviour's OnGUI runs; the frame's draw
// lists are made. With a window, the render phase draws them over the scene (Graphics::SetOverlay); without one
// the pass still runs, so buttons answer scripted input in the headless game and in tests. A frame in which no
// GuiBehaviour is enabled has no pass: the GUI's context and its font atlas are made at the first frame with one.
//
// lastFrameVertexCount() is the number of vertices the last pass made (0 when nothing was drawn).
//
// Thread: the main thread only.

namespace Engine {

class Loop;

class ImmediateGui {
public:
    static void RegisterHooks(Loop& loop);
    // One pass (the GUI phase's hook).
    static void RunPass();
    // Draws the last pass's lists into the window (the render phase's overlay).
    static void Draw();
    static bool inPass() noexcept;
    static int lastFrameVertexCount() noexcept;
    // Ends the GUI's context (the window and the loop are closing).
    static void Shutdown();
};

} // namespace Engine
