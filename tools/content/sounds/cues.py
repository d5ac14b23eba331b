"""Every sound key of the game with its clip's recipe and its player settings: the table CUES.

Groups follow the sound keys' groups (Level, Music, Ui). Each cue's clip is Sounds/<Group>/Sounds_<Group>_<key>
and its settings record (a SoundConfig data asset) Data/Sounds/<Group>/Data_Sounds_<Group>_<key>; clip_path and
config_path build them, and CONFIG_PATHS maps every key to its record, for the sound player's table.

Settings: the grinder's idle and action hums, the dart's flight and the music loop; the result's dance
("result_screen_win_dancing") does not, since its end is what brings the music back. Every sound is 2-D
(spatialBlend 0): the player plays most of them at its own position. Clips are brought to one peak level; the
records' volumes set how loud each cue is against the others.
"""

import math
import random

from sounds import music, synth


# [SECTION] Recipes


def click(freq, seconds, seed):
    """A short tick: a fast-dying tone over a touch of noise."""
    body = synth.decay(synth.tone(freq, seconds, "triangle"), 90.0, 0.0005)
    snap = synth.decay(synth.svf(synth.noise(seconds, seed), 4000, 0.7, "high"), 250.0, 0.0003)
    return synth.add(body, synth.gain(snap, 0.5))


def pop(start, end, seconds):
    """A bubble pop: a tone gliding from `start` to `end` Hz, dying away."""
    glide = synth.tone(lambda t: start * (end / start) ** min(1.0, t / seconds), seconds, "sine")
    return synth.decay(glide, 7.0 / seconds, 0.002)


def whoosh(seconds, low, high, seed, rise=0.6):
    """Noise through a band-pass sweeping up from `low` to `high` Hz and back, swelling and fading."""
    def cutoff(t):
        x = min(t / seconds, 1.0)
        k = x / rise if x < rise else (1.0 - x) / (1.0 - rise)
        return low + (high - low) * k

    band = synth.svf(synth.noise(seconds, seed), cutoff, 1.6, "band")
    return synth.shape_by(band, lambda t: math.sin(math.pi * min(t / seconds, 1.0)) ** 1.5)


def chime(notes, spacing, seconds, decay_rate=3.0, brightness=1.0):
    """Bell notes (MIDI numbers) struck `spacing` seconds apart."""
    track = synth.Track(spacing * (len(notes) - 1) + seconds)
    for i, note in enumerate(notes):
        track.put(i * spacing, synth.bell(music.hz(note), seconds, decay_rate, brightness), 1.0 / (1 + 0.15 * i))
    return track.samples


def coin_tick(seed):
    """A small metallic tick, like a coin dropped onto a pile."""
    ring = synth.add(synth.gain(synth.bell(2637.0, 0.18, 22.0, 0.6), 0.7),
                     synth.gain(synth.bell(3520.0, 0.18, 28.0), 0.4))
    return synth.add(ring, synth.gain(click(5200, 0.03, seed), 0.6))


# The three timbres of a breaking target: a bright crack (None), a hollow splintering knock (Wood) and a soft
# squelch (Organic). Five variants each, differing in pitch, length and seed.


def break_plain(variant):
    seconds = 0.45 + 0.05 * variant
    seed = 100 + variant
    crack = synth.decay(synth.svf(synth.noise(seconds, seed), 2600 + 300 * variant, 1.2, "band"), 11.0, 0.001)
    ping = synth.decay(synth.tone(1400 + 170 * variant, seconds, "sine"), 18.0)
    debris = _debris(seconds, seed + 50, 7, 3200)
    return synth.add(crack, synth.gain(ping, 0.25), synth.gain(debris, 0.5))


def break_wood(variant):
    seconds = 0.5 + 0.05 * variant
    seed = 200 + variant
    knock = synth.add(*[synth.gain(synth.decay(synth.tone(f, seconds), 22.0), g)
                        for f, g in ((190 + 25 * variant, 0.8), (430 + 40 * variant, 0.45), (760 + 30 * variant, 0.2))])
    splinter = synth.decay(synth.svf(synth.noise(seconds, seed), 900 + 120 * variant, 1.0, "band"), 9.0, 0.001)
    crackle = _debris(seconds, seed + 50, 10, 1800)
    return synth.add(knock, splinter, synth.gain(crackle, 0.6))


def break_organic(variant):
    seconds = 0.45 + 0.06 * variant
    seed = 300 + variant
    f0 = 240 + 30 * variant
    splat = synth.decay(synth.tone(lambda t: f0 * math.exp(-t * 7.0) + 60, seconds, "triangle"), 8.0, 0.006)
    squelch = synth.svf(synth.noise(seconds, seed), lambda t: 900 * math.exp(-t * 5.0) + 150, 2.5, "band")
    return synth.add(splat, synth.decay(squelch, 6.0, 0.01))


def _debris(seconds, seed, pieces, cutoff):
    """Small pieces landing after a break: short noise grains at seeded times."""
    rng = random.Random(seed)
    track = synth.Track(seconds)
    for _ in range(pieces):
        at = rng.uniform(0.03, seconds * 0.7)
        grain = synth.decay(synth.svf(synth.noise(0.04, rng.randrange(1 << 30)), cutoff * rng.uniform(0.7, 1.4), 1.0,
                                      "band"), 120.0, 0.0005)
        track.put(at, grain, rng.uniform(0.3, 1.0))
    return track.samples


def hum(seconds, base, seed, rasp=0.0, wobble=0.0):
    """A motor hum that loops: harmonics of `base` (a whole number of cycles in the loop), with optional rasp
    (filtered noise throbbing `wobble` times a second) for grinding."""
    harmonics = synth.add(*[synth.gain(synth.tone(base * h, seconds), 1.0 / h) for h in (1, 2, 3, 4, 6)])
    throb = synth.shape_by(harmonics, lambda t: 1.0 + 0.15 * math.sin(synth.TAU * 4.0 * t))
    parts = [throb]
    if rasp:
        grit = synth.svf(synth.noise(seconds, seed), 2400, 1.1, "band", wrap=True)
        grit = synth.shape_by(grit, lambda t: 0.6 + 0.4 * math.sin(synth.TAU * wobble * t))
        parts.append(synth.gain(grit, rasp))
    return synth.add(*parts)


def flight_loop(seconds, seed):
    """The air rushing past a flying dart: noise through a band-pass that sways once per loop."""
    swish = synth.svf(synth.noise(seconds, seed), lambda t: 1300 + 500 * math.sin(synth.TAU * t / seconds), 1.4,
                      "band", wrap=True)
    return synth.shape_by(swish, lambda t: 0.8 + 0.2 * math.sin(synth.TAU * 2 * t / seconds))


def charge_and_fire():
    charge_seconds = 0.55
    charge = synth.tone(lambda t: 220 * 4 ** (t / charge_seconds), charge_seconds, "square")
    charge = synth.shape_by(synth.lowpass(charge, 2500), lambda t: (t / charge_seconds) * (0.7 + 0.3 * math.sin(
        synth.TAU * 18 * t)))
    boom = synth.add(synth.decay(synth.tone(lambda t: 40 + 90 * math.exp(-t * 12), 0.6), 6.0, 0.001),
                     synth.gain(synth.decay(synth.lowpass(synth.noise(0.6, 401), 1500), 9.0, 0.001), 0.8))
    return synth.concat(charge, boom)


def reload():
    track = synth.Track(0.4)
    track.put(0.0, synth.add(click(900, 0.08, 501), synth.gain(synth.bell(1800, 0.08, 30.0), 0.3)))
    track.put(0.17, synth.add(click(600, 0.12, 502), synth.gain(synth.bell(1250, 0.2, 18.0), 0.4)))
    return track.samples


def miss_twang():
    """A dart that hits and quivers: a low twang whose level throbs as it vibrates."""
    seconds = 0.7
    body = synth.tone(lambda t: 150 + 30 * math.exp(-t * 8), seconds, "triangle")
    body = synth.shape_by(body, lambda t: math.exp(-t * 5) * (0.6 + 0.4 * math.cos(synth.TAU * 22 * t)))
    thud = synth.decay(synth.lowpass(synth.noise(0.1, 601), 500), 40.0, 0.001)
    return synth.add(synth.lowpass(body, 1600), thud)


def boss_reveal():
    seconds = 1.8
    chord = synth.add(*[synth.tone(music.hz(n), seconds, "saw") for n in (38, 45, 50, 53)])
    swell = synth.envelope(synth.svf(chord, lambda t: 300 + 1400 * min(t / 1.2, 1.0), 1.2, "low"), attack=0.9,
                           decay=0.3, sustain=0.8, release=0.5)
    drum = synth.decay(synth.tone(lambda t: 55 + 40 * math.exp(-t * 10), seconds), 3.0, 0.001)
    track = synth.Track(seconds)
    track.put(0, swell, 0.7)
    track.put(0.85, drum, 1.0)
    track.put(0.85, synth.decay(synth.svf(synth.noise(0.6, 701), 800, 0.8, "low"), 7.0, 0.001), 0.6)
    return track.samples


def final_break():
    seconds = 1.3
    crash = synth.decay(synth.svf(synth.noise(seconds, 801), lambda t: 4000 * math.exp(-t * 2.5) + 300, 0.9, "low"),
                        3.2, 0.001)
    boom = synth.decay(synth.tone(lambda t: 38 + 70 * math.exp(-t * 9), seconds), 4.0, 0.001)
    return synth.add(crash, boom, synth.gain(_debris(seconds, 802, 18, 2600), 0.6))


def sharpened():
    return synth.add(chime([84, 91], 0.07, 0.9, 3.5, 0.8), synth.gain(whoosh(0.35, 3000, 7000, 901), 0.3))


def sparkle(seconds, seed, count, low, high):
    """Tiny chimes scattered over the clip, rising in pitch."""
    rng = random.Random(seed)
    track = synth.Track(seconds + 0.4)
    for i in range(count):
        note = low + (high - low) * i / max(1, count - 1) + rng.choice((0, 2, 4))
        track.put(rng.uniform(0, seconds) * i / max(1, count - 1), synth.bell(music.hz(note), 0.4, 9.0, 0.5),
                  rng.uniform(0.3, 0.6))
    return track.samples


def confetti_pop():
    popper = synth.add(synth.decay(synth.svf(synth.noise(0.2, 1001), 1800, 0.8, "band"), 30.0, 0.0005),
                       synth.gain(pop(500, 140, 0.15), 0.6))
    return synth.add(popper, synth.gain(sparkle(0.9, 1002, 10, 84, 100), 0.8))


def confetti_rustle():
    rng = random.Random(1101)
    track = synth.Track(1.3)
    for i in range(40):
        grain = synth.decay(synth.svf(synth.noise(0.03, 1102 + i), rng.uniform(5000, 9000), 1.0, "band"), 150.0,
                            0.001)
        track.put(rng.uniform(0, 1.1) * (0.3 + 0.7 * i / 40), grain, rng.uniform(0.2, 0.7))
    return track.samples


def chest_open():
    creak_seconds = 0.45
    creak = synth.tone(lambda t: 95 + 40 * math.sin(synth.TAU * 3 * t) + 30 * t, creak_seconds, "saw")
    creak = synth.envelope(synth.svf(creak, 900, 3.0, "band"), attack=0.05, release=0.1)
    track = synth.Track(1.4)
    track.put(0.0, click(700, 0.06, 1201), 0.8)
    track.put(0.06, creak, 0.7)
    track.put(0.45, sparkle(0.5, 1202, 6, 79, 91), 0.8)
    return track.samples


def unlock_fanfare():
    return synth.add(chime([72, 76, 79, 84, 88], 0.09, 1.0, 2.6), synth.gain(sparkle(0.7, 1301, 8, 88, 103), 0.5))


def respawn():
    return synth.add(synth.gain(whoosh(0.4, 600, 3800, 1401, rise=0.85), 0.8),
                     synth.gain(pop(400, 1100, 0.12), 0.5))


def dance(win):
    """The result's dance jingle: a bouncy major tune for a win, a drooping minor one for a loss (4 bars at the
    music's tempo)."""
    beats = 16
    track = synth.Track(beats * music.BEAT + 0.6)
    if win:
        tune = [(0, 72, 0.5), (0.5, 76, 0.5), (1, 79, 0.5), (1.5, 84, 1.5), (3, 83, 0.5), (3.5, 84, 0.5),
                (4, 81, 0.5), (4.5, 79, 0.5), (5, 81, 0.5), (5.5, 84, 1.5), (7, 79, 1),
                (8, 77, 0.5), (8.5, 81, 0.5), (9, 84, 1), (10, 83, 0.5), (10.5, 79, 0.5), (11, 74, 1),
                (12, 76, 0.5), (12.5, 79, 0.5), (13, 84, 1), (14, 88, 2)]
        chords = [(36, (60, 64, 67)), (29, (57, 60, 65)), (31, (59, 62, 67)), (36, (60, 64, 67))]
    else:
        tune = [(0, 76, 1), (1, 75, 1), (2, 74, 1), (3, 73, 1), (4, 72, 2), (6, 69, 2),
                (8, 74, 1), (9, 72, 1), (10, 71, 1), (11, 69, 1), (12, 68, 2), (14, 69, 2)]
        chords = [(33, (57, 60, 64)), (29, (57, 60, 65)), (28, (56, 59, 64)), (33, (57, 60, 64))]
    for bar, (root, chord) in enumerate(chords):
        start = bar * 4 * music.BEAT
        track.put(start, music.pad(chord, 4), 0.12)
        for beat in range(4):
            track.put(start + beat * music.BEAT, music.bass(root + (12 if beat % 2 else 0), 1), 0.3)
            if win:
                track.put(start + beat * music.BEAT, music.kick(), 0.5)
                track.put(start + (beat + 0.5) * music.BEAT, music.hat(1500 + bar * 4 + beat), 0.1)
        if win:
            for beat in (1, 3):
                track.put(start + beat * music.BEAT, music.snare(1600 + bar * 2 + beat), 0.25)
    for beat, note, length in tune:
        track.put(beat * music.BEAT, music.lead(note, length), 0.25)
    return track.samples


# [SECTION] The table

LEVEL, MUSIC, UI = "Level", "Music", "Ui"


def _cue(group, key, make, loop=False, volume=1.0, sound_type="Common"):
    return {"group": group, "key": key, "make": make, "loop": loop, "volume": volume, "soundType": sound_type}


CUES = [
    _cue(LEVEL, "boss_new_opened", boss_reveal, volume=0.9),
    _cue(LEVEL, "charge_weapon_and_fire", charge_and_fire, volume=0.9),
    _cue(LEVEL, "dart_flying_loop", lambda: flight_loop(1.5, 1501), loop=True, volume=0.5),
    _cue(LEVEL, "dart_hit_false_vibration", miss_twang, volume=0.8),
    _cue(LEVEL, "grind_action_loop", lambda: hum(2.0, 147.0, 1601, rasp=1.6, wobble=12.0), loop=True, volume=0.6),
    _cue(LEVEL, "grind_idle", lambda: hum(2.0, 110.0, 1701), loop=True, volume=0.35),
    _cue(LEVEL, "grind_item_add", lambda: coin_tick(1801), volume=0.8),
    _cue(LEVEL, "grind_item_sharpened", sharpened, volume=0.8),
    _cue(LEVEL, "target_break_final", final_break, volume=1.0),
    _cue(LEVEL, "weapon_reload", reload, volume=0.8),
] + [
    _cue(LEVEL, f"object_break_0{i + 1}", lambda i=i: break_plain(i), volume=0.85) for i in range(5)
] + [
    _cue(LEVEL, f"object_break_wood_0{i + 1}", lambda i=i: break_wood(i), volume=0.85) for i in range(5)
] + [
    _cue(LEVEL, f"object_break_organic_0{i + 1}", lambda i=i: break_organic(i), volume=0.85) for i in range(5)
] + [
    _cue(MUSIC, "music_gameplay", music.gameplay_loop, loop=True, volume=0.5, sound_type="Music"),
    _cue(UI, "ui_button_click", lambda: click(1800, 0.06, 1901), volume=0.7),
    _cue(UI, "ui_popup_show", lambda: pop(320, 900, 0.14), volume=0.7),
    _cue(UI, "ui_popup_hide", lambda: pop(900, 300, 0.14), volume=0.6),
    _cue(UI, "click_ui", lambda: click(1100, 0.05, 2001), volume=0.7),
    _cue(UI, "screen_change", lambda: whoosh(0.45, 400, 3200, 2101), volume=0.7),
    _cue(UI, "result_screen_lose_dancing", lambda: dance(False), volume=0.8),
    _cue(UI, "result_screen_win_dancing", lambda: dance(True), volume=0.8),
    _cue(UI, "popup_confetti_result", confetti_pop, volume=0.8),
    _cue(UI, "lobby_item_unlock", unlock_fanfare, volume=0.8),
    _cue(UI, "shop_object_respawn", respawn, volume=0.7),
] + [
    _cue(UI, f"star_0{i + 1}", lambda i=i: chime([(76, 79, 84)[i]], 0, 1.0, 2.8), volume=0.8) for i in range(3)
] + [
    _cue(UI, f"star_mini_0{i + 1}", lambda i=i: chime([(88, 91, 96)[i]], 0, 0.4, 8.0, 0.5), volume=0.6)
    for i in range(3)
] + [
    _cue(UI, "confetti_drop", confetti_rustle, volume=0.6),
    _cue(UI, "chest_open", chest_open, volume=0.8),
]


def clip_path(cue):
    return f"Sounds/{cue['group']}/Sounds_{cue['group']}_{cue['key']}"


def config_path(cue):
    return f"Data/Sounds/{cue['group']}/Data_Sounds_{cue['group']}_{cue['key']}"


CONFIG_PATHS = {cue["key"]: config_path(cue) for cue in CUES}


def config_document(cue):
    """The SoundConfig record of a cue; fields at the record's defaults are left out."""
    fields = {"clip": {"asset": clip_path(cue)}}
    if cue["soundType"] != "Common":
        fields["soundType"] = cue["soundType"]
    if cue["loop"]:
        fields["loop"] = True
    if cue["volume"] != 1.0:
        fields["volume"] = cue["volume"]
    fields["spatialBlend"] = 0.0
    return {"dataAsset": "Modules.Sound.SoundConfig", "fields": fields}


def clip(cue):
    """The cue's clip as WAV bytes, brought to a common peak: one-shots get short edge fades, loops are left whole
    so that they join."""
    samples = cue["make"]()
    if not cue["loop"]:
        samples = synth.fade_edges(samples)
    return synth.wav_bytes(synth.normalize(samples))
