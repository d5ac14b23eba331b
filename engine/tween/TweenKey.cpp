/*
 * Decides whether a key's object still exists and whether two keys name the same one, going by the
 * kind of object each was built from.
 */
#include "engine/tween/TweenKey.h"

namespace Engine {

void TweenKey::AssignObject(const Object* object) noexcept {
    kind_ = Kind::Object;
    // The handle only reads the object; a key never writes through it.
    object_ = Ref<Object>(const_cast<Object*>(object)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

bool TweenKey::IsAlive() const noexcept {
    // A key built from a shared pointer to an engine object could be judged both ways; the owner
    // count decides.
    if (watched_) {
        return !life_.expired();
    }
    return kind_ != Kind::Object || object_.Get() != nullptr;
}

bool operator==(const TweenKey& a, const TweenKey& b) noexcept {
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
    case TweenKey::Kind::None:
        return true;
    case TweenKey::Kind::Object:
        return a.object_ == b.object_;
    case TweenKey::Kind::Address:
        return a.address_ == b.address_;
    }
    return false;
}

} // namespace Engine
