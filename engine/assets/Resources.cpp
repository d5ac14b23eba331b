/*
 * Turns resource paths into shared asset objects through one cache. A load normalises its path,
 * looks for a ready in-memory object of the wanted kind, then tries the path with each extension
 * the kind allows, reading a file on first use and answering later loads from the cache. Reading
 * can re-enter the lookup, because the content reader receives a loader that resolves references
 * through the same cache, and a stack of files being read turns cycles into errors. Asynchronous
 * requests wait in a queue until a hook on the current loop runs the same non-strict load for
 * them. All of this shares one State that has no lock.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/detail/ContentFile.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace Engine {
namespace {

// Ties a suffix, written without its dot, to the bit that LoadKind::extensions and
// Entry::extension use for it.
struct ExtensionInfo {
    std::string_view suffix;
    std::uint32_t bit;
};

// The order in which a load tries the extensions.
constexpr ExtensionInfo kExtensions[] = {
    {"json", Detail::kJson}, {"png", Detail::kPng}, {"wav", Detail::kWav},     {"obj", Detail::kObj},
    {"csv", Detail::kCsv},   {"txt", Detail::kTxt}, {"bytes", Detail::kBytes},
};

// A file read into the cache: its main asset and the other views of it made on request (a Sprite of a PNG, a
// TextAsset of a JSON document).
struct Entry {
    std::uint32_t extension = 0;
    // FindAsset dereferences this without a check, so a cached entry must hold an object here.
    std::shared_ptr<Object> main;
    // Kept so that repeated loads of the same view give the same object.
    std::vector<std::shared_ptr<Object>> views;
};

struct PendingRequest {
    std::shared_ptr<ResourceRequest> request;
    // An owned copy, because the caller's string_view may be gone when the request completes.
    std::string path;
    // Instantiated per requested type by LoadAsync, so the pointer itself carries the type to
    // load.
    std::shared_ptr<Object> (*load)(std::string_view);
    // The frame count at the start of the request, which is due once the current count is greater.
    // A value of -1 makes it due at the next completion.
    std::int32_t frame;
};

struct State {
    std::string rootOverride;
    // Storage for the computed default, so that Root can return a reference in both cases.
    std::string root;
    // Keyed by the file's resource path with its extension.
    std::map<std::string, Entry, std::less<>> cache;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> memoryFiles;
    // Keyed without an extension, unlike the cache and memoryFiles.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> memoryAssets;
    // The files being read, outermost first, to report referencing cycles.
    std::vector<std::string> reading;
    std::vector<PendingRequest> pending;
    // Alive while the completion hook is installed in the current loop (the loop owns the hook).
    std::weak_ptr<int> hookToken;
};

// Built on the first call, so its use does not depend on the order in which globals are
// initialised.
State& TheState() {
    static State state;
    return state;
}

const std::string& Root() {
    State& state = TheState();
    if (!state.rootOverride.empty()) {
        return state.rootOverride;
    }
    // Asked again on each call, so the default follows Paths::dataPath().
    state.root = Paths::dataPath() + "/Resources";
    return state.root;
}

// The path with surrounding '/' removed; "" when it has empty, "." or ".." parts or a backslash, so that no
// load leaves the resources folder.
std::string Normalize(std::string_view path) {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    // A path of slashes alone is empty by now. A NUL is refused as well, since file calls that
    // take C strings would stop at it and see a different name.
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return {};
    }
    std::size_t start = 0;
    // Walks the parts between slashes; min turns "not found" into the end of the path. With "a//b"
    // the second part starts and ends at 2, so it is empty and the whole path is refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return {};
        }
        start = end + 1;
    }
    return std::string(path);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name must come from a normalised path, since it is appended to the root as it stands. Memory
// files are asked first, in the same order as in ReadBytes.
bool FileExists(const std::string& file) {
    return TheState().memoryFiles.count(file) != 0 || File::Exists(Root() + "/" + file);
}

void RefuseOversized(const std::string& file, std::uintmax_t size) {
    // A file of exactly the limit passes. In the message, the shift by 20 bits divides by
    // 1,048,576 and gives 32.
    if (size > Resources::kMaxFileBytes) {
        throw Runtime::FormatError(file + ": the file is " + std::to_string(size) + " bytes, more than the " +
                                   std::to_string(Resources::kMaxFileBytes) + " bytes (" +
                                   std::to_string(Resources::kMaxFileBytes >> 20U) + " MiB) a content file may have");
    }
}

// The file's bytes; a file above the size limit is refused before it is read.
std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    const State& state = TheState();
    const auto memory = state.memoryFiles.find(file);
    if (memory != state.memoryFiles.end()) {
        RefuseOversized(file, memory->second.size());
        return memory->second;
    }
    const std::string path = Root() + "/" + file;
    std::error_code error;
    // The error_code overload reports failure without throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A size the file system cannot give leaves the error to the read, which reports it as usual.
    if (!error) {
        RefuseOversized(file, size);
    }
    std::vector<std::uint8_t> bytes = File::ReadAllBytes(path);
    // This is also the only check when no size could be had above.
    RefuseOversized(file, bytes.size());
    return bytes;
}

// Brings references found inside a file back into FindAsset, so they share the cache and the cycle
// check with direct loads.
class LoaderReferences final : public AssetReferences {
public:
    std::shared_ptr<Object> Find(const std::string& path, const Detail::LoadKind& kind) override;
};

LoaderReferences& Loader() {
    static LoaderReferences loader;
    return loader;
}

// Reads the file into the cache. A file that is already being read further up is a referencing cycle.
Entry& ReadIntoCache(const std::string& file, std::uint32_t extension, const std::string& path) {
    State& state = TheState();
    // If a.json refers to b.json and b.json back to a.json, the stack holds both when a.json is
    // asked for again, and the message shows "a.json -> b.json -> a.json".
    if (std::find(state.reading.begin(), state.reading.end(), file) != state.reading.end()) {
        std::string chain;
        for (const std::string& each : state.reading) {
            chain += each + " -> ";
        }
        throw Runtime::FormatError(file + ": the content refers back to itself (" + chain + file + ")");
    }
    state.reading.push_back(file);
    // Pops on exceptions too; a name left behind by a failed read would make the next load of that
    // file look like a cycle. Nested reads finish first, so the last element is this call's own.
    struct PopOnExit {
        ~PopOnExit() { TheState().reading.pop_back(); }
    } popOnExit;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadBytes(file);
    } catch (const Runtime::IoError& error) {
        // Turned into the error type used for bad content, with the resource file's name in front.
        throw Runtime::FormatError(file + ": cannot be read: " + error.what());
    }
    std::shared_ptr<Object> asset = Detail::ReadContentFile(bytes, extension, BaseName(path), file, Loader());
    // Made only after reading has succeeded, so a failed file leaves no entry and is tried again
    // by the next load. Nested reads may add entries meanwhile; std::map keeps references to its
    // elements valid through insertions.
    Entry& entry = state.cache[file];
    entry.extension = extension;
    entry.main = std::move(asset);
    entry.views.clear();
    return entry;
}

// Another view of the file when the kind asks for one: a Sprite of a picture, a TextAsset of a text file.
std::shared_ptr<Object> MakeView(Entry& entry, const std::string& file, const std::string& path,
                                 const Detail::LoadKind& kind) {
    std::shared_ptr<Object> view;
    if (entry.extension == Detail::kPng) {
        auto texture = std::dynamic_pointer_cast<Texture2D>(entry.main);
        if (texture) {
            view = Sprite::Create(
                texture, Rect(0.0F, 0.0F, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        }
    } else if (entry.extension == Detail::kJson && !std::dynamic_pointer_cast<TextAsset>(entry.main)) {
        // The cache keeps only the object made from the JSON, so its text needs a second read.
        view = std::make_shared<TextAsset>(ReadBytes(file), BaseName(path));
    }
    // A view of another kind is discarded uncached, and FindAsset goes on to the next extension.
    if (view && kind.accepts(*view)) {
        entry.views.push_back(view);
        return view;
    }
    return nullptr;
}

// The asset of the kind at the normalised path, or nullptr; malformed content throws.
std::shared_ptr<Object> FindAsset(const std::string& path, const Detail::LoadKind& kind) {
    State& state = TheState();
    const auto memory = state.memoryAssets.find(path);
    // An in-memory object of another kind does not end the search; files at the same path may
    // still match.
    if (memory != state.memoryAssets.end() && kind.accepts(*memory->second)) {
        return memory->second;
    }
    // The first match wins, but earlier candidates are still read. For a Mesh at "x" with both
    // x.json and x.obj present, x.json is read first: if it holds a material the search moves on
    // to x.obj, but if it is malformed the error ends the search.
    for (const ExtensionInfo& extension : kExtensions) {
        if ((kind.extensions & extension.bit) == 0) {
            continue;
        }
        std::string file = path + "." + std::string(extension.suffix);
        auto cached = state.cache.find(file);
        Entry* entry = nullptr;
        if (cached != state.cache.end()) {
            entry = &cached->second;
        } else if (FileExists(file)) {
            entry = &ReadIntoCache(file, extension.bit, path);
        } else {
            continue;
        }
        if (kind.accepts(*entry->main)) {
            return entry->main;
        }
        for (const auto& view : entry->views) {
            if (kind.accepts(*view)) {
                return view;
            }
        }
        if (auto view = MakeView(*entry, file, path, kind)) {
            return view;
        }
    }
    return nullptr;
}

std::shared_ptr<Object> LoaderReferences::Find(const std::string& path, const Detail::LoadKind& kind) {
    const std::string normalized = Normalize(path);
    // An unusable path gives the same result as a missing asset. Errors inside the referenced file
    // pass on to the reader of the referring one.
    return normalized.empty() ? nullptr : FindAsset(normalized, kind);
}

} // namespace

std::shared_ptr<Object> Resources::LoadAny(std::string_view path, const Detail::LoadKind& kind, bool strict) {
    const std::string normalized = Normalize(path);
    std::shared_ptr<Object> found;
    if (!normalized.empty()) {
        if (strict) {
            found = FindAsset(normalized, kind);
        } else {
            try {
                found = FindAsset(normalized, kind);
            } catch (const std::exception& error) {
                // Only the non-strict form stops errors here; the strict one lets them reach the
                // caller unchanged.
                Debug::LogException(error);
                return nullptr;
            }
        }
    }
    if (!found && strict) {
        // Exists tries every extension, not just those of the kind, which separates the two
        // errors. "Textures/Wood" asked for as an AudioClip when only Wood.png is there exists, so
        // it ends in InvalidCastError.
        if (normalized.empty() || !Exists(normalized)) {
            throw Runtime::FileNotFoundError("No resource at '" + std::string(path) + "'.");
        }
        throw Runtime::InvalidCastError("The resource '" + std::string(path) + "' is not a " + kind.type->FullName() +
                                        ".");
    }
    return found;
}

std::shared_ptr<Object> Resources::LoadFileOrThrow(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    const std::string_view suffix = dot == std::string_view::npos ? std::string_view() : file.substr(dot + 1);
    const auto* extension = std::find_if(std::begin(kExtensions), std::end(kExtensions),
                                         [suffix](const ExtensionInfo& each) { return each.suffix == suffix; });
    // The name may hold no dot but the one before the suffix: "Textures/Wood.v2.png" leaves
    // "Textures/Wood.v2" and is refused, as is a dot in a folder name.
    if (extension == std::end(kExtensions) || file.substr(0, dot).find('.') != std::string_view::npos) {
        throw Runtime::ArgumentError("'" + std::string(file) + "' is not a content file (unknown extension).", "file");
    }
    const std::string path = Normalize(file.substr(0, dot));
    // Rebuilt from the normalised path, so "/Textures/Wood.png" shares its cache entry with a load
    // of "Textures/Wood".
    const std::string key = path + "." + std::string(suffix);
    if (path.empty() || !FileExists(key)) {
        throw Runtime::FileNotFoundError("No resource file '" + std::string(file) + "'.");
    }
    auto& cache = TheState().cache;
    const auto cached = cache.find(key);
    return cached != cache.end() ? cached->second.main : ReadIntoCache(key, extension->bit, path).main;
}

bool Resources::Exists(std::string_view path) {
    const std::string normalized = Normalize(path);
    if (normalized.empty()) {
        return false;
    }
    if (TheState().memoryAssets.count(normalized) != 0) {
        return true;
    }
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const ExtensionInfo& extension) {
        return FileExists(normalized + "." + std::string(extension.suffix));
    });
}

void Resources::UnloadAsset(const Object* asset) {
    if (asset == nullptr) {
        return;
    }
    if (dynamic_cast<const GameObject*>(asset) != nullptr || dynamic_cast<const Component*>(asset) != nullptr) {
        Debug::LogError("UnloadAsset unloads assets, not game objects or components.", asset);
        return;
    }
    auto& cache = TheState().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        Entry& entry = it->second;
        if (entry.main.get() == asset) {
            // Erasing the entry drops its views with the main asset. The object may be destroyed
            // here, so the pointer is only compared afterwards.
            it = cache.erase(it);
            continue;
        }
        // Dropping a view leaves the main asset cached.
        entry.views.erase(std::remove_if(entry.views.begin(), entry.views.end(),
                                         [asset](const auto& view) { return view.get() == asset; }),
                          entry.views.end());
        ++it;
    }
}

int Resources::UnloadUnusedAssets() {
    auto& cache = TheState().cache;
    int dropped = 0;
    // Dropping an asset can release the last holder of another (a template's references, a sprite's texture),
    // so this repeats until nothing changes.
    bool changed = true;
    // If A.png is held only by B.json, the first pass meets A.png while it is still in use and
    // then drops B.json; the second drops A.png, and the third finds nothing to do.
    while (changed) {
        changed = false;
        for (auto it = cache.begin(); it != cache.end();) {
            Entry& entry = it->second;
            const auto before = entry.views.size();
            // A count of 1 means the cache is the only holder. Views go before the main asset is
            // tested, so an unused Sprite no longer keeps its texture, and both can be dropped in
            // one pass.
            entry.views.erase(std::remove_if(entry.views.begin(), entry.views.end(),
                                             [](const auto& view) { return view.use_count() == 1; }),
                              entry.views.end());
            dropped += static_cast<int>(before - entry.views.size());
            changed = changed || before != entry.views.size();
            if (entry.views.empty() && entry.main.use_count() == 1) {
                it = cache.erase(it);
                ++dropped;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

std::string Resources::rootDirectory() {
    return Root();
}

void Resources::SetRootDirectory(std::string path) {
    State& state = TheState();
    state.rootOverride = std::move(path);
    // Root is joined to names with one "/", and PathsIn cuts off root.size() + 1 characters, so a
    // closing slash would shift the result. A lone "/" is kept.
    while (state.rootOverride.size() > 1 && state.rootOverride.back() == '/') {
        state.rootOverride.pop_back();
    }
    // Keys are relative to the root, so old entries would otherwise answer for files of the new
    // folder.
    state.cache.clear();
}

void Resources::AddFile(std::string pathWithExtension, std::string_view content) {
    State& state = TheState();
    // Lets the next load see the new content. It has to come before the name is moved from. The
    // name is used as given, so it must already have the normalised form that loads look up.
    state.cache.erase(pathWithExtension);
    state.memoryFiles[std::move(pathWithExtension)] = std::vector<std::uint8_t>(content.begin(), content.end());
}

void Resources::AddAsset(std::string path, std::shared_ptr<Object> asset) {
    if (!asset) {
        // FindAsset dereferences stored objects without a check, so null is refused here.
        throw Runtime::ArgumentNullError("asset");
    }
    TheState().memoryAssets[std::move(path)] = std::move(asset);
}

void Resources::Reset() {
    State& state = TheState();
    state.cache.clear();
    state.memoryFiles.clear();
    state.memoryAssets.clear();
    // Requests dropped here never become done for those who hold them. The hook token is left
    // alone, because an installed hook stays with its loop and must not be added twice.
    state.pending.clear();
    state.rootOverride.clear();
}

AssetReferences& Resources::AssetLoader() {
    return Loader();
}

std::vector<std::string> Resources::PathsIn(std::string_view folder) {
    const State& state = TheState();
    std::string prefix = Normalize(folder);
    if (!prefix.empty()) {
        // The closing slash keeps "Data" from matching "Database/Level1".
        prefix += "/";
    } else if (!folder.empty() && folder.find_first_not_of('/') != std::string_view::npos) {
        // A folder name that cannot be used gives nothing, while "" and "/" mean the whole tree.
        return {};
    }
    // Sorts the paths and merges files that differ only by extension: Wood.png and Wood.json give
    // one "Wood".
    std::set<std::string> paths;
    const auto addFile = [&](const std::string& file) {
        const std::size_t dot = file.rfind('.');
        if (dot == std::string::npos || file.compare(0, prefix.size(), prefix) != 0) {
            return;
        }
        const std::string_view suffix = std::string_view(file).substr(dot + 1);
        const bool known = std::any_of(std::begin(kExtensions), std::end(kExtensions),
                                       [suffix](const ExtensionInfo& extension) { return extension.suffix == suffix; });
        if (known) {
            paths.insert(file.substr(0, dot));
        }
    };
    for (const auto& [file, bytes] : state.memoryFiles) {
        addFile(file);
    }
    for (const auto& [path, asset] : state.memoryAssets) {
        if (path.compare(0, prefix.size(), prefix) == 0) {
            paths.insert(path);
        }
    }
    const std::string& root = Root();
    const std::string directory = prefix.empty() ? root : root + "/" + prefix.substr(0, prefix.size() - 1);
    if (Directory::Exists(directory)) {
        for (const std::string& full : Directory::GetFiles(directory, "*", SearchOption::AllDirectories)) {
            // Needs full names that begin with the root as written: with root "/game/Resources",
            // "/game/Resources/Gui/Menu.json" becomes "Gui/Menu.json".
            addFile(full.substr(root.size() + 1));
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<ResourceRequest> Resources::StartRequest(std::string_view path, TypedLoad load) {
    Loop* loop = Loop::Current();
    if (loop == nullptr) {
        throw Runtime::InvalidOperationError("LoadAsync needs a running Loop.");
    }
    State& state = TheState();
    if (state.hookToken.expired()) {
        // Requests left from a loop that has ended complete in this loop's next frame.
        for (PendingRequest& pending : state.pending) {
            pending.frame = -1;
        }
        // After this block only the hook's closure owns the token. When the loop destroys the
        // hook, the weak pointer expires and the next request installs a new one.
        auto token = std::make_shared<int>(0);
        state.hookToken = token;
        // After the dispatcher's own work in that phase, so that work handed over from other threads runs first.
        loop->AddHook(
            FramePhase::MainThreadDispatch, "Resources.LoadAsync",
            [token] {
                (void)token;
                CompletePendingRequests();
            },
            1000);
    }
    auto request = std::make_shared<ResourceRequest>();
    state.pending.push_back(PendingRequest{request, std::string(path), load, Time::frameCount()});
    return request;
}

void Resources::CompletePendingRequests() {
    State& state = TheState();
    const std::int32_t frame = Time::frameCount();
    std::vector<PendingRequest> due;
    std::vector<PendingRequest> later;
    // A request started in frame 7 stays queued in frame 7, even if the hook has yet to run, and
    // is due from frame 8.
    for (auto& pending : state.pending) {
        (pending.frame < frame ? due : later).push_back(std::move(pending));
    }
    // The queue is put back before any load runs, so a request started during a load joins it
    // without disturbing the loop over the due ones.
    state.pending = std::move(later);
    for (PendingRequest& pending : due) {
        // The load is non-strict, so a malformed file is logged and the request still becomes
        // done, with a null asset.
        pending.request->Complete(pending.load(pending.path));
    }
}

} // namespace Engine
