/*
 * Drives the activity bridge against a plug-in double and checks both directions of traffic. Calls
 * such as popups and toasts go down to the double, which records them; visibility reports and
 * button presses come back up on the plug-in's own thread. A hidden report runs the handlers on
 * that thread, while a visible one is queued until the next frame on the main thread. Tests
 * therefore wait for the plug-in to be idle before reading results, and also run a frame when they
 * expect a visible report.
 */
#include "bridge/QxActivity.h"
#include "bridge/QxApplicationStateRegister.h"

#include "BridgeFixture.h"
#include "engine/core/Time.h"
#include "platform/java/JavaException.h"
#include "platform/java/tarnkit/QxActivityPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Modules::General::QxApplicationStateRegister;
using Platform::Java::JavaProxyRef;
using Platform::Java::JavaStringArray;
using Platform::Java::Tarnkit::QxActivityPlugin;
using Button = QxAndroidButtonOnPopup;

class QxActivityTest : public BridgeTest {
protected:
    // A background-event handler that notes "<label>:<value>@<main|plugin>".
    QxApplicationStateRegister::Handler Listener(const std::string& label) {
        // The handler runs on either thread, depending on the report, so it notes where it ran and
        // takes the lock before touching the shared lines.
        return QxApplicationStateRegister::Handler([this, label](bool entered) {
            const bool main = std::this_thread::get_id() == mainThread;
            const std::lock_guard lock(mutex);
            lines.push_back(label + ":" + (entered ? "true" : "false") + (main ? "@main" : "@plugin"));
        });
    }
    std::vector<std::string> Lines() {
        // Returns a copy made under the lock, so a test can compare it while the plug-in's thread
        // is still able to append.
        const std::lock_guard lock(mutex);
        return lines;
    }
    void Visibility(bool visible) {
        activity->ReportVisibility(visible);
        // Once the plug-in is idle, a hidden report has run its handlers. A visible report has
        // merely been queued by then and still needs Frame().
        ASSERT_TRUE(activity->WaitIdle());
    }

    std::shared_ptr<QxActivityPlugin> activity = Plugin<QxActivityPlugin>();
    // Taken while the fixture is built, on the thread that runs the test body and its frames.
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST_F(QxActivityTest, HiddenAtOnceOnThePluginThreadAndVisibleOneFrameLaterOnTheMainThread) {
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(Listener("a"));
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(Listener("b"));
    // Two handlers share one native registration: the bridge registers its proxy once and passes a
    // report on to its own list.
    EXPECT_EQ(activity->VisibilityRegistrations(), 1);

    Visibility(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:true@plugin", "b:true@plugin"}));

    // With the time scale at zero, a delivery that waited for scaled time would never come due.
    Engine::Time::SetTimeScale(0.0F);
    Visibility(true);
    // Still the two hidden lines: the visible report waits for the frame below, even though the
    // plug-in is already idle.
    EXPECT_EQ(Lines().size(), 2U);
    Frame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:true@plugin", "b:true@plugin", "a:false@main", "b:false@main"}));
    EXPECT_TRUE(vm().Misuses().empty());
}

TEST_F(QxActivityTest, SubscriptionsCountAndTheProxyIsRegisteredOnce) {
    const auto handler = Listener("x");
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    // The list keeps duplicates, so a handler added twice runs twice for one report.
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    Visibility(false);
    EXPECT_EQ(Lines().size(), 2U);

    // Removing takes away one of the two copies. The next report therefore adds one line, going
    // from 2 to 3, and after the second removal the count stays at 3.
    QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(handler);
    Visibility(false);
    EXPECT_EQ(Lines().size(), 3U);

    QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(handler);
    Visibility(false);
    EXPECT_EQ(Lines().size(), 3U);
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    // An emptied list does not end the native registration, so subscribing again reuses it and the
    // count stays at 1.
    EXPECT_EQ(activity->VisibilityRegistrations(), 1);
    Visibility(false);
    EXPECT_EQ(Lines().size(), 4U);
}

// A visible report whose handlers are all gone by the next frame does nothing.
TEST_F(QxActivityTest, AVisibleReportFindsTheHandlersHeldAtTheNextFrame) {
    const auto handler = Listener("x");
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    Visibility(true);
    // The removal falls between the report and its frame. Delivery looks up the handlers when the
    // frame runs, so it finds none.
    QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(handler);
    Frame();
    EXPECT_TRUE(Lines().empty());
}

// A report that the plug-in sends while the registration is still running reaches the first subscriber.
TEST_F(QxActivityTest, AReportDuringTheRegistrationIsNotLost) {
    // The hook runs inside the native registration call and waits there until its report is
    // handled. The handler must therefore be in the list before that call is made, or the report
    // would find nobody.
    activity->OnCall(QxActivity::METHOD_CALLBACK_CHANGE_VISIBLE_STATE, [this](const auto& /*arguments*/) {
        activity->ReportVisibility(false);
        ASSERT_TRUE(activity->WaitIdle());
    });
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(Listener("first"));
    EXPECT_EQ(Lines(), std::vector<std::string>{"first:true@plugin"});
}

TEST_F(QxActivityTest, AFailedRegistrationKeepsNoHandlerAndIsTriedAgain) {
    activity->Fail(QxActivity::METHOD_CALLBACK_CHANGE_VISIBLE_STATE, "no activity");
    const auto handler = Listener("x");
    // The failure passes through to the subscriber, and the handler must not stay behind in the
    // list.
    EXPECT_THROW(QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler), Platform::Java::JavaException);
    EXPECT_FALSE(QxApplicationStateRegister::isInitialized());

    activity->StopFailing(QxActivity::METHOD_CALLBACK_CHANGE_VISIBLE_STATE);
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    EXPECT_TRUE(QxApplicationStateRegister::isInitialized());
    Visibility(false);
    // Exactly one line: a handler left over from the failed attempt would run beside the one added
    // afterwards and give two.
    EXPECT_EQ(Lines(), std::vector<std::string>{"x:true@plugin"});
}

TEST_F(QxActivityTest, ShowPopupSendsThreeSlotsAndAPressRunsItsButton) {
    std::vector<std::string> pressed;
    // A button's index, not its place in the list, picks its slot. "Later" is second here but
    // lands in slot 2, slot 1 stays null, and "Skipped" with index 3 has no slot among 0 to 2 and
    // is left out.
    const std::vector<Button> buttons = {
        {"Yes", Runtime::Delegate<void()>([&] { pressed.emplace_back("yes"); }), Button::ButtonIndex::Positive},
        {"Later", Runtime::Delegate<void()>([&] { pressed.emplace_back("later"); }), Button::ButtonIndex::Neutral},
        {"Skipped", {}, static_cast<Button::ButtonIndex>(3)},
    };
    QxActivity::ShowPopup("Update", "A new version is out.", true, buttons, false);
    // The press runs on the plug-in's thread and writes to a local vector that has no lock, so the
    // test must wait before it reads.
    ASSERT_TRUE(activity->WaitIdle());

    const auto dialogs = activity->Dialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].title, "Update");
    EXPECT_TRUE(dialogs[0].isCancelable);
    EXPECT_EQ(dialogs[0].labels, (JavaStringArray{std::string("Yes"), std::nullopt, std::string("Later")}));
    EXPECT_NE(dialogs[0].buttons[0], nullptr);
    EXPECT_EQ(dialogs[0].buttons[1], nullptr);
    EXPECT_NE(dialogs[0].buttons[2], nullptr);
    // The desktop answers with the first button, on the plug-in's thread.
    EXPECT_EQ(pressed, std::vector<std::string>{"yes"});
    EXPECT_EQ(Infos().at(0), "ShowPopup Update: A new version is out.");

    // The script picks another button, or none.
    activity->SetDialogAnswer([](const QxActivityPlugin::Dialog&) { return std::optional<int>(2); });
    QxActivity::ShowPopup("Update", "Again", false, buttons, true);
    activity->SetDialogAnswer([](const QxActivityPlugin::Dialog&) { return std::optional<int>(); });
    QxActivity::ShowPopup("Update", "Once more", false, buttons, true);
    ASSERT_TRUE(activity->WaitIdle());
    // Answer 2 means slot 2, so it presses "Later". The empty answer presses nothing, which leaves
    // one new entry from two popups.
    EXPECT_EQ(pressed, (std::vector<std::string>{"yes", "later"}));
}

TEST_F(QxActivityTest, NoButtonsSendNullSlots) {
    QxActivity::ShowPopup("Note", "Nothing to press", false, {}, false);
    const auto calls = activity->CallsOf(QxActivity::METHOD_SHOW_POPUP);
    ASSERT_EQ(calls.size(), 1U);
    ASSERT_EQ(calls[0].arguments.size(), 8U);
    // Three null labels: the array keeps its full length when there are no buttons. Arguments 4 to
    // 6, checked below, are the button proxies that belong to these labels.
    EXPECT_EQ(std::get<JavaStringArray>(calls[0].arguments[3]), JavaStringArray(3));
    for (std::size_t slot = 4; slot < 7; ++slot) {
        EXPECT_TRUE(Platform::Java::IsJavaNull(calls[0].arguments[slot])) << slot;
    }
}

TEST_F(QxActivityTest, ToastDebugAndUpdateReachThePlugin) {
    QxActivity::ShowToast("Saved");
    QxActivity::SetDebugEnable(true);
    EXPECT_FALSE(QxActivity::IsNeedUpdate());
    activity->SetNeedToUpdate(true);
    // The answer changes with the plug-in's state, so the bridge must ask again and not keep the
    // earlier false.
    EXPECT_TRUE(QxActivity::IsNeedUpdate());
    EXPECT_EQ(activity->Toasts(), std::vector<std::optional<std::string>>{std::string("Saved")});
    EXPECT_TRUE(activity->DebugEnabled());
    // A failing native call reaches the caller.
    activity->Fail(QxActivity::METHOD_SHOW_TOAST, "gone");
    EXPECT_THROW(QxActivity::ShowToast("x"), Platform::Java::JavaException);
}

} // namespace
