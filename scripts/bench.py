#!/usr/bin/env python3
"""Measures kq_cli and kq_sim commands as whole processes on emulated worlds.

Not a test. The repeatable figures come first: the instructions of one run of
each command and of a bare C++ program, both started the same way under
valgrind's callgrind; for kq_cli, the driver requests of one run, all and
distinct, from the emulator's request trace; and the peak memory of the
process. Wall times follow as a secondary figure, since they move with the
machine's load: one small launcher starts each run directly (fork, exec) and
reads the clock around it, the command's runs and the bare program's
alternate, and a round's ratio is that of the two medians. The whole set is
measured in several rounds, so that the spread of the rounds' ratios shows
how far the figure moves. At its end the script tells which goals hold.

KQ_BENCH_RUNS sets the alternated runs of each command in a round (default
21), KQ_BENCH_ROUNDS the rounds (default 3); KQ_BENCH_BIN names another
folder with kq_cli and kq_sim (default build/i686), to measure an older build
the same way.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("KQ_BENCH_BIN", os.path.join(TOP, "build", "i686"))
KQ_CLI = os.path.join(BIN, "kq_cli")
KQ_SIM = os.path.join(BIN, "kq_sim")
RUNS = int(os.environ.get("KQ_BENCH_RUNS", "21"))
ROUNDS = int(os.environ.get("KQ_BENCH_ROUNDS", "3"))

# Runs its arguments as one process (standard output and error sent away)
# and prints that process's exit status, peak resident KiB and wall time in
# nanoseconds, the clock read just before the fork and just after the reap,
# so that nothing of the caller's own start-up is in the figure.
LAUNCHER_SOURCE = r"""
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
static long long now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  long long start = now();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 2;
  long long end = now();
  printf("%d %ld %lld\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128, usage.ru_maxrss,
         end - start);
  return 0;
}
"""

# The goals, each on a figure that a second run repeats: time as
# instructions relative to the bare program's, requests, peak memory.
EXAMPLE_MAX = 60          # x bare instructions: example `show`, `/c0 show all`
LARGE_MAX = 1200          # x bare: 16x128x32 `show`, `/c0 show all`, `kq_sim show`
LARGE_CHANGE_MAX = 1300   # x bare: 16x128x32 commands that change the world
PEAK_MAX_MB = 12
REQUESTS_MAX = 1.1        # requests per distinct request
DOUBLING_MAX = 2.2        # instructions when controllers, drives or units double

LAUNCHER = None
BARE = None
VALGRIND = None


def run(argv, env):
    """Runs one process; returns (seconds, peak resident KiB, exit status)."""
    out = subprocess.run([LAUNCHER] + argv, env=env, stdout=subprocess.PIPE,
                         stdin=subprocess.DEVNULL, text=True, check=True).stdout
    status, peak, ns = (int(x) for x in out.split())
    return ns / 1e9, peak, status


def instructions(argv, env, folder):
    """Instructions that one run executes in user space, counted by callgrind,
    and the run's exit status."""
    out = os.path.join(folder, "callgrind.out")
    done = subprocess.run([VALGRIND, "--tool=callgrind", "-q", "--callgrind-out-file=" + out]
                          + argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, check=False)
    if os.path.exists(out):
        with open(out) as f:
            summary = [line for line in f if line.startswith("summary:")]
        os.remove(out)
        if summary:
            return int(summary[0].split()[1]), done.returncode
    sys.exit(f"bench: no instruction count for {' '.join(argv)}\n{done.stderr}")


def requests(argv, env, folder):
    """Driver requests of one run: (all, distinct), from the request trace."""
    trace = os.path.join(folder, "trace.txt")
    if os.path.exists(trace):
        os.remove(trace)
    run(argv, dict(env, KQ_SIM_TRACE=trace))
    if not os.path.exists(trace):
        return 0, 0
    with open(trace) as f:
        lines = [line.split(" result=")[0] for line in f]
    os.remove(trace)
    return len(lines), len(set(lines))


class World:
    """A world's state file, put back as it was before each command, so that
    every command meets the same world in every round."""

    def __init__(self, name, size, commands, folder, env):
        self.name, self.commands = name, commands
        self.state = os.path.join(folder, name + ".json")
        self.pristine = os.path.join(folder, name + ".pristine.json")
        self.env = dict(env, KQ_SIM=self.state)
        verb = ["generate"] + [str(n) for n in size] if size else ["reset"]
        subprocess.run([KQ_SIM] + verb, env=self.env, check=True, stdout=subprocess.DEVNULL)
        # The first kq_cli run makes the device nodes; every later one finds them.
        run([KQ_CLI, "show"], self.env)
        shutil.copyfile(self.state, self.pristine)

    def restore(self):
        shutil.copyfile(self.pristine, self.state)

    def prime(self, argvs):
        """Restores the world and runs the last argument list once, so that the
        first one, run next, does what it does in the timed runs."""
        self.restore()
        run(argvs[-1], self.env)


class Figures:
    def __init__(self):
        self.instructions = 0
        self.requests = None
        self.peak = 0
        self.ms = []
        self.bare_ms = []
        self.ratios = []
        self.statuses = set()


def repeatable(world, argvs, traced, folder):
    """Instructions (the mean over one pass of argvs) and requests."""
    figures = Figures()
    world.prime(argvs)
    counts = []
    for argv in argvs:
        count, status = instructions(argv, world.env, folder)
        counts.append(count)
        figures.statuses.add(status)
    figures.instructions = sum(counts) // len(counts)
    if traced:
        world.prime(argvs)
        figures.requests = requests(argvs[0], world.env, folder)
    return figures


def wall_round(world, argvs, figures):
    """One round of RUNS runs of the command alternated with the bare program."""
    world.prime(argvs)  # also a warm-up of the command
    run([BARE], world.env)
    times, bare_times = [], []
    for i in range(RUNS):
        seconds, _, _ = run([BARE], world.env)
        bare_times.append(seconds)
        seconds, peak, status = run(argvs[i % len(argvs)], world.env)
        times.append(seconds)
        figures.peak = max(figures.peak, peak)
        figures.statuses.add(status)
    figures.ms += [t * 1000 for t in times]
    figures.bare_ms += [t * 1000 for t in bare_times]
    figures.ratios.append(statistics.median(times) / statistics.median(bare_times))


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


def cli(*words):
    return [KQ_CLI] + list(words)


def progress(text):
    print(text, file=sys.stderr, flush=True)


def print_table(worlds, results, bare_instructions):
    print(f"{'command':<38} {'instructions':>12} {'x bare':>6} {'reqs':>6} {'dist':>6} "
          f"{'peak':>7} {'wall':>7} {'bare':>5} {'wall x':>6} {'lo':>5} {'hi':>5}")
    print(f"(instructions: one run under callgrind; wall and bare: ms, medians of "
          f"{ROUNDS} rounds x {RUNS} alternated runs; wall x: the median of the "
          f"rounds' ratios, lo and hi the lowest and highest)")
    for world in worlds:
        print(f"-- world {world.name}: {os.path.getsize(world.pristine)} bytes")
        for label, _, _ in world.commands:
            f = results[(world.name, label)]
            reqs = f"{f.requests[0]:6d} {f.requests[1]:6d}" if f.requests else f"{'':6} {'':6}"
            line = (f"{label:<38} {f.instructions:12,} "
                    f"{f.instructions / bare_instructions:6.0f} {reqs} "
                    f"{f.peak / 1024:4.1f} MB {statistics.median(f.ms):7.2f} "
                    f"{statistics.median(f.bare_ms):5.2f} {statistics.median(f.ratios):5.1f}x "
                    f"{min(f.ratios):5.1f} {max(f.ratios):5.1f}")
            if f.statuses != {0}:
                line += f"   exit {sorted(f.statuses)}"
            print(line)


def wall_note(f):
    return (f"wall {statistics.median(f.ratios):.1f} x, rounds {min(f.ratios):.1f}-"
            f"{max(f.ratios):.1f}, bare {statistics.median(f.bare_ms):.2f} ms")


def goals(results, bare_instructions):
    """Prints each goal with this run's figures and whether it holds."""
    verdicts = []

    def times_bare(world, label, bound):
        f = results[(world, label)]
        x = f.instructions / bare_instructions
        verdicts.append((x <= bound, f"{world} {label}: {x:.0f} x bare instructions "
                         f"(at most {bound}; {wall_note(f)})"))

    for label in ("kq_cli show", "kq_cli /c0 show all"):
        times_bare("example", label, EXAMPLE_MAX)
    for label in ("kq_cli show", "kq_cli /c0 show all", "kq_sim show (load, print)"):
        times_bare("16x128x32", label, LARGE_MAX)
    for label in ("kq_cli /c0/u0 set autoverify=on|off", "kq_sim post-event (load, save)"):
        times_bare("16x128x32", label, LARGE_CHANGE_MAX)

    peak = max(results.values(), key=lambda f: f.peak)
    verdicts.append((peak.peak / 1024 <= PEAK_MAX_MB,
                     f"peak memory of every command: at most {peak.peak / 1024:.1f} MB "
                     f"(at most {PEAK_MAX_MB} MB)"))
    traced = [(key, f) for key, f in results.items() if f.requests]
    key, f = max(traced, key=lambda kf: kf[1].requests[0] / max(kf[1].requests[1], 1))
    ratio = f.requests[0] / max(f.requests[1], 1)
    verdicts.append((ratio <= REQUESTS_MAX,
                     f"requests of every kq_cli command: at most {ratio:.2f} x distinct, "
                     f"{key[0]} {key[1]} (at most {REQUESTS_MAX})"))

    doublings = [("controllers", "4x128x32", "8x128x32"),
                 ("controllers", "8x128x32", "16x128x32"),
                 ("drives", "16x64x32", "16x128x32"),
                 ("units", "16x128x16", "16x128x32")]
    for what, small, large in doublings:
        worst = max((results[(large, label)].instructions / results[(small, label)].instructions,
                     label) for (name, label) in results if name == small)
        verdicts.append((worst[0] <= DOUBLING_MAX,
                         f"{what} doubled, {small} to {large}: at most {worst[0]:.2f} x the "
                         f"instructions, {worst[1]} (at most {DOUBLING_MAX})"))

    print("goals (time as instructions, which a second run repeats):")
    for holds, text in verdicts:
        print(f"  {'holds' if holds else 'FAILS'}  {text}")
    failed = sum(1 for holds, _ in verdicts if not holds)
    print(f"{len(verdicts) - failed} of {len(verdicts)} goals hold")


def main():
    if not os.path.exists(KQ_CLI):
        sys.exit("bench: build the product first (scripts/build.sh i686)")
    global LAUNCHER, BARE, VALGRIND
    VALGRIND = shutil.which("valgrind")
    if VALGRIND is None:
        sys.exit("bench: valgrind is missing (scripts/setup.sh bench)")
    folder = tempfile.mkdtemp(prefix="kq_bench_", dir="/tmp")
    LAUNCHER = build_launcher(folder)
    BARE = bare_program(folder)
    # Every run gets the same small environment: the start-up of a process
    # reads the whole of it, and the caller's would move the counts.
    env = {"PATH": "/usr/bin:/bin"}

    # A unit setting that changes the world on every run: on and off in turn.
    changing = [cli("/c0/u0", "set", "autoverify=on"), cli("/c0/u0", "set", "autoverify=off")]
    full = [
        ("kq_cli show", [cli("show")], True),
        ("kq_cli /c0 show", [cli("/c0", "show")], True),
        ("kq_cli /c0/u0 show", [cli("/c0/u0", "show")], True),
        ("kq_cli /c1/u0 show all", [cli("/c1/u0", "show", "all")], True),
        ("kq_cli /c0 show all", [cli("/c0", "show", "all")], True),
        ("kq_cli /c0/u0 set autoverify=on|off", changing, True),
        ("kq_sim show (load, print)", [[KQ_SIM, "show"]], False),
        ("kq_sim post-event (load, save)", [[KQ_SIM, "post-event", "0", "41", "1", "bench"]],
         False),
    ]
    # Generated worlds have no enclosures.
    enclosures = [
        ("kq_cli /c2/e0 show all", [cli("/c2/e0", "show", "all")], True),
        ("kq_cli /c2/e0/fan0 show", [cli("/c2/e0/fan0", "show")], True),
    ]
    growth = [
        ("kq_cli show", [cli("show")], True),
        ("kq_cli /c0/u0 set autoverify=on|off", changing, True),
        ("kq_sim show (load, print)", [[KQ_SIM, "show"]], False),
    ]
    plan = [("example", None, full[:6] + enclosures + full[6:]),
            ("16x128x32", (16, 128, 32), full),
            ("8x128x32", (8, 128, 32), growth),
            ("4x128x32", (4, 128, 32), growth),
            ("16x64x32", (16, 64, 32), growth),
            ("16x128x16", (16, 128, 16), growth)]
    worlds = [World(name, size, commands, folder, env) for name, size, commands in plan]

    bare_first = instructions([BARE], worlds[0].env, folder)[0]
    results = {}
    for world in worlds:
        progress(f"bench: instructions and requests, world {world.name}")
        for label, argvs, traced in world.commands:
            results[(world.name, label)] = repeatable(world, argvs, traced, folder)
    for r in range(ROUNDS):
        progress(f"bench: wall times, round {r + 1} of {ROUNDS}")
        for world in worlds:
            for label, argvs, _ in world.commands:
                wall_round(world, argvs, results[(world.name, label)])
    # The self-check: a second count of the bare program and of one command.
    bare_again = instructions([BARE], worlds[0].env, folder)[0]
    show_again = repeatable(worlds[0], [cli("show")], False, folder).instructions
    show_first = results[("example", "kq_cli show")].instructions

    print(f"bare program: {bare_first:,} instructions")
    print_table(worlds, results, bare_first)
    print(f"self-check, counted again after the wall rounds: bare program {bare_again:,} "
          f"({bare_again - bare_first:+,}), example kq_cli show {show_again:,} "
          f"({show_again - show_first:+,})")
    goals(results, bare_first)
    shutil.rmtree(folder)


if __name__ == "__main__":
    main()
