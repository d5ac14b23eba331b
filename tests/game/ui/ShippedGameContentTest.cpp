// The repository's content read with every game type known: every file loads, the game's scene template among
// them, with the references of its root component resolved; and every path the code builds in the groups made so
// far holds content of its kind, with what its template kind or data asset type requires.

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/services/paths/ContentNeeds.h"
#include "game/ui/UiContentNeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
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

TEST_F(ShippedGameContentTest, EveryNeedOfTheMadeGroupsIsMet) {
    const Brindle::Paths::ContentNeeds needs = Brindle::Ui::UiContentNeeds();
    // A made group that names no need is a misspelt group: the check would pass over it.
    for (const std::string& group : Brindle::Paths::MadeGroups()) {
        EXPECT_TRUE(std::any_of(needs.Needs().begin(), needs.Needs().end(),
                                [&](const auto& need) { return need.group == group; }))
            << "no need belongs to the made group '" << group << "'";
    }
    const Brindle::Paths::ContentReport report = needs.Check(Brindle::Paths::MadeGroups());
    for (const Brindle::Paths::ContentFault& fault : report.faults) {
        ADD_FAILURE() << Brindle::Paths::DescribeFault(fault);
    }
    std::cout << report.Summary() << "\n";
}

} // namespace
