/*
 * Builds a resource path for a judge or a judge's item and loads the template found there. Two
 * constant tables turn the enum values into file names, the path builders add the root and the
 * prefix, and the loaders pass the finished path to LoadTemplate. The key is looked up while the
 * path is built, so an unlisted type fails before a load starts.
 */
#include "game/services/assets/JudgeAssetService.h"

namespace Gx::Services::Assets {

using Brindle::Characters::Judges::JudgeItemType;
using Brindle::Characters::Judges::JudgeType;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The names must match the resource files letter for letter: the cooks and pirates
// carry a theme and a number, the others a bare lower-case name.
const std::map<JudgeType, std::string>& JudgeAssetService::TypeToJudge() {
    static const std::map<JudgeType, std::string> table{
        {JudgeType::Bee, "bee"},
        {JudgeType::Elf, "elf"},
        {JudgeType::Engineer, "engineer"},
        {JudgeType::Girlcap, "girlcap"},
        {JudgeType::Tamsel, "tamsel"},
        {JudgeType::Jester, "jester"},
        {JudgeType::King, "king"},
        {JudgeType::Magician, "magician"},
        {JudgeType::Rabbit, "rabbit"},
        {JudgeType::Santa, "santa"},
        {JudgeType::Viking, "viking"},
        {JudgeType::Witch, "witch"},
        {JudgeType::Cook_00, "Kitchen_cook_00"},
        {JudgeType::Cook_01, "Kitchen_cook_01"},
        {JudgeType::Cook_02, "Kitchen_cook_02"},
        {JudgeType::Pirate_00, "Pirates_pirate_00"},
        {JudgeType::Pirate_01, "Pirates_pirate_01"},
        {JudgeType::Pirate_02, "Pirates_pirate_02"},
        {JudgeType::Pirate_03, "Pirates_pirate_03"},
    };
    return table;
}

const std::map<JudgeItemType, std::string>& JudgeAssetService::TypeToItem() {
    static const std::map<JudgeItemType, std::string> table{
        {JudgeItemType::ScoreTable, "score_table"},
        {JudgeItemType::Chicken, "chicken"},
        {JudgeItemType::Fish, "fish"},
        {JudgeItemType::ToiletPaper, "toilet_paper"},
        {JudgeItemType::KitchenPan, "Kitchen_pan_00"},
        {JudgeItemType::KitchenSticks, "Kitchen_sticks_00"},
        {JudgeItemType::PiratesBottle, "Pirates_bottle_00"},
        {JudgeItemType::PiratesHook, "Pirates_hook_00"},
        {JudgeItemType::PiratesParrot, "Pirates_parrot_00"},
        {JudgeItemType::PiratesSword, "Pirates_sword_00"},
    };
    return table;
}

std::string JudgeAssetService::GetJudgePath(JudgeType type) {
    return std::string(TemplatesRoot) + std::string(JudgePrefix) + Lookup(TypeToJudge(), type);
}

// KitchenPan, for example, gives "Prefabs/Judges/Items/Judges_Items_Kitchen_pan_00".
std::string JudgeAssetService::GetJudgeItemPath(JudgeItemType type) {
    return std::string(TemplatesRoot) + std::string(JudgeItemPrefix) + Lookup(TypeToItem(), type);
}

std::shared_ptr<Engine::Template> JudgeAssetService::LoadJudge(JudgeType type) const {
    return LoadTemplate(GetJudgePath(type));
}

std::shared_ptr<Engine::Template> JudgeAssetService::LoadJudgeItem(JudgeItemType type) const {
    return LoadTemplate(GetJudgeItemPath(type));
}

} // namespace Gx::Services::Assets
