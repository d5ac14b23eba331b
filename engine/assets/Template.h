#pragma once
// Template: a tree of game objects with their components and field values, read from a template file under
// the resources ({"template": {...}}, the format is in Assets.h) and turned into live objects by Instantiate
// (Instantiate.h). A template is checked completely when it is read: every component type, field name and
// value, every object reference and every referenced asset; what it references is loaded with it and kept
// alive by it. Instantiating a template that was read without error does not fail on its content.
//
// The nodes are kept in depth-first order (a node, then its children's subtrees in order); node 0 is the
// root. Field values stay as JSON and are read into each clone's components when it is made. This header
// declares the JSON type only (json_fwd.hpp): code that looks into the values includes the JSON reader itself.
//
// Thread: the main thread only.

#include "engine/core/Object.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {
class TypeInfo;
}

namespace Engine {

class AssetReferences;
class ComponentType;

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // The entry's "fields" object as written (an empty object when it has none); shared by copies of the entry.
    std::shared_ptr<const nlohmann::json> fields;
    // Where the entry sits in the file, for messages ("template.children[0].components[1]").
    std::string location;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 localPosition = Vector3::zero;
    Quaternion localRotation = Quaternion::identity;
    Vector3 localScale = Vector3::one;
    int parent = -1;
    std::vector<int> children;
    std::vector<TemplateComponent> components;
    std::string location;
};

class Template final : public Object {
public:
    BRINDLE_OBJECT(Template)

    // Reads the value of a template file's "template" key. `name` is the asset's name (the root object's name
    // when the file gives none), `file` names the source in errors, `assets` loads the referenced assets
    // (nullptr: through Resources). Runtime::FormatError for malformed content.
    static std::shared_ptr<Template> Read(const nlohmann::json& root, std::string name, std::string file,
                                          AssetReferences* assets = nullptr);
    // Parses a whole template document ({"template": ...}) from text; the same errors.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string name, std::string file = "<memory>");

    const std::vector<TemplateNode>& nodes() const noexcept { return nodes_; }
    const std::string& file() const noexcept { return file_; }

    // The node at a path of child names below the root ("" is the root), searched like Transform::Find;
    // -1 when none.
    int FindNode(std::string_view path) const;

    // The assets the template references, by resource path and the type they were asked for.
    std::shared_ptr<Object> Dependency(const std::string& path, const Runtime::TypeInfo& type) const;

private:
    friend class TemplateParser;

    Template(std::string name, std::string file);

    int FindBelow(int node, std::string_view path) const;

    std::string file_;
    std::vector<TemplateNode> nodes_;
    std::map<std::pair<std::string, const Runtime::TypeInfo*>, std::shared_ptr<Object>> dependencies_;
};
BRINDLE_TYPE(Template, "Engine", "Template");

} // namespace Engine
