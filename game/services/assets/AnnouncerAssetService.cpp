/*
 * An emotion becomes a texture path through a fixed table, and the sprite is then loaded from that
 * path; a failed lookup throws before any loading starts.
 */
#include "game/services/assets/AnnouncerAssetService.h"

namespace Gx::Services::Assets {

using ::Gui::Announcer::AnnouncerEmotionType;

const std::map<AnnouncerEmotionType, std::string>& AnnouncerAssetService::TypeToPostfix() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new emotion needs a row here before its icon can load.
    static const std::map<AnnouncerEmotionType, std::string> table{
        {AnnouncerEmotionType::Negative_00, "negative_00"}, {AnnouncerEmotionType::Negative_01, "negative_01"},
        {AnnouncerEmotionType::Negative_02, "negative_02"}, {AnnouncerEmotionType::Positive_00, "positive_00"},
        {AnnouncerEmotionType::Positive_01, "positive_01"}, {AnnouncerEmotionType::Positive_02, "positive_02"},
        {AnnouncerEmotionType::Positive_03, "positive_03"}, {AnnouncerEmotionType::Positive_04, "positive_04"},
    };
    return table;
}

std::string AnnouncerAssetService::GetEmotionIconPath(AnnouncerEmotionType emotion) {
    // Positive_03, for example, joins "Textures/", "Announcer/Announcer_" and "positive_03".
    return std::string(TexturesRoot) + std::string(IconPrefix) + Lookup(TypeToPostfix(), emotion);
}

std::shared_ptr<Engine::Sprite> AnnouncerAssetService::LoadEmotionIcon(AnnouncerEmotionType emotion) const {
    return LoadSprite(GetEmotionIconPath(emotion));
}

} // namespace Gx::Services::Assets
