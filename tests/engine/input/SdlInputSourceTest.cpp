// SDL2's events, pushed into its queue as the window system would, arrive as the engine's input.

#include "InputFixture.h"

#include "engine/core/Application.h"
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

namespace Engine::Testing {
namespace {

// Puts an SDL source in place of the scripted one. The helpers fill in SDL events and push them
// into SDL's queue, and the next Frame() takes them from there, so everything pushed between two
// frames arrives together.
class SdlInputSourceTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        sdl = std::make_shared<SdlInputSource>();
        Input::SetSource(sdl);
        // SDL's queue is shared by the whole process. Events left over from an earlier test would
        // otherwise turn up in this test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void PushMouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // SDL marks a motion it made from a finger by setting which to SDL_TOUCH_MOUSEID; the default
    // 0 stands for an ordinary mouse.
    static void PushMouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
    // mouse.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // Only the key symbol is filled in and the scan code stays zero, so the source has to
    // recognise the key by its symbol.
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    std::shared_ptr<SdlInputSource> sdl;
};

TEST_F(SdlInputSourceTest, TheMouseIsTheFirstTouchWithItsPhasesAndButtonZeroOnce) {
    // Window coordinates are top-left; the engine's are bottom-left on the 1080 x 1920 screen.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    // The y axis is flipped against the screen height: 1920 - 200 = 1720.
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(100,1720)");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 1720, 0));

    PushMouseMotion(150, 300);
    Frame();
    EXPECT_EQ(Touches(), "0:Moved@(150,1620)");
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "held, not pressed again";

    // No event was pushed for this frame, so the held touch stays where it was and turns
    // Stationary.
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(150,1620)");

    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 300);
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(150,1620)");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Touches(), "");
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Moving with no button held is no touch; the right button is button 1 alone.
    PushMouseMotion(10, 10);
    // The motion above still moves the mouse position, to y = 1920 - 10 = 1910, although no touch
    // is reported.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    Frame();
    EXPECT_EQ(Touches(), "");
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 1910, 0));
}

TEST_F(SdlInputSourceTest, FingersAreTouchesAndMouseEventsMadeFromThemAreDropped) {
    // The fractions scale to the screen with y flipped: 0.5 * 1080 = 540 and (1 - 0.25) * 1920 =
    // 1440. SDL's finger ids are not passed on: 77 shows as 1 and 78 as 2, while the mouse's touch
    // in the test above has id 0.
    PushFinger(SDL_FINGERDOWN, 77, 0.5F, 0.25F);
    // This is the same point in window pixels, 0.25 * 1920 = 480 from the top. If it were let
    // through, one finger would count as mouse input as well.
    PushMouseMotion(540, 480, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(Touches(), "1:Began@(540,1440)");
    PushFinger(SDL_FINGERDOWN, 78, 0.25F, 0.5F);
    PushFinger(SDL_FINGERMOTION, 77, 0.5F, 0.5F);
    Frame();
    EXPECT_EQ(Touches(), "1:Moved@(540,960) 2:Began@(270,960)");
    PushFinger(SDL_FINGERUP, 77, 0.5F, 0.5F);
    Frame();
    EXPECT_EQ(Touches(), "1:Ended@(540,960) 2:Stationary@(270,960)");
}

TEST_F(SdlInputSourceTest, KeysAndTheCloseButtonReachTheGame) {
    PushKey(SDL_KEYDOWN, SDLK_s);
    PushKey(SDL_KEYDOWN, SDLK_c);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::S));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    PushKey(SDL_KEYUP, SDLK_s);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    // C had no key-up event, so it stays held while S is released.
    EXPECT_TRUE(Input::GetKey(KeyCode::C));

    EXPECT_FALSE(loop->quitRequested());
    SDL_Event quit{};
    // The quit event travels through the same queue as the input. It only sets the loop's request
    // flag, so Frame() still returns normally.
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(loop->quitRequested());
}

} // namespace
} // namespace Engine::Testing
