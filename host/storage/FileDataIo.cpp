/*
 * Turns a data file into a model object and a model into file bytes, logging failures and reducing
 * them to a status, an empty optional or false. Read does a whole load in one call; saving takes
 * two, the caller passing the bytes from Serialize to Write, which can aim them at the actual or
 * the temporary file. No state is kept between calls.
 */
#include "host/storage/FileDataIo.h"

#include "engine/core/Debug.h"
#include "engine/files/Path.h"
#include "host/io/MemoryStream.h"
#include "host/serialization/DataSourceSerialization.h"
#include "host/storage/IHierarchicalFileSystemStorage.h"
#include "runtime/Errors.h"

#include <exception>

namespace Modules::Zellum::Storage {
namespace {

// Must run inside a catch block: std::current_exception gives a null pointer when no exception is
// being handled.
void LogWithError(const std::string& text) {
    Engine::Debug::LogError(text);
    Engine::Debug::LogException(std::current_exception());
}

void LogUnsupported(const ISerializer& serializer) {
    Engine::Debug::LogError("Unsupported serializer type: " + DataSourceSerialization::SerializerTypeName(serializer));
}

} // namespace

FileDataIo::ReadOutcome FileDataIo::Read(IFileSystemStorage& storage, ISerializer& serializer, const std::string& path,
                                         const Runtime::TypeInfo& type) {
    if (!storage.FileExists(path)) {
        // A directory where the data file should be is no missing file: reported now, at load, rather than only
        // when the next save fails to move its file into place.
        auto* hierarchical = dynamic_cast<IHierarchicalFileSystemStorage*>(&storage);
        if (hierarchical == nullptr || !hierarchical->DirectoryExists(path)) {
            return {};
        }
        // The error is thrown and caught on the spot so that LogWithError finds a current
        // exception to log.
        try {
            throw Runtime::IoError("'" + path + "' is a directory, not a data file.");
        } catch (const Runtime::IoError&) {
            LogWithError("Failed to load file '" + path + "'. See below for details.");
        }
        return {ReadStatus::Failed, nullptr};
    }
    try {
        if (!DataSourceSerialization::HasAnyForm(serializer)) {
            LogUnsupported(serializer);
            return {ReadStatus::Failed, nullptr};
        }
        const std::unique_ptr<Io::Stream> stream = storage.OpenFile(path);
        std::shared_ptr<Runtime::Object> data;
        // The string form is tried only when the stream form gives false; the check above has
        // already turned away a serializer with neither.
        if (!DataSourceSerialization::TryDeserializeAsStream(serializer, *stream, data, type)) {
            DataSourceSerialization::TryDeserializeAsString(serializer, *stream, data, type);
        }
        // The data can be null even with status Read, so a caller has to test both, as
        // FileSystemDataSource<T>::LoadDataModel does.
        return {ReadStatus::Read, std::move(data)};
    } catch (const Runtime::IoError&) {
        LogWithError("Failed to load file '" + path + "'. See below for details.");
    } catch (const std::exception&) {
        LogWithError("Failed to deserialize object from file '" + path + "'. See below for details.");
    }
    return {ReadStatus::Failed, nullptr};
}

std::optional<std::vector<std::uint8_t>> FileDataIo::Serialize(ISerializer& serializer, const Runtime::Object& value,
                                                               const std::string& path) {
    if (!DataSourceSerialization::HasAnyForm(serializer)) {
        LogUnsupported(serializer);
        return std::nullopt;
    }
    try {
        Io::MemoryStream memory;
        if (!DataSourceSerialization::TrySerializeAsStream(serializer, memory, value)) {
            DataSourceSerialization::TrySerializeAsString(serializer, memory, value);
        }
        return memory.ToArray();
    } catch (const Runtime::IoError&) {
        LogWithError("Failed to save file '" + path + "'. See below for details.");
    } catch (const std::exception&) {
        LogWithError("Failed to serialize object to file '" + path + "'. See below for details.");
    }
    return std::nullopt;
}

bool FileDataIo::Write(IFileSystemStorage& storage, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto* hierarchical = dynamic_cast<IHierarchicalFileSystemStorage*>(&storage)) {
        const std::string directory = Engine::Path::GetDirectoryName(path);
        // An empty directory part leaves nothing to create. This runs outside the try block, so
        // its errors reach the caller instead of becoming false.
        if (!directory.empty() && !hierarchical->DirectoryExists(directory)) {
            hierarchical->CreateDirectory(directory);
        }
    }
    try {
        const std::unique_ptr<Io::Stream> stream = storage.CreateFile(path);
        DataSourceSerialization::WriteAll(*stream, bytes);
        // Closed explicitly inside the try block, because closing is what gives the file its
        // content: an error there must end in false, not in a reported success.
        stream->Dispose();
        return true;
    } catch (const std::exception&) {
        LogWithError("Failed to save file '" + path + "'. See below for details.");
    }
    return false;
}

} // namespace Modules::Zellum::Storage
