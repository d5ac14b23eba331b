/*
 * Derives the one entry sent from the formats the adapter serves, with no stored state.
 */
#include "monetization/mediation/FacebookMoPubAdapter.h"

namespace Modules::MoPub {

AdapterDictionary FacebookMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    // AllFormats is 7, and 7 & 4 is 4, so this sends "1".
    members.Insert("native_banner", (AdapterModule() & BannerFormat) != 0 ? "1" : "0");
    return members;
}

std::string FacebookMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.FacebookAdapterConfiguration", "FacebookAdapterConfiguration");
}

} // namespace Modules::MoPub
