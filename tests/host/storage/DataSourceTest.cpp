// The data sources over each storage (files, the engine's stored settings, memory) and both serializers, and every
// way the save and load protocol of a file source could lose a model, each as its own case.

#include "tests/host/storage/StorageTestModels.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "engine/json/Base64.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "host/serialization/BsonSerializer.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/serialization/SerializableTypes.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceHub.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/InMemoryKeyValueStorage.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/PrefsStorage.h"
#include "runtime/Errors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HostTests {

using namespace Modules::Zellum::Storage;
using Modules::Zellum::Serialization::BsonSerializer;
using Modules::Zellum::Serialization::JsonTextSerializer;

// A serializer with neither form.
class NoFormSerializer final : public ISerializer {
public:
    BRINDLE_OBJECT(NoFormSerializer)
};
// The log line for an unsupported serializer prints this name, and a test below compares it
// exactly.
BRINDLE_TYPE(NoFormSerializer, "HostTests", "NoFormSerializer", Bases<ISerializer>);

// The BSON serializer's stream form only.
class StreamOnlySerializer final : public IStreamSerializer {
public:
    BRINDLE_OBJECT(StreamOnlySerializer)
    void Serialize(Modules::Zellum::Io::Stream& stream, const Runtime::Object& value) override {
        // Passes straight through to BSON, so a test can compare what a source stored with
        // BsonSerializer's own bytes.
        bson.Serialize(stream, value);
    }
    std::shared_ptr<Runtime::Object> Deserialize(Modules::Zellum::Io::Stream& stream,
                                                 const Runtime::TypeInfo& type) override {
        return bson.Deserialize(stream, type);
    }
    BsonSerializer bson;
};
BRINDLE_TYPE(StreamOnlySerializer, "HostTests", "StreamOnlySerializer", Bases<IStreamSerializer>);

// Reads every value as a Settings, whatever type is asked for.
class WrongTypeSerializer final : public IStringSerializer {
public:
    BRINDLE_OBJECT(WrongTypeSerializer)
    std::string Serialize(const Runtime::Object& /*value*/) override { return "{}"; }
    std::shared_ptr<Runtime::Object> Deserialize(const std::string& /*text*/,
                                                 const Runtime::TypeInfo& /*type*/) override {
        // The result is a valid object of the wrong model type, so reading succeeds and the
        // source's own type check has to catch it.
        return std::make_shared<Settings>();
    }
};
BRINDLE_TYPE(WrongTypeSerializer, "HostTests", "WrongTypeSerializer", Bases<IStringSerializer>);

// A key-value storage in memory that counts its saves.
class CountingStorage final : public IKeyValueStorage {
public:
    BRINDLE_OBJECT(CountingStorage)
    bool ContainsKey(const std::string& key) override { return inner.ContainsKey(key); }
    bool Remove(const std::string& key) override { return inner.Remove(key); }
    bool TryGetValue(const std::string& key, std::string& value) override { return inner.TryGetValue(key, value); }
    // Counts and does nothing else: Set has already put the value in inner, where the tests can
    // read it.
    void Save() override { ++saves; }
    std::string Get(const std::string& key) override { return inner.Get(key); }
    void Set(const std::string& key, const std::string& value) override { inner.Set(key, value); }
    InMemoryKeyValueStorage inner;
    int saves = 0;
};
BRINDLE_TYPE(CountingStorage, "HostTests", "CountingStorage", Bases<IKeyValueStorage>);

// The device's file system, failing the n-th delete (counting from 1) with an IoError, as a crash there would stop
// the sequence.
class FailingDeleteStorage final : public IHierarchicalFileSystemStorage {
public:
    BRINDLE_OBJECT(FailingDeleteStorage)
    std::string GetRootPath(StorageScope scope) override { return inner.GetRootPath(scope); }
    bool FileExists(const std::string& path) override { return inner.FileExists(path); }
    std::unique_ptr<Modules::Zellum::Io::Stream> CreateFile(const std::string& path) override {
        return inner.CreateFile(path);
    }
    std::unique_ptr<Modules::Zellum::Io::Stream> OpenFile(const std::string& path) override {
        return inner.OpenFile(path);
    }
    void DeleteFile(const std::string& path) override {
        // The count goes up before the comparison, and the throw comes before inner is called, so
        // the n-th file stays on disk while earlier deletes have really happened. Calls after the
        // n-th go through again.
        if (++deletes == failAt) {
            throw Runtime::IoError("interrupted");
        }
        inner.DeleteFile(path);
    }
    void CopyFile(const std::string& source, const std::string& destination) override {
        inner.CopyFile(source, destination);
    }
    void MoveFile(const std::string& source, const std::string& destination) override {
        inner.MoveFile(source, destination);
    }
    bool DirectoryExists(const std::string& path) override { return inner.DirectoryExists(path); }
    void CreateDirectory(const std::string& path) override { inner.CreateDirectory(path); }
    void DeleteDirectory(const std::string& path) override { inner.DeleteDirectory(path); }
    CommonFileSystemStorage inner;
    int deletes = 0;
    // Zero means no delete fails, because the count is already 1 at the first comparison.
    int failAt = 0;
};
BRINDLE_TYPE(FailingDeleteStorage, "HostTests", "FailingDeleteStorage", Bases<IHierarchicalFileSystemStorage>);

namespace {

using ProfileSource = std::shared_ptr<IDataSource<Profile>>;
using Bytes = std::vector<std::uint8_t>;

// Gives each test its own temporary directory, in-memory stored settings and captured log. Tests
// put files in place through the static helpers, let a source load or save them, then look at the
// files again without going through a source.
class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetStore returns the store it replaces. That one is kept so TearDown can put it back,
        // since the setting is shared by the whole process.
        previousPrefs = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        // The files written by hand below are serialized before any source has registered the model type.
        Modules::Zellum::Serialization::SerializableTypes::Register<Profile>();
    }
    void TearDown() override { Engine::PlayerPrefs::SetStore(previousPrefs); }

    // Each call makes a new, unloaded source over the same path, which is how the tests read back
    // what another source has written. The path is used as given, so the Roaming scope does not
    // move the file away from ActualPath.
    std::shared_ptr<FileSystemDataSource<Profile>>
    FileSource(std::shared_ptr<ISerializer> serializer = std::make_shared<BsonSerializer>(),
               DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy,
               std::shared_ptr<IFileSystemStorage> storage = std::make_shared<CommonFileSystemStorage>()) {
        return std::make_shared<FileSystemDataSource<Profile>>(dir / "Profile.dat", std::move(storage),
                                                               std::move(serializer), StorageScope::Roaming, mode);
    }
    std::string ActualPath() const { return dir / "Profile.dat"; }
    // The source puts its suffix before the extension: Profile.dat has the copies Profile_bak.dat
    // and Profile_tmp.dat. These helpers must follow the same naming, or the tests would look at
    // files the source never touches.
    std::string BackupPath() const { return dir / "Profile_bak.dat"; }
    std::string TempPath() const { return dir / "Profile_tmp.dat"; }

    // Makes a readable file with a recognisable level, so a test can tell from the number which
    // copy was loaded.
    static Bytes Document(int level) { return BsonSerializer().ToBytes(Changed(level)); }
    static void WriteFile(const std::string& path, const Bytes& bytes) { Engine::File::WriteAllBytes(path, bytes); }
    // Three bytes, one short of the length field that opens a BSON document, so reading them must
    // fail.
    static Bytes Garbage() { return {0x05, 0x00, 0x00}; }
    // Reads one given file directly. A source would fall back to another copy and hide which file
    // holds what.
    static int LevelIn(const std::string& path) {
        const auto read = BsonSerializer().FromBytes(Engine::File::ReadAllBytes(path), Runtime::TypeOf<Profile>());
        return std::dynamic_pointer_cast<Profile>(read)->level;
    }

    TestSupport::TempDirectory dir;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    // Must stay below log: members are built in the order of declaration and this one takes log as
    // its argument. Destruction runs the other way round, so the scope ends before the fixture
    // lets go of the sink.
    Engine::ScopedLogSink logScope{log};
};

// [SECTION] Load, save, delete and reload over every storage and serializer

struct StoreCase {
    std::string name;
    // Makes a source over the case's store (a second call gives a second source over the same store).
    std::function<ProfileSource(const std::shared_ptr<ISerializer>&)> make;
};

// Takes each pairing of store and serializer through a whole life: empty, default model, save,
// second reader, close, reload, delete. Each round must leave its store empty, or the JSON round
// would start with BSON data.
TEST_F(DataSourceTest, LoadSaveDeleteReloadOverEveryStoreAndSerializer) {
    // Made once outside the cases, so that a second source sees the first one's data. The
    // stored-settings case makes a new PrefsStorage each time and still shares its data, through
    // the store set in SetUp.
    auto memory = std::make_shared<InMemoryKeyValueStorage>();
    const std::vector<StoreCase> stores = {
        {"files",
         [&](const std::shared_ptr<ISerializer>& serializer) -> ProfileSource { return FileSource(serializer); }},
        {"stored settings",
         [&](const std::shared_ptr<ISerializer>& serializer) -> ProfileSource {
             // "profile" is the key. No identifier is given, so the source reports the model's
             // type name, "Profile", as the file source does.
             return std::make_shared<KeyValueDataSource<Profile>>("profile", std::make_shared<PrefsStorage>(),
                                                                  serializer);
         }},
        {"memory",
         [&](const std::shared_ptr<ISerializer>& serializer) -> ProfileSource {
             return std::make_shared<KeyValueDataSource<Profile>>("profile", memory, serializer);
         }},
    };
    const std::vector<std::pair<std::string, std::shared_ptr<ISerializer>>> serializers = {
        {"BSON", std::make_shared<BsonSerializer>()}, {"JSON text", std::make_shared<JsonTextSerializer>()}};
    for (const StoreCase& store : stores) {
        for (const auto& [serializerName, serializer] : serializers) {
            SCOPED_TRACE(store.name + " / " + serializerName);
            const ProfileSource source = store.make(serializer);
            EXPECT_EQ(source->Identifier(), "Profile");
            EXPECT_FALSE(source->IsExists());
            EXPECT_FALSE(source->Save()) << "nothing is loaded";

            // Loading from an empty store is no error: it gives a model with the default values
            // and still calls the after-load hook once.
            source->Load();
            ASSERT_TRUE(source->IsLoaded());
            const auto model = source->TypedDataModel();
            EXPECT_EQ(model->afterLoadCalls, 1);
            EXPECT_TRUE(SameStored(*model, Profile()));
            EXPECT_EQ(model->DataSource(), source);

            *model = Changed(5);
            // The model saves through the source it is linked to, so assigning a whole new value
            // to it must leave that link in place.
            EXPECT_TRUE(model->Save());
            EXPECT_EQ(model->beforeSaveCalls, 1);
            EXPECT_TRUE(source->IsExists());
            source->Load();
            EXPECT_EQ(source->TypedDataModel(), model) << "a loaded source does not read again";

            // A separate source has no model in memory, so the values it shows can only come from
            // the store.
            const ProfileSource reader = store.make(serializer);
            reader->Load();
            EXPECT_TRUE(SameStored(*reader->TypedDataModel(), Changed(5)));
            EXPECT_EQ(reader->TypedDataModel()->afterLoadCalls, 1);

            // Close without saving, then load again: the store's values come back.
            model->level = 99;
            // False means drop the changes: the 99 is never written, and the next load finds the 5
            // saved earlier.
            EXPECT_TRUE(source->Close(false));
            EXPECT_FALSE(source->IsLoaded());
            EXPECT_EQ(model->DataSource(), source) << "a closed model keeps its link";
            source->Load();
            EXPECT_EQ(source->TypedDataModel()->level, 5);

            // Delete drops the model; saving every source afterwards does not bring the data back.
            DataSourceHub hub;
            hub.Add(source);
            source->Delete();
            EXPECT_FALSE(source->IsLoaded());
            EXPECT_FALSE(source->IsExists());
            // A source with no model loaded is passed over without an error, although calling its
            // Save directly returns false.
            hub.SaveAll();
            EXPECT_FALSE(source->IsExists());
            const ProfileSource after = store.make(serializer);
            after->Load();
            EXPECT_TRUE(SameStored(*after->TypedDataModel(), Profile()));
            // This source loaded defaults and never saved, so the delete also has to work with
            // nothing stored.
            after->Delete();
        }
    }
}

TEST_F(DataSourceTest, KeyValueSourcesStoreTheStringFormOrBase64AndSaveTheirDeletes) {
    auto storage = std::make_shared<CountingStorage>();
    // The four-argument form takes the identifier first and then the key, so "text" names the
    // source and "k1" is where its value is kept.
    auto text =
        std::make_shared<KeyValueDataSource<Profile>>("text", "k1", storage, std::make_shared<JsonTextSerializer>());
    text->Load();
    ASSERT_TRUE(text->Save());
    // The first eleven characters, {"level":1, are enough to show that the JSON is stored as it is
    // and not wrapped in Base64.
    EXPECT_EQ(storage->inner.Get("k1").substr(0, 11), R"({"level":1,)");
    EXPECT_EQ(storage->saves, 1);

    // Storage values are strings, so a serializer that only writes to a stream has its bytes
    // stored as Base64.
    auto stream = std::make_shared<KeyValueDataSource<Profile>>("stream", "k2", storage,
                                                                std::make_shared<StreamOnlySerializer>());
    stream->Load();
    ASSERT_TRUE(stream->Save());
    const std::string stored = storage->inner.Get("k2");
    EXPECT_EQ(Engine::Json::Base64::Decode(stored), BsonSerializer().ToBytes(Profile()));

    text->Delete();
    EXPECT_FALSE(storage->ContainsKey("k1"));
    // One save for each of the two sources and one for the delete make 3. Without the last, the
    // removal would not be passed on to a storage that writes only on Save.
    EXPECT_EQ(storage->saves, 3) << "the removal is saved";
}

// Both sources use the same key, so only the identifier argument can make the difference.
TEST_F(DataSourceTest, AnIdentifierGivenEmptyIsTheModelTypeName) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    const auto source =
        std::make_shared<KeyValueDataSource<Profile>>("", "key", storage, std::make_shared<JsonTextSerializer>());
    EXPECT_EQ(source->Identifier(), "Profile");
    const auto named =
        std::make_shared<KeyValueDataSource<Profile>>("Mine", "key", storage, std::make_shared<JsonTextSerializer>());
    EXPECT_EQ(named->Identifier(), "Mine");
}

TEST_F(DataSourceTest, ConstructionChecksItsArgumentsInOrder) {
    const auto storage = std::make_shared<CommonFileSystemStorage>();
    const auto serializer = std::make_shared<BsonSerializer>();
    struct Row {
        std::function<void()> make;
        std::string parameter;
    };
    // The first rows pass several bad arguments at once, and the error must name the one checked
    // first: a blank path is reported before the null storage, the null storage before the null
    // serializer. In "x/../../a.dat" the first ".." cancels x and the second climbs above the
    // root. Names ending in _tmp or _bak are refused because another source uses such files as its
    // copies.
    const std::vector<Row> rows = {
        {[&] { FileSystemDataSource<Profile>(" ", nullptr, nullptr, StorageScope::Roaming); }, "path"},
        {[&] { FileSystemDataSource<Profile>("a.dat", nullptr, nullptr, StorageScope::Roaming); }, "storage"},
        {[&] { FileSystemDataSource<Profile>("a.dat", storage, nullptr, StorageScope::Roaming); }, "serializer"},
        {[&] { FileSystemDataSource<Profile>("../a.dat", storage, serializer, StorageScope::Roaming); }, "path"},
        {[&] { FileSystemDataSource<Profile>("x/../../a.dat", storage, serializer, StorageScope::Local); }, "path"},
        {[&] { FileSystemDataSource<Profile>("Profile_tmp.dat", storage, serializer, StorageScope::Roaming); }, "path"},
        {[&] { FileSystemDataSource<Profile>("/x/Profile_bak.dat", storage, serializer, StorageScope::Roaming); },
         "path"},
        {[&] { KeyValueDataSource<Profile>("", nullptr, nullptr); }, "key"},
        {[&] { KeyValueDataSource<Profile>("k", nullptr, nullptr); }, "storage"},
        {[&] { KeyValueDataSource<Profile>("k", std::make_shared<InMemoryKeyValueStorage>(), nullptr); }, "serializer"},
    };
    for (const Row& row : rows) {
        try {
            row.make();
            ADD_FAILURE() << "no error for " << row.parameter;
        } catch (const Runtime::ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), row.parameter);
        }
    }
    // A rooted path ignores the scope; a relative one with scope Undefined is used as it is.
    FileSystemDataSource<Profile> rooted("/data/p.dat", storage, serializer, StorageScope::Local);
    // The constructor was given Local, but the source reports Undefined for a rooted path.
    EXPECT_EQ(rooted.Scope(), StorageScope::Undefined);
    EXPECT_EQ(rooted.GetAbsolutePath(DataSourceFileKind::Backup), "/data/p_bak.dat");
    FileSystemDataSource<Profile> relative("saves/p", storage, serializer, StorageScope::Undefined);
    // With no extension to go in front of, the suffix goes at the end.
    EXPECT_EQ(relative.GetAbsolutePath(DataSourceFileKind::Temp), "saves/p_tmp");
    FileSystemDataSource<Profile> single("/data/p.dat", storage, serializer, StorageScope::Undefined,
                                         DataSourceBackupMode::Disabled);
    // With backups disabled the temporary path is the data file itself, so there is no second file
    // to rename.
    EXPECT_EQ(single.GetAbsolutePath(DataSourceFileKind::Temp), "/data/p.dat");
}

TEST_F(DataSourceTest, TheFactoryRefusesIdentifiersThatLeaveTheStorageRoot) {
    DataSourceFactory factory;
    // Covers climbing out, rooted paths, subdirectories, the two dot names and the reserved
    // suffixes.
    for (const std::string identifier : {"../Profile", "/etc/Profile", "a/b", "..", ".", "Profile_tmp", "x_bak"}) {
        try {
            factory.CreateDefaultDataSource<Profile>(identifier);
            ADD_FAILURE() << identifier;
        } catch (const Runtime::ArgumentError& error) {
            // Both names are accepted, so the test does not depend on whether the factory or the
            // source it builds refuses the identifier.
            EXPECT_TRUE(error.ParamName() == "identifier" || error.ParamName() == "path") << identifier;
        }
    }
    // Without an identifier the file is named after the model type, with .dat added. The defaults
    // pinned below decide where existing data is looked for and how it is read, so changing one
    // would leave earlier saves unread.
    const auto source = factory.CreateDefaultDataSource<Profile>();
    const auto file = std::dynamic_pointer_cast<FileSystemDataSource<Profile>>(source);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Path(), "Profile.dat");
    EXPECT_EQ(file->Scope(), StorageScope::Roaming);
    EXPECT_EQ(file->BackupMode(), DataSourceBackupMode::KeepPreviousCopy);
    EXPECT_NE(std::dynamic_pointer_cast<BsonSerializer>(file->Serializer()), nullptr);
    const auto keyValue =
        std::dynamic_pointer_cast<KeyValueDataSource<Profile>>(factory.CreateDefaultKeyValueDataSource<Profile>("K"));
    ASSERT_NE(keyValue, nullptr);
    // "K" is only the key here; the identifier still comes from the model type.
    EXPECT_EQ(keyValue->Identifier(), "Profile");
    EXPECT_NE(std::dynamic_pointer_cast<PrefsStorage>(keyValue->Storage()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<JsonTextSerializer>(keyValue->Serializer()), nullptr);
}

// [SECTION] The file source's copies

TEST_F(DataSourceTest, TheFirstSaveLeavesOneFileAndTheSecondKeepsTheFirstAsBackup) {
    const auto source = FileSource();
    source->Load();
    source->TypedDataModel()->level = 2;
    ASSERT_TRUE(source->Save());
    EXPECT_TRUE(Engine::File::Exists(ActualPath()));
    // The first save finds no earlier file, so there is nothing to keep as a backup.
    EXPECT_FALSE(Engine::File::Exists(BackupPath()));
    EXPECT_FALSE(Engine::File::Exists(TempPath()));

    source->TypedDataModel()->level = 3;
    // Now the file holding 2 becomes the backup, and the new one holding 3 takes its place.
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LevelIn(ActualPath()), 3);
    EXPECT_EQ(LevelIn(BackupPath()), 2);
    EXPECT_FALSE(Engine::File::Exists(TempPath()));
    // Peek reads the named copy: it returns the backup's 2 while the loaded model stands at 3.
    EXPECT_EQ(source->Peek(DataSourceFileKind::Backup)->level, 2);
}

TEST_F(DataSourceTest, AnUnreadableActualFileFallsBackToTheBackupAndTheSaveKeepsThatBackup) {
    WriteFile(ActualPath(), Garbage());
    WriteFile(BackupPath(), Document(3));
    const auto source = FileSource();
    source->Load();
    EXPECT_EQ(source->TypedDataModel()->level, 3);
    // One readable copy is enough: the bad file is logged, but the source is not marked as failed
    // and may be saved.
    EXPECT_FALSE(source->HasLoadError());
    const auto errors = log->Messages(Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "Failed to deserialize object from file '" + ActualPath() + "'. See below for details.");

    source->TypedDataModel()->level = 4;
    // The usual rotation would put the unreadable file over the only good backup. After a fallback
    // the save must skip that step, so the backup still holds 3.
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LevelIn(ActualPath()), 4);
    EXPECT_EQ(LevelIn(BackupPath()), 3) << "the good backup stays; the unreadable file is gone";
    source->TypedDataModel()->level = 5;
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LevelIn(BackupPath()), 4) << "later saves rotate as usual";
}

// With no copy readable, the source is loaded with default values but marked with a load error.
// While that mark stands its saves are refused, because they would replace data that might still
// be recovered with defaults.
TEST_F(DataSourceTest, UnreadableFilesAreNeverSavedOver) {
    WriteFile(ActualPath(), Garbage());
    WriteFile(BackupPath(), {0x01});
    const auto source = FileSource();
    source->Load();
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_TRUE(source->HasLoadError());
    EXPECT_TRUE(SameStored(*source->TypedDataModel(), Profile()));

    // A direct save reports the refusal as false; the hub turns the same refusal into an error so
    // that it is not lost among the other sources.
    EXPECT_FALSE(source->Save());
    DataSourceHub hub;
    hub.Add(source);
    try {
        hub.SaveAll();
        ADD_FAILURE() << "a refused save reported as a success";
    } catch (const Runtime::AggregateError& error) {
        EXPECT_STREQ(error.what(), "One or more exceptions occurred in method 'SaveAll'.");
        ASSERT_EQ(error.InnerErrors().size(), 1U);
    }
    EXPECT_FALSE(source->Close(true)) << "the model stays open rather than be dropped unsaved";
    EXPECT_TRUE(source->IsLoaded());
    // Both files must be byte for byte what they were: none of the refused saves may have rotated
    // or truncated anything.
    EXPECT_EQ(Engine::File::ReadAllBytes(ActualPath()), Garbage());
    EXPECT_EQ(Engine::File::ReadAllBytes(BackupPath()), Bytes{0x01});

    // Deleting is the caller's way to start anew.
    source->Delete();
    // Delete removes the files and clears the mark, so the next load finds nothing, starts from
    // defaults and can be saved.
    EXPECT_FALSE(source->HasLoadError());
    source->Load();
    EXPECT_TRUE(source->Save());
}

// A directory where the data file should be: the load reports it (the log line and HasLoadError) instead of
// taking it for a missing file, and no save is attempted over it.
TEST_F(DataSourceTest, ADirectoryInPlaceOfTheFileIsReportedAtLoad) {
    // Both modes are tried, since with backups disabled there is no other copy to look at.
    for (const DataSourceBackupMode mode : {DataSourceBackupMode::KeepPreviousCopy, DataSourceBackupMode::Disabled}) {
        SCOPED_TRACE(Runtime::EnumName(mode));
        // Drops the messages of the previous pass, so that the first error found below belongs to
        // this mode.
        log->Clear();
        std::filesystem::create_directories(ActualPath());
        const auto source = FileSource(std::make_shared<BsonSerializer>(), mode);
        source->Load();
        EXPECT_TRUE(source->HasLoadError());
        const auto errors = log->Messages(Engine::LogType::Error);
        ASSERT_FALSE(errors.empty());
        // The wording differs from the one for unreadable contents, "Failed to deserialize
        // object": here the file could not be opened at all.
        EXPECT_EQ(errors.front(), "Failed to load file '" + ActualPath() + "'. See below for details.");
        EXPECT_FALSE(source->Save());
        EXPECT_TRUE(std::filesystem::is_directory(ActualPath()));
        std::filesystem::remove_all(ActualPath());
    }
}

TEST_F(DataSourceTest, ACompleteTemporaryFileIsReadWhenTheActualFileIsMissing) {
    // A save stopped between "actual to backup" and "temporary to actual".
    WriteFile(BackupPath(), Document(6));
    WriteFile(TempPath(), Document(7));
    const auto source = FileSource();
    // The data counts as existing although the actual file is missing.
    EXPECT_TRUE(source->IsExists());
    source->Load();
    // The temporary file wins over the backup because it is newer: the backup is the file that the
    // interrupted save was replacing.
    EXPECT_EQ(source->TypedDataModel()->level, 7);
    source->TypedDataModel()->level = 8;
    // There is no actual file to rotate, so the backup keeps its 6; the 7 from the temporary file
    // is not carried into it.
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LevelIn(ActualPath()), 8);
    EXPECT_EQ(LevelIn(BackupPath()), 6);
    EXPECT_FALSE(Engine::File::Exists(TempPath()));
}

// With backups disabled a save writes to the data file itself, and creating the file empties it.
// The serializer's form therefore has to be checked before the file is opened.
TEST_F(DataSourceTest, ASerializerWithoutAFormLeavesTheFileAsItWas) {
    const auto source = FileSource(std::make_shared<NoFormSerializer>(), DataSourceBackupMode::Disabled);
    source->Load();
    EXPECT_FALSE(source->HasLoadError()) << "no file yet";
    // Written after the load, so the source carries no load error and the refusal below can only
    // come from the serializer.
    WriteFile(ActualPath(), Document(4));
    EXPECT_FALSE(source->Save());
    EXPECT_EQ(log->Messages(Engine::LogType::Error).front(), "Unsupported serializer type: HostTests.NoFormSerializer");
    EXPECT_EQ(Engine::File::ReadAllBytes(ActualPath()), Document(4)) << "the file is not emptied";

    // The first source is already loaded and would not read again. A new one finds the file,
    // cannot read it with this serializer and has to mark the error.
    const auto reader = FileSource(std::make_shared<NoFormSerializer>(), DataSourceBackupMode::Disabled);
    reader->Load();
    EXPECT_TRUE(reader->HasLoadError());
}

TEST_F(DataSourceTest, AnInterruptedDeleteLeavesTheNewestSaveNotTheOlderBackup) {
    {
        // Two saves leave 2 in the data file and 1 in the backup; the closing brace lets go of the
        // source that wrote them.
        const auto source = FileSource();
        source->Load();
        source->TypedDataModel()->level = 1;
        ASSERT_TRUE(source->Save());
        source->TypedDataModel()->level = 2;
        ASSERT_TRUE(source->Save());
    }
    // The rounds share the same files, so deletes that succeeded before a failure stay done. The
    // newest save must outlast the first two deletes, so the data file has to go last; were it
    // removed first, an interruption would bring the older level 1 back. The third round throws
    // only if Delete also calls DeleteFile for copies that are already gone.
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        // A new storage each round, so the delete count starts at zero.
        auto storage = std::make_shared<FailingDeleteStorage>();
        storage->failAt = failAt;
        const auto source =
            FileSource(std::make_shared<BsonSerializer>(), DataSourceBackupMode::KeepPreviousCopy, storage);
        EXPECT_THROW(source->Delete(), Runtime::IoError);
        // Uses the ordinary storage, as a restarted program would.
        const auto reader = FileSource();
        reader->Load();
        EXPECT_EQ(reader->TypedDataModel()->level, 2) << "never the older save";
    }
}

TEST_F(DataSourceTest, DataOfAnotherModelTypeIsRefusedWithBothNames) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    // Something must be stored under the key, or the load would take it as empty and never call
    // the serializer.
    storage->Set("k", "{}");
    const auto source =
        std::make_shared<KeyValueDataSource<Profile>>("k", storage, std::make_shared<WrongTypeSerializer>());
    try {
        // Unlike unreadable data, which is logged and marked, a model of the wrong type makes Load
        // itself throw and leaves the source unloaded.
        source->Load();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidCastError& error) {
        EXPECT_STREQ(
            error.what(),
            "The type if data 'HostTests.Settings' doesn't match expected type of data model 'HostTests.Profile'");
    }
    EXPECT_FALSE(source->IsLoaded());
}

TEST_F(DataSourceTest, AnUnreadableKeyIsLoggedAndNotSavedOver) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    storage->Set("k", "not json");
    const auto source =
        std::make_shared<KeyValueDataSource<Profile>>("k", storage, std::make_shared<JsonTextSerializer>());
    // Load does not throw here: it logs the key and marks the error, as the file source does with
    // its files.
    source->Load();
    EXPECT_TRUE(source->HasLoadError());
    EXPECT_EQ(log->Messages(Engine::LogType::Error).front(),
              "Failed to deserialize object from data by key 'k'. See below for details.");
    EXPECT_FALSE(source->Save());
    // The stored text stays as it was, so the refused save did not replace it with defaults.
    EXPECT_EQ(storage->Get("k"), "not json");
}

// The broken source stands between two good ones, so the third shows whether an operation carries
// on after a failure.
TEST_F(DataSourceTest, HubOperationsTryEverySourceAndReportFailuresTogether) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    storage->Set("bad", "not json");
    DataSourceHub hub;
    const auto first =
        std::make_shared<KeyValueDataSource<Profile>>("a", "a", storage, std::make_shared<JsonTextSerializer>());
    const auto broken =
        std::make_shared<KeyValueDataSource<Profile>>("b", "bad", storage, std::make_shared<JsonTextSerializer>());
    const auto third =
        std::make_shared<KeyValueDataSource<Profile>>("c", "c", storage, std::make_shared<JsonTextSerializer>());
    for (const auto& source : {first, broken, third}) {
        hub.Add(source);
        source->Load();
    }
    // The identifier alone decides: this source has its own key, "x", but "a" is already taken in
    // the hub.
    EXPECT_THROW(hub.Add(std::make_shared<KeyValueDataSource<Profile>>("a", "x", storage,
                                                                       std::make_shared<JsonTextSerializer>())),
                 Runtime::ArgumentError);
    try {
        hub.SaveAll();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::AggregateError& error) {
        EXPECT_STREQ(error.what(), "One or more exceptions occurred in method 'SaveAll'.");
        ASSERT_EQ(error.InnerErrors().size(), 1U);
        try {
            // The inner errors are held as exception pointers, so each must be rethrown to see its
            // type and text. The message names the identifier 'b', not the key "bad".
            std::rethrow_exception(error.InnerErrors().front());
        } catch (const Runtime::IoError& inner) {
            EXPECT_STREQ(inner.what(), "Data source 'b' could not be saved.");
        }
    }
    EXPECT_TRUE(storage->ContainsKey("a"));
    EXPECT_TRUE(storage->ContainsKey("c"));

    const auto other =
        std::make_shared<KeyValueDataSource<Profile>>("a", "a", storage, std::make_shared<JsonTextSerializer>());
    // Remove compares the source itself and not just its name, so a caller holding a different
    // object cannot take out the registered one.
    EXPECT_FALSE(hub.Remove(other)) << "another source under the same identifier stays";
    EXPECT_TRUE(hub.Contains("a"));
    // GetDataSource answers an unknown identifier with null, while Get throws.
    EXPECT_EQ(hub.GetDataSource("missing"), nullptr);
    EXPECT_THROW(hub.Get("missing"), Runtime::KeyNotFoundError);
    std::vector<IDataSourceHub::Source> copy(4);
    // Copying starts at index 1, so the three sources fill slots 1 to 3 in the order they were
    // added, and slot 0 is not used.
    hub.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], first);
    EXPECT_EQ(copy[3], third);

    // Each source is saved and closed on its own: the good ones close, and the failure is reported
    // once all have been tried.
    EXPECT_THROW(hub.CloseAll(true), Runtime::AggregateError);
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(broken->IsLoaded()) << "the model that could not be saved stays open";
    // Deleting also works for the source that could not be loaded, so its "bad" entry goes with
    // the others and the storage ends up empty.
    hub.DeleteAll();
    EXPECT_EQ(hub.Count(), 3) << "the sources stay registered";
    EXPECT_EQ(storage->Count(), 0);
}

} // namespace
} // namespace HostTests
