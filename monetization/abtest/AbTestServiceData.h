/*
 * Holds the cached manifest and its format version while they pass between the cache file, the API
 * client and the service's start. Setting a value and marking the record as changed are separate
 * steps: code that alters the record must also call SetModified, or the start will not save it.
 * Saving goes through the interface, while loading fills the concrete class by its field table.
 */
#pragma once
// IAbTestServiceData and AbTestServiceData: the service's cache record, stored as "ab_test_data.json"
// ({"ManifestVersion":"2.0","ManifestData":<the local manifest>}); IsModified is not stored.

#include "engine/json/JsonValue.h"
#include "runtime/Reflection.h"

#include <optional>
#include <string>

namespace AbTest {

class IAbTestServiceData {
public:
    virtual ~IAbTestServiceData() = default;
    virtual const std::optional<std::string>& ManifestVersion() const = 0;
    virtual void SetManifestVersion(std::optional<std::string> version) = 0;
    virtual const Engine::Json::JsonValue& ManifestData() const = 0;
    virtual void SetManifestData(Engine::Json::JsonValue data) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified() = 0;
};

class AbTestServiceData final : public IAbTestServiceData {
public:
    // The getters return references into the record, so a later setter call changes what an
    // earlier reference shows.
    const std::optional<std::string>& ManifestVersion() const override { return manifestVersion; }
    void SetManifestVersion(std::optional<std::string> version) override { manifestVersion = std::move(version); }
    const Engine::Json::JsonValue& ManifestData() const override { return manifestData; }
    void SetManifestData(Engine::Json::JsonValue data) override { manifestData = std::move(data); }
    bool IsModified() const override { return modified; }
    // The mark only goes one way; no method clears it, not even after a save.
    void SetModified() override { modified = true; }

private:
    // Null in a fresh record, as is the data, which is how a run without a usable cache file
    // looks.
    std::optional<std::string> manifestVersion;
    Engine::Json::JsonValue manifestData;
    // Kept out of the JSON so that a record just loaded starts as unmodified.
    bool modified = false;

    BRINDLE_FIELDS(AbTestServiceData, BRINDLE_FIELD(manifestVersion, Private, JsonName("ManifestVersion")),
                   BRINDLE_FIELD(manifestData, Private, JsonName("ManifestData")),
                   BRINDLE_FIELD(modified, Private, NotSerialized))
};

} // namespace AbTest
