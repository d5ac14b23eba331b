#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : gameObject()->scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    (void)worldPositionStays;
    Detail::World::Get().SetParent(*this, parent);
}

Transform* Transform::root() const noexcept {
    const Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* parent) const noexcept {
    if (parent == nullptr) {
        return false;
    }
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == parent) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Runtime::ArgumentOutOfRangeError("index", "The child index is out of range.");
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) {
        return;
    }
    const auto from = siblings.begin() + current;
    const auto to = siblings.begin() + target;
    if (target < current) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Transform*>(this);
    }
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head) {
            continue;
        }
        if (rest.empty() && slash == std::string_view::npos) {
            return child;
        }
        if (Transform* found = child->Find(rest)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::DetachChildren() {
    Detail::World::Get().DetachChildren(*this);
}

} // namespace Engine
