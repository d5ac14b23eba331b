/*
 * Offers buttons, labels and boxes at fixed rectangles, drawn into the full-screen window that
 * ImmediateGui opens for its pass. The drawing calls check for that pass first, then position the
 * cursor and set the font scale from a size that persists between frames.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/ImmediateGui.h"

#include <imgui.h>

#include <string>

namespace Engine {

namespace {

// Must equal the size at which ImmediateGui.cpp loads its fonts, since scales are taken relative
// to it: a size of 36 gives 36 / 18 = 2.
constexpr float kBaseFontSize = 18.0F;

float& Size() {
    static float size = kBaseFontSize;
    return size;
}

// Each call of a pass gets its own id, so that equal texts never share a button's state.
int NextId() {
    static int id = 0;
    static int frame = -1;
    // Restarting the count each frame gives the nth button the same id as in the frame before,
    // which a click needs to span press and release. A changed order of buttons shifts the ids.
    if (ImGui::GetFrameCount() != frame) {
        frame = ImGui::GetFrameCount();
        id = 0;
    }
    return ++id;
}

void Place(const Rect& rect) {
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    ImGui::SetWindowFontScale(Size() / kBaseFontSize);
}

} // namespace

bool Gui::Button(const Rect& rect, std::string_view text) {
    if (!ImmediateGui::inPass()) {
        return false;
    }
    Place(rect);
    ImGui::PushID(NextId());
    // The view may lack a terminating zero, which ImGui's button needs.
    const std::string label(text);
    const bool clicked = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    return clicked;
}

void Gui::Label(const Rect& rect, std::string_view text) {
    if (!ImmediateGui::inPass()) {
        return;
    }
    Place(rect);
    ImGui::PushTextWrapPos(rect.x + rect.width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void Gui::Box(const Rect& rect, std::string_view text) {
    if (!ImmediateGui::inPass()) {
        return;
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // Draw lists take screen coordinates, while the cursor used by Place is relative to the
    // window.
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 low(origin.x + rect.x, origin.y + rect.y);
    const ImVec2 high(low.x + rect.width, low.y + rect.height);
    draw->AddRectFilled(low, high, ImGui::GetColorU32(ImGuiCol_WindowBg));
    draw->AddRect(low, high, ImGui::GetColorU32(ImGuiCol_Border));
    Label(Rect(rect.x + 4.0F, rect.y + 2.0F, rect.width - 8.0F, rect.height - 4.0F), text);
}

void Gui::SetFontSize(float pixels) {
    Size() = pixels > 1.0F ? pixels : 1.0F;
}

float Gui::fontSize() {
    return Size();
}

} // namespace Engine
