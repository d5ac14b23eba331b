#pragma once
// The data models of the storage tests: a profile whose fields cover every kind a BSON document of ours holds
// (documents, arrays, strings, int32, int64, doubles, booleans, null, binary, a colour), and a second model type.

#include "engine/core/math/Color.h"
#include "host/storage/DataModel.h"
#include "runtime/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HostTests {

struct Item {
    std::string name;
    int count = 0;

    friend bool operator==(const Item&, const Item&) = default;
    BRINDLE_FIELDS(Item, BRINDLE_FIELD(name), BRINDLE_FIELD(count))
};

class Profile : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Profile)

    int level = 1;
    std::int64_t coins = 0;
    double speed = 0.5;
    bool premium = false;
    std::string name = "player";
    std::vector<int> scores{7, 8, 9};
    std::optional<std::string> nickname;
    std::vector<std::byte> blob;
    Engine::Color tint{1.0F, 0.5F, 0.0F, 1.0F};
    Item item;
    std::vector<Item> items;
    // Not stored: how often this object's OnAfterLoad and OnBeforeSave ran.
    int afterLoadCalls = 0;
    int beforeSaveCalls = 0;

    BRINDLE_FIELDS(Profile, BRINDLE_FIELD(level), BRINDLE_FIELD(coins), BRINDLE_FIELD(speed), BRINDLE_FIELD(premium),
                   BRINDLE_FIELD(name), BRINDLE_FIELD(scores), BRINDLE_FIELD(nickname), BRINDLE_FIELD(blob),
                   BRINDLE_FIELD(tint), BRINDLE_FIELD(item), BRINDLE_FIELD(items),
                   BRINDLE_FIELD(afterLoadCalls, NotSerialized), BRINDLE_FIELD(beforeSaveCalls, NotSerialized))

protected:
    void OnAfterLoad() override { ++afterLoadCalls; }
    void OnBeforeSave() override { ++beforeSaveCalls; }
};
BRINDLE_TYPE(Profile, "HostTests", "Profile", Bases<Modules::Zellum::Storage::DataModel>);

class Settings : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Settings)

    bool sound = true;

    BRINDLE_FIELDS(Settings, BRINDLE_FIELD(sound))
};
BRINDLE_TYPE(Settings, "HostTests", "Settings", Bases<Modules::Zellum::Storage::DataModel>);

// A profile whose stored fields all differ from the defaults.
inline Profile Changed(int level) {
    Profile profile;
    profile.level = level;
    profile.coins = 9'000'000'000;
    profile.speed = 2.25;
    profile.premium = true;
    profile.name = "grinder";
    profile.scores = {level};
    profile.nickname = "nick";
    profile.blob = {std::byte{0}, std::byte{0xfe}};
    profile.tint = Engine::Color(0.25F, 0.5F, 0.75F, 1.0F);
    profile.item = Item{"bark", 2};
    profile.items = {Item{"bat", 1}};
    return profile;
}

// Whether the stored fields of two profiles are equal.
inline bool SameStored(const Profile& a, const Profile& b) {
    return a.level == b.level && a.coins == b.coins && a.speed == b.speed && a.premium == b.premium &&
           a.name == b.name && a.scores == b.scores && a.nickname == b.nickname && a.blob == b.blob &&
           a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
           a.item == b.item && a.items == b.items;
}

} // namespace HostTests
