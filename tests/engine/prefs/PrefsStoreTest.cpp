#include "engine/prefs/PrefsStore.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "runtime/Errors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Engine::CaptureLogSink;
using Engine::Directory;
using Engine::File;
using Engine::LogType;
using Engine::PrefsStore;
using Engine::ScopedLogSink;
using TestSupport::TempDirectory;

using Value = std::variant<int, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// Every kind with the values that tend to break stores: extremes, signed zero, the non-finite floats, empty
// and non-ASCII text, NUL bytes, and keys that would be SQL if spliced into a statement.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.zero", 0.0F},
        {"float.negative_zero", -0.0F},
        {"float.fraction", 0.1F},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.minus_inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.nan_payload", std::bit_cast<float>(std::uint32_t{0x7FC12345})},
        {"string.empty", std::string()},
        {"string.unicode", std::string("Привет, мир ✓ 🎯 中文")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.json", std::string(R"({"a":[1,2,"x'y"]})")},
        {"string.long", std::string(std::size_t{1} << 20U, 'z')},
        {"", std::string("value under the empty key")},
        {"ключ 🔑", 7},
        {"x'); DROP TABLE prefs; --", 1},
        {std::string("key\0with nul", 12), 2},
    };
    return entries;
}

void Put(PrefsStore& store, const Entry& entry) {
    if (const int* i = std::get_if<int>(&entry.value)) {
        store.SetInt(entry.key, *i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        store.SetFloat(entry.key, *f);
    } else {
        store.SetString(entry.key, std::get<std::string>(entry.value));
    }
}

// Checks the value and that the other kinds read as their defaults.
void ExpectHolds(const PrefsStore& store, const Entry& entry) {
    SCOPED_TRACE("key '" + entry.key + "'");
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, 99), *i);
        EXPECT_EQ(store.GetFloat(entry.key, 9.5F), 9.5F);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(entry.key, 9.5F)), std::bit_cast<std::uint32_t>(*f));
        EXPECT_EQ(store.GetInt(entry.key, 99), 99);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else {
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
        EXPECT_EQ(store.GetInt(entry.key, 99), 99);
        EXPECT_EQ(store.GetFloat(entry.key, 9.5F), 9.5F);
    }
}

void Execute(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PrefsStoreTest : public ::testing::Test {
protected:
    std::string FilePath() const { return dir / "prefs.sqlite3"; }
    std::shared_ptr<PrefsStore> Open() const { return PrefsStore::OpenFile(FilePath()); }

    TempDirectory dir;
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    ScopedLogSink sink{log};
};

TEST_F(PrefsStoreTest, EveryKindRoundTripsInMemoryAndThroughTheFile) {
    const auto memory = PrefsStore::InMemory();
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    for (const auto& entry : Entries()) {
        Put(*memory, entry);
        Put(*store, entry);
    }
    for (const auto& entry : Entries()) {
        ExpectHolds(*memory, entry);
        ExpectHolds(*store, entry);
    }
    store->Save();
    store.reset();

    const auto reopened = Open();
    for (const auto& entry : Entries()) {
        ExpectHolds(*reopened, entry);
    }
    EXPECT_FALSE(reopened->HasKey("missing"));
    EXPECT_EQ(reopened->GetInt("missing", -5), -5);
    EXPECT_EQ(reopened->GetString("missing"), "");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(PrefsStoreTest, ASetterReplacesAValueOfAnotherKind) {
    auto store = Open();
    store->SetInt("k", 5);
    store->SetString("k", "text");
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "text");
    store->SetFloat("k", 2.5F);
    store->Save();
    store.reset();

    const auto reopened = Open();
    EXPECT_EQ(reopened->GetFloat("k"), 2.5F);
    EXPECT_EQ(reopened->GetString("k", "default"), "default");
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "3");
    store->Save();

    store->DeleteKey("b");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b", -1), -1);
    store->Save();
    store.reset();
    store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("c"), "3");

    // Deleting everything and then setting one key in the same commit keeps only that key.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("d", 4);
    store->Save();
    store.reset();
    store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(PrefsStoreTest, ChangesReachTheFileOnlyOnSave) {
    const auto store = Open();
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetInt("k", 1);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_FALSE(Open()->HasKey("k")) << "an unsaved write is in memory only";

    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetInt("k"), 1);

    // Writing the value a key already holds is no change; NaN counts as the same as itself.
    store->SetInt("k", 1);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->Save();
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetFloat("zero", 0.0F);
    store->Save();
    store->SetFloat("zero", -0.0F);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "-0 is another value than 0";
    store->Save();

    // A store dropped without Save forgets its changes.
    store->SetInt("lost", 1);
    EXPECT_FALSE(Open()->HasKey("lost"));
}

TEST_F(PrefsStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::function<void(const std::string&)> damage;
    };
    const std::vector<Case> cases{
        {"garbage bytes",
         [](const std::string& path) {
             std::string garbage;
             for (int i = 0; i < 8192; ++i) {
                 garbage.push_back(static_cast<char>((i * 7919 + 13) % 251));
             }
             File::WriteAllText(path, garbage);
         }},
        {"a database of another layout",
         [](const std::string& path) {
             Execute(path, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');");
         }},
        {"a settings file with a damaged page",
         [](const std::string& path) {
             {
                 const auto store = PrefsStore::OpenFile(path);
                 for (int i = 0; i < 2000; ++i) {
                     store->SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
                 store->Save();
             }
             auto bytes = File::ReadAllBytes(path);
             ASSERT_GT(bytes.size(), 3U * 4096U);
             for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) {
                 bytes[i] = 0xA5;
             }
             File::WriteAllBytes(path, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDirectory caseDir;
        const std::string path = caseDir / "prefs.sqlite3";
        c.damage(path);
        const auto original = File::ReadAllBytes(path);
        log->Clear();

        const auto store = PrefsStore::OpenFile(path);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("x"));
        EXPECT_FALSE(store->HasKey("key1"));

        const auto errors = log->Messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("moved to"), std::string::npos) << errors[0];

        const auto aside = Directory::GetFiles(caseDir.Path(), "prefs.sqlite3.corrupt-*");
        ASSERT_EQ(aside.size(), 1U);
        EXPECT_EQ(File::ReadAllBytes(aside[0]), original) << "the damaged file is kept as it was";

        store->SetInt("after", 1);
        store->Save();
        EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("after"), 1);
    }
}

TEST_F(PrefsStoreTest, AFileThatCannotBeOpenedLeavesTheSettingsInMemory) {
    Directory::CreateDirectory(FilePath());
    const auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("k", 1);
    store->Save();
    EXPECT_EQ(store->GetInt("k"), 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(Directory::Exists(FilePath())) << "what is in the way is left alone";
    const auto errors = log->Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("in memory only"), std::string::npos) << errors[0];

    log->Clear();
    EXPECT_FALSE(PrefsStore::OpenFile(dir / "missing/prefs.sqlite3")->IsPersistent());
    EXPECT_EQ(log->Messages(LogType::Error).size(), 1U);
    EXPECT_FALSE(Directory::Exists(dir / "missing"));
}

// Another process holding the file (a second game running) makes a commit fail: the failure is logged once,
// the changes stay pending, and they reach the file once the other side lets go.
TEST_F(PrefsStoreTest, AFailedCommitIsLoggedOnceAndRetried) {
    const auto store = Open();
    store->SetInt("before", 1);
    store->Save();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(FilePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("during", 2);
    store->Save();
    EXPECT_TRUE(store->HasUnsavedChanges());
    store->SetInt("during2", 3);
    store->Save();
    const auto errors = log->Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Could not save the stored settings to '" + FilePath() + "'"), std::string::npos)
        << errors[0];

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("during"), 2);
    EXPECT_EQ(reopened->GetInt("during2"), 3);
    EXPECT_EQ(log->Messages(LogType::Error).size(), 1U);
}

TEST_F(PrefsStoreTest, RowsOfUnknownKindAreSkippedAndClearedByDeleteAll) {
    {
        const auto store = Open();
        store->SetInt("good", 1);
        store->Save();
    }
    Execute(FilePath(), "INSERT INTO prefs VALUES ('odd kind', 9, 1); INSERT INTO prefs VALUES ('int as text', 0, "
                        "'12'); INSERT INTO prefs VALUES ('int too big', 0, 4294967296);");

    const auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("odd kind"));
    EXPECT_EQ(store->GetInt("int as text", -1), -1);
    EXPECT_FALSE(store->HasKey("int too big"));
    const auto warnings = log->Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find('3'), std::string::npos) << warnings[0];

    store->DeleteAll();
    store->Save();
    log->Clear();
    EXPECT_FALSE(Open()->HasKey("good"));
    EXPECT_TRUE(log->Messages(LogType::Warning).empty()) << "DeleteAll removed the unreadable rows too";
}

#ifndef NDEBUG
TEST(PrefsStoreThreadedTest, UseFromAnotherThreadIsRefusedInDebugBuilds) {
    const auto store = PrefsStore::InMemory();
    store->SetInt("k", 1);
    bool refusedRead = false;
    bool refusedWrite = false;
    std::thread other([&] {
        try {
            (void)store->GetInt("k");
        } catch (const Runtime::InvalidOperationError&) {
            refusedRead = true;
        }
        try {
            store->SetInt("k", 2);
        } catch (const Runtime::InvalidOperationError&) {
            refusedWrite = true;
        }
    });
    other.join();
    EXPECT_TRUE(refusedRead);
    EXPECT_TRUE(refusedWrite);
    EXPECT_EQ(store->GetInt("k"), 1);
}

// Once the engine runs, its main thread is the one that counts, whichever thread made the store.
TEST(PrefsStoreThreadedTest, TheEnginesMainThreadCountsOnceALoopRuns) {
    std::shared_ptr<PrefsStore> store;
    std::thread maker([&] { store = PrefsStore::InMemory(); });
    maker.join();
    EXPECT_THROW(store->SetInt("k", 1), Runtime::InvalidOperationError) << "no loop: the maker's thread counts";

    const Engine::Loop loop(std::make_shared<Engine::ManualClock>());
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
    bool refused = false;
    std::thread other([&] {
        try {
            store->SetInt("k", 2);
        } catch (const Runtime::InvalidOperationError&) {
            refused = true;
        }
    });
    other.join();
    EXPECT_TRUE(refused);
}
#endif

} // namespace
