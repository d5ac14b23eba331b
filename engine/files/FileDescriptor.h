#pragma once
// An owned POSIX file descriptor, closed when the owner goes away, and the one loop that writes a buffer whole
// to a descriptor.

#include <cstddef>

namespace Engine::Files::Detail {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }

    int Get() const noexcept { return fd_; }
    bool IsOpen() const noexcept { return fd_ >= 0; }
    int Release() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1) noexcept;
    // Closes now and reports close's own result (a delayed write error shows up here); 0 on success.
    int Close() noexcept;

    // Writes all `size` bytes, going on after short writes and interruptions by signals. Gives 0, or the errno
    // value of the write that failed (some of the bytes may have been written then).
    [[nodiscard]] int WriteAll(const void* data, std::size_t size) const noexcept;

private:
    int fd_ = -1;
};

} // namespace Engine::Files::Detail
