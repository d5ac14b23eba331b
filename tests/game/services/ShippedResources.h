#pragma once
// The shipped content for the game's tests: the repository's assets/Resources, found from BRINDLE_SOURCE_DIR (which
// ctest sets), else from the working folder (a direct run from the repository's root). ShippedContentTest is the
// framework's running engine with its resources loaded from there, its prefs in memory (what the game stores stays
// away from the player's settings file) and a service hub made anew (FreshServicesHub.h) for each case: the
// services a case builds, and the handlers it adds to their events, go with it.

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/FreshServicesHub.h"

#include <cstdlib>
#include <memory>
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
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        UseShippedResources();
        RenewServicesHub();
    }
    void TearDown() override {
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
        RenewServicesHub();
        Engine::PlayerPrefs::SetStore(previousStore);
    }

    std::shared_ptr<Engine::PrefsStore> previousStore;
};

} // namespace Brindle::Testing
