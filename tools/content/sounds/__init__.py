"""Sounds: every sound key's clip, synthesised (synth.py) from the recipes of the cue table (cues.py; the music
and its instruments in music.py), and the key's SoundConfig settings record that points the sound player at it.
build(out) writes both for every key."""

from sounds import cues


def build(out):
    for cue in cues.CUES:
        out.bytes(cues.clip_path(cue) + ".wav", cues.clip(cue))
        out.json(cues.config_path(cue) + ".json", cues.config_document(cue))
