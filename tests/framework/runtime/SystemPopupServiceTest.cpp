/*
 * Checks that the pop-up service registers itself through the initialization queue and hands each
 * operation on to the installed native manager. RecordingNative takes the native side's place and
 * notes every call; NextService is queued beside the service and notes whether the pop-up contract
 * could be found when its own turn came. The locator, the queue and the installed manager are
 * static state, so the fixture resets or restores them around each test, and the native fake has
 * to be installed before the service is used.
 */
#include "framework/runtime/SystemPopupService.h"

#include "FrameworkFixture.h"
#include "framework/runtime/ISystemPopupNativeManager.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SystemPopupServiceTest {

// Writes down what the service forwards, and runs the callbacks it is given.
class RecordingNative final : public Modules::General::ISystemPopupNativeManager {
public:
    void Initialize() override { lines.emplace_back("Initialize"); }
    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override {
        lines.push_back("Show(" + title + "," + message + ")");
    }
    void HidePopupWithoutButtons() override { lines.emplace_back("Hide"); }
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   const ButtonCallback& callback) override {
        lines.push_back("ShowPopUp(" + title + "," + message + "," + buttonTitle + ")");
        // The button counts as pressed at once, so the callback has already run when ShowPopUp
        // returns.
        callback();
    }
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message, const std::string& first,
                                 const std::string& second, const ButtonCallback& firstCallback,
                                 const ButtonCallback& secondCallback, bool isVerticalLayout) override {
        lines.push_back("ShowPopUpWithTwoButtons(" + title + "," + message + "," + first + "," + second + "," +
                        (isVerticalLayout ? "vertical" : "horizontal") + ")");
        // The second callback runs before the first on purpose: the order of the presses then
        // shows whether the service passed the two on in their places.
        secondCallback();
        firstCallback();
    }
    std::vector<std::string> lines;
};

// The service queued after the pop-up service: it notes whether the pop-up contract was there when it registered.
class NextService final : public Modules::General::InitializationQueue::IRegisterable {
public:
    BRINDLE_OBJECT(NextService)
    static inline std::vector<std::string>* journal = nullptr;
    // Higher than the pop-up service's -300, so this one registers later although the test adds it
    // first.
    int Order() const override { return 1; }
    int ServiceId() const override { return 1; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> /*container*/,
                  CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) override {
        // Asks the locator at the very moment of registration, which is what makes the order of
        // the two services visible.
        journal->push_back(Modules::General::Services::SystemPopupService() != nullptr ? "next:popups there"
                                                                                       : "next:no popups");
        // Completes within the call, so the queue has nothing to wait for and can finish inside
        // Apply.
        onCompleteCallback();
    }
};
BRINDLE_TYPE(NextService, "SystemPopupServiceTest", "NextService",
             Bases<Modules::General::InitializationQueue::IRegisterable>);

} // namespace SystemPopupServiceTest

namespace {

using Modules::General::ISystemPopupNativeManager;
using Modules::General::Services;
using Modules::General::SystemPopupService;
using Modules::General::InitializationQueue::InitializationQueue;
using SystemPopupServiceTest::NextService;
using SystemPopupServiceTest::RecordingNative;

class SystemPopupServiceTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Services::ResetForTests();
        InitializationQueue::ResetForTests();
        // Install gives back the manager that was there, which is kept so that TearDown can put it
        // back.
        previous = ISystemPopupNativeManager::Install(native);
        NextService::journal = &journal;
    }
    void TearDown() override {
        // Cleared first, since the journal it points to belongs to this fixture and ends with it.
        NextService::journal = nullptr;
        ISystemPopupNativeManager::Install(previous);
        InitializationQueue::ResetForTests();
        Services::ResetForTests();
        FrameworkTest::TearDown();
    }

    std::shared_ptr<RecordingNative> native = std::make_shared<RecordingNative>();
    std::shared_ptr<ISystemPopupNativeManager> previous;
    std::vector<std::string> journal;
};

TEST_F(SystemPopupServiceTest, ItRegistersFirstAndCompletesWithinTheQueuesCall) {
    InitializationQueue& queue = InitializationQueue::Instance();
    // NextService is added first so that the order of adding and the order of registering differ.
    // If Order were ignored, the journal would start with "next:no popups".
    queue.AddService<NextService>().AddService<SystemPopupService>().SetOnComplete(
        InitializationQueue::CompleteCallback([this] { journal.emplace_back("complete"); }));
    queue.Apply();
    // Order -300 put it before the service added first, and both registered inside Apply.
    EXPECT_EQ(journal, (std::vector<std::string>{"next:popups there", "complete"}));
    // Registration starts the native manager exactly once and shows nothing on its own.
    EXPECT_EQ(native->lines, std::vector<std::string>{"Initialize"});

    // The locator answers with the contract's type; the cast gets back to the class that has Order
    // and ServiceId.
    const auto service = std::dynamic_pointer_cast<SystemPopupService>(Services::SystemPopupService());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Order(), -300);
    EXPECT_EQ(service->ServiceId(), 300);
}

TEST_F(SystemPopupServiceTest, ItsOperationsForwardTheirArgumentsInOrder) {
    // Used without being registered or queued: forwarding needs the installed native manager,
    // nothing more.
    SystemPopupService service;
    std::vector<std::string> pressed;
    service.ShowPopupWithoutButtons("Wait", "Loading");
    service.HidePopupWithoutButtons();
    service.ShowPopUp("Note", "Saved", "OK", Runtime::Delegate<void()>([&] { pressed.emplace_back("ok"); }));
    service.ShowPopUpWithTwoButtons("Ask", "Sure?", "Yes", "No",
                                    Runtime::Delegate<void()>([&] { pressed.emplace_back("yes"); }),
                                    Runtime::Delegate<void()>([&] { pressed.emplace_back("no"); }), true);
    EXPECT_EQ(native->lines, (std::vector<std::string>{"Show(Wait,Loading)", "Hide", "ShowPopUp(Note,Saved,OK)",
                                                       "ShowPopUpWithTwoButtons(Ask,Sure?,Yes,No,vertical)"}));
    // "ok" comes from the one-button pop-up. The fake then presses the second button before the
    // first, so "no" before "yes" means that neither callback was swapped.
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "no", "yes"}));
}

TEST_F(SystemPopupServiceTest, WithoutANativeManagerTheRegistrationFails) {
    // Replaces the fake for this test. TearDown installs `previous` in any case, so nothing has to
    // be put back here.
    ISystemPopupNativeManager::Install(nullptr);
    auto service = std::make_shared<SystemPopupService>();
    bool completed = false;
    try {
        // The error callback is left empty because the failure is expected as an exception and not
        // through a callback.
        service->Register(Services::Container(),
                          SystemPopupService::CompleteCallback([&completed] { completed = true; }), {});
        // Reached if Register returns normally, which would mean that the missing manager went
        // unnoticed.
        FAIL() << "no native manager";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No native system pop-up manager is installed.");
    }
    // A failed registration must leave no trace: completion is not reported, and the contract is
    // not to be found in the locator.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Services::SystemPopupService(), nullptr);
}

} // namespace
