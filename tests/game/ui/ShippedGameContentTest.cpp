// The repository's content read with every game type known: every file loads, the game's scene template among
// them, with the references of its root component resolved.

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ShippedGameContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("BRINDLE_SOURCE_DIR");
        Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    }
    void TearDown() override { Engine::Resources::Reset(); }
};

TEST_F(ShippedGameContentTest, EveryFileLoadsWithTheGamesTypes) {
    for (const Engine::ContentProblem& problem : Engine::ContentCheck::Run()) {
        ADD_FAILURE() << problem.message;
    }
    EXPECT_NE(Engine::Resources::LoadOrThrow<Engine::Template>("Scenes/Scene_Game"), nullptr);
}

} // namespace
