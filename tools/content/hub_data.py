"""The static data hub's assets besides the levels and the targets (Data/Camera, Data/Judges, Data/Grindables,
Data/ShootingGallery, Data/Lobby, Data/Shop, Data/Gui, Data/Chests), with the records they point to: one
GrindableAssetData per grindable, one LobbyItemAssetData per lobby item, the shop's unlock-order assets and the
chest prizes.

Each value is chosen once, in the tables below. Fields that name content later work makes (the grindables' slice
material and chips effect, the judges' animation controllers) stay empty here; the buttons' two controllers come
from buttons.py.
"""

import buttons
import effects

# [SECTION] Camera

CAMERA_PATH = "Data/Camera/Data_Camera"

# The shot camera's follow poses: (initial offset, initial rotation offset in Euler degrees, end offset). The shot
# flies along +z from the cannon; the offsets are blended in over the rig's pose at the cannon, and the end offset
# places the camera ahead of the stopped shot, looking back along its orientation. "Left" poses mirror the "Right"
# ones (x and the yaw negated).
FOLLOW_POSES = {
    "Back": ((0, 1.5, -2), (5, 0, 0), (0, 3, 15)),
    "BackFar": ((0, 3, -6), (10, 0, 0), (0, 4, 18)),
    "Top": ((0, 5, -1), (25, 0, 0), (0, 6, 12)),
    "Right": ((4, 1, 0), (0, -25, 0), (3, 3, 14)),
    "RightFar": ((6, 2.5, -4), (5, -20, 0), (4, 4, 16)),
    "RightTop": ((3, 4, -1), (20, -15, 0), (3, 5, 13)),
    "RightFarAngled": ((6, 2, -3), (5, -35, 0), (5, 3, 15)),
    "RightAngled": ((3, 1, 0), (0, -35, 0), (3, 3, 13)),
    "RightSideFar": ((8, 2, 2), (0, -60, 0), (6, 3, 12)),
}
# The one mode that stays by the cannon uses the camera's own fixed pose; its entry keeps the follow map complete.
STAY_NEAR_CANNON_POSE = ((3.7, 2.4, 0), (0, 10, 0), (0, 3, 15))

# The follow mode of each pose name, as the modes 1 and 3 to 16 are named.
FOLLOW_MODES = ["Back", "Left", "Right", "Top", "RightFar", "LeftFar", "RightTop", "LeftTop", "BackFar",
                "RightFarAngled", "LeftFarAngled", "RightAngled", "LeftAngled", "RightSideFar", "LeftSideFar"]

# Each combined mode travels from its first pose to its second as the shot covers the gallery.
COMBINED_MODES = [
    ("BackFar", "Back"),
    ("RightSideFar", "LeftAngled"),
    ("RightFarAngled", "RightAngled"),
    ("LeftAngled", "RightAngled"),
    ("RightFar", "RightAngled"),
    ("LeftFar", "LeftAngled"),
    ("RightAngled", "RightFar"),
    ("LeftAngled", "LeftFar"),
    ("BackFar", "Right"),
    ("BackFar", "LeftSideFar"),
    ("RightFar", "LeftFar"),
    ("LeftFar", "RightFar"),
    ("LeftFar", "RightSideFar"),
    ("Back", "RightTop"),
    ("Back", "LeftFar"),
]

# The endless shake while the grinder cuts: a short cycle, a faint tremor, and 6 frames (0.1 s) of grace before a
# slice-free frame ends it, so the shake does not flicker between slices.
GRINDING_SHAKE = {"duration": 0.15, "amplitude": 0.03, "vibrato": 20, "stopFramesDelay": 6}


def follow_pose(name):
    if name.startswith("Left"):
        (ox, oy, oz), (rx, ry, rz), (ex, ey, ez) = FOLLOW_POSES["Right" + name[len("Left"):]]
        return (-ox, oy, oz), (rx, -ry, -rz), (-ex, ey, ez)
    return FOLLOW_POSES[name]


def follow_config(pose):
    offset, rotation, end = pose
    return {"InitialOffset": list(offset), "InitialRotationOffset": list(rotation), "EndTargetOffset": list(end)}


def combined_mode_name(first, second):
    return "Follow" + first + second


def camera():
    configs = {"Follow" + name: follow_config(follow_pose(name)) for name in FOLLOW_MODES}
    configs["StayNearCannon"] = follow_config(STAY_NEAR_CANNON_POSE)
    combined = {combined_mode_name(first, second): [follow_config(follow_pose(first)),
                                                    follow_config(follow_pose(second))]
                for first, second in COMBINED_MODES}
    return {"dataAsset": "CameraData", "fields": {
        "configs": configs, "combinedConfigs": combined, "grindingShake": GRINDING_SHAKE}}


# [SECTION] Judges

JUDGES_PATH = "Data/Judges/Data_Judges"

# The shot's score runs from 0 to 10 (the aim zone's share times the grinding progress, times 10), so the table
# has an entry for each, and its length (11) makes 10 the top score. (score range, reaction, judges who react).
REACTION_BANDS = [
    (range(0, 1), "Negative", 3),
    (range(1, 4), "Negative", 2),
    (range(4, 7), "Neutral", 1),
    (range(7, 10), "Positive", 2),
    (range(10, 11), "Positive", 3),
]
# One animation variant per judge, so three judges never play the same one.
REACTION_IDS = [0, 1, 2]
MAX_REACTION_DELAY = 0.6
# The camera rises for 1.2 s and closes in for 1 s; the judges start 0.8 s before it arrives.
CAMERA_UP_MOTION = {"Time": 1.2, "Ease": "OutSine"}
CAMERA_FRONT_MOTION = {"Time": 1.0, "Ease": "InOutSine"}
REACTION_BEFORE_CAMERA_MOTION_END = 0.8
UP_DOWN_GRADE_JUDGE_REACTION_CHANCE = 0.33

REGULAR_ITEMS = ["ScoreTable"]
SILLY_ITEMS = ["Chicken", "Fish", "ToiletPaper", "KitchenPan", "KitchenSticks", "PiratesBottle", "PiratesHook",
               "PiratesParrot", "PiratesSword"]

# (environment, judges, items, silly item chance). The None entry is the fallback of every other environment.
JUDGE_ENVIRONMENTS = [
    ("None", ["Bee", "Elf", "Engineer", "Girlcap", "Tamsel", "Jester", "King", "Magician", "Rabbit", "Santa",
              "Viking", "Witch"], ["ScoreTable", "Chicken", "Fish", "ToiletPaper"], 0.2),
    ("BonusKitchen", ["Cook_00", "Cook_01", "Cook_02"], ["ScoreTable", "KitchenPan", "KitchenSticks"], 0.3),
    ("BonusPirates", ["Pirate_00", "Pirate_01", "Pirate_02", "Pirate_03"],
     ["ScoreTable", "PiratesBottle", "PiratesHook", "PiratesParrot", "PiratesSword"], 0.3),
]


def judges():
    reactions = [{"Score": score, "Reaction": reaction, "JudgesCount": count}
                 for scores, reaction, count in REACTION_BANDS for score in scores]
    known_judges = []
    for _, names, _, _ in JUDGE_ENVIRONMENTS:
        known_judges += [name for name in names if name not in known_judges]
    items = ([{"ItemType": "Regular", "JudgeItemType": name} for name in REGULAR_ITEMS] +
             [{"ItemType": "Silly", "JudgeItemType": name} for name in SILLY_ITEMS])
    environments = [{"EnvironmentType": environment, "JudgeTypes": names, "JudgeItemTypes": item_names,
                     "SillyItemChance": chance}
                    for environment, names, item_names, chance in JUDGE_ENVIRONMENTS]
    return {"dataAsset": "JudgesData", "fields": {
        "Reactions": reactions,
        "ReactionIds": REACTION_IDS,
        "MaxReactionDelay": MAX_REACTION_DELAY,
        "Camera": {"UpMotion": CAMERA_UP_MOTION, "FrontMotion": CAMERA_FRONT_MOTION},
        "ReactionBeforeCameraMotionEnd": REACTION_BEFORE_CAMERA_MOTION_END,
        "UpDownGradeJudgeReactionChance": UP_DOWN_GRADE_JUDGE_REACTION_CHANCE,
        "Judges": [{"JudgeType": name} for name in known_judges],
        "Items": items,
        "AnimationController": None,
        "Environments": environments}}


# [SECTION] Grindables

GRINDABLES_PATH = "Data/Grindables/Data_Grindables"
GRINDABLE_RECORD_ROOT = "Data/Grindables/Items/Data_Grindables_Items_"

# Every grindable in catalogue order: (kind, volume of the part to cut, volume of the part to save, share of its
# height to grind away, sparks and smoke). The volumes are those of the two parts the split at that share makes of
# the kind's model, in mesh units (the grinding tests measure them and fail when a model changes under them); the
# shares keep the limit clear of both ends, so both splits cut.
GRINDABLES = [
    ("Bat", 0.0244, 0.0128, 0.35, True),
    ("Bomb", 0.0053, 0.5206, 0.20, True),
    ("Bone", 0.0331, 0.0437, 0.35, False),
    ("BrownBark", 0.1995, 0.2993, 0.40, False),
    ("Candle", 0.0277, 0.1030, 0.40, False),
    ("Crystal_00", 0.0567, 0.2146, 0.35, True),
    ("DarkBark", 0.1947, 0.2954, 0.40, False),
    ("GreyBark", 0.1939, 0.2936, 0.40, False),
    ("WhiteBark", 0.1949, 0.2968, 0.40, False),
    ("Gildon", 0.0245, 0.0852, 0.35, False),
    ("Pencil", 0.0152, 0.0224, 0.45, False),
    ("Bark_01", 0.1977, 0.2985, 0.40, False),
    ("Bolt", 0.0245, 0.0540, 0.40, True),
    ("Pin", 0.0227, 0.1385, 0.40, True),
    ("Plunger", 0.0035, 0.0815, 0.35, False),
    ("Rocket_00", 0.0767, 0.0720, 0.43, True),
    ("Spyglass", 0.0299, 0.0227, 0.40, True),
    ("Flashlight", 0.0166, 0.0433, 0.35, True),
    ("Bark_00", 0.1955, 0.3053, 0.40, False),
    ("PisaTower", 0.0759, 0.2271, 0.30, False),
    ("Rocket_01", 0.0729, 0.1146, 0.40, True),
    ("Spin", 0.0401, 0.0720, 0.35, True),
    ("Baluster", 0.0283, 0.0688, 0.35, False),
    ("Battery", 0.0444, 0.0963, 0.35, True),
    ("Cactus", 0.0923, 0.1172, 0.55, False),
    ("ChickenLeg", 0.0100, 0.1587, 0.30, False),
    ("Gnome", 0.0107, 0.1697, 0.30, False),
    ("Lollipop", 0.0019, 0.0575, 0.40, False),
    ("KitchenBanana", 0.0206, 0.0750, 0.35, False),
    ("KitchenMarshmallow", 0.0634, 0.1540, 0.35, False),
    ("KitchenSausage", 0.0418, 0.0650, 0.40, False),
    ("KitchenZucchini", 0.0242, 0.0593, 0.40, False),
    ("PiratesLeg", 0.0721, 0.0217, 0.35, False),
    ("PiratesHook", 0.0680, 0.0225, 0.35, True),
]
# How the grind feels. The grindable stands with its top GRINDER_CUT_OFFSET in front of the grinder's cut point,
# which lies 0.4 behind the wheel's face, so touching the grinder shaves only the top 0.1 off: a first slice, not
# the grind. The rest comes off as the player leans the grindable over (its top is the pivot): the deeper the lean,
# the deeper the cut round the edge, and the steering hint holds a full push at the lean that just reaches the
# limit line. So a grind takes the time the player's stick takes to go round at that lean (1.5 to 3.5 s for a
# finger dragging steadily at half a screen width a second, about 1 s for a fast one), and the bars fill as it goes.
#
# Per kind, measured on its model against the shipped grinder with the grinding tests' set-up (that steady finger,
# with no volume to cut, so the grind goes on): (the share of the part to cut it grinds off, the steepest lean the
# hint asks for round the outline, in degrees). Shapes that widen below their top (cones, spheres, wide tops) keep
# more out of the wheel's reach than the slim ones. GrindPaceTest fails when a model or the grinder changes so that
# a kind no longer grinds down in a few seconds.
REACH = {
    "Bat": (0.839, 71), "Bomb": (0.305, 38), "Bone": (0.917, 70), "BrownBark": (0.724, 49), "Candle": (0.356, 56),
    "Crystal_00": (0.356, 52), "DarkBark": (0.709, 48), "GreyBark": (0.704, 48), "WhiteBark": (0.711, 48),
    "Gildon": (0.701, 62), "Pencil": (0.751, 75), "Bark_01": (0.715, 48), "Bolt": (0.798, 65), "Pin": (0.649, 65),
    "Plunger": (0.725, 72), "Rocket_00": (0.721, 62), "Spyglass": (0.849, 70), "Flashlight": (0.741, 61),
    "Bark_00": (0.715, 48), "PisaTower": (0.553, 56), "Rocket_01": (0.616, 58), "Spin": (0.318, 33),
    "Baluster": (0.905, 69), "Battery": (0.648, 43), "Cactus": (0.765, 71), "ChickenLeg": (0.813, 61),
    "Gnome": (0.281, 61), "Lollipop": (0.315, 79), "KitchenBanana": (0.461, 65), "KitchenMarshmallow": (0.458, 50),
    "KitchenSausage": (0.698, 64), "KitchenZucchini": (0.484, 65), "PiratesLeg": (0.922, 66),
    "PiratesHook": (0.634, 46),
}
# Full correct progress takes all but a twelfth of what the circling stick can grind off. A lean grinds a wide
# wedge round its direction, so most of the reach comes off in the first half round; the last of it, the ridges
# between the directions, needs the rest of the round. Lifting the finger at AUTO_LAUNCH_PROGRESS ends the grind
# too, so a round that misses a little still finishes.
CUT_SHARE = 0.85
# A stick circling fast (a turn a second) leans a little less deep, since the lean eases after the stick: the kinds
# it would leave short of full progress take this share instead.
CUT_SHARES = {"Bomb": 0.8, "Candle": 0.75, "Crystal_00": 0.65, "Pencil": 0.78, "Spin": 0.7, "Gnome": 0.78,
              "KitchenBanana": 0.8, "KitchenZucchini": 0.8, "Lollipop": 0.9}
# The largest lean is the steepest one the hint asks for plus this margin: a push of about three quarters reaches
# the limit line, and the hint holds a full push there.
MAX_ATTACK_ANGLE_MARGIN = 15
MAX_ATTACK_ANGLE_CAP = 85
# The hint's margin below the line, in world units, for the kinds that need their own (the others use
# HINT_SAFE_AREA): those whose part to save reaches out past the line's outline somewhere below it stop further
# above it; the bomb's and the spinning top's wide tops keep most of the part to cut out of reach, so they go
# nearer the line. The lollipop's lean is capped below the one that would reach the candy under its stick.
HINT_SAFE_AREAS = {"Bomb": -0.02, "Spin": -0.02, "Cactus": -0.15, "ChickenLeg": -0.12, "Plunger": -0.1, "Pencil": -0.1}
MAX_ATTACK_ANGLES = {"Lollipop": 55}
# Full incorrect progress is grinding below the limit this share of what the grind itself takes above it (the
# record's volume to cut), never more than the part to save holds; the automatic tilt is less precise, so it
# forgives twice as much. The grinder reaches only the rim of the part to save next to the line, so a share of the
# whole part would be out of reach: a quarter of the bomb's sphere is a hundred times its grind.
MANUAL_SAVE_SHARE = 0.25
AUTO_TILT_SAVE_SHARE = 0.5
AUTO_LAUNCH_PROGRESS = 0.9
# The automatic tilt (20 degrees a second by default) ends the grind a little past the kind's steepest lean: the
# line is reached, and a player who holds on to the end grinds a little into the part to save. It never tilts further
# than the stick may (the lollipop's candy lies in reach past its capped lean).
AUTO_ATTACK_ANGLE_OVERSHOOT = 5
HINT_POWER = 1
# The hint aims a little above the limit line: a lean that just touches the part to save would cost the frame's
# correct progress (a frame in which the part to save loses volume counts none).
HINT_SAFE_AREA = -0.05
# The part above the line pulses faintly toward white: a hint, not a flash.
LIMIT_LINE_UPPER_BLINK_COLOR = [1, 1, 1, 0.3]

# A drag of a third of the screen's width pushes the stick fully: a thumb circling at that distance goes round in
# about 4 s at a steady half screen width a second.
CONTROL_SENSITIVITY = 3
# The hint pulls the tilt towards the safe angle: wholly once the player leans 15 degrees past it (a full push stays
# at the line), half way at the line itself, and a little from 20 degrees short of it (the lean eases onto the
# line): (angle difference, power).
HINT_POWER_BY_ANGLE_DIFF = [[-20, 0], [0, 0.5], [15, 1]]
AUTO_LAUNCH_TOLERANCE_ANGLE_DEG = 35
# The cut point lies 0.4 behind the wheel's face (grinders.py): standing 0.3 in front of it, the top reaches 0.1 past
# the face.
GRINDER_CUT_OFFSET = 0.3
GRINDER_IDLE_OFFSET = 0.9
LIMIT_LINE_WIDTH = 0.04
LIMIT_LINE_COLOR = [1, 0.25, 0.25, 1]
LIMIT_BLINK_COLOR = [1, 0.1, 0.1, 1]
LIMIT_LINE_UPPER_BLINK_SPEED = 4


def grindable_record_path(kind):
    return GRINDABLE_RECORD_ROOT + kind


def grindable_record(kind, volume_to_cut_part, volume_to_save_part, ratio, sparks):
    volume_to_cut = volume_to_cut_part * REACH[kind][0] * CUT_SHARES.get(kind, CUT_SHARE)
    return {"dataAsset": "GrindableAssetData", "fields": {
        "grindableType": kind,
        "sliceMaterial": None,
        "partsVfxPath": effects.chips_for(sparks),
        "shouldPlaySparksAndSmokeVfx": sparks,
        "grindLimitHeightRatio": ratio,
        "volumeToCut": round(volume_to_cut, 5),
        "manualVolumeToSave": round(min(volume_to_cut * MANUAL_SAVE_SHARE, volume_to_save_part), 6),
        "autoRotateAndTiltVolumeToSave": round(min(volume_to_cut * AUTO_TILT_SAVE_SHARE, volume_to_save_part), 6),
        "autoLaunchProgress": AUTO_LAUNCH_PROGRESS,
        "manualMaxAttackAngle": MAX_ATTACK_ANGLES.get(
            kind, min(REACH[kind][1] + MAX_ATTACK_ANGLE_MARGIN, MAX_ATTACK_ANGLE_CAP)),
        "autoAttackAngleLimit": min(REACH[kind][1] + AUTO_ATTACK_ANGLE_OVERSHOOT,
                                    MAX_ATTACK_ANGLES.get(kind, MAX_ATTACK_ANGLE_CAP)),
        "hintPower": HINT_POWER,
        "hintSafeArea": HINT_SAFE_AREAS.get(kind, HINT_SAFE_AREA),
        "limitLineUpperBlinkColor": LIMIT_LINE_UPPER_BLINK_COLOR}}


def grindables():
    return {"dataAsset": "GrindablesData", "fields": {
        "order": [kind for kind, *_ in GRINDABLES],
        "grindableAssetDataPaths": {kind: grindable_record_path(kind) for kind, *_ in GRINDABLES},
        "controlSensitivity": CONTROL_SENSITIVITY,
        "hintPowerByAngleDiff": HINT_POWER_BY_ANGLE_DIFF,
        "autoRotateAndTiltAutoLaunchToleranceAngleDeg": AUTO_LAUNCH_TOLERANCE_ANGLE_DEG,
        "grinderCutOffset": GRINDER_CUT_OFFSET,
        "grinderIdleOffset": GRINDER_IDLE_OFFSET,
        "limitLineWidth": LIMIT_LINE_WIDTH,
        "limitLineColor": LIMIT_LINE_COLOR,
        "limitBlinkColor": LIMIT_BLINK_COLOR,
        "limitLineUpperBlinkSpeed": LIMIT_LINE_UPPER_BLINK_SPEED}}


# [SECTION] Shooting gallery

SHOOTING_GALLERY_PATH = "Data/ShootingGallery/Data_ShootingGallery"

# Per aim zone, best first: (largest power that falls in it, the cannon's yaw off its rest in degrees, the share of
# the score and tickets). The power swings between 0 and 1 and a tap near 0 is best; each worse zone takes a wider
# stretch of the swing, and Yellow3 the rest up to 1. The damage decides where a default shot stops, so the yaw
# stays small enough for the shot to stay on the row up to that target: Yellow3 (which stops at the 4th target,
# about 17 units from the muzzle) drifts 0.4 units by then, Green flies straight down the row to the wall.
AIM_ZONES = [
    ("Green", 0.1, 0, 1.0),
    ("LightGreen1", 0.22, 0.4, 0.85),
    ("LightGreen2", 0.36, 0.6, 0.7),
    ("Yellow1", 0.55, 0.8, 0.5),
    ("Yellow2", 0.77, 1.0, 0.35),
    ("Yellow3", 1.0, 1.4, 0.2),
]
CANNON_SHOOT_VELOCITY = 30
SHOT_SHAKE = {"shotShakeDuration": 0.6, "shotShakeAttackAngleLimit": 12, "shotShakeVibrato": 10}
# The targets stand 2 units apart (a row of 12 from 2 to 24 units past the targets root, in front of the level
# wall) and their labels count 10 ft per step; the boss stands 12 units out.
DISTANCE_BETWEEN_TARGETS_VISUAL = 10
DISTANCE_BETWEEN_TARGETS = 2
BOSS_TARGET_DISTANCE = 12


def shooting_gallery():
    return {"dataAsset": "ShootingGalleryData", "fields": {
        "cannonShootVelocity": CANNON_SHOOT_VELOCITY,
        "aimZonesToAngleProgress": {zone: power for zone, power, _, _ in AIM_ZONES},
        "aimZonesToCannonAngleY": {zone: yaw for zone, _, yaw, _ in AIM_ZONES},
        "aimZonesToTicketsRewardProgress": {zone: share for zone, _, _, share in AIM_ZONES},
        **SHOT_SHAKE,
        "distanceBetweenTargetsVisual": DISTANCE_BETWEEN_TARGETS_VISUAL,
        "distanceBetweenTargets": DISTANCE_BETWEEN_TARGETS,
        "bossTargetDistance": BOSS_TARGET_DISTANCE}}


# [SECTION] Lobby

LOBBY_PATH = "Data/Lobby/Data_Lobby"
# The records of the items lie at LOBBY_FOLDER + "/Items/Data_Lobby_Items_" + id.
LOBBY_FOLDER = "Data/Lobby"

# The decoration items in the order the player buys them; a name's number is the stage of its slot in the room
# (a later stage replaces the earlier one).
LOBBY_ITEMS = ["Carpet_00", "Lamp_00", "Plant_00", "Sofa_00", "Painting_00", "Tv_00", "Bar_00", "Jukebox_00",
               "Sofa_01", "Aquarium_00", "Lamp_01", "Arcade_00", "Plant_01", "Fireplace_00", "Piano_00",
               "Chandelier_00"]
# A level pays a few hundred in money, so the first item takes about a level and each next one a little more.
LOBBY_FIRST_PRICE = 300
LOBBY_PRICE_STEP = 100
FUN_FAIR_SHOW_LEVEL_INTERVAL = 5
UNLOCK_WELCOME_PANEL_SHOW_LEVEL_INTERVAL = 3


def lobby():
    return {"dataAsset": "LobbyData", "fields": {
        "dataFolder": LOBBY_FOLDER,
        "allItemIds": LOBBY_ITEMS,
        "unlockItemIdsOrder": LOBBY_ITEMS,
        "funFairShowLevelInterval": FUN_FAIR_SHOW_LEVEL_INTERVAL,
        "unlockWelcomePanelShowLevelInterval": UNLOCK_WELCOME_PANEL_SHOW_LEVEL_INTERVAL}}


def lobby_item_path(item_id):
    return LOBBY_FOLDER + "/Items/Data_Lobby_Items_" + item_id


# [SECTION] Shop

SHOP_PATH = "Data/Shop/Data_Shop"
UNLOCK_ITEM_ROOT = "Data/Shop/UnlockItems/Data_Shop_UnlockItems_"

# The star unlock order takes one entry of each list in turn (target, grinder, cannon) until all are used. The
# skins every player starts with (Star, Purple) and the targets owned from the start are not in it.
UNLOCK_TARGETS = ["Common_Target_XL", "Common_IceBox_S", "Common_Vase_Green", "Common_IcePlank_M",
                  "Common_Shield_Bronze", "Common_PlankMetallic_S", "Common_Column_00", "Common_Vase_Orange",
                  "Common_IcePlank_S", "Common_Shield_Silver", "Common_PiggyBank", "Common_Tube_L",
                  "Common_IceBox_L", "Common_Column_01", "Common_Vase_Red", "Common_Hourglass",
                  "Common_IcePlank_L", "Common_Shield_Gold", "Common_PlankMetallic_L", "Common_Lamp",
                  "Common_Column_02", "Common_Tube_XL", "Common_Target_XXL", "Common_WC", "Common_Llama",
                  "Common_IceBox_XL"]
UNLOCK_GRINDERS = ["Brown", "Blue", "Green", "Red", "Yellow", "LightBlue", "Crystal", "Space", "SpaceTurquoise"]
UNLOCK_CANNONS = ["Speed", "Classic", "American", "Fire", "YellowBlue", "RedBlue", "RedGreen", "Amphora", "Moon",
                  "Crankle", "Batcat", "Shine", "Gold", "Englishbreakfast", "Hat_American", "Hat_Casino",
                  "Hat_Violet"]
# A level gives up to 3 stars: the first entries cost 3 and every 4 entries one more, up to 10.
UNLOCK_FIRST_COST = 3
UNLOCK_COST_STEP_ENTRIES = 4
UNLOCK_MAX_COST = 10
# The shop's rewarded video pays a third of a random unlock's price.
SHOP_AD_REWARD = 150
OPEN_NEW_TICKETS_COST = 500

# The asset type and the field of each kind of unlock-order entry.
UNLOCK_ASSETS = {
    "Target": ("TargetUnlockItemAsset", "targetType"),
    "Grinder": ("GrinderSkinUnlockItemAsset", "skinType"),
    "Cannon": ("CannonSkinUnlockItemAsset", "skinType"),
}


def unlock_order():
    lists = [("Target", list(UNLOCK_TARGETS)), ("Grinder", list(UNLOCK_GRINDERS)), ("Cannon", list(UNLOCK_CANNONS))]
    order = []
    while any(values for _, values in lists):
        for kind, values in lists:
            if values:
                order.append((kind, values.pop(0)))
    return order


def unlock_cost(index):
    return min(UNLOCK_FIRST_COST + index // UNLOCK_COST_STEP_ENTRIES, UNLOCK_MAX_COST)


def unlock_item_path(kind, value):
    return f"{UNLOCK_ITEM_ROOT}{kind}_{value}"


def shop():
    return {"dataAsset": "ShopData", "fields": {
        "unlockOrder": [{"asset": unlock_item_path(kind, value)} for kind, value in unlock_order()],
        "adReward": SHOP_AD_REWARD,
        "openNewTicketsCost": OPEN_NEW_TICKETS_COST}}


# [SECTION] GUI

GUI_PATH = "Data/Gui/Data_Gui"


def gui():
    return {"dataAsset": "GuiData", "fields": {"buttonStaticController": {"asset": buttons.STATIC_CONTROLLER},
                                               "buttonBounceController": {"asset": buttons.BOUNCE_CONTROLLER}}}


# [SECTION] Chests

CHESTS_PATH = "Data/Chests/Data_Chests"
PRIZE_ROOT = "Data/Chests/Prizes/Data_Chests_Prizes_"

# The prizes by name: (asset type, field, value). Tickets prizes are named by their amount.
PRIZE_KINDS = {
    "Cannon": ("CannonChestItem", "skinType"),
    "Grinder": ("GrinderChestItem", "skinType"),
    "Grindable": ("GrindebleChestItem", "grindableType"),
    "Tickets": ("TicketsChestItem", "rewardAmount"),
}
# The nine chests' best prizes, in order of preference: the showiest skins first.
BEST_PRIZES = [("Cannon", "Hat_American"), ("Grinder", "Space"), ("Cannon", "Hat_Casino"),
               ("Grinder", "SpaceTurquoise"), ("Cannon", "Hat_Violet"), ("Cannon", "Gold")]
# When every best prize is owned, one of these takes the best prize's chest.
TOP_COMMON_PRIZES = [("Tickets", 500), ("Tickets", 400)]
# Eight of these fill the other chests, so there are at least eight.
COMMON_PRIZES = [("Tickets", 25), ("Tickets", 50), ("Tickets", 75), ("Tickets", 100), ("Tickets", 150),
                 ("Tickets", 200), ("Grindable", "Bat"), ("Grindable", "Bone"), ("Grindable", "Candle"),
                 ("Grindable", "Pencil")]
# The single chest gives the first of these grindables the player does not own, and tickets once all are owned.
SINGLE_CHEST_REWARDS = [("Grindable", name) for name in
                        ["Bat", "Bone", "Candle", "Pencil", "Bolt", "Pin", "Plunger", "Spyglass", "Flashlight",
                         "Battery", "Cactus", "Gnome", "Lollipop", "Baluster"]] + [("Tickets", 100)]


def prize_path(kind, value):
    return f"{PRIZE_ROOT}{kind}_{value}"


def prize(kind, value):
    asset, field = PRIZE_KINDS[kind]
    return {"dataAsset": asset, "fields": {field: value}}


def chests():
    return {"dataAsset": "ChestsData", "fields": {
        "chestsScreenSettings": {
            "bestPrizePaths": [prize_path(*entry) for entry in BEST_PRIZES],
            "topCommonPrizePaths": [prize_path(*entry) for entry in TOP_COMMON_PRIZES],
            "commonPrizePaths": [prize_path(*entry) for entry in COMMON_PRIZES]},
        "singleChestSettings": {"rewards": [prize_path(*entry) for entry in SINGLE_CHEST_REWARDS]}}}


# [SECTION] Output

def build(out):
    out.json(CAMERA_PATH + ".json", camera())
    out.json(JUDGES_PATH + ".json", judges())
    out.json(GRINDABLES_PATH + ".json", grindables())
    for entry in GRINDABLES:
        out.json(grindable_record_path(entry[0]) + ".json", grindable_record(*entry))
    out.json(SHOOTING_GALLERY_PATH + ".json", shooting_gallery())
    out.json(LOBBY_PATH + ".json", lobby())
    for index, item_id in enumerate(LOBBY_ITEMS):
        out.json(lobby_item_path(item_id) + ".json",
                 {"dataAsset": "LobbyItemAssetData", "fields": {"price": LOBBY_FIRST_PRICE + index * LOBBY_PRICE_STEP}})
    out.json(SHOP_PATH + ".json", shop())
    for index, (kind, value) in enumerate(unlock_order()):
        asset, field = UNLOCK_ASSETS[kind]
        out.json(unlock_item_path(kind, value) + ".json",
                 {"dataAsset": asset, "fields": {field: value, "cost": unlock_cost(index)}})
    out.json(GUI_PATH + ".json", gui())
    out.json(CHESTS_PATH + ".json", chests())
    prizes = []
    for entry in BEST_PRIZES + TOP_COMMON_PRIZES + COMMON_PRIZES + SINGLE_CHEST_REWARDS:
        if entry not in prizes:
            prizes.append(entry)
    for kind, value in prizes:
        out.json(prize_path(kind, value) + ".json", prize(kind, value))
