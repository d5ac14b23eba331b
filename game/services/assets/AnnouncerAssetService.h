#pragma once
// AnnouncerAssetService: the announcer's emotion icons, LoadEmotionIcon(emotion) at "Textures/" + IconPrefix + the
// postfix of TypeToPostfix ("Textures/Announcer/Announcer_negative_00" ... "Announcer_positive_04"), loaded from the
// resources on every call; none when the picture is missing. An emotion without an entry (None, or an integer the
// enumeration does not name) fails with the missing-key error and loads nothing.
//
// Thread: the main thread only.

#include "game/services/assets/AnnouncerEmotionType.h"
#include "game/services/assets/AssetServiceBase.h"

#include <map>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class AnnouncerAssetService final : public AssetServiceBase {
public:
    static constexpr std::string_view IconPrefix = "Announcer/Announcer_";

    explicit AnnouncerAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    static const std::map<::Gui::Announcer::AnnouncerEmotionType, std::string>& TypeToPostfix();
    // "Textures/Announcer/Announcer_" + the emotion's postfix; the missing-key error for an emotion without one.
    static std::string GetEmotionIconPath(::Gui::Announcer::AnnouncerEmotionType emotion);

    std::shared_ptr<Engine::Sprite> LoadEmotionIcon(::Gui::Announcer::AnnouncerEmotionType emotion) const;
};

} // namespace Gx::Services::Assets
