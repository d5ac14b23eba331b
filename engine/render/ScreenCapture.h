#pragma once
// ScreenCapture: the drawn frame written as a PNG file.
//
// CaptureScreenshot(path) asks for the current frame: the file is written in this frame's render phase, after the
// cameras and the GUI pass have drawn and before the frame is shown, so it holds exactly what the player sees. The
// file is written whole or not at all (AtomicFile); a failure is logged and the game goes on. Without a window
// nothing is drawn, and the request is dropped with a warning at the end of the render phase.
//
// Thread: the main thread only.

#include "engine/core/math/Color32.h"

#include <string>
#include <vector>

namespace Engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(std::string path);
    // Writes the requested files from the frame drawn now (the render phase calls it).
    static void WritePending();
    // The PNG bytes of pixels given bottom row first (as Graphics::ReadPixels gives them).
    static std::vector<unsigned char> EncodePng(const std::vector<Color32>& pixels, int width, int height);
};

} // namespace Engine
