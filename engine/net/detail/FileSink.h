#pragma once
// Writes a download straight to disk without ever exposing part of it: the bytes go to a temporary file next
// to the target (named like AtomicFile's, so its clean-up of a killed writer's leftovers covers these too),
// and Commit flushes, syncs and renames it over the target. A sink that is destroyed or discarded without a
// commit removes its temporary file and leaves the target as it was.
//
// AtomicFile writes a whole buffer at once; a download arrives in pieces and must not be held in memory,
// hence this streaming form of the same protocol.
//
// Thread: one owner at a time (the transfer worker).

#include "engine/files/detail/FileDescriptor.h"

#include <cstddef>
#include <string>

namespace Engine::Net::Detail {

class FileSink {
public:
    // Creates the temporary file for `path`. Throws Runtime::IoError when that fails (a missing directory, a
    // directory at the target, no permission), and Runtime::ArgumentError when `path` names no file.
    explicit FileSink(std::string path);
    ~FileSink();
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    // Appends bytes. Throws Runtime::IoError.
    void Write(const void* data, std::size_t size);
    // Makes the bytes written the whole content of the target. Throws Runtime::IoError; the temporary file is
    // then removed and the target unchanged.
    void Commit();
    // Drops the bytes written; the target is unchanged. Does nothing after a commit.
    void Discard() noexcept;

    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
    std::string directory_;
    std::string temporary_;
    Files::Detail::FileDescriptor fd_;
    bool finished_ = false;
};

} // namespace Engine::Net::Detail
