#pragma once
// The buttons of the game's screens: small reusable behaviours placed on buttons in their templates, and the
// rewarded-video offer buttons through which every offer to watch an ad for a reward asks the advertising
// manager for a video.
//
// Main types:
// - ButtonScaleBehaviour with ScaleData assets: the press, release and idle-breathing scale of a button.
// - ButtonVibration: a haptic on each click. AnimationBool: one bool of an animation controller, written on
//   change. Spinner: a turning wait indicator.
// - Gx::Gui::AvailableButton (two looks), NoThanksButton (the delayed skip), AdsButtonInternetChecker (a look
//   that follows the network), BuyTicketsButton (a price button).
// - The offer family, Gx::Gui::SingleRewardedVideoButton → BaseRewardVideoButton → CancellableRewardVideoButton:
//   the request, the waiting with its countdown and per-frame retry, the skip, and the answers passed on.
// The two animation controllers that make a button bounce or stand still are the GUI data asset's
// (Brindle::Data::Gui::GuiData::SetButtonBounceActive).
//
// Thread: the main thread only.

#include "game/ui/buttons/AdsButtonInternetChecker.h"
#include "game/ui/buttons/AnimationBool.h"
#include "game/ui/buttons/AvailableButton.h"
#include "game/ui/buttons/BaseRewardVideoButton.h"
#include "game/ui/buttons/ButtonScaleBehaviour.h"
#include "game/ui/buttons/ButtonVibration.h"
#include "game/ui/buttons/BuyTicketsButton.h"
#include "game/ui/buttons/CancellableRewardVideoButton.h"
#include "game/ui/buttons/NoThanksButton.h"
#include "game/ui/buttons/ScaleData.h"
#include "game/ui/buttons/SingleRewardedVideoButton.h"
#include "game/ui/buttons/Spinner.h"
