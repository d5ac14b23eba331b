/*
 * Draws a column of test buttons and, on a press, runs the action stored with that button. OnGUI
 * asks Buttons() for a new list in each pass, so positions and shown settings follow the current
 * screen and settings with no state kept here.
 */
#include "monetization/analytics/appsflyer/TestAppsFlyer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"

#include <memory>

namespace Modules::AppsFlyer {

BRINDLE_COMPONENT(TestAppsFlyer);

namespace {

// Each press builds its own parameter set; all values go in as text, numbers included.
void SendTestPurchase() {
    auto parameters = std::make_shared<General::Abstraction::EventParameters>();
    parameters->Insert("af_content_id", "com.some.id");
    parameters->Insert("af_currency", "USD");
    parameters->Insert("af_revenue", "0.99");
    parameters->Insert("af_quantity", "1");
    QxAppsFlyerManager::LogRichEvent("af_purchase", parameters);
}

} // namespace

// The inner cast drops the fraction: a height of 1080 gives 37.8, so 37.
float TestAppsFlyer::ButtonTextSize(int screenHeight) {
    return static_cast<float>(static_cast<int>(static_cast<float>(screenHeight) * 0.035F));
}

std::vector<TestAppsFlyer::Button> TestAppsFlyer::Buttons() {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // On a 1000 by 2000 screen, at(0.21F) gives left 100, top 420, width 800 and height 120.
    const auto at = [width, height](float top) {
        return Engine::Rect(width * 0.1F, height * top, width * 0.8F, height * 0.06F);
    };
    std::vector<Button> buttons;
    buttons.push_back({at(0.21F), "APP ID = " + QxAppsFlyerSettings::AppID(), {}});
    buttons.push_back({at(0.29F), "DEV KEY = " + QxAppsFlyerSettings::MaskedDevKey(), {}});
    buttons.push_back({at(0.45F), "Initialize ", [] { QxAppsFlyerManager::Initialize(); }});
    buttons.push_back({at(0.61F), "Send Event = TEST", [] { QxAppsFlyerManager::LogEvent("TEST", "080"); }});
    buttons.push_back({at(0.69F), "Send Purchase = 0.66$", &SendTestPurchase});
    return buttons;
}

void TestAppsFlyer::OnGUI() {
    Engine::Gui::SetFontSize(ButtonTextSize(Engine::Screen::height()));
    for (const Button& button : Buttons()) {
        // The Gui call must stay first: it draws the button, so testing the action first would
        // hide the rows without one.
        if (Engine::Gui::Button(button.rect, button.text) && button.action) {
            button.action();
        }
    }
}

} // namespace Modules::AppsFlyer
