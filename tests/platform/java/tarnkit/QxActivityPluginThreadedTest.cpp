/*
 * Checks the dialogs, visibility reports, toasts and update flag of the activity class. The tests
 * work from two ends: static calls by name go in through the class handle, while the typed object
 * from ClassOf sets the scripted behaviour and gives back what was recorded. Proxies are called on
 * the class's thread, so WaitIdle has to come between the calls and the checks on the proxies.
 * Toast and dialog texts are read from a captured log.
 */
#include "platform/java/tarnkit/QxActivityPlugin.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaVm.h"
#include "tests/platform/java/RecordingProxy.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaStringArray;
using Platform::Java::JavaValue;
using Platform::Java::JavaVm;
using Platform::Java::Tarnkit::QxActivityPlugin;
using PlatformTests::RecordingProxy;
using Lines = std::vector<std::string>;

class QxActivityPluginThreadedTest : public ::testing::Test {
protected:
    // The tests compare exact counts of dialogs, toasts and registrations, so each must start from
    // a class that has recorded nothing.
    void SetUp() override { vm.ResetForTests(); }
    void TearDown() override { vm.ResetForTests(); }

    // Shows a dialog with the given labels and, where `withButton` says so, a proxy behind each button.
    std::array<std::shared_ptr<RecordingProxy>, 3> ShowPopup(const JavaStringArray& labels,
                                                             const std::array<bool, 3>& withButton) {
        // Slots start as null pointers, and one without a button stays null, which the caller uses
        // to skip it.
        std::array<std::shared_ptr<RecordingProxy>, 3> buttons;
        // Arguments go by position: title, message, cancelable flag, labels, the three proxies in
        // button order and a last flag, eight in all.
        std::vector<JavaValue> arguments{std::string("Update"), std::string("A new version waits"), true, labels};
        for (std::size_t i = 0; i < 3; ++i) {
            if (withButton.at(i)) {
                buttons.at(i) = std::make_shared<RecordingProxy>();
            }
            // A missing button is passed as an empty proxy reference instead of being left out,
            // which would shift the arguments after it.
            arguments.emplace_back(JavaProxyRef(buttons.at(i)));
        }
        arguments.emplace_back(false);
        vm.CallStaticVoid(handle, "QxActivityShowPopup", arguments);
        return buttons;
    }

    // The sink must be declared before the scope that takes it, and capturing starts before the
    // class is looked up.
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink capture{log};
    JavaVm& vm = JavaVm::Current();
    const Platform::Java::JavaClassHandle handle = vm.FindClass(QxActivityPlugin::JavaName);
    const std::shared_ptr<QxActivityPlugin> activity = vm.ClassOf<QxActivityPlugin>();
};

// A dialog is answered on the class's thread by the button the answer hook picks: by default the first one the
// dialog has (positive, negative, neutral), even one with a label and no proxy, which presses nothing; an answer
// out of the three buttons, or none, leaves the dialog open.
TEST_F(QxActivityPluginThreadedTest, ADialogIsAnsweredByThePickedButton) {
    // An empty optional is a null label, which the log line shows as "null".
    const std::optional<std::string> none;
    struct Case {
        const char* what;
        JavaStringArray labels;
        std::array<bool, 3> withButton;
        QxActivityPlugin::DialogAnswer answer;
        // Index of the proxy that must be called, empty when none may be.
        std::optional<std::size_t> pressed;
    };
    // A null hook leaves the default pick: with labels {none, "Later", none} the first button
    // present is number 1. In the case without proxies button 2 has a label, but there is nothing
    // to call. The last case answers 3, one past the last index.
    const std::vector<Case> cases = {
        {"positive first", {"Yes", "No", none}, {true, true, false}, nullptr, 0},
        {"no positive button", {none, "Later", none}, {false, true, true}, nullptr, 1},
        {"a label without a proxy", {none, none, "Ok"}, {false, false, false}, nullptr, std::nullopt},
        {"nothing to press", {none, none, none}, {false, false, false}, nullptr, std::nullopt},
        {"the hook picks", {"Yes", "No", "Maybe"}, {true, true, true}, [](const auto&) { return 2; }, 2},
        {"the hook leaves it open",
         {"Yes", "No", none},
         {true, true, false},
         [](const auto&) { return std::nullopt; },
         std::nullopt},
        {"the hook picks no button",
         {"Yes", "No", none},
         {true, true, false},
         [](const auto&) { return 3; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Set in every round, the null hook included, so that no case inherits the hook of the one
        // before.
        activity->SetDialogAnswer(c.answer);
        const auto buttons = ShowPopup(c.labels, c.withButton);
        // The dialog has to be answered before the next round changes the hook.
        ASSERT_TRUE(activity->WaitIdle());
        for (std::size_t i = 0; i < 3; ++i) {
            if (buttons.at(i) != nullptr) {
                // An empty optional equals no index, so all proxies must then be untouched. When
                // the hook picks 2, buttons 0 and 1 expect an empty list and button 2 a single
                // call.
                EXPECT_EQ(buttons.at(i)->Calls(), c.pressed == i ? Lines{"OnCallback"} : Lines{})
                    << c.what << ", button " << i;
            }
        }
    }
    // Dialogs left open are recorded as well as the answered ones.
    ASSERT_EQ(activity->Dialogs().size(), cases.size());
    EXPECT_EQ(activity->Dialogs()[0].title, "Update");
    EXPECT_TRUE(activity->Dialogs()[0].isCancelable);
    const Lines lines = log->Messages(Engine::LogType::Log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Dialog \"Update\": A new version waits [Yes | No | null]");
}

// Visibility goes to the latest registered proxy, on the class's thread, and nowhere before one is registered;
// toasts are written to the log (a null text as "null").
TEST_F(QxActivityPluginThreadedTest, VisibilityGoesToTheLatestProxyAndToastsToTheLog) {
    // This report is dropped, not kept for later: the first proxy ends with a single "false",
    // which comes from the report made after its registration.
    activity->ReportVisibility(false);
    auto first = std::make_shared<RecordingProxy>();
    auto second = std::make_shared<RecordingProxy>();
    vm.CallStaticVoid(handle, "QxActivitySetCallbackChangeVisibleState", {JavaProxyRef(first)});
    activity->ReportVisibility(false);
    // There is no wait before the proxy is replaced, yet the first one must still get its "false":
    // a report belongs to the proxy registered when it was made.
    vm.CallStaticVoid(handle, "QxActivitySetCallbackChangeVisibleState", {JavaProxyRef(second)});
    activity->ReportVisibility(true);
    ASSERT_TRUE(activity->WaitIdle());
    EXPECT_EQ(first->Calls(), Lines{"OnCallback false"});
    EXPECT_EQ(second->Calls(), Lines{"OnCallback true"});
    EXPECT_EQ(activity->VisibilityRegistrations(), 2);

    vm.CallStaticVoid(handle, "QxActivityShowToast", {std::string("Saved")});
    vm.CallStaticVoid(handle, "QxActivityShowToast", {JavaValue()});
    // Toasts need no wait, as their text must be in the log when the call returns. The exact list
    // also shows that visibility reports write nothing at this level.
    EXPECT_EQ(log->Messages(Engine::LogType::Log), (Lines{"Toast: Saved", "Toast: null"}));
    EXPECT_EQ(activity->Toasts().size(), 2U);

    EXPECT_FALSE(vm.CallStaticBoolean(handle, "QxActivityIsNeedToUpdate", {}));
    activity->SetNeedToUpdate(true);
    EXPECT_TRUE(vm.CallStaticBoolean(handle, "QxActivityIsNeedToUpdate", {}));
    // Reset returns the update flag to false along with the rest of the scripted state.
    activity->Reset();
    EXPECT_FALSE(vm.CallStaticBoolean(handle, "QxActivityIsNeedToUpdate", {}));
}

} // namespace
