/*
 * Creates grindables and decides when a grind is over. CreateGrindable sets up the root, arms the
 * progress and touch handlers and announces it; those handlers and the tilt handler then test
 * their thresholds, and the first to pass goes through SendFinishGrindEvent, which disarms the
 * rules. They share the armed flag and the last tilt angle. The tilt handler stays subscribed
 * while the component is enabled, so it checks armed itself.
 */
#include "game/play/grinding/GrindingController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace Brindle::Grinding {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

void GrindingController::Awake() {
    TakeServices();
    // Under a parent that was inactive the grinder's holder builds the grinder only now.
    grinder = gameObject()->GetComponentInChildren<Grinders::Grinder>(true);
}

void GrindingController::TakeServices() {
    // The event service doubles as the mark that this has run, so CreateGrindable and Awake can
    // both call it, in either order.
    if (gameEventService != nullptr) {
        return;
    }
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    grindablesData = Data::DataHub::Instance().Grindables();
    grinder = gameObject()->GetComponentInChildren<Grinders::Grinder>(true);
}

void GrindingController::OnEnable() {
    gameEventService->GetGrindEvents().GrindAutoAttackAngleChanged.Add(
        GameEvent<float>::Handler(this, &GrindingController::GrindEvents_OnGrindAutoAttackAngleChanged),
        Engine::Ref<Engine::Object>(this));
}

void GrindingController::OnDisable() {
    gameEventService->GetGrindEvents().GrindAutoAttackAngleChanged.Remove(
        GameEvent<float>::Handler(this, &GrindingController::GrindEvents_OnGrindAutoAttackAngleChanged));
    Disarm();
}

GrindableRoot* GrindingController::CreateGrindable(GrindableType grindableType) {
    // A level built under an inactive parent is composed before its components wake.
    TakeServices();
    Engine::GameObject* object = Engine::GameObject::Create("Grindable_root_" + Runtime::EnumName(grindableType));
    auto* root = object->AddComponent<GrindableRoot>();
    activeGrindable = root;
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition(Engine::Vector3::zero);
    object->transform()->SetLocalRotation(Engine::Quaternion::identity);
    root->Initialize(grindableType);
    // Armed only once Initialize is done, because the rules read the root's type and progress
    // component.
    Arm();
    gameEventService->GetGrindEvents().CreateGrindable();
    // A tilt left from the last grind could be above 0 and block the progress rule. Resetting
    // after the event also drops any tilt reported while its listeners ran.
    autoAttackAngle = -1.0F;
    return root;
}

GrindableRoot* GrindingController::ReleaseActiveGrindable() {
    GrindableRoot* root = activeGrindable.Get();
    if (root == nullptr) {
        throw Runtime::InvalidOperationError("There is no active grindable to release.");
    }
    // Only the reference is cleared: the object lives on and the rules stay armed.
    activeGrindable = nullptr;
    return root;
}

void GrindingController::SetActiveGrindable(GrindableRoot* grindableRoot) {
    if (grindableRoot == nullptr) {
        throw Runtime::ArgumentNullError("grindableRoot");
    }
    // This neither arms the rules nor resets the tilt, so both stay as they were before the
    // switch.
    activeGrindable = grindableRoot;
}

void GrindingController::Arm() {
    // A second grindable created before the first one finishes must not add the handlers twice.
    if (armed) {
        return;
    }
    armed = true;
    auto& events = gameEventService->GetGrindEvents();
    events.ProgressChanged.Add(GameEvent<float>::Handler(this, &GrindingController::GrindEvents_OnProgressChanged),
                               Engine::Ref<Engine::Object>(this));
    events.TouchEnded.Add(GameEvent<>::Handler(this, &GrindingController::GrindEvents_OnTouchEnded),
                          Engine::Ref<Engine::Object>(this));
}

void GrindingController::Disarm() {
    if (!armed) {
        return;
    }
    armed = false;
    auto& events = gameEventService->GetGrindEvents();
    events.ProgressChanged.Remove(GameEvent<float>::Handler(this, &GrindingController::GrindEvents_OnProgressChanged));
    events.TouchEnded.Remove(GameEvent<>::Handler(this, &GrindingController::GrindEvents_OnTouchEnded));
}

std::shared_ptr<Data::Grindables::GrindableAssetData> GrindingController::ActiveData() const {
    const GrindableRoot* root = activeGrindable.Get();
    // Null means no active grindable, which the callers turn into false; a kind without a record
    // is an error instead.
    if (root == nullptr) {
        return nullptr;
    }
    auto data = grindablesData->Get(root->Type());
    if (data == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }
    return data;
}

void GrindingController::GrindEvents_OnProgressChanged(float progress) {
    // A total of 1.0 with the tilt at -1 finishes here; with the tilt at 12 it does not, and the
    // end is left to the touch and tilt rules.
    if (progress >= 1.0F && autoAttackAngle <= 0.0F && activeGrindable) {
        SendFinishGrindEvent();
    }
}

void GrindingController::GrindEvents_OnTouchEnded() {
    if (!activeGrindable) {
        return;
    }
    if (autoAttackAngle >= grindablesData->AutoRotateAndTiltAutoLaunchToleranceAngleDeg() ||
        IsAutoLaunchProgressAchieved()) {
        SendFinishGrindEvent();
    }
}

void GrindingController::GrindEvents_OnGrindAutoAttackAngleChanged(float angle) {
    // Kept even while disarmed, since the other rules read it. The armed check below stops later
    // tilts from finishing the same grind again.
    autoAttackAngle = angle;
    if (armed && activeGrindable && IsAutoAttackAngleLimitAchieved(angle)) {
        SendFinishGrindEvent();
    }
}

bool GrindingController::IsAutoLaunchProgressAchieved() const {
    const GrindableRoot* root = activeGrindable.Get();
    const auto data = ActiveData();
    const Progress::GrindProgress* progress = root != nullptr ? GrindableRootExtension::GetProgress(*root) : nullptr;
    if (data == nullptr || progress == nullptr) {
        return false;
    }
    // Wrong cuts count as well: 0.6 correct and 0.3 incorrect would pass a threshold of 0.85.
    return progress->CorrectProgress() + progress->IncorrectProgress() >= data->AutoLaunchProgress();
}

bool GrindingController::IsAutoAttackAngleLimitAchieved(float angle) const {
    const auto data = ActiveData();
    return data != nullptr && angle >= data->AutoAttackAngleLimit();
}

// Tests neither armed nor the active grindable: a direct call raises the event regardless, with
// info left as constructed when there is no progress component.
void GrindingController::SendFinishGrindEvent() {
    // Disarming comes first so that progress or touch events raised by the finish listeners cannot
    // come back in through the rules.
    Disarm();
    const GrindableRoot* root = activeGrindable.Get();
    const Progress::GrindProgress* progress = root != nullptr ? GrindableRootExtension::GetProgress(*root) : nullptr;
    GrindFinishEventInfo info;
    if (progress != nullptr) {
        info.CorrectProgress = progress->CorrectProgress();
        info.IncorrectProgress = progress->IncorrectProgress();
    }
    Engine::Debug::Log("[GrindingController] The grind finished: correct progress " +
                       Runtime::ToString(info.CorrectProgress, "F3") + ", incorrect progress " +
                       Runtime::ToString(info.IncorrectProgress, "F3") + ".");
    gameEventService->GetGrindEvents().FinishGrind(info);
}

} // namespace Brindle::Grinding

BRINDLE_COMPONENT(Brindle::Grinding::GrindingController);
