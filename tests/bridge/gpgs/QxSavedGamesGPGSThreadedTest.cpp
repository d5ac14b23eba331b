#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxSavedGamesGPGS.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/tarnkit/GpgsAccount.h"
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"
#include "platform/java/tarnkit/QxSavedGamesGPGSPlugin.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaValue;
using Platform::Java::Tarnkit::GpgsAccount;
using Platform::Java::Tarnkit::QxLocalUserGPGSPlugin;
using Platform::Java::Tarnkit::QxSavedGamesGPGSPlugin;
using Store = QxSavedGamesGPGS;

class QxSavedGamesGPGSThreadedTest : public Bridge::Testing::BridgeTest {
public:
    void Loaded(bool success) {
        const std::lock_guard lock(eventsMutex);
        events.push_back(std::string("load ") + (success ? "true" : "false") +
                         (Store::IsLoaded() ? " (loaded)" : " (not loaded)"));
    }
    void Saved(bool success) {
        const std::lock_guard lock(eventsMutex);
        events.push_back(std::string("save ") + (success ? "true" : "false"));
    }

protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Engine::Debug::SetIsDebugBuild(true);
        Store::AddOnProgressLoad(Store::ProgressHandler(this, &QxSavedGamesGPGSThreadedTest::Loaded));
        Store::AddOnProgressSaved(Store::ProgressHandler(this, &QxSavedGamesGPGSThreadedTest::Saved));
    }

    std::shared_ptr<QxSavedGamesGPGSPlugin> plugin() const { return Plugin<QxSavedGamesGPGSPlugin>(); }

    // A signed-in player with both permissions; the store initialized with the plug-in answering nothing itself,
    // so each test gives the answers.
    void InitializeScripted() {
        GpgsAccount::Shared().SignIn();
        GpgsAccount::Shared().Grant(1);
        GpgsAccount::Shared().Grant(2);
        plugin()->SetSilent(true);
        Store::Initialize();
        ASSERT_EQ(plugin()->CallsOf("QxSavedGamesGPGSSetCallbacks").size(), 1U);
    }
    JavaProxyRef Proxy(std::size_t index) const {
        return std::get<JavaProxyRef>(plugin()->CallsOf("QxSavedGamesGPGSSetCallbacks")[0].arguments.at(index));
    }
    void AnswerLoad(const JavaValue& text) {
        OnPluginThread([&] { Proxy(1)->CallFromJava("OnCallback", {text}); });
    }
    void AnswerSave(bool success) {
        OnPluginThread([&] { Proxy(0)->CallFromJava("OnCallback", {success}); });
    }
    // The JSON of every save sent so far (the list starts empty again).
    std::vector<nlohmann::json> TakeSaves() {
        std::vector<nlohmann::json> saves;
        const auto calls = plugin()->CallsOf("QxSavedGamesGPGSSaveGameProgress");
        for (std::size_t i = savesSeen; i < calls.size(); ++i) {
            saves.push_back(nlohmann::json::parse(std::get<std::string>(calls[i].arguments.at(0))));
        }
        savesSeen = calls.size();
        return saves;
    }
    std::size_t Loads() const { return plugin()->CallsOf("QxSavedGamesGPGSLoadGameProgress").size(); }

    std::vector<std::string> TakeEvents() {
        const std::lock_guard lock(eventsMutex);
        return std::exchange(events, {});
    }

    std::mutex eventsMutex;
    std::vector<std::string> events;
    std::size_t savesSeen = 0;
};

// Before initialization values live in the map only; nothing reaches the plug-in.
TEST_F(QxSavedGamesGPGSThreadedTest, BeforeInitializationValuesStayLocal) {
    Store::SetInt("level", 5, false);
    Store::SetBool("sound", true, true);
    EXPECT_EQ(Store::GetInt("level", 0), 5);
    EXPECT_TRUE(Store::GetBool("sound", false));
    EXPECT_EQ(Store::GetString("missing"), "");
    EXPECT_EQ(Store::GetDateTime("missing"), Runtime::DateTime::MinValue);
    EXPECT_FALSE(Store::IsAuthenticated());
    EXPECT_TRUE(plugin()->Calls().empty());
}

// Without a player the store signs in first; a failed sign-in leaves it uninitialized, a successful one
// initializes it.
TEST_F(QxSavedGamesGPGSThreadedTest, InitializationSignsInFirst) {
    GpgsAccount::Shared().SetSignInAnswer(false);
    Store::Initialize();
    ASSERT_TRUE(Plugin<QxLocalUserGPGSPlugin>()->WaitIdle());
    EXPECT_TRUE(plugin()->CallsOf("QxSavedGamesGPGSSetCallbacks").empty());
    EXPECT_EQ(Infos().back(), "Try Authenticate for Initialize QxSavedGamesGPGS");

    GpgsAccount::Shared().SetSignInAnswer(true);
    GpgsAccount::Shared().Grant(1);
    Store::Initialize();
    ASSERT_TRUE(Plugin<QxLocalUserGPGSPlugin>()->WaitIdle());
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(plugin()->CallsOf("QxSavedGamesGPGSSetCallbacks").size(), 1U);
    // Init before each look at the player: the failed attempt, this one, and the one after the sign-in.
    EXPECT_EQ(plugin()->CallsOf("QxSavedGamesGPGSInit").size(), 3U);
    // One permission is missing: no load, silently.
    EXPECT_FALSE(Store::IsAuthenticated());
    EXPECT_EQ(Loads(), 0U);
    Store::Initialize();
    EXPECT_EQ(plugin()->CallsOf("QxSavedGamesGPGSInit").size(), 3U) << "initialized once";
}

// Values set before the first load answers are laid over the loaded copy, and the save they asked for is made
// once the copy is loaded; the load's handlers still see the store as not loaded.
TEST_F(QxSavedGamesGPGSThreadedTest, ValuesSetBeforeTheFirstLoadSurviveIt) {
    InitializeScripted();
    EXPECT_EQ(Loads(), 1U);
    Store::SetInt("coins", 10, true);
    EXPECT_TRUE(TakeSaves().empty()) << "nothing is uploaded before the cloud copy is known";
    AnswerLoad(std::string(R"({"level":3,"coins":1})"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load true (not loaded)"});
    EXPECT_TRUE(Store::IsLoaded());
    EXPECT_EQ(Store::GetInt("level", 0), 3);
    EXPECT_EQ(Store::GetInt("coins", 0), 10);
    EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"level":3,"coins":10})")});
}

// A failed save keeps the unsaved values: the reload lays them over the stale cloud copy. A successful save ends
// their pending state, so a later load replaces them.
TEST_F(QxSavedGamesGPGSThreadedTest, AFailedSaveKeepsTheUnsavedValues) {
    InitializeScripted();
    AnswerLoad(std::string(R"({"level":3,"coins":10})"));
    TakeEvents();
    Store::SetInt("coins", 20, true);
    EXPECT_EQ(TakeSaves().size(), 1U);
    AnswerSave(false);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"save false"});
    EXPECT_FALSE(Store::IsLoaded());
    EXPECT_EQ(Loads(), 2U) << "a failed save loads again";
    EXPECT_EQ(Store::GetInt("coins", 0), 20);
    AnswerLoad(std::string(R"({"level":3,"coins":10})"));
    EXPECT_EQ(Store::GetInt("coins", 0), 20);
    EXPECT_TRUE(TakeSaves().empty()) << "a failed save is not retried by itself";

    Store::Save();
    EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"level":3,"coins":20})")});
    Store::SetInt("gems", 1, false); // after the save was sent: still pending when it succeeds
    AnswerSave(true);
    AnswerLoad(std::string(R"({"level":4,"coins":25})"));
    EXPECT_EQ(Store::GetInt("coins", 0), 25);
    EXPECT_EQ(Store::GetInt("level", 0), 4);
    EXPECT_EQ(Store::GetInt("gems", 0), 1);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"load true (not loaded)", "save true", "load true (not loaded)"}));
}

// An unreadable load answer keeps the map, fails the load, and blocks uploads over the cloud copy until the
// caller says so.
TEST_F(QxSavedGamesGPGSThreadedTest, AFailedLoadNeverLeadsToAnUploadUnlessAskedFor) {
    InitializeScripted();
    Store::SetString("name", "kept", false);
    for (const JavaValue& answer :
         {JavaValue(std::string("[1,2]")), JavaValue(std::string("{\"a\":")), JavaValue(std::string("nonsense"))}) {
        AnswerLoad(answer);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load false (not loaded)"});
        EXPECT_FALSE(Store::IsLoaded());
        EXPECT_EQ(Store::GetString("name"), "kept");
        Store::SetBool("sound", true, true);
        Store::DeleteKey("sound");
        EXPECT_TRUE(TakeSaves().empty());
    }
    Store::Save(true);
    EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"name":"kept"})")});

    // "{}" is a saved game without values: loaded.
    AnswerLoad(std::string("{}"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load true (not loaded)"});
    EXPECT_TRUE(Store::IsLoaded());
    EXPECT_EQ(Store::GetString("name"), "kept") << "not yet carried by a successful save";
}

// No text is "nothing saved yet": a successful load of an empty saved game, after which saves go up, the one
// asked for before the answer included.
TEST_F(QxSavedGamesGPGSThreadedTest, NothingSavedYetIsASuccessfulEmptyLoad) {
    for (const JavaValue& answer : {JavaValue(), JavaValue(std::string())}) {
        SCOPED_TRACE(answer.index());
        Store::ResetForTests();
        savesSeen = 0;
        vm().ResetForTests();
        Store::AddOnProgressLoad(Store::ProgressHandler(this, &QxSavedGamesGPGSThreadedTest::Loaded));
        InitializeScripted();
        Store::SetInt("level", 3, true);
        EXPECT_TRUE(TakeSaves().empty()) << "the load has not answered yet";
        AnswerLoad(answer);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load true (not loaded)"});
        EXPECT_TRUE(Store::IsLoaded());
        EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"level":3})")});
        Store::SetBool("sound", true, true);
        EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"level":3,"sound":true})")});
    }
}

// Deleting: a missing key or an empty map sends nothing; a delete is pending like a set, so a stale load does
// not bring the value back.
TEST_F(QxSavedGamesGPGSThreadedTest, DeletionsArePendingChangesToo) {
    InitializeScripted();
    AnswerLoad(std::string(R"({"a":1,"b":2})"));
    Store::DeleteKey("missing");
    EXPECT_TRUE(TakeSaves().empty());
    Store::DeleteKey("a");
    EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"b":2})")});
    AnswerSave(false);
    AnswerLoad(std::string(R"({"a":1,"b":2})"));
    EXPECT_FALSE(Store::HasKey("a"));
    EXPECT_TRUE(Store::HasKey("b"));

    Store::DeleteAll();
    EXPECT_EQ(TakeSaves(), std::vector<nlohmann::json>{nlohmann::json::object()});
    Store::SetInt("c", 3, false);
    AnswerSave(false);
    AnswerLoad(std::string(R"({"a":1,"b":2})"));
    EXPECT_FALSE(Store::HasKey("b"));
    EXPECT_EQ(Store::GetInt("c", 0), 3);
    Store::DeleteAll();
    Store::DeleteAll();
    EXPECT_EQ(TakeSaves().size(), 1U) << "clearing an empty map sends nothing";
    Store::DeleteGameProgress();
    EXPECT_EQ(plugin()->CallsOf("QxSavedGamesGPGSDeleteGameProgress").size(), 1U);
}

// Stored values convert to the asked type; what does not convert gives the default.
TEST_F(QxSavedGamesGPGSThreadedTest, ValuesConvertToTheAskedType) {
    InitializeScripted();
    AnswerLoad(std::string(R"({"whole":5,"real":2.5,"odd":3.5,"huge":9000000000,"text":"abc","flag":true})"));
    EXPECT_FLOAT_EQ(Store::GetFloat("whole", 0), 5.0F);
    EXPECT_DOUBLE_EQ(Store::GetDouble("whole", 0), 5.0);
    EXPECT_TRUE(Store::GetBool("whole", false));
    EXPECT_EQ(Store::GetString("whole"), "5");
    EXPECT_EQ(Store::GetInt("real", 0), 2) << "rounded to even";
    EXPECT_EQ(Store::GetInt("odd", 0), 4);
    EXPECT_EQ(Store::GetInt("huge", -1), -1);
    EXPECT_DOUBLE_EQ(Store::GetDouble("huge", 0), 9000000000.0);
    EXPECT_EQ(Store::GetInt("text", -1), -1);
    EXPECT_EQ(Store::GetDateTime("whole", Runtime::DateTime::UnixEpoch), Runtime::DateTime::UnixEpoch);
    EXPECT_EQ(Store::GetInt("flag", 0), 1);
    EXPECT_EQ(Store::GetString("flag"), "True");
    EXPECT_EQ(Store::GetString("text", "x"), "abc");

    // A date goes through the JSON and back.
    const Runtime::DateTime when(2031, 5, 6, 7, 8, 9, Runtime::DateTimeKind::Utc);
    Store::SetDateTime("when", when, true);
    Store::SetFloat("ratio", 0.1F, false);
    const std::vector<nlohmann::json> saves = TakeSaves();
    ASSERT_EQ(saves.size(), 1U);
    AnswerSave(true);
    AnswerLoad(saves[0].dump());
    EXPECT_EQ(Store::GetDateTime("when"), when);
    EXPECT_EQ(Store::GetInt("whole", 0), 5);
}

// The log says that a save or load happened and how big it was, never what it holds.
TEST_F(QxSavedGamesGPGSThreadedTest, SavedGamesStayOutOfTheLog) {
    InitializeScripted();
    AnswerLoad(std::string(R"({"token":"loaded-secret"})"));
    Store::SetString("note", "saved-secret", true);
    EXPECT_EQ(TakeSaves().size(), 1U);
    AnswerSave(true);
    bool saveLogged = false;
    for (const Engine::LogEntry& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find("secret"), std::string::npos) << entry.message;
        saveLogged = saveLogged || entry.message.rfind("Save GameProgress", 0) == 0;
    }
    EXPECT_TRUE(saveLogged);
}

// Through the stand-in: a new player's first save goes up over the empty cloud, and after a restart the progress
// loads back from the account file.
TEST_F(QxSavedGamesGPGSThreadedTest, ProgressComesBackAfterARestart) {
    GpgsAccount::Shared().SignIn();
    GpgsAccount::Shared().Grant(1);
    GpgsAccount::Shared().Grant(2);
    Store::Initialize();
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load true (not loaded)"}) << "nothing saved yet";
    Store::SetInt("level", 12, true);
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"save true"});

    // A restart: the process's statics start again and the stand-in reads its file anew.
    Store::ResetForTests();
    vm().ResetForTests();
    Store::AddOnProgressLoad(Store::ProgressHandler(this, &QxSavedGamesGPGSThreadedTest::Loaded));
    EXPECT_EQ(Store::GetInt("level", 0), 0);
    Store::Initialize();
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"load true (not loaded)"});
    EXPECT_EQ(Store::GetInt("level", 0), 12);
}

} // namespace
