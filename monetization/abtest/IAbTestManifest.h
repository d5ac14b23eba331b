#pragma once
// IAbTestManifest: what the service does with the manifest its API client gives: fill the records and take
// over the event filter.

#include "monetization/abtest/AbTestDataEntry.h"
#include "runtime/OrderedMap.h"

#include <string>
#include <vector>

namespace AbTest {

using TestsDataMap = Runtime::OrderedMap<const Runtime::TypeInfo*, AbTestDataEntry>;

class IAbTestManifest {
public:
    virtual ~IAbTestManifest() = default;
    // Fills each record from the configuration, then from the group's values (a group value wins).
    virtual void PopulateTestsData(const TestsDataMap& testsData) const = 0;
    // The blocklist (empty when none) and whether blocking is on.
    virtual bool PopulateSamplingData(std::vector<std::string>& blocklist) const = 0;
};

} // namespace AbTest
