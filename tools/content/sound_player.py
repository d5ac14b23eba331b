"""The sound player's content: the sound object template every sound is made from, and the player's component on
the scene's SoundManager object with its table of every sound key (scene.py puts it there).

The template is one object with an audio source and the wrapper that plays it; the player copies a key's settings
record onto the source, so the source itself keeps the engine's defaults. The player's cap stays at ten sounds,
and no key has a limit of its own.
"""

from sounds.cues import CONFIG_PATHS

WRAPPER_TEMPLATE_PATH = "Prefabs/Sound/Sound_AudioSourceWrapper"
MAX_SOUNDS_COUNT = 10

SOUND_MANAGER = "Modules.Sound.SoundManager"
AUDIO_SOURCE_WRAPPER = "Modules.Sound.AudioSourceWrapper"


def wrapper_template():
    return {"template": {"name": "AudioSourceWrapper", "components": [
        {"type": "AudioSource"},
        {"type": AUDIO_SOURCE_WRAPPER, "fields": {"source": {"ref": "", "component": "AudioSource"}}}]}}


def sound_manager_component():
    """The player's component: every key to its settings record, the template, the cap."""
    return {"type": SOUND_MANAGER, "fields": {
        "soundConfigs": {key: {"asset": CONFIG_PATHS[key]} for key in sorted(CONFIG_PATHS)},
        "audioSourceWrapperTemplate": {"asset": WRAPPER_TEMPLATE_PATH},
        "maxSoundsCount": MAX_SOUNDS_COUNT}}


COMMENT = """One playing sound: its audio source and the wrapper through which the sound player drives it. The player
makes one for each sound and destroys it when the sound ends."""


def build(out):
    out.json(WRAPPER_TEMPLATE_PATH + ".json", wrapper_template(), comment=COMMENT)
