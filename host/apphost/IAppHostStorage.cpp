#include "host/apphost/IAppHostStorage.h"

#include "runtime/Errors.h"

namespace Modules::Zellum {

namespace {

// A function's static, so that an installation from another file's static initialisation finds it made.
const IAppHostStorage*& InstalledStorage() {
    static const IAppHostStorage* storage = nullptr;
    return storage;
}

} // namespace

void IAppHostStorage::Install(const IAppHostStorage& storage) {
    InstalledStorage() = &storage;
}

const IAppHostStorage& IAppHostStorage::Installed() {
    const IAppHostStorage* storage = InstalledStorage();
    if (storage == nullptr) {
        throw Runtime::InvalidOperationError("No storage is installed for the application host.");
    }
    return *storage;
}

} // namespace Modules::Zellum
