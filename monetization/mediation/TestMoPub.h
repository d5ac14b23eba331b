#pragma once
// TestMoPub: a developer's test screen of the mediation bridge, drawn in the immediate-mode GUI pass. While it
// lives it writes every one of the bridge's nine reports to the engine's log as one line; each frame it draws a
// column of buttons: one per configured format with its ad unit id, the test-mode flag, "SetUserConsent" (gives
// consent), "Initialize " (starts the SDK), for each configured format its availability (asked anew every frame)
// and its show (and for the banner its hide) button, and the SDK's version. Nothing in the game makes it.
//
// Thread: the main thread; the consent reports' lines are written on the SDK's thread (the log takes any thread).

#include "engine/core/math/Rect.h"
#include "engine/gui/GuiBehaviour.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "runtime/Delegate.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <string>

namespace Modules::MoPub {

class TestMoPub final : public Engine::GuiBehaviour {
public:
    BRINDLE_OBJECT(TestMoPub)

    using AdModule = General::Abstraction::AdModule;
    using AdActionResultType = General::Abstraction::AdActionResultType;

    TestMoPub();
    ~TestMoPub() override;
    TestMoPub(const TestMoPub&) = delete;
    TestMoPub& operator=(const TestMoPub&) = delete;
    TestMoPub(TestMoPub&&) = delete;
    TestMoPub& operator=(TestMoPub&&) = delete;

    // The rectangle of row `row` (from 0) on the current screen, in GUI pixels.
    static Engine::Rect Row(int row);

    BRINDLE_FIELDS(TestMoPub)

protected:
    void OnGUI() override;

private:
    static void ConsentWindowShowed();
    static void ConsentStatusChanged(bool isConsentAvailable, AdActionResultType result, const std::string& error);
    static void Requested(AdModule module, const std::string& adIdentifier);
    static void Responded(AdModule module, std::int32_t delay, AdActionResultType result, const std::string& error,
                          const std::string& adIdentifier);
    static void Impression(AdModule module, const std::string& json, const std::string& adIdentifier, double revenue);
    static void Shown(AdModule module, AdActionResultType result, std::int32_t delay, const std::string& error,
                      const std::string& adIdentifier);
    static void Hidden(AdModule module, AdActionResultType result, const std::string& error,
                       const std::string& adIdentifier);
    static void Clicked(AdModule module, const std::string& adIdentifier);
    static void Expired(AdModule module, std::int32_t delay, const std::string& adIdentifier);
};
BRINDLE_TYPE(TestMoPub, "Modules.MoPub", "TestMoPub", Bases<Engine::GuiBehaviour>);

} // namespace Modules::MoPub
