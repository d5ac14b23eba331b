#include "game/services/DataHub.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace Brindle::Data {

namespace {

constexpr std::string_view kTargetsPath = "Data/Targets/Data_Targets";

template <class T> std::shared_ptr<T> Cached(std::shared_ptr<T>& field, std::string_view path) {
    if (field == nullptr) {
        field = Engine::Resources::Load<T>(path);
    }
    return field;
}

} // namespace

DataHub& DataHub::Instance() {
    static DataHub hub;
    return hub;
}

const std::vector<DataHub::AssetPath>& DataHub::AssetPaths() {
    static const std::vector<AssetPath> paths{{"CameraData", "Data/Camera/Data_Camera"},
                                              {"JudgesData", "Data/Judges/Data_Judges"},
                                              {"GrindablesData", "Data/Grindables/Data_Grindables"},
                                              {"ShootingGalleryData", "Data/ShootingGallery/Data_ShootingGallery"},
                                              {"LevelsData", LevelsPath},
                                              {"LobbyData", "Data/Lobby/Data_Lobby"},
                                              {"ShopData", "Data/Shop/Data_Shop"},
                                              {"GuiData", "Data/Gui/Data_Gui"},
                                              {"TargetsData", kTargetsPath},
                                              {"ChestsData", "Data/Chests/Data_Chests"}};
    return paths;
}

std::vector<std::string> DataHub::CheckAssets() const {
    std::vector<std::string> missing;
    for (const AssetPath& entry : AssetPaths()) {
        if (!Engine::Resources::Exists(entry.path)) {
            Engine::Debug::LogError("[DataHub] The data asset " + std::string(entry.asset) + " is missing at '" +
                                    std::string(entry.path) + "'.");
            missing.emplace_back(entry.path);
        }
    }
    return missing;
}

std::shared_ptr<Levels::LevelsData> DataHub::Levels() {
    return Cached(levelsData, LevelsPath);
}

std::shared_ptr<Targets::TargetsData> DataHub::Targets() {
    return Cached(targetsData, kTargetsPath);
}

} // namespace Brindle::Data
