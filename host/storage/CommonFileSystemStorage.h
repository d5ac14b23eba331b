#pragma once
// CommonFileSystemStorage: the device's file system for the file data sources.
//
// GetRootPath asks the active host's storage service for the scope's directory (InvalidOperationError when no host
// is active). CreateFile gives a stream whose content replaces the file whole when it is closed (AtomicFileStream);
// OpenFile reads an existing file (FileNotFoundError when it is missing); DeleteFile does not mind a missing file;
// CopyFile and MoveFile fail when the destination exists (IoError), and a move syncs the directory so that it
// survives a power loss; CreateDirectory creates every missing parent.
//
// DeleteDirectory deletes a directory with its content only when it lies strictly inside one of the active
// storage service's scope roots (Roaming, Local, Cache): a root itself, anything above or beside one, and any call
// without an active host are refused (InvalidOperationError), so that a recursive delete never reaches outside the
// storage.
//
// Thread safety: stateless; the main thread (it reads the active host).

#include "host/storage/IHierarchicalFileSystemStorage.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class CommonFileSystemStorage final : public IHierarchicalFileSystemStorage {
public:
    BRINDLE_OBJECT(CommonFileSystemStorage)

    std::string GetRootPath(StorageScope scope) override;
    bool FileExists(const std::string& path) override;
    std::unique_ptr<Io::Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<Io::Stream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void MoveFile(const std::string& source, const std::string& destination) override;
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
};
BRINDLE_TYPE(CommonFileSystemStorage, "Modules.Zellum.Storage", "CommonFileSystemStorage",
             Bases<IHierarchicalFileSystemStorage>);

} // namespace Modules::Zellum::Storage
