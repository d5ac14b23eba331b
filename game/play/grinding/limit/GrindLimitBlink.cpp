#include "game/play/grinding/limit/GrindLimitBlink.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/ConvexHull.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/play/grinding/GrindControlMode.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/services/DataHub.h"

namespace Brindle::Grinding::Limit {
namespace {

// The zone's shape: the corners of the part's hull as the part is now, so the zone keeps the shape of the part to
// save right after the split and the grinder's later slices of the part do not rebuild it. A convex shape answers
// from its hull's corners only, and every physics step and sweep that meets the zone scans all the points it was
// given: most of a rounded part's vertices lie on its hull's faces or inside it, so they are left out. Points that
// span no volume have no hull and are kept as they are.
std::shared_ptr<Engine::Mesh> ZoneMesh(const Engine::MeshFilter* filter) {
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        return nullptr;
    }
    const Engine::Mesh& part = *filter->sharedMesh();
    Engine::MeshData hull;
    if (!Engine::ConvexHull::Build(part.vertices(), hull)) {
        return std::make_shared<Engine::Mesh>(part);
    }
    auto mesh = std::make_shared<Engine::Mesh>(part.name() + " Blink Hull");
    mesh->SwapMeshData(hull);
    return mesh;
}

} // namespace

GrindLimitBlink* GrindLimitBlink::Setup(GrindableType /*grindableType*/, Engine::GameObject& negativeSplitPart,
                                        Engine::Transform& moveParent) {
    Engine::GameObject* zone = Engine::GameObject::Create("Blink_" + negativeSplitPart.name());
    zone->transform()->SetParent(&moveParent, false);
    zone->transform()->SetLocalPosition(Engine::Vector3::zero);
    zone->transform()->SetLocalRotation(Engine::Quaternion::identity);
    zone->transform()->SetPosition(negativeSplitPart.transform()->position());
    zone->transform()->SetRotation(negativeSplitPart.transform()->rotation());
    const auto* filter = negativeSplitPart.GetComponent<Engine::MeshFilter>();
    auto* shape = zone->AddComponent<Engine::MeshCollider>();
    shape->SetConvex(true);
    shape->SetIsTrigger(true);
    shape->SetSharedMesh(ZoneMesh(filter));
    auto* blink = zone->AddComponent<GrindLimitBlink>();
    const auto* renderer = negativeSplitPart.GetComponent<Engine::Renderer>();
    blink->Initialize(renderer != nullptr ? renderer->sharedMaterial() : nullptr);
    return blink;
}

void GrindLimitBlink::Initialize(std::shared_ptr<Engine::Material> sharedMaterialToBlink) {
    materialToBlink = std::move(sharedMaterialToBlink);
    startColor = materialToBlink != nullptr ? materialToBlink->color() : Engine::Color{};
}

void GrindLimitBlink::OnTriggerEnter(Engine::Collider& other) {
    if (contactingGrinder) {
        return;
    }
    contactingGrinder = other.gameObject()->GetComponentInParent<Grinders::Grinder>();
    if (!contactingGrinder || materialToBlink == nullptr ||
        GrindControlMode::Resolve() == Gx::Services::AbTest::ControlMode::AutoRotateAndTilt) {
        return;
    }
    const Engine::Color blinkColor = Data::DataHub::Instance().Grindables()->LimitBlinkColor();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::Tweens::MaterialColor(materialToBlink, "_Color", blinkColor, HalfPeriod));
    sequence.Append(Engine::Tweens::MaterialColor(materialToBlink, "_Color", startColor, HalfPeriod));
    sequence.SetLoops(-1).SetId(this);
}

void GrindLimitBlink::OnTriggerExit(Engine::Collider& other) {
    if (!contactingGrinder) {
        return;
    }
    if (other.gameObject()->GetComponentInParent<Grinders::Grinder>() == contactingGrinder.Get()) {
        contactingGrinder = nullptr;
        StopBlink();
    }
}

void GrindLimitBlink::OnDestroy() {
    StopBlink();
}

void GrindLimitBlink::StopBlink() {
    Engine::Tweens::Kill(this);
    if (materialToBlink != nullptr) {
        materialToBlink->SetColor(startColor);
    }
}

} // namespace Brindle::Grinding::Limit

BRINDLE_COMPONENT(Brindle::Grinding::Limit::GrindLimitBlink);
