#include "InputFixture.h"

#include "runtime/Errors.h"

#include <vector>

namespace Engine::Testing {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

struct TouchFrame {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
    float deltaTime;
};

TEST_F(InputTest, OneFingerGoesThroughItsPhasesWithDeltasPerFrame) {
    source->Press({100, 200}).Drag({160, 200}, 3).Wait(2).Release();
    const std::vector<TouchFrame> expected = {
        {TouchPhase::Began, {100, 200}, {0, 0}, 0.0F},          {TouchPhase::Moved, {120, 200}, {20, 0}, kFrame},
        {TouchPhase::Moved, {140, 200}, {20, 0}, kFrame},       {TouchPhase::Moved, {160, 200}, {20, 0}, kFrame},
        {TouchPhase::Stationary, {160, 200}, {0, 0}, kFrame},   // still since the last move...
        {TouchPhase::Ended, {160, 200}, {0, 0}, 2.0F * kFrame}, // ...two frames ago
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, expected[frame].phase);
        EXPECT_EQ(touch.position, expected[frame].position);
        EXPECT_EQ(touch.deltaPosition, expected[frame].delta);
        EXPECT_NEAR(touch.deltaTime, expected[frame].deltaTime, 1e-5F);
        EXPECT_EQ(touch.tapCount, 1);
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), Runtime::ArgumentOutOfRangeError);
}

TEST_F(InputTest, MovesWithinOneFrameAddUpAndAMoveBackIsStationary) {
    source->Press({10, 10});
    // In the Began frame a move only shifts the start: the finger shows where it is, with no delta.
    source->MoveTo({12, 10});
    source->Wait().MoveTo({15, 10}).MoveTo({20, 14});
    source->Wait().MoveTo({30, 30}).MoveTo({20, 14});
    source->Wait().Release();
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(12,10)");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    Frame();
    EXPECT_EQ(Touches(), "0:Moved@(20,14)");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(20,14)");
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(20,14)");
}

TEST_F(InputTest, AFingerThatComesDownAndLiftsInOneFrameIsShownInTwo) {
    source->Press({50, 60}).MoveTo({55, 60}).Release();
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(55,60)");
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(55,60)");
    Frame();
    EXPECT_EQ(Touches(), "");

    // The same finger pressed again in the frame it is shown as ended begins in the next one.
    source->Press({1, 1}).Wait().Release().Press({2, 2}).Wait().Release();
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(2,2)");
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(2,2)");
}

TEST_F(InputTest, ACanceledFingerEndsWithoutMoving) {
    source->Press({5, 5}).Wait().Push(TouchMoveEvent{0, {9, 9}}).Cancel();
    Frame();
    Frame();
    EXPECT_EQ(Touches(), "0:Canceled@(9,9)");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 4));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FourFingersAreReportedInTheOrderTheyCameDownAndEndTogether) {
    source->PressFingers({{100, 100}, {200, 100}, {300, 100}, {400, 100}}).Wait(2).ReleaseAll();
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(100,100) 1:Began@(200,100) 2:Began@(300,100) 3:Began@(400,100)");
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(100,100) 1:Stationary@(200,100) 2:Stationary@(300,100) "
                         "3:Stationary@(400,100)");
    Frame();
    // Fingers that lift in this frame are still counted: four touches, all ended.
    EXPECT_EQ(Touches(), "0:Ended@(100,100) 1:Ended@(200,100) 2:Ended@(300,100) 3:Ended@(400,100)");
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerDownIsShownForItsWholeLife) {
    Input::SetMultiTouchEnabled(false);
    source->PressFingers({{1, 1}, {2, 2}}, 0); // two at once: the first event wins
    source->Wait().Press({3, 3}, 2);
    source->Wait().Release(0);        // finger 0 lifts while 1 and 2 are down
    source->Wait().MoveTo({4, 4}, 1); // they stay ignored: none is shown starting in the middle
    source->Wait().Release(1).Release(2);
    source->Wait().Press({5, 5}, 3); // nothing is down: the next finger is shown
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "");
    Frame();
    EXPECT_EQ(Touches(), "");
    Frame();
    EXPECT_EQ(Touches(), "3:Began@(5,5)");

    source->Release(3).Wait().PressFingers({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 10);
    Frame();
    Frame();
    EXPECT_EQ(Touches(), "10:Began@(1,1)"); // four fingers show as one
}

TEST_F(InputTest, WithMultiTouchOffAFingerThatReplacesTheShownOneInItsLastFrameBeginsNext) {
    Input::SetMultiTouchEnabled(false);
    source->Press({1, 1}, 0).Wait().Release(0).Press({2, 2}, 1).Wait().Release(1);
    Frame();
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@(1,1)");
    Frame();
    EXPECT_EQ(Touches(), "1:Began@(2,2)");
    Frame();
    EXPECT_EQ(Touches(), "1:Ended@(2,2)");
}

TEST_F(InputTest, SwitchingMultiTouchOffCancelsAllButTheFirstShownTouch) {
    source->PressFingers({{1, 1}, {2, 2}, {3, 3}});
    Frame();
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 3); // takes effect with the next frame
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(1,1) 1:Canceled@(2,2) 2:Canceled@(3,3)");
    source->MoveTo({9, 9}, 1).Release(2);
    Frame();
    EXPECT_EQ(Touches(), "0:Stationary@(1,1)");
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
    const float near = Screen::dpi() * 0.2F; // within a quarter inch
    source->Tap({100, 100}).Wait().Tap({100 + near, 100}).Wait().Tap({100, 100});
    source->Wait().Tap({600, 600});   // far away: a new count
    source->Wait(30).Tap({600, 600}); // half a second later: a new count
    const std::vector<int> counts = {1, 1, 2, 2, 3, 3, 1, 1};
    for (std::size_t frame = 0; frame < counts.size(); ++frame) {
        Frame();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame + 1;
        EXPECT_EQ(Input::GetTouch(0).tapCount, counts[frame]) << "frame " << frame + 1;
    }
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, AFingerTappingFasterThanTheFramesDoesNotQueueWithoutEnd) {
    // Two taps in every frame: the finger can show only one phase per frame, so events must wait. They are
    // thinned out instead of piling up, and the finger still alternates between Began and Ended.
    constexpr int kTappingFrames = 300;
    for (int frame = 0; frame < kTappingFrames; ++frame) {
        source->Push(TouchDownEvent{0, {1, 1}}).Push(TouchUpEvent{0, {1, 1}});
        source->Push(TouchDownEvent{0, {2, 2}}).Push(TouchUpEvent{0, {2, 2}}).Wait();
    }
    std::string phases;
    int frames = 0;
    for (; frames < 3 * kTappingFrames; ++frames) {
        Frame();
        if (frames >= kTappingFrames && Input::touchCount() == 0) {
            break;
        }
        if (Input::touchCount() == 1) {
            const TouchPhase phase = Input::GetTouch(0).phase;
            ASSERT_TRUE(phase == TouchPhase::Began || phase == TouchPhase::Ended) << "frame " << frames;
            const char shown = phase == TouchPhase::Began ? 'B' : 'E';
            ASSERT_TRUE(phases.empty() || phases.back() != shown) << "frame " << frames;
            phases.push_back(shown);
        }
    }
    // Once the taps stop, what waited is shown within a few frames.
    EXPECT_LE(frames - kTappingFrames, 4);
    EXPECT_EQ(phases.back(), 'E');
}

TEST_F(InputTest, EventsThatCannotHappenLeaveTheStateSound) {
    source->Push(TouchUpEvent{7, {1, 1}}).Push(TouchMoveEvent{8, {1, 1}}).Push(TouchCancelEvent{9});
    source->Press({10, 10}).Push(TouchDownEvent{0, {20, 20}}); // a repeated press of a finger that is down
    source->Wait().Push(TouchDownEvent{0, {30, 30}});
    Frame();
    EXPECT_EQ(Touches(), "0:Began@(20,20)");
    Frame();
    EXPECT_EQ(Touches(), "0:Moved@(30,30)");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 10));
}

} // namespace
} // namespace Engine::Testing
