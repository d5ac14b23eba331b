/*
 * Drains SDL's event queue on each poll and turns every event it knows into raw input events
 * appended to the caller's vector, or into a call on the window, the loop or the application. The
 * helpers at the top translate key codes, positions and buttons. What lasts between polls is the
 * map of fingers that are down, the next finger id and whether the left button is held. That state
 * decides whether a touch event is written at all, so moves and lifts are reported only for a
 * finger whose press was reported. Window events take effect in the middle of the drain, not after
 * it.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/render/Window.h"

#include <SDL.h>

namespace Engine {

namespace {

// Letters, digits and F1-F12 map by their offset in the range, which needs KeyCode to number each
// group without gaps: SDLK_c is 2 past SDLK_a, so it gives KeyCode::A + 2. A key with no case
// gives None, which Poll drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    // Android's back button arrives as SDLK_AC_BACK, so the game handles it as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// The window's points to the drawable's pixels, bottom-left origin.
Vector2 ToScreen(int x, int y) {
    // The scale stays 1 when there is no window or its size is zero, which also keeps the
    // divisions below from dividing by zero.
    float scaleX = 1.0F;
    float scaleY = 1.0F;
    if (auto* window = static_cast<SDL_Window*>(Window::nativeHandle())) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) {
            scaleX = static_cast<float>(Window::drawableWidth()) / static_cast<float>(width);
            scaleY = static_cast<float>(Window::drawableHeight()) / static_cast<float>(height);
        }
    }
    const float px = static_cast<float>(x) * scaleX;
    const float py = static_cast<float>(y) * scaleY;
    // With a 400x300 window on an 800x600 drawable and a screen height of 600, the point (100, 50)
    // scales to (200, 100) and flips to (200, 500).
    return Vector2(px, static_cast<float>(Screen::height()) - py);
}

// SDL numbers the middle button 2 and the right one 3, so the numbers cannot be passed through.
// Other buttons, such as the side ones, give -1 and Poll skips them.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlInputSource::SdlInputSource() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

// SDL counts the starts of a subsystem, so this gives back only the constructor's start; events
// keep running while the video subsystem still holds them.
SdlInputSource::~SdlInputSource() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Events are appended in queue order and the vector is not cleared first. The loop ends when SDL's
// queue is empty.
void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const Vector2 position = ToScreen(event.motion.x, event.motion.y);
            events.emplace_back(MouseMoveEvent{position});
            // A motion is a drag only while the left button is held; with another button down,
            // only the pointer moves.
            if (leftHeld_) {
                events.emplace_back(TouchMoveEvent{kMouseFingerId, position});
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const int button = MouseButton(event.button.button);
            if (button < 0) {
                break;
            }
            const Vector2 position = ToScreen(event.button.x, event.button.y);
            // The button events carry no position, so the pointer is moved first; the press then
            // lands where the click was, even if no motion event came before it.
            events.emplace_back(MouseMoveEvent{position});
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) {
                events.emplace_back(MouseButtonDownEvent{button});
            } else {
                events.emplace_back(MouseButtonUpEvent{button});
            }
            // The touch follows changes of leftHeld_, not the raw events: a second press without a
            // release adds no second TouchDownEvent, and a release whose press was not seen adds
            // no TouchUpEvent.
            if (button == 0 && down != leftHeld_) {
                leftHeld_ = down;
                if (down) {
                    events.emplace_back(TouchDownEvent{kMouseFingerId, position});
                } else {
                    events.emplace_back(TouchUpEvent{kMouseFingerId, position});
                }
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top-left, so y is
            // flipped before scaling: (0.25, 0.25) on an 800x600 screen becomes (200, 450).
            const Vector2 position(event.tfinger.x * static_cast<float>(Screen::width()),
                                   (1.0F - event.tfinger.y) * static_cast<float>(Screen::height()));
            const auto key = static_cast<std::int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A finger that is already down keeps its id, and the repeated press is dropped.
                if (fingers_.count(key) != 0) {
                    break;
                }
                // Ids are not reused after a lift: once fingers 1 and 2 are up, the next press is
                // 3. Counting from 1 leaves 0 to the mouse.
                const int id = nextFinger_++;
                fingers_[key] = id;
                events.emplace_back(TouchDownEvent{id, position});
                break;
            }
            const auto found = fingers_.find(key);
            // A move or lift of a finger that is not in the map has no id to report, so it is
            // ignored.
            if (found == fingers_.end()) {
                break;
            }
            if (event.type == SDL_FINGERMOTION) {
                events.emplace_back(TouchMoveEvent{found->second, position});
            } else {
                // The event is built before the erase, which invalidates found.
                events.emplace_back(TouchUpEvent{found->second, position});
                fingers_.erase(found);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key == KeyCode::None || event.key.repeat != 0) {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                events.emplace_back(KeyDownEvent{key});
            } else {
                events.emplace_back(KeyUpEvent{key});
            }
            break;
        }
        case SDL_WINDOWEVENT: {
            // Without a current loop, focus and pause changes are dropped; a size change is still
            // applied.
            Loop* loop = Loop::Current();
            switch (event.window.event) {
            // SDL sends this one for resizes made by the program as well as by the user.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Window::Sync();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (loop != nullptr) {
                    loop->SendApplicationFocus(true);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (loop != nullptr) {
                    loop->SendApplicationFocus(false);
                }
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (loop != nullptr) {
                    loop->SendApplicationPause(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (loop != nullptr) {
                    loop->SendApplicationPause(false);
                }
                break;
            default:
                break;
            }
            break;
        }
        case SDL_QUIT:
            // Quitting does not end the drain; the events left in the queue are still delivered in
            // this poll.
            Application::Quit();
            break;
        default:
            break;
        }
    }
}

} // namespace Engine
