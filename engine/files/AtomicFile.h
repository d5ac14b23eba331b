#pragma once
// The one way this engine writes a whole file: the new content goes to a temporary file in the same directory,
// which is flushed and synced and then renamed over the target, and the directory is synced after it. Readers
// (and the next start after a crash or power loss) therefore see either the complete old file or the complete
// new one, never a mix.
//
// Two forms of the same protocol: AtomicFile::Writer streams content that arrives in pieces (a download) and
// is made the file's content by Commit; AtomicFile::Write is its short form for a buffer already in memory.
// AtomicFile::Replace ends the protocol for a whole file that was written beside the target and kept until it
// was known to be wanted (a download held aside until its answer's status is known): the rename and the
// directory sync. SyncDirectoryOf is that directory sync alone, for code that renames or removes files by other
// means (a storage layer's own moves and deletes).
//
// Temporary files are named ".<file name>.tmp-<process id>-<sequence>", next to the target, and are created
// exclusively, so two writers never share one. A writer killed half-way leaves its temporary file behind; the
// next successful write of the same target removes those of processes that no longer run. A file that replaces
// an existing one keeps its permission bits; a new file gets 0666 less the umask.
//
// A failed write throws Runtime::IoError (with the path and the system's reason), and then the target is as
// it was and the temporary file is gone. The rename is the point of no return: once it has happened the write
// has succeeded and nothing is thrown. The directory sync after it only makes the rename itself survive a
// power loss; when it fails (a file system that cannot sync directories, a directory that cannot be opened)
// the new content is in place and whole for every reader, and a power loss before the system writes the
// directory out can at worst bring back the complete old file. So callers can rely on: a throw means the
// target is unchanged, a return means the target holds the new content.
//
// Thread: any thread. Concurrent writes of the same target are safe in that each one is whole; the last rename
// wins. One Writer is used by one thread at a time.

#include "engine/files/FileDescriptor.h"

#include <cstddef>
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

    // A whole-file write in progress: bytes written go to the temporary file, Commit makes them the target's
    // whole content, Discard (or destroying the writer without a commit) drops them and removes the temporary
    // file, leaving the target as it was.
    class Writer {
    public:
        // Creates the temporary file for `path`. Throws Runtime::ArgumentError when `path` names no file, and
        // Runtime::IoError when the directory is missing, the path names a directory, the target exists under
        // Existing::Fail, or the temporary file cannot be created.
        explicit Writer(std::string path, Existing existing = Existing::Replace);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        // Appends bytes. Throws Runtime::IoError when the system refuses them; the writer is then discarded,
        // so a cut-off content can never be committed. Throws Runtime::InvalidOperationError after a commit
        // or discard.
        void Write(std::span<const std::uint8_t> bytes);
        void Write(std::string_view text);
        void Write(const void* data, std::size_t size);
        // Makes the bytes written the whole content of the target (see the policy above). Throws
        // Runtime::IoError when that fails before the rename: the writer is then discarded and the target
        // unchanged. Throws Runtime::InvalidOperationError after a commit or discard.
        void Commit();
        // Drops the bytes written and removes the temporary file; the target is unchanged. Does nothing after
        // a commit or discard.
        void Discard() noexcept;

        // The target.
        const std::string& path() const noexcept { return path_; }

    private:
        enum class State { Open, Committed, Discarded };
        void RequireOpen() const;

        std::string path_;
        std::string directory_;
        std::string fileName_;
        std::string temporary_;
        Existing existing_;
        Files::Detail::FileDescriptor fd_;
        State state_ = State::Open;
    };

    // Writes `contents` as the whole of the file at `path`: a Writer that writes everything and commits.
    static void Write(const std::string& path, std::span<const std::uint8_t> contents,
                      Existing existing = Existing::Replace);
    static void Write(const std::string& path, std::string_view contents, Existing existing = Existing::Replace);

    // Renames the whole file at `from` over `path` (which must be in the same file system; the same directory
    // keeps it on one) and syncs the directory. Throws Runtime::IoError when the rename fails: then both files
    // are as they were. Once the rename has happened nothing is thrown, as for Commit.
    static void Replace(const std::string& from, const std::string& path);
    // Makes the renames and removals already done in the directory that holds `path` survive a power loss. A
    // failure is not reported: those changes are in place for every reader.
    static void SyncDirectoryOf(const std::string& path) noexcept;

    // The prefix of the temporary files written for `path`'s file name (tests look for leftovers with it).
    static std::string TemporaryPrefix(std::string_view fileName);
};

} // namespace Engine
