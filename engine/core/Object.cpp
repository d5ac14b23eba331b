#include "engine/core/Object.h"

#include "engine/core/detail/World.h"

#include <atomic>

namespace Engine {
namespace {

// Ids start at 1 and only grow, so no two objects of a run ever share one.
std::atomic<std::int32_t> nextInstanceId{1};

} // namespace

Object::Object(std::string name)
    : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      slot_(Detail::ObjectSlots::Acquire(instanceId_)), name_(std::move(name)) {}

Object::~Object() {
    MarkDestroyed();
}

void Object::Destroy(Object* target, float delaySeconds) {
    Detail::World::Get().Destroy(target, delaySeconds);
}

void Object::DestroyImmediate(Object* target) {
    Detail::World::Get().DestroyImmediate(target);
}

void Object::DontDestroyOnLoad(Object* target) {
    Detail::World::Get().DontDestroyOnLoad(target);
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit) {
    Detail::World::Get().VisitComponents(includeInactive, visit);
}

} // namespace Engine
