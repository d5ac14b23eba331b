#pragma once
// The mediation: the real ad provider, the ad mediation SDK behind the in-house plug-in, and its settings.
//
// Main types (namespace Modules::MoPub):
//   MoPubAdvertisingServiceImplementor   the provider "mopub": starts the SDK, reports its start from the SDK's
//                                        consent report (or Failed after a 10 s time-out)
//   MoPubRewardedVideoModuleImplementor, MoPubInterstitialModuleImplementor, MoPubBannerModuleImplementor
//                                        its format modules (MoPubModuleReports relays the SDK's reports)
//   QxMoPubManager                       the static bridge to the plug-in class: consent, start, queries, shows,
//                                        and the nine report events; MoPubConsentStatus
//   QxMoPubSettings                      the settings asset; MoPubSettings its snapshot; ModuleInfo one format;
//                                        MoPubBannerSettings the banner
//   MoPubAdapter, CustomMoPubAdapter and the ten networks (AdColony ... TikTok), MoPubAdapterType,
//   MoPubAdapterPlatform, AdapterAttribute   the networks' settings and keys
//   MoPubAbTestKeysData                  the remote ad unit ids and keys, filled by the A/B-test service
//
// The networks' keys are settings (the asset and the remote values), never written to a log.
//
// Threads: the main thread, except the SDK's consent reports, which run on the SDK's thread (see each header).

#include "monetization/mediation/AdapterAttribute.h"
#include "monetization/mediation/CustomMoPubAdapter.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "monetization/mediation/MoPubAdapter.h"
#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"
#include "monetization/mediation/MoPubBannerModuleImplementor.h"
#include "monetization/mediation/MoPubBannerSettings.h"
#include "monetization/mediation/MoPubInterstitialModuleImplementor.h"
#include "monetization/mediation/MoPubRewardedVideoModuleImplementor.h"
#include "monetization/mediation/MoPubSettings.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "monetization/mediation/QxMoPubSettings.h"
