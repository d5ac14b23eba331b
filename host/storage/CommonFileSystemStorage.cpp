/*
 * Passes file and directory operations on to the engine and adds two things of its own. Deleting
 * or moving a file is followed by a sync of the directories it touched, and deleting a directory
 * is preceded by a check against the storage roots. The roots come from the active host, looked up
 * anew on each call that needs them, so nothing here goes stale when the host changes.
 */
#include "host/storage/CommonFileSystemStorage.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "host/apphost/AppHost.h"
#include "host/apphost/IAppHost.h"
#include "host/io/AtomicFileStream.h"
#include "host/io/MemoryStream.h"
#include "host/storage/IStorageService.h"
#include "runtime/Errors.h"

#include <filesystem>

namespace Modules::Zellum::Storage {
namespace {

std::shared_ptr<IStorageService> ActiveStorage(const char* purpose) {
    const auto host = AppHost::Instance();
    if (host == nullptr) {
        throw Runtime::InvalidOperationError(std::string("No application host is active: ") + purpose);
    }
    return host->StorageService();
}

std::filesystem::path Normalized(const std::string& path) {
    // Works on the text of the path, which need not exist: /data/a/../b becomes /data/b. A
    // relative path is taken from the current directory.
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal();
}

// Whether `inner` lies strictly below `outer` (both normalized, without a trailing separator mattering).
bool IsStrictlyInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // The comparison goes by whole path components. Against /data/a, the path /data/a/b gives "b"
    // and is inside, /data/ab gives "../ab" and is not, and /data/a itself gives ".". An empty
    // result means that no relative path exists, as between two Windows drives.
    const std::filesystem::path relative = inner.lexically_relative(outer);
    if (relative.empty() || relative == ".") {
        return false;
    }
    return *relative.begin() != "..";
}

} // namespace

std::string CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    return ActiveStorage("the storage roots are unknown.")->GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const std::string& path) {
    return Engine::File::Exists(path);
}

std::unique_ptr<Io::Stream> CommonFileSystemStorage::CreateFile(const std::string& path) {
    return std::make_unique<Io::AtomicFileStream>(path);
}

std::unique_ptr<Io::Stream> CommonFileSystemStorage::OpenFile(const std::string& path) {
    return std::make_unique<Io::MemoryStream>(Engine::File::ReadAllBytes(path));
}

void CommonFileSystemStorage::DeleteFile(const std::string& path) {
    Engine::File::Delete(path);
    Engine::AtomicFile::SyncDirectoryOf(path);
}

void CommonFileSystemStorage::CopyFile(const std::string& source, const std::string& destination) {
    Engine::File::Copy(source, destination, false);
}

void CommonFileSystemStorage::MoveFile(const std::string& source, const std::string& destination) {
    Engine::File::Move(source, destination);
    // Both directories changed; the file must not come back in both, nor in neither, after a power loss.
    Engine::AtomicFile::SyncDirectoryOf(destination);
    // Comes second, so that the new entry is synced before the removal of the old one.
    Engine::AtomicFile::SyncDirectoryOf(source);
}

bool CommonFileSystemStorage::DirectoryExists(const std::string& path) {
    return Engine::Directory::Exists(path);
}

void CommonFileSystemStorage::CreateDirectory(const std::string& path) {
    Engine::Directory::CreateDirectory(path);
}

void CommonFileSystemStorage::DeleteDirectory(const std::string& path) {
    const std::string refusal = "Refusing to delete the directory '" + path + "': ";
    const auto host = AppHost::Instance();
    if (host == nullptr) {
        throw Runtime::InvalidOperationError(refusal + "no application host is active, so the storage roots are "
                                                       "unknown.");
    }
    const std::filesystem::path target = Normalized(path);
    bool inside = false;
    // One matching root is enough. With the root /save, the path /save/x/../.. has become / by
    // now, which lies above the root and is refused.
    for (const StorageScope scope : {StorageScope::Roaming, StorageScope::Local, StorageScope::Cache}) {
        inside = inside || IsStrictlyInside(target, Normalized(host->StorageService()->GetScopeLocation(scope)));
    }
    if (!inside) {
        throw Runtime::InvalidOperationError(refusal + "it is not inside a storage root.");
    }
    Engine::Directory::Delete(path, true);
}

} // namespace Modules::Zellum::Storage
