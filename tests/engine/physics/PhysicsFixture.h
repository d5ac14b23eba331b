#pragma once
// A running Loop (EngineFixture.h) with helpers that build small physics scenes, and ContactRecorder, a behaviour
// that writes its physics calls into the journal ("Label.TriggerEnter(Other)").

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/EngineFixture.h"

#include <string>

namespace Engine::Testing {

class ContactRecorder : public Behaviour {
public:
    BRINDLE_OBJECT(ContactRecorder)

    ContactRecorder() : label(gameObject()->name()) {}

    std::string label;
    // The payload of the last collision call.
    Collision lastCollision;

protected:
    void OnCollisionEnter(const Collision& collision) override {
        lastCollision = collision;
        Note("CollisionEnter", collision.collider.Get());
    }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", &other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", &other); }

private:
    void Note(const char* event, const Collider* other) {
        if (Recorder::journal != nullptr) {
            Recorder::journal->lines.push_back(label + "." + event + "(" +
                                               (other != nullptr ? other->gameObject()->name() : "none") + ")");
        }
    }
};

class PhysicsTest : public EngineTest {
protected:
    // A box collider on a new object at the position (a child of parent when given).
    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one,
                            bool trigger = false, GameObject* parent = nullptr) {
        GameObject* object = Make(name, parent);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    static ContactRecorder* Listen(GameObject* object) { return object->AddComponent<ContactRecorder>(); }

    // Runs frames of 1/50 s: one fixed step each at time scale 1.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(0.02);
        }
    }
};

} // namespace Engine::Testing
