#pragma once
// AbTestManifest: the local manifest kept in the service's cache record: the configuration (refreshed by later
// answers), the install's group and its sampling decision (drawn once), and the tag of the answer that gave the
// configuration (without quotes). Written compactly in the member order below, nulls written as null.

#include "engine/json/JsonValue.h"
#include "monetization/abtest/IAbTestManifest.h"
#include "runtime/Reflection.h"

#include <optional>
#include <string>
#include <vector>

namespace AbTest {

class AbTestManifest final : public IAbTestManifest {
public:
    static constexpr const char* FormatVersion = "2.0";
    static constexpr const char* DefaultGroupName = "hardcoded";

    static AbTestManifest CreateDefault() { return AbTestManifest(); }

    std::optional<std::string> RemoteConfigVersion;
    Engine::Json::JsonValue RemoteConfigData;
    std::string AbTestGroupName = DefaultGroupName;
    Engine::Json::JsonValue AbTestData;
    std::optional<bool> IsEventSamplingEnabled;
    std::optional<std::vector<std::string>> EventSamplingData;

    const std::optional<std::string>& ETag() const noexcept { return eTag; }
    void SetETag(std::optional<std::string> tag) { eTag = std::move(tag); }
    // The version followed by "_default" when there is a configuration, else "hardcoded".
    std::string RemoteConfigAlias() const;

    void PopulateTestsData(const TestsDataMap& testsData) const override;
    bool PopulateSamplingData(std::vector<std::string>& blocklist) const override;

private:
    std::optional<std::string> eTag;

    BRINDLE_FIELDS(AbTestManifest, BRINDLE_FIELD(eTag, Private, JsonName("ETag")), BRINDLE_FIELD(RemoteConfigVersion),
                   BRINDLE_FIELD(RemoteConfigData), BRINDLE_FIELD(AbTestGroupName), BRINDLE_FIELD(AbTestData),
                   BRINDLE_FIELD(IsEventSamplingEnabled), BRINDLE_FIELD(EventSamplingData))
};

} // namespace AbTest
