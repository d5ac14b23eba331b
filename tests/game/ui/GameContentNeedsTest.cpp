// The content check over broken copies of the repository's content: each fixture breaks one piece, and the check
// names that piece's path, what is wrong (the missing component or field, the wrong kind, the failed validation)
// and its need, and nothing else. It stands with the game's presentation tests because the shipped content names
// types of every room.

#include "engine/assets/Mesh.h"
#include "engine/assets/Resources.h"
#include "game/services/paths/ContentNeeds.h"
#include "game/ui/UiContentNeeds.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Brindle::Paths::ContentFault;
using Brindle::Paths::ContentKind;
using nlohmann::json;

// A file that cannot be opened reads as empty text, which json::parse in EditJson then rejects
// with an exception. Binary mode keeps the line endings as they are.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first, so a test may write into a folder that is not there yet. The
// unnamed stream closes at the end of its statement, so the text is in the file before the check
// reads it.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Reads a content JSON file (its leading comment lines skipped), lets `edit` change it, and writes it back.
void EditJson(const fs::path& file, const std::function<void(json&)>& edit) {
    std::istringstream lines(ReadFile(file));
    std::string line;
    std::string text;
    while (std::getline(lines, line)) {
        // rfind from position 0 tests just the start of the line. An indented comment, or one
        // after a value, would stay in the text and make json::parse throw.
        if (line.rfind("//", 0) != 0) {
            text += line + "\n";
        }
    }
    json value = json::parse(text);
    edit(value);
    // The skipped comment lines are not written back, so an edited copy loses them. Arrays keep
    // their order, which the fixtures that erase the last component count on.
    WriteFile(file, value.dump(4) + "\n");
}

// The components of the template's root ("") or of the object at a path of child names below it ("Panel/Close").
json& Components(json& document, const std::string& path) {
    // An empty path yields no names, so the loop is passed over and the root's own components are
    // returned; "Panel/CloseButton" steps down twice.
    json* node = &document["template"];
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        json* found = nullptr;
        // On an object without children, operator[] adds a null entry, and a null runs the loop
        // zero times, so the search ends in the exception below. Of children that share a name,
        // the last one is taken.
        for (json& candidate : (*node)["children"]) {
            found = candidate["name"] == name ? &candidate : found;
        }
        // A path that no longer fits the shipped template stops the test here with its name,
        // instead of leaving the copy whole and showing up later as a fault that never came.
        if (found == nullptr) {
            throw std::runtime_error("the fixture has no object " + path);
        }
        node = found;
    }
    // This is a reference into the document, so what the caller changes or erases is what EditJson
    // writes back.
    return (*node)["components"];
}

// The fields of the template's component of that type on the root or the object at the path.
json& ComponentFields(json& document, const std::string& path, const std::string& type) {
    // The first component of the type is the one used, and its fields are returned by reference
    // for the same reason as in Components.
    for (json& component : Components(document, path)) {
        if (component["type"] == type) {
            return component["fields"];
        }
    }
    throw std::runtime_error("the fixture has no " + type + " on " + path);
}

// Takes the component of that type off the root or the object at the path.
void RemoveComponent(json& document, const std::string& path, const std::string& type) {
    json& components = Components(document, path);
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]["type"] == type) {
            // Erasing shifts the later components down and so spoils the index; returning at once
            // keeps that harmless and takes off one component, even where the type occurs twice.
            components.erase(i);
            return;
        }
    }
    throw std::runtime_error("the fixture has no " + type + " on " + path);
}

// Builds the text for a failed expectation, with each fault on a line of its own and " none" for
// an empty list, so that a message never ends in nothing.
std::string Describe(const std::vector<ContentFault>& faults) {
    std::string text;
    for (const ContentFault& fault : faults) {
        text += "\n  " + Brindle::Paths::DescribeFault(fault);
    }
    return text.empty() ? " none" : text;
}

// Without the environment variable the path is relative, so the tests must then be started from
// the repository's root.
fs::path RepositoryContent() {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "assets/Resources";
}

// A copy of the repository's content in a fresh folder, read by Resources while it lives.
class ContentCopy {
public:
    // The member `folder` is built before this body runs, so the target exists and receives the
    // contents of the source folder directly, which keeps content paths the same as in the
    // repository.
    ContentCopy() { fs::copy(RepositoryContent(), folder.Path(), fs::copy_options::recursive); }
    // The body runs before `folder` is destroyed, so Resources lets go of the copy while its files
    // are still there.
    ~ContentCopy() { Engine::Resources::Reset(); }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    fs::path Root() const { return folder.Path(); }
    // A fixture must break the copy before this call, because here Resources is pointed at the
    // folder and the content is read.
    std::vector<ContentFault> Faults() const {
        Engine::Resources::SetRootDirectory(folder.Path());
        return Brindle::Ui::UiContentNeeds().Check(Brindle::Paths::MadeGroups()).faults;
    }

private:
    TestSupport::TempDirectory folder;
};

// `path` must equal the fault's path in full, while `problem` is searched for within the text, so
// a pattern needs its own ^ and $ to pin the start and the end.
struct BrokenFixture {
    const char* name;
    std::function<void(const fs::path& root)> breakIt;
    const char* path;
    // A regular expression that the fault's problem matches.
    const char* problem;
};

// The name as it stands in a component's "type" entry, not to be confused with the template's
// content path, "AdvertisingEditorCanvas".
constexpr const char* kCanvas = "Modules.Advertising.AdvertisingEditorCanvas";

// The baseline for the fixtures below: each of them expects exactly one fault, which can hold only
// if the shipped content has none of its own.
TEST(GameContentNeedsTest, TheUnbrokenCopyHasNoFault) {
    const ContentCopy copy;
    const std::vector<ContentFault> faults = copy.Faults();
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// Each row gets a copy of its own, is broken there and checked. To add a row, choose a change that
// causes a single fault, since a second one fails the row.
TEST(GameContentNeedsTest, EachBrokenPieceIsNamedWithItsPathProblemAndNeed) {
    const BrokenFixture fixtures[] = {
        {"a template without its main component",
         [](const fs::path& r) {
             EditJson(r / "AdvertisingEditorCanvas.json", [](json& t) {
                 auto& components = t["template"]["components"];
                 // Takes the last component by position, so the main component must stay last in
                 // the shipped template. With another one after it, that one would go instead and
                 // the expected message would not come.
                 components.erase(components.size() - 1);
             });
         },
         "AdvertisingEditorCanvas", "^lacks the component 'Modules.Advertising.AdvertisingEditorCanvas' on the root$"},
        {"a component without a required field",
         [](const fs::path& r) {
             EditJson(r / "AdvertisingEditorCanvas.json",
                      [](json& t) { ComponentFields(t, "", kCanvas).erase("timerText"); });
         },
         "AdvertisingEditorCanvas",
         "^lacks the field 'timerText' of the component 'Modules.Advertising.AdvertisingEditorCanvas' on the root$"},
        {"a required field written as null",
         [](const fs::path& r) {
             // The key stays and its value becomes null, yet the expected message is the one for
             // an erased field: a null counts as lacking.
             EditJson(r / "Scenes/Scene_Game.json",
                      [](json& t) { ComponentFields(t, "", "Brindle.Game.GameManager")["lightSource"] = nullptr; });
         },
         "Scenes/Scene_Game",
         "^lacks the field 'lightSource' of the component 'Brindle.Game.GameManager' on the root$"},
        {"a child object's component without a required field",
         [](const fs::path& r) {
             EditJson(r / "AdvertisingEditorCanvas.json", [](json& t) {
                 ComponentFields(t, "BannerView", "Modules.Advertising.BannerView").erase("viewText");
             });
         },
         "AdvertisingEditorCanvas",
         "^lacks the field 'viewText' of the component 'Modules.Advertising.BannerView' on 'BannerView'$"},
        {"the scene's sound player without its table of sounds",
         [](const fs::path& r) {
             EditJson(r / "Scenes/Scene_Game.json", [](json& t) {
                 ComponentFields(t, "SoundManager", "Modules.Sound.SoundManager").erase("soundConfigs");
             });
         },
         "Scenes/Scene_Game",
         "^lacks the field 'soundConfigs' of the component 'Modules.Sound.SoundManager' on 'SoundManager'$"},
        {"a sound object template without its wrapper",
         [](const fs::path& r) {
             EditJson(r / "Prefabs/Sound/Sound_AudioSourceWrapper.json", [](json& t) {
                 auto& components = t["template"]["components"];
                 // Relies on the wrapper being the last component in this template, as the first
                 // fixture does for the canvas.
                 components.erase(components.size() - 1);
             });
         },
         "Prefabs/Sound/Sound_AudioSourceWrapper",
         "^lacks the component 'Modules.Sound.AudioSourceWrapper' on the root$"},
        {"a missing data asset", [](const fs::path& r) { fs::remove(r / "Data/Levels/Data_Levels.json"); },
         "Data/Levels/Data_Levels", "^is missing$"},
        {"a missing text", [](const fs::path& r) { fs::remove(r / "jenkins_build_info.json"); }, "jenkins_build_info",
         "^is missing$"},
        {"a template where a data asset belongs",
         [](const fs::path& r) {
             // The target is already there, and copy_file reports an error for an existing file
             // unless told to overwrite it. The name stays right, so only the contents can give
             // away the wrong kind.
             fs::copy_file(r / "AdvertisingEditorEventSystem.json", r / "QxMoPubSettings.json",
                           fs::copy_options::overwrite_existing);
         },
         "QxMoPubSettings", "^is not a data asset$"},
        {"a data asset where a template belongs",
         [](const fs::path& r) {
             fs::copy_file(r / "TargetSettings.json", r / "AdvertisingEditorCanvas.json",
                           fs::copy_options::overwrite_existing);
         },
         "AdvertisingEditorCanvas", "^is not a template$"},
        {"a picture where a template belongs",
         [](const fs::path& r) {
             // Content paths carry no extension, so the template has to go first; otherwise a
             // .json and a .png would both stand for "Scenes/Scene_Game".
             fs::remove(r / "Scenes/Scene_Game.json");
             fs::copy_file(r / "Textures/Loader/Loader_Picture.png", r / "Scenes/Scene_Game.png");
         },
         "Scenes/Scene_Game", "^is not a template$"},
        {"a data asset of another type",
         [](const fs::path& r) {
             // Both files are data assets, so the test of the kind passes and the fault has to
             // come from the asset's type.
             fs::copy_file(r / "Data/Targets/Data_Targets.json", r / "Data/Levels/Data_Levels.json",
                           fs::copy_options::overwrite_existing);
         },
         "Data/Levels/Data_Levels", "^is a TargetsData where a LevelsData is needed$"},
        {"a level list naming a record that is not there",
         [](const fs::path& r) { fs::remove(r / "Data/Levels/Boss/Data_Levels_Boss_02.json"); },
         "Data/Levels/Data_Levels",
         "^fails its validation: InvalidOperationError: No BossLevelAssetData at "
         "'Data/Levels/Boss/Data_Levels_Boss_02'"},
        {"a level list without the records of one kind",
         [](const fs::path& r) {
             // The "Bonus" key stays with an empty list, so the fault is about having no records,
             // not about an absent key.
             EditJson(r / "Data/Levels/Data_Levels.json",
                      [](json& d) { d["fields"]["levelsAssetDataPaths"]["Bonus"] = json::array(); });
         },
         "Data/Levels/Data_Levels", "^fails its validation: InvalidOperationError: No level records of kind Bonus"},
        {"a weights table naming an unknown target",
         [](const fs::path& r) {
             const fs::path table = r / "Data/Targets/Data_Targets_Weights.csv";
             WriteFile(table, std::regex_replace(ReadFile(table), std::regex("^from \\\\ to,Common_IceBox_L,"),
                                                 "from \\ to,Common_IceBox_Q,"));
         },
         "Data/Targets/Data_Targets", "^fails its validation: ArgumentError: .*Common_IceBox_Q"},
        {"the GUI data without its bouncing button controller",
         [](const fs::path& r) {
             EditJson(r / "Data/Gui/Data_Gui.json", [](json& d) { d["fields"]["buttonBounceController"] = nullptr; });
         },
         "Data/Gui/Data_Gui",
         "^fails its validation: InvalidOperationError: The still and the bouncing button controllers are not both"},
        {"a shipped button without its click cue",
         [](const fs::path& r) {
             EditJson(r / "Prefabs/Gui/Popups/Gui_Popups_Settings.json",
                      [](json& t) { RemoveComponent(t, "Panel/CloseButton", "Brindle.Sounds.ButtonSound"); });
         },
         "Prefabs/Gui/Popups/Gui_Popups_Settings",
         "^lacks the component 'Brindle.Sounds.ButtonSound' on 'Panel/CloseButton'$"},
        {"the rewarded offer's button deep in its screen without its click cue",
         [](const fs::path& r) {
             EditJson(r / "Prefabs/Gui/Screens/Gui_Screens_ShootingGallery.json", [](json& t) {
                 // Components walks five names down here, so renaming any of these objects in the
                 // template makes this fixture throw.
                 RemoveComponent(t, "BossExtraTryPanel/Panel/Window/AdsButton/Reward", "Brindle.Sounds.ButtonSound");
             });
         },
         "Prefabs/Gui/Screens/Gui_Screens_ShootingGallery",
         "^lacks the component 'Brindle.Sounds.ButtonSound' on 'BossExtraTryPanel/Panel/Window/AdsButton/Reward'$"},
        {"a click cue that leaves its kind of click to the default",
         [](const fs::path& r) {
             EditJson(r / "Prefabs/Gui/Screens/Gui_Screens_Menu.json", [](json& t) {
                 // The cue itself stays and loses one field, which shows that the check wants the
                 // value written out even where the type could supply one.
                 ComponentFields(t, "SettingsButton", "Brindle.Sounds.ButtonSound").erase("clickType");
             });
         },
         "Prefabs/Gui/Screens/Gui_Screens_Menu",
         "^lacks the field 'clickType' of the component 'Brindle.Sounds.ButtonSound' on 'SettingsButton'$"},
        {"a pop-up without its sound",
         [](const fs::path& r) {
             EditJson(r / "Prefabs/Gui/Popups/Gui_Popups_NoInternet.json",
                      [](json& t) { RemoveComponent(t, "", "Brindle.Sounds.PopupSound"); });
         },
         "Prefabs/Gui/Popups/Gui_Popups_NoInternet", "^lacks the component 'Brindle.Sounds.PopupSound' on the root$"},
        {"a malformed settings asset",
         [](const fs::path& r) { WriteFile(r / "TargetSettings.json", "{\"dataAsset\""); }, "TargetSettings",
         "^cannot be read: FormatError"},
    };
    // No fixture changes a mesh document, so each copy's meshes are the repository's recipes: holding the
    // repository's meshes keeps them in the generators' shared cache, and every copy's check reuses them instead of
    // meshing every model again (a copy's own recipe, were one changed, would still be meshed and checked).
    Engine::Resources::SetRootDirectory(RepositoryContent());
    const std::vector<std::shared_ptr<Engine::Mesh>> meshes = Engine::Resources::LoadAll<Engine::Mesh>("Meshes");
    // Ends the reading of the repository before the copies set their own root; `meshes` still owns
    // its meshes and must outlive the loop.
    Engine::Resources::Reset();
    ASSERT_FALSE(meshes.empty());
    for (const BrokenFixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        // Made inside the loop so that breaks do not add up. It is destroyed at the end of each
        // round, also on `continue`, which resets Resources before the next copy.
        const ContentCopy copy;
        fixture.breakIt(copy.Root());
        const std::vector<ContentFault> faults = copy.Faults();
        // Records the failure and goes on, so one bad row does not hide the others; it also guards
        // the use of faults[0] below.
        if (faults.size() != 1U) {
            ADD_FAILURE() << "one fault expected, found:" << Describe(faults);
            continue;
        }
        EXPECT_EQ(faults[0].path, fixture.path);
        EXPECT_TRUE(std::regex_search(faults[0].problem, std::regex(fixture.problem))) << faults[0].problem;
        EXPECT_FALSE(faults[0].need.empty());
    }
}

// The parts of the check that the shipped content does not reach yet: a required object, the kinds of pictures and
// sounds, and the groups not made yet, which are counted and never read.
TEST(GameContentNeedsTest, ObjectsPicturesSoundsAndGroupsNotMadeYet) {
    const TestSupport::TempDirectory folder;
    Engine::Resources::SetRootDirectory(folder.Path());
    // "Child" has no components and no children, so the two requirements below fail in different
    // ways: one for want of the object, the other for want of the component.
    WriteFile(folder / "Probe.json", R"({"template": {"name": "Probe", "children": [{"name": "Child"}]}})");
    // A template at the path where a sound is asked for, which gives the wrong kind rather than a
    // missing file.
    WriteFile(folder / "Sound.json", R"({"template": {"name": "Sound"}})");
    Brindle::Paths::ContentNeeds needs;
    // The fourth value, "probe", is the template kind that ties this need to the RequireInTemplate
    // calls below.
    needs.Add({"made", "Probe", ContentKind::Template, "probe", "the probe"});
    needs.Add({"made", "Sound", ContentKind::Sound, "", "a click"});
    needs.Add({"made", "Picture", ContentKind::Texture, "", "a picture"});
    // Neither "Later" file is written, so reading them would add faults to the four expected.
    needs.Add({"later", "Later/One", ContentKind::Template, "", "later content"});
    needs.Add({"later", "Later/Two", ContentKind::Texture, "", "later content"});
    needs.RequireInTemplate("probe", {"Child/Grandchild", "Engine.UI.Image", {}});
    needs.RequireInTemplate("probe", {"Child", "Engine.UI.Image", {}});

    const Brindle::Paths::ContentReport report = needs.Check({"made"});
    // Two faults come from Probe and one each from Sound and Picture. An absent object counts
    // once, with no second fault for the component it would have held.
    ASSERT_EQ(report.faults.size(), 4U) << Describe(report.faults);
    EXPECT_EQ(Brindle::Paths::DescribeFault(report.faults[0]),
              "Probe: lacks the object 'Child/Grandchild' (needed as the probe)");
    EXPECT_EQ(report.faults[1].problem, "lacks the component 'Engine.UI.Image' on 'Child'");
    EXPECT_EQ(report.faults[2].problem, "is not a sound");
    EXPECT_EQ(report.faults[3].path, "Picture");
    EXPECT_EQ(report.faults[3].problem, "is missing");
    // Counts paths, not faults: Probe is one path with two faults.
    EXPECT_EQ(report.checked, 3);
    EXPECT_EQ(report.Summary(), "content: 3 paths checked, 4 faults; not made yet: 2 paths (later 2)");
    Engine::Resources::Reset();
}

} // namespace
