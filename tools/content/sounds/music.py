"""The instruments of the game's music and jingles, and the gameplay music loop.

The loop: 8 bars of 4/4 at 120 beats a minute (16 s), C - Am - F - G twice, with bass, pads, a lead tune and
drums. It is mixed into a wrapping track, so the notes that ring past the end sound again at the start and the
clip loops without a seam.
"""

import math

from sounds import synth

BPM = 120
BEAT = 60.0 / BPM


def hz(note):
    """The frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# [SECTION] Instruments


def bass(note, beats):
    seconds = beats * BEAT
    body = synth.tone(hz(note), seconds, "saw")
    return synth.decay(synth.lowpass(body, 700), 3.5, attack=0.004)


def pad(notes, beats):
    seconds = beats * BEAT
    voices = synth.add(*[synth.tone(hz(n), seconds, "triangle") for n in notes])
    return synth.envelope(synth.lowpass(voices, 1800), attack=0.08, decay=0.3, sustain=0.6, release=0.2)


def lead(note, beats):
    seconds = beats * BEAT
    f = hz(note)
    body = synth.tone(lambda t: f * (1.0 + 0.004 * math.sin(synth.TAU * 5.5 * t)), seconds, "triangle")
    return synth.envelope(body, attack=0.01, decay=0.12, sustain=0.55, release=min(0.08, seconds / 3))


def kick():
    body = synth.tone(lambda t: 45.0 + 110.0 * math.exp(-t * 30.0), 0.35)
    return synth.decay(body, 9.0, attack=0.001)


def snare(seed):
    rattle = synth.svf(synth.noise(0.22, seed), 2200, 0.8, "band")
    return synth.add(synth.decay(rattle, 16.0, 0.001), synth.gain(synth.decay(synth.tone(190, 0.12), 30.0), 0.4))


def hat(seed):
    return synth.decay(synth.svf(synth.noise(0.06, seed), 7500, 0.7, "high"), 70.0, 0.0005)


# [SECTION] The gameplay loop

BARS = 8
CHORDS = [  # root of the bass, notes of the pad
    (36, (60, 64, 67)), (33, (57, 60, 64)), (29, (57, 60, 65)), (31, (59, 62, 67)),
] * 2

# (beat, note, beats)
TUNE = [
    (0, 76, 1), (1, 79, 0.5), (1.5, 81, 0.5), (2, 79, 1), (3, 76, 1),
    (4, 72, 1), (5, 76, 1), (6, 74, 1.5), (7.5, 72, 0.5),
    (8, 69, 1), (9, 72, 0.5), (9.5, 74, 0.5), (10, 77, 1), (11, 76, 1),
    (12, 74, 1.5), (13.5, 71, 0.5), (14, 74, 1), (15, 67, 1),
    (16, 76, 0.5), (16.5, 79, 0.5), (17, 84, 1), (18, 83, 0.5), (18.5, 81, 0.5), (19, 79, 1),
    (20, 81, 1), (21, 76, 1), (22, 79, 1), (23, 76, 1),
    (24, 77, 1), (25, 81, 1), (26, 79, 0.5), (26.5, 77, 0.5), (27, 76, 1),
    (28, 74, 1), (29, 76, 0.5), (29.5, 74, 0.5), (30, 71, 1), (31, 67, 1),
]

# Bass rhythm within a bar: (beat, octave up?, beats)
BASS_RHYTHM = [(0, False, 1), (1, True, 0.5), (1.5, False, 0.5), (2, False, 1), (3, True, 0.5), (3.5, False, 0.5)]


def gameplay_loop():
    track = synth.Track(BARS * 4 * BEAT, wrap=True)
    k = kick()
    for bar, (root, chord) in enumerate(CHORDS):
        start = bar * 4 * BEAT
        track.put(start, pad(chord, 4), 0.10)
        for beat, up, beats in BASS_RHYTHM:
            track.put(start + beat * BEAT, bass(root + (12 if up else 0), beats), 0.30)
        for beat in (0, 2) + ((2.5,) if bar % 2 else ()):
            track.put(start + beat * BEAT, k, 0.55)
        for beat in (1, 3):
            track.put(start + beat * BEAT, snare(1000 + bar * 4 + beat), 0.22)
        for step in range(8):
            track.put(start + step * 0.5 * BEAT, hat(2000 + bar * 8 + step), 0.09 if step % 2 else 0.05)
    for beat, note, beats in TUNE:
        track.put(beat * BEAT, lead(note, beats), 0.22)
    return synth.normalize(track.samples, 0.85)
