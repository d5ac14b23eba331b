// The storage service in a running host: the plug-in's installation, the scope directories of both services, the
// pause that saves every source (and does not stop at one that fails), the single-instance model, the guarded
// directory delete and the clear errors without a host.

#include "tests/host/storage/StorageTestModels.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "host/apphost/AppHost.h"
#include "host/apphost/CommonAppHost.h"
#include "host/apphost/CommonAppHostBuilder.h"
#include "host/lifecycle/AppLifecycleDispatcherExtensions.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/DataModelSingleton.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/InMemoryKeyValueStorage.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/StorageServiceAndroid.h"
#include "host/storage/StorageServiceGeneric.h"
#include "host/storage/StorageServicePlugin.h"
#include "host/storage/StorageServicePluginExtension.h"
#include "platform/java/JavaVm.h"
#include "platform/java/zellum/StorageServiceJavaClass.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HostTests {

using namespace Modules::Zellum;
using namespace Modules::Zellum::Storage;

// Exercises the storage service by running a default host against throwaway directories. The
// fixture points the Java storage class at a temporary directory, and Run builds and starts the
// host, so paths and plug-in settings have to be in place before it runs. From there a test asks
// the host for its service, reaches the data sources through the hub, and calls
// SendApplicationPause to drive the pause that writes them to disk. The Java class and the current
// AppHost instance are shared between tests, so the fixture resets them around each one.
class Progress final : public DataModelSingleton<Progress> {
public:
    BRINDLE_OBJECT(Progress)
    int stage = 1;
    BRINDLE_FIELDS(Progress, BRINDLE_FIELD(stage))
};
BRINDLE_TYPE(Progress, "HostTests", "Progress", Bases<DataModel>);

// A factory that counts what it makes, to see that the configured one reaches the service.
class CountingFactory final : public DataSourceFactory {
public:
    BRINDLE_OBJECT(CountingFactory)
    using DataSourceFactory::CreateDefaultDataSource;
    // Counts first and then delegates, so the source produced is the ordinary one and only the
    // counter tells the factories apart. The using-declaration above keeps any other base
    // overloads visible, which this override would otherwise hide.
    Source CreateDefaultDataSource(const DataModelType& type, const std::string& identifier) override {
        ++made;
        return DataSourceFactory::CreateDefaultDataSource(type, identifier);
    }
    int made = 0;
};
BRINDLE_TYPE(CountingFactory, "HostTests", "CountingFactory", Bases<DataSourceFactory>);

// Shows whether a pause got past the storage service: it sits in a later layer, so its count rises
// only if the dispatch went on after the service's turn.
class PauseRecorder final : public IAppLifecycleHandler {
public:
    BRINDLE_OBJECT(PauseRecorder)
    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override { ++pauses; }
    void OnAppQuit() override {}
    int pauses = 0;
};
BRINDLE_TYPE(PauseRecorder, "HostTests", "PauseRecorder", Bases<IAppLifecycleHandler>);

namespace {

using Platform::Java::Zellum::StorageServiceJavaClass;

// The Java class the Android storage service asks.
StorageServiceJavaClass& JavaStorageService() {
    return *Platform::Java::JavaVm::Current().ClassOf<StorageServiceJavaClass>();
}

class StorageServiceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clears what an earlier test may have left, including the call counts: the scope test
        // expects exactly one call for each path, which holds only when counting starts at zero.
        JavaStorageService().Reset();
        JavaStorageService().SetInternalStoragePath(dir / "internal");
        JavaStorageService().SetCacheStoragePath(dir / "cache");
    }
    void TearDown() override {
        // The host stays null in a test that never called Run. In the quit test it is still set
        // after its host object was destroyed, so Dispose also runs on a host that has already
        // quit.
        if (host != nullptr) {
            host->Dispose();
        }
        // The instance is static and outlives the fixture. Whatever is still attached is detached
        // here, because a later test may depend on there being no active host.
        if (AppHost::Instance() != nullptr) {
            AppHost::DetachAppHost(AppHost::Instance());
        }
        JavaStorageService().Reset();
        EngineTest::TearDown();
    }

    // Builds and runs a default host (with the storage plug-in).
    void Run(const std::function<void(CommonAppHostBuilder&)>& configure = nullptr) {
        // The configure callback has to run between CreateDefault and Build, since plug-in
        // settings and handlers are given to the builder.
        builder = AppHost::CreateDefault();
        if (configure) {
            configure(*builder);
        }
        host = std::dynamic_pointer_cast<CommonAppHost>(builder->Build());
        // The start has to be complete when RunAsync returns; nothing here pumps the loop to
        // finish it later.
        ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    }
    // For example, Roaming("Progress.dat") gives internal/Roaming/Progress.dat below the temporary
    // directory.
    std::string Roaming(const std::string& file) const { return dir / ("internal/Roaming/" + file); }

    // Declared first so that it is destroyed last, after the host and builder that work with files
    // inside it. In the same way logScope follows the log it is built from.
    TestSupport::TempDirectory dir;
    std::shared_ptr<CommonAppHostBuilder> builder;
    std::shared_ptr<CommonAppHost> host;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
};

TEST_F(StorageServiceTest, ThePluginInstallsTheAndroidServiceAsAHandlerAndHandsItTheHub) {
    std::shared_ptr<CountingFactory> factory = std::make_shared<CountingFactory>();
    Run([&](CommonAppHostBuilder& b) {
        StorageServicePluginExtension::ConfigureStorageService(
            b, [&](StorageServiceConfig& config) { config.SetDataSourceFactory(factory); });
    });
    const auto service = std::dynamic_pointer_cast<StorageServiceAndroid>(host->StorageService());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(host->StorageService(), service) << "kept";
    EXPECT_EQ(service->DataSourceFactory(), factory);
    // The service and the plug-in's configuration share one hub, so a source added through either
    // is seen by both.
    EXPECT_EQ(service->DataSources(), builder->GetPlugin<StorageServicePlugin>()->Config()->DataSources());
    std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor;
    ASSERT_TRUE(host->AppLifecycleDispatcher()->TryGetDescriptor(service, descriptor));
    EXPECT_EQ(descriptor->Layer(), AppHostLayer::PostInternal);
    EXPECT_EQ(descriptor->Order(), -1000);

    const auto progress = Progress::Instance();
    // The singleton gets its source through the configured factory, and one source is all that has
    // been made up to here.
    EXPECT_EQ(factory->made, 1);
    EXPECT_EQ(progress->stage, 1);
}

TEST_F(StorageServiceTest, ScopeLocationsOfBothServices) {
    Run();
    auto& java = JavaStorageService();
    const auto service = host->StorageService();
    EXPECT_EQ(service->GetScopeLocation(StorageScope::Roaming), dir / "internal/Roaming");
    EXPECT_EQ(service->GetScopeLocation(StorageScope::Local), dir / "internal/Local");
    EXPECT_EQ(service->GetScopeLocation(StorageScope::Cache), dir / "cache") << "no Cache suffix";
    // Roaming and Local both derive from the internal path, so the two lookups above cost a single
    // Java call: the first answer is kept.
    EXPECT_EQ(java.InternalStoragePathCalls(), 1) << "asked once";
    EXPECT_EQ(java.CacheStoragePathCalls(), 1);
    try {
        service->GetScopeLocation(StorageScope::Undefined);
        ADD_FAILURE() << "no error";
    } catch (const Runtime::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Unable to determine a root path for storage scope '$Undefined'");
    }

    // A fresh service is needed because the host's one has already kept its internal path and
    // would not ask again.
    StorageServiceAndroid unanswered;
    java.SetInternalStoragePath(std::nullopt);
    EXPECT_THROW(unanswered.GetScopeLocation(StorageScope::Roaming), Runtime::InvalidOperationError);
    java.SetInternalStoragePath(dir / "later");
    EXPECT_EQ(unanswered.GetScopeLocation(StorageScope::Roaming), dir / "later/Roaming")
        << "a none answer is asked again";

    StorageServiceGeneric generic;
    EXPECT_EQ(generic.GetScopeLocation(StorageScope::Local), Engine::Paths::persistentDataPath() + "/Local");
    EXPECT_EQ(generic.GetScopeLocation(StorageScope::Cache), Engine::Paths::temporaryCachePath());
    EXPECT_THROW(generic.GetScopeLocation(StorageScope::Undefined), Runtime::NotImplementedError);
}

TEST_F(StorageServiceTest, TheSingleModelIsMadeInTheHubAndSavedByEveryPause) {
    Run();
    const auto progress = Progress::Instance();
    EXPECT_EQ(Progress::Instance(), progress);
    const auto hub = host->StorageService()->DataSources();
    ASSERT_TRUE(hub->Contains("Progress"));
    // Creating the model registers a source but writes nothing; the file first appears with a
    // save.
    EXPECT_FALSE(Engine::File::Exists(Roaming("Progress.dat")));

    progress->stage = 4;
    loop->SendApplicationPause(true);
    EXPECT_TRUE(Engine::File::Exists(Roaming("Progress.dat")));
    loop->SendApplicationPause(false);

    // Close saves, unregisters, and the next Instance reads the file again.
    progress->stage = 5;
    // The pause left 4 in the file, so the 5 read back below can only come from the save that
    // Close makes.
    progress->Close();
    EXPECT_FALSE(hub->Contains("Progress"));
    const auto again = Progress::Instance();
    EXPECT_NE(again, progress);
    EXPECT_EQ(again->stage, 5);

    // A deleted source is not written back by the pause, and the instance is read anew.
    hub->GetDataSource("Progress")->Delete();
    loop->SendApplicationPause(true);
    EXPECT_FALSE(Engine::File::Exists(Roaming("Progress.dat")));
    // 1 is the field's initial value, which shows that neither the deleted file nor the model
    // holding 5 was used.
    EXPECT_EQ(Progress::Instance()->stage, 1);
}

TEST_F(StorageServiceTest, AFailingSourceNeitherStopsThePauseNorTheQuit) {
    const auto recorder = std::make_shared<PauseRecorder>();
    Run([&](CommonAppHostBuilder& b) {
        // Layer 100 pauses after the storage service (layer 90): a failure there must not keep it from its pause.
        AppLifecycleDispatcherExtensions::Add(*b.AppLifecycleDispatcher(), recorder, AppHostLayer::Internal);
    });
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    storage->Set("bad", "not json");
    const auto broken = std::make_shared<KeyValueDataSource<Profile>>(
        "bad", storage, std::make_shared<Serialization::JsonTextSerializer>());
    // Load returns normally although the text does not parse; the failure shows up later, when the
    // pause tries to save this source.
    broken->Load();
    host->StorageService()->DataSources()->Add(broken);

    loop->SendApplicationPause(true);
    EXPECT_EQ(recorder->pauses, 1);
    const auto errors = log->Messages(Engine::LogType::Error);
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "Saving the data sources on pause failed: One or more exceptions occurred in method 'SaveAll'."),
        errors.end());
    loop->SendApplicationPause(false);

    Engine::Object::DestroyImmediate(host->HostObject());
    // The quit pauses the handlers once more after the resume above, which takes the count from 1
    // to 2 although the broken source is still in the hub.
    EXPECT_EQ(recorder->pauses, 2);
    EXPECT_EQ(AppHost::Instance(), nullptr) << "the quit completed";
}

TEST_F(StorageServiceTest, DirectoriesAreDeletedOnlyInsideAStorageRoot) {
    Run();
    CommonFileSystemStorage files;
    const std::string inside = dir / "internal/Roaming/saves";
    files.CreateDirectory(inside + "/deep");
    files.DeleteDirectory(inside);
    EXPECT_FALSE(files.DirectoryExists(inside));
    // Only a path strictly below a storage root is accepted. Refused are the root itself, with or
    // without a trailing slash, and anything above it. The path with dots has to be resolved
    // before it is compared: from Roaming/a the first step up gives Roaming and the second gives
    // internal, which lies outside the root.
    for (const std::string& refused : {dir / "internal/Roaming", dir / "internal/Roaming/", dir / "internal",
                                       dir / "internal/Roaming/a/../..", std::string("/"), dir.Path()}) {
        EXPECT_THROW(files.DeleteDirectory(refused), Runtime::InvalidOperationError) << refused;
    }
    EXPECT_TRUE(files.DirectoryExists(dir / "internal/Roaming"));
}

TEST_F(StorageServiceTest, WithoutAnActiveHostTheErrorsAreClear) {
    CommonFileSystemStorage files;
    EXPECT_THROW(files.GetRootPath(StorageScope::Roaming), Runtime::InvalidOperationError);
    // The roots come from the active host, so without one the delete is refused before it matters
    // whether the directory exists.
    EXPECT_THROW(files.DeleteDirectory(dir / "x"), Runtime::InvalidOperationError);
    try {
        Progress::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No application host is active: the data model 'Progress' has no storage.");
    }
    StorageServiceAndroid notRun;
    EXPECT_THROW(notRun.RequireDataSources(), Runtime::InvalidOperationError);
    // Unlike RequireDataSources, the pause returns quietly when the service has no hub.
    notRun.OnAppPause(); // nothing to save yet
    // A builder made directly, not through CreateDefault, has no storage plug-in, so its host has
    // no storage service to give.
    CommonAppHostBuilder plain;
    const auto bare = std::dynamic_pointer_cast<CommonAppHost>(plain.Build());
    try {
        bare->StorageService();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "There is no service of type 'Modules.Zellum.Storage.IStorageService'.");
    }
    // This host is a local one that the fixture does not know, so TearDown would not dispose it.
    bare->Dispose();
}

} // namespace
} // namespace HostTests
