#!/usr/bin/env python3
"""The time from the start of the brindle process to the Menu state, over several runs.

Each run starts `brindle --headless` at the game's own pace against a local A/B-test server (on 127.0.0.1, in this
script) with a data folder whose stored progress is past level 1 (so the first state is Menu), and stops the clock
when the game logs "[GameManager] Game state: Menu". The baseline, measured in the same run, is the bare process:
`brindle --version`, which starts and ends without the engine.

Usage: bench/game/time_to_menu.py [path/to/brindle] [--runs N]   (default: build/release/brindle, 10 runs)
The game must be a build that logs (the dev and release presets both do).
"""

import argparse
import http.server
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import threading
import time

MANIFEST = (b'{"config":{"Version":"1","Data":{"levelRewardTickets":50}},'
            b'"ab_test":{"percent":0,"data":{}},"sampling":{"percent":0,"blocklist":[]}}')
MENU = "[GameManager] Game state: Menu"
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
    """Seconds from the process start to the Menu line, or None when the run ended without it."""
    start = time.perf_counter()
    process = subprocess.Popen([game, "--headless"] + arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    found = None
    for line in process.stderr:
        if MENU in line:
            found = time.perf_counter() - start
            break
    process.terminate()
    process.wait()
    return found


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
        for _ in range(options.runs):
            bare.append(bare_process(game))
            seconds = time_to_menu(game, common + ["--frames", "600"])
            if seconds is None:
                print("a run ended without reaching Menu", file=sys.stderr)
                return 1
            menu.append(seconds)
    server.shutdown()

    def ms(values):
        return "median %6.1f ms   min %6.1f ms   max %6.1f ms" % (
            1000 * statistics.median(values), 1000 * min(values), 1000 * max(values))

    print("runs: %d" % options.runs)
    print("process start to Menu   %s" % ms(menu))
    print("baseline: bare process  %s" % ms(bare))
    return 0


if __name__ == "__main__":
    sys.exit(main())
