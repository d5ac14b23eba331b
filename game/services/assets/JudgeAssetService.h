#pragma once
// JudgeAssetService: the judges' templates and the items they raise, neither cloned (the judge anchors clone them):
// LoadJudge(type) at "Prefabs/" + JudgePrefix + TypeToJudge's name ("Prefabs/Characters/Characters_bee"),
// LoadJudgeItem(type) at "Prefabs/" + JudgeItemPrefix + TypeToItem's name. A type without an entry (None) fails
// with the missing-key error and loads nothing; a missing template gives none.
//
// Thread: the main thread only.

#include "game/services/JudgeItemType.h"
#include "game/services/JudgeType.h"
#include "game/services/assets/AssetServiceBase.h"

#include <map>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class JudgeAssetService final : public AssetServiceBase {
public:
    static constexpr std::string_view JudgePrefix = "Characters/Characters_";
    static constexpr std::string_view JudgeItemPrefix = "Judges/Items/Judges_Items_";

    explicit JudgeAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    static const std::map<Brindle::Characters::Judges::JudgeType, std::string>& TypeToJudge();
    static const std::map<Brindle::Characters::Judges::JudgeItemType, std::string>& TypeToItem();
    static std::string GetJudgePath(Brindle::Characters::Judges::JudgeType type);
    static std::string GetJudgeItemPath(Brindle::Characters::Judges::JudgeItemType type);

    std::shared_ptr<Engine::Template> LoadJudge(Brindle::Characters::Judges::JudgeType type) const;
    std::shared_ptr<Engine::Template> LoadJudgeItem(Brindle::Characters::Judges::JudgeItemType type) const;
};

} // namespace Gx::Services::Assets
