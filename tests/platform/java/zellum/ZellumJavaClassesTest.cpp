#include "platform/java/zellum/AppHostJavaClass.h"
#include "platform/java/zellum/StorageServiceJavaClass.h"

#include "engine/files/Paths.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaVm.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Platform::Java::JavaException;
using Platform::Java::JavaVm;
using Platform::Java::Zellum::AppHostJavaClass;
using Platform::Java::Zellum::StorageServiceJavaClass;

class ZellumJavaClassesTest : public ::testing::Test {
protected:
    void SetUp() override { vm.ResetForTests(); }
    void TearDown() override {
        vm.ResetForTests();
        Engine::Paths::SetDataDirectory("");
    }

    JavaVm& vm = JavaVm::Current();
};

// "run" counts every call, the failing ones too; a scripted failure is the Java exception the host's start
// reports, and Reset brings back a host that starts.
TEST_F(ZellumJavaClassesTest, TheHostsRunCountsItsCallsAndFailsWhenScripted) {
    const auto handle = vm.FindClass("org.zellum.foundation.apphost.AppHost");
    const auto host = vm.ClassOf<AppHostJavaClass>();
    vm.CallStaticVoid(handle, "run", {});
    host->SetFailRun(true);
    try {
        vm.CallStaticVoid(handle, "run", {});
        ADD_FAILURE() << "a scripted failure returned";
    } catch (const JavaException& error) {
        EXPECT_EQ(std::string(error.what()), "java.lang.IllegalStateException: the application host cannot start");
    }
    EXPECT_THROW(vm.CallStaticVoid(handle, "run", {std::int32_t{1}}), JavaException) << "run takes no argument";
    EXPECT_EQ(host->RunCount(), 2);

    host->Reset();
    EXPECT_EQ(host->RunCount(), 0);
    EXPECT_NO_THROW(vm.CallStaticVoid(handle, "run", {}));
}

// The storage paths are the engine's data and cache folders, read at each call (so a data folder set later is
// the one answered), unless scripted, a null answer included; each method counts its own calls.
TEST_F(ZellumJavaClassesTest, TheStoragePathsAreTheEnginesFoldersUnlessScripted) {
    const TestSupport::TempDirectory folder;
    Engine::Paths::SetDataDirectory(folder.Path());
    const auto handle = vm.FindClass("org.zellum.foundation.storage.StorageService");
    const auto storage = vm.ClassOf<StorageServiceJavaClass>();
    EXPECT_EQ(vm.CallStaticString(handle, "getInternalStoragePath", {}), Engine::Paths::persistentDataPath());
    EXPECT_EQ(vm.CallStaticString(handle, "getCacheStoragePath", {}), Engine::Paths::temporaryCachePath());
    EXPECT_NE(Engine::Paths::persistentDataPath(), Engine::Paths::temporaryCachePath());

    storage->SetInternalStoragePath(std::nullopt);
    storage->SetCacheStoragePath("/cache/elsewhere");
    EXPECT_EQ(vm.CallStaticString(handle, "getInternalStoragePath", {}), std::nullopt);
    EXPECT_EQ(vm.CallStaticString(handle, "getCacheStoragePath", {}), "/cache/elsewhere");
    EXPECT_EQ(storage->InternalStoragePathCalls(), 2);
    EXPECT_EQ(storage->CacheStoragePathCalls(), 2);

    storage->Reset();
    EXPECT_EQ(storage->InternalStoragePathCalls(), 0);
    EXPECT_EQ(vm.CallStaticString(handle, "getInternalStoragePath", {}), Engine::Paths::persistentDataPath());
    EXPECT_EQ(storage->CacheStoragePathCalls(), 0);
}

} // namespace
