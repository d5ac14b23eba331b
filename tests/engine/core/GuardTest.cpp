/*
 * Checks what becomes of errors thrown inside game code: with rethrow off they are logged and the
 * frame goes on, with rethrow on they reach the caller, yet the loop stays usable and a
 * destruction runs to its end. The tests plant throwing actions in Recorders or hooks, then
 * compare the journal, which shows the calls that ran, with the captured log entries, which show
 * what was reported. The last test does without the fixture and checks the log sinks themselves.
 */
#include "EngineFixture.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/FileLogSink.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "runtime/Errors.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine::Testing {
namespace {

class GuardTest : public EngineTest {
protected:
    // Must be declared before sink, which is initialised from it.
    std::shared_ptr<CaptureLogSink> capture = std::make_shared<CaptureLogSink>();
    ScopedLogSink sink{capture};
};

TEST_F(GuardTest, ErrorsInGameCodeAreLoggedWithKindTextAndNameAndTheFrameGoesOn) {
    // The fixture switches rethrow on for each test, so the logging path has to be asked for.
    Guard::SetRethrow(false);
    GameObject* thrower = Make("Thrower");
    thrower->AddComponent<Recorder>()->actions["Update"] = [](Recorder&) {
        throw Runtime::InvalidOperationError("Sequence contains no elements");
    };
    // Comes after Thrower in the call order, so its Update line shows that the pass went on past
    // the error.
    Make("Next")->AddComponent<Recorder>();
    bool flushed = false;
    // Not one of the Runtime errors, so it takes the path for plain standard exceptions, whose
    // kind is logged as "std::exception".
    loop->AddHook(FramePhase::Render, "broken render", [] { throw std::runtime_error("no device"); });
    loop->AddHook(FramePhase::SettingsFlush, "flush", [&] { flushed = true; });
    journal.Take();

    Frame();
    // A Recorder writes its line before it runs the action, so Thrower.Update is listed although
    // it threw, and Thrower still gets its LateUpdate.
    EXPECT_EQ(journal.Take(), (Lines{"Thrower.Start", "Next.Start", "Thrower.Update", "Next.Update",
                                     "Thrower.LateUpdate", "Next.LateUpdate"}));
    EXPECT_TRUE(flushed);
    const std::vector<LogEntry> entries = capture->Entries();
    // An ASSERT, since the lines below index into the entries.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].message, "InvalidOperationError: Sequence contains no elements");
    EXPECT_EQ(entries[0].contextName, "Thrower");
    // The name in the entry is the object's, but the id is that of the component that threw. A
    // hook has no object, so its own name serves as the context.
    EXPECT_EQ(entries[0].contextId, thrower->GetComponent<Recorder>()->GetInstanceID());
    EXPECT_EQ(entries[1].message, "std::exception: no device");
    EXPECT_EQ(entries[1].contextName, "broken render");
}

TEST_F(GuardTest, ErrorsInAwakeAndOnEnableLeaveTheComponentInPlace) {
    Guard::SetRethrow(false);
    // Made inactive so that the actions are in place before Awake runs.
    GameObject* object = Make("A", nullptr, false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->actions["Awake"] = [](Recorder&) { throw Runtime::ArgumentNullError("service"); };
    recorder->actions["OnEnable"] = [](Recorder&) { throw Runtime::ArgumentOutOfRangeError("index"); };
    object->SetActive(true);
    EXPECT_TRUE(recorder->isActiveAndEnabled());
    // The failed Awake did not keep OnEnable from running. The constructor arguments "service" and
    // "index" are not part of the logged text.
    EXPECT_EQ(capture->Messages(LogType::Exception),
              (Lines{"ArgumentNullError: Value cannot be null.",
                     "ArgumentOutOfRangeError: Specified argument was out of the range of valid values."}));
    Frame();
    EXPECT_EQ(journal.Take().back(), "A.LateUpdate");
}

TEST_F(GuardTest, RethrowSwitchLetsTheErrorOutAndTheLoopStaysUsable) {
    Make("Thrower")->AddComponent<Recorder>()->actions["Update"] = [](Recorder& self) {
        // Removed first, so the second frame runs cleanly; Recorder calls a copy of the action, so
        // erasing it here is allowed.
        self.actions.erase("Update");
        throw Runtime::NotSupportedError("nope");
    };
    EXPECT_THROW(Frame(), Runtime::NotSupportedError);
    // Both flags must be cleared on the way out of the throwing frame as well, or the next
    // RunFrame would start from a stale state.
    EXPECT_FALSE(loop->inFrame());
    EXPECT_FALSE(Time::inFixedTimeStep());
    journal.Take();
    Frame();
    // Start is not repeated, although the first frame broke off in Update.
    EXPECT_EQ(journal.Take(), (Lines{"Thrower.Update", "Thrower.LateUpdate"}));
}

TEST_F(GuardTest, ADestructionCompletesEvenWhenItsCallsThrowInRethrowMode) {
    GameObject* root = Make("R");
    root->AddComponent<Recorder>()->actions["OnDisable"] = [](Recorder&) {
        throw Runtime::InvalidOperationError("first");
    };
    Make("C", root)->AddComponent<Recorder>()->actions["OnDestroy"] = [](Recorder&) {
        throw Runtime::InvalidOperationError("second");
    };
    const Ref<GameObject> handle = root;
    journal.Take();
    try {
        Object::DestroyImmediate(root);
        // Reached only if nothing was thrown.
        FAIL() << "the first error comes out";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    // OnDisable runs down the tree from the root, OnDestroy comes back up from the child; neither
    // error cuts the sequence short.
    EXPECT_EQ(journal.Take(), (Lines{"R.OnDisable", "C.OnDisable", "C.OnDestroy", "R.OnDestroy"}));
    EXPECT_FALSE(handle);
    // Only the first error comes out, but both are logged.
    EXPECT_EQ(capture->Messages(LogType::Exception).size(), 2U);

    // The loop's end only logs: a throwing OnDestroy cannot escape a destructor.
    Make("Last")->AddComponent<Recorder>()->actions["OnDestroy"] = [](Recorder&) {
        throw Runtime::InvalidOperationError("at the end");
    };
    // Rethrow is still on here. TearDown resets the loop again, which does nothing on an empty
    // pointer.
    loop.reset();
    EXPECT_EQ(capture->Messages(LogType::Exception).back(), "InvalidOperationError: at the end");
}

TEST(DebugTest, SinksReceiveEveryLineWithItsLevelAndContext) {
    const auto capture = std::make_shared<CaptureLogSink>();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "brindle-debug-test.log";
    // Clears what an earlier run may have left, so the text compared below is from this run alone.
    std::filesystem::remove(file);
    {
        const ScopedLogSink captureScope(capture);
        const ScopedLogSink fileScope(std::make_shared<FileLogSink>(file));
        Debug::Log("hello");
        Debug::LogWarning("careful");
        Debug::LogError("[InitializationQueue] error: ");
        Debug::LogException(Runtime::KeyNotFoundError("key"));
    }
    // Both scopes have ended, so this line must reach neither sink; that is why four entries are
    // expected from five calls.
    Debug::Log("after the scopes");
    const std::vector<LogEntry> entries = capture->Entries();
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].message, "KeyNotFoundError: key");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Log] hello\n[Warning] careful\n[Error] [InitializationQueue] error: \n"
                          "[Exception] KeyNotFoundError: key\n");
    std::filesystem::remove(file);
    // The directory does not exist, so the error comes from the constructor, before any line is
    // written.
    EXPECT_THROW(FileLogSink(std::filesystem::path("/nonexistent-dir/x/y.log")), Runtime::IoError);

    // The flag is global: the test flips whatever it finds and puts it back for the tests that
    // follow.
    const bool before = Debug::isDebugBuild();
    Debug::SetIsDebugBuild(!before);
    EXPECT_EQ(Debug::isDebugBuild(), !before);
    Debug::SetIsDebugBuild(before);
}

} // namespace
} // namespace Engine::Testing
