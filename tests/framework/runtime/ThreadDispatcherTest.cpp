/*
 * Checks which thread counts as the main one and how a call made on another thread is wrapped in a
 * Java VM attach and detach. The fixture installs a recording VM for each test, and the test
 * callables write "call" into the same log, so one ordered list shows what ran between attach and
 * detach. The dispatcher is left unmade by the fixture's own code, so tests make it with
 * Initialize or the load hooks when they need it. Worker threads are joined before their results
 * are read.
 */
#include "framework/runtime/ThreadDispatcher.h"

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneManager.h"
#include "framework/runtime/CodeStrippingResolver.h"
#include "framework/runtime/Scheduler.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Framework::Testing::FrameworkTest;
using Modules::General::ThreadDispatcher;
using Lines = std::vector<std::string>;

// A Java VM that writes down what it is asked, next to the calls made while attached.
class RecordingJavaVm final : public Modules::General::IJavaVm {
public:
    void AttachCurrentThread() override { Note("attach"); }
    void DetachCurrentThread() override { Note("detach"); }
    void Note(const std::string& line) {
        // The attach and detach lines come from a worker while the test thread reads the log in
        // Take, so both go through the mutex.
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    Lines Take() {
        const std::lock_guard lock(mutex_);
        // Swapping with an empty list clears the log under the lock, so each Take returns only
        // what was noted since the last one. The case loop below depends on that.
        Lines taken;
        taken.swap(lines_);
        return taken;
    }

private:
    std::mutex mutex_;
    Lines lines_;
};

class ThreadDispatcherTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ThreadDispatcher::SetJavaVm(vm);
    }
    void TearDown() override {
        // The VM is set through a static call and would otherwise stay in place for the next test.
        ThreadDispatcher::SetJavaVm(nullptr);
        FrameworkTest::TearDown();
    }

    std::shared_ptr<RecordingJavaVm> vm = std::make_shared<RecordingJavaVm>();
};

TEST_F(ThreadDispatcherTest, InitializeMakesThePersistentDispatcherAndTheScheduler) {
    ThreadDispatcher::Initialize();
    ThreadDispatcher* dispatcher = ThreadDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->gameObject()->name(), "ThreadDispatcher");
    EXPECT_EQ(&dispatcher->gameObject()->scene(), &Engine::SceneManager::GetPersistentScene());
    EXPECT_EQ(dispatcher->mainThread(), std::this_thread::get_id());
    ASSERT_NE(Scheduler::InstanceIfExist(), nullptr);

    // A second Initialize must keep the first dispatcher: the pointer stays the same and a search
    // by type still finds one.
    ThreadDispatcher::Initialize();
    EXPECT_EQ(ThreadDispatcher::instance(), dispatcher);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<ThreadDispatcher>().size(), 1U);
}

TEST_F(ThreadDispatcherTest, TheSharedLoadHooksMakeTheDispatcherBeforeTheFirstScene) {
    Engine::LoadHooks::Shared().RunOnce();
    EXPECT_NE(ThreadDispatcher::instance(), nullptr);
    EXPECT_NE(Scheduler::InstanceIfExist(), nullptr);
    // The stripping resolver's hook is there too and does nothing.
    Modules::General::CodeStrippingResolver::Initialize();
}

TEST_F(ThreadDispatcherTest, OnTheMainThreadTheCallRunsWithoutAttaching) {
    ThreadDispatcher::Initialize();
    const int result = ThreadDispatcher::CheckThreadAttach([&] {
        vm->Note("call");
        return 7;
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(vm->Take(), Lines{"call"});
}

using ThreadDispatcherThreadedTest = ThreadDispatcherTest;

TEST_F(ThreadDispatcherThreadedTest, EveryThreadIsTheMainOneUntilTheDispatcherExists) {
    bool workerIsMain = false;
    std::thread([&] { workerIsMain = ThreadDispatcher::IsMainThread(std::this_thread::get_id()); }).join();
    EXPECT_TRUE(workerIsMain);

    ThreadDispatcher::Initialize();
    std::thread([&] { workerIsMain = ThreadDispatcher::IsMainThread(std::this_thread::get_id()); }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(ThreadDispatcher::IsMainThread(std::this_thread::get_id()));

    // Once the dispatcher is gone (the engine stopped), nothing is recorded any more.
    loop.reset();
    std::thread([&] { workerIsMain = ThreadDispatcher::IsMainThread(std::this_thread::get_id()); }).join();
    EXPECT_TRUE(workerIsMain);
}

// A failing call must still be detached, and its exception must come out of CheckThreadAttach on
// the same worker with its message intact.
TEST_F(ThreadDispatcherThreadedTest, AWorkerIsAttachedForTheCallAndDetachedAfterIt) {
    struct Case {
        std::string name;
        bool withVm;
        bool fails;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"call", true, false, {"attach", "call", "detach"}},
        {"failing call", true, true, {"attach", "call", "detach"}},
        {"no VM", false, false, {"call"}},
    };
    ThreadDispatcher::Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadDispatcher::SetJavaVm(c.withVm ? vm : nullptr);
        int result = 0;
        bool failed = false;
        std::thread([&] {
            // The exception has to be caught inside the worker, because one that leaves a thread's
            // function ends the process.
            try {
                result = ThreadDispatcher::CheckThreadAttach([&] {
                    // The callable notes through the fixture's vm, not the installed one, so the
                    // case without a VM still logs its "call".
                    vm->Note("call");
                    if (c.fails) {
                        throw Runtime::InvalidOperationError("java failed");
                    }
                    return 3;
                });
            } catch (const Runtime::InvalidOperationError& error) {
                failed = std::string(error.what()) == "java failed";
            }
        }).join();
        EXPECT_EQ(vm->Take(), c.lines);
        EXPECT_EQ(failed, c.fails);
        // When the callable throws, the assignment never happens and result keeps its initial 0.
        EXPECT_EQ(result, c.fails ? 0 : 3);
    }
}

} // namespace
