/*
 * Runs one Dear ImGui frame per GUI phase and hands its draw lists to the render phase. RunPass
 * feeds in screen size, time and pointer, opens a full-screen window, lets the GuiBehaviours draw
 * and closes the frame; Draw later passes the result to a GuiRenderer. Both share one static
 * state, in which hasFrame says whether there are lists to show. The context and the renderer are
 * made on first need and released by Shutdown.
 */
#include "engine/gui/ImmediateGui.h"

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/gui/detail/GuiRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Engine {

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Gui.cpp divides by the same value to scale text, so the two must change together.
constexpr float kBaseFontSize = 18.0F;

struct State {
    ImGuiContext* context = nullptr;
    std::unique_ptr<Detail::GuiRenderer> renderer;
    bool inPass = false;
    bool hasFrame = false;
    int vertices = 0;
};

State& Current() {
    static State state;
    return state;
}

// Does its work once per context; after Shutdown the next pass that draws builds everything anew.
void EnsureContext() {
    State& state = Current();
    if (state.context != nullptr) {
        return;
    }
    IMGUI_CHECKVERSION();
    state.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written beside the game: no layout file, no log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (std::filesystem::exists(kLatinFont)) {
        ImVector<ImWchar> ranges;
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
        builder.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
        builder.BuildRanges(&ranges);
        // ImGui keeps the pointer to the ranges instead of a copy, so they must outlive this
        // function.
        static ImVector<ImWchar> latin;
        latin = ranges;
        io.Fonts->AddFontFromFileTTF(kLatinFont, kBaseFontSize, nullptr, latin.Data);
        if (std::filesystem::exists(kChineseFont)) {
            ImFontConfig merge;
            // Merging adds glyphs to the font loaded just before, so the Latin font must come
            // first and one font then serves both scripts.
            merge.MergeMode = true;
            io.Fonts->AddFontFromFileTTF(kChineseFont, kBaseFontSize, &merge,
                                         io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        }
    } else {
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the atlas, which NewFrame needs even when no window
    // and no renderer exist. GuiRenderer fetches the pixels itself.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::StyleColorsDark();
}

} // namespace

void ImmediateGui::RegisterHooks(Loop& loop) {
    loop.AddHook(FramePhase::Gui, "ImmediateGui.Pass", [] { RunPass(); });
    Graphics::SetOverlay([] { Draw(); });
}

bool ImmediateGui::inPass() noexcept {
    return Current().inPass;
}

int ImmediateGui::lastFrameVertexCount() noexcept {
    return Current().vertices;
}

void ImmediateGui::RunPass() {
    State& state = Current();
    // Nothing to draw (the game's screens are on the UI kit; only developer screens draw here): no pass, and no
    // context, whose font atlas with the merged CJK glyphs costs tens of milliseconds to build. The first frame
    // with something to draw builds it.
    if (!GuiBehaviour::AnyToDraw()) {
        // Without this, Draw would show the last pass's lists again after the last drawer was
        // disabled.
        state.hasFrame = false;
        state.vertices = 0;
        return;
    }
    EnsureContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // ImGui requires a positive time step, while a frame's time can be 0.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 0.0001F);
    const Vector3 pointer = Input::mousePosition();
    // On a screen 1080 high, a pointer at y = 100 from the bottom becomes 980 from the top. All
    // inputs must be set before NewFrame, which reads them.
    io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::height()) - pointer.y);
    io.MouseDown[0] = Input::GetMouseButton(0);
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseDown[2] = Input::GetMouseButton(2);
    ImGui::NewFrame();
    // One window over the whole screen, without frame or background, that the calls draw into.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    // The flag is up only while the window is open, so Gui calls from elsewhere never reach ImGui.
    state.inPass = true;
    GuiBehaviour::DrawAll();
    state.inPass = false;
    ImGui::End();
    // Render completes the draw lists; they stay valid until the next NewFrame, which lets Draw
    // use them in a later phase.
    ImGui::Render();
    state.hasFrame = true;
    state.vertices = ImGui::GetDrawData() != nullptr ? ImGui::GetDrawData()->TotalVtxCount : 0;
}

void ImmediateGui::Draw() {
    State& state = Current();
    // hasFrame is tested first because GetDrawData needs a context, and hasFrame is true only
    // while one exists.
    if (!state.hasFrame || !Window::isOpen() || ImGui::GetDrawData() == nullptr) {
        return;
    }
    // Made here because its constructor needs OpenGL and the built font atlas; a headless run
    // never makes one.
    if (state.renderer == nullptr) {
        state.renderer = std::make_unique<Detail::GuiRenderer>();
    }
    state.renderer->Draw(*ImGui::GetDrawData(), Window::drawableWidth(), Window::drawableHeight());
}

void ImmediateGui::Shutdown() {
    State& state = Current();
    // The renderer goes first, as its destructor makes OpenGL calls and needs the window's context
    // still alive. A later context also needs a new renderer, whose constructor registers the font
    // texture with the atlas.
    state.renderer.reset();
    if (state.context != nullptr) {
        ImGui::DestroyContext(state.context);
        state.context = nullptr;
    }
    state.hasFrame = false;
    state.vertices = 0;
}

} // namespace Engine
