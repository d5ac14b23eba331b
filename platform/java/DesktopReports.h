#pragma once
// DesktopReports: the reports a phone's plug-in sends about the running application, made from the desktop run,
// so that the game hears them as it would on a device:
//   - The activity's visibility (QxActivityPlugin::ReportVisibility, which the activity wrapper and the
//     application background event of the bridge turn into their reports). The application counts as hidden
//     while its window has lost the focus or is minimised (the loop's application focus and pause events, which
//     the window's SDL events send: SdlInputSource), and as shown once it is focused and not minimised. A change
//     is reported at the next frame, once: a focus loss and a minimise in one frame give one report, and the
//     pause of the quit sequence, after which no frame runs, gives none (its handlers would otherwise run on the
//     plug-in's thread while the game is being torn down).
//   - The network reachability (QxNetworkReachabilityPlugin). While frames run it is read again every
//     kReachabilityIntervalSeconds of real time, on the plug-in class's own thread (the read looks at the file
//     system, which the main thread should not wait for); a reading that differs from the held status is
//     reported through the plug-in's status proxy as a phone's change would be, an equal one reports nothing.
// A headless run gets the same reports: from whatever sends the loop's focus and pause events, and from the
// same reading of the reachability.
//
// Thread: RegisterHooks and the hooks on the main thread; the reachability read on the plug-in class's thread.

#include <cstdint>
#include <functional>

namespace Engine {
class Loop;
}

namespace Platform::Java {

class DesktopReports {
public:
    static constexpr double kReachabilityIntervalSeconds = 1.0;
    // The network status as the plug-in numbers it (0 none, 1 mobile, 2 local network).
    using StatusReader = std::function<std::int32_t()>;

    DesktopReports() = delete;

    // Adds the loop hooks that make the reports; they live as long as the loop. `readStatus` reads the network
    // status (none: the machine's, QxNetworkReachabilityPlugin::SystemStatus).
    static void RegisterHooks(Engine::Loop& loop, StatusReader readStatus = {});
};

} // namespace Platform::Java
