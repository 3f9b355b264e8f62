#!/usr/bin/env bash
# Benchmark (not a test): whole-process times and peak memory of kq_cli and
# kq_sim on the example world and on large generated worlds, each side by side
# with a bare C++ program started the same way (scripts/bench.py).
# KQ_BENCH_RUNS sets the runs of each; KQ_BENCH_BIN times another build's
# kq_cli and kq_sim (the product of this tree is built either way).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" bench
"$top/scripts/build.sh" i686 >/dev/null
exec python3 "$top/scripts/bench.py"
