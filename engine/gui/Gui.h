#pragma once
// The immediate-mode GUI module: the GUI phase of the frame (after the late tweens, before the render phase), in
// which developer overlays and test screens draw buttons and labels anew every frame, drawn with Dear ImGui.
//
// Main types:
//   ImmediateGui   the pass (ImmediateGui.h): input to the GUI, the GuiBehaviours' OnGUI, the draw lists drawn over
//                  the scene in the render phase
//   GuiBehaviour   the base of components that draw in the pass
//   Gui            the calls OnGUI makes (this file)
//
// Coordinates: rectangles are screen pixels with the origin at the top-left corner and y down, unlike the pointer
// positions of Input, which are bottom-left with y up; the pass converts the pointer itself.
//
// The calls draw only inside the pass (elsewhere they draw nothing and answer false). Texts are shown as written,
// in DejaVu Sans with the Chinese fallback (Cyrillic and Chinese included).
//
// Thread: the main thread only.

#include "engine/core/math/Rect.h"

#include <string_view>

namespace Engine {

class Gui {
public:
    // A button filling the rectangle; true in the frame its click ends (released over it).
    static bool Button(const Rect& rect, std::string_view text);
    // Text in the rectangle, wrapped to its width.
    static void Label(const Rect& rect, std::string_view text);
    // A framed box with its text at the top.
    static void Box(const Rect& rect, std::string_view text);
    // The text size of the following calls in pixels (18 by default; whole points as the screens compute them).
    static void SetFontSize(float pixels);
    static float fontSize();
};

} // namespace Engine
