#!/usr/bin/env bash
# The whole suite: installs what is missing, builds both flavours, runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=${KQ_JOBS:-$(nproc)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for flavour in i686 asan; do
  echo "== $flavour"
  "$top/scripts/build.sh" "$flavour"
  ctest --test-dir "$top/build/$flavour" -j "$jobs" --output-on-failure --timeout 300
done
