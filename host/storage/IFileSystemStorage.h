#pragma once
// IFileSystemStorage: the file operations a file data source works through.
//
// CreateFile gives a writable stream whose content becomes the file's whole content when the stream is disposed
// (closed): until then the file is as it was, and a stream dropped without Dispose, or one whose write failed,
// leaves it unchanged. MoveFile and CopyFile fail when the destination exists.

#include "host/io/Stream.h"
#include "host/storage/StorageScope.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class IFileSystemStorage : public virtual Runtime::Object {
public:
    virtual std::string GetRootPath(StorageScope scope) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual std::unique_ptr<Io::Stream> CreateFile(const std::string& path) = 0;
    virtual std::unique_ptr<Io::Stream> OpenFile(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    virtual void CopyFile(const std::string& source, const std::string& destination) = 0;
    virtual void MoveFile(const std::string& source, const std::string& destination) = 0;
};
BRINDLE_TYPE(IFileSystemStorage, "Modules.Zellum.Storage", "IFileSystemStorage", Interface);

} // namespace Modules::Zellum::Storage
