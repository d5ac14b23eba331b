#pragma once
// ContentNeeds: what the game's content must hold. Each need is a resource path that the code builds, the kind of
// content that must be there (an object template of a template kind, a data asset of a type, a texture, a sound,
// a text), the group of content it belongs to ("screens", "grindables", "hub data" ...) and, in plain words, what
// the game does with it. Check() reads every need of the groups that are made and names each fault with the path,
// what is wrong and the need; the needs of the other groups are only counted, since their content comes later.
//
// Besides the paths, a ContentNeeds holds two tables the check applies to what it reads:
// - per template kind, the components (on the root or on a named child object) and the fields of each component
//   that a template of the kind must carry: a field must be written in the template, and not as null;
// - per data asset type, the type's own validation, which throws a Runtime::Error naming the fault.
//
// The lists are built room by room: ForGameServices() gives the game services' needs (every pattern of
// Brindle::Paths over every value of its enumerations, except the skin and trophy icons that no code of the game
// loads; the hub's data assets; the settings assets and the build facts); a higher room starts from the list of
// the room below and adds its own (Brindle::Game::PlayContentNeeds adds the game's scene). Needs name component
// and data asset types by their names, so a low room can state what a higher room's template must carry.
//
// MadeGroups() is the one list of the groups whose content exists: the issue that makes a group's content adds
// the group there, and from then on the check enforces it.
//
// Thread: the main thread only (the check loads through Engine::Resources).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ScriptableObject;
}

namespace Brindle::Paths {

enum class ContentKind { Template, DataAsset, Texture, Sound, Text };

// "template", "data asset", "texture", "sound", "text".
std::string_view ContentKindName(ContentKind kind);

struct ContentNeed {
    std::string group;
    // Relative to the resources folder, without extension.
    std::string path;
    ContentKind kind = ContentKind::Template;
    // The template kind for a template (a key of the template kinds' table, or empty for a template of no
    // particular kind), the data asset's type name (short or full) for a data asset, empty otherwise.
    std::string type;
    std::string need;
};

struct RequiredComponent {
    // The object that carries it: a path of child names below the template's root, "" for the root itself.
    std::string object;
    // The component's type name, full or short ("Brindle.Game.GameManager" or "GameManager").
    std::string component;
    std::vector<std::string> fields;
};

struct ContentFault {
    std::string path;
    std::string problem;
    std::string need;
};

struct ContentReport {
    std::vector<ContentFault> faults;
    // The needs of the groups not made yet, counted per group.
    std::map<std::string, int> notMadeYet;
    int checked = 0;

    // One line: how many paths were checked, how many faults, and "not made yet: N paths" with the groups.
    std::string Summary() const;
};

// One fault as a line: "<path>: <problem> (needed as <need>)".
std::string DescribeFault(const ContentFault& fault);

class ContentNeeds {
public:
    using Validation = std::function<void(Engine::ScriptableObject& asset)>;

    void Add(ContentNeed need);
    // Adds to what a template of the kind must carry (a kind may gather requirements from several calls).
    void RequireInTemplate(const std::string& templateKind, RequiredComponent component);
    // The data asset type's own validation; the type named as in ContentNeed::type.
    void AddValidation(std::string dataAssetType, Validation validation);

    const std::vector<ContentNeed>& Needs() const noexcept { return needs; }

    // Checks the needs of the listed groups against the content Engine::Resources reads, in the order of the
    // needs; counts the others.
    ContentReport Check(const std::vector<std::string>& madeGroups) const;

    // The game services' needs and tables (see above).
    static ContentNeeds ForGameServices();

private:
    void CheckTemplate(const ContentNeed& need, std::vector<ContentFault>& faults) const;
    void CheckDataAsset(const ContentNeed& need, std::vector<ContentFault>& faults) const;

    std::vector<ContentNeed> needs;
    std::map<std::string, std::vector<RequiredComponent>, std::less<>> templateKinds;
    std::map<std::string, Validation, std::less<>> validations;
};

// The groups whose content is made, in one place (see above).
const std::vector<std::string>& MadeGroups();

} // namespace Brindle::Paths
