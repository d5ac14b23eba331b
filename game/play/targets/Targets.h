#pragma once
// The targets of the shooting gallery: what a level shoots at, how its row is made, and how targets react.
//
// Main types:
// - TargetDef: the record on every target (place in the row, kind, health, money, finish flag, level colour);
//   TargetsInfo: the level's row; ITargetsFactory with DefaultModeTargetsFactory (default and bonus levels: a
//   chain of kinds drawn from the pool, TargetTypesPoolFactory, with the target data's weights table) and
//   BossModeTargetsFactory (one boss). ITargetsShop is what generation asks of the shop; ShopTargets answers it
//   through the shop service.
// - The parts of an ordinary target's template: DefaultTargetBehaviour (cracks and explodes through
//   FractureHelper), TargetApproachZone, TargetLabel, TargetHitCollider, TargetHealthBar.
// - The parts of a boss's template: BossTargetAimZones, BossTargetAnimation, BossTargetBehaviour,
//   BossTargetEmotions, BossTargetVfx.
//
// Every component reacts to the shot events of the game event hub (game/services/events) only when the event's
// target is its own: the TargetDef on its object or its nearest parent that has one (TargetDef::Of).
//
// Thread: the main thread only.

#include "game/play/targets/BossModeTargetsFactory.h"
#include "game/play/targets/BossTargetAimZones.h"
#include "game/play/targets/BossTargetAnimation.h"
#include "game/play/targets/BossTargetBehaviour.h"
#include "game/play/targets/BossTargetEmotions.h"
#include "game/play/targets/BossTargetVfx.h"
#include "game/play/targets/DefaultModeTargetsFactory.h"
#include "game/play/targets/DefaultTargetBehaviour.h"
#include "game/play/targets/FractureHelper.h"
#include "game/play/targets/ITargetsFactory.h"
#include "game/play/targets/ITargetsShop.h"
#include "game/play/targets/ShopTargets.h"
#include "game/play/targets/TargetApproachZone.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetHealthBar.h"
#include "game/play/targets/TargetHitCollider.h"
#include "game/play/targets/TargetLabel.h"
#include "game/play/targets/TargetTypesPoolFactory.h"
#include "game/play/targets/TargetsInfo.h"
