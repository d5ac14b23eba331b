/*
 * Runs whole starts of the service against a local HTTP server, with real cache files in a
 * temporary folder and a dispatch context whose time the tests advance by hand. Launch builds
 * settings and a fresh record, initializes a new service and pumps the context until the callback
 * comes. Tests then compare the record's values, the events sent, the log, the cache text and the
 * requests the server saw. Several tests launch more than once on the same folders, so that the
 * cache of one start feeds the next.
 */
#include "monetization/abtest/AbTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/files/Paths.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/ioc/Ioc.h"
#include "framework/runtime/Services.h"
#include "runtime/ManualDispatchContext.h"
#include "tests/monetization/abtest/AbTestTestRecords.h"
#include "tests/support/FolderHttpServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using AbTestTests::TunedValues;
using Modules::General::Abstraction::EventParameters;

// hasParameters keeps an event sent with a null parameter object apart from one sent with an empty
// set; the list alone would look the same.
struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    bool hasParameters = false;
};

// Copies the parameters into a list of pairs in their iteration order, so tests can check them by
// position after the service has let go of its own object.
class RecordingLogger final : public Modules::General::Abstraction::IEventLogger {
public:
    BRINDLE_OBJECT(RecordingLogger)
    void SendEvent(const std::string& eventName, std::shared_ptr<const EventParameters> parameters) override {
        SentEvent event{eventName, {}, parameters != nullptr};
        if (parameters) {
            for (const auto& [key, value] : *parameters) {
                event.parameters.emplace_back(key, value);
            }
        }
        events.push_back(std::move(event));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }
    std::vector<SentEvent> events;
};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they were written.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ticket count tells where a value came from: 35 is the record's default, 50 the
// configuration, 60 or 70 a group. Both percentages are 100, so a fresh draw from this text gives
// a group and turns sampling on.
const char* const kManifest =
    R"({"config":{"Version":"1","Data":{"levelRewardTickets":50,"controlMode":"VisibleStick"}},)"
    R"("ab_test":{"percent":100,"data":{"g1":{"levelRewardTickets":60},"g2":{"levelRewardTickets":70}}},)"
    R"("sampling":{"percent":100,"blocklist":["level_start"]}})";

// Replaces engine-wide state (log sink, debug flag, data folder, preferences, generator) for one
// test and puts back or clears what would otherwise leak into the next.
class AbTestServiceThreadedTest : public ::testing::Test {
protected:
    AbTestServiceThreadedTest() : server(files.Path()), scope(&context) {
        Engine::Debug::AddSink(log);
        Engine::Debug::SetIsDebugBuild(true);
        Engine::Paths::SetDataDirectory(data.Path());
        // SetStore hands back the store it replaces, which the destructor needs to restore it.
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::Random::InitState(1234);
    }
    ~AbTestServiceThreadedTest() override {
        Engine::PlayerPrefs::SetStore(previousStore);
        Engine::Paths::SetDataDirectory("");
        Engine::Debug::SetIsDebugBuild(debugBuild);
        Engine::Debug::RemoveSink(log);
        // The event is static and outlives the test, while handlers added by a test may capture
        // its local variables by reference. They must go before another start raises it.
        AbTest::AbTestService::OnAbTestServiceInitialized().Clear();
    }

    // One launch of the game's service against `endpoint`; ends once its callback came.
    std::shared_ptr<AbTest::AbTestService> Launch(const std::string& endpoint) {
        auto settings = std::make_shared<AbTest::AbTestServiceSettings>();
        settings->Endpoint = endpoint;
        return Launch(settings);
    }
    // One launch with `settings`, given the game's project name, the recording logger and a fresh record.
    std::shared_ptr<AbTest::AbTestService> Launch(const std::shared_ptr<AbTest::AbTestServiceSettings>& settings) {
        // A fresh record for each launch, so that its values can come from this start alone. After
        // a second launch, tuned no longer points at the first one's record; tests that compare
        // the two copy the number first.
        tuned = std::make_shared<TunedValues>();
        settings->ProjectName = "brindle";
        settings->eventLogger = logger;
        settings->AddTestData(tuned);
        auto service = std::make_shared<AbTest::AbTestService>();
        bool called = false;
        // Context time, not wall time: tests subtract it from context.Now() to see how long the
        // start took by the service's own clock.
        started = context.Now();
        service->Initialize(settings, [&called] { called = true; });
        // The limit is in real time and merely keeps a start that never calls back from hanging
        // the test.
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (!called && std::chrono::steady_clock::now() < limit) {
            // Each round moves the context by 10 ms and then sleeps 1 ms so the network threads
            // can work. Context time thus runs up to ten times as fast as real time: a wait of
            // 3000 ms takes 300 rounds, well under the 15 s limit.
            context.Advance(10ms);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(called);
        return service;
    }
    // Relative to the server's folder. The file name is the project name that Launch sets, so the
    // two must change together.
    std::string ManifestPath() const { return "android/brindle.json"; }
    std::string CacheText() const { return ReadFile(AbTest::AbTestService::GetServiceDataPath()); }
    // Looks for a part of a line, so tests need not repeat the changing rest of a message.
    bool Logged(Engine::LogType type, const std::string& text) const {
        for (const auto& line : log->Messages(type)) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // A port where nothing listens.
    static std::string RefusedUrl() {
        // The temporary server picks the port and is destroyed at the end of the inner block,
        // before the address is used, so a connection to it is refused.
        int port = 0;
        {
            TestSupport::LocalHttpServer closed([](httplib::Server&) {});
            port = closed.port();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

    // The order of these members matters: the server is built from the files folder and the scope
    // from the context, so each must be declared after what it uses.
    TestSupport::TempDirectory files;
    TestSupport::TempDirectory data;
    TestSupport::FolderHttpServer server;
    Runtime::ManualDispatchContext context;
    Runtime::DispatchContext::Scope scope;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    std::shared_ptr<Engine::PrefsStore> previousStore;
    // Read while the members are initialized, before the constructor's body turns the flag on, so
    // it holds the value to restore.
    bool debugBuild = Engine::Debug::isDebugBuild();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<TunedValues> tuned;
    std::chrono::milliseconds started{0};
};

TEST_F(AbTestServiceThreadedTest, AFirstLaunchAdoptsTheManifestAndCachesIt) {
    server.Put(ManifestPath(), kManifest);
    auto service = Launch(server.Url());
    ASSERT_TRUE(service->IsReady());
    // Either group is accepted, so the test does not depend on which one the fixed seed happens to
    // draw. The event's group name is later checked against the value found here.
    EXPECT_TRUE(tuned->levelRewardTickets == 60 || tuned->levelRewardTickets == 70);
    EXPECT_EQ(tuned->controlMode, AbTestTests::TestControlMode::VisibleStick);
    EXPECT_TRUE(service->IsBlockingEventsEnabled());
    EXPECT_EQ(service->BlockedEventsList(), std::vector<std::string>{"level_start"});
    EXPECT_EQ(service->GetTestData<TunedValues>(), tuned);
    // Adopting a manifest sends the join event with its three parameters and then a second event
    // with none. Failed starts send the first alone.
    ASSERT_EQ(logger->Names(), (std::vector<std::string>{"ab_test_join", "analytics_join"}));
    const auto& join = logger->events[0].parameters;
    ASSERT_EQ(join.size(), 3U);
    EXPECT_EQ(join[0], (std::pair<std::string, std::string>{"af_param_test", ""}));
    EXPECT_EQ(join[1].second, tuned->levelRewardTickets == 60 ? "g1" : "g2");
    // "0" goes with a manifest that was adopted; the tests that end on the built-in values expect
    // "1" here.
    EXPECT_EQ(join[2], (std::pair<std::string, std::string>{"af_param_gx", "0"}));
    EXPECT_FALSE(logger->events[1].hasParameters);
    const auto cache = Engine::Json::JsonReader::Parse(CacheText());
    // Members are read by position, so this also fixes their order in the file: the version first,
    // then an object whose first member is the server's tag.
    EXPECT_EQ(cache.AsObject()[0].name, "ManifestVersion");
    EXPECT_EQ(cache.AsObject()[0].value.AsString(), "2.0");
    EXPECT_EQ(cache.AsObject()[1].value.AsObject()[0].value.AsString(),
              TestSupport::FolderHttpServer::TagOf(kManifest));
    EXPECT_TRUE(std::filesystem::exists(AbTest::ApiClient::RemoteManifestPath()));
    EXPECT_EQ(server.Requests().at(0).path, "/android/brindle.json");
    // With no cache there is no tag to send, and the header carries an empty one in quotes.
    EXPECT_EQ(server.Requests().at(0).ifNoneMatch, "\"\"");
}

TEST_F(AbTestServiceThreadedTest, ALaterLaunchAnswered304KeepsTheCacheAndSendsNothing) {
    server.Put(ManifestPath(), kManifest);
    Launch(server.Url());
    const int first = tuned->levelRewardTickets;
    const std::string cached = CacheText();
    // Events of the first launch are dropped so that the check below sees the second launch alone.
    logger->events.clear();
    auto service = Launch(server.Url());
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(tuned->levelRewardTickets, first);
    EXPECT_TRUE(logger->events.empty());
    EXPECT_EQ(CacheText(), cached);
    // The tag stored by the first launch comes back in quotes, which lets the server answer that
    // nothing changed.
    EXPECT_EQ(server.Requests().at(1).ifNoneMatch, "\"" + TestSupport::FolderHttpServer::TagOf(kManifest) + "\"");
    EXPECT_TRUE(service->RemoteManifestModel().has_value());
}

TEST_F(AbTestServiceThreadedTest, ANewConfigurationVersionIsTakenWithoutANewDraw) {
    server.Put(ManifestPath(), kManifest);
    Launch(server.Url());
    const int first = tuned->levelRewardTickets;
    logger->events.clear();
    // A new draw from this text would end without a group, since its percentage is 0. Keeping 60
    // or 70 therefore proves that the old group stayed, and that it still wins over the new 51.
    server.Put(ManifestPath(), R"({"config":{"Version":"2","Data":{"levelRewardTickets":51,"levels":"z"}},)"
                               R"("ab_test":{"percent":0,"data":{"g3":{}}}})");
    Launch(server.Url());
    EXPECT_EQ(tuned->levelRewardTickets, first);
    // The stored group sets no levels, so the new configuration's value shows through.
    EXPECT_EQ(tuned->levels, "z");
    ASSERT_EQ(logger->Names(), std::vector<std::string>{"config_change"});
    EXPECT_EQ(logger->events[0].parameters.at(0).second, "2_default");
}

TEST_F(AbTestServiceThreadedTest, EveryFailedRequestEndsReadyOnTheBuiltInValues) {
    // statuses are scripted answers for the coming requests. A null body means no manifest file on
    // the server, and a null logged text means that no message is checked for that case.
    const struct {
        const char* name;
        std::vector<int> statuses;
        std::chrono::milliseconds delay;
        bool refused;
        const char* body;
        const char* logged;
    } cases[] = {
        {"304 without a cache", {304}, 0ms, false, nullptr, nullptr},
        {"500 twice", {500, 500}, 0ms, false, nullptr, nullptr},
        {"slow server", {}, 10000ms, false, kManifest, "Failed to request AB Test manifest due to timeout."},
        {"refused", {}, 0ms, true, nullptr, "Failed to request AB Test manifest: Network or http exception."},
        {"malformed body",
         {},
         0ms,
         false,
         "{not json",
         "[ABTest] An error has occured while parsing ABTest manifest: "},
        {"wrong types",
         {},
         0ms,
         false,
         R"({"ab_test":{"percent":"x"}})",
         "Failed to parse AB Test manifest. Return default manifest."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Without this a case would find the default manifest stored by the one before it, and
        // would send no join event.
        std::filesystem::remove(AbTest::AbTestService::GetServiceDataPath());
        logger->events.clear();
        log->Clear();
        server.ScriptStatuses(each.statuses);
        server.SetDelay(each.delay);
        if (each.body != nullptr) {
            server.Put(ManifestPath(), each.body);
        } else {
            // Otherwise the body of an earlier case would still be served.
            std::filesystem::remove(files / ManifestPath());
        }
        auto service = Launch(each.refused ? RefusedUrl() : server.Url());
        EXPECT_TRUE(service->IsReady());
        // Bounds the start in context time, so even the server that waits 10000 ms cannot hold it
        // longer than this.
        EXPECT_LE(context.Now() - started, 3100ms);
        EXPECT_EQ(tuned->levelRewardTickets, 35);
        EXPECT_FALSE(service->IsBlockingEventsEnabled());
        // The built-in values are announced as a join as well, with "hardcoded" as the group and
        // "1" as the last parameter, but without the second event of an adopted manifest.
        ASSERT_EQ(logger->Names(), std::vector<std::string>{"ab_test_join"});
        EXPECT_EQ(logger->events[0].parameters.at(1).second, "hardcoded");
        EXPECT_EQ(logger->events[0].parameters.at(2).second, "1");
        // The default manifest is cached too, which fixes the install's group for later starts.
        EXPECT_NE(CacheText().find(R"("AbTestGroupName":"hardcoded")"), std::string::npos);
        if (each.logged != nullptr) {
            EXPECT_TRUE(Logged(Engine::LogType::Error, each.logged) || Logged(Engine::LogType::Warning, each.logged));
        }
        if (each.refused) {
            EXPECT_FALSE(Logged(Engine::LogType::Error, "Failed to parse AB Test manifest")) << "no answer was parsed";
        }
    }
    server.SetDelay(0ms);
}

TEST_F(AbTestServiceThreadedTest, OneRetryAfterAServerErrorStillGivesTheManifest) {
    server.Put(ManifestPath(), kManifest);
    // One scripted error, after which the server answers normally: the second request gets the
    // manifest, hence two requests in all.
    server.ScriptStatuses({500});
    Launch(server.Url());
    EXPECT_NE(tuned->levelRewardTickets, 35);
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(AbTestServiceThreadedTest, AHugeBodyIsRefusedAndTheServiceCompletes) {
    // The version string is 3145728 characters long and the JSON is well formed, so it is the size
    // that gets it refused.
    server.Put(ManifestPath(), "{\"config\":{\"Version\":\"" + std::string(3U << 20U, 'x') + "\"}}");
    auto service = Launch(server.Url());
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(tuned->levelRewardTickets, 35);
}

// An install keeps the group and sampling decision of the manifest it stored first, also the default one of a
// failed first request or an untagged "{}" answer: later answers bring only the configuration.
TEST_F(AbTestServiceThreadedTest, AStoredDefaultManifestStaysHardcodedAndTakesOnlyTheConfiguration) {
    // tagFields is how many tag fields the server sends with an answer: 0 leaves the answer
    // untagged.
    const struct {
        const char* name;
        bool refused;
        const char* firstBody;
        int tagFields;
    } cases[] = {
        {"first request refused", true, nullptr, 1},
        {"first answer {} without a tag", false, "{}", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove(AbTest::AbTestService::GetServiceDataPath());
        server.SetTagFields(each.tagFields);
        if (each.firstBody != nullptr) {
            server.Put(ManifestPath(), each.firstBody);
        }
        Launch(each.refused ? RefusedUrl() : server.Url());
        ASSERT_EQ(logger->Names(), std::vector<std::string>{"ab_test_join"});
        logger->events.clear();
        if (each.firstBody != nullptr) {
            // The same "{}" again has no tag to compare, yet it must not count as a new join.
            auto service = Launch(server.Url());
            EXPECT_TRUE(logger->events.empty()) << "the same untagged answer joins only once";
        }

        server.Put(ManifestPath(), kManifest);
        auto service = Launch(server.Url());
        // 60 or 70 here would mean that a group had been drawn after all, although the stored
        // manifest has none.
        EXPECT_EQ(tuned->levelRewardTickets, 50) << "the configuration, no group";
        EXPECT_FALSE(service->IsBlockingEventsEnabled());
        ASSERT_EQ(logger->Names(), std::vector<std::string>{"config_change"});
        EXPECT_EQ(logger->events[0].parameters.at(0).second, "1_default");
        EXPECT_NE(CacheText().find(R"("AbTestGroupName":"hardcoded")"), std::string::npos);
        logger->events.clear();
        // Clears the manifest and, just above, the events, so the next case begins from the same
        // state as the first.
        std::filesystem::remove(files / ManifestPath());
    }
    server.SetTagFields(1);
}

// A tag sent in two fields is stored as no tag, never as the two joined.
TEST_F(AbTestServiceThreadedTest, ATagSentTwiceIsNotStored) {
    server.Put(ManifestPath(), kManifest);
    server.SetTagFields(2);
    Launch(server.Url());
    EXPECT_NE(CacheText().find(R"("ETag":null)"), std::string::npos) << CacheText();
    // With a single field again, the next start stores the tag, so an entry cached without one
    // does not stay that way.
    server.SetTagFields(1);
    Launch(server.Url());
    EXPECT_NE(CacheText().find(R"("ETag":")" + TestSupport::FolderHttpServer::TagOf(kManifest) + '"'),
              std::string::npos)
        << CacheText();
}

TEST_F(AbTestServiceThreadedTest, AnUnreadableCacheFileIsIgnored) {
    server.Put(ManifestPath(), kManifest);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the service looks for it.
    std::ofstream(AbTest::AbTestService::GetServiceDataPath()) << "{torn";
    auto service = Launch(server.Url());
    EXPECT_TRUE(service->IsReady());
    EXPECT_NE(tuned->levelRewardTickets, 35);
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "cannot be read and is ignored"));
    // The start replaces the broken file with one that parses again.
    EXPECT_NO_THROW(Engine::Json::JsonReader::Parse(CacheText()));
}

// What the process has read from files so far (the kernel's count of bytes passed to read()).
std::uint64_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    // The file consists of pairs such as "rchar: 1234", so reading a word and a number at a time
    // walks through its fields.
    while (io >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    // Reached when the file cannot be opened or has no such field.
    return 0;
}

// A cache file far above the reader's limit is refused by its size, before a byte of it is read.
TEST_F(AbTestServiceThreadedTest, AnOversizedCacheFileIsRefusedUnread) {
    server.Put(ManifestPath(), kManifest);
    const std::string path = AbTest::AbTestService::GetServiceDataPath();
    std::ofstream(path) << "{";
    // 500 shifted by 20 bits is 524288000 bytes, far above the 16777216 named in the warning
    // below.
    std::filesystem::resize_file(path, std::uintmax_t{500} << 20U); // sparse: no disk is used
    const std::uint64_t before = BytesReadByProcess();
    auto service = Launch(server.Url());
    // Allows 1048576 bytes for whatever else the process reads during the start. Reading the cache
    // even up to the limit would use sixteen times that.
    EXPECT_LT(BytesReadByProcess() - before, std::uint64_t{1} << 20U);
    EXPECT_TRUE(service->IsReady());
    EXPECT_NE(tuned->levelRewardTickets, 35);
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "bytes, more than the 16777216 bytes that are read"));
}

// A manifest body above the limit is cut off while it arrives: the server hands out little more than the limit
// (and what the sockets buffer) of a body many times as large, and the start ends on the built-in values.
TEST_F(AbTestServiceThreadedTest, AnOversizedManifestIsCutOffWhileItArrives) {
    constexpr std::size_t kBody = std::size_t{48} << 20U;
    // Declared before the server, so it outlives the handler that refers to it. It is atomic
    // because the handler runs on a server thread while the test reads it.
    std::atomic<std::size_t> served{0};
    TestSupport::LocalHttpServer huge([&served](httplib::Server& s) {
        s.Get("/android/brindle.json", [&served](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                kBody, "application/json", [&served](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // At most 65536 bytes a call, so the count grows in small steps and shows
                    // closely where the transfer stopped.
                    const std::string piece(std::min<std::size_t>(length, 64 * 1024), offset == 0 ? '{' : ' ');
                    // A failed write means the client has closed the connection. Returning false
                    // ends the response, and the piece is not counted.
                    if (!sink.write(piece.data(), piece.size())) {
                        return false;
                    }
                    served += piece.size();
                    return true;
                });
        });
    });
    auto service = Launch(huge.Url(""));
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(tuned->levelRewardTickets, 35);
    // A quarter of the body is 12582912 bytes, which leaves room for what the sockets hold. A
    // client that took in the whole body before refusing it would reach 50331648.
    EXPECT_LT(served.load(), kBody / 4);
}

// A data folder that cannot be made fails the cache's path like an unreadable cache: the start goes on to the
// server and ends ready with its values.
TEST_F(AbTestServiceThreadedTest, AnUnusableDataFolderStillStartsTheService) {
    server.Put(ManifestPath(), kManifest);
    // A plain file stands where a parent folder would be needed, so "file/brindle" cannot be
    // created below it.
    std::ofstream(data / "file") << "not a folder";
    Engine::Paths::SetDataDirectory(data / "file/brindle");
    auto service = Launch(server.Url());
    EXPECT_TRUE(service->IsReady());
    EXPECT_NE(tuned->levelRewardTickets, 35);
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "cannot be read and is ignored"));
}

// Settings given a test manifest's resource path read the manifest from that resource after the client's wait,
// and never ask the server.
TEST_F(AbTestServiceThreadedTest, ATestManifestResourceStandsInForTheServer) {
    // file is the name the resource is added under, with its extension; the settings name the path
    // without it. adopted says whether the start should end on the manifest's values or on the
    // built-in ones.
    const struct {
        const char* name;
        const char* file;
        const char* resource; // nullptr: none at the path
        bool adopted;
        const char* logged;
    } cases[] = {
        {"a manifest", "Tests/ab_manifest.json", kManifest, true, nullptr},
        {"a manifest as plain text", "Tests/ab_manifest.txt", kManifest, true, nullptr},
        {"no resource", "", nullptr, false, nullptr},
        {"only null", "Tests/ab_manifest.json", " null ", false, nullptr},
        // A .json resource that does not parse is no resource at all to the engine; a text one reaches the client.
        {"not JSON", "Tests/ab_manifest.txt", "{not json", false,
         "[ABTest] An error has occured while parsing ABTest manifest: "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Drops the resource of the previous case, which would otherwise still be found at the
        // same path.
        Engine::Resources::Reset();
        std::filesystem::remove(AbTest::AbTestService::GetServiceDataPath());
        logger->events.clear();
        log->Clear();
        if (each.resource != nullptr) {
            Engine::Resources::AddFile(each.file, each.resource);
        }
        auto service = Launch(std::make_shared<AbTest::AbTestServiceSettings>(std::string("Tests/ab_manifest")));
        EXPECT_TRUE(service->IsReady());
        // The test client waits in context time before it reads, so a shorter start would mean
        // that the wait was skipped.
        EXPECT_GE(context.Now() - started, 1000ms);
        // 35 is the default, so a different value must appear exactly in the cases that adopt the
        // manifest.
        EXPECT_EQ(tuned->levelRewardTickets != 35, each.adopted);
        EXPECT_EQ(service->RemoteManifestModel().has_value(), each.adopted);
        ASSERT_FALSE(logger->events.empty());
        EXPECT_EQ(logger->events[0].parameters.at(2).second, each.adopted ? "0" : "1");
        if (each.logged != nullptr) {
            EXPECT_TRUE(Logged(Engine::LogType::Error, each.logged));
        }
    }
    EXPECT_TRUE(server.Requests().empty());
    Engine::Resources::Reset();
}

// Without a path of its own the test client reads "ab_manifest_test"; the time limit cuts its wait short.
TEST_F(AbTestServiceThreadedTest, TheTestClientReadsItsDefaultResourceWithinTheTimeLimit) {
    Engine::Resources::AddFile("ab_manifest_test.json", kManifest);
    auto client = std::make_shared<AbTest::TestApiClient>(std::nullopt, logger);
    auto record = std::make_shared<AbTest::AbTestServiceData>();
    auto manifest = client->RequestAbTestManifestAsync(record, Runtime::CancellationToken::None());
    // Stopping 1 ms short and then adding it pins the wait to exactly 1000 ms of context time.
    context.Advance(999ms);
    EXPECT_FALSE(manifest.IsCompleted());
    context.Advance(1ms);
    ASSERT_TRUE(manifest.IsCompletedSuccessfully());
    // The cast is to a reference, so a result of another type throws and fails the test instead of
    // giving a null pointer.
    EXPECT_NE(dynamic_cast<AbTest::AbTestManifest&>(*manifest.Result()).AbTestGroupName, "hardcoded");
    EXPECT_TRUE(record->IsModified());

    Runtime::CancellationTokenSource timeout;
    // The test keeps neither this client nor its record, so the pending request has to manage
    // without the caller holding them.
    auto cut = std::make_shared<AbTest::TestApiClient>(std::nullopt, logger)
                   ->RequestAbTestManifestAsync(std::make_shared<AbTest::AbTestServiceData>(), timeout.Token());
    context.Advance(500ms);
    timeout.Cancel();
    // The cancellation is given its effect by running the context once more. The request then
    // completes with the default manifest instead of ending as cancelled or failed.
    context.Advance(1ms);
    ASSERT_TRUE(cut.IsCompletedSuccessfully());
    EXPECT_EQ(dynamic_cast<AbTest::AbTestManifest&>(*cut.Result()).AbTestGroupName, "hardcoded");
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "Failed to request AB Test manifest due to timeout."));
    Engine::Resources::Reset();
}

TEST_F(AbTestServiceThreadedTest, TheTestFolderFlagTakesEffectAtTheNextStart) {
    server.Put("test/" + ManifestPath(), kManifest);
    // The flag is set through one service object and read by another that Launch creates, so it
    // has to live outside the object.
    AbTest::AbTestService().SetShouldUseTestUrl(true);
    Launch(server.Url());
    EXPECT_EQ(server.Requests().at(0).path, "/test/android/brindle.json");
    AbTest::AbTestService().SetShouldUseTestUrl(false);
}

TEST_F(AbTestServiceThreadedTest, ASecondStartFailsAndStillCallsBackAndAnnounces) {
    auto service = Launch(RefusedUrl());
    int announced = 0;
    // Added after the first start has finished, so the count covers the second start alone.
    AbTest::AbTestService::OnAbTestServiceInitialized() += [&announced] { ++announced; };
    bool called = false;
    // Starting twice does not throw to the caller. The error goes to the log, while the callback
    // and the announcement still come, so code waiting for either is not left hanging.
    service->Initialize(std::make_shared<AbTest::AbTestServiceSettings>(), [&called] { called = true; });
    context.Advance(10ms);
    EXPECT_TRUE(called);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Logged(Engine::LogType::Exception, "Service is already running or starting.") ||
                Logged(Engine::LogType::Error, "Service is already running or starting."));
    // The failed second start must not disturb the service that is already running.
    EXPECT_TRUE(service->IsReady());
}

TEST_F(AbTestServiceThreadedTest, TestDataIsRefusedBeforeReadyAndForTypesNeverRegistered) {
    AbTest::AbTestService fresh;
    // This service was never initialized, so it has to refuse before it looks for any record.
    EXPECT_THROW(fresh.GetTestData<TunedValues>(), Runtime::InvalidOperationError);
    auto service = Launch(RefusedUrl());
    try {
        // The interface itself was never registered as a record type, so asking for it must fail
        // by name.
        service->GetTestData<Modules::General::Abstraction::IAbTestData>();
        // Reached when nothing was thrown; without it a missing error would pass unnoticed.
        FAIL();
    } catch (const Runtime::KeyNotFoundError& error) {
        EXPECT_EQ(error.Message(), "Test data of type 'Modules.General.Abstraction.IAbTestData' does not exist in the "
                                   "collection.");
    }
}

TEST_F(AbTestServiceThreadedTest, RegisterWithoutSettingsCallsOnlyTheErrorCallback) {
    // Starts from reset services, since settings left by another test would let this registration
    // succeed.
    Modules::General::Services::ResetForTests();
    auto service = std::make_shared<AbTest::AbTestService>();
    bool completed = false;
    // Empty until the error callback runs, so it shows both whether it was called and with which
    // status.
    std::optional<Modules::General::InitializationQueue::InitializationStatus> failed;
    service->Register(
        Modules::General::Services::Container(), [&completed] { completed = true; },
        [&failed](Modules::General::InitializationQueue::IRegisterable&,
                  Modules::General::InitializationQueue::InitializationStatus status) { failed = status; });
    context.Advance(10ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(failed, Modules::General::InitializationQueue::InitializationStatus::Failed);
    // A registration that failed must not leave its service to be found by others.
    EXPECT_EQ(Modules::General::Services::AbTestService(), nullptr);
}

TEST_F(AbTestServiceThreadedTest, RegisterBindsTheServiceAtOnceAndCompletesOnceReady) {
    Modules::General::Services::ResetForTests();
    auto settings = std::make_shared<AbTest::AbTestServiceSettings>();
    settings->Endpoint = RefusedUrl();
    settings->eventLogger = logger;
    // Registered under the interface beforehand, because Register is handed no settings and has to
    // find them itself.
    Modules::General::Services::CreateServiceSingleton<AbTest::IAbTestServiceSettings, AbTest::AbTestServiceSettings>(
        settings);
    auto service = std::make_shared<AbTest::AbTestService>();
    bool completed = false;
    bool failed = false;
    service->Register(
        Modules::General::Services::Container(), [&completed] { completed = true; },
        [&failed](Modules::General::InitializationQueue::IRegisterable&,
                  Modules::General::InitializationQueue::InitializationStatus) { failed = true; });
    // Both lookups give this one object right after Register returns, so other code can hold the
    // service before it is ready.
    EXPECT_EQ(Modules::General::Services::AbTestService(), service);
    EXPECT_EQ(Modules::General::Services::EventsSamplingService(), service);
    // The context has not been advanced since Register, so the start cannot have finished. The
    // loop below then pumps it as Launch does.
    EXPECT_FALSE(service->IsReady());
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (!completed && std::chrono::steady_clock::now() < limit) {
        context.Advance(10ms);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(service->IsReady());
    // Lets go of the service and its settings, which later tests would otherwise find.
    Modules::General::Services::ResetForTests();
}

// A writer killed at any moment leaves the old file or the new one.
TEST_F(AbTestServiceThreadedTest, AWriteKilledHalfWayLeavesAWholeCacheFile) {
    AbTest::AbTestServiceData record;
    record.SetManifestVersion(std::string("2.0"));
    record.SetManifestData(Engine::Json::JsonReader::Parse(R"({"AbTestGroupName":"old"})"));
    // A small whole file is in place before the first child starts, so the reads below have
    // something to parse even if a child is killed before finishing a write.
    AbTest::AbTestService::SaveServiceData(record);
    for (int round = 0; round < 5; ++round) {
        // The child has just the thread that called fork and shares the folder on disk, so its
        // writes land on the same cache file.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AbTest::AbTestServiceData big;
            big.SetManifestVersion(std::string("2.0"));
            // A string of 4194304 characters makes each write take long enough for the kill to
            // fall inside one.
            big.SetManifestData(Engine::Json::JsonValue(std::string(4U << 20U, 'n')));
            // Never leaves the loop, so the child cannot return into the test runner; the kill is
            // what ends it.
            while (true) {
                AbTest::AbTestService::SaveServiceData(big);
            }
        }
        // The waits are 20, 27, 34, 41 and 48 ms, so the rounds strike at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 7));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and leaves no dead
        // process behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Either content will do, the small record or the large one; half a file would not parse.
        EXPECT_NO_THROW(Engine::Json::JsonReader::Parse(CacheText(), Engine::Json::JsonLimits{}));
    }
}

} // namespace

namespace {

// The analytics hub asks the event filter on other threads while the start applies the manifest on the main
// thread: every read sees either the filter before the start or the one after it, never a torn list.
TEST_F(AbTestServiceThreadedTest, TheEventFilterCanBeReadFromOtherThreadsWhileTheStartAppliesIt) {
    server.Put(ManifestPath(), kManifest);
    // Set up by hand instead of through Launch, because the readers need the service before it is
    // initialized.
    auto settings = std::make_shared<AbTest::AbTestServiceSettings>();
    settings->Endpoint = server.Url();
    settings->ProjectName = "brindle";
    settings->eventLogger = logger;
    tuned = std::make_shared<TunedValues>();
    settings->AddTestData(tuned);
    auto service = std::make_shared<AbTest::AbTestService>();

    // These flags pass between the readers and the main thread, so they are atomic. The readers
    // count surprises instead of asserting, and the main thread checks the count once they have
    // ended.
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::atomic<bool> sawFilter{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const auto list = service->BlockedEventsList();
                // An empty list is the state before the manifest is applied, and the single name
                // the state after it. Anything else would be a mix of the two.
                if (!list.empty() && list != std::vector<std::string>{"level_start"}) {
                    unexpected.fetch_add(1);
                }
                if (service->IsBlockingEventsEnabled()) {
                    sawFilter.store(true);
                }
            }
        });
    }
    bool called = false;
    // Called with the readers already created, so their reads can overlap the moment when the
    // filter is applied.
    service->Initialize(settings, [&called] { called = true; });
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (!called && std::chrono::steady_clock::now() < limit) {
        context.Advance(10ms);
        std::this_thread::sleep_for(1ms);
    }
    // Let the readers see the applied filter before they stop.
    const auto seen = std::chrono::steady_clock::now() + 5s;
    // The start may finish between two reads of a thread. This wait has its own limit, so a filter
    // that never appears fails the check below instead of hanging.
    while (!sawFilter.load() && std::chrono::steady_clock::now() < seen) {
        std::this_thread::sleep_for(1ms);
    }
    // Must come before the joins, which would otherwise wait forever. The joins in turn must come
    // before the function ends, since the readers use its locals by reference.
    stop.store(true);
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(sawFilter.load());
    EXPECT_EQ(unexpected.load(), 0);
    EXPECT_EQ(service->BlockedEventsList(), std::vector<std::string>{"level_start"});
}

} // namespace
