/*
 * Tests the scripted source by itself, with no Input and no loop: each PollOnce plays one game
 * frame and returns the events written for it. The writing calls act at a cursor that Wait and
 * Drag move forward. The source follows which fingers are down while the script is being written,
 * so an impossible step throws at the call that writes it and not at a later poll.
 */
#include "engine/input/ScriptedInputSource.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace Engine {
namespace {

std::vector<InputEvent> PollOnce(ScriptedInputSource& source) {
    std::vector<InputEvent> events;
    source.Poll(events);
    return events;
}

TEST(ScriptedInputSourceTest, ACursorThatStaysOnTheSameGameFrameAcrossPolls) {
    ScriptedInputSource source;
    source.Wait(2).KeyDown(KeyCode::A); // the third frame from now
    EXPECT_TRUE(PollOnce(source).empty());
    source.KeyDown(KeyCode::B); // the cursor is still on that frame, now the second from now
    EXPECT_TRUE(PollOnce(source).empty());
    const auto third = PollOnce(source);
    ASSERT_EQ(third.size(), 2U);
    EXPECT_EQ(std::get<KeyDownEvent>(third[0]).key, KeyCode::A);
    EXPECT_EQ(std::get<KeyDownEvent>(third[1]).key, KeyCode::B);
    source.KeyUp(KeyCode::A); // past the written frames: the next poll
    EXPECT_EQ(PollOnce(source).size(), 1U);
    EXPECT_EQ(source.framesPending(), 0);
    EXPECT_TRUE(PollOnce(source).empty());
}

TEST(ScriptedInputSourceTest, ADragMovesInEqualStepsOnePerFrameAfterTheCursor) {
    ScriptedInputSource source;
    source.Press({0, 0}).Drag({30, -60}, 3).Release();
    ASSERT_EQ(PollOnce(source).size(), 1U);
    // The way from (0,0) to (30,-60) in 3 steps is (10,-20) a step. The first step comes in the
    // frame after the press, which is why the poll above returns the press alone.
    const std::vector<Vector2> steps = {{10, -20}, {20, -40}, {30, -60}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto events = PollOnce(source);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(std::get<TouchMoveEvent>(events[0]).position, steps[i]);
        EXPECT_EQ(events.size(), i + 1 == steps.size() ? 2U : 1U); // the release shares the last step's frame
    }
    EXPECT_FALSE(source.fingerDown(0));
}

TEST(ScriptedInputSourceTest, AScriptThatCannotHappenIsRefused) {
    ScriptedInputSource source;
    EXPECT_THROW(source.Release(0), Runtime::InvalidOperationError);
    EXPECT_THROW(source.MoveTo({1, 1}, 3), Runtime::InvalidOperationError);
    EXPECT_THROW(source.Drag({1, 1}, 2, 3), Runtime::InvalidOperationError);
    // Finger 0 is down from here on, so the next refusals have other causes: a second press, a
    // drag of zero steps and a negative wait.
    source.Press({1, 1});
    EXPECT_THROW(source.Press({2, 2}), Runtime::InvalidOperationError);
    EXPECT_THROW(source.Drag({1, 1}, 0), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(source.Wait(-1), Runtime::ArgumentOutOfRangeError);
    // Cancelling ends the touch just as a release does, so a release after it has no finger to
    // lift.
    source.Cancel();
    EXPECT_THROW(source.Release(0), Runtime::InvalidOperationError);
}

} // namespace
} // namespace Engine
