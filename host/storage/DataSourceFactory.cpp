/*
 * Chooses the store, serializer and backup mode for each default source and leaves the typed
 * construction to the maker functions in the model type's description. Every path settles the
 * identifier first, so a bad one is refused before a source is made. Each source gets a storage
 * and a serializer of its own, shared with no other source.
 */
#include "host/storage/DataSourceFactory.h"

#include "host/serialization/BsonSerializer.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/PrefsStorage.h"

namespace Modules::Zellum::Storage {
namespace {

// Fills in the type's name before the check, so the default name has to pass the same rules as a
// given one.
std::string IdentifierOrDefault(const DataModelType& type, const std::string& identifier) {
    std::string chosen = identifier.empty() ? type.SimpleName() : identifier;
    DataSourceUtilities::CheckIdentifier(chosen);
    return chosen;
}

} // namespace

DataSourceFactory::Source DataSourceFactory::CreateDefaultDataSource(const DataModelType& type,
                                                                     const std::string& identifier) {
    // Settled here because the path is derived from it: an empty identifier for a type named
    // Settings must give the file Settings.dat. The call below settles it again, which changes
    // nothing for a name already chosen and checked.
    const std::string chosen = IdentifierOrDefault(type, identifier);
    return CreateDefaultFileSystemDataSource(type, chosen, DataSourceUtilities::GetPathFromIdentifier(chosen),
                                             StorageScope::Roaming);
}

DataSourceFactory::Source DataSourceFactory::CreateDefaultKeyValueDataSource(const DataModelType& type,
                                                                             const std::string& identifier,
                                                                             const std::string& key) {
    return type.makeKeyValueSource(IdentifierOrDefault(type, identifier), key, std::make_shared<PrefsStorage>(),
                                   std::make_shared<Serialization::JsonTextSerializer>());
}

DataSourceFactory::Source DataSourceFactory::CreateDefaultFileSystemDataSource(const DataModelType& type,
                                                                               const std::string& identifier,
                                                                               const std::string& path,
                                                                               StorageScope scope) {
    return type.makeFileSystemSource(
        IdentifierOrDefault(type, identifier), path, std::make_shared<CommonFileSystemStorage>(),
        std::make_shared<Serialization::BsonSerializer>(), scope, DataSourceBackupMode::KeepPreviousCopy);
}

} // namespace Modules::Zellum::Storage
