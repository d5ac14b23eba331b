#include "engine/files/File.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/FileDescriptor.h"
#include "engine/files/SystemError.h"
#include "runtime/Errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

using Files::Detail::FileDescriptor;
using Files::Detail::ThrowFileError;
using Files::Detail::ThrowIoError;

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Opens an existing regular file for reading.
FileDescriptor OpenForReading(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        ThrowFileError("open", path, errno);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowIoError("read", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        ThrowIoError("read", path, EISDIR);
    }
    return fd;
}

// A file above the limit of a read: its size when known before the read, none when it grew past the limit.
[[noreturn]] void ThrowTooLarge(const std::string& path, std::optional<std::uint64_t> size, std::size_t maxBytes) {
    throw Runtime::IoError("Could not read '" + path + "': it has " +
                           (size ? std::to_string(*size) + " bytes, more" : std::string("grown to more")) +
                           " than the " + std::to_string(maxBytes) + " bytes that are read.");
}

template <typename Buffer> Buffer ReadWhole(const std::string& path, std::size_t maxBytes) {
    FileDescriptor fd = OpenForReading(path);
    // A file larger than the limit is refused before anything is read, so its size costs no memory.
    struct stat info {};
    if (::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ThrowTooLarge(path, static_cast<std::uint64_t>(info.st_size), maxBytes);
    }
    Buffer buffer;
    // Read until the end rather than trusting the size, which may change while we read; a file that grows past
    // the limit meanwhile is refused as soon as it does.
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    std::size_t used = 0;
    for (;;) {
        if (used > maxBytes) {
            ThrowTooLarge(path, std::nullopt, maxBytes);
        }
        buffer.resize(used + kChunk);
        const ssize_t got = ::read(fd.Get(), buffer.data() + used, kChunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIoError("read", path, errno);
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    buffer.resize(used);
    return buffer;
}

void RequireSourceFile(const std::string& source) {
    struct stat info {};
    if (::stat(source.c_str(), &info) != 0) {
        ThrowFileError("open", source, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        ThrowIoError("open", source, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
}

} // namespace

bool File::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string File::ReadAllText(const std::string& path, std::size_t maxBytes) {
    auto text = ReadWhole<std::string>(path, maxBytes);
    if (std::string_view(text).substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        text.erase(0, kUtf8ByteOrderMark.size());
    }
    return text;
}

std::vector<std::uint8_t> File::ReadAllBytes(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    AtomicFile::Write(path, text);
}

void File::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    AtomicFile::Write(path, bytes);
}

void File::AppendAllText(const std::string& path, std::string_view text) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        ThrowIoError("append to", path, errno);
    }
    struct stat info {};
    const bool sized = ::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode);
    if (const int error = fd.WriteAll(text.data(), text.size()); error != 0) {
        // A write cut short (a full disk, a size limit) is taken back, so the text is added whole or not at all.
        if (sized) {
            (void)::ftruncate(fd.Get(), info.st_size);
        }
        ThrowIoError("append to", path, error);
    }
    if (fd.Close() != 0) {
        ThrowIoError("append to", path, errno);
    }
}

void File::Delete(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return;
        }
        ThrowIoError("delete", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        ThrowIoError("delete", path, EISDIR);
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        ThrowIoError("delete", path, errno);
    }
}

void File::Copy(const std::string& source, const std::string& destination, bool overwrite) {
    RequireSourceFile(source);
    const std::vector<std::uint8_t> bytes = ReadAllBytes(source);
    AtomicFile::Write(destination, bytes, overwrite ? AtomicFile::Existing::Replace : AtomicFile::Existing::Fail);
}

void File::Move(const std::string& source, const std::string& destination) {
    RequireSourceFile(source);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    const int error = errno;
    const std::string action = "move '" + source + "' to";
    if (error == EEXIST) {
        ThrowIoError(action, destination, EEXIST);
    }
    if (error == EXDEV || error == EINVAL || error == ENOSYS) {
        // Another file system, or one without the no-replace flag: copy whole, then remove the source.
        Copy(source, destination, false);
        Delete(source);
        return;
    }
    ThrowIoError(action, destination, error);
}

} // namespace Engine
