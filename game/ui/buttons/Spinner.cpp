/*
 * Turns its transform by a fixed step in each Update; Hide deactivates the whole object, and Show
 * brings it back.
 */
#include "game/ui/buttons/Spinner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

BRINDLE_COMPONENT(Spinner);

void Spinner::Update() {
    transform()->Rotate(Engine::Vector3::forward, speed, Engine::Space::Self);
}

void Spinner::Show() {
    gameObject()->SetActive(true);
}

void Spinner::Hide() {
    gameObject()->SetActive(false);
}
