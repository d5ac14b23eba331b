// The services initializer: sub-services are started once each, reports from anywhere make one combined report
// on the main thread, and a sub-service that reports twice or fails to start cannot keep it from coming or make
// it come twice.

#include "framework/runtime/ServicesInitializer.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/Services.h"
#include "tests/framework/runtime/ContractFakes.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/framework/runtime/InitializationFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace InitializationTests {
namespace {

using Lines = std::vector<std::string>;
using Modules::General::Services;

// Fixture in which the sub-services and the initializer write to one shared journal, so the order
// of its lines shows how their calls interleave. A test lets sub-services report, runs Frame() to
// give the main thread its update, then takes the lines and compares them.
class ServicesInitializerTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The locator is static: a service registered by one test, such as the privacy manager of
        // the consent test, would otherwise still be there for the next and change which calls the
        // sub-services get.
        Services::ResetForTests();
        // The result is dropped on purpose. Asking here means that the test's own thread is the
        // one that asks first, before a worker or a reporting thread exists.
        Scheduler::Instance();
    }
    void TearDown() override {
        Services::ResetForTests();
        FrameworkTest::TearDown();
    }

    // With no `reports` the sub-service stays silent until the test calls Report on it. With some,
    // it sends them from inside its own Initialize, before that call returns.
    std::shared_ptr<FakeSubService> Sub(const std::string& name, std::vector<InitializationStatus> reports = {}) {
        auto sub = std::make_shared<FakeSubService>(name, journal);
        sub->reportsInInitialize = std::move(reports);
        return sub;
    }

    // Runs frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class Done> bool FramesUntil(Done done, int limit = 2000) {
        // `done` is asked before each frame, so a condition that already holds costs no frame. It
        // is asked once more for the return value, so a condition that takes something away when
        // asked must keep what it took.
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
            // Gives a worker thread the chance to run; otherwise the frames could be used up
            // before it gets anywhere.
            std::this_thread::yield();
        }
        return done();
    }

    // Only the lines of the initializer's own calls (hooks and reports), without the sub-services' calls.
    Lines ReportLines() {
        Lines kept;
        // Take empties the journal, so the sub-service lines skipped below are gone too. A test
        // that needs them must call Take itself instead of this method.
        for (std::string& line : journal.Take()) {
            // A sub-service's line has the form "early.Initialize", while a hook's has none of the
            // dots: "Add(early at 0 of 1)". A sub-service name with a dot in it would make its
            // hook lines vanish here.
            if (line.find('.') == std::string::npos) {
                kept.push_back(std::move(line));
            }
        }
        return kept;
    }

    // Must stay above `initializer`: members are built in order of declaration, and the
    // initializer is built with this journal.
    InitializationTests::Journal journal;
    std::shared_ptr<RecordingInitializer> initializer = std::make_shared<RecordingInitializer>(journal);
};

TEST_F(ServicesInitializerTest, AnEmptySetReportsNoneAtOnceWithoutTheAfterCallback) {
    // No frame is run before the check, so both lines must be written within the call itself,
    // unlike the report of a filled set.
    initializer->Initialize({});
    EXPECT_EQ(journal.Take(), (Lines{"Before(None)", "OnInitialized(None)"}));

    // Entries that are null do not count as sub-services: a list of two of them behaves like the
    // empty list.
    initializer->Initialize({nullptr, nullptr});
    EXPECT_EQ(journal.Take(), (Lines{"Before(None)", "OnInitialized(None)"}));
    // Shows that neither call left anything behind for the next frame.
    Frame();
    EXPECT_TRUE(journal.Take().empty());
}

// One row of the table: the sub-service at index i is named "s" plus i and reports statuses[i].
struct StatusCase {
    std::string name;
    std::vector<InitializationStatus> statuses;
    // The last three lines must be those of the combined report and the ones before them the Add
    // hooks, because the check on `hooks` below subtracts three.
    Lines expected;
    std::vector<std::string> errors;
};

TEST_F(ServicesInitializerTest, TheCombinedStatusIsSuccessOnlyWhenEverySubServiceSucceeded) {
    using S = InitializationStatus;
    // The logged line carries the class of the sub-service and not the name given to Sub, so the
    // same text serves each failing row.
    const std::string line = "Service InitializationTests.FakeSubService initialized with status ";
    // "at 0 of 1" gives the index of the new entry and the size of the list after adding. In
    // "failed first" s0 is not added, so s1 gets index 0 of 1 although it is second in the set.
    const std::vector<StatusCase> cases = {
        {"all succeed",
         {S::Success, S::Success},
         {"Add(s0 at 0 of 1)", "Add(s1 at 1 of 2)", "Before(Success)", "OnInitialized(Success)", "After(Success)"},
         {}},
        {"a warning fails the set",
         {S::Success, S::Warning},
         {"Add(s0 at 0 of 1)", "Before(Failed)", "OnInitialized(Failed)", "After(Failed)"},
         {line + "Warning"}},
        {"none counts as a failure",
         {S::None},
         {"Before(Failed)", "OnInitialized(Failed)", "After(Failed)"},
         {line + "None"}},
        {"failed first",
         {S::Failed, S::Success},
         {"Add(s1 at 0 of 1)", "Before(Failed)", "OnInitialized(Failed)", "After(Failed)"},
         {line + "Failed"}},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // Each row needs an initializer of its own. Available services stay with the initializer,
        // so with a shared one the second row's first Add would no longer read "at 0 of 1".
        auto run = std::make_shared<RecordingInitializer>(journal);
        std::vector<std::shared_ptr<FakeSubService>> subs;
        ServicesInitializer::ServiceList list;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            subs.push_back(Sub("s" + std::to_string(i)));
            list.push_back(subs.back());
        }
        run->Initialize(list);
        // Reports start after Initialize has returned, so the whole set is already awaited when
        // the first status comes in.
        for (std::size_t i = 0; i < subs.size(); ++i) {
            subs[i]->Report(c.statuses[i]);
        }
        // The combined report waits for the main thread's next frame update.
        Lines beforeFrame = ReportLines();
        // The size has to be read before the lines are moved into `all` below.
        const auto hooks = beforeFrame.size();
        Frame();
        Lines all = std::move(beforeFrame);
        for (std::string& later : ReportLines()) {
            all.push_back(std::move(later));
        }
        EXPECT_EQ(all, c.expected);
        // For "all succeed" that is 5 - 3 = 2 Add lines before the frame; for "none counts as a
        // failure" it is 3 - 3 = 0.
        EXPECT_EQ(hooks, c.expected.size() - 3) << "only the hooks run before the frame";
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(ServicesInitializerTest, ASubServiceListedTwiceIsStartedOnce) {
    auto a = Sub("a");
    initializer->Initialize({a, a});
    // One start and one subscription belong together: with a second subscription a single report
    // would be handled twice.
    EXPECT_EQ(a->initializeCalls.load(), 1);
    EXPECT_EQ(a->Subscribers(), 1U);
    // A single report has to complete the set, although the list held two entries.
    a->Report(InitializationStatus::Success);
    Frame();
    EXPECT_EQ(ReportLines(),
              (Lines{"Add(a at 0 of 1)", "Before(Success)", "OnInitialized(Success)", "After(Success)"}));
}

TEST_F(ServicesInitializerTest, AReportFromInsideInitializeWaitsForTheOthersAwaitedFirst) {
    auto early = Sub("early", {InitializationStatus::Success});
    auto late = Sub("late");
    initializer->Initialize({early, late});
    // The line "Add(early at 0 of 1)" stands before late's consent call, so the report was handled
    // while the loop over the set was still at its first entry. There is no Before line, since
    // late is still awaited.
    EXPECT_EQ(journal.Take(), (Lines{"early.SetUserConsent(true)", "early.Initialize", "Add(early at 0 of 1)",
                                     "late.SetUserConsent(true)", "late.Initialize"}));
    // A combined report would come with a frame. This one stays empty because one of the two
    // sub-services has not answered.
    Frame();
    EXPECT_TRUE(journal.Take().empty());

    late->Report(InitializationStatus::Success);
    Frame();
    EXPECT_EQ(ReportLines(),
              (Lines{"Add(late at 1 of 2)", "Before(Success)", "OnInitialized(Success)", "After(Success)"}));
}

// The later reports of a sub-service still move it in and out of the available services, never twice in, but
// they make no second combined report (which would answer the start-up queue twice).
TEST_F(ServicesInitializerTest, ASubServiceReportingAgainMakesNoSecondCombinedReport) {
    auto a = Sub("a");
    auto b = Sub("b");
    initializer->Initialize({a, b});
    a->Report(InitializationStatus::Success);
    b->Report(InitializationStatus::Success);
    // The repeat arrives while the combined report is already due but no frame has run, so it must
    // add neither a second Add(b) nor a second report.
    b->Report(InitializationStatus::Success);
    Frame();
    EXPECT_EQ(ReportLines(), (Lines{"Add(a at 0 of 1)", "Add(b at 1 of 2)", "Before(Success)", "OnInitialized(Success)",
                                    "After(Success)"}));

    // Now the combined report is out. Failed takes a from index 0, which leaves b alone in the
    // list; the Success after it appends a behind b, hence "at 1 of 2".
    a->Report(InitializationStatus::Failed);
    a->Report(InitializationStatus::Success);
    // Two frames, so that a report put off by more than one update would show as well.
    Frame();
    Frame();
    EXPECT_EQ(ReportLines(), (Lines{"Remove(a at 0)", "Add(a at 1 of 2)"}));
    EXPECT_EQ(initializer->AvailableServices().size(), 2U);
}

TEST_F(ServicesInitializerTest, ASynchronousStartThatThrowsCountsAsFailedAndTheOthersStillStart) {
    auto thrower = Sub("thrower");
    // The exception leaves the sub-service's own Initialize on the main thread. It must not reach
    // the caller, or `next` would not be started.
    thrower->throwInInitialize = true;
    auto next = Sub("next", {InitializationStatus::Success});
    initializer->Initialize({thrower, next});
    Frame();

    EXPECT_EQ(next->initializeCalls.load(), 1);
    EXPECT_EQ(ReportLines(),
              (Lines{"Add(next at 0 of 1)", "Before(Failed)", "OnInitialized(Failed)", "After(Failed)"}));
    EXPECT_EQ(Errors(), (Lines{"Service InitializationTests.FakeSubService initialized with status Failed"}));
    // The gap of two spaces after "Task" is where a task number would stand; a start on the main
    // thread has none.
    EXPECT_EQ(Infos(), (Lines{"Task  Exception Message boomwith StackTrace "}));
}

TEST_F(ServicesInitializerTest, ConsentIsGivenOnlyWhileNoPrivacyManagerIsRegistered) {
    auto first = Sub("first", {InitializationStatus::Success});
    initializer->Initialize({first});
    // No frame has run, so the combined report is not among these lines. The full journal is
    // compared because the consent calls are what matters here.
    EXPECT_EQ(journal.Take(), (Lines{"first.SetUserConsent(true)", "first.Initialize", "Add(first at 0 of 1)"}));

    // The fake stands under the privacy contract alone. Its mere presence changes the next start;
    // no method of it is set up for this.
    Services::CreateServiceSingleton<Modules::General::Abstraction::IPrivacyManager, ServicesTests::EveryContract>(
        std::make_shared<ServicesTests::EveryContract>());
    auto second = Sub("second", {InitializationStatus::Success});
    // The same initializer is used again, so `first` is still available and `second` lands at 1 of
    // 2. The missing SetUserConsent line is the point of the check.
    initializer->Initialize({second});
    EXPECT_EQ(journal.Take(), (Lines{"second.Initialize", "Add(second at 1 of 2)"}));
}

TEST_F(ServicesInitializerTest, AnAsynchronousStartRunsOnAWorkerAndTheNextStartsOnlyAfterIt) {
    auto worker = Sub("worker", {InitializationStatus::Success});
    worker->async = true;
    auto after = Sub("after", {InitializationStatus::Success});
    initializer->Initialize({worker, after});

    // Initialize returned while the worker may still run; the next sub-service waits for it.
    EXPECT_EQ(worker->preInitializeThread.load(), std::this_thread::get_id());
    // Needs no waiting: the next start runs on this thread, as checked below, and this thread has
    // not run a frame yet.
    EXPECT_EQ(after->initializeCalls.load(), 0);
    ASSERT_TRUE(FramesUntil([&] { return after->initializeCalls.load() == 1; }));
    EXPECT_NE(worker->initializeThread.load(), std::this_thread::get_id());
    EXPECT_EQ(after->initializeThread.load(), std::this_thread::get_id());

    // The start of `after` and its entry among the available services are waited for separately,
    // then one more frame lets the combined report out.
    ASSERT_TRUE(FramesUntil([&] { return initializer->AvailableServices().size() == 2; }));
    Frame();
    const Lines lines = journal.Take();
    // The lines before these are the start calls and the Add hooks; this test cares about how the
    // journal ends.
    const Lines tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (Lines{"Before(Success)", "OnInitialized(Success)", "After(Success)"}));
    EXPECT_FALSE(initializer->reportedOffMainThread.load());
}

TEST_F(ServicesInitializerTest, FailuresOfTheAsynchronousPathAreFailedReportsWithTheTaskLine) {
    // Throws while preparing, which happens on the main thread before a worker is involved;
    // `worker` gets past its preparation and throws in Initialize on the worker thread.
    auto preparation = Sub("preparation");
    preparation->async = true;
    preparation->throwInPreInitialize = true;
    auto worker = Sub("worker");
    worker->async = true;
    worker->throwInInitialize = true;
    initializer->Initialize({preparation, worker});

    // Lives outside the condition because each Take empties the journal and the condition is asked
    // many times. Lines from earlier frames would be lost otherwise.
    Lines seen;
    ASSERT_TRUE(FramesUntil([&] {
        for (std::string& line : journal.Take()) {
            seen.push_back(std::move(line));
        }
        // The worker writes its line after its report.
        return std::find(seen.begin(), seen.end(), "OnInitialized(Failed)") != seen.end() && Infos().size() == 2;
    }));
    ASSERT_EQ(Infos().size(), 2U);
    // The preparation fails before the second sub-service is started, so its line is the first
    // one, and it has no task number.
    EXPECT_EQ(Infos()[0], "Task  Exception Message no preparationwith StackTrace ");
    // The worker's task has a number.
    EXPECT_TRUE(Infos()[1].rfind("Task ", 0) == 0 && Infos()[1].find(" Exception Message boomwith StackTrace ") > 5)
        << Infos()[1];
    EXPECT_EQ(worker->preInitializeThread.load(), std::this_thread::get_id());
}

TEST_F(ServicesInitializerTest, ACombinedReportDueAfterTheInitializerEndedIsDropped) {
    auto a = Sub("a");
    initializer->Initialize({a});
    a->Report(InitializationStatus::Success);
    // Throws away the lines of the start and of the Add hook, so that the check after the frame
    // sees later lines alone.
    journal.Take();
    // At this moment the combined report is due for the next frame, and its target goes away
    // first. The frame must then run without calling into the dead initializer.
    initializer.reset();
    Frame();
    EXPECT_TRUE(journal.Take().empty());
    // The sub-service was let go of: its later reports reach nothing.
    EXPECT_EQ(a->Subscribers(), 0U);
    // With no subscriber left the call has nothing to deliver; the test passes if it simply
    // returns.
    a->Report(InitializationStatus::Failed);
}

// Adds nothing to the fixture. It gives the threaded test a suite name of its own, which a test
// filter can pick or leave out.
class ServicesInitializerThreadedTest : public ServicesInitializerTest {};

// Sub-services report at the same moment from their own threads, some twice: one combined report comes, on the
// main thread, with every sub-service available once.
TEST_F(ServicesInitializerThreadedTest, ConcurrentReportsMakeExactlyOneCombinedReportOnTheMainThread) {
    // The interleaving differs from run to run, so the race is repeated many times with fresh
    // objects.
    constexpr int kRounds = 20;
    constexpr int kSubs = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        auto run = std::make_shared<RecordingInitializer>(journal);
        std::vector<std::shared_ptr<FakeSubService>> subs;
        ServicesInitializer::ServiceList list;
        for (int i = 0; i < kSubs; ++i) {
            subs.push_back(Sub("s" + std::to_string(i)));
            list.push_back(subs.back());
        }
        run->Initialize(list);

        // A starting gate: each thread counts itself in and spins until all six are there, so that
        // the reports overlap instead of following the order in which the threads were created.
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kSubs; ++i) {
            // `i` is copied because the loop goes on changing it. The rest may be captured by
            // reference, since the threads are joined before the round ends.
            threads.emplace_back([&, i] {
                ready.fetch_add(1);
                while (ready.load() < kSubs) {
                    std::this_thread::yield();
                }
                subs[static_cast<std::size_t>(i)]->Report(InitializationStatus::Success);
                // Threads 0, 2 and 4 report twice, which makes nine reports for six sub-services.
                if (i % 2 == 0) {
                    subs[static_cast<std::size_t>(i)]->Report(InitializationStatus::Success);
                }
            });
        }
        // The main thread keeps running frames while the threads report.
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        // All reports are in after the join. The first frame delivers a report still due; the
        // second would bring out a surplus one.
        Frame();
        Frame();
        const Lines lines = ReportLines();
        // Counted rather than compared as a list, because the order of the Add lines depends on
        // the threads.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnInitialized(Success)"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Before(Success)"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "After(Success)"), 1);
        EXPECT_EQ(run->AvailableServices().size(), static_cast<std::size_t>(kSubs));
        EXPECT_FALSE(run->reportedOffMainThread.load());
    }
}

} // namespace
} // namespace InitializationTests
