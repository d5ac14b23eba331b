/*
 * Turns template JSON into a flat vector of nodes linked by index, and looks nodes and referenced
 * assets up in it. Reading takes two passes over one Template: ReadNode first builds the whole
 * tree, then CheckFields tries the fields of its components against that finished tree. During the
 * second pass RecordingAssets stands between the field readers and the real loader, which fills
 * the template's dependency table as a side effect. Parse only unwraps the outer document and
 * hands over to Read.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/detail/ContentCodec.h"
#include "engine/assets/detail/JsonDocument.h"
#include "engine/assets/detail/TemplateScope.h"
#include "engine/core/LayerMask.h"

#include <fmt/format.h>

namespace Engine {

using nlohmann::json;

namespace {

// Templates deeper than this are refused: real hierarchies are far shallower, and the reader recurses.
constexpr int kMaxTemplateDepth = 64;

// Records what a template's content references, so that the template keeps it and its clones read it again
// without loading.
class RecordingAssets final : public AssetReferences {
public:
    // Both references must outlive this object. Read passes the template's own dependency map as
    // `table`, so recording writes straight into the template being built.
    RecordingAssets(AssetReferences& inner,
                    std::map<std::pair<std::string, const Runtime::TypeInfo*>, std::shared_ptr<Object>>& table)
        : inner_(inner), table_(table) {}

    std::shared_ptr<Object> Find(const std::string& path, const Detail::LoadKind& kind) override {
        std::shared_ptr<Object> found = inner_.Find(path, kind);
        // A miss goes back to the caller but is not recorded, so the table holds no null entries.
        // The key includes the type: one path asked for as two types gets two entries.
        if (found) {
            table_[{path, kind.type}] = found;
        }
        return found;
    }

private:
    AssetReferences& inner_;
    std::map<std::pair<std::string, const Runtime::TypeInfo*>, std::shared_ptr<Object>>& table_;
};

} // namespace

// Fills a Template through its friend access to the nodes. ReadNode must have finished for the
// root before CheckFields runs, because object references are resolved against the complete tree.
class TemplateParser {
public:
    TemplateParser(Template& target, ContentReader& reader) : target_(target), reader_(reader) {}

    // Reads one object and, by recursion, everything below it. `parent` is the index of a node
    // already stored, or -1 for the root; keys that are absent leave the defaults of TemplateNode
    // in place.
    void ReadNode(const json& value, int parent, int depth) {
        // The root is at depth 0, so an object at depth 64 is still read and one at depth 65 is
        // refused before its own content is looked at.
        if (depth > kMaxTemplateDepth) {
            reader_.Fail("objects are nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels");
        }
        Content::RequireOnlyKeys(value, {"name", "active", "layer", "tag", "transform", "components", "children"},
                                 "an object", reader_);
        // The slot is taken before any child is read, which gives the depth-first order. A root
        // with children A and C, where A has a child B, yields root 0, A 1, B 2, C 3.
        const auto index = static_cast<int>(target_.nodes_.size());
        target_.nodes_.emplace_back();
        // The node is built in a local and addressed by index afterwards, since reading children
        // grows the vector and could invalidate a reference into it.
        TemplateNode node;
        node.parent = parent;
        node.location = reader_.Location();
        node.name = parent < 0 ? target_.name() : "New Game Object";
        if (value.contains("name")) {
            // The scope needs a name so that it lasts to the end of the block; errors raised while
            // the value is read then carry this key in their location.
            const auto scope = reader_.Enter("name");
            Content::ReadValue(value["name"], node.name, reader_);
        }
        if (value.contains("active")) {
            const auto scope = reader_.Enter("active");
            Content::ReadValue(value["active"], node.active, reader_);
        }
        if (value.contains("layer")) {
            const auto scope = reader_.Enter("layer");
            ReadLayer(value["layer"], node.layer);
        }
        if (value.contains("tag")) {
            const auto scope = reader_.Enter("tag");
            Content::ReadValue(value["tag"], node.tag, reader_);
        }
        if (value.contains("transform")) {
            const auto scope = reader_.Enter("transform");
            ReadTransform(value["transform"], node);
        }
        if (value.contains("components")) {
            const auto scope = reader_.Enter("components");
            ReadComponents(value["components"], node);
        }
        // This must come before the children are read. Each child adds its index to the stored
        // node's list, and moving the local in later would overwrite that list with an empty one.
        target_.nodes_[static_cast<std::size_t>(index)] = std::move(node);
        if (parent >= 0) {
            target_.nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
        }
        if (value.contains("children")) {
            const auto scope = reader_.Enter("children");
            const json& children = value["children"];
            if (!children.is_array()) {
                reader_.Fail("expected an array of objects, found " + Content::Describe(children));
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                const auto childScope = reader_.Enter(i);
                ReadNode(children[i], index, depth + 1);
            }
        }
    }

    // Reads every component's fields into scratch values: the whole content is checked before the template
    // is handed out, references included (they may point at any object, so this waits for the whole tree).
    void CheckFields(AssetReferences& assets) {
        Detail::TemplateScope scope(target_);
        for (const TemplateNode& node : target_.nodes_) {
            for (const TemplateComponent& part : node.components) {
                // Each component gets a fresh reader that starts at the location saved in the
                // first pass, such as "template.children[0].components[1].fields". Unlike the tree
                // reader it is given the scope and the assets, so references can be resolved.
                ContentReader reader(reader_.file(), part.location + ".fields", &scope, &assets);
                // The values read here are not kept in the template. What lasts is the set of
                // assets that `assets` recorded on the way.
                part.type->operations().checkFields(*part.fields, reader);
            }
        }
    }

private:
    // Accepts a layer by name or by number. A negative answer from the name lookup means that the
    // name is unknown, so it must not reach the node as a layer.
    void ReadLayer(const json& value, int& layer) {
        if (value.is_string()) {
            layer = LayerMask::NameToLayer(value.get_ref<const std::string&>());
            if (layer < 0) {
                reader_.Fail("there is no layer \"" + value.get<std::string>() + "\"");
            }
            return;
        }
        // The range check keeps the value within 0 to 31, so narrowing it to int loses nothing.
        layer = static_cast<int>(Content::ReadSigned(value, 0, 31, "a layer (0 to 31)", reader_));
    }

    void ReadTransform(const json& value, TemplateNode& node) {
        Content::RequireOnlyKeys(value, {"position", "rotation", "scale"}, "a transform", reader_);
        if (value.contains("position")) {
            const auto scope = reader_.Enter("position");
            Content::ReadValue(value["position"], node.localPosition, reader_);
        }
        if (value.contains("rotation")) {
            const auto scope = reader_.Enter("rotation");
            Content::ReadValue(value["rotation"], node.localRotation, reader_);
        }
        if (value.contains("scale")) {
            const auto scope = reader_.Enter("scale");
            Content::ReadValue(value["scale"], node.localScale, reader_);
        }
    }

    void ReadComponents(const json& value, TemplateNode& node) {
        if (!value.is_array()) {
            reader_.Fail("expected an array of components, found " + Content::Describe(value));
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto scope = reader_.Enter(i);
            const json& entry = value[i];
            Content::RequireOnlyKeys(entry, {"type", "enabled", "fields"}, "a component", reader_);
            TemplateComponent part;
            // Saved now because the scopes that make up the location are gone by the time
            // CheckFields reports errors for this entry.
            part.location = reader_.Location();
            if (!entry.contains("type") || !entry["type"].is_string()) {
                reader_.Fail("a component needs \"type\": the name of its type");
            }
            const auto& typeName = entry["type"].get_ref<const std::string&>();
            part.type = ComponentRegistry::Find(typeName);
            // A failed lookup is sorted into three messages, from the most specific to the general
            // one: a short name shared by several types, the Transform that is not listed as a
            // component, and a name that is simply not registered.
            if (part.type == nullptr) {
                const auto typeScope = reader_.Enter("type");
                const std::vector<std::string> candidates = ComponentRegistry::Candidates(typeName);
                if (candidates.size() > 1) {
                    std::string list;
                    for (const std::string& name : candidates) {
                        // The separator is added only once the list has content, so two names give
                        // "A, B" with no leading comma.
                        list += list.empty() ? "" : ", ";
                        list += name;
                    }
                    reader_.Fail(fmt::format("the component type name '{}' is ambiguous ({}); write the full name",
                                             typeName, list));
                }
                if (typeName == "Transform") {
                    reader_.Fail("every object has its Transform already; set it with \"transform\"");
                }
                reader_.FailUnknownType("there is no component type '" + typeName +
                                        "' (is it registered with BRINDLE_COMPONENT?)");
            }
            if (entry.contains("enabled")) {
                const auto enabledScope = reader_.Enter("enabled");
                // The key itself is refused on a type that is not a Behaviour, even when its value
                // is true.
                if (!part.type->isBehaviour()) {
                    reader_.Fail(part.type->fullName() + " is not a Behaviour and cannot be disabled");
                }
                Content::ReadValue(entry["enabled"], part.enabled, reader_);
            }
            if (entry.contains("fields")) {
                const json& fields = entry["fields"];
                if (!fields.is_object()) {
                    const auto fieldsScope = reader_.Enter("fields");
                    reader_.Fail("expected an object of field values, found " + Content::Describe(fields));
                }
                // The values are copied out of the document, because the template outlives it: in
                // Parse the document is a local that ends with the call.
                part.fields = std::make_shared<const json>(fields);
            } else {
                // A default-constructed json would be null. An explicit empty object means
                // checkFields is handed an object in both cases.
                part.fields = std::make_shared<const json>(json::object());
            }
            node.components.push_back(std::move(part));
        }
    }

    Template& target_;
    ContentReader& reader_;
};

Template::Template(std::string name, std::string file) : Object(std::move(name)), file_(std::move(file)) {}

std::shared_ptr<Template> Template::Read(const json& root, std::string name, std::string file,
                                         AssetReferences* assets) {
    // The constructor is private, so std::make_shared cannot reach it and the object is made with
    // `new`.
    std::shared_ptr<Template> result(new Template(std::move(name), std::move(file)));
    // The name and file were moved into the template above, so the reader takes the file name from
    // there. It has no scope and no assets because the tree pass resolves neither.
    ContentReader reader(result->file_, "template", nullptr, nullptr);
    TemplateParser parser(*result, reader);
    parser.ReadNode(root, -1, 0);
    // Created after the tree pass and used only for the field check. With no loader given,
    // references go through the one from Resources.
    RecordingAssets recording(assets != nullptr ? *assets : Resources::AssetLoader(), result->dependencies_);
    parser.CheckFields(recording);
    return result;
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string name, std::string file) {
    // `file` is only read until the last statement, where it is moved into Read.
    const json document = Detail::ParseJsonDocument(text, file);
    ContentReader reader(file, "", nullptr, nullptr);
    Content::RequireOnlyKeys(document, {"template"}, "a template document {\"template\": {...}}", reader);
    if (!document.contains("template")) {
        reader.Fail("a template document needs \"template\": the root object");
    }
    return Read(document["template"], std::move(name), std::move(file));
}

// FindBelow indexes the node it is given, so a template without nodes has to be answered here.
int Template::FindNode(std::string_view path) const {
    return nodes_.empty() ? -1 : FindBelow(0, path);
}

// Matches the first segment against the children and recurses with the rest. Siblings may share a
// name, so a dead end moves on to the next match: for "Panel/Title" with two Panels, of which only
// the second has a Title, the first returns -1 and the search goes on to the second.
int Template::FindBelow(int node, std::string_view path) const {
    // Besides ending the search at the start node for "", this makes a trailing slash harmless:
    // "Panel/" leaves an empty rest and returns Panel.
    if (path.empty()) {
        return node;
    }
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const int child : nodes_[static_cast<std::size_t>(node)].children) {
        if (nodes_[static_cast<std::size_t>(child)].name != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        const int found = FindBelow(child, rest);
        if (found >= 0) {
            return found;
        }
    }
    return -1;
}

// Types are compared by the address of their TypeInfo, so the asset is found only under the exact
// type it was requested as, not under a base type.
std::shared_ptr<Object> Template::Dependency(const std::string& path, const Runtime::TypeInfo& type) const {
    const auto found = dependencies_.find({path, &type});
    return found != dependencies_.end() ? found->second : nullptr;
}

} // namespace Engine
