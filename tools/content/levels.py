"""The level records and the levels data asset that lists them (Data/Levels/**).

The default levels cycle through the environments and the camera modes, and their money reward grows by one every
REWARD_STEP levels; the bonus and boss levels are one row each.
"""

from level_scenes import sky_path
from palette import material_color

ROOT = "Data/Levels"

DEFAULT_COUNT = 21
DEFAULT_ENVIRONMENTS = ["DefaultBlue", "DefaultBrightBlue", "DefaultVioletBlue", "DefaultViolet",
                        "DefaultLightGreen", "DefaultGreen", "DefaultYellow", "DefaultOrange"]
DEFAULT_CAMERA_MODES = ["FollowBack", "FollowLeft", "FollowRight", "FollowTop", "FollowBackFar",
                        "FollowRightAngled", "FollowLeftAngled"]
DEFAULT_FIRST_REWARD = 5
REWARD_STEP = 4

# Every default and bonus level has this many targets in the gallery and at its finish. A hit on a gallery slot
# keeps (or brings back) the environment's colour (levelColor null); a hit on a finish slot tints the backdrop
# gold, so reaching the finish row shows on the whole level. Each level's sky is its environment's
# (level_scenes.py).
TARGET_SLOTS = 9
FINISH_TARGET_SLOTS = 3

# (grindable, environment) per bonus level, in order.
BONUS_LEVELS = [
    ("KitchenBanana", "BonusKitchen"),
    ("PiratesLeg", "BonusPirates"),
    ("KitchenMarshmallow", "BonusKitchen"),
    ("PiratesHook", "BonusPirates"),
    ("KitchenSausage", "BonusKitchen"),
    ("KitchenZucchini", "BonusKitchen"),
]
BONUS_REWARD = 8
BONUS_CAMERA_MODE = "FollowBack"

# (boss target, health, grindables, extra grindable) per boss level, in order.
BOSS_LEVELS = [
    ("Boss_Phone", 300, ["Bat", "Bone", "Candle"], "Pencil"),
    ("Boss_Diamond", 400, ["Bolt", "Pin", "Plunger", "Spyglass"], "Flashlight"),
    ("Boss_Safe", 500, ["Battery", "Cactus", "Gnome", "Lollipop"], "Baluster"),
]
# The damage a hit deals to a boss, by the aim zone it lands in.
BOSS_DAMAGES = {"Green": 100, "LightGreen1": 80, "LightGreen2": 70, "Yellow1": 55, "Yellow2": 45, "Yellow3": 35}
MONEY_PER_BOSS_DESTROY = 150
MONEY_PER_UNUSED_GRINDABLE = 20
BOSS_CAMERA_MODE = "StayNearCannon"

LIGHT_ROTATION_ON_LOBBY = [50, -30, 0]
LIGHT_ROTATION_ON_GRINDER = [50, 30, 0]
LIGHT_ROTATION_ON_CANNON = [40, 0, 0]
COLOR_CHANGER_DURATION = 0.3


def level_path(kind, number):
    return f"{ROOT}/{kind}/Data_Levels_{kind}_{number:02d}"


def default_level(grindable, reward, environment, camera_mode):
    return {"dataAsset": "DefaultLevelAssetData", "fields": {
        "grindableType": grindable,
        "targetMoneyReward": reward,
        "targets": [{"levelColor": None} for _ in range(TARGET_SLOTS)],
        "finishTargets": [{"levelColor": material_color("level_finish_flash")} for _ in range(FINISH_TARGET_SLOTS)],
        "environmentType": environment,
        "shootingGalleryCameraMode": camera_mode,
        "skyboxMaterial": {"asset": sky_path(environment)}}}


def boss_level(boss, health, grindables, extra):
    return {"dataAsset": "BossLevelAssetData", "fields": {
        "bossTargetType": boss,
        "bossHealth": health,
        "damages": dict(BOSS_DAMAGES),
        "grindables": list(grindables),
        "extraGrindableType": extra,
        "moneyPerBossDestroy": MONEY_PER_BOSS_DESTROY,
        "moneyPerUnusedGrindable": MONEY_PER_UNUSED_GRINDABLE,
        "shootingGalleryCameraMode": BOSS_CAMERA_MODE}}


def records():
    """Every level record by kind, as (path, record) in play order."""
    default = [(level_path("Default", n),
                default_level("None", DEFAULT_FIRST_REWARD + (n - 1) // REWARD_STEP,
                              DEFAULT_ENVIRONMENTS[(n - 1) % len(DEFAULT_ENVIRONMENTS)],
                              DEFAULT_CAMERA_MODES[(n - 1) % len(DEFAULT_CAMERA_MODES)]))
               for n in range(1, DEFAULT_COUNT + 1)]
    bonus = [(level_path("Bonus", n), default_level(grindable, BONUS_REWARD, environment, BONUS_CAMERA_MODE))
             for n, (grindable, environment) in enumerate(BONUS_LEVELS, 1)]
    boss = [(level_path("Boss", n), boss_level(*row)) for n, row in enumerate(BOSS_LEVELS, 1)]
    return {"Default": default, "Bonus": bonus, "Boss": boss}


def build(out):
    by_kind = records()
    for kind_records in by_kind.values():
        for path, record in kind_records:
            out.json(path + ".json", record)
    out.json(f"{ROOT}/Data_Levels.json", {"dataAsset": "LevelsData", "fields": {
        "levelsAssetDataPaths": {kind: [path for path, _ in rows] for kind, rows in by_kind.items()},
        "colorChangerDuration": COLOR_CHANGER_DURATION,
        "lightRotationOnLobby": LIGHT_ROTATION_ON_LOBBY,
        "lightRotationOnGrinder": LIGHT_ROTATION_ON_GRINDER,
        "lightRotationOnCannon": LIGHT_ROTATION_ON_CANNON}})
