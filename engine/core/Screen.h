#pragma once
// Screen: the size, density, safe area and orientation of the display the game draws on.
//
// The values are configuration: the application (and later its window), the headless harness and tests set
// them. The defaults are a portrait phone: 1080 x 1920 pixels, 440 dots per inch, the safe area the whole
// screen, orientation Portrait. Nothing here resizes anything by itself: changing the orientation does not
// swap the sides, the configuration sets both.
//
// The safe area is the part of the screen not covered by notches or rounded corners, in pixels with the
// origin at the bottom-left corner. Reading it gives the configured rectangle clipped to the screen (so a
// size change never leaves it outside), or the whole screen when none is configured.
//
// Thread: the main thread only.

#include "engine/core/math/Rect.h"

#include <optional>

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.0F;

    static int width() noexcept;
    static int height() noexcept;
    static float dpi() noexcept;
    static Rect safeArea() noexcept;
    static ScreenOrientation orientation() noexcept;

    // Both sides greater than 0, else Runtime::ArgumentOutOfRangeError ("width" or "height").
    static void SetSize(int width, int height);
    // Greater than 0 and finite, else Runtime::ArgumentOutOfRangeError ("value").
    static void SetDpi(float value);
    // A rectangle with finite values and a size of 0 or more, else Runtime::ArgumentOutOfRangeError ("value");
    // nullopt means the whole screen.
    static void SetSafeArea(std::optional<Rect> value);
    static void SetOrientation(ScreenOrientation value) noexcept;
    // Restores the defaults.
    static void Reset() noexcept;
};

} // namespace Engine
