#pragma once
// The one way this engine writes a whole file: the new content goes to a temporary file in the same directory,
// which is flushed and synced and then renamed over the target, and the directory is synced after it. Readers
// (and the next start after a crash or power loss) therefore see either the complete old file or the complete
// new one, never a mix.
//
// Temporary files are named ".<file name>.tmp-<process id>-<sequence>", next to the target, and are created
// exclusively, so two writers never share one. A writer killed half-way leaves its temporary file behind; the
// next successful write of the same target removes those of processes that no longer run. A file that replaces
// an existing one keeps its permission bits; a new file gets 0666 less the umask.
//
// Thread: any thread. Concurrent writes of the same target are safe in that each one is whole; the last rename
// wins.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // What happens when the target already exists.
    enum class Existing {
        Replace, // the new content replaces it
        Fail,    // nothing is written and Runtime::IoError is thrown (decided atomically at the rename)
    };

    // Writes `contents` as the whole of the file at `path`. Throws Runtime::IoError (with the path and the
    // system's reason) when the directory is missing, the path names a directory, or any step fails; the target
    // is then unchanged and the temporary file is removed.
    static void Write(const std::string& path, std::span<const std::uint8_t> contents,
                      Existing existing = Existing::Replace);
    static void Write(const std::string& path, std::string_view contents, Existing existing = Existing::Replace);

    // The prefix of the temporary files written for `path`'s file name (tests look for leftovers with it).
    static std::string TemporaryPrefix(std::string_view fileName);
};

} // namespace Engine
