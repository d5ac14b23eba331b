/*
 * Lists the content that the game services load and checks that list against the resources. A
 * factory fills one object in two passes, first the needs and then the tables of required
 * components and validations. Plain text joins the two: a need's type is the key looked up in a
 * table. The check walks the needs in order, sets aside those whose group is not in the list it is
 * given, tests that the path exists and then hands over to a loader for the kind. Problems that
 * the loaders catch go into one shared fault list, so a run carries on past a broken path.
 */
#include "game/services/paths/ContentNeeds.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentType.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/data/assets/BuildInfo.h"
#include "framework/util/TargetSettings.h"
#include "game/services/DataHub.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/LevelType.h"
#include "game/services/LevelsData.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/TargetsData.h"
#include "game/services/paths/Paths.h"
#include "monetization/ads/simulated/AdvertisingEditorCanvas.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Brindle::Paths {

namespace {

using ShootingGallery::Targets::TargetType;

// Every declared value of the enumeration but None, with its name.
template <class E, class F> void ForEachValue(F&& each) {
    // None is recognised by its value 0, not by its name, so whatever is declared as 0 gets no
    // call. The name is handed over as a string of its own, which the callback may keep.
    for (const auto& entry : Runtime::EnumInfoOf<E>().Declared()) {
        if (entry.value != 0) {
            each(static_cast<E>(entry.value), std::string(entry.name));
        }
    }
}

// Words an object path for a fault text: "" gives "the root", and "BannerView" gives the same name
// in single quotes.
std::string Where(const std::string& object) {
    return object.empty() ? "the root" : "'" + object + "'";
}

// The resource path of a file named relative to the content root ("Resources/x.json" is "x").
std::string ResourcePathOfContentFile(std::string_view file) {
    // The folder is taken off only at the very start of the path; a file named without it keeps
    // its whole path.
    constexpr std::string_view folder = "Resources/";
    if (file.substr(0, folder.size()) == folder) {
        file.remove_prefix(folder.size());
    }
    // The cut is at the last dot, so "Resources/a.b.json" gives "a.b". Without a dot rfind answers
    // npos, and substr then keeps the whole text.
    return std::string(file.substr(0, file.rfind('.')));
}

// Whether the type, or a class it derives from, has the name (short or full): a required base (a screen's
// ScreenBase) is met by the derived component that a screen's template carries.
bool IsOrDerivesFrom(const Runtime::TypeInfo& type, std::string_view name) {
    // The walk starts at the type itself and climbs one base at a time until there is none. A
    // component derived directly from Gx.Gui.ScreenBase is therefore met on the second step.
    for (const Runtime::TypeInfo* each = &type; each != nullptr; each = each->BaseType()) {
        if (each->Name() == name || each->FullName() == name) {
            return true;
        }
    }
    return false;
}

// An exact match, unlike IsOrDerivesFrom: an asset of a derived type does not pass. The short and
// the full name both do.
bool IsType(const Engine::Object& asset, std::string_view type) {
    return asset.GetType().Name() == type || asset.GetType().FullName() == type;
}

// Loads the path as T only to learn whether that works; the loaded object is dropped and the
// outcome shows solely as an added fault or none. The two specific handlers stand before the
// general one, so that a wrong kind is not reported as unreadable.
template <class T> void LoadAs(const ContentNeed& need, std::vector<ContentFault>& faults) {
    try {
        Engine::Resources::LoadOrThrow<T>(need.path);
    } catch (const Runtime::FileNotFoundError&) {
        // Check has already found something at this path, so "not found" here means that nothing
        // of the wanted kind is there, and it is worded like a failed cast.
        faults.push_back({need.path, "is not a " + std::string(ContentKindName(need.kind)), need.need});
    } catch (const Runtime::InvalidCastError&) {
        faults.push_back({need.path, "is not a " + std::string(ContentKindName(need.kind)), need.need});
    } catch (const std::exception& error) {
        faults.push_back({need.path, "cannot be read: " + Runtime::DescribeError(error), need.need});
    }
}

// Paths come from the path functions and constants instead of being spelled out here, so a changed
// pattern carries over. The order of the calls becomes the order of the faults in a report. A
// group decides whether a need is enforced, a type which requirements apply to it.
void AddServicesNeeds(ContentNeeds& needs) {
    const auto add = [&needs](std::string group, std::string_view path, ContentKind kind, std::string type,
                              std::string need) {
        // The path arrives as a view and is copied into the need before the call returns, so a
        // temporary string from a path function may be passed.
        needs.Add({std::move(group), std::string(path), kind, std::move(type), std::move(need)});
    };
    // The general group for effects. MadeGroups does not list it, while it does list "shot
    // effects" and "boss effects"; moving an effect between these groups changes whether it is
    // enforced or only counted.
    const auto effect = [&add](std::string_view path, const std::string& need) {
        add("effects", path, ContentKind::Template, "", need);
    };

    // The hub's data assets. The level list and the target data stand apart from the other eight: they are
    // made with the levels and the targets.
    for (const Data::DataHub::AssetPath& asset : Data::DataHub::AssetPaths()) {
        // The asset's name serves as the required type too, and must be spelled like the key of
        // its validation ("LevelsData", "TargetsData") for that validation to run.
        const std::string name(asset.asset);
        const std::string group = name == "LevelsData"    ? "level data"
                                  : name == "TargetsData" ? "target data"
                                                          : "hub data";
        add(group, asset.path, ContentKind::DataAsset, name,
            "the static game data " + name + ", loaded once through the data hub");
    }

    add("settings", ::TargetSettings::FileName(), ContentKind::DataAsset, "TargetSettings",
        "the build target's identity per platform (identifier, name, company, version)");
    add("settings", Modules::MoPub::QxMoPubSettings::FileName(), ContentKind::DataAsset, "QxMoPubSettings",
        "the mediation SDK's formats and ad unit ids, read when the advertising manager starts");
    // The constant names a file below the content root with its extension, whereas a need's path
    // is relative to the resources folder and has none, hence the conversion.
    add("build", ResourcePathOfContentFile(::BuildInfo::BuildInfoFilePath), ContentKind::Text, "",
        "the build facts (the build number)");
    add("ads", Modules::Advertising::AdvertisingEditorCanvas::TemplatePath, ContentKind::Template, "ad screen",
        "the simulated ad screen, on which the simulated provider shows its ads");

    // This loop follows the table of paths, not the enumeration: a grindable without an entry
    // there produces no need. The level scenes, pop-ups and grinders are listed from their tables
    // in the same way.
    for (const auto& [type, path] : Grindables::Paths()) {
        add("grindables", path, ContentKind::Template, "grindable",
            "the grindable " + Runtime::EnumName(type) + ", put on the grinder when a level hands it to the player");
    }
    for (const auto& [environment, postfix] : Levels::Postfixes()) {
        // A boss level scene carries the boss anchors beside what every level scene carries.
        const bool boss = environment == Level::EnvironmentType::BossPhone ||
                          environment == Level::EnvironmentType::BossDiamond ||
                          environment == Level::EnvironmentType::BossSafe;
        // AddServicesTables sets no requirements for "level" or "boss level". Unless a caller adds
        // some to the finished list, these templates only have to exist and load.
        add("level scenes", Levels::Get(environment), ContentKind::Template, boss ? "boss level" : "level",
            "the level scene of the " + Runtime::EnumName(environment) + " environment, built when its level starts");
    }

    add("lobby", Lobby::Room, ContentKind::Template, "lobby room", "the lobby room, built when the menu shows it");
    add("lobby", Lobby::FunFair, ContentKind::Template, "fun fair", "the fun fair, built when the lobby shows it");
    // An empty type stands for no particular template kind, so loading as a template is all that
    // is asked.
    add("lobby", SupportingCharacters::FatCat, ContentKind::Template, "", "the lobby's fat cat");
    add("lobby", SupportingCharacters::Ball, ContentKind::Template, "", "the lobby's red ball");
    add("lobby", SupportingCharacters::Crow, ContentKind::Template, "", "the lobby's crow");
    add("lobby", SupportingCharacters::CrowCounter, ContentKind::Template, "", "the lobby's crow counter");

    add("boss levels", Objects::Rack, ContentKind::Template, "rack",
        "the rack of grindables, built when a boss level starts");

    // Driven by the enumeration itself: a newly declared screen type becomes a need at once, and
    // its template is reported missing until it exists.
    ForEachValue<Gx::Gui::ScreenType>([&add](Gx::Gui::ScreenType type, const std::string& name) {
        add("screens", Screens::Get(type), ContentKind::Template, "screen",
            "the " + name + " screen, shown when the game opens it");
    });
    for (const auto& [type, name] : Popups::Names()) {
        add("popups", Popups::Get(type), ContentKind::Template,
            type == Gx::Gui::PopupType::Settings ? "settings popup" : "popup",
            "the " + name + " pop-up, opened through the screen service");
    }
    // These panels take their paths from Screens but not the type "screen", so they need no
    // ScreenBase or ScreenAnimations on their root.
    add("fade panel", Screens::FadePanel, ContentKind::Template, "fade panel",
        "the fade panel drawn over a change of screens");
    add("menu panels", Screens::LobbyUnlockedPanel, ContentKind::Template, "",
        "the menu's panel shown when the lobby is unlocked");
    add("menu panels", Screens::LobbyUnlockWelcomePanel, ContentKind::Template, "",
        "the menu's panel that welcomes the player to the lobby");
    add("unlock panel", Screens::NewItemUnlockPanel, ContentKind::Template, "",
        "the panel shown when an item is unlocked");
    add("toasts", Toasts::Game, ContentKind::Template, "", "the game's toast message");

    ForEachValue<Upgrade::CannonSkinType>([&add](Upgrade::CannonSkinType type, const std::string& name) {
        add("cannons", Skins::GetCannonSkin(type), ContentKind::Template, "cannon",
            "the cannon of the " + name + " skin, built when a level reaches the shooting gallery");
    });
    for (const auto& [type, postfix] : Skins::GrinderSkinPostfixes()) {
        add("grinders", Skins::GetGrinderSkin(type), ContentKind::Template, "grinder",
            "the grinder of the " + Runtime::EnumName(type) + " skin, built when a level starts");
    }
    // The skin icon paths and the trophy icon paths are left out: no code of the game loads them (the shop's icons
    // come from the shop's own paths).

    ForEachValue<TargetType>([&add](TargetType type, const std::string& name) {
        // Both branches use the group "targets", so bosses and row targets are enforced together;
        // only the template kind and the wording differ.
        if (ShootingGallery::Targets::TargetTypeExtension::GetTypeSet(type) ==
            ShootingGallery::Targets::TargetTypeSet::Boss) {
            add("targets", Targets::Get(type), ContentKind::Template, "boss target",
                "the boss " + name + ", the one target of its boss levels");
        } else {
            add("targets", Targets::Get(type), ContentKind::Template, "target",
                "the target " + name + ", placed in the shooting gallery's rows");
        }
    });

    ForEachValue<Brindle::Trophies::TrophyType>([&add](Brindle::Trophies::TrophyType type, const std::string& name) {
        // Levels count from 1 up to and including the maximum. With a maximum of 3, each trophy
        // type gives three needs, for levels 1, 2 and 3.
        for (int level = 1; level <= Trophies::GetMaxLevel(); ++level) {
            add("trophies", Trophies::GetObjectPath(type, level), ContentKind::Template, "",
                "the " + name + " trophy at level " + std::to_string(level) + ", shown in the lobby once earned");
        }
    });

    add("chests", Common::TextureTickets, ContentKind::Texture, "", "the tickets icon of a chest's prize");
    add("developer menu", Ua::Cross, ContentKind::Template, "", "the developer menu's tap marker");

    add("shot effects", Vfx::CannonShot, ContentKind::Template, "", "the cannon's shot effect");
    effect(Vfx::GrinderSparks, "the grinder's sparks while it grinds");
    effect(Vfx::GrinderSmoke, "the grinder's smoke while it grinds");
    add("shot effects", Vfx::ConfettiTargets, ContentKind::Template, "",
        "the confetti when every target is down or the boss is destroyed");
    add("shot effects", Vfx::WallDestruction, ContentKind::Template, "",
        "the crack effect where a shot strikes a level wall");
    effect(Vfx::LobbyNewTrophySpawn, "the effect of a new trophy appearing in the lobby");
    // Passing no item asks for the shared fallback effect.
    effect(Vfx::GetLobbyItemSpawn(std::nullopt), "the effect of a lobby item appearing, for items without their own");
    // The bosses' effects are made with the bosses.
    const auto bossEffect = [&add](std::string_view path, const std::string& need) {
        add("boss effects", path, ContentKind::Template, "", need);
    };
    bossEffect(Vfx::Boss::FallDown, "a boss's fall");
    for (const auto& entry : Vfx::Boss::Titles()) {
        // Plain variables are used because the lambda below captures them, and C++17 does not let
        // a lambda capture a structured binding. The path functions take the boss; the title only
        // words the need.
        const TargetType boss = entry.first;
        const std::string& title = entry.second;
        bossEffect(Vfx::Boss::GetGrindableStuck(boss), "a grindable stuck in the " + title + " boss");
        bossEffect(Vfx::Boss::GetDestruction(boss), "the " + title + " boss's destruction");
        // Every boss gets two needs above plus one per decal size, so three sizes would make five
        // needs for each boss.
        ForEachValue<Vfx::Boss::DecalSize>([&](Vfx::Boss::DecalSize size, const std::string& sizeName) {
            std::string need = "a " + sizeName;
            need += " decal of a hit on the " + title + " boss";
            add("boss effects", Vfx::Boss::GetGrindableDecal(boss, size), ContentKind::Template, "boss decal", need);
        });
    }
    for (const auto& [path, item] :
         {std::pair{Vfx::NewItemUnlock::Trophy, "trophy"}, std::pair{Vfx::NewItemUnlock::Grinder, "grinder"},
          std::pair{Vfx::NewItemUnlock::Cannon, "cannon"}, std::pair{Vfx::NewItemUnlock::Grindable, "grindable"},
          std::pair{Vfx::NewItemUnlock::Target, "target"}}) {
        // The item is a character pointer, so the sentence has to begin as a std::string for + to
        // join the parts.
        effect(path, std::string("the effect of a new ") + item + " being unlocked");
    }
}

// Each template kind named here must match, letter for letter, the type given in AddServicesNeeds.
// A key that no need uses is never looked up, and its requirements then go untested without any
// fault.
void AddServicesTables(ContentNeeds& needs) {
    needs.RequireInTemplate("ad screen", {"",
                                          "Modules.Advertising.AdvertisingEditorCanvas",
                                          {"closeButton", "bannerView", "fullScreenAdView", "fullScreenAdText",
                                           "timerText", "placementText", "eventSystemTemplate"}});
    // The first text is the child object's path, the second the type of the component on it; they
    // merely share a name.
    needs.RequireInTemplate("ad screen", {"BannerView", "Modules.Advertising.BannerView", {"viewRect", "viewText"}});
    // A screen: the root that the screen service initializes and closes, with the animations it shows and hides.
    needs.RequireInTemplate("screen", {"", "Gx.Gui.ScreenBase", {}});
    // A second call for the same kind adds to the first, so a screen's root must carry both
    // components.
    needs.RequireInTemplate("screen",
                            {"", "Gx.Services.ScreenAnimations", {"screenAnimator", "showTrigger", "hideTrigger"}});
    // Kinds do not inherit from each other. The settings pop-up has its own kind for the extra
    // component below, so the common pop-up requirement must be entered for both.
    for (const char* popup : {"popup", "settings popup"}) {
        needs.RequireInTemplate(popup, {"", "Gx.Gui.PopupBase", {"closeButtons"}});
    }
    needs.RequireInTemplate("settings popup",
                            {"",
                             "Brindle.Gui.SettingsPopup",
                             {"vibrationButton", "vibrationButtonOn", "vibrationButtonOff", "musicButton",
                              "musicButtonOn", "musicButtonOff", "sfxButton", "sfxButtonOn", "sfxButtonOff"}});
    // An empty field list asks for the component's presence alone.
    needs.RequireInTemplate("fade panel", {"", "Engine.CanvasGroup", {}});
    needs.RequireInTemplate("fade panel", {"", "Brindle.Gui.FadePanel", {}});
    // The main component that the asset services hand back from each of these templates.
    // A cannon names its working parts and plays its shot through its animator.
    needs.RequireInTemplate(
        "cannon",
        {"", "Cannon", {"grindableOnShotRoot", "rotateYawRoot", "rotatePitchRoot", "animation", "physicsRoot"}});
    needs.RequireInTemplate("cannon", {"", "Engine.Animator", {"controller"}});
    needs.RequireInTemplate("cannon", {"", "CannonAnimation", {"animator", "shotVfxRoot", "powerVfxRoot"}});
    needs.RequireInTemplate("grinder", {"", "Grinder", {}});
    needs.RequireInTemplate("rack", {"", "GrindablesRack", {}});
    needs.RequireInTemplate("lobby room", {"", "LobbyRoomController", {}});
    needs.RequireInTemplate("fun fair", {"", "FunFairController", {}});

    // The level list: every kind has records, and each path names a record of its kind's type.
    needs.AddValidation("LevelsData", [](Engine::ScriptableObject& asset) {
        // A cast to a reference throws on an asset of another class. CheckDataAsset compares the
        // type name before it calls this, and would turn the exception into a fault.
        const auto& levels = dynamic_cast<const Data::Levels::LevelsData&>(asset);
        for (const Level::LevelType type :
             {Level::LevelType::Default, Level::LevelType::Bonus, Level::LevelType::Boss}) {
            const int count = levels.GetCount(type);
            if (count == 0) {
                throw Runtime::InvalidOperationError("No level records of kind " + Runtime::EnumName(type) + ".");
            }
            for (int index = 0; index < count; ++index) {
                // The record is dropped, since the call is made for the error it raises on a bad
                // entry. The first error ends the validation, so a later bad entry shows only once
                // this one is mended.
                levels.Get(type, index);
            }
        }
    });
    // The target data: the kinds every player starts with (a default level's pool when the player owns none), and a
    // weights table with a cell from every kind a row can be drawn from to every other (the bonus sets, and the
    // shop's targets, which are among them); a lookup that finds no cell fails with the missing kind.
    needs.AddValidation("TargetsData", [](Engine::ScriptableObject& asset) {
        auto& data = dynamic_cast<Data::Targets::TargetsData&>(asset);
        if (data.TargetsUnlockedByDefault().empty()) {
            throw Runtime::InvalidOperationError("targetsUnlockedByDefault lists no target kind.");
        }
        // Gathers the kinds of the four row sets into one list, which then serves both as the
        // sources and as the pool. Boss targets are not among them.
        std::vector<TargetType> drawable;
        for (const auto set :
             {ShootingGallery::Targets::TargetTypeSet::Common, ShootingGallery::Targets::TargetTypeSet::Kitchen,
              ShootingGallery::Targets::TargetTypeSet::Pirates, ShootingGallery::Targets::TargetTypeSet::Surprise}) {
            for (const TargetType type : ShootingGallery::Targets::TargetTypeExtension::GetTypesBySet(set)) {
                drawable.push_back(type);
            }
        }
        const auto& table = data.WeightsTable();
        for (const TargetType source : drawable) {
            // Summing makes the table look up the cells from this source to the pool; the sum
            // itself is not used. With 4 drawable kinds this makes 4 calls, each over the same
            // pool of 4.
            table.GetPoolAbsoluteWeightsSum(source, drawable);
        }
        for (const TargetType type : data.TargetsUnlockedByDefault()) {
            // A default kind must be one of those whose weights were just tested, so a boss listed
            // as unlocked by default is refused here.
            if (std::find(drawable.begin(), drawable.end(), type) == drawable.end()) {
                throw Runtime::InvalidOperationError("targetsUnlockedByDefault lists " + Runtime::EnumName(type) +
                                                     ", which is no target of a row.");
            }
        }
    });
}

} // namespace

// The words complete fault texts such as "is not a texture". The switch has no default, which lets
// a compiler warn when a new kind is left out; the last return serves only values outside the
// enumeration.
std::string_view ContentKindName(ContentKind kind) {
    switch (kind) {
    case ContentKind::Template:
        return "template";
    case ContentKind::DataAsset:
        return "data asset";
    case ContentKind::Texture:
        return "texture";
    case ContentKind::Sound:
        return "sound";
    case ContentKind::Text:
        return "text";
    }
    return "content";
}

std::string DescribeFault(const ContentFault& fault) {
    return fault.path + ": " + fault.problem + " (needed as " + fault.need + ")";
}

// For 12 checked paths, no faults, and counts of 1 for "chests" and 6 for "lobby", the line reads
// "content: 12 paths checked, 0 faults; not made yet: 7 paths (chests 1, lobby 6)". The map keeps
// the groups in alphabetical order.
std::string ContentReport::Summary() const {
    int pending = 0;
    std::string groups;
    for (const auto& [group, count] : notMadeYet) {
        pending += count;
        groups += (groups.empty() ? "" : ", ") + group + " " + std::to_string(count);
    }
    std::string line = "content: " + std::to_string(checked) + " paths checked, " + std::to_string(faults.size()) +
                       " faults; not made yet: " + std::to_string(pending) + " paths";
    // With nothing pending the line ends at "0 paths", without empty brackets.
    if (!groups.empty()) {
        line += " (" + groups + ")";
    }
    return line;
}

// Nothing is merged: a path added twice is checked, counted and, if broken, reported twice.
void ContentNeeds::Add(ContentNeed need) {
    needs.push_back(std::move(need));
}

void ContentNeeds::RequireInTemplate(const std::string& templateKind, RequiredComponent component) {
    templateKinds[templateKind].push_back(std::move(component));
}

// A later validation for the same type replaces the earlier one, whereas template requirements add
// up. The key must be spelled as the need spells its type: a full name in one and a short name in
// the other do not meet.
void ContentNeeds::AddValidation(std::string dataAssetType, Validation validation) {
    validations.insert_or_assign(std::move(dataAssetType), std::move(validation));
}

ContentReport ContentNeeds::Check(const std::vector<std::string>& madeGroups) const {
    ContentReport report;
    for (const ContentNeed& need : needs) {
        // Groups are compared as exact text. A listed group that no need belongs to has no effect.
        if (std::find(madeGroups.begin(), madeGroups.end(), need.group) == madeGroups.end()) {
            ++report.notMadeYet[need.group];
            continue;
        }
        // Counted before the existence test, so a missing path is among the checked ones as well
        // as among the faults.
        ++report.checked;
        // This test must come before the loaders, because they read a later "not found" as content
        // of the wrong kind.
        if (!Engine::Resources::Exists(need.path)) {
            report.faults.push_back({need.path, "is missing", need.need});
            continue;
        }
        switch (need.kind) {
        case ContentKind::Template:
            CheckTemplate(need, report.faults);
            break;
        case ContentKind::DataAsset:
            CheckDataAsset(need, report.faults);
            break;
        case ContentKind::Texture:
            LoadAs<Engine::Texture2D>(need, report.faults);
            break;
        case ContentKind::Sound:
            LoadAs<Engine::AudioClip>(need, report.faults);
            break;
        case ContentKind::Text:
            LoadAs<Engine::TextAsset>(need, report.faults);
            break;
        }
    }
    return report;
}

void ContentNeeds::CheckTemplate(const ContentNeed& need, std::vector<ContentFault>& faults) const {
    // LoadAs returns nothing, so a grown fault list is the sign that the load failed and there is
    // no template to look into.
    const std::size_t before = faults.size();
    LoadAs<Engine::Template>(need, faults);
    if (faults.size() != before) {
        return;
    }
    const auto found = templateKinds.find(need.type);
    // A type without an entry, the empty one included, sets no further demands, and the template
    // passes.
    if (found == templateKinds.end()) {
        return;
    }
    // Loads again to get the object that LoadAs dropped. No handler surrounds this call, so it
    // relies on the same load having just succeeded; an exception here would end the whole check.
    const auto loaded = Engine::Resources::LoadOrThrow<Engine::Template>(need.path);
    for (const RequiredComponent& required : found->second) {
        const int node = loaded->FindNode(required.object);
        // A negative index means there is no such object. It must be ruled out before the cast
        // below, which would turn it into a huge position. The loop then goes on to the remaining
        // requirements.
        if (node < 0) {
            faults.push_back({need.path, "lacks the object '" + required.object + "'", need.need});
            continue;
        }
        const auto& components = loaded->nodes()[static_cast<std::size_t>(node)].components;
        const auto component = std::find_if(components.begin(), components.end(), [&](const auto& entry) {
            // An entry may have no type, so the pointer is tested before it is followed. The first
            // component that matches is the one whose fields are examined.
            return entry.type != nullptr && IsOrDerivesFrom(entry.type->type(), required.component);
        });
        if (component == components.end()) {
            faults.push_back({need.path,
                              "lacks the component '" + required.component + "' on " + Where(required.object),
                              need.need});
            continue;
        }
        // Every absent field is a fault of its own, but a missing component is reported once,
        // without its fields.
        for (const std::string& field : required.fields) {
            const nlohmann::json& fields = *component->fields;
            const auto value = fields.find(field);
            // Only presence counts: a field written as 0, false or "" passes, while one that is
            // null or not written is a fault.
            if (value == fields.end() || value->is_null()) {
                faults.push_back({need.path,
                                  "lacks the field '" + field + "' of the component '" + required.component + "' on " +
                                      Where(required.object),
                                  need.need});
            }
        }
    }
}

// Works in stages: load, type, the asset's own rules, then the registered validation. A failure in
// the first two returns, because the later stages need an asset of the right type.
void ContentNeeds::CheckDataAsset(const ContentNeed& need, std::vector<ContentFault>& faults) const {
    std::shared_ptr<Engine::ScriptableObject> asset;
    // The two empty handlers leave the pointer null, which the test below reports as "is not a
    // data asset". Other errors mean the content could not be read and are reported with their own
    // text.
    try {
        asset = Engine::Resources::LoadOrThrow<Engine::ScriptableObject>(need.path);
    } catch (const Runtime::FileNotFoundError&) {
    } catch (const Runtime::InvalidCastError&) {
    } catch (const std::exception& error) {
        faults.push_back({need.path, "cannot be read: " + Runtime::DescribeError(error), need.need});
        return;
    }
    if (asset == nullptr) {
        faults.push_back({need.path, "is not a data asset", need.need});
        return;
    }
    if (!IsType(*asset, need.type)) {
        faults.push_back(
            {need.path, "is a " + asset->GetType().Name() + " where a " + need.type + " is needed", need.need});
        return;
    }
    // A record that knows its own rules answers its problems; each is a fault of its own.
    if (const auto* check = dynamic_cast<const Data::IDataAssetCheck*>(asset.get())) {
        for (const std::string& problem : check->Validate()) {
            faults.push_back({need.path, "fails its validation: " + problem, need.need});
        }
    }
    const auto validation = validations.find(need.type);
    if (validation == validations.end()) {
        return;
    }
    // A validation reports by throwing, so it adds at most one fault per asset, unlike the list of
    // problems above. Catching std::exception also covers a failed cast inside it.
    try {
        validation->second(*asset);
    } catch (const std::exception& error) {
        faults.push_back({need.path, "fails its validation: " + Runtime::DescribeError(error), need.need});
    }
}

// The two calls could swap places, since the tables are first read in Check. The result is
// returned by value, so a caller can extend its own copy.
ContentNeeds ContentNeeds::ForGameServices() {
    ContentNeeds needs;
    AddServicesNeeds(needs);
    AddServicesTables(needs);
    return needs;
}

// Built on the first call and kept until the program ends, so the reference stays valid. Names
// must equal the groups of the needs exactly. "effects", "lobby" and "trophies" are not listed, so
// their needs are only counted; "scene" is listed but takes effect only when a caller adds needs
// of that group.
const std::vector<std::string>& MadeGroups() {
    static const std::vector<std::string> groups{
        "level data", "level scenes", "target data",   "hub data",     "settings", "build",       "ads",
        "scene",      "sound player", "money display", "screens",      "popups",   "fade panel",  "grindables",
        "targets",    "boss effects", "cannons",       "shot effects", "grinders", "boss levels", "announcer"};
    return groups;
}

} // namespace Brindle::Paths
