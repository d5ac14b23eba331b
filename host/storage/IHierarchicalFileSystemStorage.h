#pragma once
// IHierarchicalFileSystemStorage: a file-system storage with directories.

#include "host/storage/IFileSystemStorage.h"

#include <string>

namespace Modules::Zellum::Storage {

class IHierarchicalFileSystemStorage : public virtual IFileSystemStorage {
public:
    virtual bool DirectoryExists(const std::string& path) = 0;
    // Creates the directory with every missing parent.
    virtual void CreateDirectory(const std::string& path) = 0;
    // Deletes the directory with all its content.
    virtual void DeleteDirectory(const std::string& path) = 0;
};
BRINDLE_TYPE(IHierarchicalFileSystemStorage, "Modules.Zellum.Storage", "IHierarchicalFileSystemStorage", Interface,
             Bases<IFileSystemStorage>);

} // namespace Modules::Zellum::Storage
