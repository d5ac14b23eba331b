/*
 * Swaps the control components on a grindable to suit its grinding mode, and installs itself
 * during static initialisation. Controls that do not belong to the mode are removed before the new
 * ones are added, while those already present are kept, so applying the same mode again does not
 * duplicate them.
 */
#include "game/play/controls/GrindControls.h"

#include "engine/core/GameObject.h"
#include "game/play/controls/AutoAttackAngle.h"
#include "game/play/controls/AutoRotation.h"
#include "game/play/controls/StickGrindableMover.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/play/controls/StickRoller.h"
#include "game/play/grinding/GrindableRoot.h"

namespace Brindle::Grinding::Controls {

using Engine::GameObject;
using Gx::Services::Ua::Grinding::GrindingMode;

namespace {

// The component of the type on the object: the one there, else a new one.
template <class T> T* Ensure(GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? found : object.AddComponent<T>();
}

template <class T> void RemoveNow(GameObject* object) {
    // Null when the grindable has no auto-rotation root, so there is nothing to remove.
    if (object == nullptr) {
        return;
    }
    if (T* found = object->GetComponent<T>()) {
        // Immediate, so the old control is gone before its replacement is added and the two do not
        // both drive the root.
        Engine::Object::DestroyImmediate(found);
    }
}

// Must stay above installed: objects in one source file are initialised in order, and Install
// needs a constructed object.
const GrindControls controls;
[[maybe_unused]] const bool installed = (IGrindControls::Install(controls), true);

} // namespace

void GrindControls::Apply(GrindableRoot& root, GrindingMode mode) const {
    GameObject& rootObject = *root.gameObject();
    GameObject* rotation = root.AutoRotationRoot() != nullptr ? root.AutoRotationRoot()->gameObject() : nullptr;
    if (mode == GrindingMode::AutoRotateAndTilt) {
        RemoveNow<StickGrindableMover>(&rootObject);
        RemoveNow<StickRoller>(&rootObject);
        if (rotation != nullptr) {
            Ensure<AutoRotation>(*rotation);
        }
        Ensure<AutoAttackAngle>(rootObject);
        return;
    }
    if (mode == GrindingMode::AutoRotate) {
        RemoveNow<AutoAttackAngle>(&rootObject);
        if (rotation != nullptr) {
            Ensure<AutoRotation>(*rotation);
        }
    } else {
        RemoveNow<AutoRotation>(rotation);
        RemoveNow<AutoAttackAngle>(&rootObject);
    }
    Ensure<StickGrindableMover>(rootObject);
    // The root is set even on a roller that was already there.
    Ensure<StickRoller>(rootObject)->SetGrindableRoot(&root);
}

void GrindControls::RefreshInput() const {
    Input::StickInputRepository::Instance().RefreshMode();
}

} // namespace Brindle::Grinding::Controls
