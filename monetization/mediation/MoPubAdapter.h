#pragma once
// MoPubAdapter: the settings of one ad network that the mediation SDK mediates: which formats it serves, on which
// platforms, the name of its adapter configuration class in the SDK, and the keys sent to it
// (AdapterDictionaryInfo). Each network is a class of its own (AdColonyMoPubAdapter ... TikTokMoPubAdapter); those
// the SDK must load as custom adapters derive from CustomMoPubAdapter.
//
// Keys: every key getter of a network takes the remote value of AbTestKeysData when the record is present and
// that value is neither absent nor empty, else the network's own field (RemoteOr). The keys are credentials of
// the game's network accounts: they live in the settings asset and the remote values, go to the SDK only, and
// are never written to a log.
//
// Also here: MoPubAdapterType (the networks as flags) and MoPubAdapterPlatform (platform flags).
//
// Thread: the main thread.

#include "framework/runtime/abstraction/AdModule.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "runtime/EnumInfo.h"
#include "runtime/OrderedMap.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Modules::MoPub {

// The networks, as flags; there is no network with the value 64.
enum class MoPubAdapterType : std::int32_t {
    AdColony = 1,
    AdMob = 2,
    Applovin = 4,
    Chartboost = 8,
    Facebook = 16,
    IronSource = 32,
    Vungle = 128,
    EngineAds = 256,
    Mintegral = 512,
    TikTok = 1024,
    All = -1,
};
BRINDLE_ENUM(MoPubAdapterType, "Modules.MoPub", "MoPubAdapterType", AdColony, AdMob, Applovin, Chartboost, Facebook,
             IronSource, Vungle, EngineAds, Mintegral, TikTok, All);

enum class MoPubAdapterPlatform : std::int32_t { None = 0, Ios = 1, Android = 2 };
BRINDLE_ENUM(MoPubAdapterPlatform, "Modules.MoPub", "MoPubAdapterPlatform", None, Ios, Android);

// The members sent to one network, in order.
using AdapterDictionary = Runtime::OrderedMap<std::string, std::string>;

class MoPubAdapter {
public:
    static constexpr std::int32_t AllFormats = 7;        // rewarded video, interstitial and banner
    static constexpr std::int32_t FullScreenFormats = 3; // rewarded video and interstitial
    static constexpr std::int32_t BannerFormat = 4;

    virtual ~MoPubAdapter() = default;

    // The remote values, handed over by QxMoPubSettings::SetAbTestKeysData; none by default.
    std::shared_ptr<MoPubAbTestKeysData> AbTestKeysData;

    // A new map of the keys sent to the network (none here; every network overrides it).
    virtual AdapterDictionary AdapterDictionaryInfo() const;
    // The formats the network serves, as AdModule flags.
    virtual std::int32_t AdapterModule() const = 0;
    // Ios and Android: every network runs on both.
    virtual std::int32_t GetAdapterPlatform() const;
    // The adapter configuration class: the Android name on Android, the other name elsewhere.
    virtual std::string GetAdapterConfigurationClassName() const = 0;
    virtual MoPubAdapterType GetAdapterType() const = 0;
    // Whether the network is one of the custom adapters.
    virtual bool IsCustomAdapter() const { return false; }

    // The remote key when it is neither absent nor empty, else the default.
    static std::string GetValidKey(const std::optional<std::string>& remoteKey, const std::string& defaultKey);
    bool IsAdapterSupported(General::Abstraction::AdModule adType, MoPubAdapterPlatform adapterPlatform) const;

protected:
    MoPubAdapter() = default;
    MoPubAdapter(const MoPubAdapter&) = default;
    MoPubAdapter& operator=(const MoPubAdapter&) = default;

    // The key rule: the remote value `member` of AbTestKeysData when present and not empty, else `own`.
    std::string RemoteOr(std::optional<std::string> MoPubAbTestKeysData::*member, const std::string& own) const;
    // `android` on Android, `other` on every other platform.
    static std::string ClassNameFor(const char* android, const char* other);
};

} // namespace Modules::MoPub
