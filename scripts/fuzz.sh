#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the libFuzzer targets with Debian's
# clang (ASan + UBSan) into build/fuzz and runs each for SECONDS (default 60)
# on its seed corpus (tests/fuzz/corpus/TARGET); new inputs go to
# build/fuzz/corpus/TARGET. KQ_FUZZ_RUNS=N runs N executions instead.
# A finding stops with status 1 and leaves build/fuzz/TARGET-crash-* behind.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_command_line fuzz_world fuzz_firmware_answers fuzz_enclosure_pages)
"$top/scripts/setup.sh" fuzz
jobs=${KQ_JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKQ_SANITIZE=ON -DKQ_FUZZ=ON >/dev/null
cmake --build "$top/build/fuzz" -j "$jobs" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
limit=(-max_total_time="$seconds")
[ -n "${KQ_FUZZ_RUNS:-}" ] && limit=(-runs="$KQ_FUZZ_RUNS")
for t in "${targets[@]}"; do
  work="$top/build/fuzz/corpus/$t"
  mkdir -p "$work"
  echo "== $t"
  "$top/build/fuzz/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$top/build/fuzz/$t-" "$work" "$top/tests/fuzz/corpus/$t"
done
