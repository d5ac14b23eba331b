/*
 * Closes the owned descriptor at most once and writes buffers through it until every byte is
 * accepted or an error occurs.
 */
#include "engine/files/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace Engine::Files::Detail {

void FileDescriptor::Reset(int fd) noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}

int FileDescriptor::Close() noexcept {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    // Cleared even when close fails, so the destructor cannot close a number the system may have
    // reused.
    fd_ = -1;
    return result;
}

int FileDescriptor::WriteAll(const void* data, std::size_t size) const noexcept {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace Engine::Files::Detail
