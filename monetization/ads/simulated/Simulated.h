#pragma once
// The simulated ad provider: ads drawn by the game itself, for development without an ad network.
//
// Main types (namespace Modules::Advertising):
//   EditorAdvertisingServiceImplementor   the provider "editor" (never supported on a platform, so the
//                                         advertisement manager leaves it out of the game)
//   AdvertisingEditorRewardedVideoModuleImplementor, AdvertisingEditorInterstitialModuleImplementor,
//   AdvertisingEditorBannerModuleImplementor   its format modules (AdvertisingEditorModule has their rules)
//   AdvertisingEditorSettings             what to simulate: formats, device, banner, video timings
//   AdvertisingEditorCanvas               the screen, made from the template "AdvertisingEditorCanvas": the
//                                         full-screen panel with its countdown and close button, and the banner
//   BannerView, SimpleTimer, ResourceAsset, ResourceSceneObject   the banner's geometry, the countdown and the
//                                         template loading
//
// Threads: the main thread, except the provider's Initialize (any thread).

#include "monetization/ads/simulated/AdvertisingEditorBannerModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorCanvas.h"
#include "monetization/ads/simulated/AdvertisingEditorInterstitialModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorRewardedVideoModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "monetization/ads/simulated/BannerView.h"
#include "monetization/ads/simulated/EditorAdvertisingServiceImplementor.h"
#include "monetization/ads/simulated/ResourceAsset.h"
#include "monetization/ads/simulated/ResourceSceneObject.h"
#include "monetization/ads/simulated/SimpleTimer.h"
