#pragma once
// Resources: assets by resource path, the way the game finds its content: a path relative to the resources
// folder, with '/' between folders and without the file's extension ("Prefabs/Gui/Screens/Gui_Screens_Menu").
//
// Where content lives: rootDirectory(), by default "<Paths::dataPath()>/Resources" (the repository's or the
// installation's assets folder); SetRootDirectory points elsewhere (tools, tests). Tests can also put files
// (AddFile) and ready objects (AddAsset) into an in-memory layer that is searched before the folder.
//
// Finding the file. The extensions are tried in this order, and only those that can hold the requested type:
//   .json  template, data asset, material or generated mesh (by the document's top-level key, see Assets.h),
//          any other JSON document as a TextAsset
//   .png   Texture2D; also loadable as a Sprite of the whole picture
//   .wav   AudioClip
//   .obj   Mesh
//   .csv .txt .bytes   TextAsset
// Every .json file can also be loaded as a TextAsset of its text. Paths are case-sensitive; paths with empty,
// "." or ".." parts, or with '\', name nothing.
//
// Identity. Each file is read once: every load of the same path and type returns the same object until
// UnloadAsset(obj) or UnloadUnusedAssets() drops it from the cache; the next load reads the file again and
// makes a new object. Holders of the old object keep it (assets are shared pointers), so unloading never
// leaves anyone with a dangling asset.
//
// Errors. Load gives nullptr when nothing of the type is at the path, and also when the file is malformed,
// logging that error (Runtime::FormatError: file, position in the file, problem) through Debug. LoadOrThrow is
// the strict form for tools and the content checker.
//
// Size. A file larger than kMaxFileBytes (32 MiB) is refused with a Runtime::FormatError naming the file, its
// size and the limit, before it is read: its size is asked of the file system first (and checked again on the
// bytes read, in case the file grew meanwhile). The limit is well above what content needs (templates, data
// assets and materials are kilobytes; a generated mesh of 100,000 vertices written as OBJ text is some 15 MB;
// a three-minute stereo 16-bit WAV at 44.1 kHz, 31.8 MB, still fits), and it bounds what a damaged or hostile
// file can cost: a JSON document takes about 18 bytes of memory per byte of text at worst
// (a long array of small numbers), so a file at the limit costs some 600 MB and a second or two, where an
// unbounded one could exhaust memory before it was refused. The in-memory layer (AddFile) keeps the same limit.
//
// Thread: the main thread only.

#include "engine/assets/ContentReader.h"
#include "engine/assets/LoadKind.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    // The largest content file a load reads (see "Size" above).
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{32} * 1024U * 1024U;

    // The asset of type T at the path, or nullptr (see above).
    template <class T = Object> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path, Detail::LoadKindOf<T>(), false));
    }
    // As Load, but a malformed file throws its Runtime::FormatError, a missing one
    // Runtime::FileNotFoundError("No resource at '<path>'.") and one of another type
    // Runtime::InvalidCastError("The resource '<path>' is not a <type>.").
    template <class T = Object> static std::shared_ptr<T> LoadOrThrow(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path, Detail::LoadKindOf<T>(), true));
    }
    // Every asset of type T in the folder and the folders below it ("" for all), one per resource path, in
    // byte order of the paths. Malformed files are logged and left out.
    template <class T = Object> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> result;
        for (const std::string& path : PathsIn(folder)) {
            if (auto asset = Load<T>(path)) {
                result.push_back(std::move(asset));
            }
        }
        return result;
    }
    // Starts an asynchronous load (ResourceRequest.h). Needs a running Loop (Runtime::InvalidOperationError).
    template <class T = Object> static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return StartRequest(
            path, [](std::string_view requested) { return LoadAny(requested, Detail::LoadKindOf<T>(), false); });
    }

    // The main asset of one file, named with its extension ("Textures/Wood.png"), through the cache; for tools
    // that look at files rather than resource paths. Runtime::ArgumentError ("file") for an unknown extension,
    // Runtime::FileNotFoundError for a missing file, Runtime::FormatError for malformed content.
    static std::shared_ptr<Object> LoadFileOrThrow(std::string_view file);

    // Whether a file of a known extension (or an in-memory asset) is at the path; nothing is read.
    static bool Exists(std::string_view path);

    // Drops the asset from the cache. Game objects and components are no assets: logged as an error.
    static void UnloadAsset(const Object* asset);
    template <class T> static void UnloadAsset(const std::shared_ptr<T>& asset) { UnloadAsset(asset.get()); }
    // Drops every cached asset that nothing outside the cache holds (also those held only by other such
    // assets); returns how many were dropped.
    static int UnloadUnusedAssets();

    static std::string rootDirectory();
    // Empty restores the default. Changing the folder empties the cache.
    static void SetRootDirectory(std::string path);

    // The in-memory layer. AddFile takes a path with its extension ("Data/Levels/Level1.json"); AddAsset an
    // object served at a path (without extension) to every load whose type it is. Neither is touched by the
    // unload calls.
    static void AddFile(std::string pathWithExtension, std::string_view content);
    static void AddAsset(std::string path, std::shared_ptr<Object> asset);
    // Empties the cache, the in-memory layer and the pending requests, and restores the default folder.
    static void Reset();

    // How content files reach the assets they reference (templates, data assets, materials): through the
    // cache, with a referencing cycle reported as an error.
    static AssetReferences& AssetLoader();

    // The resource paths (without extension) of the files and in-memory assets in the folder and below it.
    static std::vector<std::string> PathsIn(std::string_view folder);

private:
    static std::shared_ptr<Object> LoadAny(std::string_view path, const Detail::LoadKind& kind, bool strict);
    using TypedLoad = std::shared_ptr<Object> (*)(std::string_view path);
    static std::shared_ptr<ResourceRequest> StartRequest(std::string_view path, TypedLoad load);
    static void CompletePendingRequests();
};

} // namespace Engine
