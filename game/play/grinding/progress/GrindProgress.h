#pragma once
// GrindProgress: the correct and incorrect progress of one grindable, measured from its two parts' mesh volumes
// every frame while enabled (from the set-up until GrindFinished, when it disables itself; the values stay
// readable).
//
// Each update: the part to save's loss since the last measurement adds to volumeSafeCut, and the incorrect progress
// is clamp01(volumeSafeCut / volume to save) times the A/B incorrectProgressSpeedMultiplier (IncorrectProgressChanged
// when it changes beyond a relative 1e-6); the part to cut's loss adds loss / volumeToCut to the raw correct value
// (clamped to 0 .. 1) only in frames in which the part to save lost nothing; CorrectProgress is the raw value capped
// at 1 - IncorrectProgress. ProgressChanged carries the total when it grew.
//
// A part that no longer exists (the grinder removed it whole) measures 0: its volume is gone.
// The volume to cut is read at every update through VolumeToCutSource: the level wires its lookup of the active
// level's active grindable there; by default it is the record of the kind given to SetGrindableType.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "game/play/grinding/progress/IVolumeToSaveProvider.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>

namespace Brindle::Grinding::Progress {

class GrindProgress final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindProgress)

    using VolumeToCutSource = std::function<float()>;

    // Keeps the two parts and measures their volumes as the starting ones.
    void Initialize(Engine::Ref<Engine::MeshFilter> meshFilterToCut, Engine::Ref<Engine::MeshFilter> meshFilterToSave);
    void SetVolumeToSaveProvider(std::shared_ptr<IVolumeToSaveProvider> newVolumeToSaveProvider);
    void SetVolumeToCutSource(VolumeToCutSource source) { volumeToCutSource = std::move(source); }
    // The kind whose record gives the volume to cut while no other source is set.
    void SetGrindableType(GrindableType grindableType,
                          std::shared_ptr<Data::Grindables::GrindablesData> grindablesData = {});

    float CorrectProgress() const;
    float IncorrectProgress() const noexcept { return incorrectProgress; }

    // One measurement (the per-frame update).
    void UpdateProgress();

    // Measures a part: its mesh's volume, 0 once the part is gone.
    static float MeasurePart(const Engine::Ref<Engine::MeshFilter>& part);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateProgress(); }

private:
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Ref<Engine::MeshFilter> meshFilterToCut;
    Engine::Ref<Engine::MeshFilter> meshFilterToSave;
    float volumeCutNow = 0.0F;
    float volumeSafeNow = 0.0F;
    float volumeSafeCut = 0.0F;
    float correctProgressRaw = 0.0F;
    std::shared_ptr<IVolumeToSaveProvider> volumeToSaveProvider;
    VolumeToCutSource volumeToCutSource;
    float incorrectProgress = 0.0F;

    BRINDLE_FIELDS(GrindProgress)
};
BRINDLE_TYPE(GrindProgress, "Brindle.Grinding.Progress", "GrindProgress", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Progress
