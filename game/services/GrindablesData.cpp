/*
 * Computes the catalogue's derived values and checks the asset against the records it points to.
 * The lookups keep no state of their own, so each call works from the current fields and, for the
 * sensitivity, the current A/B multiplier. Validate() compares the order list with the path map in
 * both directions, follows each path to its record and merges that record's problems into one
 * list.
 */
#include "game/services/GrindablesData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "game/services/helpers/MissingKey.h"

#include <algorithm>
#include <set>
#include <string_view>

BRINDLE_DATA_ASSET(Brindle::Data::Grindables::GrindablesData);

namespace Brindle::Data::Grindables {

using Grinding::GrindableType;

namespace {

// "<where>: <text>", the form of every problem line.
std::string At(const std::string& where, std::string_view text) {
    std::string line(where);
    line.append(": ").append(text);
    return line;
}

} // namespace

float GrindablesData::ControlSensitivity() const {
    return controlSensitivity *
           Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->controlSensitivityMultiplier;
}

float GrindablesData::GetHintPower(float angleDiff) const {
    // A curve value of 1.2 comes out as 1 and one of -0.1 as 0, whatever the curve's keys say.
    return std::clamp(hintPowerByAngleDiff.Evaluate(angleDiff), 0.0F, 1.0F);
}

std::shared_ptr<GrindableAssetData> GrindablesData::Get(GrindableType grindableType) const {
    const auto found = grindableAssetDataPaths.find(grindableType);
    if (found == grindableAssetDataPaths.end()) {
        // This call must not return: found is the end iterator here, and the load below
        // dereferences it.
        Gx::HelperClasses::ThrowMissingKey(grindableType);
    }
    return Engine::Resources::Load<GrindableAssetData>(found->second);
}

std::vector<std::string> GrindablesData::Validate() const {
    std::vector<std::string> problems;
    if (order.empty()) {
        problems.emplace_back("order: lists no grindable");
    }
    // A set drops repeats, so Bat, Bomb, Bat gives size 2 against 3; one line is reported however
    // many kinds repeat.
    if (std::set<GrindableType>(order.begin(), order.end()).size() != order.size()) {
        problems.emplace_back("order: a grindable is listed twice");
    }
    for (GrindableType kind : order) {
        if (grindableAssetDataPaths.count(kind) == 0) {
            problems.push_back("grindableAssetDataPaths: no path for " + Runtime::EnumName(kind));
        }
    }
    for (const auto& [kind, path] : grindableAssetDataPaths) {
        const std::string where = "grindableAssetDataPaths." + Runtime::EnumName(kind);
        if (std::find(order.begin(), order.end(), kind) == order.end()) {
            problems.push_back(At(where, "the kind is not in the order"));
        }
        const auto record = Engine::Resources::Load<GrindableAssetData>(path);
        if (record == nullptr) {
            problems.push_back(At(where, "no GrindableAssetData at '").append(path).append("'"));
            // Without a record the checks below would dereference null, so only this entry is
            // skipped and the rest are still checked.
            continue;
        }
        if (record->grindableType != kind) {
            problems.push_back(At(where, "the record at '")
                                   .append(path)
                                   .append("' is of ")
                                   .append(Runtime::EnumName(record->grindableType)));
        }
        // The record's own lines gain the map entry as a prefix, which tells apart the same
        // problem in two records.
        for (const std::string& problem : record->Validate()) {
            problems.push_back(At(where, problem));
        }
    }
    const auto positive = [&problems](float value, const char* problem) {
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // reported too.
        if (!(value > 0.0F)) {
            problems.emplace_back(problem);
        }
    };
    positive(controlSensitivity, "controlSensitivity: must be positive");
    positive(grinderCutOffset, "grinderCutOffset: must be positive");
    positive(grinderIdleOffset, "grinderIdleOffset: must be positive");
    positive(limitLineWidth, "limitLineWidth: must be positive");
    return problems;
}

} // namespace Brindle::Data::Grindables
