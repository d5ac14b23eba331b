"""The synthesised cues: the three timbres of a breaking target stay apart (every plain break brighter than every
wooden one, every wooden one brighter than every organic one), and loops mixed into a wrapping track carry what
rings past the end over to the start.

    python3 -m unittest discover -s tests/tools/content
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "content"))

from sounds import cues, synth  # noqa: E402


def brightness(samples):
    """A rough spectral centre in Hz: how far the signal moves per second for its size (a sine of f Hz gives f)."""
    moved = sum(abs(b - a) for a, b in zip(samples, samples[1:]))
    size = sum(abs(a) for a in samples)
    return moved / size * synth.RATE / 4


class BreakTimbreTest(unittest.TestCase):
    def test_plain_wood_and_organic_breaks_do_not_overlap_in_brightness(self):
        plain = [brightness(cues.break_plain(i)) for i in range(5)]
        wood = [brightness(cues.break_wood(i)) for i in range(5)]
        organic = [brightness(cues.break_organic(i)) for i in range(5)]
        self.assertGreater(min(plain), max(wood) * 1.3, (plain, wood))
        self.assertGreater(min(wood), max(organic) * 1.3, (wood, organic))


class TrackTest(unittest.TestCase):
    def test_a_wrapping_track_carries_the_overhang_to_the_start_and_a_plain_one_drops_it(self):
        part = [1.0] * synth.count(0.2)
        for wrap, expected_head in ((True, 1.0), (False, 0.0)):
            with self.subTest(wrap=wrap):
                track = synth.Track(1.0, wrap=wrap)
                track.put(0.9, part, 0.5)
                self.assertEqual(track.samples[0], expected_head * 0.5)
                self.assertEqual(track.samples[synth.count(0.95)], 0.5)
                self.assertEqual(len(track.samples), synth.count(1.0))


if __name__ == "__main__":
    unittest.main()
