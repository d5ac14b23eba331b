#include "engine/files/AtomicFile.h"

#include "engine/files/Path.h"
#include "engine/files/detail/FileDescriptor.h"
#include "engine/files/detail/SystemError.h"

#include "runtime/Errors.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

using Files::Detail::FileDescriptor;
using Files::Detail::ThrowIoError;

namespace {

// Long file names are cut in the temporary name so that it stays within the system's name limit.
constexpr std::size_t kMaxNameInTemporary = 128;

std::atomic<unsigned long> temporarySequence{0};

std::string DirectoryOf(const std::string& path) {
    std::string directory = Path::GetDirectoryName(path);
    if (directory.empty()) {
        return path.front() == '/' ? std::string("/") : std::string(".");
    }
    return directory;
}

void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIoError("write", path, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void SyncDirectory(const std::string& directory, const std::string& path) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        ThrowIoError("sync the directory of", path, errno);
    }
    // Some file systems cannot sync a directory and say so with EINVAL; the rename itself has happened.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        ThrowIoError("sync the directory of", path, errno);
    }
}

// Renames without replacing: atomically fails with EEXIST when the target exists. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The file system does not know the flag; a hard link also refuses an existing target.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

// Removes temporary files of `fileName` left by processes that no longer run (killed during a write).
void RemoveStaleTemporaries(const std::string& directory, const std::string& fileName) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = AtomicFile::TemporaryPrefix(fileName);
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const std::string_view rest = name.substr(prefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (error != std::errc() || end == rest.data() || *end != '-' || pid <= 0 || pid == self) {
            continue;
        }
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

} // namespace

std::string AtomicFile::TemporaryPrefix(std::string_view fileName) {
    return fmt::format(".{}.tmp-", fileName.substr(0, kMaxNameInTemporary));
}

void AtomicFile::Write(const std::string& path, std::string_view contents, Existing existing) {
    Write(path, std::span(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()), existing);
}

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> contents, Existing existing) {
    const std::string fileName = Path::GetFileName(path);
    if (fileName.empty() || fileName == "." || fileName == "..") {
        throw Runtime::ArgumentError(fmt::format("'{}' does not name a file.", path), "path");
    }
    const std::string directory = DirectoryOf(path);

    struct stat target {};
    const bool targetExists = ::stat(path.c_str(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode)) {
        ThrowIoError("write", path, EISDIR);
    }
    if (targetExists && existing == Existing::Fail) {
        ThrowIoError("create", path, EEXIST);
    }

    const std::string temporary = Path::Combine(
        directory, fmt::format("{}{}-{}", TemporaryPrefix(fileName), ::getpid(), temporarySequence.fetch_add(1)));
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        ThrowIoError("write", path, errno);
    }
    try {
        if (targetExists) {
            ::fchmod(fd.Get(), target.st_mode & 07777);
        }
        WriteFully(fd.Get(), contents.data(), contents.size(), path);
        if (::fsync(fd.Get()) != 0) {
            ThrowIoError("write", path, errno);
        }
        if (fd.Close() != 0) {
            ThrowIoError("write", path, errno);
        }
        if (existing == Existing::Replace) {
            if (::rename(temporary.c_str(), path.c_str()) != 0) {
                ThrowIoError("write", path, errno);
            }
        } else if (const int error = RenameNoReplace(temporary, path); error != 0) {
            ThrowIoError("create", path, error);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(directory, path);
    RemoveStaleTemporaries(directory, fileName);
}

} // namespace Engine
