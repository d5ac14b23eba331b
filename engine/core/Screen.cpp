/*
 * Keeps the display's configuration in one file-wide state that the getters read and the setters
 * check before writing, so a rejected value leaves the earlier one in place. The safe area is
 * stored as given and clipped to the current size on each read, which makes the order of SetSize
 * and SetSafeArea irrelevant.
 */
#include "engine/core/Screen.h"

#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState state;

} // namespace

int Screen::width() noexcept {
    return state.width;
}

int Screen::height() noexcept {
    return state.height;
}

float Screen::dpi() noexcept {
    return state.dpi;
}

Rect Screen::safeArea() noexcept {
    const auto w = static_cast<float>(state.width);
    const auto h = static_cast<float>(state.height);
    if (!state.safeArea) {
        return {0.0F, 0.0F, w, h};
    }
    const Rect& area = *state.safeArea;
    const float xMin = std::clamp(area.xMin(), 0.0F, w);
    const float yMin = std::clamp(area.yMin(), 0.0F, h);
    // The far edges are clamped from the near ones up, so the size cannot turn negative and
    // clamp's bounds stay in order. On a width of 1080, edges -20 and 1200 become 0 and 1080,
    // while 1200 and 1300 both become 1080, an empty area.
    const float xMax = std::clamp(area.xMax(), xMin, w);
    const float yMax = std::clamp(area.yMax(), yMin, h);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

ScreenOrientation Screen::orientation() noexcept {
    return state.orientation;
}

void Screen::SetSize(int width, int height) {
    // Both sides are checked before either is written, so a bad height does not leave a new width
    // behind.
    if (width <= 0) {
        throw Runtime::ArgumentOutOfRangeError("width", "The screen width must be greater than zero.");
    }
    if (height <= 0) {
        throw Runtime::ArgumentOutOfRangeError("height", "The screen height must be greater than zero.");
    }
    state.width = width;
    state.height = height;
}

void Screen::SetDpi(float value) {
    // The negated comparison also rejects NaN, for which every ordering test is false.
    if (!(value > 0.0F) || !std::isfinite(value)) {
        throw Runtime::ArgumentOutOfRangeError("value", "The screen density must be a finite number above zero.");
    }
    state.dpi = value;
}

void Screen::SetSafeArea(std::optional<Rect> value) {
    if (value) {
        const Rect& r = *value;
        // The far edges are tested too, since a finite position plus a finite size can overflow to
        // infinity.
        const bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
                            std::isfinite(r.height) && std::isfinite(r.xMax()) && std::isfinite(r.yMax());
        if (!finite || r.width < 0.0F || r.height < 0.0F) {
            throw Runtime::ArgumentOutOfRangeError("value",
                                                   "The safe area must have finite values and no negative size.");
        }
    }
    // An empty optional skips the checks and brings back the whole screen.
    state.safeArea = value;
}

void Screen::SetOrientation(ScreenOrientation value) noexcept {
    state.orientation = value;
}

void Screen::Reset() noexcept {
    state = ScreenState{};
}

} // namespace Engine
