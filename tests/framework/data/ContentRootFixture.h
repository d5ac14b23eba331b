#pragma once
// A running engine whose content root is a fresh temporary folder (assets with Resources/ and StreamingAssets/),
// with the log captured in development mode and the framework's read-once caches (the asset-id map, the build
// facts) forgotten around each case.

#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "framework/data/assets/BuildInfo.h"
#include "framework/data/assets/GUIDMapper.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempDirectory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DataTests {

class ContentRootTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        Engine::Debug::SetIsDebugBuild(true);
        Engine::Paths::SetContentRoot(root.Path());
        Engine::Directory::CreateDirectory(root / "StreamingAssets");
        Engine::Directory::CreateDirectory(root / "Resources");
        GUIDMapper::Reset();
        BuildInfo::Reset();
        Engine::Testing::EngineTest::SetUp();
    }
    void TearDown() override {
        Engine::Testing::EngineTest::TearDown();
        GUIDMapper::Reset();
        BuildInfo::Reset();
        Engine::Resources::Reset();
        Engine::Paths::Reset();
        Engine::Debug::SetIsDebugBuild(debugBuild);
    }

    // Writes a file below the content root, making its folders.
    void Write(const std::string& relative, std::string_view text) const {
        const std::string path = root / relative;
        Engine::Directory::CreateDirectory(path.substr(0, path.find_last_of('/')));
        Engine::File::WriteAllText(path, text);
    }

    std::vector<std::string> Infos() const { return log->Messages(Engine::LogType::Log); }
    std::vector<std::string> Warnings() const { return log->Messages(Engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return log->Messages(Engine::LogType::Error); }

    TestSupport::TempDirectory root;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
    bool debugBuild = Engine::Debug::isDebugBuild();
};

} // namespace DataTests
