#pragma once
// The shipped content for the game's tests: the repository's assets/Resources, found from BRINDLE_SOURCE_DIR (which
// ctest sets), else from the working folder (a direct run from the repository's root). ShippedContentTest is the
// framework's running engine with its resources loaded from there for each case.

#include "engine/assets/Resources.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <cstdlib>
#include <string>

namespace Brindle::Testing {

inline std::string ShippedResourcesFolder() {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/assets/Resources";
}

// Loads resources from the shipped content; Engine::Resources::Reset() goes back to the default folder.
inline void UseShippedResources() {
    Engine::Resources::SetRootDirectory(ShippedResourcesFolder());
}

class ShippedContentTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseShippedResources();
    }
    void TearDown() override {
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }
};

} // namespace Brindle::Testing
