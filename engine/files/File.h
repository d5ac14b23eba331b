#pragma once
// The engine's file system: device paths (Paths), whole-file operations (File), directories (Directory), path
// text (Path), file-name patterns (Wildcard) and the atomic replacement every whole-file writer goes through
// (AtomicFile, with AtomicFile::Writer for content that arrives in pieces).
//
// File operations on paths given as UTF-8 text. Text is read and written as UTF-8 bytes without conversion;
// ReadAllText drops a leading UTF-8 byte-order mark and the writers never write one. Whole-file writers
// (WriteAllText, WriteAllBytes, Copy) go through AtomicFile, so a crash leaves the old or the new file, never
// part of one; AppendAllText adds to the end in place, whole or not at all.
//
// Errors: Runtime::FileNotFoundError when a file to read, copy or move is missing; Runtime::IoError for every
// other failure, with the path and the system's reason in the text.
//
// Thread: any thread (the calls share no state).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class File {
public:
    // True when `path` names an existing regular file (following symbolic links); false for directories.
    static bool Exists(const std::string& path);

    // Reads the whole file. A file of more than `maxBytes` is a Runtime::IoError, refused before it is read
    // (and, should it grow while it is read, as soon as it passes the limit), so outside files cost bounded
    // memory.
    static std::string ReadAllText(const std::string& path,
                                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path,
                                                  std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // Creates or replaces the file with exactly this content. The directory must exist.
    static void WriteAllText(const std::string& path, std::string_view text);
    static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    // Adds the text to the end of the file, creating it when missing. A write that fails part-way is taken back
    // (the file is cut to its former length), so the text is added whole or not at all.
    static void AppendAllText(const std::string& path, std::string_view text);

    // Deletes the file; a missing file is no error. A directory at the path is an IoError.
    static void Delete(const std::string& path);

    // Copies the file. Without `overwrite` an existing destination is an IoError and is left alone.
    static void Copy(const std::string& source, const std::string& destination, bool overwrite = false);
    // Moves (renames) the file; an existing destination is an IoError and both files are left alone.
    static void Move(const std::string& source, const std::string& destination);
};

} // namespace Engine
