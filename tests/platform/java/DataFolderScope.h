#pragma once
// A data folder of its own for one test (the game-services stand-in keeps its account file there), with the
// process's default restored and the stand-in's account forgotten afterwards, so no test touches the user's.

#include "engine/files/Paths.h"
#include "platform/java/tarnkit/GpgsAccount.h"
#include "tests/support/TempDirectory.h"

#include <string>

namespace PlatformTests {

class DataFolderScope {
public:
    DataFolderScope() {
        Engine::Paths::SetDataDirectory(folder_.Path());
        Platform::Java::Tarnkit::GpgsAccount::Shared().Reset();
    }
    ~DataFolderScope() {
        Platform::Java::Tarnkit::GpgsAccount::Shared().Reset();
        Engine::Paths::SetDataDirectory("");
    }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;

    std::string operator/(const std::string& relative) const { return folder_ / relative; }

private:
    TestSupport::TempDirectory folder_;
};

} // namespace PlatformTests
