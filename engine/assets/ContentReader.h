#pragma once
// ContentReader: the context of reading one content file (a template, a data asset, a material): the file's
// name and the position inside it for error messages, and what references in it resolve to.
//
// Every error is a Runtime::FormatError "<file>: <location>: <problem>", the location a path into the JSON
// document ("template.children[0].components[1].fields.speed"), so that the content author finds the value.
//
// Object references ({"ref": ...}) resolve through SceneReferences, which only templates provide; asset
// references ({"asset": ...}) through AssetReferences, which loads the asset.
//
// Thread: the main thread only.

#include "engine/assets/LoadKind.h"
#include "runtime/Errors.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class ComponentType;
class GameObject;
class Object;

// The objects of a template as its references see them. While a template is only checked, Object and
// ComponentAt give nullptr; while a clone is filled they give its objects.
class SceneReferences {
public:
    virtual ~SceneReferences() = default;
    // The node at a path of names below the root ("" is the root), or -1.
    virtual int FindObject(std::string_view path) const = 0;
    // The node's listed components (its Transform is not among them).
    virtual std::vector<const ComponentType*> ComponentTypes(int node) const = 0;
    virtual GameObject* ObjectAt(int node) const = 0;
    virtual Component* ComponentAt(int node, int index) const = 0;

protected:
    SceneReferences() = default;
    SceneReferences(const SceneReferences&) = default;
    SceneReferences& operator=(const SceneReferences&) = default;
};

class AssetReferences {
public:
    virtual ~AssetReferences() = default;
    // The asset at the resource path that the kind accepts, or nullptr when there is none of that kind. A
    // malformed file is a Runtime::FormatError about that file.
    virtual std::shared_ptr<Object> Find(const std::string& path, const Detail::LoadKind& kind) = 0;

protected:
    AssetReferences() = default;
    AssetReferences(const AssetReferences&) = default;
    AssetReferences& operator=(const AssetReferences&) = default;
};

// Content names a component or data asset type that this program has not registered. A FormatError like any
// other; the content checker tells it apart because a room below the game cannot know the game's types.
class UnknownTypeError : public Runtime::FormatError {
public:
    using FormatError::FormatError;
};

class ContentReader {
public:
    // `location` is where the values being read sit in the file ("" for its top).
    ContentReader(std::string file, std::string location, SceneReferences* scene, AssetReferences* assets);

    const std::string& file() const noexcept { return file_; }
    SceneReferences* scene() const noexcept { return scene_; }
    AssetReferences* assets() const noexcept { return assets_; }

    // Steps into a member or an element for the life of the returned scope.
    class Scope {
    public:
        explicit Scope(ContentReader& reader) noexcept : reader_(&reader) {}
        ~Scope() {
            if (reader_ != nullptr) {
                reader_->location_.pop_back();
            }
        }
        Scope(Scope&& other) noexcept : reader_(other.reader_) { other.reader_ = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        ContentReader* reader_;
    };
    [[nodiscard]] Scope Enter(std::string_view key);
    [[nodiscard]] Scope Enter(std::size_t index);

    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // The same as an UnknownTypeError.
    [[noreturn]] void FailUnknownType(std::string_view problem) const;

private:
    std::string Message(std::string_view problem) const;

    std::string file_;
    std::vector<std::string> location_;
    SceneReferences* scene_;
    AssetReferences* assets_;
};

} // namespace Engine
