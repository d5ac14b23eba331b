#include "engine/net/detail/FileSink.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/Path.h"
#include "engine/files/detail/SystemError.h"

#include "runtime/Errors.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine::Net::Detail {

using Files::Detail::FileDescriptor;
using Files::Detail::ThrowIoError;

namespace {

std::atomic<unsigned long> sinkSequence{0};

std::string DirectoryOf(const std::string& path) {
    std::string directory = Path::GetDirectoryName(path);
    if (directory.empty()) {
        return path.front() == '/' ? std::string("/") : std::string(".");
    }
    return directory;
}

} // namespace

FileSink::FileSink(std::string path) : path_(std::move(path)) {
    const std::string fileName = Path::GetFileName(path_);
    if (fileName.empty() || fileName == "." || fileName == "..") {
        throw Runtime::ArgumentError(fmt::format("'{}' does not name a file.", path_), "path");
    }
    directory_ = DirectoryOf(path_);

    struct stat target {};
    const bool targetExists = ::stat(path_.c_str(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode)) {
        ThrowIoError("write", path_, EISDIR);
    }
    // "dl" keeps these names apart from AtomicFile's own sequence while staying "<prefix><pid>-...", the form
    // its clean-up recognises.
    temporary_ = Path::Combine(directory_, fmt::format("{}{}-dl{}", AtomicFile::TemporaryPrefix(fileName), ::getpid(),
                                                       sinkSequence.fetch_add(1)));
    fd_ = FileDescriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd_.IsOpen()) {
        ThrowIoError("write", path_, errno);
    }
    if (targetExists) {
        ::fchmod(fd_.Get(), target.st_mode & 07777);
    }
}

FileSink::~FileSink() {
    Discard();
}

void FileSink::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_.Get(), bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIoError("write", path_, errno);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void FileSink::Commit() {
    try {
        if (::fsync(fd_.Get()) != 0) {
            ThrowIoError("write", path_, errno);
        }
        if (fd_.Close() != 0) {
            ThrowIoError("write", path_, errno);
        }
        if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
            ThrowIoError("write", path_, errno);
        }
    } catch (...) {
        Discard();
        throw;
    }
    finished_ = true;
    // The rename has happened; a directory that cannot be synced only weakens durability after a power loss.
    const FileDescriptor directory(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) {
        ::fsync(directory.Get());
    }
}

void FileSink::Discard() noexcept {
    if (finished_) {
        return;
    }
    finished_ = true;
    fd_.Reset();
    ::unlink(temporary_.c_str());
}

} // namespace Engine::Net::Detail
