#!/usr/bin/env python3
"""The time from the start of the brindle process to the Menu state, over several runs.

Each run starts `brindle --headless` at the game's own pace against a local A/B-test server (on 127.0.0.1, in this
script) with a data folder whose stored progress is past level 1 (so the first state is Menu), and stops the clock
when the game logs "[GameManager] Game state: Menu". The baseline, measured in the same run, is the bare process:
`brindle --version`, which starts and ends without the engine.

The runs set BRINDLE_STARTUP_TIMES=1, so the game logs a "[StartUp] <step> at <ms> ms, frame <n>" line per step of
its start-up; the script prints each step's median time from the process start (taken when the line arrives) and
the median frame it came in, so that one sees where the time goes.

Usage: bench/game/time_to_menu.py [path/to/brindle] [--runs N]   (default: build/release/brindle, 10 runs)
The game must be a build that logs (the dev and release presets both do).
"""

import argparse
import collections
import http.server
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

MANIFEST = (b'{"config":{"Version":"1","Data":{"levelRewardTickets":50}},'
            b'"ab_test":{"percent":0,"data":{}},"sampling":{"percent":0,"blocklist":[]}}')
MENU = "[GameManager] Game state: Menu"
STEP = re.compile(r"\[StartUp\] (.*) at [0-9.]+ ms, frame (-?[0-9]+)")
FIRST_LEVEL = pathlib.Path(__file__).resolve().parent.parent.parent / "scenarios" / "first_level.json"


class Manifest(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.split("?")[0] == "/android/brindle.json":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(MANIFEST)))
            self.end_headers()
            self.wfile.write(MANIFEST)
        else:
            self.send_response(404)
            self.end_headers()

    def log_message(self, *args):
        pass


def time_to_menu(game, arguments):
    """Seconds from the process start to the Menu line (None when the run ended without it), and the start-up steps
    logged before it as (step, seconds from the process start, frame)."""
    environment = dict(os.environ, BRINDLE_STARTUP_TIMES="1")
    start = time.perf_counter()
    process = subprocess.Popen([game, "--headless"] + arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, env=environment)
    found = None
    steps = []
    for line in process.stderr:
        now = time.perf_counter() - start
        step = STEP.search(line)
        if step:
            steps.append((step.group(1), now, int(step.group(2))))
        if MENU in line:
            found = now
            steps.append(("Menu state", now, None))
            break
    process.terminate()
    process.wait()
    return found, steps


def bare_process(game):
    start = time.perf_counter()
    subprocess.run([game, "--version"], stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default="build/release/brindle")
    parser.add_argument("--runs", type=int, default=10)
    options = parser.parse_args()
    game = os.path.abspath(options.game)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Manifest)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    endpoint = "http://127.0.0.1:%d" % server.server_address[1]

    with tempfile.TemporaryDirectory() as data:
        common = ["--data-dir", data, "--ab-endpoint", endpoint]
        # Stored progress past level 1, so that the game opens on the menu: the first-level scenario leaves level 1.
        subprocess.run([game, "--scenario", str(FIRST_LEVEL)] + common,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        menu, bare = [], []
        # Step name -> its times and frames over the runs, in the order the steps first came.
        steps = collections.OrderedDict()
        for _ in range(options.runs):
            bare.append(bare_process(game))
            seconds, run_steps = time_to_menu(game, common + ["--frames", "600"])
            if seconds is None:
                print("a run ended without reaching Menu", file=sys.stderr)
                return 1
            menu.append(seconds)
            for name, at, frame in run_steps:
                steps.setdefault(name, ([], []))
                steps[name][0].append(at)
                if frame is not None:
                    steps[name][1].append(frame)
    server.shutdown()

    def ms(values):
        return "median %6.1f ms   min %6.1f ms   max %6.1f ms" % (
            1000 * statistics.median(values), 1000 * min(values), 1000 * max(values))

    print("runs: %d" % options.runs)
    print("process start to Menu   %s" % ms(menu))
    print("baseline: bare process  %s" % ms(bare))
    if steps:
        print("start-up steps (median from the process start, median frame):")
        for name, (times, frames) in steps.items():
            frame = "frame %3d" % statistics.median(frames) if frames else ""
            print("  %-56s %7.1f ms   %s" % (name, 1000 * statistics.median(times), frame))
    return 0


if __name__ == "__main__":
    sys.exit(main())
