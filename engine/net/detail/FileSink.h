#pragma once
// Where a download to a file goes: the bytes stream through an AtomicFile::Writer for the target, the engine's
// one whole-file write path, so a download never exposes part of itself and follows the writer's policies (its
// temporary file next to the target, the clean-up of a killed writer's leftovers, the permission bits, a failed
// directory sync after the rename). A sink that is destroyed or discarded without a commit removes its temporary
// file and leaves the target as it was.
//
// Thread: one owner at a time (the transfer worker).

#include "engine/files/AtomicFile.h"

#include <cstddef>
#include <string>

namespace Engine::Net::Detail {

class FileSink {
public:
    // Creates the temporary file for `path`. Throws Runtime::IoError when that fails (a missing directory, a
    // directory at the target, no permission), and Runtime::ArgumentError when `path` names no file.
    explicit FileSink(std::string path);

    // Appends bytes. Throws Runtime::IoError; the sink is then discarded.
    void Write(const void* data, std::size_t size);
    // Makes the bytes written the whole content of the target. Throws Runtime::IoError; the temporary file is
    // then removed and the target unchanged.
    void Commit();
    // Drops the bytes written; the target is unchanged. Does nothing after a commit.
    void Discard() noexcept;

    const std::string& path() const noexcept { return writer_.path(); }

private:
    AtomicFile::Writer writer_;
};

} // namespace Engine::Net::Detail
