#!/usr/bin/env bash
# Benchmark (not a test): whole-process times and peak memory of kq_cli on the
# example world and on large generated worlds. KQ_BENCH_RUNS sets the repeats.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686 >/dev/null
exec python3 "$top/scripts/bench.py"
