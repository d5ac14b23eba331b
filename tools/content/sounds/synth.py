"""A small synthesiser: oscillators, noise, envelopes, filters and mixing on lists of float samples, and the
16-bit PCM WAV writer.

Every sound is mono at RATE samples a second, samples in -1 .. 1. Tones take a frequency that is a number or a
function of time (a sweep); their phase accumulates sample by sample, so a sweep never jumps. Noise comes from a
random.Random with the caller's seed, so the same seed gives the same sound on every machine.

Loops: Track mixes parts into a fixed-length buffer; with wrap=True whatever rings past the end continues from
the start, so the clip loops without a seam (tones in a loop should fit a whole number of cycles into it).
"""

import array
import math
import random
import struct
import sys

RATE = 22050
TAU = 2.0 * math.pi


def count(seconds):
    return int(round(seconds * RATE))


def _frequency(freq):
    return freq if callable(freq) else (lambda t, f=freq: f)


# [SECTION] Oscillators


def tone(freq, seconds, shape="sine", phase=0.0):
    """A tone of `shape`: "sine", "triangle", "square" or "saw" (the last two softened: a few harmonics only,
    which keeps them free of aliasing at the frequencies used here)."""
    f = _frequency(freq)
    n = count(seconds)
    out = [0.0] * n
    p = phase
    for i in range(n):
        if shape == "sine":
            out[i] = math.sin(TAU * p)
        elif shape == "triangle":
            x = p % 1.0
            out[i] = 4.0 * x - 1.0 if x < 0.5 else 3.0 - 4.0 * x
        elif shape == "square":
            a = TAU * p
            out[i] = (math.sin(a) + math.sin(3 * a) / 3 + math.sin(5 * a) / 5 + math.sin(7 * a) / 7) * 0.9
        elif shape == "saw":
            a = TAU * p
            out[i] = (math.sin(a) - math.sin(2 * a) / 2 + math.sin(3 * a) / 3 - math.sin(4 * a) / 4 +
                      math.sin(5 * a) / 5) * 0.6
        else:
            raise ValueError(f"no oscillator shape {shape!r}")
        p += f(i / RATE) / RATE
    return out


def bell(freq, seconds, decay=3.0, brightness=1.0):
    """A struck bell or chime: a few inharmonic partials, the higher ones dying faster."""
    partials = ((1.0, 1.0), (2.76, 0.5 * brightness), (5.4, 0.25 * brightness), (8.93, 0.12 * brightness))
    n = count(seconds)
    out = [0.0] * n
    for ratio, level in partials:
        rate = decay * (1.0 + ratio * 0.6)
        w = TAU * freq * ratio / RATE
        for i in range(n):
            out[i] += math.sin(w * i) * level * math.exp(-rate * i / RATE)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count(seconds))]


# [SECTION] Envelopes


def envelope(samples, attack=0.005, decay=0.0, sustain=1.0, release=0.01):
    """An ADSR envelope over the whole clip: up in `attack`, down to `sustain` in `decay`, held, and down to zero
    over the last `release` seconds."""
    n = len(samples)
    a, d, r = count(attack), count(decay), count(release)
    out = [0.0] * n
    for i, x in enumerate(samples):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= n - r and r:
            g *= (n - i) / r
        out[i] = x * g
    return out


def decay(samples, rate, attack=0.002):
    """An exponential fall (e^(-rate t)) after a short linear attack."""
    a = max(1, count(attack))
    return [x * min(1.0, i / a) * math.exp(-rate * i / RATE) for i, x in enumerate(samples)]


def shape_by(samples, gain):
    """Multiplies each sample by gain(t)."""
    return [x * gain(i / RATE) for i, x in enumerate(samples)]


# [SECTION] Filters


def svf(samples, cutoff, resonance=0.7, mode="low", wrap=False):
    """A state-variable filter: "low", "band" or "high" pass. `cutoff` in Hz is a number or a function of time;
    `resonance` 0.5 (gentle) .. 5 (ringing). With wrap=True the filter runs over the clip twice and keeps the
    second pass, so its state at the start is the one it ends with: a looping clip stays seamless."""
    fc = _frequency(cutoff)
    damping = 1.0 / resonance
    low = band = 0.0
    n = len(samples)
    out = [0.0] * n
    for _ in range(2 if wrap else 1):
        for i, x in enumerate(samples):
            f = 2.0 * math.sin(math.pi * min(fc(i / RATE), RATE / 6) / RATE)
            low += f * band
            high = x - low - damping * band
            band += f * high
            out[i] = low if mode == "low" else band if mode == "band" else high
    return out


def lowpass(samples, cutoff, wrap=False):
    """A one-pole low-pass at a fixed cutoff."""
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(samples)
    for _ in range(2 if wrap else 1):
        for i, x in enumerate(samples):
            y += k * (x - y)
            out[i] = y
    return out


# [SECTION] Mixing


def gain(samples, level):
    return [x * level for x in samples]


def add(*parts):
    """Sums clips sample by sample; the result is as long as the longest."""
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for part in parts:
        for i, x in enumerate(part):
            out[i] += x
    return out


def concat(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def normalize(samples, peak=0.89):
    top = max((abs(x) for x in samples), default=0.0)
    return gain(samples, peak / top) if top > 0 else list(samples)


def fade_edges(samples, fade_in=0.001, fade_out=0.005):
    """Short linear fades at both ends, so a one-shot starts and stops without a click."""
    out = list(samples)
    n_in, n_out = min(count(fade_in), len(out) // 2), min(count(fade_out), len(out) // 2)
    for i in range(n_in):
        out[i] *= i / n_in
    for i in range(n_out):
        out[-1 - i] *= i / n_out
    return out


class Track:
    """A buffer of fixed length that parts are mixed into at a time offset."""

    def __init__(self, seconds, wrap=False):
        self.samples = [0.0] * count(seconds)
        self.wrap = wrap

    def put(self, at, part, level=1.0):
        n = len(self.samples)
        start = count(at)
        for i, x in enumerate(part):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            self.samples[j] += x * level


# [SECTION] WAV


def wav_bytes(samples):
    """A RIFF WAVE file of 16-bit signed PCM, mono at RATE; values beyond -1 .. 1 are clipped."""
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, x)) * 32767)) for x in samples))
    if sys.byteorder == "big":
        pcm.byteswap()  # WAV samples are little endian
    data = pcm.tobytes()
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body
