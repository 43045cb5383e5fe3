#!/usr/bin/env python3
"""The kill loop: the game's own command line, app and preference store, killed with SIGKILL at random moments.

The replay probe (tests/replay_probe in a build) plays the "Store" scene, which stores values every frame
and says "saved N" on stderr once the save of counter N is done. Each round starts it on the same
preference file, waits a random moment (during the start, mid-save, between saves) and kills it. After
each kill the file (or, killed between the two renames of a save, its last good copy) must parse and hold
every value written before the last completed save: "counter" at least N, "k<m % 50>" the last m up to the
counter, "half" = counter / 2, and no file set aside as damaged. Each frame also finishes a round, so the
history beside it (prefs.history.json, or its last good copy) must hold the rounds 1 .. R in order (the
last 1,000 of them), R the counter or, killed between the history's save and the preferences', one more;
every tenth round ends a set of the day, kept right after it in the same save, with that round's points.

Usage: tools/kill_loop.py [--kills N] [--build DIR] [--seed S] [--longest MS]
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

ROUNDS_PER_SET = 10  # the probe's every tenth round also ends a set of the day

def expected_values(counter):
    values = {"counter": {"int": counter}}
    if counter:
        values["NumbersBest"] = {"int": counter}
    if counter:
        values["half"] = {"float": counter * 0.5}
    for m in range(max(1, counter - 49), counter + 1):
        values["k%d" % (m % 50)] = {"int": m}
    return values


def check(folder, last_saved, previous):
    """The counter in the file; raises AssertionError naming what is wrong."""
    names = sorted(os.listdir(folder))
    damaged = [n for n in names if ".corrupt" in n]
    assert not damaged, "a file was set aside as damaged: %s" % damaged
    path = os.path.join(folder, "prefs.json")
    if not os.path.exists(path):
        path += ".bak"  # killed between the two renames of a save
    if not os.path.exists(path):
        assert last_saved == 0 and previous == 0, "no preference file, yet counter %d was saved" % last_saved
        return 0
    with open(path, "rb") as f:
        document = json.loads(f.read().decode("utf-8"))
    assert document.get("version") == 1, "no version 1 in %s" % path
    values = document["values"]
    counter = values.get("counter", {}).get("int", 0)
    assert counter >= last_saved, "counter %d in %s, but %d had been saved" % (counter, path, last_saved)
    assert counter >= previous, "the counter went back from %d to %d" % (previous, counter)
    assert values == expected_values(counter), "values of counter %d wrong in %s: %s" % (counter, path, values)
    check_history(folder, counter, last_saved)
    return counter


def check_history(folder, counter, last_saved):
    """The history is saved first in a frame: it holds every round up to the counter, perhaps one more."""
    path = os.path.join(folder, "prefs.history.json")
    if not os.path.exists(path):
        path += ".bak"
    if not os.path.exists(path):
        assert counter == 0 and last_saved == 0, "no history, yet round %d was saved" % max(counter, last_saved)
        return
    with open(path, "rb") as f:
        document = json.loads(f.read().decode("utf-8"))
    assert document.get("version") == 1, "no version 1 in %s" % path
    entries = document["rounds"]
    rounds = [r for r in entries if r.get("kind") != "set"]
    results = [r["result"] for r in rounds]
    assert all(r["game"] == "Number" for r in rounds), "a round of another game in %s" % path
    last = results[-1] if results else 0
    assert counter <= last <= counter + 1, "history ends at round %d, the counter is %d (%s)" % (last, counter, path)
    assert last >= last_saved, "history ends at round %d, but %d had been saved" % (last, last_saved)
    first = results[0] if results else 1
    assert results == list(range(first, last + 1)), "rounds missing or out of order in %s" % path
    assert first == 1 or len(entries) == 1000, "the oldest rounds went before the list was full in %s" % path
    # A set is kept in the same save as the round that ends it: right after it, with that round's points.
    for i, entry in enumerate(entries):
        if entry.get("kind") == "set":
            before = entries[i - 1] if i > 0 else None
            assert before is None or before.get("result", 0) % ROUNDS_PER_SET == 0, "a set after round %s" % before
            step = before["result"] if before else (first - 1)
            assert entry["points"] == [step % 101], "set %s has points %s" % (step, entry["points"])
        elif entry["result"] % ROUNDS_PER_SET == 0:
            following = entries[i + 1] if i + 1 < len(entries) else {}
            assert following.get("kind") == "set", "round %d ended a set that is not kept (%s)" % (entry["result"], path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--build", default="build")
    parser.add_argument("--seed", type=int, default=None, help="default: from the clock, printed")
    parser.add_argument("--longest", type=float, default=60.0, help="longest wait before a kill, ms")
    args = parser.parse_args()

    probe = os.path.join(args.build, "tests", "replay_probe")
    if not os.access(probe, os.X_OK):
        sys.exit("kill_loop: no %s: build first" % probe)
    seed = args.seed if args.seed is not None else int(time.time() * 1000) % 1000000
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory(prefix="kill-loop-") as folder:
        script = os.path.join(folder, "store.script")
        with open(script, "w") as f:
            f.write("frames 5184000\n")  # a day of frames: the kill always comes first
        prefs = os.path.join(folder, "prefs")
        os.mkdir(prefs)
        counter = 0
        saved_numbers = re.compile(rb"saved (\d+)\n")
        for kill in range(1, args.kills + 1):
            with open(os.path.join(folder, "stderr"), "w+b") as err:
                game = subprocess.Popen([probe, "--headless", "--script", script, "--scene", "Store",
                                         "--prefs", os.path.join(prefs, "prefs.json")],
                                        stdout=subprocess.DEVNULL, stderr=err)
                time.sleep(rng.uniform(0.0, args.longest) / 1000.0)
                game.send_signal(signal.SIGKILL)
                game.wait()
                if game.returncode != -signal.SIGKILL:
                    err.seek(0)
                    sys.exit("kill_loop: the game ended by itself (%s) before kill %d:\n%s"
                             % (game.returncode, kill, err.read().decode(errors="replace")))
                err.seek(0)
                said = saved_numbers.findall(err.read())
            last_saved = int(said[-1]) if said else 0
            try:
                counter = check(prefs, last_saved, counter)
            except (AssertionError, ValueError, KeyError, TypeError) as failure:  # not JSON, wrong shape
                sys.exit("kill_loop: after kill %d (seed %d): %s" % (kill, seed, failure))
        print("kill_loop: %d kills, no value lost; counter %d, seed %d" % (args.kills, counter, seed))


if __name__ == "__main__":
    main()
