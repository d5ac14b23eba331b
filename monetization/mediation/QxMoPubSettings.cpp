/*
 * Serves the settings asset through static calls, adding a run-time state that holds what the
 * asset itself doesn't store: the network maps by name and the format list with remote ids. Each
 * read goes to the shared instance, and the reads that need maps or formats pass through StateFor,
 * which rebuilds the state when the instance has changed. SetAbTestKeysData changes what later
 * reads return, so it has to run before GetMoPubSettings gathers the values for the SDK's start if
 * the remote format list is to be used.
 */
#include "monetization/mediation/QxMoPubSettings.h"

#include "engine/assets/DataAssetRegistry.h"
#include "framework/runtime/CustomDebug.h"

#include <optional>

namespace Modules::MoPub {

BRINDLE_DATA_ASSET(QxMoPubSettings);

namespace {

using General::Abstraction::AdModule;

// One process-wide record, tied to a single asset instance; the weak pointer lets a change of
// instance be noticed without keeping the old asset alive.
struct Statics {
    // The asset the maps were built for.
    std::weak_ptr<QxMoPubSettings> asset;
    QxMoPubSettings::AdapterMap adapters;
    // The subset of adapters whose IsCustomAdapter is true; both maps share the same objects.
    QxMoPubSettings::AdapterMap customAdapters;
    // Unset until SetAbTestKeysData runs. A set but empty list still counts as the run-time list.
    std::optional<MoPubSettings::ModuleInfoList> remoteModuleInfos;
};

Statics& State() {
    static Statics statics;
    return statics;
}

// The statics for the current asset: the network maps are built on its first use.
Statics& StateFor(const std::shared_ptr<QxMoPubSettings>& asset) {
    Statics& state = State();
    // An expired asset locks to null and so differs from a live one, which forces the rebuild.
    // Assigning a fresh Statics also drops the remote list, so the remote keys must be applied
    // again for a new instance.
    if (state.asset.lock() != asset) {
        state = Statics{};
        state.asset = asset;
        const auto add = [&state](const char* name, std::shared_ptr<MoPubAdapter> adapter) {
            // The custom map takes its copy first, because the move below leaves adapter null.
            if (adapter->IsCustomAdapter()) {
                state.customAdapters.Insert(name, adapter);
            }
            state.adapters.Insert(name, std::move(adapter));
        };
        // The order of these calls is the order of every list made from the maps.
        add("adColonyMoPubAdapter", asset->adColonyMoPubAdapter);
        add("adMobMoPubAdapter", asset->adMobMoPubAdapter);
        add("applovinMoPubAdapter", asset->applovinMoPubAdapter);
        add("chartboostMoPubAdapter", asset->chartboostMoPubAdapter);
        add("facebookMoPubAdapter", asset->facebookMoPubAdapter);
        add("ironSourceMoPubAdapter", asset->ironSourceMoPubAdapter);
        add("mintegralMoPubAdapter", asset->mintegralMoPubAdapter);
        add("engineAdsMoPubAdapter", asset->engineAdsMoPubAdapter);
        add("vungleMoPubAdapter", asset->vungleMoPubAdapter);
        add("tikTokMoPubAdapter", asset->tikTokMoPubAdapter);
    }
    return state;
}

Statics& CurrentState() {
    return StateFor(QxMoPubSettings::Instance());
}

// Keeps an adapter when its type shares a bit with the mask. With a mask of 5, type 4 gives 4 and
// stays, while type 2 gives 0 and is left out.
QxMoPubSettings::AdapterMap Selected(const QxMoPubSettings::AdapterMap& from, MoPubAdapterType types) {
    QxMoPubSettings::AdapterMap selected;
    for (const auto& [name, adapter] : from) {
        if ((static_cast<std::int32_t>(adapter->GetAdapterType()) & static_cast<std::int32_t>(types)) != 0) {
            selected.Insert(name, adapter);
        }
    }
    return selected;
}

} // namespace

// Returns a copy, so an edit reaches the asset only through SetAndroidSettings.
AndroidBuildSettings QxMoPubSettings::AndroidSettings() {
    return Instance()->androidSettings;
}

void QxMoPubSettings::SetAndroidSettings(const AndroidBuildSettings& value) {
    Instance()->androidSettings = value;
}

bool QxMoPubSettings::IsTestModeActive() {
    return Instance()->isTestModeActive && CustomDebug::Enable();
}

MoPubSettings::ModuleInfoList QxMoPubSettings::ModuleInfos() {
    const auto asset = Instance();
    const Statics& state = StateFor(asset);
    return state.remoteModuleInfos ? *state.remoteModuleInfos : asset->moduleInfos;
}

// The format queries build a short-lived MoPubSettings from the current list alone, so they follow
// remote ids and share its rules.
std::vector<AdModule> QxMoPubSettings::Modules() {
    return MoPubSettings(ModuleInfos(), nullptr, false, {}).GetModules();
}

std::int32_t QxMoPubSettings::AllSelectedModules() {
    return MoPubSettings(ModuleInfos(), nullptr, false, {}).GetAllSelectedModules();
}

std::vector<std::string> QxMoPubSettings::ModuleIds() {
    return MoPubSettings(ModuleInfos(), nullptr, false, {}).GetModuleIds();
}

std::shared_ptr<MoPubBannerSettings> QxMoPubSettings::BannerSettings() {
    return Instance()->bannerSettings;
}

// The reference is to the live map, which is replaced in place when the asset instance changes;
// copy it to keep the entries longer.
const QxMoPubSettings::AdapterMap& QxMoPubSettings::Adapters() {
    return CurrentState().adapters;
}

QxMoPubSettings::AdapterMap QxMoPubSettings::SelectedAdapters() {
    return Selected(Adapters(), Instance()->moPubAdapterTypes);
}

const QxMoPubSettings::AdapterMap& QxMoPubSettings::CustomAdapters() {
    return CurrentState().customAdapters;
}

QxMoPubSettings::AdapterMap QxMoPubSettings::SelectedCustomAdapters() {
    return Selected(CustomAdapters(), Instance()->moPubAdapterTypes);
}

// Gives configuration class names, not the field names that key the maps.
std::vector<std::string> QxMoPubSettings::CustomAdaptersName() {
    std::vector<std::string> names;
    for (const auto& [name, adapter] : SelectedCustomAdapters()) {
        names.push_back(adapter->GetAdapterConfigurationClassName());
    }
    return names;
}

void QxMoPubSettings::SetAbTestKeysData(const std::shared_ptr<MoPubAbTestKeysData>& moPubAbTestKeysData) {
    if (moPubAbTestKeysData == nullptr) {
        throw Runtime::ArgumentNullError("moPubAbTestKeysData");
    }
    const auto asset = Instance();
    for (const auto& [name, adapter] : SelectedAdapters()) {
        adapter->AbTestKeysData = moPubAbTestKeysData;
    }
    Statics& state = StateFor(asset);
    // Copies the pointers, not the entries: formats added to the asset's list later don't appear
    // here, and a second call starts from ids the first may have changed. If the first turned "A"
    // into "B", an empty value in the second leaves "B".
    state.remoteModuleInfos = asset->moduleInfos;
    const auto apply = [](const std::shared_ptr<ModuleInfo>& entry, const std::optional<std::string>& remote) {
        if (remote.has_value() && !remote->empty()) {
            entry->moduleId = *remote;
        }
    };
    for (const auto& entry : *state.remoteModuleInfos) {
        switch (entry->module) {
        case AdModule::RewardedVideo:
            apply(entry, moPubAbTestKeysData->moPubRewardedVideoModuleId);
            break;
        case AdModule::Interstitial:
            apply(entry, moPubAbTestKeysData->moPubInterstitialModuleId);
            break;
        case AdModule::Banner:
            apply(entry, moPubAbTestKeysData->moPubBannerModuleId);
            break;
        default:
            break;
        }
    }
}

MoPubSettings QxMoPubSettings::GetMoPubSettings() {
    MoPubSettings::AdapterList adapters;
    for (const auto& [name, adapter] : SelectedAdapters()) {
        adapters.push_back(adapter);
    }
    return MoPubSettings(ModuleInfos(), BannerSettings(), IsTestModeActive(), std::move(adapters));
}

// Both must go: the instance holds the asset's values, the state holds the maps and the remote
// list.
void QxMoPubSettings::ResetForTests() {
    ResetInstance();
    State() = Statics{};
}

} // namespace Modules::MoPub
