/*
 * Turns the volume lost by two meshes into progress values and events, working on the differences
 * between successive measurements. Initialize sets the baselines, and UpdateProgress compares with
 * them and then replaces them. Both volume sources must be set before the first update, which
 * throws otherwise. The event service is fetched in Awake, ahead of the subscription made in
 * OnEnable.
 */
#include "game/play/grinding/progress/GrindProgress.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/math/Mathf.h"
#include "engine/mesh/MeshVolume.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Brindle::Grinding::Progress {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

void GrindProgress::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

void GrindProgress::OnEnable() {
    if (gameEventService != nullptr) {
        gameEventService->GetGrindEvents().GrindFinished.Add(
            GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindProgress::GrindEvents_OnGrindFinished),
            Engine::Ref<Engine::Object>(this));
    }
}

void GrindProgress::OnDisable() {
    if (gameEventService != nullptr) {
        gameEventService->GetGrindEvents().GrindFinished.Remove(
            GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindProgress::GrindEvents_OnGrindFinished));
    }
}

void GrindProgress::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    SetEnabled(false);
}

void GrindProgress::Initialize(Engine::Ref<Engine::MeshFilter> newMeshFilterToCut,
                               Engine::Ref<Engine::MeshFilter> newMeshFilterToSave) {
    meshFilterToCut = newMeshFilterToCut;
    meshFilterToSave = newMeshFilterToSave;
    volumeCutNow = MeasurePart(meshFilterToCut);
    volumeSafeNow = MeasurePart(meshFilterToSave);
}

void GrindProgress::SetVolumeToSaveProvider(std::shared_ptr<IVolumeToSaveProvider> newVolumeToSaveProvider) {
    volumeToSaveProvider = std::move(newVolumeToSaveProvider);
}

void GrindProgress::SetGrindableType(GrindableType grindableType,
                                     std::shared_ptr<Data::Grindables::GrindablesData> grindablesData) {
    if (grindablesData == nullptr) {
        grindablesData = Data::DataHub::Instance().Grindables();
    }
    // The lambda shares ownership of the data and looks the record up at each call, so a missing
    // record throws during an update and not here. Of this method and SetVolumeToCutSource, the
    // one called last decides the source.
    volumeToCutSource = [grindableType, grindablesData]() {
        const auto data = grindablesData->Get(grindableType);
        if (data == nullptr) {
            throw Runtime::InvalidOperationError("The grindable kind has no data record.");
        }
        return data->VolumeToCut();
    };
}

float GrindProgress::CorrectProgress() const {
    // Keeps the two values from adding up to more than 1: a raw 0.9 with an incorrect 0.3 gives
    // 0.7.
    return std::min(correctProgressRaw, 1.0F - incorrectProgress);
}

float GrindProgress::MeasurePart(const Engine::Ref<Engine::MeshFilter>& part) {
    const Engine::MeshFilter* filter = part.Get();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        return 0.0F;
    }
    return Engine::MeshVolume::Calculate(*filter->sharedMesh());
}

void GrindProgress::UpdateProgress() {
    if (volumeToSaveProvider == nullptr || !volumeToCutSource) {
        throw Runtime::InvalidOperationError("The grind progress has no volumes to measure against.");
    }
    auto& events = gameEventService->GetGrindEvents();
    // Taken before either value changes, so the comparison at the end covers both.
    const float before = CorrectProgress() + incorrectProgress;

    const float safe = MeasurePart(meshFilterToSave);
    const float lost = volumeSafeNow - safe;
    volumeSafeNow = safe;
    volumeSafeCut += lost;

    const float multiplier =
        Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->incorrectProgressSpeedMultiplier;
    // The multiplier scales the clamped share: 2 lost of a volume of 10 at a multiplier of 1.5
    // gives 0.3.
    const float incorrect = Engine::Mathf::Clamp01(volumeSafeCut / volumeToSaveProvider->Get()) * multiplier;
    if (!Engine::Mathf::Approximately(incorrect, incorrectProgress)) {
        incorrectProgress = incorrect;
        events.ChangeIncorrectProgress(incorrect);
    }

    const float cut = MeasurePart(meshFilterToCut);
    if (lost <= 0.0F) {
        // A part that shrinks from 100 to 95 against a volume to cut of 50 adds 0.1.
        correctProgressRaw = Engine::Mathf::Clamp01(correctProgressRaw + (volumeCutNow - cut) / volumeToCutSource());
    }
    // The baseline moves on even when the loss earned nothing, so material cut in a frame that
    // damaged the other part is not credited in a later one.
    volumeCutNow = cut;

    const float after = CorrectProgress() + incorrectProgress;
    // Incorrect progress can grow without raising the total: at a raw 0.8, going from 0.2 to 0.3
    // lowers the cap to 0.7 and the sum stays 1.
    if (after > before) {
        events.ChangeProgress(after);
    }
}

} // namespace Brindle::Grinding::Progress

BRINDLE_COMPONENT(Brindle::Grinding::Progress::GrindProgress);
