#!/usr/bin/env python3
"""Times kq_cli and kq_sim commands as whole processes on emulated worlds.

Not a test. Every command is timed side by side with a bare C++ program
started the same way: one small launcher starts each run directly (fork,
exec) and reads the clock around it, the command's runs and the bare
program's alternate, and the ratio is that of the two medians. Also shown:
the peak memory of the process and, for kq_cli, the driver requests of one
more run, all and distinct, from the emulator's request trace.

KQ_BENCH_RUNS sets the runs of each (default 21); KQ_BENCH_BIN names another
folder with kq_cli and kq_sim (default build/i686), to time an older build
the same way.
"""
import os
import statistics
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("KQ_BENCH_BIN", os.path.join(TOP, "build", "i686"))
KQ_CLI = os.path.join(BIN, "kq_cli")
KQ_SIM = os.path.join(BIN, "kq_sim")
RUNS = int(os.environ.get("KQ_BENCH_RUNS", "21"))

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

LAUNCHER = None
BARE = None


def run(argv, env):
    """Runs one process; returns (seconds, peak resident KiB, exit status)."""
    out = subprocess.run([LAUNCHER] + argv, env=env, stdout=subprocess.PIPE,
                         stdin=subprocess.DEVNULL, text=True, check=True).stdout
    status, peak, ns = (int(x) for x in out.split())
    return ns / 1e9, peak, status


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


def measure(label, argvs, env, folder=None):
    """Times a command (argvs: the argument lists its runs take in turn)
    against the bare program, alternating; prints one line."""
    times, bare_times, peaks, statuses = [], [], [], set()
    run(argvs[0], env)  # a warm-up of each, not counted
    run([BARE], env)
    for i in range(RUNS):
        seconds, _, _ = run([BARE], env)
        bare_times.append(seconds)
        seconds, peak, status = run(argvs[i % len(argvs)], env)
        times.append(seconds)
        peaks.append(peak)
        statuses.add(status)
    ms = statistics.median(times) * 1000
    bare_ms = statistics.median(bare_times) * 1000
    line = (f"{label:<40} {ms:8.2f} {bare_ms:6.2f} {ms / bare_ms:6.1f}x "
            f"{max(peaks) / 1024:6.1f} MB")
    if folder is not None:
        total, distinct = requests(argvs[0], env, folder)
        line += f" {total:8d} {distinct:8d} {total / max(distinct, 1):6.2f}"
    if statuses != {0}:
        line += f"   exit {sorted(statuses)}"
    print(line, flush=True)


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


def main():
    if not os.path.exists(KQ_CLI):
        sys.exit("bench: build the product first (scripts/build.sh i686)")
    folder = tempfile.mkdtemp(prefix="kq_bench_")
    global LAUNCHER, BARE
    LAUNCHER = build_launcher(folder)
    BARE = bare_program(folder)
    env = {k: v for k, v in os.environ.items() if not k.startswith("KQ_")}
    print(f"{'command':<40} {'median':>8} {'bare':>6} {'x bare':>7} {'peak':>9} "
          f"{'requests':>8} {'distinct':>8} {'ratio':>6}")
    print(f"(times in ms, medians of {RUNS} runs each, alternating with the bare program)")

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
    worlds = [("example", None, full[:6] + enclosures + full[6:]),
              ("16x128x32", (16, 128, 32), full),
              ("8x128x32", (8, 128, 32), growth),
              ("4x128x32", (4, 128, 32), growth),
              ("16x64x32", (16, 64, 32), growth),
              ("16x128x16", (16, 128, 16), growth)]
    for name, size, commands in worlds:
        state = os.path.join(folder, name + ".json")
        wenv = dict(env, KQ_SIM=state)
        verb = ["generate"] + [str(n) for n in size] if size else ["reset"]
        subprocess.run([KQ_SIM] + verb, env=wenv, check=True, stdout=subprocess.DEVNULL)
        print(f"-- world {name}: {os.path.getsize(state)} bytes")
        for label, argvs, traced in commands:
            measure(label, argvs, wenv, folder if traced else None)
    subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
