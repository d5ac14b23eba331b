#pragma once
// Application: what the game asks about the running application and the device it runs on, and the few
// requests it makes of it (open an address, quit).
//
// - platform: the game runs as its phone build would, so the default is RuntimePlatform::Android, and
//   isMobilePlatform is true; the configuration may choose another (SetPlatform). isEditor is true only for
//   LinuxEditor.
// - version: the build's version ("0.1.0" style, from the project); identifier and productName: "brindle".
// - internetReachability: configuration (default ReachableViaLocalAreaNetwork, a desktop on a network);
//   any thread may read and set it.
// - targetFrameRate and the folders (persistentDataPath, temporaryCachePath, dataPath, streamingAssetsPath)
//   are Time's and Paths' values, forwarded here.
// - isPlaying: a Loop is running. isFocused: its last focus event (true until one says otherwise).
// - OpenURL(url): the address is logged and handed to the opener, only when it is well formed and its scheme
//   is http, https or market (a store page); anything else (a file, a script, a command, control characters
//   or spaces) is refused with a warning, so text from outside can never make the game run something. The
//   default opener starts xdg-open with the address as its only argument (no shell) when a display and
//   xdg-open exist, and does not wait for it; tests replace the opener (SetUrlOpener).
// - Quit(): asks the running loop to stop after the current frame; Loop::Run then ends through the normal
//   quit path (Loop::SendQuitSequence: the pause, then the quit calls; then the loop's end destroys every
//   object). Code that drives frames itself reads Loop::quitRequested(). Without a running loop it does nothing.
//
// Thread: the main thread, except internetReachability.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, LinuxEditor, Android, IPhonePlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Opens an accepted address; answers whether it could be handed on.
    using UrlOpener = std::function<bool(const std::string& url)>;

    static std::string version();
    static std::string identifier();
    static std::string productName();

    static RuntimePlatform platform() noexcept;
    static void SetPlatform(RuntimePlatform value) noexcept;
    static bool isMobilePlatform() noexcept;
    static bool isEditor() noexcept;

    static NetworkReachability internetReachability() noexcept;
    static void SetInternetReachability(NetworkReachability value) noexcept;

    static int targetFrameRate() noexcept;
    static void SetTargetFrameRate(int value) noexcept;

    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string dataPath();
    static std::string streamingAssetsPath();

    static bool isPlaying() noexcept;
    static bool isFocused() noexcept;

    // True when the address was accepted and the opener took it.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would accept the address.
    static bool IsOpenableUrl(std::string_view url);
    // Replaces the opener (an empty one restores the default) and gives back the previous one.
    static UrlOpener SetUrlOpener(UrlOpener opener);

    static void Quit();

    // Restores the configuration defaults and the default opener (tests).
    static void Reset();
};

} // namespace Engine
