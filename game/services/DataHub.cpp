/*
 * Hands out the game's data assets from one hub, loading each on first use. Every getter pairs its
 * own field with its path constant and leaves the work to Cached, which loads only while the field
 * is empty. AssetPaths lists the same path constants as a table, and CheckAssets walks that table
 * without loading anything. There is no locking around the cached fields, so the getters must not
 * be called from several threads at once.
 */
#include "game/services/DataHub.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace Brindle::Data {

namespace {

constexpr std::string_view kCameraPath = "Data/Camera/Data_Camera";
constexpr std::string_view kJudgesPath = "Data/Judges/Data_Judges";
constexpr std::string_view kGrindablesPath = "Data/Grindables/Data_Grindables";
constexpr std::string_view kShootingGalleryPath = "Data/ShootingGallery/Data_ShootingGallery";
// Taken from the public constant in the class, so the path that other code names and the one
// loaded here cannot drift apart.
constexpr std::string_view kLevelsPath = DataHub::LevelsPath;
constexpr std::string_view kLobbyPath = "Data/Lobby/Data_Lobby";
constexpr std::string_view kShopPath = "Data/Shop/Data_Shop";
constexpr std::string_view kGuiPath = "Data/Gui/Data_Gui";
constexpr std::string_view kTargetsPath = "Data/Targets/Data_Targets";
constexpr std::string_view kChestsPath = "Data/Chests/Data_Chests";

// Takes the field by reference so that the loaded asset stays in the hub's own member. The type to
// load is deduced from that field, so a getter that passes the wrong path still compiles.
template <class T> std::shared_ptr<T> Cached(std::shared_ptr<T>& field, std::string_view path) {
    if (field == nullptr) {
        field = Engine::Resources::Load<T>(path);
    }
    return field;
}

} // namespace

DataHub& DataHub::Instance() {
    // Built on the first call and kept until the program ends; the private constructor keeps other
    // code from making a second hub with its own cache.
    static DataHub hub;
    return hub;
}

const std::vector<DataHub::AssetPath>& DataHub::AssetPaths() {
    // A new asset needs a row here besides its field and getter, or CheckAssets will not look for
    // it. The rows hold views of string literals, which last for the whole run.
    static const std::vector<AssetPath> paths{{"CameraData", kCameraPath},
                                              {"JudgesData", kJudgesPath},
                                              {"GrindablesData", kGrindablesPath},
                                              {"ShootingGalleryData", kShootingGalleryPath},
                                              {"LevelsData", kLevelsPath},
                                              {"LobbyData", kLobbyPath},
                                              {"ShopData", kShopPath},
                                              {"GuiData", kGuiPath},
                                              {"TargetsData", kTargetsPath},
                                              {"ChestsData", kChestsPath}};
    return paths;
}

// Asks only whether each path exists and leaves the cached fields alone, so the getters still do
// the loading afterwards. It goes on after a missing asset, so one run reports them all.
std::vector<std::string> DataHub::CheckAssets() const {
    std::vector<std::string> missing;
    for (const AssetPath& entry : AssetPaths()) {
        if (!Engine::Resources::Exists(entry.path)) {
            Engine::Debug::LogError("[DataHub] The data asset " + std::string(entry.asset) + " is missing at '" +
                                    std::string(entry.path) + "'.");
            // emplace_back builds the string from the view; push_back would not compile, as that
            // conversion is explicit.
            missing.emplace_back(entry.path);
        }
    }
    return missing;
}

// As with the other getters, the caller gets a share in the cached object and not a copy, so a
// change made through it is seen by every other holder.
std::shared_ptr<Camera::CameraData> DataHub::Camera() {
    return Cached(cameraData, kCameraPath);
}

std::shared_ptr<Judges::JudgesData> DataHub::Judges() {
    return Cached(judgesData, kJudgesPath);
}

std::shared_ptr<Grindables::GrindablesData> DataHub::Grindables() {
    return Cached(grindablesData, kGrindablesPath);
}

std::shared_ptr<ShootingGallery::ShootingGalleryData> DataHub::ShootingGallery() {
    return Cached(shootingGalleryData, kShootingGalleryPath);
}

std::shared_ptr<Levels::LevelsData> DataHub::Levels() {
    return Cached(levelsData, kLevelsPath);
}

std::shared_ptr<Lobby::LobbyData> DataHub::Lobby() {
    return Cached(lobbyData, kLobbyPath);
}

std::shared_ptr<Shop::ShopData> DataHub::Shop() {
    return Cached(shopData, kShopPath);
}

std::shared_ptr<Gui::GuiData> DataHub::Gui() {
    return Cached(guiData, kGuiPath);
}

std::shared_ptr<Targets::TargetsData> DataHub::Targets() {
    return Cached(targetsData, kTargetsPath);
}

std::shared_ptr<Chests::ChestsData> DataHub::Chests() {
    return Cached(chestsData, kChestsPath);
}

} // namespace Brindle::Data
