#pragma once
// JudgesData: the judges data asset of the bonus levels' show: the reaction of each score, the pool of reaction
// variants, the delays, the camera's two motions, the judge characters and raisable items the game knows, the
// animation controller every spawned judge gets, and which judges and items each level environment uses (the
// entry of EnvironmentType None is the fallback). JudgesCount is always 3 and is not read from content.
//
// Validate() answers what the show relies on: a Reactions entry for every score from 0 to the top, and a top of at
// least 10, the best shot's score (the result service takes the number of entries minus one as the top score); at
// least JudgesCount reaction variants, none twice; positive camera times and non-negative delays, an upgrade/downgrade
// chance within 0 .. 1, a None environment entry, every judge and item an entry lists known in Judges and Items, and in
// every entry at least one silly item and at least one regular item unless its silly chance is 0.99 or more (then the
// regular kind is never picked).
//
// Thread: the main thread only.

#include "engine/animation/AnimatorController.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/tween/Easing.h"
#include "game/services/EnvironmentType.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/ItemType.h"
#include "game/services/JudgeItemType.h"
#include "game/services/JudgeReactionType.h"
#include "game/services/JudgeType.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Judges {

struct JudgeReactionData {
    std::int32_t Score = 0;
    Characters::Judges::JudgeReactionType Reaction = Characters::Judges::JudgeReactionType::Positive;
    // When this is the shot's score, how many judges play a reaction; the others only show their score.
    std::int32_t JudgesCount = 0;

    BRINDLE_FIELDS(JudgeReactionData, BRINDLE_FIELD(Score), BRINDLE_FIELD(Reaction), BRINDLE_FIELD(JudgesCount))
};
BRINDLE_TYPE(JudgeReactionData, "Brindle.Data.Judges", "JudgeReactionData", ValueType);

struct JudgeData {
    Characters::Judges::JudgeType JudgeType = Characters::Judges::JudgeType::None;

    BRINDLE_FIELDS(JudgeData, BRINDLE_FIELD(JudgeType))
};
BRINDLE_TYPE(JudgeData, "Brindle.Data.Judges", "JudgeData", ValueType);

struct JudgeItemData {
    Characters::ItemType ItemType = Characters::ItemType::None;
    Characters::Judges::JudgeItemType JudgeItemType = Characters::Judges::JudgeItemType::None;

    BRINDLE_FIELDS(JudgeItemData, BRINDLE_FIELD(ItemType), BRINDLE_FIELD(JudgeItemType))
};
BRINDLE_TYPE(JudgeItemData, "Brindle.Data.Judges", "JudgeItemData", ValueType);

struct JudgesCameraMotionData {
    float Time = 20.0F;
    Engine::Ease Ease = Engine::Ease::Linear;

    BRINDLE_FIELDS(JudgesCameraMotionData, BRINDLE_FIELD(Time), BRINDLE_FIELD(Ease))
};
BRINDLE_TYPE(JudgesCameraMotionData, "Brindle.Data.Judges", "JudgesCameraMotionData", ValueType);

struct JudgesCameraData {
    JudgesCameraMotionData UpMotion;
    JudgesCameraMotionData FrontMotion;

    BRINDLE_FIELDS(JudgesCameraData, BRINDLE_FIELD(UpMotion), BRINDLE_FIELD(FrontMotion))
};
BRINDLE_TYPE(JudgesCameraData, "Brindle.Data.Judges", "JudgesCameraData", ValueType);

struct JudgesEnvironmentData {
    Level::EnvironmentType EnvironmentType = Level::EnvironmentType::None;
    std::vector<Characters::Judges::JudgeType> JudgeTypes;
    std::vector<Characters::Judges::JudgeItemType> JudgeItemTypes;
    float SillyItemChance = 1.0F;

    BRINDLE_FIELDS(JudgesEnvironmentData, BRINDLE_FIELD(EnvironmentType), BRINDLE_FIELD(JudgeTypes),
                   BRINDLE_FIELD(JudgeItemTypes), BRINDLE_FIELD(SillyItemChance))
};
BRINDLE_TYPE(JudgesEnvironmentData, "Brindle.Data.Judges", "JudgesEnvironmentData", ValueType);

class JudgesData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(JudgesData)

    std::vector<std::string> Validate() const override;

    std::vector<JudgeReactionData> Reactions;
    std::vector<std::int32_t> ReactionIds;
    float MaxReactionDelay = 1.0F;
    JudgesCameraData Camera;
    float ReactionBeforeCameraMotionEnd = 1.0F;
    std::int32_t JudgesCount = 3;
    float UpDownGradeJudgeReactionChance = 0.33F;
    std::vector<JudgeData> Judges;
    std::vector<JudgeItemData> Items;
    std::shared_ptr<Engine::AnimatorController> AnimationController;
    std::vector<JudgesEnvironmentData> Environments;

    BRINDLE_FIELDS(JudgesData, BRINDLE_FIELD(Reactions), BRINDLE_FIELD(ReactionIds), BRINDLE_FIELD(MaxReactionDelay),
                   BRINDLE_FIELD(Camera), BRINDLE_FIELD(ReactionBeforeCameraMotionEnd),
                   BRINDLE_FIELD(JudgesCount, NotSerialized), BRINDLE_FIELD(UpDownGradeJudgeReactionChance),
                   BRINDLE_FIELD(Judges), BRINDLE_FIELD(Items), BRINDLE_FIELD(AnimationController),
                   BRINDLE_FIELD(Environments))
};
BRINDLE_TYPE(JudgesData, "Brindle.Data.Judges", "JudgesData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Judges
