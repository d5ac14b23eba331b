/*
 * Builds a grindable under its root object and keeps its controls in step with the control mode
 * until the grind finishes. Initialize loads the model, prepares its base mesh for slicing, splits
 * it at the limit into a part to cut and a part to save, and adds limit, blink, progress and trail
 * around them. RefreshControls then installs the controls and volume goal of the current mode, and
 * runs again on each mode change. The finish event sets a flag that ends this for good: the root
 * stops listening and its limit marks are removed.
 */
#include "game/play/grinding/GrindableRoot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/play/grinding/GrindControlMode.h"
#include "game/play/grinding/GrindableTrailPositioner.h"
#include "game/play/grinding/IGrindControls.h"
#include "game/play/grinding/limit/GrindLimit.h"
#include "game/play/grinding/limit/GrindLimitBlink.h"
#include "game/play/grinding/limit/GrindLimitLineHelper.h"
#include "game/play/grinding/limit/SplitHelper.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/play/grinding/sliceables/DestroyPositiveCutPart.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/ControlModeExtension.h"
#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Brindle::Grinding {

using Engine::GameObject;
using Engine::Vector3;
using Gx::Services::Ua::Grinding::GrindingMode;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

namespace {

// The component of the type on the object: the one there, else a new one.
template <class T> T* Ensure(GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? found : object.AddComponent<T>();
}

// The volume to save of a grinding mode's controls; none for a mode outside the table.
std::shared_ptr<Progress::IVolumeToSaveProvider> VolumeToSaveOf(GrindingMode mode, GrindableType type) {
    // There is no default case: a value outside the enumerators drops through to the null below,
    // which RefreshControls turns into an error.
    switch (mode) {
    case GrindingMode::None:
    case GrindingMode::Manual:
    case GrindingMode::AutoRotate:
        return std::make_shared<Progress::ManualControlVolumeToSaveProvider>(type);
    case GrindingMode::AutoRotateAndTilt:
        return std::make_shared<Progress::AutoRotateAndTiltVolumeToSaveProvider>(type);
    }
    return nullptr;
}

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test must come first: the sizes are unsigned, so for a text shorter than the ending
    // the subtraction would wrap to a huge position and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

void GrindableRoot::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

void GrindableRoot::OnEnable() {
    // The listening flag keeps the handlers from being added twice, and a finished root that is
    // enabled again stays unsubscribed.
    if (finished || listening) {
        return;
    }
    listening = true;
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindableRoot::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
    GrindControlMode::Changed().Add(Runtime::Event<>::Handler(this, &GrindableRoot::OnControlModeChanged));
}

void GrindableRoot::OnDisable() {
    // Reached from the finish handler as well as from the engine, so the later of the two calls
    // must find nothing left to remove.
    if (!listening) {
        return;
    }
    listening = false;
    gameEventService->GetGrindEvents().GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindableRoot::GrindEvents_OnGrindFinished));
    GrindControlMode::Changed().Remove(Runtime::Event<>::Handler(this, &GrindableRoot::OnControlModeChanged));
}

void GrindableRoot::OnControlModeChanged() {
    // A root whose kind is None has no model to control, and a finished one must not get its
    // controls back.
    if (type != GrindableType::None && !finished) {
        RefreshControls();
    }
}

// Builds the grindable in an order where later steps read what earlier ones made. Each call
// creates a new rotation root and model and adds components again, so it is meant to run once for
// a root.
void GrindableRoot::Initialize(GrindableType grindableType) {
    type = grindableType;
    const std::string typeName = Runtime::EnumName(grindableType);
    GameObject* rotationObject = GameObject::Create("Auto_rotation_root_" + typeName);
    rotationObject->transform()->SetParent(transform(), false);
    rotationObject->transform()->SetLocalPosition(Vector3::zero);
    rotationObject->transform()->SetLocalRotation(Engine::Quaternion::identity);
    autoRotationRoot = rotationObject->transform();

    const auto modelTemplate = Engine::Resources::LoadOrThrow<Engine::Template>(Paths::Grindables::Get(grindableType));
    GameObject* model = Engine::Instantiate(modelTemplate, rotationObject->transform());

    Engine::Renderer* baseRenderer = nullptr;
    for (Engine::Renderer* renderer : model->GetComponentsInChildren<Engine::Renderer>(true)) {
        // The name may hold "_Base" anywhere, not just at its end. Exactly one renderer must
        // match, since the slicer, the collider and the limit are all tied to that one object.
        if (renderer->gameObject()->name().find("_Base") == std::string::npos) {
            continue;
        }
        if (baseRenderer != nullptr) {
            throw Runtime::InvalidOperationError("The grindable model has more than one renderer named \"_Base\".");
        }
        baseRenderer = renderer;
    }
    if (baseRenderer == nullptr) {
        throw Runtime::InvalidOperationError("The grindable model has no renderer named \"_Base\".");
    }
    GameObject& meshObject = *baseRenderer->gameObject();
    const auto grindablesData = Data::DataHub::Instance().Grindables();
    const auto record = grindablesData->Get(grindableType);
    if (record == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }

    baseRenderer->SetReceiveShadows(false);
    meshObject.AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* slicer = meshObject.AddComponent<Sliceables::GrindableSlicer>();
    // The slicer gets its own copy of the material, so switching the limit line on does not alter
    // the record's material or the one the renderer shares.
    const auto sliceMaterial = record->SliceMaterial() != nullptr
                                   ? std::make_shared<Engine::Material>(*record->SliceMaterial())
                                   : std::make_shared<Engine::Material>(*baseRenderer->sharedMaterial());
    slicer->SetCapMaterial(Limit::GrindLimitLineHelper::SetActive(sliceMaterial, true));

    // The limit is initialised while the mesh is still whole, ahead of the split below.
    gameObject()->AddComponent<Limit::GrindLimit>()->Initialize(meshObject, grindableType);
    Limit::GrindLimitLineHelper::SetupGlobalData(grindableType, grindablesData);
    Limit::GrindLimitLineHelper::SetActive(baseRenderer->material(), true);

    // Both mesh filters are read right after this call, so the callback has to run before Split
    // returns. The positive side is the part to grind away, the negative side the part to keep.
    Limit::SplitHelper::Split(*slicer, record->GrindLimitHeightRatio(), [this](const Engine::SliceResult& result) {
        if (result.positive) {
            meshFilterToCut = result.positive->GetComponent<Engine::MeshFilter>();
        }
        if (result.negative) {
            meshFilterToSave = result.negative->GetComponent<Engine::MeshFilter>();
        }
    });
    // With no negative part the base mesh itself counts as the part to save. The blink setup below
    // dereferences this filter, so it must be set by then.
    if (!meshFilterToSave) {
        meshFilterToSave = meshObject.GetComponent<Engine::MeshFilter>();
    }
    grindLimitBlink = Limit::GrindLimitBlink::Setup(grindableType, *meshFilterToSave->gameObject(), *autoRotationRoot);

    auto* progress = gameObject()->AddComponent<Progress::GrindProgress>();
    progress->Initialize(meshFilterToCut, meshFilterToSave);
    progress->SetGrindableType(grindableType, grindablesData);

    // Runs after the split so that slicers on the resulting parts are found too; Ensure leaves a
    // part that already has the component with a single one.
    for (auto* part : gameObject()->GetComponentsInChildren<Sliceables::GrindableSlicer>()) {
        Ensure<Sliceables::DestroyPositiveCutPart>(*part->gameObject());
    }
    // A model without a trail is accepted: trailRoot stays unset and SetTrailActive does nothing.
    // A trail that is found stays hidden until SetTrailActive(true).
    if (Engine::Transform* trail = FindTrail(*gameObject())) {
        trailRoot = trail->gameObject();
        Ensure<GrindableTrailPositioner>(*trail->gameObject());
        trail->gameObject()->SetActive(false);
    }
    // Comes last because it looks up the progress component added above and hands it the volume
    // goal.
    RefreshControls();
}

void GrindableRoot::RefreshControls() {
    auto* progress = gameObject()->GetComponent<Progress::GrindProgress>();
    const GrindingMode mode = Gx::Services::AbTest::ControlModeExtension::GetGrindingMode(GrindControlMode::Resolve());
    // Made before the controls are touched, so a mode without a provider throws while the previous
    // controls are still in place.
    auto volumeToSave = VolumeToSaveOf(mode, type);
    if (volumeToSave == nullptr) {
        throw Runtime::InvalidOperationError("The grinding mode " + std::to_string(static_cast<int>(mode)) +
                                             " has no controls.");
    }
    IGrindControls::Installed().Apply(*this, mode);
    if (progress != nullptr) {
        progress->SetVolumeToSaveProvider(std::move(volumeToSave));
    }
}

void GrindableRoot::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    // Set before the handlers are removed, so neither a later enable nor a mode change can bring
    // the controls back.
    finished = true;
    // This removes the handler while GrindFinished is being raised, so the event has to allow
    // removal from inside a handler.
    OnDisable();
    Limit::GrindLimitLineHelper::SetActive(*gameObject(), false);
    if (Limit::GrindLimitBlink* blink = grindLimitBlink.Get()) {
        Destroy(blink->gameObject());
    }
    // From here on IsPassingGrindLimit answers false, as it does before the blink is set up.
    grindLimitBlink = nullptr;
}

bool GrindableRoot::IsPassingGrindLimit() const {
    const Limit::GrindLimitBlink* blink = grindLimitBlink.Get();
    return blink != nullptr && blink->IsContactingGrinder();
}

// Returns the first object whose name ends in "_Trail", in the order the search yields them, or
// null. A name such as "_Trail_2" does not match.
Engine::Transform* GrindableRoot::FindTrail(GameObject& grindableRoot) {
    for (Engine::Transform* node : grindableRoot.GetComponentsInChildren<Engine::Transform>()) {
        if (EndsWith(node->gameObject()->name(), "_Trail")) {
            return node;
        }
    }
    return nullptr;
}

void GrindableRoot::SetTrailActive(bool isActive) {
    if (GameObject* trail = trailRoot.Get()) {
        trail->SetActive(isActive);
    }
}

// Finds the lowest vertex height over both parts and carries it to world space through one part's
// transform. The heights are compared as local values, which relies on both parts sharing one
// local space. If the cut part reaches down to -0.2 and the saved part to -0.5, the point is (0,
// -0.5, 0) in the cut part's space.
Vector3 GrindableRoot::GetBottomMeshWorldPosition() const {
    float lowest = std::numeric_limits<float>::infinity();
    bool any = false;
    for (const auto* part : {meshFilterToCut.Get(), meshFilterToSave.Get()}) {
        // A part can be unset, lack a mesh or have an empty one; skipping it keeps the infinite
        // start value out of the result.
        if (part == nullptr || part->sharedMesh() == nullptr || part->sharedMesh()->vertexCount() == 0) {
            continue;
        }
        for (const Vector3& vertex : part->sharedMesh()->vertices()) {
            lowest = std::min(lowest, vertex.y);
        }
        any = true;
    }
    // The cut part is preferred even when its mesh is empty, and the saved part stands in when it
    // is unset. With no vertices at all the root's own position is returned.
    const Engine::MeshFilter* origin = meshFilterToCut ? meshFilterToCut.Get() : meshFilterToSave.Get();
    if (!any || origin == nullptr) {
        return transform()->position();
    }
    return origin->transform()->TransformPoint({0, lowest, 0});
}

namespace GrindableRootExtension {

Limit::GrindLimit* GetGrindLimit(const GrindableRoot& grindableRoot) {
    return grindableRoot.GetComponent<Limit::GrindLimit>();
}

Progress::GrindProgress* GetProgress(const GrindableRoot& grindableRoot) {
    return grindableRoot.GetComponent<Progress::GrindProgress>();
}

} // namespace GrindableRootExtension

} // namespace Brindle::Grinding

BRINDLE_COMPONENT(Brindle::Grinding::GrindableRoot);
