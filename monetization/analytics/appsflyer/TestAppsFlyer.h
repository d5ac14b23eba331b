#pragma once
// TestAppsFlyer: a developer's test screen for the attribution SDK, drawn in the immediate-mode GUI pass every
// frame. Nothing in the game makes one; a scene may hold it.
//
// Five buttons, each 0.8 of the screen's width wide and 0.06 of its height high, 0.1 of the width from the left,
// with their tops at 0.21, 0.29, 0.45, 0.61 and 0.69 of the height, in a text size of 0.035 of the height
// (whole pixels):
//   "APP ID = " + the settings asset's app id                            (no action)
//   "DEV KEY = " + the developer key with all but its last four characters shown as '*'   (no action)
//   "Initialize "             starts the SDK (QxAppsFlyerManager::Initialize, no debug value)
//   "Send Event = TEST"       LogEvent("TEST", "080")
//   "Send Purchase = 0.66$"   LogRichEvent("af_purchase", {"af_content_id": "com.some.id", "af_currency": "USD",
//                             "af_revenue": "0.99", "af_quantity": "1"})
// Buttons() gives the layout for the current screen, as OnGUI draws it.
//
// Thread: the main thread.

#include "engine/core/math/Rect.h"
#include "engine/gui/GuiBehaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace Modules::AppsFlyer {

class TestAppsFlyer final : public Engine::GuiBehaviour {
public:
    BRINDLE_OBJECT(TestAppsFlyer)

    struct Button {
        Engine::Rect rect;
        std::string text;
        // Empty for the two buttons that only show a value.
        std::function<void()> action;
    };

    // The text size for a screen of this height.
    static float ButtonTextSize(int screenHeight);
    // The five buttons for the current screen, top to bottom.
    static std::vector<Button> Buttons();

protected:
    void OnGUI() override;

    BRINDLE_FIELDS(TestAppsFlyer)
};
BRINDLE_TYPE(TestAppsFlyer, "Modules.AppsFlyer", "TestAppsFlyer", Bases<Engine::GuiBehaviour>);

} // namespace Modules::AppsFlyer
