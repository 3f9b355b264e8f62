#!/usr/bin/env python3
"""Times kq_cli commands as whole processes on emulated worlds.

Not a test: prints wall time and peak memory per command, beside a bare C++
program's start-up, so that the emulator's load and save cost is visible.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(TOP, "build", "i686")
KQ_CLI = os.path.join(BUILD, "kq_cli")
KQ_SIM = os.path.join(BUILD, "kq_sim")
RUNS = int(os.environ.get("KQ_BENCH_RUNS", "10"))


def run(argv, env):
    """Runs one process; returns (seconds, peak resident KiB, exit status)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def measure(label, argv, env):
    times, peaks = [], []
    for _ in range(RUNS):
        seconds, peak, _ = run(argv, env)
        times.append(seconds)
        peaks.append(peak)
    print(f"{label:<44} {statistics.median(times) * 1000:9.2f} ms {max(peaks):9d} KiB")


def bare_program(folder):
    source = os.path.join(folder, "bare.cc")
    binary = os.path.join(folder, "bare")
    with open(source, "w") as f:
        f.write("#include <cstdio>\nint main() { std::puts(\"\"); return 0; }\n")
    subprocess.run(["g++", "-m32", "-O2", source, "-o", binary], check=True)
    return binary


def world_size(path):
    with open(path) as f:
        return len(f.read())


def main():
    if not os.path.exists(KQ_CLI):
        sys.exit("bench: build the product first (scripts/build.sh i686)")
    folder = tempfile.mkdtemp(prefix="kq_bench_")
    env = {k: v for k, v in os.environ.items() if not k.startswith("KQ_")}
    print(f"{'command':<44} {'median':>12} {'peak':>13}   ({RUNS} runs each)")
    measure("bare C++ program", [bare_program(folder)], env)

    worlds = [("example", None)]
    for controllers, drives, units in ((16, 128, 32), (8, 128, 32), (4, 128, 32)):
        worlds.append((f"{controllers}x{drives} drives x{units} units",
                       ["generate", str(controllers), str(drives), str(units)]))
    for name, generate in worlds:
        state = os.path.join(folder, name.replace(" ", "_") + ".json")
        wenv = dict(env, KQ_SIM=state)
        if generate:
            subprocess.run([KQ_SIM] + generate, env=wenv, check=True,
                           stdout=subprocess.DEVNULL)
        else:
            subprocess.run([KQ_SIM, "reset"], env=wenv, check=True,
                           stdout=subprocess.DEVNULL)
        print(f"-- world {name}: {world_size(state)} bytes")
        for args in (["show"], ["/c0", "show"], ["/c0/u0", "show"]):
            measure("kq_cli " + " ".join(args), [KQ_CLI] + args, wenv)
        measure("kq_sim show", [KQ_SIM, "show"], wenv)
    subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
