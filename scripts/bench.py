#!/usr/bin/env python3
"""Times kq_cli commands as whole processes on emulated worlds.

Not a test: prints wall time and peak memory per command, beside a bare C++
program's start-up, so that the emulator's load and save cost is visible, and
the driver requests of each kq_cli command (all, and distinct ones) from one
more run with the emulator's request trace.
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
LAUNCHER = None

# Runs its arguments as one process, its standard error sent away, and writes
# that process's exit status and peak resident KiB to its own standard error.
LAUNCHER_SOURCE = r"""
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 2;
  fprintf(stderr, "%d %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128, usage.ru_maxrss);
  return 0;
}
"""


def run(argv, env):
    """Runs one process; returns (seconds, peak resident KiB, exit status)."""
    # Started through a small launcher: a child forked from this Python
    # process would count Python's own resident memory as its peak.
    start = time.perf_counter()
    proc = subprocess.run([LAUNCHER] + argv, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
    seconds = time.perf_counter() - start
    status, peak = (int(x) for x in proc.stderr.split())
    return seconds, peak, status


BARE_MS = None


def requests(argv, env, folder):
    """Driver requests of one run: (all, distinct), from the request trace."""
    trace = os.path.join(folder, "trace.txt")
    if os.path.exists(trace):
        os.remove(trace)
    run(argv, dict(env, KQ_SIM_TRACE=trace))
    with open(trace) as f:
        lines = [line.split(" result=")[0] for line in f]
    os.remove(trace)
    return len(lines), len(set(lines))


def measure(label, argv, env, folder=None):
    global BARE_MS
    times, peaks = [], []
    for _ in range(RUNS):
        seconds, peak, _ = run(argv, env)
        times.append(seconds)
        peaks.append(peak)
    ms = statistics.median(times) * 1000
    if BARE_MS is None:
        BARE_MS = ms
    line = f"{label:<36} {ms:9.2f} ms {ms / BARE_MS:6.1f}x {max(peaks):9d} KiB"
    if folder is not None:
        total, distinct = requests(argv, env, folder)
        line += f" {total:9d} {distinct:9d} {total / max(distinct, 1):6.2f}"
    print(line)


def bare_program(folder):
    source = os.path.join(folder, "bare.cc")
    binary = os.path.join(folder, "bare")
    with open(source, "w") as f:
        f.write("#include <cstdio>\nint main() { std::puts(\"\"); return 0; }\n")
    subprocess.run(["g++", "-m32", "-O2", source, "-o", binary], check=True)
    return binary


def build_launcher(folder):
    source = os.path.join(folder, "launch.c")
    binary = os.path.join(folder, "launch")
    with open(source, "w") as f:
        f.write(LAUNCHER_SOURCE)
    subprocess.run(["gcc", "-O2", source, "-o", binary], check=True)
    return binary


def world_size(path):
    with open(path) as f:
        return len(f.read())


def main():
    if not os.path.exists(KQ_CLI):
        sys.exit("bench: build the product first (scripts/build.sh i686)")
    folder = tempfile.mkdtemp(prefix="kq_bench_")
    global LAUNCHER
    LAUNCHER = build_launcher(folder)
    env = {k: v for k, v in os.environ.items() if not k.startswith("KQ_")}
    print(f"{'command':<36} {'median':>12} {'x bare':>7} {'peak':>13} "
          f"{'requests':>9} {'distinct':>9} {'ratio':>6}   ({RUNS} runs each)")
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
        for args in (["show"], ["/c0", "show"], ["/c0/u0", "show"],
                     ["/c1/u0", "show", "all"], ["/c0", "show", "all"]):
            measure("kq_cli " + " ".join(args), [KQ_CLI] + args, wenv, folder)
        measure("kq_sim show (load)", [KQ_SIM, "show"], wenv)
        measure("kq_sim post-event (load and save)",
                [KQ_SIM, "post-event", "0", "41", "1", "bench"], wenv)
    subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
