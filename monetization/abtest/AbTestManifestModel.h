#pragma once
// AbTestManifestModel: the server's manifest document ("config", "ab_test", "sampling"), with its three parts
// RemoteConfigModel, AbTestDataModel and EventSamplingModel; ToManifest draws the install's group and
// sampling decision with the engine's random generator.

#include "engine/json/JsonValue.h"
#include "runtime/Reflection.h"

#include <optional>
#include <string>
#include <vector>

namespace AbTest {

class AbTestManifest;

struct RemoteConfigModel {
    std::optional<std::string> Version;
    Engine::Json::JsonValue Data;
    BRINDLE_FIELDS(RemoteConfigModel, BRINDLE_FIELD(Version), BRINDLE_FIELD(Data))
};

struct AbTestDataModel {
    int Percent = 0;
    Engine::Json::JsonValue Data;
    BRINDLE_FIELDS(AbTestDataModel, BRINDLE_FIELD(Percent, JsonName("percent")), BRINDLE_FIELD(Data, JsonName("data")))
};

struct EventSamplingModel {
    int Percent = 0;
    std::vector<std::string> Blocklist;
    // A fresh draw: a uniform integer from 0 to 99 below Percent.
    bool IsSamplingEnabled() const;
    BRINDLE_FIELDS(EventSamplingModel, BRINDLE_FIELD(Percent, JsonName("percent")),
                   BRINDLE_FIELD(Blocklist, JsonName("blocklist")))
};

struct AbTestManifestModel {
    std::optional<RemoteConfigModel> RemoteConfig;
    std::optional<AbTestDataModel> AbTest;
    std::optional<EventSamplingModel> EventSampling;

    AbTestManifest ToManifest() const;

    BRINDLE_FIELDS(AbTestManifestModel, BRINDLE_FIELD(RemoteConfig, JsonName("config")),
                   BRINDLE_FIELD(AbTest, JsonName("ab_test")), BRINDLE_FIELD(EventSampling, JsonName("sampling")))
};

} // namespace AbTest
