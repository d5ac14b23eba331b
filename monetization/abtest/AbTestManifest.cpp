/*
 * Turns the server's manifest into the local one and applies a local manifest to the registered
 * records. ToManifest makes the random draws and stores their results as plain values. The two
 * Populate methods draw nothing, so a manifest kept from an earlier run gives the same group and
 * sampling decision again.
 */
#include "monetization/abtest/AbTestManifest.h"

#include "engine/core/Random.h"
#include "monetization/abtest/AbTestManifestModel.h"
#include "monetization/abtest/AbTestServiceUtils.h"

namespace AbTest {

std::string AbTestManifest::RemoteConfigAlias() const {
    if (!RemoteConfigData.IsNull()) {
        return RemoteConfigVersion.value_or("") + "_default";
    }
    return DefaultGroupName;
}

// The configuration goes in first and the group's values second, so the group wins where both name
// a member: a configuration value of 3 and a group value of 5 leave 5. A member that neither names
// keeps the value the record already had.
void AbTestManifest::PopulateTestsData(const TestsDataMap& testsData) const {
    const Engine::Json::JsonSerializer serializer(AbTestServiceUtils::CreateAdvancedJsonSerializerSettings());
    for (const auto& [type, entry] : testsData) {
        if (!entry.object) {
            continue;
        }
        if (!RemoteConfigData.IsNull()) {
            entry.fill(*entry.object, RemoteConfigData, serializer);
        }
        if (!AbTestData.IsNull()) {
            entry.fill(*entry.object, AbTestData, serializer);
        }
    }
}

bool AbTestManifest::PopulateSamplingData(std::vector<std::string>& blocklist) const {
    // The caller's list is overwritten in every case; a null list becomes empty and a null
    // decision counts as false.
    blocklist = EventSamplingData.value_or(std::vector<std::string>{});
    return IsEventSamplingEnabled.value_or(false);
}

bool EventSamplingModel::IsSamplingEnabled() const {
    // The upper bound is exclusive: Percent 25 is met by draws 0 to 24, Percent 0 by none and
    // Percent 100 by all.
    return Engine::Random::Range(0, 100) < Percent;
}

AbTestManifest AbTestManifestModel::ToManifest() const {
    AbTestManifest manifest;
    // Without any group the manifest keeps its default group name and null data. The check for
    // emptiness also keeps the index draw below from an empty range.
    if (AbTest && AbTest->Data.IsObject() && !AbTest->Data.AsObject().empty()) {
        // Two separate draws: the first decides whether the install takes part, the second picks a
        // group with equal chance. With Percent 50 and two groups, each group gets about 25 of 100
        // installs.
        if (Engine::Random::Range(0, 100) < AbTest->Percent) {
            const auto& groups = AbTest->Data.AsObject();
            const auto& group =
                groups[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(groups.size())))];
            manifest.AbTestGroupName = group.name;
            // A group whose value is not an object still gives its name, but its data becomes
            // null, so PopulateTestsData applies the configuration alone.
            manifest.AbTestData = group.value.IsObject() ? group.value : Engine::Json::JsonValue();
        }
    }
    if (RemoteConfig) {
        manifest.RemoteConfigData = RemoteConfig->Data;
        manifest.RemoteConfigVersion = RemoteConfig->Version;
    }
    if (EventSampling) {
        manifest.EventSamplingData = EventSampling->Blocklist;
        manifest.IsEventSamplingEnabled = EventSampling->IsSamplingEnabled();
    }
    return manifest;
}

} // namespace AbTest
