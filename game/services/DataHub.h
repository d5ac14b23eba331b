#pragma once
// DataHub: the process-wide entry to the game's static data assets, each loaded from its fixed resource path the
// first time it is asked for and kept for the run (nothing is unloaded). A missing asset leaves its getter empty
// (nullptr) and the next call tries again.
//
// The ten assets and their paths are AssetPaths(): camera, judges, grindables, shooting gallery, levels, lobby,
// shop, GUI, targets and chests, each with its getter. The camera, judges, grindables, shooting-gallery, lobby,
// shop and chests assets also implement IDataAssetCheck, whose Validate() the content check runs.
//
// CheckAssets() looks for every one of the ten at start-up and logs each missing one as an error naming the asset
// and its path (an asset that is missing would otherwise show only later, as an empty asset where its reader
// relies on one); it answers the missing paths.
//
// Thread: the main thread only.

#include "game/services/CameraData.h"
#include "game/services/GrindablesData.h"
#include "game/services/JudgesData.h"
#include "game/services/LevelsData.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/TargetsData.h"
#include "game/services/assets/GuiData.h"
#include "game/services/assets/LobbyData.h"
#include "game/services/chests/ChestsData.h"
#include "game/services/shop/ShopData.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindle::Data {

class DataHub final {
public:
    struct AssetPath {
        std::string_view asset;
        std::string_view path;
    };

    // The level list's path (a level entry names it when the list is missing).
    static constexpr std::string_view LevelsPath = "Data/Levels/Data_Levels";

    static DataHub& Instance();

    static const std::vector<AssetPath>& AssetPaths();
    std::vector<std::string> CheckAssets() const;

    std::shared_ptr<Camera::CameraData> Camera();
    std::shared_ptr<Judges::JudgesData> Judges();
    std::shared_ptr<Grindables::GrindablesData> Grindables();
    std::shared_ptr<ShootingGallery::ShootingGalleryData> ShootingGallery();
    std::shared_ptr<Levels::LevelsData> Levels();
    std::shared_ptr<Lobby::LobbyData> Lobby();
    std::shared_ptr<Shop::ShopData> Shop();
    std::shared_ptr<Gui::GuiData> Gui();
    std::shared_ptr<Targets::TargetsData> Targets();
    std::shared_ptr<Chests::ChestsData> Chests();

private:
    DataHub() = default;

    std::shared_ptr<Grindables::GrindablesData> grindablesData;
    std::shared_ptr<Judges::JudgesData> judgesData;
    std::shared_ptr<ShootingGallery::ShootingGalleryData> shootingGalleryData;
    std::shared_ptr<Camera::CameraData> cameraData;
    std::shared_ptr<Levels::LevelsData> levelsData;
    std::shared_ptr<Lobby::LobbyData> lobbyData;
    std::shared_ptr<Shop::ShopData> shopData;
    std::shared_ptr<Gui::GuiData> guiData;
    std::shared_ptr<Targets::TargetsData> targetsData;
    std::shared_ptr<Chests::ChestsData> chestsData;
};

} // namespace Brindle::Data
