// The start-up queue: services register one at a time in Order, a Warning lets the queue go on, any other
// error stops it, and no report can register a service twice or make the completion come from another thread.

#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/InitializationQueueConfiguration.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "framework/runtime/sample/IServiceA.h"
#include "framework/runtime/sample/IServiceC.h"
#include "framework/runtime/sample/ServiceAMock.h"
#include "framework/runtime/sample/ServiceB.h"
#include "framework/runtime/sample/ServiceC.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/framework/runtime/QueueFakes.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace QueueTests {
namespace {

using Lines = std::vector<std::string>;
using Modules::General::Services;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
namespace Sample = Modules::General::InitializationQueue::Sample;

// Resets the stage, the service locators, the process-wide queue and the resources around each
// test, since they outlive a single queue. TheStage() holds the scripts that tell the fake
// services how to behave, and collects what they did.
class InitializationQueueTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TheStage().Clear();
        Services::ResetForTests();
        InitializationQueue::ResetForTests();
        Engine::Resources::Reset();
    }
    void TearDown() override {
        Engine::Resources::Reset();
        InitializationQueue::ResetForTests();
        Services::ResetForTests();
        TheStage().Clear();
        FrameworkTest::TearDown();
    }

    // A queue whose callbacks write "onComplete" and "onError(<name>, <status>)" into the stage's journal.
    InitializationQueue& Journaled(InitializationQueue& queue) {
        // Returns the queue so that the call can be nested, as in AddSlots(Journaled(queue), ...).
        // The setters chain for the same reason.
        return queue.SetOnComplete(InitializationQueue::CompleteCallback([] { TheStage().Write("onComplete"); }))
            .SetOnError(InitializationQueue::ErrorCallback([](IRegisterable& service, InitializationStatus status) {
                // The service id serves as an index into the stage's scripts, so this callback
                // suits the Scripted services. An id beyond the scripts throws from at().
                TheStage().Write("onError(" +
                                 TheStage().scripts.at(static_cast<std::size_t>(service.ServiceId())).name + ", " +
                                 Runtime::EnumName(status) + ")");
            }));
    }

    // Queues slots 0 .. scripts.size() - 1 with those scripts.
    static void AddSlots(InitializationQueue& queue, const std::vector<Script>& scripts) {
        // The scripts are stored before any service is added, because the fakes take their
        // behaviour from the stage and not from the queue.
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            TheStage().scripts.at(i) = scripts[i];
        }
        // Scripted needs its slot number at compile time while the number of scripts is known only
        // at run time. Each slot is therefore passed as an integral_constant and skipped when it
        // has no script: two scripts queue slots 0 and 1. Four slots are listed below, so a fifth
        // script would get no service; add another call before using one.
        const auto add = [&queue, &scripts](auto slot) {
            if (decltype(slot)::value < scripts.size()) {
                queue.AddService<Scripted<decltype(slot)::value>>();
            }
        };
        add(std::integral_constant<std::size_t, 0>{});
        add(std::integral_constant<std::size_t, 1>{});
        add(std::integral_constant<std::size_t, 2>{});
        add(std::integral_constant<std::size_t, 3>{});
    }

    std::shared_ptr<Foundation::Ioc::ServiceContainer> container =
        std::make_shared<Foundation::Ioc::ServiceContainer>();
};

// One run of the queue: the scripts in the order of adding, and the complete journal that the run
// must leave.
struct QueueCase {
    std::string name;
    std::vector<Script> scripts;
    Lines expected;
};

TEST_F(InitializationQueueTest, ReportsDecideWhetherTheQueueGoesOnOrStops) {
    using S = InitializationStatus;
    const Outcome error = Outcome::Error;
    // The ".made" lines follow the order of adding, the ".Register" lines the Order value. In the
    // second case advertising is made first but registers last, as -300, 1, 2, 4 puts popups in
    // front. Where a case stops, the lines end with onError: later services have been made but do
    // not register, and onComplete is absent.
    const std::vector<QueueCase> cases = {
        {"an empty queue completes at once", {}, {"onComplete"}},
        {"registered by Order whatever the order of adding",
         {{"advertising", 4}, {"abTest", 2}, {"popups", -300}, {"analytics", 1}},
         {"advertising.made", "abTest.made", "popups.made", "analytics.made", "popups.Register", "analytics.Register",
          "abTest.Register", "advertising.Register", "onComplete"}},
        {"a warning goes on",
         {{"a", 1, error, S::Warning}, {"b", 2}},
         {"a.made", "b.made", "a.Register", "onError(a, Warning)", "b.Register", "onComplete"}},
        {"a warning from the last service still completes",
         {{"a", 1}, {"b", 2, error, S::Warning}},
         {"a.made", "b.made", "a.Register", "b.Register", "onError(b, Warning)", "onComplete"}},
        {"failed stops for good",
         {{"a", 1}, {"b", 2, error, S::Failed}, {"c", 3}},
         {"a.made", "b.made", "c.made", "a.Register", "b.Register", "onError(b, Failed)"}},
        {"none stops", {{"a", 1, error, S::None}, {"b", 2}}, {"a.made", "b.made", "a.Register", "onError(a, None)"}},
        {"success through the error callback stops",
         {{"a", 1, error, S::Success}, {"b", 2}},
         {"a.made", "b.made", "a.Register", "onError(a, Success)"}},
        {"a register that throws is a failure",
         {{"a", 1, Outcome::Throw}, {"b", 2}},
         {"a.made", "b.made", "a.Register", "onError(a, Failed)"}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scripts and lines of the previous case, and the new queue below starts
        // without its services.
        TheStage().Clear();
        InitializationQueue queue(container);
        AddSlots(Journaled(queue), c.scripts);
        queue.Apply();
        // Every service here reports at once, so the whole run happens inside Apply.
        EXPECT_EQ(TheStage().Take(), c.expected);
        // One more frame shows that nothing was put off until later, such as a second completion.
        Frame();
        EXPECT_TRUE(TheStage().Take().empty());
    }
    // The log runs on through the cases, so this single line also shows that only the throwing
    // Register is logged as an error. Statuses passed to the error callback reach onError alone.
    EXPECT_EQ(Errors(), (Lines{"InitializationQueue: " + Runtime::TypeOf<Scripted<0>>().FullName() +
                               " failed to register: InvalidOperationError: no registration"}));
}

TEST_F(InitializationQueueTest, EveryServiceGetsTheQueuesContainerAndTheProcessQueueUsesTheLocators) {
    InitializationQueue queue(container);
    AddSlots(queue, {{"a", 1}});
    queue.Apply();
    EXPECT_EQ(TheStage().lastContainer, container);

    // The process-wide queue was given no container, so it must hand out the one of the service
    // locators. AddSlots overwrites the script of slot 0 here, and lastContainer now comes from b.
    AddSlots(InitializationQueue::Instance(), {{"b", 1}});
    InitializationQueue::Instance().Apply();
    EXPECT_EQ(TheStage().lastContainer, Services::Container());
}

TEST_F(InitializationQueueTest, EntriesThatCannotBeMadeAreLeftOut) {
    InitializationQueue queue(container);
    Journaled(queue).AddService<NotRegisterable>();
    AddSlots(queue, {{"broken", -1000, Outcome::Throw}, {"a", 1}});
    queue.Apply();
    // Two entries drop out without stopping the queue: a still registers and the completion still
    // comes. NotRegisterable is constructed, as its line shows, but gets no Register call.
    EXPECT_EQ(TheStage().Take(), (Lines{"NotRegisterable.made", "a.made", "a.Register", "onComplete"}));
    // Two entries are left out but only one error is logged, the one for the construction that
    // threw.
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("could not be made and is left out: InvalidOperationError: cannot be made"),
              std::string::npos);
}

// A second report of one registration (complete twice, or complete and then an error) is ignored, so no service
// is registered twice and the completion comes once.
TEST_F(InitializationQueueTest, ASecondReportOfOneRegistrationIsIgnored) {
    InitializationQueue queue(container);
    // With Outcome::Later a service does not report from Register. The test then calls the
    // callbacks kept in the stage, one set per slot.
    AddSlots(Journaled(queue), {{"a", 1, Outcome::Later}, {"b", 2, Outcome::Later}, {"c", 3, Outcome::Later}});
    queue.Apply();
    Stage& stage = TheStage();
    // The first call registers b. The second call and the Warning after it concern a registration
    // that is already settled, so neither registers c early nor writes an onError line.
    stage.completes[0]();
    stage.completes[0]();
    stage.errors[0](*stage.services[0], InitializationStatus::Warning);
    stage.completes[1]();
    stage.completes[2]();
    stage.completes[2]();
    EXPECT_EQ(stage.Take(),
              (Lines{"a.made", "b.made", "c.made", "a.Register", "b.Register", "c.Register", "onComplete"}));
    // One warning per ignored report: the repeated completion of a, the late error of a and the
    // repeated completion of c.
    EXPECT_EQ(Warnings().size(), 3U);
}

TEST_F(InitializationQueueTest, ASecondApplyMakesFreshServicesAndIgnoresTheEarlierOnes) {
    InitializationQueue queue(container);
    AddSlots(Journaled(queue), {{"a", 1, Outcome::Later}, {"b", 2}});
    queue.Apply();
    // Copied now because the second Apply makes a new service for slot 0, which replaces the
    // callback kept in the stage.
    const IRegisterable::CompleteCallback firstRun = TheStage().completes[0];
    queue.Apply();
    // In both runs b is made but not registered, since a has not reported yet.
    EXPECT_EQ(TheStage().Take(), (Lines{"a.made", "b.made", "a.Register", "a.made", "b.made", "a.Register"}));

    // The first run's service finishing now changes nothing.
    firstRun();
    EXPECT_TRUE(TheStage().Take().empty());
    // The callback of the second run still works after the stale one was ignored, so the queue
    // moves on to b.
    TheStage().completes[0]();
    EXPECT_EQ(TheStage().Take(), (Lines{"b.Register", "onComplete"}));
}

TEST_F(InitializationQueueTest, AServiceKeepingItsCallbacksIsReleasedWithItsQueue) {
    {
        // The inner scope destroys the queue before the last check. The service holds callbacks
        // that lead back to its own registration; if these owned the service, the cycle would keep
        // it alive past this scope.
        InitializationQueue queue(container);
        queue.AddService<KeepsItsCallbacks>().Apply();
        EXPECT_FALSE(KeepsItsCallbacks::last.expired());
    }
    EXPECT_TRUE(KeepsItsCallbacks::last.expired());
}

TEST_F(InitializationQueueTest, AConfigurationQueuesItsKnownTypesAndRefusesAnUnknownOneBeforeAddingAny) {
    // The resource files must exist before the configuration is requested below. The fixture's
    // Resources::Reset removes them again.
    Engine::Resources::AddFile("Samples/ServiceC.json",
                               R"({"template": {"name": "ServiceC",
                                   "components": [{"type": "Modules.General.InitializationQueue.Sample.ServiceC"}]}})");
    Engine::Resources::AddFile("InitializationQueueConfiguration.json", R"({
        "dataAsset": "Modules.General.InitializationQueue.InitializationQueueConfiguration",
        "fields": {"serviceBindings": [
            {"serviceClass": "Modules.General.InitializationQueue.Sample.ServiceAMock"},
            {"serviceClass": "Modules.General.InitializationQueue.Sample.ServiceB"},
            {"serviceClass": "Modules.General.InitializationQueue.Sample.ServiceC",
             "serviceTemplate": {"asset": "Samples/ServiceC"}}]}})");
    const auto configuration = InitializationQueueConfiguration::Instance();
    ASSERT_EQ(configuration->ServiceBindings().size(), 3U);

    InitializationQueue queue(container);
    bool completed = false;
    queue.SetOnComplete(InitializationQueue::CompleteCallback([&completed] { completed = true; }));
    queue.Apply(*configuration);
    EXPECT_TRUE(completed);
    // ServiceC registers before ServiceB although its binding comes later: the position in the
    // configuration does not decide the order of registration. ServiceB's constructor line comes
    // first because the services are made before any of them registers.
    EXPECT_EQ(Infos(), (Lines{"ServiceB::constructed", "ServiceC::registered", "ServiceB::registered"}));
    // The mock registers nothing; ServiceC's object is kept across scene loads.
    EXPECT_EQ(Foundation::Ioc::GetService<Sample::IServiceA>(*container), nullptr);
    const auto c = Foundation::Ioc::GetService<Sample::IServiceC>(*container);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ObjectName(), "ServiceC(Clone)");
    Engine::GameObject* object = Engine::GameObject::Find("ServiceC(Clone)");
    ASSERT_NE(object, nullptr);
    // Being in the persistent scene is what keeps the object alive when scenes are loaded.
    EXPECT_EQ(&object->scene(), &Engine::SceneManager::GetPersistentScene());

    InitializationQueueConfiguration unknown;
    // The known type comes first on purpose. If types were checked while being added, ServiceB
    // would already be queued when the second binding is refused, and the check for an empty list
    // at the end would fail.
    unknown.AddBinding(&Runtime::TypeOf<Sample::ServiceB>(), nullptr);
    unknown.AddBinding(&Runtime::TypeOf<NotRegisterable>(), nullptr);
    InitializationQueue refusing(container);
    try {
        refusing.Apply(unknown);
        FAIL() << "an unknown type was accepted";
    } catch (const Runtime::ArgumentNullError& error) {
        // The message names the type that was refused, so a wrong configuration entry can be found
        // from the error alone.
        EXPECT_EQ(std::string(error.what()),
                  "Supplied Type is null for " + Runtime::TypeOf<NotRegisterable>().FullName());
    }
    EXPECT_TRUE(refusing.Services().empty());
}

TEST_F(InitializationQueueTest, BindingsAreKeptOncePerTypeName) {
    InitializationQueueConfiguration configuration;
    const auto& b = Runtime::TypeOf<Sample::ServiceB>();
    const auto& mock = Runtime::TypeOf<Sample::ServiceAMock>();
    const auto someTemplate = Engine::Template::Parse(R"({"template": {"name": "T"}})", "T");
    configuration.AddBinding(&b, nullptr);
    configuration.AddBinding(&mock, nullptr);
    // A second binding for the same type replaces the template of the first and adds no entry. The
    // null type in the next call is ignored, so the size stays at 2.
    configuration.AddBinding(&b, someTemplate);
    configuration.AddBinding(nullptr, someTemplate);
    ASSERT_EQ(configuration.ServiceBindings().size(), 2U);
    EXPECT_EQ(configuration.GetBinding(&b)->serviceClass, "Modules.General.InitializationQueue.Sample.ServiceB");
    EXPECT_EQ(configuration.GetBinding(&b)->serviceTemplate, someTemplate);

    configuration.RemoveBinding(&b);
    // Removing a type that is no longer bound does nothing; the mock's binding stays.
    configuration.RemoveBinding(&b);
    EXPECT_EQ(configuration.GetBinding(&b), nullptr);
    ASSERT_EQ(configuration.ServiceBindings().size(), 1U);
    EXPECT_EQ(configuration.ServiceBindings()[0].serviceClass,
              "Modules.General.InitializationQueue.Sample.ServiceAMock");
}

// Adds the dispatcher that carries work from other threads to the main one. Reports made on a
// worker are then handled during Frame(), so these tests must run a frame before they look at the
// effect.
class InitializationQueueThreadedTest : public InitializationQueueTest {
protected:
    void SetUp() override {
        InitializationQueueTest::SetUp();
        Modules::General::ThreadDispatcher::Initialize();
    }
};

// A service that reports from a worker thread: the queue hands the report to the main thread, where the next
// service registers and the callbacks run.
TEST_F(InitializationQueueThreadedTest, ReportsFromOtherThreadsAreHandledOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id completionThread;
    std::thread::id errorThread;
    InitializationQueue queue(container);
    queue.SetOnComplete(InitializationQueue::CompleteCallback([&] { completionThread = std::this_thread::get_id(); }));
    queue.SetOnError(InitializationQueue::ErrorCallback(
        [&](IRegisterable&, InitializationStatus) { errorThread = std::this_thread::get_id(); }));
    AddSlots(queue, {{"a", 1, Outcome::Later}, {"b", 2, Outcome::Later}, {"c", 3}});
    queue.Apply();

    // Joining first means that the report has been delivered in full. A still empty slot 1 then
    // shows that the queue is waiting for the main thread, not that the worker was slow.
    std::thread([] { TheStage().completes[0](); }).join();
    EXPECT_EQ(TheStage().services[1], nullptr) << "the next service registered on the worker";
    Frame();
    ASSERT_NE(TheStage().services[1], nullptr);
    EXPECT_EQ(TheStage().registerThreads[1], mainThread);

    // A Warning lets the queue go on, so the next frame runs the error callback, registers c,
    // which reports at once, and completes. That is why the three thread checks can follow a
    // single Frame().
    std::thread([] { TheStage().errors[1](*TheStage().services[1], InitializationStatus::Warning); }).join();
    EXPECT_EQ(TheStage().services[2], nullptr);
    Frame();
    EXPECT_EQ(errorThread, mainThread);
    EXPECT_EQ(TheStage().registerThreads[2], mainThread);
    EXPECT_EQ(completionThread, mainThread);
}

// Two threads report the same registration at once: the next service registers once.
TEST_F(InitializationQueueThreadedTest, RacingReportsOfOneRegistrationCountOnce) {
    // Repeated because the two threads meet only by chance; one round could pass without the
    // reports ever overlapping.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        TheStage().Clear();
        InitializationQueue queue(container);
        int completions = 0;
        queue.SetOnComplete(InitializationQueue::CompleteCallback([&completions] { ++completions; }));
        AddSlots(queue, {{"a", 1, Outcome::Later}, {"b", 2}});
        queue.Apply();
        std::thread first([] { TheStage().completes[0](); });
        std::thread second([] { TheStage().completes[0](); });
        // This frame may run while the threads are still reporting, which adds the main thread to
        // the race. The frame after the joins handles whatever arrived too late for this one, so
        // the counts below are final.
        Frame();
        first.join();
        second.join();
        Frame();
        const Lines lines = TheStage().Take();
        // If both reports counted, b would register twice or the completion would come twice.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.Register"), 1);
        EXPECT_EQ(completions, 1);
    }
}

} // namespace
} // namespace QueueTests
