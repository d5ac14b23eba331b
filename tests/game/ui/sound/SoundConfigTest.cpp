// SoundConfig read from content: every field by its name, the defaults for the fields a file leaves out, and the
// shipped records, one for every sound key the game's cues play, each with a clip the engine can decode.

#include "game/ui/sound/SoundConfig.h"

#include "engine/assets/Resources.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Modules::Sound::SoundConfig;
using Modules::Sound::SoundType;

// Loads sound records through the resource system and checks the values that come out, first for
// records the tests register themselves and then for the shipped ones. The first kind is written
// inline and read back by path, so each expected value stands next to its source. The shipped kind
// switches the resources over first and then walks a table of keys, building both the record path
// and the clip path from a key and its group. What is registered or loaded is shared by the whole
// process, so the teardown resets it after every test, in the derived fixture too.
class SoundConfigTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Resources::Reset(); }
};

// Every value in the record differs from its default, for example priority 7 against 128 and
// spatial blend 0 against 1, so a field that was skipped can't pass by luck.
TEST_F(SoundConfigTest, EveryFieldIsReadByItsName) {
    // The clip and the mixer group are registered before the record is loaded, because the record
    // refers to them by path.
    Engine::Resources::AddAsset("Sounds/Test", Engine::AudioClip::Create("Test", 10, 1, 22050));
    Engine::Resources::AddFile("Mixer/Effects.json", R"({"dataAsset": "AudioMixerGroup", "fields": {"volume": 0.5}})");
    // Files are registered with their extension but loaded and referred to without it:
    // "Config.json" is loaded as "Config".
    Engine::Resources::AddFile("Config.json", R"({"dataAsset": "Modules.Sound.SoundConfig", "fields": {
        "clip": {"asset": "Sounds/Test"}, "soundType": "Music", "outputGroup": {"asset": "Mixer/Effects"},
        "loop": true, "priority": 7, "volume": 0.25, "pitch": 1.5, "stereoPan": -0.5, "spatialBlend": 0,
        "dopplerLevel": 0.75, "spread": 90, "rolloffMode": "Linear", "minDistance": 2, "maxDistance": 40}})");
    const auto config = Engine::Resources::LoadOrThrow<SoundConfig>("Config");
    ASSERT_NE(config, nullptr);
    // The record must hold the same clip that the resources give out for that path, not merely one
    // with equal contents.
    EXPECT_EQ(config->Clip(), Engine::Resources::Load<Engine::AudioClip>("Sounds/Test"));
    EXPECT_EQ(config->TypeOfSound(), SoundType::Music);
    ASSERT_NE(config->OutputGroup(), nullptr);
    EXPECT_FLOAT_EQ(config->OutputGroup()->volume, 0.5F);
    EXPECT_TRUE(config->Loop());
    EXPECT_EQ(config->Priority(), 7);
    EXPECT_FLOAT_EQ(config->Volume(), 0.25F);
    EXPECT_FLOAT_EQ(config->Pitch(), 1.5F);
    EXPECT_FLOAT_EQ(config->StereoPan(), -0.5F);
    EXPECT_FLOAT_EQ(config->SpatialBlend(), 0.0F);
    EXPECT_FLOAT_EQ(config->DopplerLevel(), 0.75F);
    EXPECT_EQ(config->Spread(), 90);
    EXPECT_EQ(config->RolloffMode(), Engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(config->MinDistance(), 2.0F);
    EXPECT_FLOAT_EQ(config->MaxDistance(), 40.0F);
}

TEST_F(SoundConfigTest, FieldsLeftOutKeepTheDefaultsAndInitializeSetsTheClip) {
    // The type is given here by its short name and in the test above with its namespaces; both
    // must lead to the same class.
    Engine::Resources::AddFile("Config.json", R"({"dataAsset": "SoundConfig", "fields": {}})");
    const auto config = Engine::Resources::LoadOrThrow<SoundConfig>("Config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Clip(), nullptr);
    EXPECT_EQ(config->TypeOfSound(), SoundType::Common);
    EXPECT_EQ(config->OutputGroup(), nullptr);
    EXPECT_FALSE(config->Loop());
    EXPECT_EQ(config->Priority(), 128);
    EXPECT_FLOAT_EQ(config->Volume(), 1.0F);
    EXPECT_FLOAT_EQ(config->Pitch(), 1.0F);
    EXPECT_FLOAT_EQ(config->StereoPan(), 0.0F);
    EXPECT_FLOAT_EQ(config->SpatialBlend(), 1.0F);
    EXPECT_FLOAT_EQ(config->DopplerLevel(), 1.0F);
    EXPECT_EQ(config->Spread(), 0);
    EXPECT_EQ(config->RolloffMode(), Engine::AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(config->MinDistance(), 1.0F);
    EXPECT_FLOAT_EQ(config->MaxDistance(), 500.0F);

    // Through the framework's contract, as a sound player adding a clip of its own would.
    const auto clip = Engine::AudioClip::Create("Own", 4, 1, 22050);
    Modules::General::Abstraction::ISoundConfig& contract = *config;
    contract.Initialize(clip);
    // The clip was null above, so this shows that the call through the interface reached the
    // loaded record.
    EXPECT_EQ(config->Clip(), clip);
}

// The shipped content.

struct Key {
    // The group appears twice in a path, once as the folder and once inside the file name.
    const char* group;
    const char* key;
    // The cues that hold a handle and stop it themselves play loops; everything else must end by itself (the
    // result's dance among them: its end brings the music back).
    bool loops;
};

// A key added here needs a record and a clip that follow the naming rule, a loop flag that matches
// the record, and samples that no other key uses.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        {"Level", "boss_new_opened", false},
        {"Level", "charge_weapon_and_fire", false},
        {"Level", "dart_flying_loop", true},
        {"Level", "dart_hit_false_vibration", false},
        {"Level", "grind_action_loop", true},
        {"Level", "grind_idle", true},
        {"Level", "grind_item_add", false},
        {"Level", "grind_item_sharpened", false},
        {"Level", "target_break_final", false},
        {"Level", "weapon_reload", false},
        {"Level", "object_break_01", false},
        {"Level", "object_break_02", false},
        {"Level", "object_break_03", false},
        {"Level", "object_break_04", false},
        {"Level", "object_break_05", false},
        {"Level", "object_break_wood_01", false},
        {"Level", "object_break_wood_02", false},
        {"Level", "object_break_wood_03", false},
        {"Level", "object_break_wood_04", false},
        {"Level", "object_break_wood_05", false},
        {"Level", "object_break_organic_01", false},
        {"Level", "object_break_organic_02", false},
        {"Level", "object_break_organic_03", false},
        {"Level", "object_break_organic_04", false},
        {"Level", "object_break_organic_05", false},
        {"Music", "music_gameplay", true},
        {"Ui", "ui_button_click", false},
        {"Ui", "ui_popup_show", false},
        {"Ui", "ui_popup_hide", false},
        {"Ui", "click_ui", false},
        {"Ui", "screen_change", false},
        {"Ui", "result_screen_lose_dancing", false},
        {"Ui", "result_screen_win_dancing", false},
        {"Ui", "popup_confetti_result", false},
        {"Ui", "lobby_item_unlock", false},
        {"Ui", "shop_object_respawn", false},
        {"Ui", "star_01", false},
        {"Ui", "star_02", false},
        {"Ui", "star_03", false},
        {"Ui", "star_mini_01", false},
        {"Ui", "star_mini_02", false},
        {"Ui", "star_mini_03", false},
        {"Ui", "confetti_drop", false},
        {"Ui", "chest_open", false},
    };
    return keys;
}

class ShippedSoundsTest : public SoundConfigTest {
protected:
    // Only the setup differs from the base fixture; the inherited teardown resets the shipped
    // resources as well.
    void SetUp() override { Brindle::Testing::UseShippedResources(); }
};

// Takes absolute values, so negative swings count too: {0.2, -0.7} gives 0.7. Empty data gives 0.
float Peak(const std::vector<float>& data) {
    float peak = 0.0F;
    for (float value : data) {
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

// The largest step between neighbouring samples inside the clip, and the step from its end back to its start.
std::pair<float, float> Steps(const std::vector<float>& data) {
    // Needs at least one sample, since the first and last are read at the end. For {0, 0.3, 0.1,
    // -0.1} the largest step is 0.3 and the step from the end back to the start is 0.1.
    float largest = 0.0F;
    for (std::size_t i = 1; i < data.size(); ++i) {
        largest = std::max(largest, std::abs(data[i] - data[i - 1]));
    }
    return {largest, std::abs(data.front() - data.back())};
}

TEST_F(ShippedSoundsTest, EveryKeyHasARecordWithAnAudibleClip) {
    // Keyed by the samples themselves, with the first key that used them as the value, so a clip
    // copied under another name is still noticed.
    std::map<std::vector<float>, std::string> clipsSeen;
    for (const Key& entry : Keys()) {
        const std::string group = entry.group;
        // Group "Level" with key "grind_idle" gives
        // "Data/Sounds/Level/Data_Sounds_Level_grind_idle".
        const std::string path = "Data/Sounds/" + group + "/Data_Sounds_" + group + "_" + entry.key;
        SCOPED_TRACE(path);
        std::shared_ptr<SoundConfig> config;
        // The variable is declared outside because the macro runs its statement in a block of its
        // own. A missing record ends the whole walk here, whereas the EXPECT checks below let it
        // go on to the next key.
        ASSERT_NO_THROW(config = Engine::Resources::LoadOrThrow<SoundConfig>(path));
        ASSERT_NE(config, nullptr);
        const auto& clip = config->Clip();
        ASSERT_NE(clip, nullptr) << "no clip";
        // A record must use the clip of its own group and key, so "grind_idle" has to point at
        // "Sounds/Level/Sounds_Level_grind_idle".
        EXPECT_EQ(clip,
                  Engine::Resources::Load<Engine::AudioClip>("Sounds/" + group + "/Sounds_" + group + "_" + entry.key));
        EXPECT_GT(clip->length(), 0.02F);
        // Samples run up to 1 at full scale, so the loudest one has to pass half of that.
        EXPECT_GT(Peak(clip->data()), 0.5F) << "the clip is (nearly) silent";
        EXPECT_EQ(config->Loop(), entry.loops);
        EXPECT_EQ(config->TypeOfSound(), group == "Music" ? SoundType::Music : SoundType::Common);
        if (entry.loops) {
            // A loop joins its end to its start without a click: no larger step there than within the clip.
            const auto [largest, seam] = Steps(clip->data());
            // The step inside the clip serves as the yardstick, so a loud, jagged loop is allowed
            // a larger seam than a smooth one.
            EXPECT_LE(seam, largest) << "the loop clicks where it joins";
        }
        // Distinct cues sound distinct: no two keys share one clip's samples.
        const auto [seen, added] = clipsSeen.emplace(clip->data(), entry.key);
        // emplace leaves an existing entry alone, so on a clash the message names the key that had
        // these samples first.
        EXPECT_TRUE(added) << "the same sound as " << seen->second;
    }
}

} // namespace
