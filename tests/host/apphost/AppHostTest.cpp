// The application host: the builder and its plug-in hub, the run (layers, phases, failures), the lifecycle
// dispatcher's order through the host, the host's launch, pause, resume and quit through its scene component.

#include "host/apphost/AppHost.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "host/apphost/AppHostBuilderExtension.h"
#include "host/apphost/CommonAppHostAndroid.h"
#include "host/apphost/CommonAppHostBuilder.h"
#include "host/apphost/CommonAppHostComponent.h"
#include "host/lifecycle/AppLifecycleDispatcherExtensions.h"
#include "platform/java/JavaVm.h"
#include "platform/java/zellum/AppHostJavaClass.h"
#include "runtime/Errors.h"
#include "runtime/TaskCompletionSource.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/host/lifecycle/RecordingHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HostTests {

using namespace Modules::Zellum;
// A plug-in that records its phases; a phase may wait on a completion source or fail.
class RecordingPlugin : public IAppHostPlugin {
public:
    // The plug-in keeps a reference to the given lines, not a copy, so that list must outlive it.
    // In these tests the fixture owns the list, and all plug-ins and handlers of a test write to
    // the same one, which gives a single order across them.
    RecordingPlugin(std::string name, AppHostLayer layer, Lines& lines)
        : name_(std::move(name)), layer_(layer), lines_(lines) {}

    AppHostLayer Layer() const override { return layer_; }
    // Setup records directly instead of going through Phase, so neither failIn nor waitInConfigure
    // affects it.
    void Setup(IAppHostBuilder& /*builder*/) override { lines_.push_back(name_ + ".Setup"); }
    Runtime::Task<void> ConfigureAsync(std::shared_ptr<IAppHost> /*host*/) override { return Phase("Configure"); }
    Runtime::Task<void> RunAsync(std::shared_ptr<IAppHost> /*host*/) override { return Phase("Run"); }

    // The phase whose call throws, "Configure" or "Run". Set it before the host runs.
    std::string failIn;
    // When engaged, Configure returns this source's task and the run stays pending until the test
    // sets its result. The test must keep its own pointer to the plug-in to reach it.
    std::optional<Runtime::TaskCompletionSource<void>> waitInConfigure;

private:
    // The line is recorded before the failure check, so a failing phase still shows in the log.
    // The error is thrown from the call itself, not carried by a returned task, so the host has to
    // cope with a plug-in that throws synchronously. A plug-in set to both fail and wait in
    // Configure fails.
    Runtime::Task<void> Phase(const std::string& phase) {
        lines_.push_back(name_ + "." + phase);
        if (phase == failIn) {
            throw Runtime::InvalidOperationError(name_ + " failed in " + phase);
        }
        if (phase == "Configure" && waitInConfigure) {
            return waitInConfigure->Task();
        }
        return Runtime::Task<void>::CompletedTask();
    }
    std::string name_;
    AppHostLayer layer_;
    Lines& lines_;
};

// The hub accepts one plug-in per exact type, so a test with several plug-ins needs a distinct
// class for each. The macro makes one with the inherited constructor and registers it under
// "HostTests" and its own name, which is the text the duplicate error shows, as in
// 'HostTests.PluginA'.
#define HOSTTESTS_PLUGIN(Name)                                                                                         \
    class Name final : public RecordingPlugin {                                                                        \
    public:                                                                                                            \
        BRINDLE_OBJECT(Name)                                                                                           \
        using RecordingPlugin::RecordingPlugin;                                                                        \
    };                                                                                                                 \
    BRINDLE_TYPE(Name, "HostTests", #Name, Bases<IAppHostPlugin>)
HOSTTESTS_PLUGIN(PluginA);
HOSTTESTS_PLUGIN(PluginB);
HOSTTESTS_PLUGIN(PluginC);
HOSTTESTS_PLUGIN(PluginD);
#undef HOSTTESTS_PLUGIN

namespace {

// The Java class the host's platform start calls.
Platform::Java::Zellum::AppHostJavaClass& JavaAppHost() {
    // The object belongs to the current Java VM, so a setting made here is seen by the host's
    // later call, and it outlives a single test.
    return *Platform::Java::JavaVm::Current().ClassOf<Platform::Java::Zellum::AppHostJavaClass>();
}

// The active host and the Java class are shared by all tests in the process, so the fixture resets
// the Java class before each test and clears the active host after it.
class AppHostTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this, a run count or a failure switch left by an earlier test would upset the
        // checks on RunCount and on successful runs.
        JavaAppHost().Reset();
    }
    void TearDown() override {
        // Hosts are disposed while the engine still exists, and only then is a host that is still
        // active detached. One left attached would make the next test's run fail with "Another
        // application host is already active."
        for (const auto& host : hosts) {
            host->Dispose();
        }
        if (AppHost::Instance() != nullptr) {
            AppHost::DetachAppHost(AppHost::Instance());
        }
        EngineTest::TearDown();
    }

    // The list keeps the host alive until TearDown, even after the test's own pointer is gone. If
    // the builder throws, nothing is added, so the list holds no half-built host.
    std::shared_ptr<CommonAppHost> Build(CommonAppHostBuilder& builder) {
        auto host = std::dynamic_pointer_cast<CommonAppHost>(builder.Build());
        hosts.push_back(host);
        return host;
    }
    std::shared_ptr<RecordingHandler> Handler(const std::string& name) {
        return std::make_shared<RecordingHandler>(name, lines);
    }
    // Result rethrows the task's error, and its text is returned. The task is made before the try
    // block is entered, so an exception thrown by the call that makes it is not turned into text
    // but fails the test.
    static std::string ErrorText(const Runtime::Task<void>& task) {
        try {
            task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    // Members are destroyed in reverse order, so the hosts go before the lines that their plug-ins
    // and handlers refer to, and the log scope ends before the fixture lets go of its sink.
    Lines lines;
    std::vector<std::shared_ptr<CommonAppHost>> hosts;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
};

// [SECTION] The builder and the run

TEST_F(AppHostTest, ARunWithoutPluginsAttachesStartsThePlatformAndLaunches) {
    CommonAppHostBuilder builder;
    builder.AddAppLifecycleHandler(Handler("A"));
    const auto host = Build(builder);
    EXPECT_NE(std::dynamic_pointer_cast<CommonAppHostAndroid>(host), nullptr);
    EXPECT_EQ(Ioc::GetRequiredService<IAppHost>(*host->ServiceContainer()), host);
    // A new host starts paused. The resume that follows the launch clears this, which is why the
    // run logs A.Resume without any pause before it.
    EXPECT_TRUE(host->IsPaused());

    // No plug-in waits here, so the whole run finishes inside the call and no Frame is needed.
    const auto run = host->RunAsync();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(AppHost::Instance(), host);
    ASSERT_NE(host->HostObject(), nullptr);
    EXPECT_EQ(host->HostObject()->name(), "ZellumAppHost");
    EXPECT_EQ(JavaAppHost().RunCount(), 1);
    EXPECT_TRUE(host->IsLaunched());
    EXPECT_FALSE(host->IsPaused());
    EXPECT_EQ(lines, (Lines{"A.Launch", "A.Resume"}));
    // The refusal of a second run arrives in the returned task and is not thrown by RunAsync.
    EXPECT_EQ(ErrorText(host->RunAsync()), "The application host has already been run.");
}

TEST_F(AppHostTest, PluginsRunByLayerHighestFirstConfiguringEachLayerBeforeRunningIt) {
    CommonAppHostBuilder builder;
    builder.AddPlugin(std::make_shared<PluginA>("A0", AppHostLayer::Application, lines))
        .AddPlugin(std::make_shared<PluginB>("B100", AppHostLayer::Internal, lines))
        .AddPlugin(std::make_shared<PluginC>("C90", AppHostLayer::PostInternal, lines))
        .AddPlugin(std::make_shared<PluginD>("D0", AppHostLayer::Application, lines));
    // Setup is called from within AddPlugin, so its order is the order of adding, whatever the
    // layers are.
    EXPECT_EQ(lines, (Lines{"A0.Setup", "B100.Setup", "C90.Setup", "D0.Setup"}));
    EXPECT_EQ(builder.Plugins()->GetChunk(AppHostLayer::Application)->Count(), 2) << "one chunk per layer";
    lines.clear();
    const auto host = Build(builder);
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    // B100 is configured and run before C90 is even configured. In the Application layer both A0
    // and D0 are configured before A0 runs, and the two keep the order in which they were added.
    EXPECT_EQ(lines, (Lines{"B100.Configure", "B100.Run", "C90.Configure", "C90.Run", "A0.Configure", "D0.Configure",
                            "A0.Run", "D0.Run"}));
}

TEST_F(AppHostTest, ThePluginHubRefusesASecondPluginOfATypeAndFindsByExactType) {
    CommonAppHostBuilder builder;
    const auto first = std::make_shared<PluginA>("A", AppHostLayer::Application, lines);
    builder.AddPlugin(first);
    try {
        // The second plug-in is in another layer and is still refused: uniqueness holds over the
        // whole hub, not within a chunk.
        builder.AddPlugin(std::make_shared<PluginA>("A2", AppHostLayer::Internal, lines));
        ADD_FAILURE() << "a second PluginA was added";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Failed to add plugin of type 'HostTests.PluginA' because it already exists.");
    }
    EXPECT_EQ(lines, Lines{"A.Setup"}) << "the refused plug-in's Setup is not called";
    // The refused add must not leave an empty chunk behind for its layer.
    EXPECT_FALSE(builder.Plugins()->ContainsChunk(AppHostLayer::Internal));
    EXPECT_EQ(builder.GetPlugin<PluginA>(), first);
    EXPECT_EQ(builder.GetPlugin<PluginB>(), nullptr);
    AppHostPluginsHub& hub = *builder.Plugins();
    // Another instance of a type already present does not count as contained: this check compares
    // the plug-in itself, while GetPlugin above searches by type.
    EXPECT_FALSE(hub.ContainsPlugin(std::make_shared<PluginA>("other", AppHostLayer::Application, lines)));
    EXPECT_FALSE(hub.RemovePlugin<PluginB>());
    // This is the only plug-in of its layer, so removing it empties the chunk.
    EXPECT_TRUE(hub.RemovePlugin(std::static_pointer_cast<IAppHostPlugin>(first)));
    EXPECT_FALSE(hub.ContainsChunk(AppHostLayer::Application)) << "an emptied chunk is dropped";
}

TEST_F(AppHostTest, ContainersCanBeReplacedOnlyWhileUnusedAndASecondBuildFails) {
    CommonAppHostBuilder builder;
    builder.SetServiceContainer(std::make_shared<Ioc::ServiceContainer>());
    // Null is accepted as a replacement while the container is unused, and the builder can still
    // build afterwards.
    builder.SetServiceContainer(nullptr);
    const std::string inUse = "Failed to change a ServiceContainer implementation because current implementation is "
                              "already in use. To avoid this issue you should call SetServiceContainer on top before "
                              "any other methods of IAppHostBuilder.";
    // Building puts the container to use. From here on a replacement is refused with the text
    // above.
    Build(builder);
    try {
        builder.SetServiceContainer(std::make_shared<Ioc::ServiceContainer>());
        ADD_FAILURE() << "replaced a container in use";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_EQ(error.Message(), inUse);
    }
    EXPECT_ANY_THROW(Build(builder)) << "the shared container binds the first host already";
}

TEST_F(AppHostTest, AFailedRunDetachesTheHostRemovesItsObjectAndCarriesTheError) {
    CommonAppHostBuilder builder;
    builder.AddAppLifecycleHandler(Handler("H"));
    const auto plugin = std::make_shared<PluginA>("A", AppHostLayer::Internal, lines);
    plugin->failIn = "Run";
    builder.AddPlugin(plugin).AddPlugin(std::make_shared<PluginB>("B", AppHostLayer::Application, lines));
    // Drops the Setup lines, so the later check sees the phases alone.
    lines.clear();
    const auto host = Build(builder);
    // The extension logs the failure and returns a task of its own, which must still carry the
    // error to whoever awaits it.
    const auto run = AppHostBuilderExtension::ApplyEngineExceptionLogger(host->RunAsync());
    Frame(); // the logger's continuation runs in a later turn of the main thread
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(ErrorText(run), "A failed in Run") << "the logged task carries the run's error";
    EXPECT_EQ(lines, (Lines{"A.Configure", "A.Run"})) << "later plug-ins neither configured nor run, no launch";
    EXPECT_EQ(AppHost::Instance(), nullptr);
    EXPECT_EQ(host->HostObject(), nullptr);
    // Looking the object up by name shows that it has left the scene, not just that the host
    // dropped its pointer.
    EXPECT_EQ(Engine::GameObject::Find("ZellumAppHost"), nullptr);
    EXPECT_FALSE(host->IsLaunched());
    const auto logged = log->Messages(Engine::LogType::Exception);
    ASSERT_EQ(logged.size(), 1U);
    // The logged text has the error's type name in front, unlike the plain message read from the
    // task.
    EXPECT_EQ(logged.front(), "InvalidOperationError: A failed in Run");
    // A search from the end limited to position 0 is a test for a prefix. The rest of the line is
    // left unchecked because the thread's number varies.
    EXPECT_EQ(log->Messages(Engine::LogType::Log).front().rfind("Thread Id = ", 0), 0U);

    // The failure undone, another host can run.
    CommonAppHostBuilder second;
    const auto other = Build(second);
    EXPECT_TRUE(other->RunAsync().IsCompletedSuccessfully());
}

// The platform start's Java call fails as a Java exception: the run carries it, nothing launches.
TEST_F(AppHostTest, AFailingJavaStartFailsTheRunWithTheJavaException) {
    JavaAppHost().SetFailRun(true);
    CommonAppHostBuilder builder;
    builder.AddAppLifecycleHandler(Handler("H"));
    const auto host = Build(builder);
    const auto run = host->RunAsync();
    ASSERT_TRUE(run.IsCompleted());
    // The text is the Java exception's class name followed by its message.
    EXPECT_EQ(ErrorText(run), "java.lang.IllegalStateException: the application host cannot start");
    // The Java method was reached and counted before it failed, so the error comes from the call
    // and not from a step ahead of it.
    EXPECT_EQ(JavaAppHost().RunCount(), 1);
    EXPECT_FALSE(host->IsLaunched());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(AppHost::Instance(), nullptr);
    EXPECT_TRUE(Platform::Java::JavaVm::Current().Misuses().empty()) << "called from an attached thread";
}

TEST_F(AppHostTest, ASecondActiveHostIsRefusedAndDetachingAnotherOneWarns) {
    CommonAppHostBuilder first;
    CommonAppHostBuilder second;
    const auto one = Build(first);
    const auto two = Build(second);
    ASSERT_TRUE(one->RunAsync().IsCompletedSuccessfully());
    // The second host's run ends with the error in its task, and the first host stays active.
    EXPECT_EQ(ErrorText(two->RunAsync()), "Another application host is already active.");
    EXPECT_EQ(AppHost::Instance(), one);
    // This host never became the active one, so detaching it only logs a warning and leaves the
    // active host in place.
    AppHost::DetachAppHost(two);
    EXPECT_EQ(log->Messages(Engine::LogType::Warning),
              Lines{"Failed to detach application host because it is not attached."});
    EXPECT_EQ(AppHost::Instance(), one);
}

TEST_F(AppHostTest, ARunWaitsForAPluginPhaseBeforeTheNext) {
    CommonAppHostBuilder builder;
    const auto slow = std::make_shared<PluginA>("A", AppHostLayer::Internal, lines);
    // The source must exist before the run starts, because Configure looks for it at the moment it
    // is called.
    slow->waitInConfigure.emplace();
    builder.AddPlugin(slow).AddPlugin(std::make_shared<PluginB>("B", AppHostLayer::Application, lines));
    lines.clear();
    const auto host = Build(builder);
    const auto run = host->RunAsync();
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(lines, Lines{"A.Configure"});
    slow->waitInConfigure->SetResult();
    EXPECT_FALSE(run.IsCompleted()) << "the run resumes on the main thread's next turn";
    Frame();
    // One frame is enough: the remaining phases return finished tasks, so the run does not have to
    // wait again.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"A.Configure", "A.Run", "B.Configure", "B.Run"}));
}

// [SECTION] The lifecycle

TEST_F(AppHostTest, HandlersLaunchAndResumeForwardAndPauseAndQuitBackward) {
    CommonAppHostBuilder builder;
    const auto host = Build(builder);
    auto& dispatcher = *builder.AppLifecycleDispatcher();
    // Forward order takes the higher layer first and then the lower number within a layer. B leads
    // through its layer, and C with -5 comes before A with 0 although it was added last.
    AppLifecycleDispatcherExtensions::Add(dispatcher, Handler("A"), AppHostLayer::Application, 0);
    AppLifecycleDispatcherExtensions::Add(dispatcher, Handler("B"), AppHostLayer::Internal, 0);
    AppLifecycleDispatcherExtensions::Add(dispatcher, Handler("C"), AppHostLayer::Application, -5);
    host->AppPause += [&] { lines.push_back("event.Pause"); };
    host->AppResume += [&] { lines.push_back("event.Resume"); };
    host->AppLaunch += [&] { lines.push_back("event.Launch"); };
    host->AppQuit += [&] { lines.push_back("event.Quit"); };
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    // Going forward, the host's event follows its handlers. Going backward, as the checks below
    // show, the event comes before them, so the two directions mirror each other.
    EXPECT_EQ(lines, (Lines{"B.Launch", "C.Launch", "A.Launch", "event.Launch", "B.Resume", "C.Resume", "A.Resume",
                            "event.Resume"}));
    lines.clear();

    // The engine's pause and resume reach the host through its component; repeated calls do nothing.
    loop->SendApplicationPause(true);
    loop->SendApplicationPause(true);
    loop->SendApplicationPause(false);
    host->ProcessAppResume();
    EXPECT_EQ(lines, (Lines{"event.Pause", "A.Pause", "C.Pause", "B.Pause", "B.Resume", "C.Resume", "A.Resume",
                            "event.Resume"}));
    lines.clear();

    // Destroying the host's object quits: pause, the quit event, the handlers backward, then the host detaches.
    Engine::Object::DestroyImmediate(host->HostObject());
    EXPECT_EQ(lines,
              (Lines{"event.Pause", "A.Pause", "C.Pause", "B.Pause", "event.Quit", "A.Quit", "C.Quit", "B.Quit"}));
    EXPECT_FALSE(host->IsLaunched());
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

TEST_F(AppHostTest, QuitCollectsEveryErrorAndStillDetaches) {
    CommonAppHostBuilder builder;
    const auto host = Build(builder);
    auto& dispatcher = *builder.AppLifecycleDispatcher();
    const auto one = Handler("one");
    const auto two = Handler("two");
    const auto pausing = Handler("pausing");
    // A handler records its line before its action runs, so one that throws still appears in the
    // lines.
    one->actions["Quit"] = [] { throw Runtime::InvalidOperationError("one"); };
    two->actions["Quit"] = [] { throw Runtime::InvalidOperationError("two"); };
    pausing->actions["Pause"] = [] { throw Runtime::InvalidOperationError("pause"); };
    AppLifecycleDispatcherExtensions::Add(dispatcher, one, 1);
    AppLifecycleDispatcherExtensions::Add(dispatcher, two, 2);
    AppLifecycleDispatcherExtensions::Add(dispatcher, pausing, AppHostLayer::Internal);
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    lines.clear();
    try {
        host->ProcessAppQuit();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::AggregateError& error) {
        std::vector<std::string> texts;
        for (const auto& inner : error.InnerErrors()) {
            try {
                // The inner errors are stored as exception pointers, and rethrowing each is the
                // way to read its text.
                std::rethrow_exception(inner);
            } catch (const std::exception& e) {
                texts.emplace_back(e.what());
            }
        }
        // Quitting pauses first, so the pause error leads. The handlers then quit backward, which
        // puts two, with order 2, ahead of one, with order 1.
        EXPECT_EQ(texts, (Lines{"pause", "two", "one"}));
    }
    // The error in Pause does not keep the quit from starting, and the error of one handler does
    // not keep the next from being called.
    EXPECT_EQ(lines, (Lines{"two.Pause", "one.Pause", "pausing.Pause", "two.Quit", "one.Quit", "pausing.Quit"}));
    EXPECT_FALSE(host->IsLaunched());
    EXPECT_EQ(AppHost::Instance(), nullptr);
    EXPECT_FALSE(builder.AppLifecycleDispatcher()->IsInProgress());
}

// A failed launch counts as launched: the handler that launched before the error still quits, nothing launches
// twice, and the host stays attached until its object is destroyed.
TEST_F(AppHostTest, AFailedLaunchCountsAsLaunchedAndLeavesTheDispatcherIdle) {
    CommonAppHostBuilder builder;
    const auto host = Build(builder);
    const auto first = Handler("A");
    const auto failing = Handler("F");
    failing->actions["Launch"] = [] { throw Runtime::InvalidOperationError("launch"); };
    const auto late = Handler("L");
    // The Internal layer puts A ahead of F, so A has already launched when F throws.
    AppLifecycleDispatcherExtensions::Add(*builder.AppLifecycleDispatcher(), first, AppHostLayer::Internal);
    builder.AddAppLifecycleHandler(failing);
    const auto run = host->RunAsync();
    EXPECT_EQ(ErrorText(run), "launch");
    EXPECT_TRUE(host->IsLaunched());
    EXPECT_EQ(AppHost::Instance(), host);
    // The dispatcher left walking mode: a change is applied at once.
    builder.AddAppLifecycleHandler(late);
    EXPECT_TRUE(builder.AppLifecycleDispatcher()->Contains(std::static_pointer_cast<IAppLifecycleHandler>(late)));
    host->ProcessAppLaunch();
    host->ProcessAppPause();
    EXPECT_EQ(lines, (Lines{"A.Launch", "F.Launch"})) << "no second launch, no pause of a host never resumed";
    Engine::Object::DestroyImmediate(host->HostObject());
    // Quit goes backward through all registered handlers, including F, whose launch failed, and L,
    // which was added later and never launched. No Pause lines appear because the host was never
    // resumed.
    EXPECT_EQ(lines, (Lines{"A.Launch", "F.Launch", "L.Quit", "F.Quit", "A.Quit"}));
    EXPECT_FALSE(host->IsLaunched());
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

} // namespace
} // namespace HostTests
