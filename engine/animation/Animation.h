#pragma once
// The animation module: objects animated by controllers. A controller (AnimatorController.h, a data asset) has
// parameters, states that play clips (AnimationClip.h) and transitions between them; an Animator component
// (Animator.h) plays one on its game object, moving the object and its children, setting named values of their
// components, calling animation events on the object's components (AnimationEvents.h) and state behaviours
// (StateBehaviour.h).
//
// Main types: Animator, AnimatorController, AnimationClip, AnimatorStateInfo, StateBehaviour with
// StateBehaviourRegistry, AnimationEvents. Animator.h has the contract of playing, parameters and controllers.
//
// Thread: the main thread only.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateBehaviourRegistry.h"
