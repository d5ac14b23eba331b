#pragma once
// IAppHostStorage: what the application host needs of its storage, which the storage folder defines. The storage
// folder comes after the host in the room's order (its service is a plug-in of the host), so the host names the
// service only by its type and reaches it through this interface: the storage folder implements it and installs
// its one instance when the program starts (host/storage/StorageServicePluginExtension.cpp); the host calls it.
//
// AddDefaultPlugin adds the storage service's plug-in to a default builder (AppHost::CreateDefault).
// ResolveService gives the storage service bound in the container (the error of a missing binding is the
// container's, naming the service's type).
//
// Install keeps the instance (which must outlive every host; a later Install replaces it). Installed gives it, or
// throws InvalidOperationError "No storage is installed for the application host." in a program without the
// storage folder.
//
// Thread safety: Install runs while the program starts; the rest on the main thread only.

#include "host/apphost/AppHostFwd.h"
#include "host/ioc/Ioc.h"

#include <memory>

namespace Modules::Zellum {

namespace Storage {
class IStorageService;
} // namespace Storage

class IAppHostStorage {
public:
    virtual ~IAppHostStorage() = default;

    virtual void AddDefaultPlugin(IAppHostBuilder& builder) const = 0;
    virtual std::shared_ptr<Storage::IStorageService> ResolveService(Ioc::IServiceContainer& container) const = 0;

    static void Install(const IAppHostStorage& storage);
    static const IAppHostStorage& Installed();

protected:
    IAppHostStorage() = default;
    IAppHostStorage(const IAppHostStorage&) = default;
    IAppHostStorage& operator=(const IAppHostStorage&) = default;
};

} // namespace Modules::Zellum
