/*
 * Runs the content check over a directory of resources and compares the problems it reports. One
 * case writes a few good and bad files and expects an exact, ordered list of the bad ones. The
 * other points the resource root at a real content tree and turns a problem into a failure unless
 * it only concerns an unknown type.
 */
#include "AssetsFixture.h"
#include "TestMedia.h"

#include <cstdlib>

namespace Engine::Testing {
namespace {

class ContentCheckTest : public AssetsTest {};

TEST_F(ContentCheckTest, EveryBrokenFileIsListedWithItsReason) {
    Write("Prefabs/Good.json", R"({"template": {"components": [{"type": "Gun", "fields": {"shots": 3}}]}})");
    // Differs from Good.json only by the quotes around 3, so the problem reported can come only
    // from the kind of the value.
    Write("Prefabs/Bad.json", R"({"template": {"components": [{"type": "Gun", "fields": {"shots": "3"}}]}})");
    Write("Prefabs/Game.json", R"({"template": {"components": [{"type": "Brindle.Play.Cannon"}]}})");
    Write("Textures/Good.png", Media::Png(1, 1, 0, {{0}}));
    Write("Textures/Bad.png", "not a picture");
    Write("Texts/Notes.md", "# notes");
    Write("Texts/Good.txt", "fine");
    const std::vector<ContentProblem> problems = ContentCheck::Run();
    std::vector<std::string> files;
    for (const ContentProblem& problem : problems) {
        files.push_back(problem.file + (problem.unknownType ? " (unknown type)" : ""));
    }
    // The order counts too: Texts/Notes.md is expected before Textures/Bad.png although it was
    // written after it.
    EXPECT_EQ(files, (std::vector<std::string>{"Prefabs/Bad.json", "Prefabs/Game.json (unknown type)", "Texts/Notes.md",
                                               "Textures/Bad.png"}));
    ASSERT_EQ(problems.size(), 4U);
    EXPECT_EQ(problems[0].message, "FormatError: Prefabs/Bad.json: template.components[0].fields.shots: expected a "
                                   "whole number, found a string");
}

// The repository's content: everything must load, except files naming the game's own types, which only the
// game's program can check.
TEST_F(ContentCheckTest, TheShippedContentLoads) {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    // Without the variable the path starts at the working directory, and the null pointer never
    // reaches std::string.
    const std::string root = std::string(source != nullptr ? source : ".") + "/assets/Resources";
    Resources::SetRootDirectory(root);
    for (const ContentProblem& problem : ContentCheck::Run()) {
        if (problem.unknownType) {
            std::cout << "not checked here: " << problem.message << "\n";
        } else {
            ADD_FAILURE() << problem.message;
        }
    }
}

} // namespace
} // namespace Engine::Testing
