"""The targets data asset and its generation weights table (Data/Targets).

The weights table says how likely each target follows another: WEIGHT_SAME_SET between targets of one set,
WEIGHT_OTHER_SET across sets, never the same target twice, and the key box at a fixed share from any other target.
"""

ROOT = "Data/Targets"

# The targets of each set, in the table's order.
TARGET_SETS = {
    "Common": ["IceBox_L", "IceBox_M", "IceBox_S", "IcePlank_L", "IcePlank_S", "IcePlank_M", "PiggyBank",
               "Shield_Gold", "Shield_Silver", "Shield_Bronze", "Target_L", "Target_M", "Target_S", "Target_XL",
               "Target_XXL", "Vase_Blue", "Vase_Green", "Vase_Orange", "Vase_Red", "Column_00", "Column_01",
               "Column_02", "WC", "Hourglass", "Lamp", "Llama", "PlankMetallic_L", "PlankMetallic_M",
               "PlankMetallic_S", "Tube_L", "Tube_XL", "IceBox_XL"],
    "Kitchen": ["Watermelon", "Cake", "Blackberry", "Candy_00", "Candy_01", "Candy_02", "Pepper_00", "Pepper_01",
                "Pepper_02", "Raspberries", "Strawberry", "Bear_Blue", "Bear_Red", "Bear_Yellow", "Pan_Bronze",
                "Pan_Silver", "Pan_Gold"],
    "Pirates": ["BoxWooden_L", "BoxWooden_M", "BoxWooden_S", "PlankWooden_L", "PlankWooden_M", "PlankWooden_S",
                "Barrel", "Map", "Chest"],
    "Surprise": ["Goal", "KeyBox"],
}

WEIGHT_SAME_TARGET = "0"
WEIGHT_SAME_SET = "3"
WEIGHT_OTHER_SET = "1"
# Targets whose column is a share of the whole row instead of a weight.
SHARE_COLUMNS = {"Surprise_KeyBox": "10%"}

TARGETS_UNLOCKED_BY_DEFAULT = ["Common_Target_L", "Common_Target_M", "Common_Target_S", "Common_IceBox_M",
                               "Common_Vase_Blue", "Common_PlankMetallic_M"]


def targets():
    """Every target with its set, in the table's order."""
    return [(f"{set_name}_{name}", set_name) for set_name, names in TARGET_SETS.items() for name in names]


def weight(source, source_set, target, target_set):
    if source == target:
        return WEIGHT_SAME_TARGET
    if target in SHARE_COLUMNS:
        return SHARE_COLUMNS[target]
    return WEIGHT_SAME_SET if source_set == target_set else WEIGHT_OTHER_SET


def weights_csv():
    rows = targets()
    lines = [",".join(["from \\ to"] + [name for name, _ in rows])]
    for source, source_set in rows:
        lines.append(",".join([source] + [weight(source, source_set, target, target_set)
                                          for target, target_set in rows]))
    return "\n".join(lines) + "\n"


def build(out):
    out.text(f"{ROOT}/Data_Targets_Weights.csv", weights_csv())
    out.json(f"{ROOT}/Data_Targets.json", {"dataAsset": "TargetsData", "fields": {
        "targetsUnlockedByDefault": TARGETS_UNLOCKED_BY_DEFAULT,
        "targetsGenerationWeightsText": {"asset": f"{ROOT}/Data_Targets_Weights"}}})
