#pragma once
// FileDataIo: the reading and writing of one data file through a storage and a serializer, shared by every
// FileSystemDataSource<T>. Problems are logged with the data sources' fixed texts and reported by the result;
// nothing is raised but the errors of the existence check and of directory creation. A directory standing where
// the file should be (on a hierarchical storage) is a failed read, logged like an input/output error, never a
// missing file.
//
// Writing serializes into memory first and only then creates the file, so a serializer that lacks both forms or
// fails leaves the file as it was (never emptied); the bytes become the file's whole content when its stream is
// closed (IFileSystemStorage::CreateFile).
//
// Thread safety: stateless.

#include "host/serialization/ISerializer.h"
#include "host/storage/IFileSystemStorage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Zellum::Storage {

class FileDataIo {
public:
    FileDataIo() = delete;

    enum class ReadStatus {
        Missing, // no file: nothing logged
        Read,    // the object was read
        Failed,  // the file is there but could not be read (logged)
    };
    struct ReadOutcome {
        ReadStatus status = ReadStatus::Missing;
        std::shared_ptr<Runtime::Object> data;
    };

    static ReadOutcome Read(IFileSystemStorage& storage, ISerializer& serializer, const std::string& path,
                            const Runtime::TypeInfo& type);
    // The serialized bytes of `value`, or none after the log lines of the failure (`path` names the file meant).
    static std::optional<std::vector<std::uint8_t>> Serialize(ISerializer& serializer, const Runtime::Object& value,
                                                              const std::string& path);
    // Makes `bytes` the whole content of the file (creating its directory first on a hierarchical storage);
    // false after the log lines of an input/output failure.
    static bool Write(IFileSystemStorage& storage, const std::string& path, const std::vector<std::uint8_t>& bytes);
};

} // namespace Modules::Zellum::Storage
