/*
 * Drives the static pop-up manager through its life: requests before Initialize throw, the first
 * Initialize fixes which localization manager translates texts, and callbacks are exchanged for id
 * strings that are answered later. The manager's state outlives a single call, so the tests count
 * on starting uninitialized and use ResetForTests to change the localization manager midway. The
 * last test reaches the same state from the other end, by queueing the framework's pop-up service,
 * which initializes the manager on its own.
 */
#include "bridge/QxSystemPopupManager.h"

#include "BridgeFixture.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/SystemPopupService.h"
#include "runtime/Errors.h"
#include "runtime/Guid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PopupTest {
// The brackets make a pass through the manager visible: "Hello" comes back as "[Hello]", while a
// text that bypassed it stays "Hello".
class Upper final : public ILocalizationManager {
public:
    BRINDLE_OBJECT(Upper)
    std::string LocalizedStringOrSource(const std::string& source) override { return "[" + source + "]"; }
};
BRINDLE_TYPE(Upper, "PopupTest", "Upper", Bases<ILocalizationManager>);
} // namespace PopupTest

namespace {

using Bridge::Testing::BridgeTest;
using Modules::General::Services;
using Modules::General::SystemPopupService;
using Modules::General::InitializationQueue::InitializationQueue;

class QxSystemPopupManagerTest : public BridgeTest {};

TEST_F(QxSystemPopupManagerTest, RequestsBeforeInitializeFail) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // four closures have four different types and no common initializer list type can be deduced.
    const auto requests = {
        +[] { QxSystemPopupManager::ShowPopupWithoutButtons("t", "m"); },
        +[] { QxSystemPopupManager::HidePopupWithoutButtons(); },
        +[] { QxSystemPopupManager::ShowPopUp("t", "m", "b", {}); },
        +[] { QxSystemPopupManager::ShowPopUpWithTwoButtons("t", "m", "a", "b", {}, {}, false); },
    };
    for (const auto request : requests) {
        try {
            request();
            FAIL() << "before Initialize";
        } catch (const Runtime::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "QxSystemPopupManager: You need to Initialize() it first!");
        }
    }
    // A null localization manager still counts as initialized, so the same four requests now pass.
    QxSystemPopupManager::Initialize(nullptr);
    for (const auto request : requests) {
        EXPECT_NO_THROW(request());
    }
}

TEST_F(QxSystemPopupManagerTest, TheFirstInitializeKeepsItsManager) {
    QxSystemPopupManager::Initialize(nullptr);
    // The second Initialize is ignored without an error. Had it replaced the first, the next line
    // would read "[Hello]".
    QxSystemPopupManager::Initialize(std::make_shared<PopupTest::Upper>());
    EXPECT_EQ(QxSystemPopupManager::CheckText("Hello"), "Hello");
    EXPECT_EQ(QxSystemPopupManager::CheckText(""), "");

    QxSystemPopupManager::ResetForTests();
    QxSystemPopupManager::Initialize(std::make_shared<PopupTest::Upper>());
    EXPECT_EQ(QxSystemPopupManager::CheckText("Hello"), "[Hello]");
    // An empty text never reaches the manager.
    EXPECT_EQ(QxSystemPopupManager::CheckText(""), "");
}

TEST_F(QxSystemPopupManagerTest, EachCallbackIdFiresOnce) {
    int runs = 0;
    const Runtime::Delegate<void()> action([&runs] { ++runs; });
    const std::string first = QxSystemPopupManager::CheckCallback(action);
    // The same delegate registered again gets its own id, so each registration can be answered
    // separately.
    const std::string second = QxSystemPopupManager::CheckCallback(action);
    EXPECT_NE(first, second);
    Runtime::Guid parsed;
    EXPECT_TRUE(Runtime::Guid::TryParse(first, parsed)) << first;
    // The id survives parsing and printing unchanged, so it is already in the form Guid::ToString
    // gives.
    EXPECT_EQ(parsed.ToString(), first);
    EXPECT_EQ(QxSystemPopupManager::CheckCallback({}), "");

    QxSystemPopupManager::PopUpManagerCallback(first);
    // A used id, the empty id and an unknown id are ignored quietly, so four calls leave the count
    // at 1.
    QxSystemPopupManager::PopUpManagerCallback(first);
    QxSystemPopupManager::PopUpManagerCallback("");
    QxSystemPopupManager::PopUpManagerCallback("unknown");
    EXPECT_EQ(runs, 1);
    QxSystemPopupManager::PopUpManagerCallback(second);
    EXPECT_EQ(runs, 2);
}

// The framework's pop-up service finds the bridge's native manager and makes it ready when it registers.
TEST_F(QxSystemPopupManagerTest, TheQueuedServiceInitializesTheManager) {
    Services::ResetForTests();
    InitializationQueue::ResetForTests();
    bool completed = false;
    InitializationQueue::Instance()
        .AddService<SystemPopupService>()
        .SetOnComplete(InitializationQueue::CompleteCallback([&completed] { completed = true; }))
        .Apply();
    // No frame is run here: the queue has finished by the time Apply returns.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(QxSystemPopupManager::initialized());
    ASSERT_NE(Services::SystemPopupService(), nullptr);
    EXPECT_NO_THROW(Services::SystemPopupService()->ShowPopupWithoutButtons("Wait", "Loading"));
    InitializationQueue::ResetForTests();
    Services::ResetForTests();
}

} // namespace
