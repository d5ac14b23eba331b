/*
 * Registers the fixture's receivers, their animation events and the state behaviours, so that the
 * controllers' JSON can reach them by name.
 */
#include "AnimatorFixture.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace Engine::Testing::AnimationTypes {

BRINDLE_COMPONENT(EventSink);
BRINDLE_COMPONENT(Gauge);
BRINDLE_ANIMATION_EVENT(EventSink, Started);
BRINDLE_ANIMATION_EVENT(EventSink, Halfway);
BRINDLE_ANIMATION_EVENT(EventSink, Animator_OnShow_Internal);
BRINDLE_ANIMATION_EVENT(EventSink, Animator_OnHide_Internal);
BRINDLE_ANIMATION_EVENT(EventSink, Tick);
// Halfway is registered for EventSink too, so an object with both components gets both calls.
BRINDLE_ANIMATION_EVENT(Doomer, Halfway);
BRINDLE_STATE_BEHAVIOUR(FirstState);
BRINDLE_STATE_BEHAVIOUR(SecondState);
BRINDLE_STATE_BEHAVIOUR(ThirdState);

} // namespace Engine::Testing::AnimationTypes
