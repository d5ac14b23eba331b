/*
 * Builds screens and pop-ups from templates under the current GUI roots and keeps weak lists of
 * those it has open. A new screen is built and initialized first, then the old ones are sent away,
 * and only then is it listed, so a replacement never removes itself. Old screens close directly or
 * through their hide animation. Pop-ups have a separate list, which is searched by type before
 * anything is built.
 */
#include "game/services/screens/ScreenServiceImpl.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/services/paths/Paths.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/ScreenAnimations.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <utility>

namespace Gx::Services {

namespace {

// Reads the roots at each call, so objects always go under the ones currently set. With none set
// it throws before anything has been instantiated.
Engine::Transform* Root(bool late) {
    IGuiRoots* roots = GuiRoots::Current();
    if (roots == nullptr) {
        throw Runtime::InvalidOperationError("No GUI roots are set to build screens and pop-ups under.");
    }
    return late ? roots->LateGuiRootTransform() : roots->GuiRootTransform();
}

// Turns a fresh instance into its expected component. On a mismatch the instance is destroyed
// before the throw, since no list refers to it yet and it would otherwise stay under the GUI root.
template <class T> T& Built(Engine::GameObject* object, const std::string& path) {
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        Engine::Object::Destroy(object);
        throw Runtime::InvalidOperationError("The template '" + path + "' has no " +
                                             std::string(Runtime::TypeOf<T>().Name()) + " on its root.");
    }
    return *component;
}

} // namespace

ScreenServiceImpl::ScreenServiceImpl(std::shared_ptr<Assets::PopupAssetService> popupAssetService)
    : popupAssetService(std::move(popupAssetService)) {}

Gui::ScreenBase& ScreenServiceImpl::ShowScreen(Gui::ScreenType screenType, const DestroyFilter& destroyFilter) {
    const std::string path = Brindle::Paths::Screens::Get(screenType);
    const auto screenTemplate = Engine::Resources::Load<Engine::Template>(path);
    Engine::GameObject* object = Engine::Instantiate(screenTemplate, Root(false));
    Gui::ScreenBase& screen = Built<Gui::ScreenBase>(object, path);
    // Runs before the old screens are dealt with, so OnShowScreen for the new screen precedes
    // OnCloseScreen for those it replaces.
    screen.Initialize(screenType);
    return ShowScreen(screen, destroyFilter);
}

Gui::ScreenBase& ScreenServiceImpl::ShowScreen(Gui::ScreenBase& screen, const DestroyFilter& destroyFilter) {
    // Has to come before the new screen is listed; otherwise the same pass, without a filter,
    // would close it too.
    DestroyActiveScreens(destroyFilter);
    currentScreens.emplace_back(&screen);
    if (auto* animations = screen.gameObject()->GetComponent<ScreenAnimations>()) {
        animations->Show(nullptr);
    }
    return screen;
}

void ScreenServiceImpl::DestroyActiveScreens(const DestroyFilter& destroyFilter) {
    // Walks backwards because entries are erased on the way: with three screens, erasing position
    // 2 leaves positions 0 and 1 still to be visited unshifted.
    for (std::size_t index = currentScreens.size(); index > 0; --index) {
        Gui::ScreenBase* screen = currentScreens[index - 1].Get();
        // The filter is asked about live screens only; a handle whose screen is gone is dropped
        // from the list whatever the filter.
        if (screen != nullptr && destroyFilter && !destroyFilter(*screen)) {
            continue;
        }
        // The screen leaves the list before its hide or close runs, so that nothing it calls sees it as active.
        currentScreens.erase(currentScreens.begin() + static_cast<std::ptrdiff_t>(index - 1));
        if (screen == nullptr) {
            continue;
        }
        if (auto* animations = screen->gameObject()->GetComponent<ScreenAnimations>()) {
            // The callback captures nothing and finds the screen again through the animation
            // component it receives, so it holds no pointer that could go stale during the hide.
            animations->Hide([](ScreenAnimations& ended) {
                if (auto* closing = ended.gameObject()->GetComponent<Gui::ScreenBase>()) {
                    closing->Close();
                }
            });
        } else {
            screen->Close();
        }
    }
}

bool ScreenServiceImpl::IsShowingPopup() const {
    return std::any_of(currentPopups.begin(), currentPopups.end(),
                       [](const OpenPopup& open) { return open.popup.Get() != nullptr; });
}

Gui::PopupBase& ScreenServiceImpl::ShowPopup(Gui::PopupType type) {
    const auto popupTemplate = popupAssetService->Load(type);
    for (const OpenPopup& open : currentPopups) {
        Gui::PopupBase* popup = open.popup.Get();
        // A pop-up already being destroyed can still be reached through its handle, so it is
        // passed over and a new one of that type is built.
        if (popup != nullptr && !popup->gameObject()->IsDestroying() && open.type == type) {
            return *popup;
        }
    }
    Engine::GameObject* object = Engine::Instantiate(popupTemplate, Root(true));
    Gui::PopupBase& popup = Built<Gui::PopupBase>(object, Assets::PopupAssetService::GetPath(type));
    currentPopups.push_back({type, &popup});
    return popup;
}

void ScreenServiceImpl::DestroyPopup(Gui::PopupBase& popup) {
    // Entries are matched by handle rather than by type, so exactly this pop-up is forgotten. A
    // pop-up that was never listed is still destroyed.
    const Engine::Ref<Gui::PopupBase> handle(&popup);
    const auto listed = std::find_if(currentPopups.begin(), currentPopups.end(),
                                     [&handle](const OpenPopup& open) { return open.popup == handle; });
    if (listed != currentPopups.end()) {
        currentPopups.erase(listed);
    }
    Engine::Object::Destroy(popup.gameObject());
}

std::vector<Gui::ScreenBase*> ScreenServiceImpl::CurrentScreens() const {
    std::vector<Gui::ScreenBase*> live;
    for (const Engine::Ref<Gui::ScreenBase>& screen : currentScreens) {
        if (Gui::ScreenBase* alive = screen.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

} // namespace Gx::Services
