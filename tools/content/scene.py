"""The game's one scene (Scenes/Scene_Game): the game manager on the root with the objects its fields name (the
game root, the two GUI canvases, the game and GUI cameras, the main light, the loader), the event system that
delivers touches to the GUI canvases' ray tests, and the sound player's object with its component and table of
sounds (sound_player.py).

The light's rotator is not in the scene: the game manager adds it to the light when the game starts.
"""

from sound_player import sound_manager_component

SCENE_PATH = "Scenes/Scene_Game"

UI_LAYER = "UI"
# The GUI is laid out for a portrait phone screen and scaled to the window.
REFERENCE_RESOLUTION = [1080, 1920]

# The game camera looks down at the level from behind the grinder; the levels' anchors move it from there.
GAME_CAMERA_POSITION = [0, 3, -8]
GAME_CAMERA_ROTATION = [15, 0, 0]
GAME_CAMERA_FIELD_OF_VIEW = 50
# The colour behind the level before its own sky is drawn.
GAME_CAMERA_BACKGROUND = [0.16, 0.12, 0.3]

# The main light starts as it stands in the menu (the levels data's lobby rotation); the rotator turns it from there.
LIGHT_ROTATION = [50, -30, 0]
LIGHT_INTENSITY = 1

# Sorting orders: the late GUI root draws above the main one, the loader above everything.
GUI_ROOT_ORDER = 0
LATE_GUI_ROOT_ORDER = 10
LOADER_ORDER = 100

LOADER_FADE_DURATION = 0.3
LOADER_PICTURE = "Textures/Loader/Loader_Picture"


def ref(path, component):
    return {"ref": path, "component": component}


def component(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def game_object(name, components=None, children=None, **options):
    value = {"name": name, **options}
    if components:
        value["components"] = components
    if children:
        value["children"] = children
    return value


def gui_root(name, sorting_order):
    return game_object(name, layer=UI_LAYER, components=[
        component("RectTransform"),
        component("Canvas", renderMode="ScreenSpaceCamera", worldCamera=ref("GuiCamera", "Camera"),
                  sortingOrder=sorting_order),
        component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=REFERENCE_RESOLUTION),
        component("GraphicRaycaster")])


def loader():
    picture = game_object("Picture", active=False, layer=UI_LAYER, components=[
        component("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5]),
        component("RawImage", texture={"asset": LOADER_PICTURE}),
        component("LayoutElement"),
        component("ContentSizeFitter", horizontalFit="PreferredSize", verticalFit="PreferredSize")])
    return game_object("Loader", layer=UI_LAYER, components=[
        component("RectTransform"),
        component("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=LOADER_ORDER),
        component("CanvasScaler", uiScaleMode="ConstantPixelSize"),
        component("LoaderScreen", loaderImage=ref("Loader/Picture", "RawImage"), fadeDuration=LOADER_FADE_DURATION,
                  fadeCurve=[[0, 0], [1, 1]], layoutElement=ref("Loader/Picture", "LayoutElement"),
                  canvasScaler=ref("Loader", "CanvasScaler"))], children=[picture])


def scene():
    children = [
        game_object("GameRoot"),
        game_object("GameCamera", tag="MainCamera",
                    transform={"position": GAME_CAMERA_POSITION, "rotation": GAME_CAMERA_ROTATION},
                    components=[component("Camera", clearFlags="SolidColor", backgroundColor=GAME_CAMERA_BACKGROUND,
                                          fieldOfView=GAME_CAMERA_FIELD_OF_VIEW, depth=0)]),
        game_object("GuiCamera", components=[
            component("Camera", clearFlags="Depth", cullingMask=[UI_LAYER], orthographic=True, depth=1)]),
        game_object("Light", transform={"rotation": LIGHT_ROTATION},
                    components=[component("Light", type="Directional", intensity=LIGHT_INTENSITY)]),
        gui_root("GuiRoot", GUI_ROOT_ORDER),
        gui_root("LateGuiRoot", LATE_GUI_ROOT_ORDER),
        loader(),
        # Turns the player's touches into the GUI's pointer events: without it no button of any screen clicks.
        game_object("EventSystem", components=[component("EventSystem")]),
        game_object("SoundManager", components=[sound_manager_component()]),
    ]
    manager = component("Brindle.Game.GameManager",
                        gameRoot=ref("GameRoot", "Transform"),
                        guiRoot=ref("GuiRoot", "Canvas"),
                        lateGuiRoot=ref("LateGuiRoot", "Canvas"),
                        gameCamera=ref("GameCamera", "Camera"),
                        guiCamera=ref("GuiCamera", "Camera"),
                        lightSource=ref("Light", "Light"),
                        loaderScreen=ref("Loader", "LoaderScreen"))
    return {"template": game_object("Game", components=[manager], children=children)}


COMMENT = """The game's one scene: the game manager on the root with its game root, the game and GUI cameras, the main
light, the two GUI canvases, the start-up loader above everything, the event system, and the sound player's
object."""


def build(out):
    out.json(SCENE_PATH + ".json", scene(), comment=COMMENT)
