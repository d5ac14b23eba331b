/*
 * Tests the SQLite-backed settings store: typed values in memory and through the file, what counts
 * as an unsaved change, files that are damaged or belong to others, failed commits, and the thread
 * a store may be used from. A typical test writes through one store, saves and drops it, then
 * opens another on the same path so that the checks read the file. Raw SQLite calls prepare files
 * the store would not write itself, hold locks and read header values. The fixture captures the
 * log, which lets tests count messages exactly; they clear it where earlier messages would disturb
 * the count.
 */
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
using Engine::PrefsDatabase;
using Engine::PrefsStore;
using Engine::ScopedLogSink;
using TestSupport::TempDirectory;

using Value = std::variant<int, float, std::string>;

// The alternative held by the variant decides which setter writes the entry and which getter must
// give it back.
struct Entry {
    std::string key;
    Value value;
};

// Every kind with the values that tend to break stores: extremes, signed zero, the non-finite floats, empty
// and non-ASCII text, NUL bytes, and keys that would be SQL if spliced into a statement.
const std::vector<Entry>& Entries() {
    // Built once and kept until the program ends, so the returned reference stays valid. Texts
    // with a NUL inside are given their length, as the constructor would otherwise stop at the
    // NUL: "key\0with nul" is 12 bytes long.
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

// Dispatches on the kind held; get_if gives null for any other, and what is neither int nor float
// must be a string.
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
    // A fatal failure here leaves only this helper, so the caller goes on with its next entry.
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
        // The defaults 99, 9.5 and "default" occur in no entry, so a default can't pass for a
        // stored value.
        EXPECT_EQ(store.GetInt(entry.key, 99), *i);
        EXPECT_EQ(store.GetFloat(entry.key, 9.5F), 9.5F);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        // Compared by bits, because NaN is not equal to itself and -0 equals 0 as floats. This
        // also checks that a NaN keeps its payload.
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
    // Creates the file if there is none, which the cases that build a database from nothing depend
    // on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The first column of the first row a query gives, as text ("" without a row).
std::string Query(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer;
    // Read-only, so a query can neither create the file nor change it. The check is not a fatal
    // one because those can't be used in a function that returns a value.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // SQLite calls this for every row, with a null pointer for an SQL NULL. The lambda captures
    // nothing so that it converts to a C callback, and the answer arrives through the void pointer
    // instead.
    const auto keep = [](void* out, int /*columns*/, char** values, char** /*names*/) {
        if (static_cast<std::string*>(out)->empty() && values[0] != nullptr) {
            *static_cast<std::string*>(out) = values[0];
        }
        // Any other result would make SQLite abort the query and report an error.
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql, keep, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return answer;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    std::string FilePath() const { return dir / "prefs.sqlite3"; }
    // Each call makes a separate store, so a test can have several open on the same file at once.
    std::shared_ptr<PrefsStore> Open() const { return PrefsStore::OpenFile(FilePath()); }

    TempDirectory dir;
    // Declared before the sink, which is built from it; members are initialised in the order of
    // declaration.
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    ScopedLogSink sink{log};
};

TEST_F(PrefsStoreTest, EveryKindRoundTripsInMemoryAndThroughTheFile) {
    const auto memory = PrefsStore::InMemory();
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    // All entries are written before the first is checked, so a key that overwrote another, for
    // instance by being cut at its NUL, would be noticed.
    for (const auto& entry : Entries()) {
        Put(*memory, entry);
        Put(*store, entry);
    }
    for (const auto& entry : Entries()) {
        ExpectHolds(*memory, entry);
        ExpectHolds(*store, entry);
    }
    store->Save();
    // Drops the only store on the file, so the next one has to load everything from disk.
    store.reset();

    const auto reopened = Open();
    for (const auto& entry : Entries()) {
        ExpectHolds(*reopened, entry);
    }
    EXPECT_FALSE(reopened->HasKey("missing"));
    EXPECT_EQ(reopened->GetInt("missing", -5), -5);
    EXPECT_EQ(reopened->GetString("missing"), "");
    EXPECT_TRUE(log->Messages(LogType::Error).empty());
    // Every key was read as the two kinds it does not hold, in three stores: one warning per key and store.
    EXPECT_EQ(log->Messages(LogType::Warning).size(), 3 * Entries().size());
}

// A value read as another kind gives the default, and says so once per key: the stored level kept as text would
// otherwise read as the default level with no trace, and the next save would overwrite it.
TEST_F(PrefsStoreTest, AValueReadAsAnotherKindIsLoggedOnceWithItsKey) {
    auto store = Open();
    store->SetString("level", "7");
    store->SetInt("count", 3);
    const struct {
        const char* what;
        // Does the mismatched read and tells whether the default came back.
        std::function<bool()> read;
        std::string warning;
    } cases[] = {
        {"text read as an int", [&] { return store->GetInt("level", 1) == 1; },
         "The stored setting 'level' holds a string, not an int: the default is read instead."},
        {"int read as a float", [&] { return store->GetFloat("count", 0.5F) == 0.5F; },
         "The stored setting 'count' holds an int, not a float: the default is read instead."},
    };
    for (const auto& each : cases) {
        // Each case counts its own messages, so those of the case before are dropped.
        log->Clear();
        EXPECT_TRUE(each.read()) << each.what;
        // The repeated read must still give the default but add no second warning; the comparison
        // below wants a list of exactly one.
        EXPECT_TRUE(each.read()) << each.what;
        EXPECT_EQ(log->Messages(LogType::Warning), std::vector<std::string>{each.warning}) << each.what;
    }
    log->Clear();
    EXPECT_EQ(store->GetString("level"), "7");
    EXPECT_EQ(store->GetInt("missing", 4), 4);
    // Looks at entries of every log type, so a plain message would fail it as well.
    EXPECT_TRUE(log->Entries().empty()) << "the right kind and a missing key are no mix-up";
}

TEST_F(PrefsStoreTest, ASetterReplacesAValueOfAnotherKind) {
    auto store = Open();
    store->SetInt("k", 5);
    store->SetString("k", "text");
    // A key holds one value of one kind: the text took the int's place, so the int read falls back
    // to -1.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "text");
    // Replaces the text before any save, so only the last kind set reaches the file.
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
    // Deleting a key that does not exist is allowed and does not disturb the deletion next to it.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b", -1), -1);
    store->Save();
    store.reset();
    // The old store was released first, so the deletion is checked from the file and not from
    // memory.
    store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("c"), "3");

    // Deleting everything and then setting one key in the same commit keeps only that key.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    // The commit has to apply the clearing before this write, or the new key would be lost with
    // the old ones.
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
    // The second store is opened while the first still holds its change, and it sees only what has
    // been committed.
    EXPECT_FALSE(Open()->HasKey("k")) << "an unsaved write is in memory only";

    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetInt("k"), 1);

    // Writing the value a key already holds is no change; NaN counts as the same as itself.
    store->SetInt("k", 1);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->Save();
    // A plain float comparison would call this a change, since NaN differs from itself, and the
    // store would then have something to save after every such write.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetFloat("zero", 0.0F);
    store->Save();
    // Here a plain comparison would err the other way: 0 == -0 holds, and the new sign would never
    // be saved.
    store->SetFloat("zero", -0.0F);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "-0 is another value than 0";
    store->Save();

    // A store dropped without Save forgets its changes.
    store->SetInt("lost", 1);
    EXPECT_FALSE(Open()->HasKey("lost"));
}

// A store of 2000 settings in which bytes [from, to) of pages first..last (counted from 1) are overwritten.
void MakeDamagedStore(const std::string& path, std::size_t first, std::size_t last, std::size_t from, std::size_t to) {
    {
        // The scope closes the store before the file is read as bytes. Closing the last connection
        // lets SQLite move what its write-ahead log still holds into the main file.
        const auto store = PrefsStore::OpenFile(path);
        for (int i = 0; i < 2000; ++i) {
            // 2000 values of 100 bytes, with their keys, take more than 50 pages of 4096 bytes,
            // enough for the highest page the cases damage.
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        store->Save();
    }
    constexpr std::size_t kPage = 4096;
    auto bytes = File::ReadAllBytes(path);
    // Guards the writes below, which would run past the end of a shorter file.
    ASSERT_GE(bytes.size(), last * kPage);
    for (std::size_t page = first; page <= last; ++page) {
        for (std::size_t i = from; i < to; ++i) {
            // Pages count from 1, so for page 3 with the range 0 to 4096 the bytes 8192 to 12287
            // are overwritten.
            bytes[(page - 1) * kPage + i] = 0xA5;
        }
    }
    File::WriteAllBytes(path, bytes);
}

// The table as every build so far has created it.
constexpr const char* kOurTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";

// Whatever is found at the settings path is either taken as a store of this game (kept, and stamped with the
// store's application id) or moved aside untouched with one error logged and replaced by a fresh store:
// damaged files, and databases of other programs, which must never be taken over.
TEST_F(PrefsStoreTest, AFileAtTheSettingsPathIsAdoptedOrMovedAside) {
    struct Case {
        // Names the case in failure messages.
        std::string name;
        // Puts the file to be found at the given path, or leaves the path empty. It has to close
        // whatever it opens, because the bytes are read straight afterwards.
        std::function<void(const std::string&)> make;
        // True if the path is used in place with no error, which includes a missing or empty file;
        // false if the file has to be moved aside.
        bool adopted;
        bool holdsX;           // for an adopted file: it holds "x" = 1
        const char* says = ""; // a part of the error logged for a file moved aside
    };
    // Kind 0 marks an int, so the store must read this row as "x" = 1.
    const std::string ourTableWithX = std::string(kOurTable) + "INSERT INTO prefs VALUES ('x', 0, 1);";
    const std::vector<Case> cases{
        {"no file", [](const std::string&) {}, true, false},
        {"an empty file", [](const std::string& path) { File::WriteAllText(path, ""); }, true, false},
        {"a store of this build",
         [](const std::string& path) {
             // The store is released when the lambda returns, before the test reads the file.
             const auto store = PrefsStore::OpenFile(path);
             store->SetInt("x", 1);
             store->Save();
         },
         true, true},
        {"a store written before the application id",
         [&](const std::string& path) {
             // Has the right table and layout number but no application id, so the check further
             // down shows that adopting the file adds the id.
             Execute(path, ("PRAGMA journal_mode = WAL;" + ourTableWithX + "PRAGMA user_version = 1;").c_str());
         },
         true, true},
        {"a store written before the application id, cut off before its layout number",
         [&](const std::string& path) { Execute(path, ourTableWithX.c_str()); }, true, true},
        {"garbage bytes",
         [](const std::string& path) {
             // A fixed formula instead of random bytes, so every run meets the same file. It
             // starts with 13 for i = 0 and stays within 0 to 250.
             std::string garbage;
             for (int i = 0; i < 8192; ++i) {
                 garbage.push_back(static_cast<char>((i * 7919 + 13) % 251));
             }
             File::WriteAllText(path, garbage);
         },
         false, false},
        {"a database of another layout",
         [](const std::string& path) {
             // The table has the expected name but other columns, so the name alone must not be
             // enough for adoption.
             Execute(path, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');");
         },
         false, false},
        {"a settings file with a damaged page", [](const std::string& path) { MakeDamagedStore(path, 3, 3, 0, 4096); },
         false, false},
        // Damaged cell pointers on many pages: the integrity check reports the most problems it looks for.
        {"a settings file with many damaged pages",
         [](const std::string& path) { MakeDamagedStore(path, 10, 50, 8, 40); }, false, false,
         "the integrity check found 100 or more problems, the first 3: "},
        {"another program's database",
         [](const std::string& path) {
             Execute(path, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('x');");
         },
         false, false},
        {"our table beside another program's",
         [&](const std::string& path) { Execute(path, (ourTableWithX + "CREATE TABLE other (a);").c_str()); }, false,
         false},
        {"our table under another program's application id",
         [&](const std::string& path) {
             // Table and row are right here; the foreign id in the header is reason enough to
             // leave the database to its owner.
             Execute(path, (ourTableWithX + "PRAGMA application_id = 305419896;").c_str());
         },
         false, false},
        {"our table without the id under another layout number",
         [&](const std::string& path) { Execute(path, (ourTableWithX + "PRAGMA user_version = 7;").c_str()); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps files moved aside by one from being found by the next.
        const TempDirectory caseDir;
        const std::string path = caseDir / "prefs.sqlite3";
        c.make(path);
        const bool existed = File::Exists(path);
        // Taken before the store opens the path, so the file moved aside can be compared with what
        // was really there.
        const auto original = existed ? File::ReadAllBytes(path) : std::vector<std::uint8_t>{};
        // Some cases use a store to make their file, so messages from that are dropped before the
        // opening that is tested.
        log->Clear();

        const auto store = PrefsStore::OpenFile(path);
        // Whatever was found, the outcome is a store backed by a file, never one in memory only.
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->HasKey("x"), c.holdsX);
        // The damaged stores held this key; it must not show up, since they are replaced whole and
        // not read in part.
        EXPECT_FALSE(store->HasKey("key1"));
        // Read by a separate SQLite connection, so these checks see the file's header and not the
        // store's own idea of it.
        EXPECT_EQ(Query(path, "PRAGMA application_id"), std::to_string(PrefsDatabase::kApplicationId));
        EXPECT_EQ(Query(path, "PRAGMA user_version"), "1");

        const auto errors = log->Messages(LogType::Error);
        const auto aside = Directory::GetFiles(caseDir.Path(), "prefs.sqlite3.corrupt-*");
        if (c.adopted) {
            // The message is only evaluated when the check fails, and then there is a first error
            // to show.
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_TRUE(aside.empty());
            if (c.holdsX) {
                EXPECT_EQ(store->GetInt("x"), 1);
            }
        } else {
            ASSERT_EQ(errors.size(), 1U);
            EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("moved to"), std::string::npos) << errors[0];
            ASSERT_EQ(aside.size(), 1U);
            // The log has to name the new place in full, so that the player can find the old file.
            EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
            EXPECT_EQ(errors[0].find('\n'), std::string::npos) << "one line, whatever the damage: " << errors[0];
            // Compared byte for byte: looking into a file that is then rejected must not alter it.
            EXPECT_EQ(File::ReadAllBytes(aside[0]), original) << "the damaged file is kept as it was";
        }

        // Adopted or replaced, the store must take a new value and give it back from disk.
        store->SetInt("after", 1);
        store->Save();
        EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("after"), 1);
        // Shows that the save kept an adopted value, and that nothing from a rejected file came
        // back.
        EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("x", -1), c.holdsX ? 1 : -1);
    }
}

TEST_F(PrefsStoreTest, AFileThatCannotBeOpenedLeavesTheSettingsInMemory) {
    // A directory in the file's place can't be opened as a database, whatever rights the test runs
    // with.
    Directory::CreateDirectory(FilePath());
    const auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("k", 1);
    store->Save();
    EXPECT_EQ(store->GetInt("k"), 1);
    // With no file to write to, Save leaves nothing pending, so the store does not go on reporting
    // changes it can't store.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(Directory::Exists(FilePath())) << "what is in the way is left alone";
    const auto errors = log->Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("in memory only"), std::string::npos) << errors[0];

    log->Clear();
    // Here the parent folder is missing. The store falls back to memory with one error and does
    // not create the folder.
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
    // A second connection in the same process is enough, because SQLite locks connections against
    // each other just as it does processes.
    ASSERT_EQ(sqlite3_open(FilePath().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, without writing anything. SQLite allows one writer at a time,
    // so the store's commit must fail until this transaction ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("during", 2);
    store->Save();
    EXPECT_TRUE(store->HasUnsavedChanges());
    // A change made after the failed save joins the one still pending.
    store->SetInt("during2", 3);
    // Fails for the same reason; the error count below shows that the repeat is not logged.
    store->Save();
    const auto errors = log->Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Could not save the stored settings to '" + FilePath() + "'"), std::string::npos)
        << errors[0];

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // One save after the lock is gone writes both pending values, with no need to set them again.
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("during"), 2);
    EXPECT_EQ(reopened->GetInt("during2"), 3);
    // Still the one error from the first failure: neither the retry nor the reopening added
    // another.
    EXPECT_EQ(log->Messages(LogType::Error).size(), 1U);
}

TEST_F(PrefsStoreTest, RowsOfUnknownKindAreSkippedAndClearedByDeleteAll) {
    {
        const auto store = Open();
        store->SetInt("good", 1);
        store->Save();
    }
    // Three rows the store can't use: an unknown kind, an int kind whose value is text, and
    // 4294967296, which is 2 to the power of 32 and does not fit an int.
    Execute(FilePath(), "INSERT INTO prefs VALUES ('odd kind', 9, 1); INSERT INTO prefs VALUES ('int as text', 0, "
                        "'12'); INSERT INTO prefs VALUES ('int too big', 0, 4294967296);");

    const auto store = Open();
    // Bad rows must not cost the good ones: the file is still loaded.
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("odd kind"));
    // Text under the int kind is not converted to 12; the key counts as missing and gives the
    // default.
    EXPECT_EQ(store->GetInt("int as text", -1), -1);
    EXPECT_FALSE(store->HasKey("int too big"));
    const auto warnings = log->Messages(LogType::Warning);
    // The three skipped rows share one warning.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find('3'), std::string::npos) << warnings[0];

    // The skipped rows are not among the loaded values, so deleting only the known keys would
    // leave them in the file.
    store->DeleteAll();
    store->Save();
    // Drops the warning from the first opening, so that only the next one is judged.
    log->Clear();
    EXPECT_FALSE(Open()->HasKey("good"));
    EXPECT_TRUE(log->Messages(LogType::Warning).empty()) << "DeleteAll removed the unreadable rows too";
}

#ifndef NDEBUG
// Compiled only when NDEBUG is not defined, as the thread check it expects belongs to debug
// builds.
TEST(PrefsStoreThreadedTest, UseFromAnotherThreadIsRefusedInDebugBuilds) {
    const auto store = PrefsStore::InMemory();
    store->SetInt("k", 1);
    bool refusedRead = false;
    bool refusedWrite = false;
    // The exceptions are caught inside the thread, because one that escaped it would end the whole
    // process.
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
    // After the join the flags can be read without a lock, since the other thread has finished.
    other.join();
    EXPECT_TRUE(refusedRead);
    EXPECT_TRUE(refusedWrite);
    // The refused write must have been stopped before it changed the value.
    EXPECT_EQ(store->GetInt("k"), 1);
}

// Once the engine runs, its main thread is the one that counts, whichever thread made the store.
TEST(PrefsStoreThreadedTest, TheEnginesMainThreadCountsOnceALoopRuns) {
    std::shared_ptr<PrefsStore> store;
    // The store is made on a thread that has already ended by the time it is used.
    std::thread maker([&] { store = PrefsStore::InMemory(); });
    maker.join();
    EXPECT_THROW(store->SetInt("k", 1), Runtime::InvalidOperationError) << "no loop: the maker's thread counts";

    // Creating the loop is enough to make this thread the one that counts; no frame has to run.
    const Engine::Loop loop(std::make_shared<Engine::ManualClock>());
    // The same call that threw above is now accepted on the same thread.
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
    // The loop moves the permission to its own thread and does not lift the check for others.
    EXPECT_TRUE(refused);
}
#endif

} // namespace
