/*
 * Replaces or creates a file so that its name refers to the old contents or to the complete new
 * ones, not to a half-written mix. A Writer creates a temporary file beside the target, takes any
 * number of Write calls, and Commit flushes, closes and renames it into place. The Writer starts
 * Open and ends either Committed or Discarded; after that, Write and Commit throw. A failed write
 * or commit, or destruction without a commit, removes the temporary file. A successful commit also
 * clears leftovers of processes that have died.
 */
#include "engine/files/AtomicFile.h"

#include "engine/files/Path.h"
#include "engine/files/SystemError.h"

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
#include <utility>

namespace Engine {

using Files::Detail::FileDescriptor;
using Files::Detail::ThrowIoError;

namespace {

// Long file names are cut in the temporary name so that it stays within the system's name limit.
constexpr std::size_t kMaxNameInTemporary = 128;

// Keeps temporary names apart within one process, as the process id does between processes.
std::atomic<unsigned long> temporarySequence{0};

// The directory that holds `path`'s file: "." for a bare name, "/" for a file in the root.
std::string DirectoryOf(const std::string& path) {
    std::string directory = Path::GetDirectoryName(path);
    if (directory.empty()) {
        // front() needs a non-empty path. Writer rejects empty ones, SyncDirectoryOf substitutes
        // ".", and Replace gets here only after a rename that an empty path would have failed.
        return path.front() == '/' ? std::string("/") : std::string(".");
    }
    return directory;
}

// Makes a finished rename survive a power loss. A failure is not reported: the rename has happened, so the
// write has succeeded for every reader (see the header's policy).
void SyncDirectory(const std::string& directory) noexcept {
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

// Renames without replacing: atomically fails with EEXIST when the target exists. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these two values lead to the fallback; others, such as EEXIST, are the real outcome and
    // go to the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The file system does not know the flag; a hard link also refuses an existing target.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    // Both names exist for a moment between link and unlink, but the target already has its full
    // contents by then.
    return 0;
}

// Removes temporary files of `fileName` left by processes that no longer run (killed during a write).
void RemoveStaleTemporaries(const std::string& directory, const std::string& fileName) noexcept {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = AtomicFile::TemporaryPrefix(fileName);
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Something must follow the prefix: for "save.dat" a match looks like
        // ".save.dat.tmp-4321-7", where 4321 is the process id and 7 the sequence number.
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const std::string_view rest = name.substr(prefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // Reading *end is valid even when the digits run to the end of the name, because d_name is
        // null-terminated. Our own id is skipped since another Writer in this process may still be
        // using its file.
        if (error != std::errc() || end == rest.data() || *end != '-' || pid <= 0 || pid == self) {
            continue;
        }
        // Signal 0 delivers nothing and only checks that the process exists. Failure with EPERM
        // means it is alive under another user, so only ESRCH permits removal.
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

} // namespace

AtomicFile::Writer::Writer(std::string path, Existing existing) : path_(std::move(path)), existing_(existing) {
    fileName_ = Path::GetFileName(path_);
    if (fileName_.empty() || fileName_ == "." || fileName_ == "..") {
        throw Runtime::ArgumentError(fmt::format("'{}' does not name a file.", path_), "path");
    }
    directory_ = DirectoryOf(path_);

    struct stat target {};
    const bool targetExists = ::stat(path_.c_str(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode)) {
        ThrowIoError("write", path_, EISDIR);
    }
    // An early refusal before anything is written. The target can still appear later, so Commit
    // enforces the rule again with a rename that does not replace.
    if (targetExists && existing_ == Existing::Fail) {
        ThrowIoError("create", path_, EEXIST);
    }

    // The temporary file sits in the target's own directory because rename cannot cross file
    // systems.
    temporary_ = Path::Combine(
        directory_, fmt::format("{}{}-{}", TemporaryPrefix(fileName_), ::getpid(), temporarySequence.fetch_add(1)));
    // O_EXCL refuses a name already in use, so two writers cannot share a temporary file. For a
    // new target, mode 0666 is narrowed by the process umask.
    fd_ = FileDescriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd_.IsOpen()) {
        ThrowIoError("write", path_, errno);
    }
    // The rename puts a new file under the old name, so the old mode bits are copied over to keep
    // the permissions from changing.
    if (targetExists) {
        ::fchmod(fd_.Get(), target.st_mode & 07777);
    }
}

AtomicFile::Writer::~Writer() {
    // Does nothing after a commit or an earlier discard, since Discard acts only in the Open
    // state.
    Discard();
}

void AtomicFile::Writer::RequireOpen() const {
    if (state_ != State::Open) {
        throw Runtime::InvalidOperationError(fmt::format("The write of '{}' has already been {}.", path_,
                                                         state_ == State::Committed ? "committed" : "discarded"));
    }
}

void AtomicFile::Writer::Write(std::span<const std::uint8_t> bytes) {
    Write(bytes.data(), bytes.size());
}

void AtomicFile::Writer::Write(std::string_view text) {
    Write(text.data(), text.size());
}

void AtomicFile::Writer::Write(const void* data, std::size_t size) {
    RequireOpen();
    if (const int error = fd_.WriteAll(data, size); error != 0) {
        // The error was saved in a local first, so the cleanup's own system calls cannot overwrite
        // it. Later calls on this Writer then fail in RequireOpen.
        Discard();
        ThrowIoError("write", path_, error);
    }
}

void AtomicFile::Writer::Commit() {
    RequireOpen();
    try {
        // The data must reach the disk before the rename; otherwise a crash could leave the final
        // name pointing at incomplete contents.
        if (::fsync(fd_.Get()) != 0) {
            ThrowIoError("write", path_, errno);
        }
        // Some file systems report a delayed write error only on close, so this is checked while
        // the old file is still in place.
        if (fd_.Close() != 0) {
            ThrowIoError("write", path_, errno);
        }
        if (existing_ == Existing::Replace) {
            if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
                ThrowIoError("write", path_, errno);
            }
        } else if (const int error = RenameNoReplace(temporary_, path_); error != 0) {
            ThrowIoError("create", path_, error);
        }
    } catch (...) {
        // Every failure above happens before the target's name changes hands, so dropping the
        // temporary file leaves an existing target as it was.
        Discard();
        throw;
    }
    // Set as soon as the rename is done, so that the destructor does not try to unlink the
    // temporary name. The two steps after it are best effort and do not affect the result.
    state_ = State::Committed;
    SyncDirectory(directory_);
    RemoveStaleTemporaries(directory_, fileName_);
}

void AtomicFile::Writer::Discard() noexcept {
    if (state_ != State::Open) {
        return;
    }
    // Changing the state first makes a repeated call, such as the destructor's after a failed
    // Commit, return at once.
    state_ = State::Discarded;
    fd_.Reset();
    ::unlink(temporary_.c_str());
}

std::string AtomicFile::TemporaryPrefix(std::string_view fileName) {
    // Writer's constructor and the stale-file cleanup both build on this prefix, so they must keep
    // agreeing on it. A 200-byte name contributes its first 128 bytes; substr leaves shorter names
    // whole.
    return fmt::format(".{}.tmp-", fileName.substr(0, kMaxNameInTemporary));
}

void AtomicFile::Replace(const std::string& from, const std::string& path) {
    // Both paths must be on the same file system. Only the directory is synced afterwards; the
    // contents of `from` are not flushed here.
    if (::rename(from.c_str(), path.c_str()) != 0) {
        ThrowIoError("write", path, errno);
    }
    SyncDirectory(DirectoryOf(path));
}

void AtomicFile::SyncDirectoryOf(const std::string& path) noexcept {
    SyncDirectory(path.empty() ? std::string(".") : DirectoryOf(path));
}

void AtomicFile::Write(const std::string& path, std::string_view contents, Existing existing) {
    Write(path, std::span(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()), existing);
}

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> contents, Existing existing) {
    // If either call below throws, the Writer has already removed its temporary file by the time
    // the exception leaves.
    Writer writer(path, existing);
    writer.Write(contents);
    writer.Commit();
}

} // namespace Engine
